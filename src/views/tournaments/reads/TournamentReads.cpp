/*
 * Builds and runs the reads behind the tournament pages: the list, a tournament's row, league
 * table and games, the filter lists, the winners and the rounds of the special tournaments. One
 * group of functions only composes SQL with its bound values; the read functions run it and return
 * rows or texts. Whether a name is matched whole or as a beginning is decided in filterListsMatch
 * and gamesMatch, whose rules differ. Nothing is kept between calls, so a caller who needs several
 * reads to agree must hold them together itself.
 */
#include "views/tournaments/reads/TournamentReads.h"

#include <QLocale>
#include <QSet>
#include <utility>

#include "engine/Queries.h"
#include "platform/text/CaseFold.h"

namespace orvex::views {

namespace {

// EXTRA stays last: the games grid's layout tests the last column for text to choose its widths.
const QString kGameColumns = QStringLiteral("[TEAM A], [TEAM B], A, B, EXTRA");
const QString kLeagueColumns = QStringLiteral("p, player, g, w, d, l, gs, gc, pts");

const QString kTournament = QStringLiteral("tournament");

BoundQuery fromCondition(db::Condition c) { return {std::move(c.sql), std::move(c.params)}; }

// Every tournament whose name begins with the text, in any case; the text's
// own '%' and '_' stand for themselves. Read through the index on the
// tournament column: a Cup's page takes its games from it.
BoundQuery beginsWith(const QString& name) {
    return fromCondition(db::prefixMatch(kTournament, name));
}

BoundQuery equalTo(const QString& name) {
    return {QStringLiteral("tournament collate nocase = ?"), {name}};
}

// Only the last three letters count, in any case: "Spring Cup" passes, "Cup 2004" does not. A name
// shorter than three letters is compared whole and fails.
bool endsInCup(const QString& name) { return text::sameName(name.right(3), QStringLiteral("CUP")); }

// Relies on Milan being the first entry of specialTournaments().
bool isMilan(const QString& name) {
    return text::sameName(name, QLatin1String(engine::specialTournaments()[0].upperName));
}

// The first column's values but Null, in the order returned.
QStringList readTexts(db::Database& db, const QString& sql, const QVariantList& params = {}) {
    QStringList values;
    for (db::Recordset rs = db.query(sql, params); !rs.eof(); rs.moveNext()) {
        const QVariant v = rs.field(0);
        if (!v.isNull()) values << v.toString();
    }
    return values;
}

}  // namespace

// Drops rows without a name and those that begin with "World Cup" in any case, so "World Cup 3" is
// left out of the list.
bool isListedTournament(const QVariant& name) {
    return !name.isNull() && !text::sameName(name.toString().left(9), QStringLiteral("WORLD CUP"));
}

BoundQuery tournamentListQuery(int filterIndex, const QString& filterText) {
    const QString order = QStringLiteral(" order by chrono, tournament collate nocase");
    // Index 0 is the unfiltered item and -1 means nothing is chosen; both list every tournament,
    // and the filter's text is ignored.
    if (filterIndex <= 0)
        return {QStringLiteral("select tournament from [tournament players]") + order, {}};
    const QString host = filterText.trimmed();
    // "Newent" stands for the tournaments held there under its name, whatever
    // host country their row gives.
    if (text::sameName(host, QLatin1String(kNewentItem))) {
        const BoundQuery match = beginsWith(host);
        return {QStringLiteral("select tournament from [tournament players] where ") + match.sql +
                    order,
                match.params};
    }
    return {QStringLiteral("select tournament from [tournament players] "
                           "where country collate nocase = ?") +
                order,
            {host}};
}

// The World Cups are dropped here, after the query, so the rule holds for each of the query's
// three forms.
QStringList readTournamentList(db::Database& db, int filterIndex, const QString& filterText) {
    const BoundQuery q = tournamentListQuery(filterIndex, filterText);
    QStringList names;
    for (db::Recordset rs = db.query(q.sql, q.params); !rs.eof(); rs.moveNext()) {
        const QVariant name = rs.field(0);
        if (isListedTournament(name)) names << name.toString();
    }
    return names;
}

std::optional<QStringList> readHostCountries(db::Database& db) {
    // Only an older database's missing host column makes the filter
    // unsupported; any other failure is reported.
    const db::Statement probe(db, QStringLiteral("select * from [tournament players] where 0"));
    // No value means the column is missing; an empty list means it is there but names no host.
    if (probe.columnIndex(QStringLiteral("country")) < 0) return std::nullopt;
    // Spellings that differ only in case come back as one host, and readTexts leaves out the Null
    // ones.
    QStringList hosts = readTexts(
        db, QStringLiteral("select distinct country collate nocase from [tournament players] "
                           "order by 1"));
    // The World Cups' host value, compared exactly as the maintainer writes it.
    hosts.removeAll(QLatin1String(engine::kWorldCupHost));
    return hosts;
}

// Selects every column and looks each up by name, so a column that an older database lacks leaves
// its field at the default. With no matching row the whole result stays at its defaults; with
// several, the one stored first counts.
TournamentRow readTournamentRow(db::Database& db, const QString& tournament) {
    TournamentRow row;
    db::Statement st(
        db, QStringLiteral("select * from [tournament players] where tournament collate nocase = ? "
                           "order by rowid"));
    st.bind(1, tournament);
    if (st.step()) {
        const int date = st.columnIndex(QStringLiteral("date"));
        const int country = st.columnIndex(QStringLiteral("country"));
        const int cup = st.columnIndex(QStringLiteral("Cup?"));
        if (date >= 0) row.date = st.value(date);
        if (country >= 0) row.country = st.value(country);
        // A Null in the column counts as 0, hence as no cup.
        if (cup >= 0) row.cup = engine::NullToZero(st.value(cup)) != 0;
    }
    if (!row.date.isNull()) row.day = db::fromStoredDate(row.date.toString());
    return row;
}

// Players who share a position keep their stored order through rowid.
std::vector<db::Row> readLeagueTable(db::Database& db, const QString& tournament) {
    return readRows(db, {QStringLiteral("select ") + kLeagueColumns +
                             QStringLiteral(" from tables where tournament collate nocase = ? "
                                            "order by p, rowid"),
                         {tournament}});
}

// Chooses which games feed the phase and player lists. A Cup matches by beginning; Milan does so
// only when the date is its own day at midnight, so the same day at 10:30 falls back to the whole
// name. Groningen gets no prefix here, unlike in gamesMatch.
BoundQuery filterListsMatch(const QString& tournament, const QDateTime& date) {
    const QDate milanDay = engine::specialTournaments()[0].date();
    const bool milanOnItsDay = isMilan(tournament) && date.isValid() &&
                               date.time() == QTime(0, 0) && date.date() == milanDay;
    return endsInCup(tournament) || milanOnItsDay ? beginsWith(tournament) : equalTo(tournament);
}

// Milan matches by beginning whatever its date, and Groningen does too. For a Cup, "Spring Cup"
// also brings in the games stored under "Spring Cup Final".
BoundQuery gamesMatch(const QString& tournament) {
    const bool prefix =
        isMilan(tournament) || engine::isGroningen(tournament) || endsInCup(tournament);
    return prefix ? beginsWith(tournament) : equalTo(tournament);
}

// Values must be added in the order of their placeholders: the tournament, the phase, then the
// player twice. An equal match with phase "Final" and a player thus binds four values.
BoundQuery tournamentGamesQuery(const QString& tournament, const QString& player,
                                const QString& phase) {
    BoundQuery q = gamesMatch(tournament);
    // The match's condition is put behind the select. Its values need no change, as the select
    // list has no placeholders.
    q.sql =
        QStringLiteral("select ") + kGameColumns + QStringLiteral(" from scores where ") + q.sql;
    if (!phase.isEmpty()) {
        q.sql += QStringLiteral(" and phase collate nocase = ?");
        q.params << phase;
    }
    // Has to come last, since it closes the query with the order by.
    playedByInOrder(q, player);
    return q;
}

std::vector<db::Row> readTournamentGames(db::Database& db, const QString& tournament,
                                         const QString& player, const QString& phase) {
    return readRows(db, tournamentGamesQuery(tournament, player, phase));
}

// All three reads share one match, so phases and players come from the same games.
FilterLists readFilterLists(db::Database& db, const QString& tournament, const QDateTime& date) {
    const BoundQuery match = filterListsMatch(tournament, date);
    const auto column = [&](const char* select, const char* rest) {
        return readTexts(db,
                         QLatin1String(select) + QStringLiteral(" from scores where ") + match.sql +
                             QLatin1String(rest),
                         match.params);
    };
    FilterLists lists;
    // Phases follow their earliest game: one with ids 5 and 9 comes before one that starts at 7.
    // Spellings that differ only in case form one group.
    lists.phases << QLatin1String(kAllGamesItem)
                 << column("select phase",
                           " and phase is not null group by phase collate nocase order by min(id)");
    // Each spelling of a name once, case and blanks counting ("John Smith",
    // "john smith" and "John Smith " are three items), in the order of the
    // names, a name's spellings side by side.
    const char* const spellings = " order by 1 collate nocase, 1";
    // The binary collation makes distinct keep each spelling, whatever collation the column itself
    // has.
    lists.players << QLatin1String(kAllPlayersItem)
                  << column("select distinct [TEAM A] collate binary", spellings);
    // An away side joins unless the list holds it in the very same
    // spelling, "<all players>" included. Every spelling offered finds the
    // games of all of them, as the games' read compares names in any case.
    QSet<QString> listed(lists.players.cbegin(), lists.players.cend());
    // New away names go behind all the home names, not among them: home sides Ann and Carl with
    // away sides Bob and Carl give Ann, Carl, Bob.
    for (const QString& away : column("select distinct [TEAM B] collate binary", spellings))
        if (!listed.contains(away)) {
            listed.insert(away);
            lists.players << away;
        }
    return lists;
}

// Each row in first place counts, so a tournament with two of them appears twice.
std::vector<db::Row> readTournamentWinners(db::Database& db) {
    // Equal chrono keeps the stored order.
    return readRows(db, {QStringLiteral("select tournament, player from tables where p=1 order by "
                                        "chrono, rowid"),
                         {}});
}

// Null gives an empty text. A time is added only when it is not midnight: a stored 14:30 adds "
// 14:30:00" behind the date in the locale's short form.
QString storedDateText(const QVariant& date) {
    if (date.isNull()) return {};
    const QString stored = date.toString().trimmed();
    const QDateTime when = db::fromStoredDate(stored);
    // A text that is no date is shown as it stands.
    if (!when.isValid()) return stored;
    QString text = QLocale().toString(when.date(), QLocale::ShortFormat);
    if (when.time() != QTime(0, 0))
        text += QLatin1Char(' ') + when.time().toString(QStringLiteral("HH:mm:ss"));
    return text;
}

// A Null country or date leaves its place empty while the words around it stay.
QString tournamentCaption(const QString& tournament, const QVariant& country,
                          const QVariant& date) {
    return tournament + QStringLiteral(" - held in ") +
           (country.isNull() ? QString() : country.toString()) + QStringLiteral(" on ") +
           storedDateText(date);
}

// A round without a table gives an empty query, which must not be run. The table's name is quoted
// into the text because SQL cannot bind a name as a value.
BoundQuery roundTableRead(const engine::SpecialRound& round) {
    if (!round.table) return {};
    return {QStringLiteral("select ") + kLeagueColumns + QStringLiteral(" from ") +
                db::quotedName(QString::fromLatin1(round.table)) +
                QStringLiteral(" where tournament collate nocase = ? order by rowid"),
            {QString::fromLatin1(round.tableKey)}};
}

// Equal and Like look for the round's own key as the tournament's name, while Phase takes the key
// as a phase within the games' tournament.
BoundQuery roundGamesRead(const engine::SpecialTournament& tournament,
                          const engine::SpecialRound& round) {
    const QString select =
        QStringLiteral("select ") + kGameColumns + QStringLiteral(" from scores ");
    const QString order = QStringLiteral(" order by id");
    const QString key = QString::fromLatin1(round.gamesKey ? round.gamesKey : "");
    // The games may be stored under another name than the tables; without one, the tables' name
    // serves for both.
    const QString games = QString::fromLatin1(
        tournament.gamesTournament ? tournament.gamesTournament : tournament.tablesName);
    switch (round.match) {
        case engine::GamesMatch::Equal:
            return {select + QStringLiteral("where tournament collate nocase = ?") + order, {key}};
        case engine::GamesMatch::Like: {
            // A fixed pattern: its '%' is the wildcard.
            const db::Condition like = db::likeMatch(kTournament, key);
            return {select + QStringLiteral("where ") + like.sql + order, like.params};
        }
        case engine::GamesMatch::Phase:
            return {select +
                        QStringLiteral(
                            "where tournament collate nocase = ? and phase collate nocase = ?") +
                        order,
                    {games, key}};
        // Leaves the switch for the last return, which takes all games of the tournament and
        // ignores the round's key.
        case engine::GamesMatch::AllPhases:
            break;
    }
    return {select + QStringLiteral("where tournament collate nocase = ?") + order, {games}};
}

std::vector<db::Row> readRoundTable(db::Database& db, const engine::SpecialRound& round) {
    // Returns before roundTableRead's empty query could reach the database.
    if (!round.table) return {};
    return readRows(db, roundTableRead(round));
}

std::vector<db::Row> readRoundGames(db::Database& db, const engine::SpecialTournament& tournament,
                                    const engine::SpecialRound& round) {
    return readRows(db, roundGamesRead(tournament, round));
}

}  // namespace orvex::views

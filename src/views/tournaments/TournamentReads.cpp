/*
 * Turns tournament names, dates and rounds into SQL with bound values, and into texts for display.
 * gamesMatch and filterListsMatch each pick a condition from beginsWith or equalTo, and
 * tournamentGamesQuery builds its whole statement around the one from gamesMatch. The round reads
 * take their names and keys from the engine's records instead. Values travel in params in the
 * order of the question marks, so a new condition must add its text and its value together.
 */
#include "views/tournaments/TournamentReads.h"

#include <QLocale>

#include "platform/db/Database.h"

namespace orvex::views {

namespace {

const QString kGameColumns = QStringLiteral("[TEAM A], [TEAM B], A, B, EXTRA");
const QString kLeagueColumns = QStringLiteral("p, player, g, w, d, l, gs, gc, pts");

// Every tournament whose name begins with the text, in any case; the text's
// own '%' and '_' stand for themselves.
BoundQuery beginsWith(const QString& name) {
    return {QStringLiteral("tournament like ? escape '\\'"), {db::likePrefix(name)}};
}

BoundQuery equalTo(const QString& name) { return {QStringLiteral("tournament = ?"), {name}}; }

bool endsInCup(const QString& upper) { return upper.endsWith(QLatin1String("CUP")); }

}  // namespace

bool isListedTournament(const QVariant& name) {
    // The Null test is needed because a Null name reads as empty text, which differs from "WORLD
    // CUP" and would be listed. "World Cup IV" is cut to its first nine characters and left out,
    // while "Mini World Cup" stays.
    return !name.isNull() && name.toString().left(9).toUpper() != QLatin1String("WORLD CUP");
}

BoundQuery tournamentListQuery(int filterIndex, const QString& filterText) {
    const QString order = QStringLiteral(" order by chrono, tournament");
    if (filterIndex <= 0)
        return {QStringLiteral("select tournament from [tournament players]") + order, {}};
    const QString host = filterText.trimmed();
    // "Newent" stands for the tournaments held there under its name, whatever
    // host country their row gives.
    if (host.toUpper() == QLatin1String("NEWENT")) {
        const BoundQuery match = beginsWith(host);
        return {QStringLiteral("select tournament from [tournament players] where ") + match.sql +
                    order,
                match.params};
    }
    return {QStringLiteral("select tournament from [tournament players] where country = ?") + order,
            {host}};
}

BoundQuery filterListsMatch(const QString& tournament, const QDateTime& date) {
    const QString upper = tournament.toUpper();
    const engine::SpecialTournament& milan = engine::specialTournaments()[0];
    // The time must be midnight as well: "Milan" on 10 May 2003 at 14:00 gets the exact match, as
    // it does with an invalid date.
    const bool milanOnItsDay = upper == QLatin1String(milan.upperName) && date.isValid() &&
                               date.time() == QTime(0, 0) && date.date() == milan.date();
    return endsInCup(upper) || milanOnItsDay ? beginsWith(tournament) : equalTo(tournament);
}

BoundQuery gamesMatch(const QString& tournament) {
    const QString upper = tournament.toUpper();
    // The date plays no part here, so "Milan" on another day still takes in "Milan V", while
    // filterListsMatch keeps to "Milan" alone.
    const bool prefix = upper == QLatin1String(engine::specialTournaments()[0].upperName) ||
                        upper == QLatin1String(engine::kGroningenUpperName) || endsInCup(upper);
    return prefix ? beginsWith(tournament) : equalTo(tournament);
}

BoundQuery tournamentGamesQuery(const QString& tournament, const QString& player,
                                const QString& phase) {
    BoundQuery q = gamesMatch(tournament);
    // The select goes in front of the condition, so the tournament's value stays first in params;
    // with both filters set the order is tournament, phase, player, player.
    q.sql =
        QStringLiteral("select ") + kGameColumns + QStringLiteral(" from scores where ") + q.sql;
    if (!phase.isEmpty()) {
        q.sql += QStringLiteral(" and phase = ?");
        q.params << phase;
    }
    if (!player.isEmpty()) {
        // Without the brackets "and" would bind before "or", and the Team B half would bring in
        // games of other tournaments. The name is bound twice, once for each mark.
        q.sql += QStringLiteral(" and ([TEAM A] = ? or [TEAM B] = ?)");
        q.params << player << player;
    }
    q.sql += QStringLiteral(" order by id");
    return q;
}

QString storedDateText(const QVariant& date) {
    if (date.isNull()) return {};
    const QString stored = date.toString().trimmed();
    const QDateTime when = db::fromStoredDate(stored);
    // A text that is no date is shown as it stands.
    if (!when.isValid()) return stored;
    QString text = QLocale().toString(when.date(), QLocale::ShortFormat);
    // Midnight counts as no time of day, so a date stored with 00:00:00 shows the date alone;
    // 14:30 adds a space and "14:30:00".
    if (when.time() != QTime(0, 0))
        text += QLatin1Char(' ') + when.time().toString(QStringLiteral("HH:mm:ss"));
    return text;
}

QString tournamentCaption(const QString& tournament, const QVariant& country,
                          const QVariant& date) {
    return tournament + QStringLiteral(" - held in ") +
           (country.isNull() ? QString() : country.toString()) + QStringLiteral(" on ") +
           storedDateText(date);
}

BoundQuery roundTableRead(const engine::SpecialRound& round) {
    // A round without a table gives empty sql, which the caller has to test for before running it.
    if (!round.table) return {};
    // A table name cannot be a bound value, so it goes into the text through quotedName; the key
    // is bound.
    return {QStringLiteral("select ") + kLeagueColumns + QStringLiteral(" from ") +
                db::quotedName(QString::fromLatin1(round.table)) +
                QStringLiteral(" where tournament = ? order by rowid"),
            {QString::fromLatin1(round.tableKey)}};
}

BoundQuery roundGamesRead(const engine::SpecialTournament& tournament,
                          const engine::SpecialRound& round) {
    const QString select =
        QStringLiteral("select ") + kGameColumns + QStringLiteral(" from scores ");
    const QString order = QStringLiteral(" order by id");
    const QString key = QString::fromLatin1(round.gamesKey ? round.gamesKey : "");
    const QString games = QString::fromLatin1(
        tournament.gamesTournament ? tournament.gamesTournament : tournament.tablesName);
    switch (round.match) {
        case engine::GamesMatch::Equal:
            return {select + QStringLiteral("where tournament = ?") + order, {key}};
        case engine::GamesMatch::Like:
            // A fixed pattern: its '%' is the wildcard.
            return {select + QStringLiteral("where tournament like ?") + order, {key}};
        case engine::GamesMatch::Phase:
            return {select + QStringLiteral("where tournament = ? and phase = ?") + order,
                    {games, key}};
        case engine::GamesMatch::AllPhases:
            // Leaves the switch for the return below, which takes the tournament's games in every
            // phase and makes no use of key.
            break;
    }
    return {select + QStringLiteral("where tournament = ?") + order, {games}};
}

}  // namespace orvex::views

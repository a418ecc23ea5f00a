#include "views/players/reads/CountryReads.h"

#include <QHash>

#include "engine/Queries.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"
#include "reads/SpellingCache.h"

namespace orvex::views {

namespace {

// An active player: more than one final standing and a tournament in the
// last 24 months.
const QString kActive =
    QStringLiteral("(activity<=24 and %1)").arg(QLatin1String(engine::kMoreThanOneStandingSql));

// The fields of the query's single row, Null as 0.
std::vector<qint32> queryNumbers(db::Database& db, const QString& sql, const QVariantList& params) {
    const db::Recordset rs = db.query(sql, params);
    std::vector<qint32> values;
    for (int i = 0; i < rs.fieldCount(); ++i)
        values.push_back(rs.eof() ? 0 : engine::NullToZero(rs.field(i)));
    return values;
}

QString percentOf(qint32 count, qint32 games) {
    if (games == 0) return QString::number(count);
    return QString::number(count) + QStringLiteral(" (") +
           text::formatPattern(static_cast<double>(count) / games * 100, QStringLiteral("00.00")) +
           QStringLiteral("%)");
}

QString perGame(qint32 goals, qint32 games) {
    if (games == 0) return QString::number(goals);
    return QString::number(goals) + QStringLiteral(" (") +
           text::formatPattern(static_cast<double>(goals) / games, QStringLiteral("00.00")) +
           QLatin1Char(')');
}

// How many rows of rankings name each player with a country other than X,
// by the player's folded name: a game of X's player against him counts that
// many times, as the join of the game with rankings counts it.
QHash<QString, int> otherCountryRows(db::Database& db, const QString& country) {
    QHash<QString, int> rows;
    for (db::Recordset rs = db.query(QStringLiteral("select player from rankings where country "
                                                    "collate nocase <> ? and player is not null"),
                                     {country});
         !rs.eof(); rs.moveNext())
        ++rows[text::foldCase(rs.field(0).toString())];
    return rows;
}

// A game's goals on one side: a number as SQLite holds it, any other
// value as its text reads as a number (0 when it is none).
struct Goals {
    bool null = true;
    double value = 0;
};

Goals goalsOf(const db::Statement& st, int c) {
    switch (sqlite3_column_type(st.handle(), c)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return {false, sqlite3_column_double(st.handle(), c)};
        default:
            return {false, st.value(c).toDouble()};
    }
}

// Rows 6 to 17 from the games of the country's players, read once from each
// side through the index of that side. The opponent's country is looked up
// in memory: a game against a player of another country counts once for
// each of his rows of rankings (normally one), one against a player of X, of
// no country or missing from rankings not at all. A Null goal counts in no
// comparison and no sum, as in a sum over the games; goals are numbers.
void againstOtherCountries(db::Database& db, const QString& country, CountryFigures& f) {
    const QHash<QString, int> others = otherCountryRows(db, country);
    // Each spelling of an opponent's name is looked up once.
    reads::SpellingCache<int> rowsOf(
        [&others](const QString& name) { return others.value(text::foldCase(name)); }, 0);
    qint64 games = 0, played = 0, won = 0, drawn = 0, lost = 0, clean = 0, noGoals = 0,
           scoredDouble = 0, concededDouble = 0;
    double goalsFor = 0, goalsAgainst = 0;
    for (const bool home : {true, false}) {
        // ga the goals of X's player, gb his opponent's.
        const QString sql = QStringLiteral(
            "select s.[TEAM %1], s.%2, s.%1 from rankings c1 join scores s "
            "on c1.player collate nocase = s.[TEAM %2] where c1.country collate nocase = ?");
        db::Statement st = db.prepare(home ? sql.arg(QStringLiteral("B"), QStringLiteral("A"))
                                           : sql.arg(QStringLiteral("A"), QStringLiteral("B")));
        st.bind(1, country);
        while (st.step()) {
            ++games;
            // A Null opponent, or one of X, of no country or missing from
            // rankings, counts 0 times.
            const int k = rowsOf.at(st, 0);
            if (k == 0) continue;
            played += k;
            const Goals a = goalsOf(st, 1), b = goalsOf(st, 2);
            if (!a.null) {
                goalsFor += k * a.value;
                noGoals += k * (a.value == 0);
                scoredDouble += k * (a.value > 9);
            }
            if (!b.null) {
                goalsAgainst += k * b.value;
                clean += k * (b.value == 0);
                concededDouble += k * (b.value > 9);
            }
            if (!a.null && !b.null) {
                won += k * (a.value > b.value);
                drawn += k * (a.value == b.value);
                lost += k * (a.value < b.value);
            }
        }
    }
    const auto n = [](auto v) { return engine::NullToZero(QVariant(v)); };
    f.games = n(games);
    f.played = n(played);
    f.won = n(won);
    f.drawn = n(drawn);
    f.lost = n(lost);
    f.goalsFor = n(goalsFor);
    f.goalsAgainst = n(goalsAgainst);
    f.clean = n(clean);
    f.noGoals = n(noGoals);
    f.scoredDouble = n(scoredDouble);
    f.concededDouble = n(concededDouble);
}

}  // namespace

CountryFigures countryFigures(db::Database& db, const QString& country, const QString& month,
                              bool activeOnly) {
    db::ReadTransaction moment(db);
    CountryFigures f;
    const QVariantList X = {country};
    // The monthly column goes into the SQL only as a checked name; without
    // one there are no points to rank or average.
    const bool hasMonth = db::isMonthColumn(month);
    const QString M = hasMonth ? month : QStringLiteral("null");

    const std::vector<qint32> own = queryNumbers(
        db,
        QStringLiteral("select count(*), sum(case when %1 then 1 else 0 end), "
                       "max(case when %1 then %2 end), min(case when %1 then %2 end), "
                       "avg(%3) from rankings where country collate nocase = ?")
            .arg(kActive, M,
                 activeOnly ? QStringLiteral("case when activity<=24 then %1 end").arg(M) : M),
        X);
    f.players = own[0];
    if (f.players == 0) return f;
    f.active = own[1];
    const qint32 best = own[2];
    const qint32 worst = own[3];
    f.average = hasMonth ? QString::number(own[4]) : QStringLiteral("-");

    // Positions count from 1: a player without games is stored with
    // position 0 and holds no place in the ranking, so he is neither in the
    // top ten nor the country's highest or lowest.
    const std::vector<qint32> stored =
        queryNumbers(db,
                     QStringLiteral("select sum(val(rankpos) >= 1 and val(rankpos) <= 10), "
                                    "min(case when val(rankpos) >= 1 then rankpos end), "
                                    "max(case when val(rankpos) >= 1 then rankpos end) "
                                    "from added_players where country collate nocase = ?"),
                     X);
    f.topTen = stored[0];
    if (!activeOnly) {
        // No player of the country has a position: nothing to show.
        const auto position = [](qint32 p) {
            return p >= 1 ? QString::number(p) : QStringLiteral("-");
        };
        f.highest = position(stored[1]);
        f.lowest = position(stored[2]);
    } else if (f.active == 0) {
        f.highest = f.lowest = QStringLiteral("no active players");
    } else if (!hasMonth) {
        f.highest = f.lowest = QStringLiteral("-");
    } else {
        // The active rank of the country's best and worst active player:
        // 1 + the active players of any country with more points.
        const std::vector<qint32> above =
            queryNumbers(db,
                         QStringLiteral("select sum(%1 > ?), sum(%1 > ?) from rankings where %2")
                             .arg(M, kActive),
                         {best, worst});
        f.highest = QString::number(qint64{above[0]} + 1);
        f.lowest = QString::number(qint64{above[1]} + 1);
    }

    againstOtherCountries(db, country, f);
    return f;
}

QStringList countryPlayers(db::Database& db, const QString& country) {
    db::Recordset rs =
        db.query(QStringLiteral("select player from rankings where country collate nocase = ? "
                                "order by player collate nocase, rowid"),
                 {country});
    QStringList players;
    for (; !rs.eof(); rs.moveNext()) players << rs.field(0).toString();
    return players;
}

std::array<QString, 18> countryStatLines(const CountryFigures& f) {
    const qint32 G = f.played;
    const auto n = [](qint32 value) { return QString::number(value); };
    const QString points =
        G == 0 ? QStringLiteral("-")
               : text::formatPattern((f.drawn + 3.0 * f.won) / G, QStringLiteral("0.00"));
    return {n(f.players),
            n(f.active),
            n(f.topTen),
            f.highest,
            f.lowest,
            f.average,
            n(f.games),
            n(G),
            percentOf(f.won, G),
            percentOf(f.drawn, G),
            percentOf(f.lost, G),
            perGame(f.goalsFor, G),
            perGame(f.goalsAgainst, G),
            points,
            percentOf(f.clean, G),
            percentOf(f.noGoals, G),
            percentOf(f.scoredDouble, G),
            percentOf(f.concededDouble, G)};
}

}  // namespace orvex::views

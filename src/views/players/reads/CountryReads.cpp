#include "views/players/reads/CountryReads.h"

#include "engine/Queries.h"
#include "platform/text/Numbers.h"

namespace orvex::views {

namespace {

// An active player: more than one final standing and a tournament in the
// last 24 months.
const QString kActive = QStringLiteral(
    "(select count(player) from tables where player=rankings.player) > 1 and activity<=24");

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

}  // namespace

CountryFigures countryFigures(db::Database& db, const QString& country, const QString& month,
                              bool activeOnly) {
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
                       "avg(%3) from rankings where country = ?")
            .arg(kActive, M,
                 activeOnly ? QStringLiteral("case when activity<=24 then %1 end").arg(M) : M),
        X);
    f.players = own[0];
    if (f.players == 0) return f;
    f.active = own[1];
    const qint32 best = own[2];
    const qint32 worst = own[3];
    f.average = hasMonth ? QString::number(own[4]) : QStringLiteral("-");

    const std::vector<qint32> stored =
        queryNumbers(db,
                     QStringLiteral("select sum(val(rankpos) <= 10), min(rankpos), max(rankpos) "
                                    "from added_players where country = ?"),
                     X);
    f.topTen = stored[0];
    if (!activeOnly) {
        f.highest = QString::number(stored[1]);
        f.lowest = QString::number(stored[2]);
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

    f.games = engine::QueryLong(
        db,
        QStringLiteral("select (select count(*) from scores join rankings on rankings.player = "
                       "scores.[TEAM A] where rankings.country = ?1) + (select count(*) from "
                       "scores join rankings on rankings.player = scores.[TEAM B] where "
                       "rankings.country = ?1)"),
        X);

    // Each game against another country once, from the side of the country's
    // player: ga his goals, gb his opponent's.
    const std::vector<qint32> v = queryNumbers(
        db,
        QStringLiteral(
            "select count(*), sum(ga > gb), sum(ga = gb), sum(ga < gb), sum(ga), sum(gb), "
            "sum(gb = 0), sum(ga = 0), sum(ga > 9), sum(gb > 9) from ("
            "select scores.a as ga, scores.b as gb from scores "
            "join rankings c1 on c1.player = scores.[TEAM A] "
            "join rankings c2 on c2.player = scores.[TEAM B] "
            "where c1.country = ?1 and c2.country <> ?1 "
            "union all "
            "select scores.b, scores.a from scores "
            "join rankings c1 on c1.player = scores.[TEAM B] "
            "join rankings c2 on c2.player = scores.[TEAM A] "
            "where c1.country = ?1 and c2.country <> ?1)"),
        X);
    f.played = v[0];
    f.won = v[1];
    f.drawn = v[2];
    f.lost = v[3];
    f.goalsFor = v[4];
    f.goalsAgainst = v[5];
    f.clean = v[6];
    f.noGoals = v[7];
    f.scoredDouble = v[8];
    f.concededDouble = v[9];
    return f;
}

QStringList countryPlayers(db::Database& db, const QString& country) {
    db::Recordset rs = db.query(
        QStringLiteral("select player from rankings where country = ? order by player, rowid"),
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

/*
 * Reads the players, each with his country, that a filter lets through. candidateRows picks one of
 * three queries: the general player list without a filter, one country's players, or, for a text
 * starting with "-", a list that can be ordered by points and cut to a length.
 * readFantasyCandidates runs it in one read transaction and keeps the first two columns.
 */
#include "views/players/reads/FantasyReads.h"

#include "engine/Queries.h"

namespace orvex::views {

namespace {

std::vector<db::Row> candidateRows(db::Database& db, const std::optional<QString>& filter) {
    if (!filter) return db.query(QString::fromLatin1(engine::kPlayerListSql)).fetchAll();
    const QString& T = *filter;
    if (!T.startsWith(QLatin1Char('-')))
        return db
            .query(QStringLiteral(
                       "select player, country from rankings where country collate nocase = ? "
                       "order by player collate nocase"),
                   {T})
            .fetchAll();

    const QString latest = engine::GetLatestRankingColumn(db);
    const bool top = T.contains(QLatin1String("Top"));
    const bool bottom = T.contains(QLatin1String("Bottom"));
    // 0 means no limit, and every row is returned.
    const int limit = T.contains(QLatin1String("20"))   ? 20
                      : T.contains(QLatin1String("10")) ? 10
                                                        : 0;
    QString order = QStringLiteral(" order by player collate nocase");
    // Without a monthly column every player ties on the (absent) points.
    const bool byPoints = (top || bottom) && db::isMonthColumn(latest);
    // A column name can't be a bound parameter, so it enters the SQL only after isMonthColumn
    // accepted it. The rowid gives players with equal points a fixed order.
    if (byPoints)
        order = QStringLiteral(" order by %1 %2, rowid")
                    .arg(latest, bottom ? QStringLiteral("asc") : QStringLiteral("desc"));
    const QString key = byPoints ? latest : QStringLiteral("player");
    db::Recordset rs =
        db.query(QStringLiteral("select player, country, %1 from rankings").arg(key) + order);
    // Index 2 is the key column selected above, so with byPoints ties are judged on the points.
    return limit > 0 ? db::topWithTies(rs, limit, {2}) : rs.fetchAll();
}

}  // namespace

std::vector<FantasyCandidate> readFantasyCandidates(db::Database& db,
                                                    const std::optional<QString>& filter) {
    db::ReadTransaction moment(db);
    const std::vector<db::Row> rows = candidateRows(db, filter);
    std::vector<FantasyCandidate> candidates;
    candidates.reserve(rows.size());
    // Every query above must therefore deliver the player first and the country second.
    for (const db::Row& r : rows) candidates.push_back({r[0].toString(), r[1].toString()});
    return candidates;
}

}  // namespace orvex::views

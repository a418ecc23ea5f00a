/*
 * Picks one SQL text by list type, runs it with the player's name as its single parameter and
 * turns each record into a row of texts. Types 0 to 2 share one join and differ in the order
 * clause appended to it, while types 3 and 4 read added_players. The two groups select different
 * columns, so the type is tested again when the rows are built.
 */
#include "windows/reads/OpponentsReads.h"

#include "engine/Queries.h"
#include "reads/CellText.h"

namespace orvex::windows {

namespace {
// Opponents met at least once in each role: games where the opponent was
// Team A against him, joined with those where he was Team B against him.
const char* const kOpponentsSql =
    "select t1.cnt + t2.cnt as suma, t1.opponent, r.country from "
    "(select \"TEAM A\" collate nocase as opponent, count(*) as cnt from scores "
    "where \"TEAM B\" collate nocase = ?1 group by \"TEAM A\" collate nocase) t1 "
    "join (select \"TEAM B\" collate nocase as opponent, count(*) as cnt from scores "
    "where \"TEAM A\" collate nocase = ?1 group by \"TEAM B\" collate nocase) t2 "
    "on t1.opponent = t2.opponent "
    "join rankings r on t1.opponent = r.player ";

// The join to rankings gives no column, but it drops a name that has no rankings row and repeats
// one that has several.
const char* const kEasiestSql =
    "select a.name, a.country from added_players a join rankings r "
    "on r.player collate nocase = a.name where a.easy1 collate nocase = ?1 "
    "or a.easy2 collate nocase = ?1 or a.easy3 collate nocase = ?1 order by a.rowid, r.rowid";
const char* const kHardestSql =
    "select a.name, a.country from added_players a join rankings r "
    "on r.player collate nocase = a.name where a.hard1 collate nocase = ?1 "
    "or a.hard2 collate nocase = ?1 or a.hard3 collate nocase = ?1 order by a.rowid, r.rowid";
}  // namespace

std::vector<QStringList> opponentRows(db::Database& db, const QString& player, int type) {
    db::ReadTransaction moment(db);
    QString sql;
    switch (type) {
        // Both joins are inner: an opponent met 3 times in one role and 2 in the other shows 5,
        // but one met in a single role is left out.
        case kOpponentsByName:
            sql = QLatin1String(kOpponentsSql) + QStringLiteral("order by t1.opponent, r.rowid");
            break;
        case kOpponentsByCountry:
            sql = QLatin1String(kOpponentsSql) +
                  QStringLiteral("order by r.country collate nocase, t1.opponent");
            break;
        case kOpponentsByTimesPlayed:
            // suma is sorted here while still a number, so 10 games come before 9.
            sql = QLatin1String(kOpponentsSql) + QStringLiteral("order by suma desc, t1.opponent");
            break;
        case kEasiestOpponentFor:
        case kHardestOpponentFor:
            // Statistics never computed: nobody has him as an opponent yet.
            if (!engine::TableExists(db, QStringLiteral("added_players"))) return {};
            sql = QLatin1String(type == kEasiestOpponentFor ? kEasiestSql : kHardestSql);
            break;
        default:
            return {};
    }
    std::vector<QStringList> rows;
    for (db::Recordset rs = db.query(sql, {player}); !rs.eof(); rs.moveNext()) {
        // This relies on the enum's order: the types up to 2 select the count first, and it moves
        // to the last cell.
        if (type <= kOpponentsByTimesPlayed)
            rows.push_back({reads::cellText(rs.field(1)), reads::cellText(rs.field(2)),
                            reads::cellText(rs.field(0))});
        else
            rows.push_back({reads::cellText(rs.field(0)), reads::cellText(rs.field(1))});
    }
    return rows;
}

}  // namespace orvex::windows

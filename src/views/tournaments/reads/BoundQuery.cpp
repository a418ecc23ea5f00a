/*
 * Runs a bound query into rows, and ends a games query with its player condition and order.
 */
#include "views/tournaments/reads/BoundQuery.h"

namespace orvex::views {

std::vector<db::Row> readRows(db::Database& db, const BoundQuery& q) {
    return db.query(q.sql, q.params).fetchAll();
}

// The query must already hold a where clause, as the condition starts with "and".
void playedByInOrder(BoundQuery& q, const QString& player) {
    if (!player.isEmpty()) {
        q.sql +=
            QStringLiteral(" and ([TEAM A] collate nocase = ? or [TEAM B] collate nocase = ?)");
        q.params << player << player;
    }
    q.sql += QStringLiteral(" order by id");
}

}  // namespace orvex::views

#pragma once
// The pieces the tournament and World Cup reads share: a query with its
// bound values, run into rows, and the condition on a player's games.

#include <QString>
#include <QVariant>
#include <vector>

#include "platform/db/Database.h"

namespace orvex::views {

// A query with its bound values, in order.
struct BoundQuery {
    QString sql;
    QVariantList params;
};

// Every row of the query; a failure raises db::Error.
std::vector<db::Row> readRows(db::Database& db, const BoundQuery& q);

// Narrows a query on `scores` to the games a player played on either side
// (nothing for an empty name), and orders them as they were entered.
void playedByInOrder(BoundQuery& q, const QString& player);

}  // namespace orvex::views

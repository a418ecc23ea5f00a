#pragma once
// The ranking graph window's read: one player's row of rankings, every
// column with its name, from which the graph takes his monthly points.

#include <QStringList>
#include <optional>

#include "platform/db/Database.h"

namespace orvex::windows {

struct PlayerRankingsRow {
    QStringList columns;  // in the table's order
    db::Row values;
};

// The player's first rankings row; nullopt when he has none.
std::optional<PlayerRankingsRow> playerRankingsRow(db::Database& db, const QString& player);

}  // namespace orvex::windows

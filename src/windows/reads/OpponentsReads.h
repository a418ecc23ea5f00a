#pragma once
// The opponents window's reads: a player's opponents with their country and
// the games between them, or the players for whom he is one of the three
// easiest or hardest opponents (as the last recalculation stored them).

#include <QStringList>
#include <vector>

#include "platform/db/Database.h"

namespace orvex::windows {

// The list types, the window's cmbOrder items in order.
enum OpponentListType : int {
    kOpponentsByName = 0,
    kOpponentsByCountry = 1,
    kOpponentsByTimesPlayed = 2,
    kEasiestOpponentFor = 3,
    kHardestOpponentFor = 4,
};

// The data rows of a list type for a player, without the running number:
// opponent, country and games between them (types 0 to 2), or name and
// country (types 3 and 4). Statistics never computed list nobody in types
// 3 and 4.
std::vector<QStringList> opponentRows(db::Database& db, const QString& player, int type);

}  // namespace orvex::windows

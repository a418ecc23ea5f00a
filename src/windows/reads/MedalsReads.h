#pragma once
// The medals window's read: the World Cup medal table, every player placed
// in the first eight of any of World Cups I to XI, with his firsts,
// seconds, thirds, fourths and places 5 to 8, ranked by a points score
// weighing them 100, 40, 15, 4, 1.

#include <QStringList>
#include <array>
#include <vector>

#include "platform/db/Database.h"

namespace orvex::windows {

struct MedalRow {
    QString player;                  // as stored in `tables`
    std::array<qint32, 5> counts{};  // gold, silver, bronze, 4th, places 5 to 8
    qint32 points() const;
    // The eight cells: "#" empty, a count empty until it reaches 1.
    QStringList cells() const;
};

// The rows of the World Cups' final standings, a player's row found by his
// exact spelling (case and blanks counting), in the order players first
// appear; then ordered by points, highest first (equal points keep that
// order).
std::vector<MedalRow> medalTable(db::Database& db);

}  // namespace orvex::windows

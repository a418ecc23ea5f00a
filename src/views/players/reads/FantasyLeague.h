#pragma once
// The fantasy league's standings, without a window: how a game counts and
// the order of the table.

#include <QString>
#include <QtGlobal>
#include <vector>

namespace orvex::views {

struct Standing {
    QString player;
    qint32 W = 0, D = 0, L = 0, GF = 0, GA = 0, Pts = 0;
};

// Counts one game: 3 points for a win, 1 for a draw.
void tallyGame(Standing& home, Standing& away, qint32 goalsHome, qint32 goalsAway);

// Points first, then goal difference, both highest first; rows equal in
// both keep their order (the order of the participants).
void sortStandings(std::vector<Standing>& table);

}  // namespace orvex::views

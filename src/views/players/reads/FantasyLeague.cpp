/*
 * Keeps a league table in place: one function books a game into the rows of both sides, the other
 * orders the rows by what has been booked. The order is not kept up as games are added, so sorting
 * comes after the last game.
 */
#include "views/players/reads/FantasyLeague.h"

#include <utility>

namespace orvex::views {

void tallyGame(Standing& home, Standing& away, qint32 goalsHome, qint32 goalsAway) {
    home.GF += goalsHome;
    home.GA += goalsAway;
    away.GF += goalsAway;
    away.GA += goalsHome;
    if (goalsHome > goalsAway) {
        home.Pts += 3;
        ++home.W;
        ++away.L;
    } else if (goalsHome == goalsAway) {
        ++home.Pts;
        ++away.Pts;
        ++home.D;
        ++away.D;
    } else {
        away.Pts += 3;
        ++home.L;
        ++away.W;
    }
}

void sortStandings(std::vector<Standing>& table) {
    // Exchanges of neighbours until a pass changes nothing: a stable order.
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        // With r < size() - 1 the unsigned size would wrap around for an empty table.
        for (size_t r = 0; r + 1 < table.size(); ++r) {
            Standing& a = table[r];
            Standing& b = table[r + 1];
            // The lower row must be strictly better; if equal rows were exchanged too, the passes
            // would never end.
            if (a.Pts < b.Pts || (a.Pts == b.Pts && a.GF - a.GA < b.GF - b.GA)) {
                std::swap(a, b);
                exchanged = true;
            }
        }
    }
}

}  // namespace orvex::views

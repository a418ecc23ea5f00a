#pragma once
// The statistics recalculation as the program runs it: the progress window
// frmWait over the headless computation of engine/Recalculation.h, on the
// session's connection, arrPlayers and gameLimit.

namespace orvex::engine {

// Rebuilds added_players and added_misc. Returns false when it failed; the
// previous tables are then intact and a "Critical error!" message was shown.
bool RecalculateStatistics();

}  // namespace orvex::engine

#pragma once
// One player's statistics, the row the recalculation stores for him in
// added_players, computed from the data read once (StatsSnapshot.h).

#include <QString>

#include "engine/recalc/PlayerStatsRecord.h"
#include "engine/recalc/StatsSnapshot.h"

namespace orvex::engine {

// Every field of the player's record but easiestfor and hardestfor, which
// need every player's record (the recalculation's second pass), and
// results, which is never filled. name is the player as rankings spells him.
PlayerStatsRecord ComputePlayerStats(const StatsSnapshot& data, const QString& name);

}  // namespace orvex::engine

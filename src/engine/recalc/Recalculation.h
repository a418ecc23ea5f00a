#pragma once
// The statistics recalculation without a window: rebuilds added_players (one
// row per player, ComputePlayerStats and the easiest/hardest counts) and the
// single row of added_misc (ComputeMiscRecords) inside the tournament
// database, in one transaction. The progress window (engine/ui/frmWait) and
// the command-line tool watch it through RecalcProgress.
//
// Every game is read once (StatsSnapshot.h): the per-player figures come
// from the player's games grouped by opponent (PlayerStats.h), the record
// holders from the per-player tallies (MiscRecords.h), with the results the
// per-query definitions give.

#include <QStringList>

#include "engine/recalc/AddedTables.h"
#include "engine/recalc/MiscRecords.h"
#include "engine/recalc/OpponentOrder.h"
#include "engine/recalc/PlayerStatsRecord.h"
#include "platform/db/Database.h"

namespace orvex::engine {

// The three phases, each with its own colour of the progress bar.
enum class RecalcPhase {
    Players,    // pass 1: one row per rankings row
    Opponents,  // pass 2: the easiest/hardest counts, per rankings row
    Records,    // the record holders, per element of arrPlayers
};

// Watches the recalculation. begin() opens a phase with its denominator (the
// rankings rows + 2 in both passes, the players in the records phase);
// step() follows with done = 1, 2, ... before each row's work. Either may
// throw to abandon the recalculation, which then rolls back.
class RecalcProgress {
  public:
    virtual ~RecalcProgress() = default;
    virtual void begin(RecalcPhase /*phase*/, int /*total*/) {}
    virtual void step(RecalcPhase /*phase*/, int /*done*/, int /*total*/) {}

    // Watches nothing.
    static RecalcProgress& none();
};

// Drops, creates and fills added_players and added_misc on conn, all in one
// transaction: on any failure (a database error, or an exception from the
// progress) nothing is changed and the previous tables stay as they were;
// the exception reaches the caller. arrPlayers is the player list of this
// database with its final empty element (LoadPlayerNames); gameLimit is the
// minimum number of games of the individual records (below 0 counts as 0).
void recalculateStatistics(db::Database& conn, const QStringList& arrPlayers, int gameLimit,
                           RecalcProgress& progress = RecalcProgress::none());

}  // namespace orvex::engine

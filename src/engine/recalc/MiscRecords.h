#pragma once
// The record holders of added_misc's one row. Most records come from a pass
// over the players with their tallies over every game of scores; the others
// are read from the finished added_players.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

#include "engine/recalc/AddedTables.h"
#include "engine/recalc/StatsSnapshot.h"
#include "platform/db/Database.h"

namespace orvex::engine {

class RecalcProgress;

// The values of added_misc's row by column, s00 to s45; a Null QVariant is
// a record without a holder.
using MiscRecords = std::array<QVariant, kMiscColumns.size()>;

// The record holders over the snapshot's arrPlayers (its final empty
// element left out), reading added_players through conn once it is
// complete. gameLimit is the minimum number of games of the averages and
// percentages (below 0 counts as 0). progress sees one step per player.
MiscRecords ComputeMiscRecords(db::Database& conn, const StatsSnapshot& data, int gameLimit,
                               RecalcProgress& progress);

// The text of a record value as added_misc stores it: the holder's name and
// the value in parentheses.
QString recordCountText(const QString& name, qint64 value);
QString recordAverageText(const QString& name, double value);
QString recordPercentText(const QString& name, double value);
QString recordRatingText(const QString& name, double value);

}  // namespace orvex::engine

#pragma once
// The players' table upkeep of every start, and "Rankings.dat".
//
// The start-up writes the snapshot right after the connection is open; the
// main window's load runs RunRankingsUpkeep() once its views are filled, so
// that the first rankings shown already reflect the marking and the activity.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/db/Database.h"

namespace orvex::engine {

// Players whose activity is forced to 99 after each recomputation, so that
// they never count as active. Nobody is listed at present.
extern const QStringList alwaysInactivePlayers;

// Rewrites "Rankings.dat" in the program's folder: one line per player in
// name order, "player,country,points" with CR LF, points of the newest
// monthly column (an empty field when there is none). The new file replaces
// the old one whole; any failure leaves the old file as it was and is not
// reported, so it never stops the start-up.
void WriteRankingsSnapshot(db::Database& conn);

// Both steps below write only the rows whose values change, so that a
// start on which nothing changed leaves the database file as it was (its
// day is part of the settings stamp). Errors reach the caller.

// Sets every monthly value of a month before the player's `firstplayed`
// month to -1 (not ranked). A Null or empty `firstplayed` changes nothing.
void MarkRankingsBeforeFirstPlayed(db::Database& conn);

// Recomputes `activity`: whole calendar months from each player's latest
// listed tournament to today (negative for a tournament still to come), and
// 99 for the inactive players. Players without a dated tournament keep
// their value.
void UpdatePlayerActivity(db::Database& conn, const QDateTime& today,
                          const QStringList& inactivePlayers = alwaysInactivePlayers);

// Both steps in one transaction. Today comes from the session's clock when
// it is set (tests, a given day), otherwise from the connection's. When the
// database cannot be written (read-only, locked by another program, or any
// other failure) it shows one "Error!" box, leaves the table as it was and
// returns false, so that the program goes on with the stored values. True
// when the upkeep was saved.
bool RunRankingsUpkeep(db::Database& conn);

}  // namespace orvex::engine

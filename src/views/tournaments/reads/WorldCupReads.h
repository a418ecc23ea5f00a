#pragma once
// What the World Cups view reads for a phase, from the World Cup's number
// and the phase label: the phase table, the games selection kept for the
// player filter, the filter's players and the games, and the names of the
// tree diagrams. Each read takes the database and returns plain rows or
// texts; a query that fails raises db::Error, never an empty table. Nothing
// here touches a window.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "platform/db/Database.h"
#include "views/tournaments/reads/BoundQuery.h"

namespace orvex::views {

// The games of a phase without any player condition: a where clause over
// `scores` and its values. Empty until a phase is loaded.
struct WorldCupGamesSelection {
    QString where;
    QVariantList params;
    bool isEmpty() const { return where.isEmpty(); }
};

// What loading one phase of World Cup number (1 to 11) reads.
struct WorldCupPhaseReads {
    // The phase's league table (position, player, games, won, drawn, lost,
    // goals for, goals against, points) in stored order: the World Cup's
    // final standings for the whole-World-Cup entry, otherwise the rows of
    // the group table under the label's group key.
    BoundQuery table;
    // The group table the table query reads; empty for the final standings.
    QString groupTable;
    WorldCupGamesSelection games;
    // The tournament whose final standings give the player filter's names.
    QString filterTournament;
    // The phase as the titles show it: the label, less the cup's name for
    // World Cup V's cup phases.
    QString shownPhase;
};
WorldCupPhaseReads worldCupPhaseReads(int number, const QString& label);
// The phase table's rows; none when the database has no group table for
// the World Cup (its phases then have no table, their games are still
// there).
std::vector<db::Row> readPhaseTable(db::Database& db, const WorldCupPhaseReads& reads);

// Team A, Team B, A, B and Extra of the selected games in the order they
// were entered; with a player, only the games he played on either side.
BoundQuery worldCupGamesQuery(const WorldCupGamesSelection& games, const QString& player);
std::vector<db::Row> readWorldCupGames(db::Database& db, const WorldCupGamesSelection& games,
                                       const QString& player);

// The player filter's names: the tournament's final standings by name.
BoundQuery worldCupFilterPlayersQuery(const QString& tournament);
// Those names, a Null name as an empty text.
QStringList readFilterPlayers(db::Database& db, const QString& tournament);

// Which tree buttons a World Cup has: index 0 "Playoff Tree", 1 "PlayOut
// Tree".
bool worldCupHasTree(int number, int button);
// The picture of a tree: "wc1ploff", "wc2plout".
QString worldCupTreeResource(int number, int button);
// The viewer's caption, the same for both trees: "World Cup 2: Playoff tree".
QString worldCupTreeCaption(int number);

}  // namespace orvex::views

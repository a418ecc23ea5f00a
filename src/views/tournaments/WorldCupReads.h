#pragma once
// What the World Cups view reads for a phase, as plain functions of the
// World Cup's number and the phase label: the phase table's query, the
// games selection kept for the player filter, the filter's player list,
// and the names of the tree diagrams. The view runs them; they touch no
// window.

#include <QString>
#include <QVariant>

namespace orvex::views {

// A query with its bound values, in order.
struct WorldCupQuery {
    QString sql;
    QVariantList params;
};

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
    WorldCupQuery table;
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

// Team A, Team B, A, B and Extra of the selected games in the order they
// were entered; with a player, only the games he played on either side.
WorldCupQuery worldCupGamesQuery(const WorldCupGamesSelection& games, const QString& player);

// The player filter's names: the tournament's final standings by name.
WorldCupQuery worldCupFilterPlayersQuery(const QString& tournament);

// Which tree buttons a World Cup has: index 0 "Playoff Tree", 1 "PlayOut
// Tree".
bool worldCupHasTree(int number, int button);
// The picture of a tree: "wc1ploff", "wc2plout".
QString worldCupTreeResource(int number, int button);
// The viewer's caption, the same for both trees: "World Cup 2: Playoff tree".
QString worldCupTreeCaption(int number);

}  // namespace orvex::views

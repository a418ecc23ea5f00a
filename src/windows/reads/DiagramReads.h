#pragma once
// What the diagram viewer draws: the World Cup I and II trees and the
// Groningen VII phases, read from the open database when the viewer opens.
// A diagram is plain data (groups with their games and tables, knock-out
// rounds with their games and who went on where); the picture is drawn
// from it elsewhere. Reads take the database and raise db::Error when a
// query fails; what the database lacks is told in the diagram itself.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/Database.h"

namespace orvex::windows {

// One game as a diagram shows it.
struct DiagramGame {
    qint64 id = 0;
    QString phase;
    QString home;
    QString away;
    // A Null score stays unknown.
    std::optional<int> goalsHome;
    std::optional<int> goalsAway;
    QString extra;
    // Who went through: 0 the home player, 1 the away player, -1 not known
    // (a draw that nothing in the database decides, or a league game).
    int winner = -1;

    QString winnerName() const;
    QString loserName() const;
};

// A league table's row, as text; a Null shows empty.
struct StandingRow {
    QString pos, player, g, w, d, l, gs, gc, pts;
    // He plays in the diagram's next stage (the knock-out games beside the
    // group, or the round the diagram leads to).
    bool goesThrough = false;
};

struct DiagramGroup {
    QString title;
    std::vector<DiagramGame> games;
    std::vector<StandingRow> table;
    // What the database lacks for this group, told in its box; empty when
    // it holds the group's games.
    QString missing;
};

// A game of a knock-out round, and the games its two players go on to.
struct BracketMatch {
    QString label;
    DiagramGame game;
    // Column and position of the next game of the winner, and of the loser
    // (a match for third place); -1 when he plays no further game here.
    int winnerColumn = -1, winnerMatch = -1;
    int loserColumn = -1, loserMatch = -1;
};

// One round of a knock-out tree, its games top to bottom in the order the
// tree draws them (a game beside the games that feed it).
struct BracketColumn {
    QString title;
    std::vector<BracketMatch> matches;
    QString missing;
};

struct Diagram {
    QString name;   // "WC2PLOUT"
    QString title;  // "World Cup II - PlayOut Tree"
    // The picture's size in pixels when its content fits.
    int width = 0;
    int height = 0;
    // What the database lacks as a whole (the tournament); when set, the
    // diagram has no groups and no columns.
    QString missing;
    std::vector<DiagramGroup> groups;
    std::vector<BracketColumn> columns;
    // Who won the tree's final; empty for a diagram of groups or a final
    // that nothing decides.
    QString winner;
};

// The eight diagrams' names, as the picture files are named: GR7R1, GR7R2,
// GR7OUT, GR7OFF, GR7CUP, WC1PLOFF, WC2PLOFF, WC2PLOUT.
QStringList diagramNames();

// The diagram of that name, in any letter case ("Gr7out" is GR7OUT), read
// from the database; nullopt for a name that is none of the eight.
std::optional<Diagram> readDiagram(db::Database& db, const QString& name);

}  // namespace orvex::windows

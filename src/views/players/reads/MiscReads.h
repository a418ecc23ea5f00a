#pragma once
// The figures of the Misc Stats view over the whole game history and the
// holders of the individual records, read without a window. A failed query
// raises db::Error.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "engine/recalc/RecordStats.h"
#include "platform/db/Database.h"

namespace orvex::views {

struct GeneralFigures {
    qint32 games = 0;
    qint32 goals = 0;
    // Games, home goals and away goals of the tournaments without equal
    // teams (0) and with them (1); games of tournaments missing from
    // [tournament players] count in neither.
    std::array<qint32, 2> tournamentGames{};
    std::array<qint32, 2> homeGoals{};
    std::array<qint32, 2> awayGoals{};
};

// The number of games and goals; the figures by kind of tournament only when
// there are games.
GeneralFigures generalFigures(db::Database& db);

// The five value cells of grdMisc(0) for figures with games.
std::array<QString, 5> generalStatLines(const GeneralFigures& f);

// One listed game: Team A, Team B, A, B, the figure (margin or total) and
// the tournament, as the grid shows them.
using ListedGame = std::array<QString, 6>;

// The 20 biggest wins (a margin of 14 goals or more; the figure is A - B,
// so an away win shows negative), ties with the 20th included, largest
// margin first, equal margins in the order of entry.
std::vector<ListedGame> biggestWins(db::Database& db);
// The 20 highest-scoring games (15 goals or more; the figure is A + B),
// ties with the 20th included.
std::vector<ListedGame> mostGoalsGames(db::Database& db);

// The record holders of added_misc's row, RecordStatType order (an empty
// text for a record without a holder); nothing when the table has no row.
std::optional<std::array<QString, engine::kRecordStatCount>> recordHolders(db::Database& db);

}  // namespace orvex::views

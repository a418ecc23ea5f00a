#pragma once
// The indexes the program's reads need, made where the tournament database
// lacks them.
//
// The maintainer's database may come with an index on each name column or
// with none. The Country Stats figures, the games window's country list, the
// record lists, the Misc Stats view and the fantasy league read `scores` and
// `rankings` by player, by pair of players and by country many thousand
// times; without these indexes each such read scans a table, or reads whole
// rows of `rankings` (every monthly column) for one country. Names compare
// under the database's NOCASE collation, so the name columns of the indexes
// are COLLATE NOCASE too, or the comparisons could not use them. The reads
// state that collation in their SQL, so that the same indexes serve them on
// a file whose columns do not declare it.

#include <QString>
#include <array>
#include <vector>

#include "platform/db/Database.h"

namespace orvex::engine {

struct IndexColumn {
    const char* name = nullptr;  // nullptr ends the key
    bool names = false;          // a name column: COLLATE NOCASE
    bool optional = false;       // left out of the key where the table lacks it
};

// One index the reads need. Its key is its columns, or, when expression is
// set, that expression over them; with where set it holds only the rows
// that meet that condition (a read whose condition is the same uses it).
struct ReadIndex {
    const char* name;
    const char* table;
    std::array<IndexColumn, 6> columns;
    const char* expression = nullptr;
    const char* where = nullptr;
};

inline constexpr ReadIndex kReadIndexes[] = {
    // A country's players, in name order; a player's country.
    {"orvex_read_rankings_country", "rankings", {{{"country", true}, {"player", true}}}},
    {"orvex_read_rankings_player", "rankings", {{{"player", true}, {"country", true}}}},
    // A player's games on each side, by opponent, with the goals and the
    // tournament: the country figures, a country's games and the record
    // lists read nothing else of them. The games against one opponent keep
    // their order of entry, so that a read that groups them by opponent
    // names him as his first game does, in whichever letter case he was
    // typed.
    {"orvex_read_scores_by_team_a",
     "scores",
     {{{"TEAM A", true},
       {"TEAM B", true},
       {"id", false, true},
       {"A"},
       {"B"},
       {"tournament", true, true}}}},
    {"orvex_read_scores_by_team_b",
     "scores",
     {{{"TEAM B", true},
       {"TEAM A", true},
       {"id", false, true},
       {"A"},
       {"B"},
       {"tournament", true, true}}}},
    // The games and goals of each tournament.
    {"orvex_read_scores_tournament", "scores", {{{"tournament", true}, {"A"}, {"B"}}}},
    // The few games that the lists of biggest wins and highest-scoring games
    // consider, by margin and by goals.
    {"orvex_read_scores_margin", "scores", {{{"A"}, {"B"}}}, "abs(A - B)", "abs(A - B) > 13"},
    {"orvex_read_scores_goals", "scores", {{{"A"}, {"B"}}}, "A + B", "A + B > 14"},
    // The few games that lack a score.
    {"orvex_read_scores_unscored", "scores", {{{"A"}, {"B"}}}, "A", "A is null or B is null"},
    // The active test: a player's final standings.
    {"orvex_read_tables_player", "tables", {{{"player", true}}}},
    // A game's tournament.
    {"orvex_read_tournament_players", "tournament players", {{{"tournament", true}}}},
};

// The index of the newest month: the two newest monthly columns, then player,
// country and activity, all that the world ranking of the newest month (with
// its month before), the fantasy Top and Bottom lists and the active ranks of
// Country Stats read of `rankings`, whose rows are long (every monthly
// column). When a newer month is added, the index is made anew for it.
inline constexpr const char* kNewestMonthIndex = "orvex_read_rankings_newest";

// Indexes of the program's that none of its reads use: dropped where a
// database has them, as each copies a table.
inline constexpr const char* kRetiredReadIndexes[] = {"orvex_read_scores_team_a",
                                                      "orvex_read_scores_team_b"};

// Creates each index of kReadIndexes that the database lacks, and the index
// of the newest month, and drops the retired ones. An index of a key of
// columns is there when a whole (not partial) index starts with the same
// columns under the same collations, whatever the columns declare; one of an
// expression or a condition when one of its name exists. An index of the
// name that holds another key is dropped and made anew. An index whose table
// or columns are missing is passed over. Writes the database: run it inside
// the upkeep's transaction, never on an Access file. A failure raises
// db::Error. Returns the names of the indexes it made.
std::vector<QString> CreateReadIndexes(db::Database& db);

}  // namespace orvex::engine

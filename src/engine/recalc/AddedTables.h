#pragma once
// The two tables the recalculation writes into the tournament database:
// added_players, one row per player, and added_misc, the one row of record
// holders. The views and the web export read their columns by name and in
// this order, so each table's columns are listed once here and every
// statement that creates or fills the tables is built from the lists.

#include <QString>
#include <array>
#include <cstddef>

namespace orvex::engine {

// --- added_players ------------------------------------------------------------

struct AddedPlayersColumn {
    const char* name;
    bool text;  // text column; the others hold numbers as REAL
};

inline constexpr std::array<AddedPlayersColumn, 38> kAddedPlayersColumns{{
    {"name", true},
    {"country", true},
    {"address", true},
    {"tournplayed", false},
    {"tournwon", false},
    {"wcplayed", false},
    {"won", false},
    {"drawn", false},
    {"lost", false},
    {"gfor", false},
    {"gagainst", false},
    {"easy1", true},
    {"easy2", true},
    {"easy3", true},
    {"hard1", true},
    {"hard2", true},
    {"hard3", true},
    {"results", true},
    {"opponentno", false},
    {"opponentcountryno", false},
    {"mostfrequent", true},
    {"mostfrequentgames", false},
    {"clean", false},
    {"nogoal", false},
    {"easiestfor", false},
    {"hardestfor", false},
    {"doublescored", false},
    {"doubleconceded", false},
    {"rankpos", false},
    {"rankpoints", false},
    {"rankposlimit", false},
    {"lasttournament", true},
    {"activityrating", false},
    {"goldmedals", false},
    {"silvermedals", false},
    {"bronzemedals", false},
    {"biggestwin", true},
    {"biggestdefeat", true},
}};

// --- added_misc ---------------------------------------------------------------

// The record each column of added_misc holds; the value is the column's
// number (MostGames is s00). The averages and percentages come in three
// sets, over all games, as Team A and as Team B. The Unused columns are
// never written and stay Null.
enum class MiscRecord : int {
    MostGames,             // s00
    BestAttack,            // s01: goals for a game, greatest
    BestDefence,           // s02: goals against a game, smallest
    WorstAttack,           // s03: goals for a game, smallest
    WorstDefence,          // s04: goals against a game, greatest
    BestAttackAsA,         // s05
    BestDefenceAsA,        // s06
    WorstAttackAsA,        // s07
    WorstDefenceAsA,       // s08
    BestAttackAsB,         // s09
    BestDefenceAsB,        // s10
    WorstAttackAsB,        // s11
    WorstDefenceAsB,       // s12
    MostGoalsScored,       // s13
    MostGoalsConceded,     // s14
    MostWins,              // s15
    MostDraws,             // s16
    MostLosses,            // s17
    WinShare,              // s18
    DrawShare,             // s19
    LossShare,             // s20
    WinShareAsA,           // s21
    DrawShareAsA,          // s22
    LossShareAsA,          // s23
    WinShareAsB,           // s24
    DrawShareAsB,          // s25
    LossShareAsB,          // s26
    MostTitles,            // s27
    MostCleanSheets,       // s28
    CleanSheetShare,       // s29
    MostGamesWithoutGoal,  // s30
    NoGoalShare,           // s31
    Unused32,
    Unused33,
    Unused34,
    MostOpponents,          // s35
    MostOpponentCountries,  // s36
    EasiestForMost,         // s37
    HardestForMost,         // s38
    Unused39,
    Unused40,
    Unused41,
    Unused42,
    MostDoubleFiguresScored,    // s43
    MostDoubleFiguresConceded,  // s44
    GamesPerMonth,              // s45
};

struct MiscColumn {
    MiscRecord record;
    const char* name;
};

inline constexpr std::array<MiscColumn, 46> kMiscColumns{{
    {MiscRecord::MostGames, "s00"},
    {MiscRecord::BestAttack, "s01"},
    {MiscRecord::BestDefence, "s02"},
    {MiscRecord::WorstAttack, "s03"},
    {MiscRecord::WorstDefence, "s04"},
    {MiscRecord::BestAttackAsA, "s05"},
    {MiscRecord::BestDefenceAsA, "s06"},
    {MiscRecord::WorstAttackAsA, "s07"},
    {MiscRecord::WorstDefenceAsA, "s08"},
    {MiscRecord::BestAttackAsB, "s09"},
    {MiscRecord::BestDefenceAsB, "s10"},
    {MiscRecord::WorstAttackAsB, "s11"},
    {MiscRecord::WorstDefenceAsB, "s12"},
    {MiscRecord::MostGoalsScored, "s13"},
    {MiscRecord::MostGoalsConceded, "s14"},
    {MiscRecord::MostWins, "s15"},
    {MiscRecord::MostDraws, "s16"},
    {MiscRecord::MostLosses, "s17"},
    {MiscRecord::WinShare, "s18"},
    {MiscRecord::DrawShare, "s19"},
    {MiscRecord::LossShare, "s20"},
    {MiscRecord::WinShareAsA, "s21"},
    {MiscRecord::DrawShareAsA, "s22"},
    {MiscRecord::LossShareAsA, "s23"},
    {MiscRecord::WinShareAsB, "s24"},
    {MiscRecord::DrawShareAsB, "s25"},
    {MiscRecord::LossShareAsB, "s26"},
    {MiscRecord::MostTitles, "s27"},
    {MiscRecord::MostCleanSheets, "s28"},
    {MiscRecord::CleanSheetShare, "s29"},
    {MiscRecord::MostGamesWithoutGoal, "s30"},
    {MiscRecord::NoGoalShare, "s31"},
    {MiscRecord::Unused32, "s32"},
    {MiscRecord::Unused33, "s33"},
    {MiscRecord::Unused34, "s34"},
    {MiscRecord::MostOpponents, "s35"},
    {MiscRecord::MostOpponentCountries, "s36"},
    {MiscRecord::EasiestForMost, "s37"},
    {MiscRecord::HardestForMost, "s38"},
    {MiscRecord::Unused39, "s39"},
    {MiscRecord::Unused40, "s40"},
    {MiscRecord::Unused41, "s41"},
    {MiscRecord::Unused42, "s42"},
    {MiscRecord::MostDoubleFiguresScored, "s43"},
    {MiscRecord::MostDoubleFiguresConceded, "s44"},
    {MiscRecord::GamesPerMonth, "s45"},
}};

// The column of a record, as an index into kMiscColumns and into the row.
constexpr std::size_t miscIndex(MiscRecord record) { return static_cast<std::size_t>(record); }

// --- statements ---------------------------------------------------------------

// The statements that create the two tables.
QString addedPlayersCreateSql();
QString addedMiscCreateSql();
// The statements that insert one row, a placeholder per column.
QString addedPlayersInsertSql();
QString addedMiscInsertSql();

}  // namespace orvex::engine

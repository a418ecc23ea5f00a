#pragma once
// The record statistics shown in the Misc Stats view's records grid and
// listed in full by frmTop: RecordStatType code r is row r of grdMisc(3),
// with its row label and the added_misc column that holds its holder.

#include <array>
#include <cstddef>

namespace orvex::engine {

struct RecordStat {
    int code;            // RecordStatType, 0 to 24
    const char* label;   // row label of grdMisc(3)
    const char* column;  // column of added_misc
};

inline constexpr std::array<RecordStat, 25> kRecordStats{{
    {0, "Most games played", "s00"},
    {1, "Best attack avg", "s01"},
    {2, "Best defense avg", "s02"},
    {3, "Worst attack avg", "s03"},
    {4, "Worst defense avg", "s04"},
    {5, "Most goals scored", "s13"},
    {6, "Most goals conceded", "s14"},
    {7, "Most wins", "s15"},
    {8, "Most draws", "s16"},
    {9, "Most losses", "s17"},
    {10, "Biggest win %", "s18"},
    {11, "Biggest draw %", "s19"},
    {12, "Biggest loss %", "s20"},
    {13, "Most tournaments won", "s27"},
    {14, "Most clean sheets", "s28"},
    {15, "Most clean sheets %", "s29"},
    {16, "Most games with no goals", "s30"},
    {17, "Most games with no goals %", "s31"},
    {18, "Played against most players", "s35"},
    {19, "Played against most countries", "s36"},
    {20, "Easiest opponent for more", "s37"},
    {21, "Hardest opponent for more", "s38"},
    {22, "Most games scored double figures", "s43"},
    {23, "Most games conceded double figures", "s44"},
    {24, "Games per month in the last year", "s45"},
}};

inline constexpr std::size_t kRecordStatCount = kRecordStats.size();

// The entry of a code, or nullptr outside 0 to 24.
constexpr const RecordStat* recordStat(int code) {
    return code >= 0 && code < static_cast<int>(kRecordStats.size())
               ? &kRecordStats[static_cast<std::size_t>(code)]
               : nullptr;
}

}  // namespace orvex::engine

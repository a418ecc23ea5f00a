#pragma once
// The world ranking of one month, read without a window: the players ranked
// in a monthly column, best first, with the change of their place and their
// points against the month before.

#include <QString>
#include <optional>
#include <vector>

#include "platform/db/Database.h"

namespace orvex::views {

// Which players a ranking lists.
struct RankingFilter {
    // Active players only (optRankingFilter 1): more than one final
    // standing and a tournament in the last 24 months.
    bool activeOnly = false;
    // One country's players; every country's without one.
    std::optional<QString> country;
};

// One row of a ranking, its cells as the rankings grid shows them.
struct RankedPlayer {
    QString player;
    QString country;
    QString points;  // the month's value
    // Against the month before: "New", "-" or the places moved up (negative
    // when the player fell); empty when there is no month before.
    QString previous;
    // Points now minus points then; empty for "New" and without a month before.
    QString pointsChange;
};

struct MonthRanking {
    std::vector<RankedPlayer> players;  // best first, equal points in stored order
    // Whether the rankings table holds the month before, so that the rows
    // carry their changes.
    bool comparedWithMonthBefore = false;
};

// The ranking of the monthly column month. A name that is no monthly column
// ("0000" when the table has none) ranks nobody. A failed query raises
// db::Error.
MonthRanking readMonthRanking(db::Database& db, const QString& month, const RankingFilter& filter);

// The calendar month before a monthly column: "R0112" gives "R1211"; "" for
// the first column R1101 (nothing is stored before it) and for a name that
// is no monthly column.
QString previousMonthColumn(const QString& column);

}  // namespace orvex::views

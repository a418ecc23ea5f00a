#pragma once
// The order in which a player's opponents are ranked for his easiest and
// hardest three: an exchange sort over every element of arrPlayers, whose
// order among equal ratings decides who fills the slots. Stored statistics
// and what users have seen for years depend on that order, so it is kept
// exactly.

#include <span>
#include <vector>

namespace orvex::engine {

// The order the exchange sort leaves ratings in: for i, for j (both over
// every element): if rating(i) > rating(j), exchange i and j. Returns the
// indices into ratings by final place; among equal ratings the order is
// the one those exchanges give.
std::vector<int> exchangeSortOrder(std::span<const double> ratings);

// An element of a list that holds its own rating; every other element
// holds the fill rating.
struct RatedEntry {
    int position;   // in the list
    double rating;  // anything but the fill rating
};

// The same order for a list of `size` elements that all hold the fill
// rating but for the rated ones (in ascending position), worked out from
// the rated elements alone: a player's list holds every player, most of
// whom he never met. Returns the rated elements' positions by final place;
// the fill elements stand together between those rated above the fill
// rating and those rated below it.
struct SparseOrder {
    std::vector<int> positions;
    size_t above = 0;  // how many are rated above the fill rating
};
SparseOrder exchangeSortOrder(int size, double fill, std::span<const RatedEntry> rated);

}  // namespace orvex::engine

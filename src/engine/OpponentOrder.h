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

}  // namespace orvex::engine

#include "engine/recalc/OpponentOrder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace orvex::engine {

// How the exchange sort moves its elements. The first round (i = 0)
// compares element 0 with every other and exchanges whenever the later one
// is smaller: element 0 ends with the smallest rating, and each element it
// held before goes to the place of the one that replaced it. Every later
// round i inserts element i into the prefix 0..i-1, which is then sorted
// descending with the smallest rating last: the element settles after its
// equals, and every block of equal ratings below it turns by one (its first
// entry moves to its end). Simulated on those blocks, a round costs the
// blocks below the element instead of all the elements.
//
// In a list where most elements hold the same fill rating, round 0 changes
// element 0, rated elements, and at most one fill element: the first one
// after element 0, and only while element 0 holds more than the fill
// rating (what it holds only falls). Every later round that inserts a fill
// element adds it to the fill block and turns the blocks below that block,
// so a run of g of them is one step that turns those blocks by g.

namespace {

// A block of equal ratings, its entries in order from head; turning it
// moves the head entry to the end. The fill block keeps no entries: which
// fill element stands where is never asked.
struct Block {
    double rating;
    std::vector<int> items;
    size_t head = 0;
    bool fill = false;

    void turn(size_t times) {
        const size_t live = items.size() - head;
        if (fill || live < 2) return;
        times %= live;
        if (times == 1) {
            items.push_back(items[head++]);
            if (head > 64 && head * 2 > items.size()) {
                items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
                head = 0;
            }
        } else if (times > 1) {
            std::rotate(items.begin() + static_cast<std::ptrdiff_t>(head),
                        items.begin() + static_cast<std::ptrdiff_t>(head + times), items.end());
        }
    }
};

class Blocks {
  public:
    explicit Blocks(double fill) : fill_(fill) {}

    // Inserts an element as the round of its position does.
    void insert(double rating, int position) {
        const size_t k = placeOf(rating);
        if (k < blocks_.size() && !blocks_[k].fill && blocks_[k].rating == rating)
            blocks_[k].items.push_back(position);
        else
            blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(k),
                           Block{rating, {position}, 0, false});
        turnBelow(k, 1);
    }
    // Inserts `count` fill elements one after the other.
    void insertFill(size_t count) {
        if (count == 0) return;
        const size_t k = placeOf(fill_);
        if (k == blocks_.size() || !blocks_[k].fill)
            blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(k),
                           Block{fill_, {}, 0, true});
        turnBelow(k, count);
    }

    SparseOrder order() const {
        SparseOrder out;
        for (const Block& b : blocks_) {
            if (b.fill) continue;
            for (size_t i = b.head; i < b.items.size(); ++i) out.positions.push_back(b.items[i]);
            if (b.rating > fill_) out.above = out.positions.size();
        }
        return out;
    }

  private:
    // The first block rated at most `rating`: the blocks run from the
    // greatest rating down.
    size_t placeOf(double rating) const {
        return static_cast<size_t>(
            std::partition_point(blocks_.begin(), blocks_.end(),
                                 [rating](const Block& b) { return b.rating > rating; }) -
            blocks_.begin());
    }
    void turnBelow(size_t k, size_t times) {
        for (size_t b = k + 1; b < blocks_.size(); ++b) blocks_[b].turn(times);
    }

    double fill_;
    std::vector<Block> blocks_;
};

}  // namespace

SparseOrder exchangeSortOrder(int size, double fill, std::span<const RatedEntry> rated) {
    if (size <= 0) return {};
    constexpr int kFill = -1;  // a fill element, in place of an index into rated
    auto ratingOf = [&](int entry) {
        return entry == kFill ? fill : rated[static_cast<size_t>(entry)].rating;
    };

    // Round 0. held is what element 0 holds; the elements it touches are
    // listed with what they hold afterwards, in ascending position.
    size_t next = 0;
    int held = kFill;
    if (!rated.empty() && rated[0].position == 0) held = static_cast<int>(next++);
    int firstFill = 1;  // the first fill element after element 0
    for (size_t k = next; k < rated.size() && rated[k].position == firstFill; ++k) ++firstFill;
    bool fillDone = firstFill >= size;
    std::vector<std::pair<int, int>> after;  // (position, entry)
    while (next < rated.size() || !fillDone) {
        int position, entry;
        if (!fillDone && (next >= rated.size() || firstFill < rated[next].position)) {
            position = firstFill;
            entry = kFill;
            fillDone = true;
        } else {
            position = rated[next].position;
            entry = static_cast<int>(next++);
        }
        if (ratingOf(entry) < ratingOf(held)) std::swap(entry, held);
        after.emplace_back(position, entry);
    }

    // Rounds 1 to size - 1, element by element; the fill elements between
    // the listed ones go in as runs.
    Blocks blocks(fill);
    if (held == kFill)
        blocks.insertFill(1);
    else
        blocks.insert(ratingOf(held), rated[static_cast<size_t>(held)].position);
    int last = 0;
    for (const auto& [position, entry] : after) {
        blocks.insertFill(static_cast<size_t>(position - last - 1));
        if (entry == kFill)
            blocks.insertFill(1);
        else
            blocks.insert(ratingOf(entry), rated[static_cast<size_t>(entry)].position);
        last = position;
    }
    blocks.insertFill(static_cast<size_t>(size - 1 - last));
    return blocks.order();
}

std::vector<int> exchangeSortOrder(std::span<const double> ratings) {
    // Every element rated: no fill element, so no fill rating is ever
    // compared, and NaN (equal to no rating) stands in for it.
    std::vector<RatedEntry> rated;
    rated.reserve(ratings.size());
    for (size_t i = 0; i < ratings.size(); ++i) rated.push_back({static_cast<int>(i), ratings[i]});
    return exchangeSortOrder(static_cast<int>(ratings.size()), std::nan(""), rated).positions;
}

}  // namespace orvex::engine

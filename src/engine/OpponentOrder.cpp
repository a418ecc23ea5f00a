#include "engine/OpponentOrder.h"

#include <algorithm>
#include <cstddef>

namespace orvex::engine {

// The first round (i = 0) compares element 0 with every other and leaves the
// smallest rating at 0. Every later round i inserts element i into the
// prefix 0..i-1, which is then sorted descending with the smallest rating
// last: the element settles after its equals, and every block of equal
// ratings below it turns by one (its first entry moves to its end).
// Simulated on those blocks, a round costs the blocks below the element
// instead of all the elements.
std::vector<int> exchangeSortOrder(std::span<const double> ratings) {
    const size_t n = ratings.size();
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = static_cast<int>(i);
    if (n < 2) return order;
    auto rating = [&](int index) { return ratings[static_cast<size_t>(index)]; };

    for (size_t j = 0; j < n; ++j)
        if (rating(order[0]) > rating(order[j])) std::swap(order[0], order[j]);

    // A block's entries in order from head; turning it moves the head entry
    // to the end.
    struct Block {
        double rating;
        std::vector<int> items;
        size_t head = 0;
        void turn() {
            if (items.size() - head < 2) return;
            items.push_back(items[head++]);
            if (head > 64 && head * 2 > items.size()) {
                items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
                head = 0;
            }
        }
    };
    std::vector<Block> blocks;
    blocks.push_back({rating(order[0]), {order[0]}, 0});
    for (size_t i = 1; i < n; ++i) {
        const int x = order[i];
        const double r = rating(x);
        const size_t k =
            static_cast<size_t>(std::partition_point(blocks.begin(), blocks.end(),
                                                     [r](const Block& b) { return b.rating > r; }) -
                                blocks.begin());
        if (k < blocks.size() && blocks[k].rating == r)
            blocks[k].items.push_back(x);
        else
            blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(k), Block{r, {x}, 0});
        for (size_t b = k + 1; b < blocks.size(); ++b) blocks[b].turn();
    }
    size_t pos = 0;
    for (const Block& b : blocks)
        for (size_t i = b.head; i < b.items.size(); ++i) order[pos++] = b.items[i];
    return order;
}

}  // namespace orvex::engine

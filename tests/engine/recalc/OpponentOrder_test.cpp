// The easiest/hardest ordering worked out from the opponents met alone must
// leave them exactly where the exchange sort over every player leaves them.

#include "engine/recalc/OpponentOrder.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <vector>

using namespace orvex::engine;

namespace {

constexpr double kFill = -9999.0;

// The exchange sort over the whole list: every pair, both ways. Returns the
// elements' positions by final place.
std::vector<int> literalExchangeSort(std::vector<double> r) {
    std::vector<int> idx(r.size());
    for (size_t i = 0; i < r.size(); ++i) idx[i] = static_cast<int>(i);
    for (size_t i = 0; i < r.size(); ++i)
        for (size_t j = 0; j < r.size(); ++j)
            if (r[i] > r[j]) {
                std::swap(r[i], r[j]);
                std::swap(idx[i], idx[j]);
            }
    return idx;
}

TEST(ExchangeSort, KeepsTheTieOrderOfTheExchanges) {
    // A, B, C rated 3, 3, 5 end as C, B, A; 3, 5, 3 as B, A, C; 7, 7, 7, 0 as B, C, A, D.
    EXPECT_EQ(exchangeSortOrder(std::vector<double>{3, 3, 5}), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(exchangeSortOrder(std::vector<double>{3, 5, 3}), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(exchangeSortOrder(std::vector<double>{7, 7, 7, 0}), (std::vector<int>{1, 2, 0, 3}));
    EXPECT_TRUE(exchangeSortOrder(std::vector<double>{}).empty());

    QRandomGenerator rng(7);
    for (int round = 0; round < 400; ++round) {
        const int n = 1 + static_cast<int>(rng.bounded(40));
        const int distinct = 1 + static_cast<int>(rng.bounded(6));
        std::vector<double> r(static_cast<size_t>(n));
        for (double& v : r)
            v = rng.bounded(3) == 0 ? -9999.0 : static_cast<double>(rng.bounded(distinct)) - 2.5;
        ASSERT_EQ(exchangeSortOrder(r), literalExchangeSort(r)) << "round " << round;
    }
}

// What the literal sort gives in the form of SparseOrder: the rated
// elements by final place, and how many of them are rated above the fill
// rating; the fill elements must stand together right after those.
SparseOrder literalSparseOrder(const std::vector<double>& ratings) {
    SparseOrder out;
    size_t fillSeen = 0, fillCount = 0;
    for (double r : ratings) fillCount += r == kFill ? 1 : 0;
    for (int position : literalExchangeSort(ratings)) {
        const double r = ratings[static_cast<size_t>(position)];
        if (r == kFill) {
            EXPECT_EQ(out.positions.size(), out.above) << "a fill element out of its block";
            ++fillSeen;
            continue;
        }
        if (r > kFill) {
            EXPECT_EQ(fillSeen, 0u) << "a rating above the fill one after a fill element";
            ++out.above;
        } else {
            EXPECT_EQ(fillSeen, fillCount) << "a rating below the fill one before a fill element";
        }
        out.positions.push_back(position);
    }
    return out;
}

SparseOrder sparseOrder(const std::vector<double>& ratings) {
    std::vector<RatedEntry> rated;
    for (size_t i = 0; i < ratings.size(); ++i)
        if (ratings[i] != kFill) rated.push_back({static_cast<int>(i), ratings[i]});
    return exchangeSortOrder(static_cast<int>(ratings.size()), kFill, rated);
}

void expectSameOrder(const std::vector<double>& ratings) {
    const SparseOrder want = literalSparseOrder(ratings);
    const SparseOrder got = sparseOrder(ratings);
    EXPECT_EQ(got.positions, want.positions);
    EXPECT_EQ(got.above, want.above);
}

TEST(SparseExchangeSort, AgreesWithTheSortOverEveryElement) {
    const double F = kFill;
    // Cases that decide the first round: a rated element 0, rated runs
    // before the first fill element, a fill element 0, ratings below the
    // fill rating (only a lost game by thousands of goals gives one), and
    // lists without any fill element or without any rated one.
    const std::vector<std::vector<double>> cases = {
        {},
        {F},
        {3},
        {F, F, F},
        {3, 3, 5},
        {7, F, 7, F, 7, 0},
        {F, 3, F, 5, 3, F},
        {5, 3, 1, F, F, 4, F},
        {1, 1, 1, 1, F, F},
        {F, -10006, F, 2, F, -10006},
        {-10006, F, F, 7},
        {2, -10006, -10006, F, -10003, F, F, 2},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        expectSameOrder(cases[c]);
    }

    // Lists of up to 80 elements, from nearly all met to nearly none, with
    // few distinct ratings so that ties abound.
    QRandomGenerator rng(11);
    const double values[] = {7, 7, 3.5, 1.5, 0, 0, -1.5, -3.5, -7, -9998.5, -10006};
    for (int round = 0; round < 2000; ++round) {
        const int n = static_cast<int>(rng.bounded(81));
        const int metShare = 1 + static_cast<int>(rng.bounded(100));
        const quint32 kinds = static_cast<quint32>(std::size(values));
        const quint32 distinct = 1 + rng.bounded(kinds), first = rng.bounded(kinds);
        std::vector<double> ratings(static_cast<size_t>(n), kFill);
        for (double& r : ratings)
            if (static_cast<int>(rng.bounded(100)) < metShare)
                r = values[(first + rng.bounded(distinct)) % kinds];
        SCOPED_TRACE(round);
        expectSameOrder(ratings);
        if (HasFailure()) break;
    }
}

}  // namespace

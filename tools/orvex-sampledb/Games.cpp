/*
 * Plays out one competition among the generator's players and keeps their current places. Each
 * round takes a stretch of order, with places counted from 1 and both ends included, and sends its
 * games through play, which stores the game, adds to totals and moves both ratings at once. groups
 * and knockout then write their outcome back into order, so the sequence of calls decides who
 * meets whom next. standings reads order and totals as they are, so it belongs after the last
 * game.
 */
#include <algorithm>

#include "SampleModel.h"

namespace orvex::sample::detail {

Competition::Competition(Generator& gen, std::vector<int> o, int month, bool counts)
    : order(std::move(o)), gen_(gen), serial_(gen.competitions++) {
    // Without counts the games still move ratings, but no first or last month is set, so snapshot
    // does not take the players as active.
    if (!counts) return;
    for (int id : order) {
        Player& p = gen_.players[static_cast<size_t>(id)];
        if (p.firstMonth < 0) p.firstMonth = month;
        p.lastMonth = std::max(p.lastMonth, month);
    }
}

// The choice rests on the competition's serial and the player's index alone, so he keeps one
// spelling through all its games and tables. Player 1 appears under his variant in competitions 2,
// 5 and 8.
QString Competition::spell(int player) const {
    const Player& p = gen_.players[static_cast<size_t>(player)];
    if (!p.variant.isEmpty() && (serial_ + player) % 3 == 0) return p.variant;
    return p.name;
}

int Competition::play(int home, int away, const GameKey& key, bool decisive,
                      std::map<int, Totals>* group) {
    Rng& rng = gen_.rng;
    Player& a = gen_.players[static_cast<size_t>(home)];
    Player& b = gen_.players[static_cast<size_t>(away)];
    // Goals from twelve chances each, the better player converting more.
    const int edge = (a.skill - b.skill) * 3 / 10;
    // Skills of 700 and 500 give an edge of 60, hence 265 against 130. At equal skill the home
    // side still has 205 against 190.
    int ga = rng.binomial(12, std::clamp(205 + edge, 40, 560));
    int gb = rng.binomial(12, std::clamp(190 - edge, 40, 560));
    // Now and then a game gets out of hand: the records of biggest wins and
    // most goals need a few such games.
    if (rng.chance(1)) {
        (edge >= 0 ? ga : gb) = 16 + rng.binomial(4, 500);
        (edge >= 0 ? gb : ga) = rng.binomial(2, 250);
    }
    QVariant extra;
    // -1 means a draw, which a caller can get only when decisive is false.
    int winner = ga > gb ? home : (gb > ga ? away : -1);
    if (decisive && winner < 0) {
        const bool homeWins = rng.below(1000) < std::clamp(500 + edge, 200, 800);
        winner = homeWins ? home : away;
        // Extra time adds a goal to the stored score. A shoot-out leaves the score level, so
        // totals and ratings count it as a draw although a winner is returned.
        if (rng.chance(400)) {
            (homeWins ? ga : gb) += 1;
            extra = QStringLiteral("aet");
        } else {
            int w = rng.between(3, 5), l = rng.between(1, w - 1);
            if (rng.chance(150)) {  // sudden death
                w = rng.between(6, 9);
                l = w - 1;
            }
            // The home side's count comes first: an away win with w = 5 and l = 3 gives "pen 3-5".
            extra = QStringLiteral("pen %1-%2").arg(homeWins ? w : l).arg(homeWins ? l : w);
        }
    }
    gen_.games.push_back({key.tournament, key.phase, spell(home), spell(away), ga, gb, extra});

    totals[home].add(ga, gb);
    totals[away].add(gb, ga);
    if (group) {
        (*group)[home].add(ga, gb);
        (*group)[away].add(gb, ga);
    }
    // The ranking points: Elo with a linear expectation, in whole points.
    const int expected = std::clamp(500 + (a.rating - b.rating) * 5 / 4, 50, 950);
    const int score = ga > gb ? 1000 : (ga == gb ? 500 : 0);
    // Ratings of 1100 and 1000 give an expectation of 625, so a home win moves 9 points, a draw 3
    // and a home defeat 15; fractions are cut off.
    const int delta = 24 * (score - expected) / 1000;
    a.rating = std::clamp(a.rating + delta, 1, 9999);
    b.rating = std::clamp(b.rating - delta, 1, 9999);
    return winner;
}

// t must hold every listed player, since at() throws for a missing one. Players level on points,
// difference and goals keep their incoming order.
std::vector<int> Competition::sortedByTable(const std::vector<int>& players,
                                            const std::map<int, Totals>& t) const {
    std::vector<int> sorted = players;
    std::stable_sort(sorted.begin(), sorted.end(), [&t](int x, int y) {
        const Totals& a = t.at(x);
        const Totals& b = t.at(y);
        if (a.pts() != b.pts()) return a.pts() > b.pts();
        if (a.diff() != b.diff()) return a.diff() > b.diff();
        return a.gs > b.gs;
    });
    return sorted;
}

void Competition::groups(int from, int to, const std::vector<GameKey>& keys,
                         const std::vector<std::pair<QString, QString>>& tables, int legs) {
    const int k = static_cast<int>(keys.size());
    std::vector<std::vector<int>> members(static_cast<size_t>(k));
    for (int i = 0; i <= to - from; ++i) {
        // Deals places out in a snake: with four groups, places 1 to 4 go to groups 0 to 3 and
        // places 5 to 8 to groups 3 to 0. keys must not be empty, because k divides here.
        const int lap = i / k, slot = i % k;
        members[static_cast<size_t>(lap % 2 == 0 ? slot : k - 1 - slot)].push_back(
            order[static_cast<size_t>(from - 1 + i)]);
    }
    struct Placed {
        int player, place, seed;
        Totals t;
    };
    std::vector<Placed> placed;
    for (int gi = 0; gi < k; ++gi) {
        const std::vector<int>& m = members[static_cast<size_t>(gi)];
        std::map<int, Totals> group;
        // Creates an empty entry, so that the at() calls below find even a player who had no game.
        for (int id : m) group[id];
        for (int leg = 0; leg < legs; ++leg)
            for (size_t i = 0; i < m.size(); ++i)
                for (size_t j = i + 1; j < m.size(); ++j) {
                    // Flips home and away from leg to leg: members 0 and 1 meet first at 1's home,
                    // then at 0's.
                    const bool swap = ((i + j + static_cast<size_t>(leg)) % 2) == 1;
                    play(swap ? m[j] : m[i], swap ? m[i] : m[j], keys[static_cast<size_t>(gi)],
                         false, &group);
                }
        const std::vector<int> table = sortedByTable(m, group);
        for (size_t pos = 0; pos < table.size(); ++pos) {
            const int id = table[pos];
            // order still holds the places from before this round, because it is rewritten only
            // after the last group.
            const int seed =
                static_cast<int>(std::find(order.begin(), order.end(), id) - order.begin());
            placed.push_back({id, static_cast<int>(pos), seed, group.at(id)});
            // tables may be shorter than keys; the groups beyond its end are played but get no
            // stored table.
            if (static_cast<size_t>(gi) < tables.size()) {
                Standing row;
                row.tournament = tables[static_cast<size_t>(gi)].second;
                row.p = static_cast<int>(pos) + 1;
                row.player = spell(id);
                row.t = group.at(id);
                gen_.addGroupRow(tables[static_cast<size_t>(gi)].first, row);
            }
        }
    }
    // The place within the group outranks points: a runner-up with 9 points comes after a group
    // winner with 6.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.place != b.place) return a.place < b.place;
        if (a.t.pts() != b.t.pts()) return a.t.pts() > b.t.pts();
        if (a.t.diff() != b.t.diff()) return a.t.diff() > b.t.diff();
        if (a.t.gs != b.t.gs) return a.t.gs > b.t.gs;
        return a.seed < b.seed;
    });
    for (size_t i = 0; i < placed.size(); ++i)
        order[static_cast<size_t>(from - 1) + i] = placed[i].player;
}

// Pairs the first place with the last and so on inwards; the range must hold an even number of
// places. For places 1 to 4 the games are 1-4 and 2-3. The winners then hold places 1 and 2 and
// the losers 3 and 4, ready for a final and a game for third place.
void Competition::knockout(int from, int to, const GameKey& key) {
    const int n = to - from + 1;
    std::vector<int> winners, losers;
    for (int i = 0; i < n / 2; ++i) {
        const int a = order[static_cast<size_t>(from - 1 + i)];
        const int b = order[static_cast<size_t>(to - 1 - i)];
        const int w = play(a, b, key, true, nullptr);
        winners.push_back(w);
        losers.push_back(w == a ? b : a);
    }
    std::copy(winners.begin(), winners.end(), order.begin() + (from - 1));
    std::copy(losers.begin(), losers.end(), order.begin() + (from - 1 + n / 2));
}

// The result does not touch order, and the game may end in a draw.
void Competition::single(int from, int to, const GameKey& key) {
    play(order[static_cast<size_t>(from - 1)], order[static_cast<size_t>(to - 1)], key, false,
         nullptr);
}

void Competition::league(const GameKey& key, int legs) {
    groups(1, static_cast<int>(order.size()), {key}, {}, legs);
}

std::vector<Standing> Competition::standings(const QString& tournament, int tp,
                                             bool ptsNull) const {
    std::vector<Standing> rows;
    for (size_t i = 0; i < order.size(); ++i) {
        Standing s;
        s.tournament = tournament;
        s.p = static_cast<int>(i) + 1;
        s.player = spell(order[i]);
        // Places follow order, while these figures sum every game of the competition, so points
        // need not fall from row to row. A player without a game keeps the default figures.
        auto it = totals.find(order[i]);
        if (it != totals.end()) s.t = it->second;
        s.ptsNull = ptsNull;
        s.tp = tp;
        rows.push_back(s);
    }
    return rows;
}

}  // namespace orvex::sample::detail

/*
 * Puts the special-format tournaments and one two-round league into the calendar and plays them. A
 * special tournament is data: runSpecial() walks the steps of its plan, and each step plays among
 * positions that the steps before it have rearranged, so their order decides who meets whom. The
 * names that games and tables are stored under come from engine::specialTournaments(), while the
 * plan gives host, size and steps. Standings are taken after the last game.
 */
#include <string_view>

#include "SampleModel.h"
#include "engine/TournamentNames.h"

namespace orvex::sample::detail {

using engine::SpecialTournament;

// is a round of groups.
struct SpecialStep {
    // Index of the step's first game name, and how many names it takes. Index 0 also marks the
    // round of groups: runSpecial() plays a step with first above 0 as a knock-out.
    int first, count;
    int from, to;
};
struct SpecialPlan {
    const char* name;  // in [tournament players]
    const char* host;
    int players;
    std::array<SpecialStep, 9> steps;  // count 0 after the last
};
// Entry i belongs to engine::specialTournaments()[i], since runSpecial() uses one index for both,
// so the two lists must keep the same order. In the first plan two groups share positions 1-10 and
// the upper eight play a knock-out. Its four winners, now at 1-4, play the next one, whose losers
// meet at 3-4 and winners at 1-2.
constexpr std::array<SpecialPlan, 5> kSpecialPlans{{
    {"Milan",
     "Italy",
     10,
     {{{0, 2, 1, 10}, {2, 1, 1, 8}, {3, 1, 1, 4}, {4, 1, 3, 4}, {5, 1, 1, 2}}}},
    {"Norwegian Champs",
     "Norway",
     20,
     {{{0, 4, 1, 20}, {4, 1, 1, 16}, {5, 1, 1, 8}, {6, 1, 1, 4}, {7, 1, 3, 4}, {8, 1, 1, 2}}}},
    {"Milan V",
     "Italy",
     12,
     {{{0, 2, 1, 12},
       {2, 1, 1, 8},
       {6, 1, 9, 12},
       {3, 1, 1, 4},
       {5, 1, 5, 8},
       {4, 1, 3, 4},
       {7, 1, 1, 2}}}},
    {"Homburg II",
     "Germany",
     12,
     {{{0, 2, 1, 12},
       {2, 1, 1, 8},
       {3, 1, 9, 12},
       {4, 1, 9, 10},
       {8, 1, 1, 4},
       {5, 1, 7, 8},
       {6, 1, 5, 6},
       {7, 1, 3, 4},
       {9, 1, 1, 2}}}},
    {"Milan X",
     "Italy",
     12,
     {{{0, 2, 1, 12}, {2, 1, 1, 8}, {3, 1, 1, 4}, {4, 1, 3, 4}, {5, 1, 1, 2}}}},
}};

const QDate kGroningenDay(2002, 7, 13);
constexpr int kGroningenPlayers = 12;

void addSpecialEvents(std::vector<Event>& events) {
    for (size_t i = 0; i < engine::specialTournaments().size(); ++i)
        events.push_back({engine::specialTournaments()[i].date(),
                          EventKind::Special,
                          static_cast<int>(i),
                          {},
                          {}});
    events.push_back({kGroningenDay, EventKind::Groningen, 0, {}, {}});
}

void Generator::runSpecial(const Event& e) {
    const SpecialTournament& t = engine::specialTournaments()[static_cast<size_t>(e.index)];
    const SpecialPlan& plan = kSpecialPlans[static_cast<size_t>(e.index)];
    const QString host = QString::fromUtf8(plan.host);
    const int tp = addTp(QString::fromUtf8(plan.name), e.date, host, plan.players, false, false);
    Competition c(*this, byRating(pick(plan.players, e.month(), host)), e.month(), true);
    auto keyOf = [&t](int index) -> GameKey {
        const QString game = QString::fromLatin1(t.games[static_cast<size_t>(index)]);
        if (t.gamesTournament) return {QString::fromLatin1(t.gamesTournament), game};
        return {game, QVariant()};
    };
    // Homburg II fills all nine steps, so its loop ends with the array and not at a count of 0.
    for (const SpecialStep& step : plan.steps) {
        if (step.count == 0) break;
        if (step.first > 0) {
            c.knockout(step.from, step.to, keyOf(step.first));
            continue;
        }
        std::vector<GameKey> keys;
        std::vector<std::pair<QString, QString>> tablesOf;
        for (int g = step.first; g < step.first + step.count; ++g) {
            keys.push_back(keyOf(g));
            // The panel's round that shows this group names its table and key.
            for (const engine::SpecialRound& r : t.rounds)
                if (r.table && std::string_view(r.table) != "tables" &&
                    std::string_view(r.gamesKey) == t.games[static_cast<size_t>(g)])
                    tablesOf.emplace_back(QString::fromLatin1(r.table),
                                          QString::fromLatin1(r.tableKey));
        }
        c.groups(step.from, step.to, keys, tablesOf);
    }
    for (Standing& s : c.standings(QString::fromLatin1(t.tablesName), tp, false))
        tables.push_back(s);
}

// Groningen VII: a league in two rounds with playouts and playoffs, and a cup
// beside it, stored as a tournament of its own.
void Generator::runGroningen(const Event& e) {
    const QString name = QStringLiteral("Groningen VII");
    const QString host = QStringLiteral("Netherlands");
    const int tp = addTp(name, e.date, host, kGroningenPlayers, false, false);
    Competition c(*this, byRating(pick(kGroningenPlayers, e.month(), host)), e.month(), true);
    c.league({name, QStringLiteral("League Round 1")}, 1);
    // The league has left the players in table order. One key makes one group, so the upper and
    // lower six each play on among themselves and nobody crosses between positions 6 and 7.
    c.groups(1, 6, {{name, QStringLiteral("League Round 2")}});
    c.groups(7, 12, {{name, QStringLiteral("League Playouts")}});
    // The winners move to 1-2 and play the final under the same phase; the losers stay at 3-4
    // without a game.
    c.knockout(1, 4, {name, QStringLiteral("League Playoffs")});
    c.knockout(1, 2, {name, QStringLiteral("League Playoffs")});
    for (Standing& s : c.standings(name, tp, false)) tables.push_back(s);
    // Taken after the playoffs, so these are the final top eight. The shuffle keeps knockout(),
    // which pairs by position, from seeding them by that result.
    std::vector<int> cupPlayers(c.order.begin(), c.order.begin() + 8);
    rng.shuffle(cupPlayers);
    runCup(name + QStringLiteral(" Cup"), e.date, host, cupPlayers);
}

}  // namespace orvex::sample::detail

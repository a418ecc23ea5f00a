#include "engine/recalc/PlayerStats.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/Queries.h"
#include "engine/TournamentNames.h"
#include "engine/recalc/OpponentOrder.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"

namespace orvex::engine {

namespace {

// The rating of a player never met (and the start of every rating).
constexpr double kNotMet = -9999.0;

// The player whose record is being computed.
struct Player {
    int key = -1;                          // name key, -1 for a name without any
    const PlayerData& data;                // his standings
    std::span<const PlayedGame> asA, asB;  // his games as Team A, as Team B
    std::vector<const PlayedGame*> all;    // his games, each once, in id order
};

// Goals as a game's text shows them.
QString goalsText(double goals) {
    if (goals == std::floor(goals) && std::fabs(goals) < 1e15)
        return QString::number(static_cast<qint64>(goals));
    return QLocale().toString(goals);
}

int countGreater(const std::vector<double>& ascending, double value) {
    return static_cast<int>(ascending.end() -
                            std::upper_bound(ascending.begin(), ascending.end(), value));
}

// Tournaments played: every standing but World Cup V's cup.
void countTournamentsPlayed(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    for (const Standing& st : p.data.standings)
        if (st.tournament >= 0 && st.tournament != s.orvexCupKey) ++rec.tournplayed;
}

// Distinct opponents over all games (a Null name counts as one), and the
// distinct countries of their rankings rows (a Null country as one).
void countOpponents(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    const auto sortUnique = [](std::vector<int>& keys) {
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    };
    std::vector<int> opponents;
    bool nullOpponent = false;
    for (const auto games : {p.asB, p.asA})
        for (const PlayedGame& g : games) {
            if (g.opponent < 0)
                nullOpponent = true;
            else
                opponents.push_back(g.opponent);
        }
    sortUnique(opponents);
    rec.opponentno =
        text::clampInt16(static_cast<qint64>(opponents.size()) + (nullOpponent ? 1 : 0));

    std::vector<int> countries;  // a Null country is -1, one value like the others
    for (int o : opponents)
        for (int c : s.countries.of(o)) countries.push_back(c);
    sortUnique(countries);
    rec.opponentcountryno = text::clampInt16(static_cast<qint64>(countries.size()));
}

// Most frequent opponent among those met on both sides: the most games, of
// equal counts the first in name order; spelled as his first game as Team A
// against the player spells him.
void findMostFrequentOpponent(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    // His games by opponent: the opponent's key, whether the opponent was
    // Team A, and the game's place in its list (the first game as Team A
    // gives the spelling).
    struct Meeting {
        int opponent;
        bool opponentHome;
        int order;
    };
    std::vector<Meeting> meetings;
    meetings.reserve(p.asA.size() + p.asB.size());
    for (size_t i = 0; i < p.asB.size(); ++i)
        if (const int o = p.asB[i].opponent; o >= 0)
            meetings.push_back({o, true, static_cast<int>(i)});
    for (const PlayedGame& g : p.asA)
        if (g.opponent >= 0) meetings.push_back({g.opponent, false, 0});
    std::sort(meetings.begin(), meetings.end(), [](const Meeting& x, const Meeting& y) {
        if (x.opponent != y.opponent) return x.opponent < y.opponent;
        if (x.opponentHome != y.opponentHome) return x.opponentHome;
        return x.order < y.order;
    });

    // The most games first, then of those the first name: names are
    // compared only among the opponents with the most games.
    struct Candidate {
        int sum;
        const QString* spelling;
    };
    std::vector<Candidate> candidates;
    int bestSum = 0;
    for (size_t i = 0; i < meetings.size();) {
        const int o = meetings[i].opponent;
        int home = 0, away = 0;
        const size_t first = i;
        for (; i < meetings.size() && meetings[i].opponent == o; ++i)
            ++(meetings[i].opponentHome ? home : away);
        if (home == 0 || away == 0 || home + away < bestSum) continue;
        bestSum = home + away;
        candidates.push_back(
            {bestSum, &s.nameA(p.asB[static_cast<size_t>(meetings[first].order)])});
    }
    const QString* best = nullptr;
    for (const Candidate& c : candidates)
        if (c.sum == bestSum && (!best || text::compareNames(*c.spelling, *best) < 0))
            best = c.spelling;
    if (best) {
        rec.mostfrequent = *best;
        rec.mostfrequentgames = text::clampInt16(bestSum);
    } else {
        rec.mostfrequent = QStringLiteral("<none>");
        rec.mostfrequentgames = 0;
    }
}

// The newest tournament among his standings; of equal dates the first stored.
void findLastTournament(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    const ListedTournament* last = nullptr;
    for (const Standing& st : p.data.standings) {
        if (st.tournament < 0) continue;
        for (const ListedTournament& lt : s.listed[static_cast<size_t>(st.tournament)]) {
            if (!last || (lt.hasDate && (!last->hasDate || lt.date > last->date))) last = &lt;
        }
    }
    if (!last) {
        rec.lasttournament = QStringLiteral("-");
        return;
    }
    QString when;
    if (last->hasDate) {
        // 'YYYY-MM-DD', with ' HH:MM:SS' when the time is not midnight.
        const QDate day = QDate::fromString(last->date.left(10), Qt::ISODate);
        if (!day.isValid()) {
            when = last->date;
        } else {
            when = QLocale().toString(day, QLocale::ShortFormat);
            if (last->date.size() > 10) when += QLatin1Char(' ') + last->date.mid(11).trimmed();
        }
    }
    rec.lasttournament = last->name + QStringLiteral(" (") + when + QLatin1Char(')');
}

// Medals: his own places in World Cups I to VI.
void countMedals(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    for (const Standing& st : p.data.standings) {
        if (st.tournament < 0 || !st.p) continue;
        if (std::find(s.worldCupKeys.begin(), s.worldCupKeys.end(), st.tournament) ==
            s.worldCupKeys.end())
            continue;
        if (*st.p == 1) ++rec.goldmedals;
        if (*st.p == 2) ++rec.silvermedals;
        if (*st.p == 3) ++rec.bronzemedals;
    }
}

// Biggest win and defeat: his games as Team A, then as Team B, in entry
// order; the first of equal margins stays. A game without both goals has no
// margin, and only a lost game is a defeat.
void findBiggestWinAndDefeat(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    double winMargin = 0, defeatMargin = 0;
    const PlayedGame* win = nullptr;
    const PlayedGame* defeat = nullptr;
    for (const auto games : {p.asA, p.asB})
        for (const PlayedGame& g : games) {
            if (!g.scored()) continue;
            const double m = g.own - g.other;
            if (m > winMargin) {
                win = &g;
                winMargin = m;
            }
            if (-m > defeatMargin) {
                defeat = &g;
                defeatMargin = -m;
            }
        }
    // The text shows the game as scores holds it, Team A first.
    auto text = [&s, &p](const PlayedGame* g) {
        if (!g) return QStringLiteral("-");
        const bool asA = g < p.asA.data() + p.asA.size();
        return s.nameA(*g) + QStringLiteral(" - ") + s.nameB(*g) + QStringLiteral(": ") +
               goalsText(asA ? g->own : g->other) + QStringLiteral(" - ") +
               goalsText(asA ? g->other : g->own);
    };
    rec.biggestwin = text(win);
    rec.biggestdefeat = text(defeat);
}

// Listed games after the cutoff day, per month of the last year.
void rateRecentActivity(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    if (!s.hasMonth) return;
    qint64 recent = 0;
    for (const PlayedGame* g : p.all)
        if (g->tournament >= 0) recent += s.recentCounts[static_cast<size_t>(g->tournament)];
    rec.activityrating = static_cast<double>(recent) / 12.0;
}

// Clean sheets over listed games with both goals known.
void countCleanSheets(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    qint64 clean = 0;
    for (const auto games : {p.asA, p.asB})
        for (const PlayedGame& g : games)
            if (g.scored() && g.other == 0) clean += s.listedCount(g);
    rec.clean = text::clampInt16(clean);
}

// The easiest and hardest opponents. Every element of arrPlayers has a
// rating against the player: the average of margin + 6 x its sign over the
// games between the two, or kNotMet when they never met. Elements 0 to N-1
// go through the exchange sort, whose order among equal ratings decides the
// slots; the final empty element N keeps its place after them. Only the
// opponents he met take part in the work: everyone else holds kNotMet.
void pickEasiestAndHardest(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    const QStringList& arrPlayers = s.arrPlayers;
    const int N = static_cast<int>(arrPlayers.size()) - 1;  // index of the final empty element
    rec.easy1 = rec.easy2 = rec.easy3 = QStringLiteral("-");
    rec.hard1 = rec.hard2 = rec.hard3 = QStringLiteral("-");
    if (N < 0) return;

    // Each game's margin value by opponent key; a game without both goals
    // is left out.
    std::vector<std::pair<int, qint32>> values;
    values.reserve(p.asA.size() + p.asB.size());
    for (const auto games : {p.asA, p.asB})
        for (const PlayedGame& g : games) {
            if (g.opponent < 0 || !g.scored()) continue;
            const double diff = g.own - g.other;
            const double sign = diff > 0 ? 1 : (diff < 0 ? -1 : 0);
            values.emplace_back(g.opponent,
                                static_cast<qint32>(text::roundHalfEven(diff + 6 * sign)));
        }
    std::sort(values.begin(), values.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });

    // The rated elements of arrPlayers, and the final element's own rating.
    // An average that comes out at exactly kNotMet cannot be told from a
    // player never met, and counts as one.
    std::vector<RatedEntry> rated;
    double lastRating = kNotMet;
    for (size_t i = 0; i < values.size();) {
        const int key = values[i].first;
        qint32 sum = 0, count = 0;
        for (; i < values.size() && values[i].first == key; ++i) {
            sum += values[i].second;
            ++count;
        }
        const double r = static_cast<double>(sum) / count;
        if (r == kNotMet) continue;
        for (int position : s.arrPositions.of(key)) rated.push_back({position, r});
        if (s.arrKeys[static_cast<size_t>(N)] == key) lastRating = r;
    }
    std::sort(rated.begin(), rated.end(),
              [](const RatedEntry& x, const RatedEntry& y) { return x.position < y.position; });
    const SparseOrder order = exchangeSortOrder(N, kNotMet, rated);
    const int notMet = N - static_cast<int>(rated.size());
    const int above = static_cast<int>(order.above);

    // The element at a final place: the rated ones above kNotMet, those
    // never met, the rated ones below kNotMet, then the final element.
    struct Element {
        double rating;
        int position;  // in arrPlayers; -1 for one never met
    };
    auto at = [&](int pos) -> Element {
        if (pos == N) return {lastRating, N};
        if (pos >= above && pos < above + notMet) return {kNotMet, -1};
        const int position = order.positions[static_cast<size_t>(pos < above ? pos : pos - notMet)];
        const auto it =
            std::lower_bound(rated.begin(), rated.end(), position,
                             [](const RatedEntry& e, int wanted) { return e.position < wanted; });
        return {it->rating, position};
    };
    auto nameAt = [&](int pos) { return arrPlayers[at(pos).position]; };
    auto ratingAt = [&](int pos) { return at(pos).rating; };

    // The lowest real rating: the final element, the last of those rated
    // below kNotMet, or the last of those rated above it.
    const int below = static_cast<int>(rated.size()) - above;
    const int idx = lastRating != kNotMet ? N : below > 0 ? N - 1 : above > 0 ? above - 1 : 0;
    auto hard = [&](int pos) { return ratingAt(pos) != kNotMet && ratingAt(pos) < 2; };
    if (hard(idx)) rec.hard1 = nameAt(idx);
    if (idx > 0 && hard(idx - 1)) rec.hard2 = nameAt(idx - 1);
    if (idx > 1 && hard(idx - 2)) rec.hard3 = nameAt(idx - 2);

    if (ratingAt(0) > -2) rec.easy1 = nameAt(0);
    if (N >= 1 && ratingAt(1) > -2) rec.easy2 = nameAt(1);
    if (N >= 2 && ratingAt(2) > -2) rec.easy3 = nameAt(2);
}

// World Cups played: distinct "World Cup ..." tournaments among his games,
// spelled as the first game spells them; World Cup V's cup left out.
void countWorldCupsPlayed(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    std::vector<int> seen;
    for (const PlayedGame* g : p.all) {
        if (g->tournament < 0 || !s.worldCupNamed[static_cast<size_t>(g->tournament)]) continue;
        if (std::find(seen.begin(), seen.end(), g->tournament) != seen.end()) continue;
        seen.push_back(g->tournament);
        if (s.tournamentName(*g) != QLatin1String(kWorldCupVCupTournament)) ++rec.wcplayed;
    }
}

// Games in which he scored, or conceded, ten goals or more.
void countDoubleFigures(const Player& p, PlayerStatsRecord& rec) {
    qint64 scored = 0, conceded = 0;
    for (const auto games : {p.asA, p.asB})
        for (const PlayedGame& g : games) {
            if (g.hasOwn && g.own >= 10) ++scored;
            if (g.hasOther && g.other >= 10) ++conceded;
        }
    rec.doublescored = text::clampInt16(scored);
    rec.doubleconceded = text::clampInt16(conceded);
}

// Wins, draws, losses, goals and games without a goal over the listed games.
// Each side's goals are summed apart, as the database sums each column.
void tallyListedResults(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    qint64 won = 0, drawn = 0, lost = 0, nogoal = 0;
    qint32 gfor = 0, gagainst = 0;
    for (const auto games : {p.asA, p.asB}) {
        double goalsFor = 0, goalsAgainst = 0;
        for (const PlayedGame& g : games) {
            const int n = s.listedCount(g);
            if (n == 0) continue;
            if (g.hasOwn) goalsFor += g.own * n;
            if (g.hasOther) goalsAgainst += g.other * n;
            if (!g.scored()) continue;
            if (g.own > g.other)
                won += n;
            else if (g.own == g.other)
                drawn += n;
            else
                lost += n;
            // The same listed games as won + drawn + lost, so the share stays within 100%.
            if (g.own == 0) nogoal += n;
        }
        gfor += wholeSum(goalsFor);
        gagainst += wholeSum(goalsAgainst);
    }
    rec.won = text::clampInt16(won);
    rec.drawn = text::clampInt16(drawn);
    rec.lost = text::clampInt16(lost);
    rec.gfor = gfor;
    rec.gagainst = gagainst;
    rec.nogoal = text::clampInt16(nogoal);
}

// His points in the newest month and his place among all rankings rows and
// among the active players. Without a monthly column there is no ranking:
// the fields stay 0.
void rankPlayer(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    if (!s.hasMonth) return;
    qint32 points = 0;
    if (p.key >= 0 && s.points[static_cast<size_t>(p.key)])
        points = NullToZero(*s.points[static_cast<size_t>(p.key)]);
    rec.rankpoints = text::clampInt16(points);
    rec.rankposlimit = text::clampInt16(1 + countGreater(s.activePoints, rec.rankpoints));
    rec.rankpos = text::clampInt16(1 + countGreater(s.allPoints, rec.rankpoints));
}

// First places in any tournament.
void countTitles(const Player& p, PlayerStatsRecord& rec) {
    qint64 titles = 0;
    for (const Standing& st : p.data.standings)
        if (st.p && *st.p == 1) ++titles;
    rec.tournwon = text::clampInt16(titles);
}

}  // namespace

PlayerStatsRecord ComputePlayerStats(const StatsSnapshot& s, const QString& name) {
    static const PlayerData noData;
    const int key = s.names.find(name);
    const PlayerData* found = s.dataOf(key);
    const PlayerData& data = found ? *found : noData;
    Player p{key, data, s.gamesAsA(data), s.gamesAsB(data), {}};
    // His games, each once (a game against himself stands in both lists).
    const auto byGame = [](const PlayedGame* x, const PlayedGame* y) { return x->game < y->game; };
    const auto sameGame = [](const PlayedGame* x, const PlayedGame* y) {
        return x->game == y->game;
    };
    p.all.reserve(p.asA.size() + p.asB.size());
    for (const auto games : {p.asA, p.asB})
        for (const PlayedGame& g : games) p.all.push_back(&g);
    std::inplace_merge(p.all.begin(), p.all.begin() + static_cast<std::ptrdiff_t>(p.asA.size()),
                       p.all.end(), byGame);
    p.all.erase(std::unique(p.all.begin(), p.all.end(), sameGame), p.all.end());

    PlayerStatsRecord rec;
    rec.name = name;
    countTournamentsPlayed(s, p, rec);
    countOpponents(s, p, rec);
    findMostFrequentOpponent(s, p, rec);
    findLastTournament(s, p, rec);
    countMedals(s, p, rec);
    findBiggestWinAndDefeat(s, p, rec);
    rateRecentActivity(s, p, rec);
    countCleanSheets(s, p, rec);
    pickEasiestAndHardest(s, p, rec);
    countWorldCupsPlayed(s, p, rec);
    rec.gamesplayed = static_cast<qint32>(p.all.size());
    countDoubleFigures(p, rec);
    // A player without games keeps zeros in these, even with a rankings row.
    if (rec.gamesplayed != 0) {
        tallyListedResults(s, p, rec);
        rankPlayer(s, p, rec);
        countTitles(p, rec);
    }
    return rec;
}

}  // namespace orvex::engine

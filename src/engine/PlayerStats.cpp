#include "engine/PlayerStats.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/OpponentOrder.h"
#include "engine/Queries.h"
#include "engine/TournamentNames.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"

namespace orvex::engine {

namespace {

// The rating of a player never met (and the start of every rating).
constexpr double kNotMet = -9999.0;

// The player whose record is being computed.
struct Player {
    int key = -1;            // name key, -1 for a name without games or standings
    const PlayerData& data;  // his games as Team A and as Team B, his standings
    std::vector<int> all;    // his games, each once, in id order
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
    for (const auto& [games, opponent] :
         {std::pair{&p.data.asB, &Game::teamA}, std::pair{&p.data.asA, &Game::teamB}})
        for (int gi : *games) {
            const int o = s.game(gi).*opponent;
            if (o < 0)
                nullOpponent = true;
            else
                opponents.push_back(o);
        }
    sortUnique(opponents);
    rec.opponentno =
        text::clampInt16(static_cast<qint64>(opponents.size()) + (nullOpponent ? 1 : 0));

    std::vector<int> countries;  // a Null country is -1, one value like the others
    for (int o : opponents)
        for (int c : s.countries[static_cast<size_t>(o)]) countries.push_back(c);
    sortUnique(countries);
    rec.opponentcountryno = text::clampInt16(static_cast<qint64>(countries.size()));
}

// Most frequent opponent among those met on both sides: the most games, of
// equal counts the first in name order; spelled as his first game as Team A
// against the player spells him.
void findMostFrequentOpponent(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    struct Met {
        int home = 0, away = 0;
        QString spelling;
    };
    QHash<int, Met> met;
    for (int gi : p.data.asB) {
        const Game& g = s.game(gi);
        if (g.teamA < 0) continue;
        Met& m = met[g.teamA];
        if (m.home++ == 0) m.spelling = g.nameA;
    }
    for (int gi : p.data.asA) {
        const Game& g = s.game(gi);
        if (g.teamB >= 0) ++met[g.teamB].away;
    }
    const Met* best = nullptr;
    for (auto it = met.cbegin(); it != met.cend(); ++it) {
        const Met& m = *it;
        if (m.home == 0 || m.away == 0) continue;
        int sum = m.home + m.away, bestSum = best ? best->home + best->away : 0;
        if (!best || sum > bestSum ||
            (sum == bestSum && text::compareNames(m.spelling, best->spelling) < 0))
            best = &m;
    }
    if (best) {
        rec.mostfrequent = best->spelling;
        rec.mostfrequentgames = text::clampInt16(best->home + best->away);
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
    rec.biggestwin = QStringLiteral("-");
    rec.biggestdefeat = QStringLiteral("-");
    double winMargin = 0, defeatMargin = 0;
    auto walk = [&](const std::vector<int>& list, bool home) {
        for (int gi : list) {
            const Game& g = s.game(gi);
            if (!g.scored()) continue;
            double m = home ? *g.a - *g.b : *g.b - *g.a;
            auto text = [&g] {
                return g.nameA + QStringLiteral(" - ") + g.nameB + QStringLiteral(": ") +
                       goalsText(*g.a) + QStringLiteral(" - ") + goalsText(*g.b);
            };
            if (m > winMargin) {
                rec.biggestwin = text();
                winMargin = m;
            }
            if (-m > defeatMargin) {
                rec.biggestdefeat = text();
                defeatMargin = -m;
            }
        }
    };
    walk(p.data.asA, true);
    walk(p.data.asB, false);
}

// Listed games after the cutoff day, per month of the last year.
void rateRecentActivity(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    if (!s.hasMonth) return;
    qint64 recent = 0;
    for (int gi : p.all) {
        const Game& g = s.game(gi);
        if (g.tournament >= 0) recent += s.recentCounts[static_cast<size_t>(g.tournament)];
    }
    rec.activityrating = static_cast<double>(recent) / 12.0;
}

// Clean sheets over listed games with both goals known.
void countCleanSheets(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    qint64 clean = 0;
    for (int gi : p.data.asA) {
        const Game& g = s.game(gi);
        if (g.scored() && *g.b == 0) clean += s.listedCount(g);
    }
    for (int gi : p.data.asB) {
        const Game& g = s.game(gi);
        if (g.scored() && *g.a == 0) clean += s.listedCount(g);
    }
    rec.clean = text::clampInt16(clean);
}

// The easiest and hardest opponents. Every element of arrPlayers gets a
// rating (the average of margin + 6 x its sign over the games between the
// two; kNotMet when they never met); elements 0 to N-1 go through the
// exchange sort, whose order among equal ratings decides the slots.
void pickEasiestAndHardest(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    const QStringList& arrPlayers = s.arrPlayers;
    const int N = static_cast<int>(arrPlayers.size()) - 1;  // index of the final empty element
    rec.easy1 = rec.easy2 = rec.easy3 = QStringLiteral("-");
    rec.hard1 = rec.hard2 = rec.hard3 = QStringLiteral("-");
    if (N < 0) return;

    // Sum and count per opponent key; a game without both goals is left out.
    std::vector<std::pair<qint32, qint32>> perOpponent(static_cast<size_t>(s.names.size()));
    auto add = [&](const std::vector<int>& list, bool home) {
        for (int gi : list) {
            const Game& g = s.game(gi);
            int o = home ? g.teamB : g.teamA;
            if (o < 0 || !g.scored()) continue;
            double diff = home ? *g.a - *g.b : *g.b - *g.a;
            double sign = diff > 0 ? 1 : (diff < 0 ? -1 : 0);
            auto& [sum, count] = perOpponent[static_cast<size_t>(o)];
            sum += static_cast<qint32>(text::roundHalfEven(diff + 6 * sign));
            ++count;
        }
    };
    add(p.data.asA, true);
    add(p.data.asB, false);

    struct Entry {
        double rating;
        int index;  // into arrPlayers
    };
    std::vector<Entry> e(static_cast<size_t>(N) + 1);
    for (int i = 0; i <= N; ++i) {
        double r = kNotMet;
        int k = s.arrKeys[static_cast<size_t>(i)];
        if (k >= 0) {
            const auto& [sum, count] = perOpponent[static_cast<size_t>(k)];
            if (count > 0) r = static_cast<double>(sum) / count;
        }
        e[static_cast<size_t>(i)] = {r, i};
    }

    std::vector<Entry> sorted(e.begin(), e.end());
    {
        std::vector<double> ratings(static_cast<size_t>(N));
        for (int i = 0; i < N; ++i)
            ratings[static_cast<size_t>(i)] = e[static_cast<size_t>(i)].rating;
        const std::vector<int> order = exchangeSortOrder(ratings);
        for (int pos = 0; pos < N; ++pos)
            sorted[static_cast<size_t>(pos)] =
                e[static_cast<size_t>(order[static_cast<size_t>(pos)])];
    }

    auto nameAt = [&](int pos) { return arrPlayers[sorted[static_cast<size_t>(pos)].index]; };
    auto ratingAt = [&](int pos) { return sorted[static_cast<size_t>(pos)].rating; };

    int idx = N;
    while (ratingAt(idx) == kNotMet && idx > 0) --idx;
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
    const QString prefix = text::foldCase(QStringLiteral("World Cup "));
    std::vector<int> seen;
    for (int gi : p.all) {
        const Game& g = s.game(gi);
        if (g.tournament < 0 || std::find(seen.begin(), seen.end(), g.tournament) != seen.end())
            continue;
        if (!text::foldCase(g.tournamentName).startsWith(prefix)) continue;
        seen.push_back(g.tournament);
        if (g.tournamentName != QLatin1String(kWorldCupVCupTournament)) ++rec.wcplayed;
    }
}

// Games in which he scored, or conceded, ten goals or more.
void countDoubleFigures(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    qint64 scored = 0, conceded = 0;
    for (int gi : p.data.asA) {
        const Game& g = s.game(gi);
        if (g.a && *g.a >= 10) ++scored;
        if (g.b && *g.b >= 10) ++conceded;
    }
    for (int gi : p.data.asB) {
        const Game& g = s.game(gi);
        if (g.b && *g.b >= 10) ++scored;
        if (g.a && *g.a >= 10) ++conceded;
    }
    rec.doublescored = text::clampInt16(scored);
    rec.doubleconceded = text::clampInt16(conceded);
}

// Wins, draws, losses, goals and games without a goal over the listed games.
void tallyListedResults(const StatsSnapshot& s, const Player& p, PlayerStatsRecord& rec) {
    qint64 won = 0, drawn = 0, lost = 0, nogoal = 0;
    double forA = 0, againstA = 0, forB = 0, againstB = 0;
    auto tally = [&](const std::vector<int>& list, bool home) {
        for (int gi : list) {
            const Game& g = s.game(gi);
            const int n = s.listedCount(g);
            if (n == 0) continue;
            if (g.a) (home ? forA : againstB) += *g.a * n;
            if (g.b) (home ? againstA : forB) += *g.b * n;
            if (!g.scored()) continue;
            double own = home ? *g.a : *g.b, other = home ? *g.b : *g.a;
            if (own > other)
                won += n;
            else if (own == other)
                drawn += n;
            else
                lost += n;
            // The same listed games as won + drawn + lost, so the share stays within 100%.
            if (own == 0) nogoal += n;
        }
    };
    tally(p.data.asA, true);
    tally(p.data.asB, false);
    rec.won = text::clampInt16(won);
    rec.drawn = text::clampInt16(drawn);
    rec.lost = text::clampInt16(lost);
    rec.gfor = wholeSum(forA) + wholeSum(forB);
    rec.gagainst = wholeSum(againstA) + wholeSum(againstB);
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
    Player p{key, found ? *found : noData, {}};
    // His games, each once (a game against himself stands in both lists).
    p.all.reserve(p.data.asA.size() + p.data.asB.size());
    std::merge(p.data.asA.begin(), p.data.asA.end(), p.data.asB.begin(), p.data.asB.end(),
               std::back_inserter(p.all));
    p.all.erase(std::unique(p.all.begin(), p.all.end()), p.all.end());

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
    countDoubleFigures(s, p, rec);
    // A player without games keeps zeros in these, even with a rankings row.
    if (rec.gamesplayed != 0) {
        tallyListedResults(s, p, rec);
        rankPlayer(s, p, rec);
        countTitles(p, rec);
    }
    return rec;
}

}  // namespace orvex::engine

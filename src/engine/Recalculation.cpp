#include "engine/Recalculation.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Queries.h"
#include "engine/TournamentNames.h"
#include "platform/text/Numbers.h"

namespace orvex::engine {

RecalcProgress& RecalcProgress::none() {
    static RecalcProgress idle;
    return idle;
}

namespace {

// The rating of a player never met (and the start of every rating).
constexpr double kNotMet = -9999.0;

// Names compare as the database's NOCASE collation compares them: ASCII
// letters folded, every other character as it is.
QString fold(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return out;
}

// NOCASE orders by the folded UTF-8 bytes.
bool foldedLess(const QString& a, const QString& b) { return fold(a).toUtf8() < fold(b).toUtf8(); }

std::optional<double> numberOf(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::QString) return text::parseNumber(v.toString());
    bool ok = false;
    double d = v.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

// A goal sum as the database's SUM gives it and NumberOrZero takes it.
qint32 wholeSum(double sum) {
    auto whole = text::toInt32(sum);
    return whole ? *whole : (sum > 0 ? 2147483647 : -2147483647 - 1);
}

// Goals as a game's text shows them.
QString goalsText(double goals) {
    if (goals == std::floor(goals) && std::fabs(goals) < 1e15)
        return QString::number(static_cast<qint64>(goals));
    return QLocale().toString(goals);
}

// Interns names (folded) and tournament names as small integers.
class KeyTable {
  public:
    // -1 for Null.
    int intern(const QVariant& v) {
        if (!v.isValid() || v.isNull()) return -1;
        return intern(v.toString());
    }
    int intern(const QString& s) {
        // The same spelling comes back thousands of times: no folding then.
        auto known = spellings_.constFind(s);
        if (known != spellings_.constEnd()) return *known;
        QString k = fold(s);
        auto it = ids_.constFind(k);
        int id = it != ids_.constEnd() ? *it : static_cast<int>(ids_.size());
        if (it == ids_.constEnd()) ids_.insert(k, id);
        spellings_.insert(s, id);
        return id;
    }
    int find(const QString& s) const { return ids_.value(fold(s), -1); }
    int size() const { return static_cast<int>(ids_.size()); }

  private:
    QHash<QString, int> ids_;        // folded name -> key
    QHash<QString, int> spellings_;  // name as written -> key
};

struct Game {
    int teamA = -1;  // name key, -1 for Null
    int teamB = -1;
    QString nameA;
    QString nameB;
    int tournament = -1;  // tournament key
    QString tournamentName;
    std::optional<double> a;  // goals of [TEAM A]
    std::optional<double> b;
    bool scored() const { return a && b; }
};

struct Standing {
    int tournament = -1;
    std::optional<double> p;
};

struct ListedTournament {
    QString name;
    QString date;  // as stored; empty for Null
    bool hasDate = false;
};

struct RankingsRow {
    QString player;
    int key = -1;
    QVariant country;
    QVariant address;
};

// One player's (name key's) games and standings.
struct PlayerData {
    std::vector<int> asA;  // game indices in id order
    std::vector<int> asB;
    std::vector<Standing> standings;  // in stored order
};

// The per-player tallies of the record holders, over every game of scores.
struct Tallies {
    qint32 winsA = 0, drawsA = 0, lossesA = 0;
    qint32 winsB = 0, drawsB = 0, lossesB = 0;
    qint32 titles = 0;
    qint32 gamesA = 0, gamesB = 0;
    qint32 gfA = 0, gaA = 0, gfB = 0, gaB = 0;
};

// Everything the statistics need, read once.
class Snapshot {
  public:
    Snapshot(db::Database& conn, const QStringList& arrPlayers);

    const std::vector<RankingsRow>& rankings() const { return rankings_; }
    PlayerStatsRecord ComputePlayerStats(const QString& name) const;
    Tallies tallies(const QString& name) const;

  private:
    const PlayerData* dataOf(int key) const {
        return key >= 0 && key < static_cast<int>(players_.size())
                   ? &players_[static_cast<size_t>(key)]
                   : nullptr;
    }
    int listedCount(const Game& g) const {
        return g.tournament >= 0 ? listedCount_[static_cast<size_t>(g.tournament)] : 0;
    }
    void computeOpponents(const PlayerData& d, PlayerStatsRecord& rec) const;
    void computeEasyHard(const PlayerData& d, PlayerStatsRecord& rec) const;

    KeyTable names_;
    KeyTable tournaments_;
    std::vector<Game> games_;
    std::vector<PlayerData> players_;  // by name key
    std::vector<RankingsRow> rankings_;

    // Per tournament key: rows of [tournament players] naming it, those of
    // them held after the cutoff day, and the rows themselves.
    std::vector<int> listedCount_;
    std::vector<int> recentCount_;
    std::vector<std::vector<ListedTournament>> listed_;

    // Per name key: the countries of its rankings rows, and the newest
    // month's value of its first rankings row.
    std::vector<std::vector<int>> countries_;  // country keys, -1 for Null
    KeyTable countryKeys_;
    std::vector<std::optional<QVariant>> points_;
    std::vector<double> allPoints_;     // every rankings row's value, ascending
    std::vector<double> activePoints_;  // the active players' values, ascending
    bool hasMonth_ = false;

    QStringList arrPlayers_;
    std::vector<int> arrKeys_;
    std::vector<int> worldCupKeys_;  // World Cup I to VI
    int orvexCupKey_ = -1;
};

template <typename T>
void growTo(std::vector<T>& v, int size) {
    if (static_cast<int>(v.size()) < size) v.resize(static_cast<size_t>(size));
}

Snapshot::Snapshot(db::Database& conn, const QStringList& arrPlayers) : arrPlayers_(arrPlayers) {
    const QString newest = GetLatestRankingColumn(conn);
    hasMonth_ = db::isMonthColumn(newest);
    QString cutoff;
    if (hasMonth_) {
        // Day 1 of the month thirteen months before the newest month.
        int month = newest.mid(1, 2).toInt();
        int year = 2000 + newest.mid(3, 2).toInt();
        int index = year * 12 + (month - 1) - 13;
        cutoff = QDate(index / 12, index % 12 + 1, 1).toString(QStringLiteral("yyyy-MM-dd"));
    }

    // [tournament players]
    {
        db::Recordset r = conn.query(
            QStringLiteral("select tournament, [date] from [tournament players] order by rowid"));
        while (!r.eof()) {
            QVariant name = r.field(0);
            if (!name.isNull()) {
                int t = tournaments_.intern(name);
                growTo(listedCount_, t + 1);
                growTo(recentCount_, t + 1);
                growTo(listed_, t + 1);
                QVariant date = r.field(1);
                ListedTournament lt{name.toString(), date.isNull() ? QString() : date.toString(),
                                    !date.isNull()};
                ++listedCount_[static_cast<size_t>(t)];
                // Dates are stored as 'YYYY-MM-DD[ HH:MM:SS]': text order is date order.
                if (hasMonth_ && lt.hasDate && lt.date > cutoff)
                    ++recentCount_[static_cast<size_t>(t)];
                listed_[static_cast<size_t>(t)].push_back(std::move(lt));
            }
            r.moveNext();
        }
    }

    // scores, in the order the games were entered.
    {
        db::Recordset r = conn.query(QStringLiteral(
            "select tournament, [TEAM A], [TEAM B], A, B from scores order by id, rowid"));
        while (!r.eof()) {
            Game g;
            QVariant t = r.field(0);
            if (!t.isNull()) {
                g.tournament = tournaments_.intern(t);
                g.tournamentName = t.toString();
            }
            QVariant a = r.field(1), b = r.field(2);
            g.teamA = names_.intern(a);
            g.teamB = names_.intern(b);
            g.nameA = a.toString();
            g.nameB = b.toString();
            g.a = numberOf(r.field(3));
            g.b = numberOf(r.field(4));
            int index = static_cast<int>(games_.size());
            growTo(players_, std::max(g.teamA, g.teamB) + 1);
            if (g.teamA >= 0) players_[static_cast<size_t>(g.teamA)].asA.push_back(index);
            if (g.teamB >= 0) players_[static_cast<size_t>(g.teamB)].asB.push_back(index);
            games_.push_back(std::move(g));
            r.moveNext();
        }
    }

    // tables
    std::vector<int> standingsCount;
    {
        db::Recordset r =
            conn.query(QStringLiteral("select player, tournament, p from tables order by rowid"));
        while (!r.eof()) {
            int key = names_.intern(r.field(0));
            if (key >= 0) {
                growTo(players_, key + 1);
                growTo(standingsCount, key + 1);
                Standing s;
                QVariant t = r.field(1);
                s.tournament = t.isNull() ? -1 : tournaments_.intern(t);
                s.p = numberOf(r.field(2));
                players_[static_cast<size_t>(key)].standings.push_back(s);
                ++standingsCount[static_cast<size_t>(key)];
            }
            r.moveNext();
        }
    }

    // rankings
    {
        QString sql = QStringLiteral("select player, country, address, activity");
        if (hasMonth_) sql += QStringLiteral(", [%1]").arg(newest);
        sql += QStringLiteral(" from rankings order by rowid");
        db::Recordset r = conn.query(sql);
        while (!r.eof()) {
            RankingsRow row;
            QVariant player = r.field(0);
            row.player = player.toString();
            row.key = names_.intern(player);
            row.country = r.field(1);
            row.address = r.field(2);
            if (row.key >= 0) {
                growTo(countries_, row.key + 1);
                growTo(points_, row.key + 1);
                countries_[static_cast<size_t>(row.key)].push_back(
                    countryKeys_.intern(row.country));
            }
            if (hasMonth_) {
                QVariant value = r.field(4);
                if (row.key >= 0 && !points_[static_cast<size_t>(row.key)])
                    points_[static_cast<size_t>(row.key)] = value;
                if (auto v = numberOf(value)) {
                    allPoints_.push_back(*v);
                    // Active: more than one row in tables and at most 24 months since the last
                    // tournament.
                    int rows = row.key >= 0 && row.key < static_cast<int>(standingsCount.size())
                                   ? standingsCount[static_cast<size_t>(row.key)]
                                   : 0;
                    auto activity = numberOf(r.field(3));
                    if (rows > 1 && activity && *activity <= 24) activePoints_.push_back(*v);
                }
            }
            rankings_.push_back(std::move(row));
            r.moveNext();
        }
        std::sort(allPoints_.begin(), allPoints_.end());
        std::sort(activePoints_.begin(), activePoints_.end());
    }

    growTo(players_, names_.size());
    growTo(countries_, names_.size());
    growTo(points_, names_.size());
    growTo(listedCount_, tournaments_.size());
    growTo(recentCount_, tournaments_.size());
    growTo(listed_, tournaments_.size());

    for (const QString& p : arrPlayers_) arrKeys_.push_back(names_.find(p));
    for (int n = 1; n <= 6; ++n) worldCupKeys_.push_back(tournaments_.find(worldCupName(n)));
    orvexCupKey_ = tournaments_.find(QString::fromLatin1(kWorldCupVCupTournament));
}

int countGreater(const std::vector<double>& ascending, double value) {
    return static_cast<int>(ascending.end() -
                            std::upper_bound(ascending.begin(), ascending.end(), value));
}

PlayerStatsRecord Snapshot::ComputePlayerStats(const QString& name) const {
    static const PlayerData noData;
    PlayerStatsRecord rec;
    const int key = names_.find(name);
    const PlayerData& d = dataOf(key) ? *dataOf(key) : noData;
    rec.name = name;

    // Tournaments played: every standing but World Cup V's cup.
    for (const Standing& s : d.standings)
        if (s.tournament >= 0 && s.tournament != orvexCupKey_) ++rec.tournplayed;

    computeOpponents(d, rec);

    // The newest tournament among his standings; of equal dates the first stored.
    const ListedTournament* last = nullptr;
    for (const Standing& s : d.standings) {
        if (s.tournament < 0) continue;
        for (const ListedTournament& lt : listed_[static_cast<size_t>(s.tournament)]) {
            if (!last || (lt.hasDate && (!last->hasDate || lt.date > last->date))) last = &lt;
        }
    }
    if (!last) {
        rec.lasttournament = QStringLiteral("-");
    } else {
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
    for (const Standing& s : d.standings) {
        if (s.tournament < 0 || !s.p) continue;
        if (std::find(worldCupKeys_.begin(), worldCupKeys_.end(), s.tournament) ==
            worldCupKeys_.end())
            continue;
        if (*s.p == 1) ++rec.goldmedals;
        if (*s.p == 2) ++rec.silvermedals;
        if (*s.p == 3) ++rec.bronzemedals;
    }

    // Biggest win and defeat: his games as Team A, then as Team B, in entry
    // order; the first of equal margins stays. A game without both goals has
    // no margin, and only a lost game is a defeat.
    rec.biggestwin = QStringLiteral("-");
    rec.biggestdefeat = QStringLiteral("-");
    {
        double winMargin = 0, defeatMargin = 0;
        auto walk = [&](const std::vector<int>& list, bool home) {
            for (int gi : list) {
                const Game& g = games_[static_cast<size_t>(gi)];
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
        walk(d.asA, true);
        walk(d.asB, false);
    }

    // His games, each once (a game against himself stands in both lists).
    std::vector<int> all;
    all.reserve(d.asA.size() + d.asB.size());
    std::merge(d.asA.begin(), d.asA.end(), d.asB.begin(), d.asB.end(), std::back_inserter(all));
    all.erase(std::unique(all.begin(), all.end()), all.end());

    // Listed games after the cutoff day, per month of the last year.
    if (hasMonth_) {
        qint64 recent = 0;
        for (int gi : all) {
            const Game& g = games_[static_cast<size_t>(gi)];
            if (g.tournament >= 0) recent += recentCount_[static_cast<size_t>(g.tournament)];
        }
        rec.activityrating = static_cast<double>(recent) / 12.0;
    }

    // Clean sheets over listed games with both goals known.
    {
        qint64 clean = 0;
        for (int gi : d.asA) {
            const Game& g = games_[static_cast<size_t>(gi)];
            if (g.scored() && *g.b == 0) clean += listedCount(g);
        }
        for (int gi : d.asB) {
            const Game& g = games_[static_cast<size_t>(gi)];
            if (g.scored() && *g.a == 0) clean += listedCount(g);
        }
        rec.clean = text::clampInt16(clean);
    }

    computeEasyHard(d, rec);

    // World Cups played: distinct "World Cup ..." tournaments among his
    // games, spelled as the first game spells them; World Cup V's cup left out.
    {
        std::vector<int> seen;
        for (int gi : all) {
            const Game& g = games_[static_cast<size_t>(gi)];
            if (g.tournament < 0 || std::find(seen.begin(), seen.end(), g.tournament) != seen.end())
                continue;
            if (!fold(g.tournamentName).startsWith(QLatin1String("world cup "))) continue;
            seen.push_back(g.tournament);
            if (g.tournamentName != QLatin1String(kWorldCupVCupTournament)) ++rec.wcplayed;
        }
    }

    rec.gamesplayed = static_cast<qint32>(all.size());

    {
        qint64 scored = 0, conceded = 0;
        for (int gi : d.asA) {
            const Game& g = games_[static_cast<size_t>(gi)];
            if (g.a && *g.a >= 10) ++scored;
            if (g.b && *g.b >= 10) ++conceded;
        }
        for (int gi : d.asB) {
            const Game& g = games_[static_cast<size_t>(gi)];
            if (g.b && *g.b >= 10) ++scored;
            if (g.a && *g.a >= 10) ++conceded;
        }
        rec.doublescored = text::clampInt16(scored);
        rec.doubleconceded = text::clampInt16(conceded);
    }

    if (rec.gamesplayed != 0) {
        qint64 won = 0, drawn = 0, lost = 0, nogoal = 0;
        double forA = 0, againstA = 0, forB = 0, againstB = 0;
        auto tally = [&](const std::vector<int>& list, bool home) {
            for (int gi : list) {
                const Game& g = games_[static_cast<size_t>(gi)];
                const int n = listedCount(g);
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
        tally(d.asA, true);
        tally(d.asB, false);
        rec.won = text::clampInt16(won);
        rec.drawn = text::clampInt16(drawn);
        rec.lost = text::clampInt16(lost);
        rec.gfor = wholeSum(forA) + wholeSum(forB);
        rec.gagainst = wholeSum(againstA) + wholeSum(againstB);

        // Without a monthly column there is no ranking: the rank fields stay 0.
        if (hasMonth_) {
            qint32 points = 0;
            if (key >= 0 && points_[static_cast<size_t>(key)])
                points = NullToZero(*points_[static_cast<size_t>(key)]);
            rec.rankpoints = text::clampInt16(points);
            rec.rankposlimit = text::clampInt16(1 + countGreater(activePoints_, rec.rankpoints));
            rec.rankpos = text::clampInt16(1 + countGreater(allPoints_, rec.rankpoints));
        }

        qint64 titles = 0;
        for (const Standing& s : d.standings)
            if (s.p && *s.p == 1) ++titles;
        rec.tournwon = text::clampInt16(titles);
        rec.nogoal = text::clampInt16(nogoal);
    }
    return rec;
}

void Snapshot::computeOpponents(const PlayerData& d, PlayerStatsRecord& rec) const {
    // Distinct opponents over all games (a Null name counts as one), and the
    // distinct countries of their rankings rows (a Null country as one).
    const auto sortUnique = [](std::vector<int>& keys) {
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    };
    std::vector<int> opponents;
    bool nullOpponent = false;
    for (const auto& [games, opponent] :
         {std::pair{&d.asB, &Game::teamA}, std::pair{&d.asA, &Game::teamB}})
        for (int gi : *games) {
            const int o = games_[static_cast<size_t>(gi)].*opponent;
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
        for (int c : countries_[static_cast<size_t>(o)]) countries.push_back(c);
    sortUnique(countries);
    rec.opponentcountryno = text::clampInt16(static_cast<qint64>(countries.size()));

    // Most frequent opponent among those met on both sides: the most games,
    // of equal counts the first in name order; spelled as his first game as
    // Team A against the player spells him.
    struct Met {
        int home = 0, away = 0;
        QString spelling;
    };
    QHash<int, Met> met;
    for (int gi : d.asB) {
        const Game& g = games_[static_cast<size_t>(gi)];
        if (g.teamA < 0) continue;
        Met& m = met[g.teamA];
        if (m.home++ == 0) m.spelling = g.nameA;
    }
    for (int gi : d.asA) {
        const Game& g = games_[static_cast<size_t>(gi)];
        if (g.teamB >= 0) ++met[g.teamB].away;
    }
    const Met* best = nullptr;
    for (auto it = met.cbegin(); it != met.cend(); ++it) {
        const Met& m = *it;
        if (m.home == 0 || m.away == 0) continue;
        int sum = m.home + m.away, bestSum = best ? best->home + best->away : 0;
        if (!best || sum > bestSum || (sum == bestSum && foldedLess(m.spelling, best->spelling)))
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

// The easiest and hardest opponents. Every element of arrPlayers gets a
// rating (the average of margin + 6 x its sign over the games between the
// two; kNotMet when they never met); elements 0 to N-1 go through the
// exchange sort, whose order among equal ratings decides the slots.
void Snapshot::computeEasyHard(const PlayerData& d, PlayerStatsRecord& rec) const {
    const int N = static_cast<int>(arrPlayers_.size()) - 1;  // index of the final empty element
    rec.easy1 = rec.easy2 = rec.easy3 = QStringLiteral("-");
    rec.hard1 = rec.hard2 = rec.hard3 = QStringLiteral("-");
    if (N < 0) return;

    // Sum and count per opponent key; a game without both goals is left out.
    std::vector<std::pair<qint32, qint32>> perOpponent(static_cast<size_t>(names_.size()));
    auto add = [&](const std::vector<int>& list, bool home) {
        for (int gi : list) {
            const Game& g = games_[static_cast<size_t>(gi)];
            int o = home ? g.teamB : g.teamA;
            if (o < 0 || !g.scored()) continue;
            double diff = home ? *g.a - *g.b : *g.b - *g.a;
            double sign = diff > 0 ? 1 : (diff < 0 ? -1 : 0);
            auto& [sum, count] = perOpponent[static_cast<size_t>(o)];
            sum += static_cast<qint32>(text::roundHalfEven(diff + 6 * sign));
            ++count;
        }
    };
    add(d.asA, true);
    add(d.asB, false);

    struct Entry {
        double rating;
        int index;  // into arrPlayers
    };
    std::vector<Entry> e(static_cast<size_t>(N) + 1);
    for (int i = 0; i <= N; ++i) {
        double r = kNotMet;
        int k = arrKeys_[static_cast<size_t>(i)];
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

    auto nameAt = [&](int pos) { return arrPlayers_[sorted[static_cast<size_t>(pos)].index]; };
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

Tallies Snapshot::tallies(const QString& name) const {
    Tallies t;
    const PlayerData* d = dataOf(names_.find(name));
    if (!d) return t;
    double gfA = 0, gaA = 0, gfB = 0, gaB = 0;
    for (int gi : d->asA) {
        const Game& g = games_[static_cast<size_t>(gi)];
        if (g.a) gfA += *g.a;
        if (g.b) gaA += *g.b;
        if (!g.scored()) continue;
        if (*g.a > *g.b)
            ++t.winsA;
        else if (*g.a == *g.b)
            ++t.drawsA;
        else
            ++t.lossesA;
    }
    for (int gi : d->asB) {
        const Game& g = games_[static_cast<size_t>(gi)];
        if (g.b) gfB += *g.b;
        if (g.a) gaB += *g.a;
        if (!g.scored()) continue;
        if (*g.a < *g.b)
            ++t.winsB;
        else if (*g.a == *g.b)
            ++t.drawsB;
        else
            ++t.lossesB;
    }
    for (const Standing& s : d->standings)
        if (s.p && *s.p == 1) ++t.titles;
    t.gamesA = static_cast<qint32>(d->asA.size());
    t.gamesB = static_cast<qint32>(d->asB.size());
    t.gfA = wholeSum(gfA);
    t.gaA = wholeSum(gaA);
    t.gfB = wholeSum(gfB);
    t.gaB = wholeSum(gaB);
    return t;
}

// --- added_misc -------------------------------------------------------------

// A record kept during the pass over the players: the best value so far and
// its holder's text.
struct Tracker {
    double best;
    bool smallest;
    QVariant text;  // Null until someone holds it

    bool offer(double value) {
        if (smallest ? value < best : value > best) {
            best = value;
            return true;
        }
        return false;
    }
};

MiscRecords ComputeMiscRecords(db::Database& conn, const Snapshot& data,
                               const QStringList& arrPlayers, int gameLimit,
                               RecalcProgress& progress) {
    MiscRecords out;
    const qint64 L = std::max(0, gameLimit);
    std::array<Tracker, 28> t;
    for (int c = 0; c < 28; ++c) t[static_cast<size_t>(c)] = {0.0, false, QVariant()};
    for (int c : {2, 3, 6, 7, 10, 11}) t[static_cast<size_t>(c)] = {10.0, true, QVariant()};

    const int n = static_cast<int>(arrPlayers.size()) - 1;
    progress.begin(RecalcPhase::Records, std::max(n, 0));
    for (int i = 0; i < n; ++i) {
        progress.step(RecalcPhase::Records, i + 1, n);
        const QString& P = arrPlayers[i];
        const Tallies x = data.tallies(P);
        const qint64 games = qint64{x.gamesA} + x.gamesB;
        const qint64 wins = qint64{x.winsA} + x.winsB, draws = qint64{x.drawsA} + x.drawsB,
                     losses = qint64{x.lossesA} + x.lossesB;
        const qint64 gf = qint64{x.gfA} + x.gfB, ga = qint64{x.gaA} + x.gaB;

        auto count = [&](int c, qint64 v) {
            if (t[static_cast<size_t>(c)].offer(static_cast<double>(v)))
                t[static_cast<size_t>(c)].text = recordCountText(P, v);
        };
        auto average = [&](int c, double v) {
            if (t[static_cast<size_t>(c)].offer(v))
                t[static_cast<size_t>(c)].text = recordAverageText(P, v);
        };
        auto percent = [&](int c, double v) {
            if (t[static_cast<size_t>(c)].offer(v))
                t[static_cast<size_t>(c)].text = recordPercentText(P, v);
        };
        // One side's (or both sides') averages and percentages.
        auto side = [&](int pct, int avg, qint64 g, qint64 w, qint64 dr, qint64 l, qint64 f,
                        qint64 a) {
            const double gd = static_cast<double>(g);
            percent(pct, static_cast<double>(w) * 100.0 / gd);
            percent(pct + 1, static_cast<double>(dr) * 100.0 / gd);
            percent(pct + 2, static_cast<double>(l) * 100.0 / gd);
            average(avg, static_cast<double>(f) / gd);      // best attack
            average(avg + 3, static_cast<double>(a) / gd);  // worst defence
            average(avg + 2, static_cast<double>(f) / gd);  // worst attack
            average(avg + 1, static_cast<double>(a) / gd);  // best defence
        };

        count(15, wins);
        count(16, draws);
        count(17, losses);
        count(27, x.titles);
        count(0, games);
        // The eligibility tests also keep every division away from zero games.
        if (games > L) side(18, 1, games, wins, draws, losses, gf, ga);
        if (2 * qint64{x.gamesA} > L)
            side(21, 5, x.gamesA, x.winsA, x.drawsA, x.lossesA, x.gfA, x.gaA);
        if (2 * qint64{x.gamesB} > L)
            side(24, 9, x.gamesB, x.winsB, x.drawsB, x.lossesB, x.gfB, x.gaB);
        count(13, gf);
        count(14, ga);
    }
    for (int c = 0; c < 28; ++c) out[static_cast<size_t>(c)] = t[static_cast<size_t>(c)].text;

    // The records read from the finished added_players. Of equal values the
    // first in name order holds the record (as in the pass above).
    enum class Form { Count, Percent, Rating };
    struct Ordered {
        int column;
        const char* sql;
        Form form;
    };
    const QString limit = QString::number(L);
    const Ordered ordered[] = {
        {28, "select name, clean from added_players order by clean desc", Form::Count},
        {29,
         "select name, (clean*1.0/(won+drawn+lost)) from added_players where (won+drawn+lost)>%1 "
         "order by (clean*1.0/(won+drawn+lost)) desc",
         Form::Percent},
        {30, "select name, nogoal from added_players order by nogoal desc", Form::Count},
        {31,
         "select name, nogoal*1.0/(won+drawn+lost) from added_players where (won+drawn+lost)>%1 "
         "order by nogoal*1.0/(won+drawn+lost) desc",
         Form::Percent},
        {35, "select name, opponentno from added_players order by opponentno desc", Form::Count},
        {36, "select name, opponentcountryno from added_players order by opponentcountryno desc",
         Form::Count},
        {37,
         "select name, easiestfor from added_players order by easiestfor desc, (won+drawn+lost)",
         Form::Count},
        {38,
         "select name, hardestfor from added_players order by hardestfor desc, (won+drawn+lost)",
         Form::Count},
        {43,
         "select name, doublescored from added_players order by doublescored desc, "
         "(won+drawn+lost)",
         Form::Count},
        {44,
         "select name, doubleconceded from added_players order by doubleconceded desc, "
         "(won+drawn+lost)",
         Form::Count},
        {45, "select name, activityrating from added_players order by activityrating desc",
         Form::Rating},
    };
    for (const Ordered& q : ordered) {
        QString sql = QString::fromLatin1(q.sql);
        if (sql.contains(QLatin1String("%1"))) sql = sql.arg(limit);
        sql += QStringLiteral(", name, rowid limit 1");
        db::Recordset r = conn.query(sql);
        if (r.eof()) continue;
        const QString holder = r.field(0).toString();
        const QVariant value = r.field(1);
        QString text;
        switch (q.form) {
            case Form::Count:
                text = recordCountText(holder, NullToZero(value));
                break;
            case Form::Percent:
                text = recordPercentText(holder, value.toDouble() * 100.0);
                break;
            case Form::Rating:
                text = recordRatingText(holder, value.toDouble());
                break;
        }
        out[static_cast<size_t>(q.column)] = text;
    }
    return out;
}

// Column names and types of added_players, in their order.
struct Column {
    const char* name;
    bool text;
};
constexpr Column kPlayerColumns[] = {
    {"name", true},
    {"country", true},
    {"address", true},
    {"tournplayed", false},
    {"tournwon", false},
    {"wcplayed", false},
    {"won", false},
    {"drawn", false},
    {"lost", false},
    {"gfor", false},
    {"gagainst", false},
    {"easy1", true},
    {"easy2", true},
    {"easy3", true},
    {"hard1", true},
    {"hard2", true},
    {"hard3", true},
    {"results", true},
    {"opponentno", false},
    {"opponentcountryno", false},
    {"mostfrequent", true},
    {"mostfrequentgames", false},
    {"clean", false},
    {"nogoal", false},
    {"easiestfor", false},
    {"hardestfor", false},
    {"doublescored", false},
    {"doubleconceded", false},
    {"rankpos", false},
    {"rankpoints", false},
    {"rankposlimit", false},
    {"lasttournament", true},
    {"activityrating", false},
    {"goldmedals", false},
    {"silvermedals", false},
    {"bronzemedals", false},
    {"biggestwin", true},
    {"biggestdefeat", true},
};
static_assert(std::size(kPlayerColumns) == 38);

QVariantList rowValues(const PlayerStatsRecord& p, const RankingsRow& r) {
    auto n = [](qint64 v) { return QVariant(v); };
    return {p.name,
            r.country,
            r.address,
            n(p.tournplayed),
            n(p.tournwon),
            n(p.wcplayed),
            n(p.won),
            n(p.drawn),
            n(p.lost),
            n(p.gfor),
            n(p.gagainst),
            p.easy1,
            p.easy2,
            p.easy3,
            p.hard1,
            p.hard2,
            p.hard3,
            p.results,
            n(p.opponentno),
            n(p.opponentcountryno),
            p.mostfrequent,
            n(p.mostfrequentgames),
            n(p.clean),
            n(p.nogoal),
            n(p.easiestfor),
            n(p.hardestfor),
            n(p.doublescored),
            n(p.doubleconceded),
            n(p.rankpos),
            n(p.rankpoints),
            n(p.rankposlimit),
            p.lasttournament,
            QVariant(p.activityrating),
            n(p.goldmedals),
            n(p.silvermedals),
            n(p.bronzemedals),
            p.biggestwin,
            p.biggestdefeat};
}

}  // namespace

// The first round (i = 0) runs as written and leaves the smallest rating at
// 0. Every later round i inserts element i into the prefix 0..i-1, which is
// then sorted descending with the smallest rating last: the element settles
// after its equals, and every block of equal ratings below it turns by one
// (its first entry moves to its end). Simulated on those blocks, a round
// costs the blocks below the element instead of all the elements.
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

QString addedPlayersCreateSql() {
    QStringList cols;
    for (const Column& c : kPlayerColumns)
        cols << QString::fromLatin1(c.name) +
                    (c.text ? QStringLiteral(" TEXT COLLATE NOCASE") : QStringLiteral(" REAL"));
    return QStringLiteral("Create table added_players (") + cols.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

QString addedMiscCreateSql() {
    QStringList cols;
    for (int i = 0; i < 46; ++i)
        cols << QStringLiteral("s%1 TEXT COLLATE NOCASE").arg(i, 2, 10, QLatin1Char('0'));
    return QStringLiteral("Create table added_misc (") + cols.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

QString recordCountText(const QString& name, qint64 value) {
    return name + QStringLiteral(" (") + QString::number(value) + QLatin1Char(')');
}
QString recordAverageText(const QString& name, double value) {
    return name + QStringLiteral(" (") + text::formatPattern(value, QStringLiteral("##0.0#")) +
           QLatin1Char(')');
}
QString recordPercentText(const QString& name, double value) {
    return name + QStringLiteral(" (") + text::formatPattern(value, QStringLiteral("##0.0#")) +
           QStringLiteral("%)");
}
QString recordRatingText(const QString& name, double value) {
    return name + QStringLiteral(" (") + text::formatPattern(value, QStringLiteral("00.00")) +
           QLatin1Char(')');
}

void recalculateStatistics(db::Database& conn, const QStringList& arrPlayers, int gameLimit,
                           RecalcProgress& progress) {
    // Statements are declared after the transaction so that they are gone
    // before a rollback runs.
    db::Transaction transaction(conn);

    Snapshot data(conn, arrPlayers);
    if (TableExists(conn, QStringLiteral("added_players")))
        conn.execute(QStringLiteral("drop table added_players"));
    if (TableExists(conn, QStringLiteral("added_misc")))
        conn.execute(QStringLiteral("drop table added_misc"));
    conn.execute(addedPlayersCreateSql());
    conn.execute(addedMiscCreateSql());

    const std::vector<RankingsRow>& rows = data.rankings();
    const int total = static_cast<int>(rows.size()) + 2;

    // Pass 1. A name that stands twice (in any letter case) makes one row,
    // in the place of its first occurrence, with the values of its last.
    struct Pending {
        PlayerStatsRecord record;
        const RankingsRow* row;
    };
    std::vector<Pending> pending;
    QHash<QString, size_t> rowOf;         // folded name -> pending row
    QHash<int, PlayerStatsRecord> byKey;  // computed once per name key
    progress.begin(RecalcPhase::Players, total);
    for (size_t i = 0; i < rows.size(); ++i) {
        progress.step(RecalcPhase::Players, static_cast<int>(i) + 1, total);
        const RankingsRow& r = rows[i];
        PlayerStatsRecord rec;
        auto cached = byKey.constFind(r.key);
        if (r.key >= 0 && cached != byKey.constEnd()) {
            rec = *cached;
            rec.name = r.player;
        } else {
            rec = data.ComputePlayerStats(r.player);
            if (r.key >= 0) byKey.insert(r.key, rec);
        }
        const QString k = fold(r.player);
        auto at = rowOf.constFind(k);
        if (at == rowOf.constEnd()) {
            rowOf.insert(k, pending.size());
            pending.push_back({rec, &r});
        } else {
            pending[*at] = {rec, &r};
        }
    }

    // Pass 2: how many rows name the player among their easiest (hardest)
    // opponents, each row counted once.
    QHash<QString, int> easiest, hardest;
    for (const Pending& p : pending) {
        auto tally = [](QHash<QString, int>& counts, const QString& a, const QString& b,
                        const QString& c) {
            QStringList names{fold(a), fold(b), fold(c)};
            names.removeDuplicates();
            for (const QString& n : names) ++counts[n];
        };
        tally(easiest, p.record.easy1, p.record.easy2, p.record.easy3);
        tally(hardest, p.record.hard1, p.record.hard2, p.record.hard3);
    }
    progress.begin(RecalcPhase::Opponents, total);
    for (size_t i = 0; i < rows.size(); ++i)
        progress.step(RecalcPhase::Opponents, static_cast<int>(i) + 1, total);

    {
        QStringList marks;
        for (int i = 0; i < 38; ++i) marks << QStringLiteral("?");
        db::Statement insert = conn.prepare(QStringLiteral("insert into added_players values (") +
                                            marks.join(QLatin1Char(',')) + QLatin1Char(')'));
        for (Pending& p : pending) {
            const QString k = fold(p.record.name);
            p.record.easiestfor = text::clampInt16(easiest.value(k));
            p.record.hardestfor = text::clampInt16(hardest.value(k));
            insert.reset();
            insert.bindAll(rowValues(p.record, *p.row));
            insert.run();
        }
    }

    const MiscRecords misc = ComputeMiscRecords(conn, data, arrPlayers, gameLimit, progress);
    {
        QStringList marks;
        for (int i = 0; i < 46; ++i) marks << QStringLiteral("?");
        conn.execute(QStringLiteral("insert into added_misc values (") +
                         marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                     QVariantList(misc.begin(), misc.end()));
    }
    transaction.commit();
}

}  // namespace orvex::engine

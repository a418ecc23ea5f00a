#include "windows/reads/DiagramReads.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <tuple>

#include "engine/Queries.h"
#include "engine/TournamentNames.h"
#include "platform/text/CaseFold.h"
#include "reads/CellText.h"

namespace orvex::windows {

QString DiagramGame::winnerName() const {
    return winner == 0 ? home : (winner == 1 ? away : QString());
}

QString DiagramGame::loserName() const {
    return winner == 0 ? away : (winner == 1 ? home : QString());
}

namespace {

// The diagrams and their sizes in pixels when their content fits.
struct DiagramInfo {
    const char* name;
    int width, height;
};
constexpr std::array<DiagramInfo, 8> kDiagrams{{
    {"GR7R1", 954, 300},
    {"GR7R2", 638, 302},
    {"GR7OUT", 328, 290},
    {"GR7OFF", 618, 300},
    {"GR7CUP", 732, 348},
    {"WC1PLOFF", 930, 328},
    {"WC2PLOFF", 936, 328},
    {"WC2PLOUT", 932, 456},
}};

// A column of a World Cup tree: the phases whose games it holds, in the
// order it draws them (the final above the match for third place).
struct StageColumn {
    const char* title;
    std::array<const char*, 2> phases;  // nullptr after the last
};
constexpr std::array<StageColumn, 3> kPlayoffColumns{{
    {"Quarter Finals", {"Quarter Finals", nullptr}},
    {"Semi Finals", {"Semi Finals", nullptr}},
    {"Finals", {"Final", "3rd Place Final"}},
}};
constexpr std::array<const char*, 2> kPlayoutGroups{"Playouts Round 1 Group I",
                                                    "Playouts Round 1 Group J"};
constexpr std::array<StageColumn, 2> kPlayoutColumns{{
    {"Playouts Semi Finals", {"Playouts Semi Finals", nullptr}},
    {"Playouts Final", {"Playouts Final", nullptr}},
}};

QString missingGames(const QString& what) {
    return QStringLiteral("No \"%1\" games in this database").arg(what);
}
QString missingTournament(const QString& tournament) {
    return QStringLiteral("No games of %1 in this database").arg(tournament);
}

std::optional<int> goals(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Every game of the tournament, as it was entered.
std::vector<DiagramGame> readGames(db::Database& db, const QString& tournament) {
    std::vector<DiagramGame> games;
    for (db::Recordset rs = db.query(QStringLiteral("select id, phase, [TEAM A], [TEAM B], A, B, "
                                                    "EXTRA from scores "
                                                    "where tournament collate nocase = ? "
                                                    "order by id"),
                                     {tournament});
         !rs.eof(); rs.moveNext()) {
        DiagramGame g;
        g.id = rs.field(0).toLongLong();
        g.phase = reads::cellText(rs.field(1));
        g.home = reads::cellText(rs.field(2));
        g.away = reads::cellText(rs.field(3));
        g.goalsHome = goals(rs.field(4));
        g.goalsAway = goals(rs.field(5));
        g.extra = reads::cellText(rs.field(6));
        games.push_back(g);
    }
    return games;
}

// Final places in the tournament's standings, by folded name.
using Places = std::map<QString, int>;
Places readPlaces(db::Database& db, const QString& tournament) {
    Places places;
    for (db::Recordset rs = db.query(
             QStringLiteral("select player, p from tables where tournament collate nocase = ? "
                            "order by rowid"),
             {tournament});
         !rs.eof(); rs.moveNext()) {
        const std::optional<int> p = goals(rs.field(1));
        if (p) places.emplace(text::foldCase(reads::cellText(rs.field(0))), *p);
    }
    return places;
}

// A group's stored table in the World Cup's group-standings table; none
// when the database has no such table.
std::vector<StandingRow> readStoredTable(db::Database& db, const QString& table,
                                         const QString& key) {
    std::vector<StandingRow> rows;
    if (!engine::TableExists(db, table)) return rows;
    for (db::Recordset rs = db.query(QStringLiteral("select p, player, g, w, d, l, gs, gc, pts "
                                                    "from %1 where tournament collate nocase = ? "
                                                    "order by rowid")
                                         .arg(db::quotedName(table)),
                                     {key});
         !rs.eof(); rs.moveNext()) {
        StandingRow r;
        QString* cells[] = {&r.pos, &r.player, &r.g, &r.w, &r.d, &r.l, &r.gs, &r.gc, &r.pts};
        for (int i = 0; i < 9; ++i) *cells[i] = reads::cellText(rs.field(i));
        rows.push_back(r);
    }
    return rows;
}

// A league table from the group's games, for a group whose table the
// database does not keep: three points for a win and one for a draw,
// ordered by points, goal difference and goals scored, and then as the
// players first played. A game without a score counts for nobody.
std::vector<StandingRow> tableFromGames(const std::vector<DiagramGame>& games) {
    struct Tally {
        QString name;
        int g = 0, w = 0, d = 0, l = 0, gs = 0, gc = 0;
        int pts() const { return 3 * w + d; }
    };
    std::vector<Tally> tallies;
    std::map<QString, size_t> index;
    const auto of = [&](const QString& name) {
        const auto [it, added] = index.emplace(text::foldCase(name), tallies.size());
        if (added) tallies.push_back({name});
        return it->second;
    };
    for (const DiagramGame& game : games) {
        const size_t homeIndex = of(game.home), awayIndex = of(game.away);
        if (!game.goalsHome || !game.goalsAway) continue;
        Tally& home = tallies[homeIndex];
        Tally& away = tallies[awayIndex];
        const auto count = [](Tally& t, int scored, int conceded) {
            ++t.g;
            t.gs += scored;
            t.gc += conceded;
            (scored > conceded ? t.w : (scored == conceded ? t.d : t.l)) += 1;
        };
        count(home, *game.goalsHome, *game.goalsAway);
        count(away, *game.goalsAway, *game.goalsHome);
    }
    std::stable_sort(tallies.begin(), tallies.end(), [](const Tally& a, const Tally& b) {
        if (a.pts() != b.pts()) return a.pts() > b.pts();
        if (a.gs - a.gc != b.gs - b.gc) return a.gs - a.gc > b.gs - b.gc;
        return a.gs > b.gs;
    });
    std::vector<StandingRow> rows;
    for (size_t i = 0; i < tallies.size(); ++i) {
        const Tally& t = tallies[i];
        const auto n = [](int v) { return QString::number(v); };
        rows.push_back({n(static_cast<int>(i) + 1), t.name, n(t.g), n(t.w), n(t.d), n(t.l), n(t.gs),
                        n(t.gc), n(t.pts())});
    }
    return rows;
}

// Marks the table's players who play one of the onward games.
void markGoingThrough(std::vector<StandingRow>& table, const std::vector<DiagramGame>& onward) {
    for (StandingRow& row : table)
        row.goesThrough = std::any_of(onward.begin(), onward.end(), [&](const DiagramGame& g) {
            return text::sameName(g.home, row.player) || text::sameName(g.away, row.player);
        });
}

std::vector<DiagramGame> gamesOfPhase(const std::vector<DiagramGame>& games, const QString& phase) {
    std::vector<DiagramGame> out;
    std::copy_if(games.begin(), games.end(), std::back_inserter(out),
                 [&](const DiagramGame& g) { return text::sameName(g.phase, phase); });
    return out;
}

// The decisive figures in a remark such as "pen 5-4" (the home side's
// first), or nullopt when it holds none that differ.
std::optional<int> winnerByExtra(const QString& extra) {
    static const QRegularExpression pair(QStringLiteral("(\\d+)\\s*[-:]\\s*(\\d+)"));
    const QRegularExpressionMatch m = pair.match(extra);
    if (!m.hasMatch()) return std::nullopt;
    const int home = m.captured(1).toInt(), away = m.captured(2).toInt();
    if (home == away) return std::nullopt;
    return home > away ? 0 : 1;
}

// Who won a knock-out game: the goals; for a draw, the better final place
// in the tournament's standings (a knock-out winner always ends above the
// player he beat), then the figures of the remark, then the one of the two
// who plays on.
int knockoutWinner(const DiagramGame& g, const Places& places, bool homePlaysOn, bool awayPlaysOn) {
    if (g.goalsHome && g.goalsAway && *g.goalsHome != *g.goalsAway)
        return *g.goalsHome > *g.goalsAway ? 0 : 1;
    const auto home = places.find(text::foldCase(g.home));
    const auto away = places.find(text::foldCase(g.away));
    if (home != places.end() && away != places.end() && home->second != away->second)
        return home->second < away->second ? 0 : 1;
    if (const std::optional<int> byExtra = winnerByExtra(g.extra)) return *byExtra;
    if (homePlaysOn != awayPlaysOn) return homePlaysOn ? 0 : 1;
    return -1;
}

// A game's label within its column: "Semi Final 2" in a column of "Semi
// Finals", the title itself for a column's only game.
QString matchLabel(const QString& title, size_t index, size_t count) {
    if (count <= 1) return title;
    const QString number = QString::number(index + 1);
    if (title.endsWith(QLatin1String("Finals")))
        return title.chopped(1) + QLatin1Char(' ') + number;
    return title + QStringLiteral(" - Game ") + number;
}

// A knock-out tree under construction: the columns' games, then who won
// each, the order top to bottom and the links between the games.
struct Tree {
    std::vector<BracketColumn> columns;

    // Where each player plays next after a game: the first game of a later
    // column (the nearest column, then the first entered) that he plays.
    std::optional<std::pair<int, int>> nextGameOf(const QString& player, size_t column) const {
        for (size_t c = column + 1; c < columns.size(); ++c) {
            std::optional<std::pair<int, int>> best;
            for (size_t m = 0; m < columns[c].matches.size(); ++m) {
                const DiagramGame& g = columns[c].matches[m].game;
                if (!text::sameName(g.home, player) && !text::sameName(g.away, player)) continue;
                if (!best || g.id < columns[c].matches[static_cast<size_t>(best->second)].game.id)
                    best = std::pair{static_cast<int>(c), static_cast<int>(m)};
            }
            if (best) return best;
        }
        return std::nullopt;
    }

    void decideWinners(const Places& places) {
        for (size_t c = 0; c < columns.size(); ++c)
            for (BracketMatch& m : columns[c].matches)
                m.game.winner =
                    knockoutWinner(m.game, places, nextGameOf(m.game.home, c).has_value(),
                                   nextGameOf(m.game.away, c).has_value());
    }

    // Links each game to its players' next games.
    void link() {
        for (size_t c = 0; c < columns.size(); ++c)
            for (BracketMatch& m : columns[c].matches) {
                m.winnerColumn = m.winnerMatch = m.loserColumn = m.loserMatch = -1;
                if (m.game.winner < 0) continue;
                if (const auto next = nextGameOf(m.game.winnerName(), c))
                    std::tie(m.winnerColumn, m.winnerMatch) = *next;
                if (const auto next = nextGameOf(m.game.loserName(), c))
                    std::tie(m.loserColumn, m.loserMatch) = *next;
            }
    }

    // Orders each column by the games its games feed, from the last column
    // back, so that two games meeting in the next round stand together, the
    // winner of the home side's feeder above. Games that feed none go last.
    void arrange() {
        link();
        for (size_t c = columns.size(); c-- > 1;) {
            std::vector<BracketMatch>& matches = columns[c - 1].matches;
            const auto key = [&](const BracketMatch& m) {
                // The winner's next game; with no winner known, the next
                // game of either player.
                std::optional<std::pair<int, int>> next;
                QString player;
                if (m.winnerColumn >= 0) {
                    next = std::pair{m.winnerColumn, m.winnerMatch};
                    player = m.game.winnerName();
                } else if (m.game.winner < 0) {
                    for (const QString& p : {m.game.home, m.game.away})
                        if (!next) {
                            next = nextGameOf(p, c - 1);
                            player = p;
                        }
                }
                if (!next) return std::tuple{1, 0, 0, 0};
                const DiagramGame& target = columns[static_cast<size_t>(next->first)]
                                                .matches[static_cast<size_t>(next->second)]
                                                .game;
                const int side = text::sameName(target.home, player) ? 0 : 1;
                return std::tuple{0, next->second, next->first, side};
            };
            std::stable_sort(
                matches.begin(), matches.end(),
                [&](const BracketMatch& a, const BracketMatch& b) { return key(a) < key(b); });
            link();
        }
    }
};

// The World Cup tree of those columns, from the games of its phases.
Tree stageTree(const std::vector<DiagramGame>& games, std::span<const StageColumn> stages) {
    Tree tree;
    for (const StageColumn& stage : stages) {
        BracketColumn column;
        column.title = QString::fromLatin1(stage.title);
        const size_t phases = stage.phases[1] ? 2 : 1;
        QStringList missing;
        for (size_t p = 0; p < phases; ++p) {
            const QString phase = QString::fromLatin1(stage.phases[p]);
            const std::vector<DiagramGame> played = gamesOfPhase(games, phase);
            if (played.empty()) missing << missingGames(phase);
            for (size_t i = 0; i < played.size(); ++i)
                column.matches.push_back(
                    {phases > 1 ? phase : matchLabel(phase, i, played.size()), played[i]});
        }
        column.missing = missing.join(QLatin1Char('\n'));
        tree.columns.push_back(column);
    }
    return tree;
}

// A tree from games stored under one phase (or none) in the order they
// were played: a game stands one column after the latest game that either
// of its players played before. A first-round game that feeds no later
// game while others do is a game for a lower place and goes to the last
// column.
Tree playedTree(const std::vector<DiagramGame>& games, const std::vector<QString>& stages,
                const QString& emptyTitle, const QString& missing) {
    Tree tree;
    if (games.empty()) {
        tree.columns.push_back({emptyTitle, {}, missing});
        return tree;
    }
    std::vector<size_t> depth(games.size(), 0);
    std::map<QString, size_t> lastGame;
    for (size_t i = 0; i < games.size(); ++i) {
        for (const QString& p : {games[i].home, games[i].away}) {
            const auto it = lastGame.find(text::foldCase(p));
            if (it != lastGame.end()) depth[i] = std::max(depth[i], depth[it->second] + 1);
        }
        for (const QString& p : {games[i].home, games[i].away}) lastGame[text::foldCase(p)] = i;
    }
    const size_t last = *std::max_element(depth.begin(), depth.end());
    if (last > 0) {
        const auto playsAgain = [&](size_t i) {
            for (const QString& p : {games[i].home, games[i].away})
                if (lastGame.at(text::foldCase(p)) != i) return true;
            return false;
        };
        bool anyFeeds = false;
        for (size_t i = 0; i < games.size(); ++i) anyFeeds |= depth[i] == 0 && playsAgain(i);
        if (anyFeeds)
            for (size_t i = 0; i < games.size(); ++i)
                if (depth[i] == 0 && !playsAgain(i)) depth[i] = last;
    }
    tree.columns.resize(last + 1);
    std::vector<std::vector<QString>> columnStages(last + 1);
    for (size_t i = 0; i < games.size(); ++i) {
        tree.columns[depth[i]].matches.push_back({QString(), games[i]});
        columnStages[depth[i]].push_back(stages[i]);
    }
    for (size_t c = 0; c <= last; ++c) {
        const std::vector<QString>& s = columnStages[c];
        const bool oneStage =
            !s.front().isEmpty() && std::all_of(s.begin(), s.end(), [&](const QString& x) {
                return text::sameName(x, s.front());
            });
        const size_t fromEnd = last - c;
        const size_t count = tree.columns[c].matches.size();
        QString title;
        if (oneStage)
            title = s.front();
        else if (fromEnd == 0)
            title = count == 1 ? QStringLiteral("Final") : QStringLiteral("Finals");
        else if (fromEnd == 1)
            title = QStringLiteral("Semi Finals");
        else if (fromEnd == 2)
            title = QStringLiteral("Quarter Finals");
        else
            title = QStringLiteral("Round %1").arg(c + 1);
        tree.columns[c].title = title;
    }
    return tree;
}

// The labels of a played tree's games, once their winners are known: in
// the last column the game between two winners of their games before is
// the final and the one between two losers the match for third place.
void labelPlayedTree(Tree& tree, const std::vector<DiagramGame>& games,
                     const std::map<qint64, QString>& stageOf) {
    const auto lastResult = [&](const QString& player, qint64 before) {
        int result = -1;  // -1 no game before, 1 won, 0 lost
        for (const DiagramGame& g : games) {
            if (g.id >= before) break;
            if (!text::sameName(g.home, player) && !text::sameName(g.away, player)) continue;
            result = g.winner < 0 ? -1 : (text::sameName(g.winnerName(), player) ? 1 : 0);
        }
        return result;
    };
    for (size_t c = 0; c < tree.columns.size(); ++c) {
        BracketColumn& column = tree.columns[c];
        const size_t count = column.matches.size();
        for (size_t i = 0; i < count; ++i) {
            BracketMatch& m = column.matches[i];
            if (c + 1 < tree.columns.size() || tree.columns.size() == 1) {
                m.label = matchLabel(column.title, i, count);
                continue;
            }
            const int home = lastResult(m.game.home, m.game.id);
            const int away = lastResult(m.game.away, m.game.id);
            const QString stage = stageOf.at(m.game.id);
            if (home == 1 && away == 1)
                m.label = QStringLiteral("Final");
            else if (home == 0 && away == 0)
                m.label = QStringLiteral("3rd Place Final");
            else
                m.label = stage.isEmpty() ? QStringLiteral("Placing game") : stage;
        }
        if (c + 1 == tree.columns.size() && tree.columns.size() > 1) {
            // The final above the others.
            std::stable_sort(column.matches.begin(), column.matches.end(),
                             [](const BracketMatch& a, const BracketMatch& b) {
                                 const auto rank = [](const BracketMatch& m) {
                                     return m.label == QLatin1String("Final")             ? 0
                                            : m.label == QLatin1String("3rd Place Final") ? 1
                                                                                          : 2;
                                 };
                                 return rank(a) < rank(b);
                             });
        }
    }
}

// The tree in its order; its winner is the winner of the game of the last
// round labelled as its final.
void finishTree(Diagram& d, Tree& tree, const QString& finalLabel) {
    tree.arrange();
    d.columns = std::move(tree.columns);
    if (d.columns.empty()) return;
    for (const BracketMatch& m : d.columns.back().matches)
        if (m.label == finalLabel) {
            d.winner = m.game.winnerName();
            break;
        }
}

// ---- World Cups --------------------------------------------------------------

void readWorldCupTree(db::Database& db, Diagram& d, int number, bool playout) {
    const QString name = engine::worldCupName(number);
    d.title =
        name + (playout ? QStringLiteral(" - PlayOut Tree") : QStringLiteral(" - Playoff Tree"));
    const std::vector<DiagramGame> games = readGames(db, name);
    if (games.empty()) {
        d.missing = missingTournament(name);
        return;
    }
    const Places places = readPlaces(db, name);
    const std::span<const StageColumn> stages =
        playout ? std::span<const StageColumn>(kPlayoutColumns) : kPlayoffColumns;
    Tree tree = stageTree(games, stages);
    tree.decideWinners(places);
    finishTree(d, tree, QString::fromLatin1(stages.back().phases[0]));
    if (!playout) return;
    std::vector<DiagramGame> onward;
    for (const BracketColumn& c : d.columns)
        for (const BracketMatch& m : c.matches) onward.push_back(m.game);
    const QString groupTable =
        QString::fromLatin1(engine::worldCups()[static_cast<size_t>(number - 1)].groupTable);
    for (const char* label : kPlayoutGroups) {
        const QString phase = QString::fromLatin1(label);
        DiagramGroup group;
        group.title = phase;
        group.games = gamesOfPhase(games, phase);
        group.table = readStoredTable(db, groupTable, engine::worldCupGroupKey(phase));
        if (group.table.empty()) group.table = tableFromGames(group.games);
        if (group.games.empty()) group.missing = missingGames(phase);
        markGoingThrough(group.table, onward);
        d.groups.push_back(group);
    }
}

// ---- Groningen VII -----------------------------------------------------------

// Whether a game's phase belongs to a round of Groningen VII: the round's
// name ("League Round 1") or that name without "League ", alone or
// followed by the name of a group or stage, which *rest receives.
bool inRound(const QString& phase, const QString& round, QString* rest) {
    const QString league = QStringLiteral("League ");
    QStringList names{round};
    if (round.startsWith(league)) names << round.mid(league.size());
    for (const QString& n : names) {
        if (text::sameName(phase, n)) {
            rest->clear();
            return true;
        }
        if (phase.size() > n.size() && phase.at(n.size()) == QLatin1Char(' ') &&
            text::sameName(phase.left(n.size()), n)) {
            QString r = phase.mid(n.size());
            while (!r.isEmpty() && (r.front() == QLatin1Char(' ') || r.front() == QLatin1Char('-')))
                r.remove(0, 1);
            *rest = r;
            return true;
        }
    }
    return false;
}

std::vector<DiagramGame> roundGames(const std::vector<DiagramGame>& games, const QString& round,
                                    std::vector<QString>* stages = nullptr) {
    std::vector<DiagramGame> out;
    for (const DiagramGame& g : games) {
        QString rest;
        if (!inRound(g.phase, round, &rest)) continue;
        out.push_back(g);
        if (stages) stages->push_back(rest);
    }
    return out;
}

QString roundCaption(size_t index) {
    return QString::fromUtf8(engine::groningenRounds()[index].caption);
}

// A league round: one group per phase of the round, and within a phase
// one group per set of players who played one another.
std::vector<DiagramGroup> leagueGroups(const std::vector<DiagramGame>& games,
                                       const QString& round) {
    std::vector<QString> stages;
    const std::vector<DiagramGame> played = roundGames(games, round, &stages);
    if (played.empty()) return {{round, {}, {}, missingGames(round)}};
    std::vector<DiagramGroup> groups;
    std::vector<QString> phases;
    for (size_t i = 0; i < played.size(); ++i)
        if (std::none_of(phases.begin(), phases.end(),
                         [&](const QString& p) { return text::sameName(p, played[i].phase); }))
            phases.push_back(played[i].phase);
    for (const QString& phase : phases) {
        std::vector<DiagramGame> own;
        QString rest;
        for (size_t i = 0; i < played.size(); ++i)
            if (text::sameName(played[i].phase, phase)) {
                own.push_back(played[i]);
                rest = stages[i];
            }
        // The players' groups: each game joins its two players'.
        std::map<QString, size_t> groupOf;
        std::vector<size_t> parent;
        const auto find = [&](size_t x) {
            while (parent[x] != x) x = parent[x] = parent[parent[x]];
            return x;
        };
        const auto node = [&](const QString& player) {
            const auto [it, added] = groupOf.emplace(text::foldCase(player), parent.size());
            if (added) parent.push_back(parent.size());
            return it->second;
        };
        for (const DiagramGame& g : own) {
            const size_t a = find(node(g.home)), b = find(node(g.away));
            if (a != b) parent[std::max(a, b)] = std::min(a, b);
        }
        std::vector<size_t> roots;
        std::map<size_t, std::vector<DiagramGame>> byRoot;
        for (const DiagramGame& g : own) {
            const size_t r = find(groupOf.at(text::foldCase(g.home)));
            if (!byRoot.count(r)) roots.push_back(r);
            byRoot[r].push_back(g);
        }
        for (size_t k = 0; k < roots.size(); ++k) {
            DiagramGroup group;
            const QString letter(QChar(static_cast<char16_t>(u'A' + k % 26)));
            if (roots.size() == 1)
                group.title = rest.isEmpty() ? round : rest;
            else
                group.title = rest.isEmpty() ? QStringLiteral("Group ") + letter
                                             : rest + QStringLiteral(" (") + letter + ')';
            group.games = byRoot[roots[k]];
            group.table = tableFromGames(group.games);
            groups.push_back(group);
        }
    }
    return groups;
}

void readGroningen(db::Database& db, Diagram& d, size_t round) {
    const QString tournament = QString::fromLatin1(engine::kGroningenTournament);
    const QString caption = roundCaption(round);
    d.title = tournament + QStringLiteral(" - ") + caption;
    const std::vector<DiagramGame> games = readGames(db, tournament);
    const bool cup = round == 4;
    const QString cupTournament = QString::fromLatin1(engine::kGroningenCupTournament);
    const std::vector<DiagramGame> cupGames = cup ? readGames(db, cupTournament) : games;
    if (games.empty() && cupGames.empty()) {
        d.missing = missingTournament(tournament);
        return;
    }
    if (round <= 2) {
        d.groups = leagueGroups(games, caption);
        // Who goes on from round 1 plays round 2; from round 2, the
        // playoffs. The playouts lead nowhere further.
        if (round < 2) {
            const std::vector<DiagramGame> onward =
                roundGames(games, roundCaption(round == 0 ? 1 : 3));
            for (DiagramGroup& g : d.groups) markGoingThrough(g.table, onward);
        }
        return;
    }
    // The playoffs, or the cup: its own tournament, or a phase "Cup" of
    // Groningen VII.
    std::vector<QString> stages;
    std::vector<DiagramGame> played;
    if (cup && !cupGames.empty()) {
        played = cupGames;
        for (const DiagramGame& g : played) stages.push_back(g.phase);
    } else {
        played = roundGames(games, caption, &stages);
    }
    const Places places = readPlaces(db, cup && !cupGames.empty() ? cupTournament : tournament);
    Tree tree = playedTree(played, stages, caption, missingGames(caption));
    tree.decideWinners(places);
    std::map<qint64, QString> stageOf;
    for (size_t i = 0; i < played.size(); ++i) stageOf[played[i].id] = stages[i];
    // The labels need the winners; the games list carries them too.
    std::vector<DiagramGame> decided;
    for (const BracketColumn& c : tree.columns)
        for (const BracketMatch& m : c.matches) decided.push_back(m.game);
    std::sort(decided.begin(), decided.end(),
              [](const DiagramGame& a, const DiagramGame& b) { return a.id < b.id; });
    labelPlayedTree(tree, decided, stageOf);
    finishTree(d, tree, QStringLiteral("Final"));
}

}  // namespace

QStringList diagramNames() {
    QStringList names;
    for (const DiagramInfo& info : kDiagrams) names << QString::fromLatin1(info.name);
    return names;
}

std::optional<Diagram> readDiagram(db::Database& db, const QString& name) {
    db::ReadTransaction moment(db);
    const auto info = std::find_if(kDiagrams.begin(), kDiagrams.end(), [&](const DiagramInfo& i) {
        return name.compare(QLatin1String(i.name), Qt::CaseInsensitive) == 0;
    });
    if (info == kDiagrams.end()) return std::nullopt;
    Diagram d;
    d.name = QString::fromLatin1(info->name);
    d.width = info->width;
    d.height = info->height;
    const size_t index = static_cast<size_t>(info - kDiagrams.begin());
    if (index < 5)
        readGroningen(db, d, index);
    else
        readWorldCupTree(db, d, index == 5 ? 1 : 2, index == 7);
    return d;
}

}  // namespace orvex::windows

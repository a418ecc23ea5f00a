/*
 * Puts the eleven World Cups into the calendar and plays each one phase by phase. runWorldCup()
 * follows the engine's list of phase labels, asks worldCupRange() which positions a phase is
 * played among, and plays it as a round of groups, a knock-out or a single game. Every phase but
 * the single game rearranges the positions that later phases draw on, so the labels must come in
 * playing order. World Cup V runs a second Competition for its separate cup.
 */
#include <QRegularExpression>
#include <QStringList>
#include <memory>
#include <stdexcept>

#include "SampleModel.h"
#include "engine/TournamentNames.h"

namespace orvex::sample::detail {

using engine::WorldCupInfo;

// The days the World Cups were held.
constexpr std::array<std::array<int, 3>, 11> kWorldCupDays{{
    {2002, 4, 20},
    {2003, 4, 26},
    {2004, 4, 17},
    {2005, 4, 23},
    {2006, 4, 22},
    {2007, 4, 21},
    {2008, 4, 19},
    {2009, 4, 18},
    {2010, 4, 17},
    {2011, 4, 16},
    {2011, 11, 19},
}};
// Players of each World Cup (World Cup V's cup has 24 more of its own).
constexpr std::array<int, 11> kWorldCupSize{16, 24, 32, 48, 32, 48, 40, 41, 34, 34, 34};
constexpr int kWorldCupVCupSize = 24;

// Which positions of the provisional order a phase is played among, where the
// label alone does not tell ("Places 9-16" and "29th Place Final" do). A rule
// names a label, or the labels of a round of groups ("Round 1 - Group").
struct RangeRule {
    // Counted from 1, unlike the arrays of days and sizes, which are read at the number less one.
    int worldCup;
    const char* label;
    int from, to;
};
// A side competition starts just below the main one. In World Cup IV places 17-48 enter the Orvex
// Cup, and each knock-out moves its winners to the upper half: 17-32, then 17-24, 17-20, and 17-18
// for the final, with the losing semi-finalists at 19-20. World Cup V's Orvex Cup starts at 1
// because it has a Competition of its own.
constexpr std::array<RangeRule, 40> kRangeRules{{
    {1, "Round 1 - Group", 1, 16},
    {1, "Round 2 - Group", 1, 16},
    {2, "Round 1 - Group", 1, 24},
    {2, "Round 2 - Group", 1, 16},
    {2, "Playouts Round 1 Group", 17, 24},
    {2, "Playouts Semi Finals", 17, 20},
    {2, "Playouts Final", 17, 18},
    {3, "Round 1 - Group", 1, 32},
    {3, "Round 2 - Group", 1, 16},
    {3, "Playouts Group", 17, 32},
    {3, "Playouts Semi Finals", 17, 20},
    {3, "Playouts Final", 17, 18},
    {4, "Round 1 - Group", 1, 48},
    {4, "Round 2 - Group", 1, 32},
    {4, "Round 3", 1, 16},
    {4, "Orvex Cup - Round 1", 17, 48},
    {4, "Orvex Cup - Round 2", 17, 32},
    {4, "Orvex Cup - Quarter Finals", 17, 24},
    {4, "Orvex Cup - Semi Finals", 17, 20},
    {4, "Orvex Cup - 3rd Place Final", 19, 20},
    {4, "Orvex Cup - Final", 17, 18},
    {5, "Round 1 - Group", 1, 32},
    {5, "Round 3", 1, 16},
    {5, "Orvex Cup Round 1 - Group", 1, 24},
    {5, "Orvex Cup Round 2", 1, 16},
    {6, "Round 1 - Group", 1, 48},
    {6, "Round 2", 1, 16},
    {6, "Game of Shame", 47, 48},
    {7, "Round 1 - Group", 1, 40},
    {7, "Round 2", 1, 16},
    {7, "Game of Shame", 39, 40},
    {7, "Fun Cup - Group", 33, 40},
    {8, "Round 1 Group", 1, 41},
    {8, "Round 2 Group", 1, 16},
    {8, "Silver Cup Group", 17, 32},
    {8, "Bronze Cup Group", 33, 40},
    {9, "Silver Cup - Group", 17, 24},
    {9, "Bronze Cup - Group", 25, 32},
    {10, "Silver Cup - Group", 17, 24},
    {10, "Bronze Cup - Group", 25, 32},
}};
// World Cups IX to XI share their first rounds.
constexpr std::array<RangeRule, 6> kLateRangeRules{{
    {9, "Round 1 - Group", 1, 34},
    {9, "Round 2 - Group", 1, 16},
    {10, "Round 1 - Group", 1, 34},
    {10, "Round 2 - Group", 1, 16},
    {11, "Round 1 - Group", 1, 34},
    {11, "Round 2 - Group", 1, 16},
}};

// The special tournaments in the order they were played: steps over their
// game names (indexes into SpecialTournament::games); a step of several names

void addWorldCupEvents(std::vector<Event>& events) {
    for (int n = 1; n <= 11; ++n) {
        const auto& d = kWorldCupDays[static_cast<size_t>(n - 1)];
        events.push_back({QDate(d[0], d[1], d[2]), EventKind::WorldCup, n, {}, {}});
    }
}

// Reads the range out of a phase name: "Places 9-16" gives 9 and 16, "29th Place Final" gives 29
// and 30. Positions start at 1, so a first value of 0 can stand for no match.
std::pair<int, int> parseRange(const QString& label) {
    if (label == QLatin1String("Final")) return {1, 2};
    if (label == QLatin1String("Semi Finals")) return {1, 4};
    if (label == QLatin1String("Quarter Finals")) return {1, 8};
    static const QRegularExpression places(QStringLiteral("^(?:Positions|Places) (\\d+)-(\\d+)$"));
    static const QRegularExpression placeFinal(
        QStringLiteral("^(\\d+)(?:st|nd|rd|th) Place Final$"));
    QRegularExpressionMatch m = places.match(label);
    if (m.hasMatch()) return {m.captured(1).toInt(), m.captured(2).toInt()};
    m = placeFinal.match(label);
    if (m.hasMatch()) return {m.captured(1).toInt(), m.captured(1).toInt() + 1};
    return {0, 0};
}

bool ruleMatches(const RangeRule& r, int worldCup, const QString& label) {
    if (r.worldCup != worldCup) return false;
    const QLatin1String rule(r.label);
    // The space keeps a rule to whole words: "Round 2" takes "Round 2" and "Round 2 - Group A",
    // but not "Round 20".
    return label == rule || label.startsWith(rule + QLatin1Char(' '));
}

// The rules are tried on the label first, and the general names on the stored phase after them. A
// phase that neither knows throws, so a new label can't be played among the wrong players
// unnoticed.
std::pair<int, int> worldCupRange(int worldCup, const QString& label, const QString& phase) {
    for (const RangeRule& r : kRangeRules)
        if (ruleMatches(r, worldCup, label)) return {r.from, r.to};
    for (const RangeRule& r : kLateRangeRules)
        if (ruleMatches(r, worldCup, label)) return {r.from, r.to};
    const auto range = parseRange(phase);
    if (range.first == 0)
        throw std::logic_error(QStringLiteral("no plan for World Cup %1 phase '%2'")
                                   .arg(worldCup)
                                   .arg(label)
                                   .toStdString());
    return range;
}

bool isGroupLabel(const QString& label) { return label.contains(QLatin1String("Group")); }
// The part that all groups of a round have in common: "Round 1 - Group A" and "Round 1 - Group B"
// both give "Round 1 - ". Meant for labels that pass isGroupLabel().
QString groupRound(const QString& label) {
    return label.left(label.lastIndexOf(QLatin1String("Group")));
}

void Generator::runWorldCup(const Event& e) {
    const int n = e.index;
    const WorldCupInfo& wc = engine::worldCups()[static_cast<size_t>(n - 1)];
    const int size = kWorldCupSize[static_cast<size_t>(n - 1)];
    const int cupSize = n == 5 ? kWorldCupVCupSize : 0;
    // One pick serves both competitions, so nobody plays in both. World Cup V takes 48 + 24 = 72
    // players: the first 48 in byRating()'s order play the World Cup and the rest its cup.
    const std::vector<int> roster = byRating(pick(size + cupSize, e.month(), {}));
    const QString name = QString::fromLatin1(wc.name);
    const int tp =
        addTp(name, e.date, QString::fromLatin1(engine::kWorldCupHost), size, false, false);
    Competition first(*this, std::vector<int>(roster.begin(), roster.begin() + size), e.month(),
                      true);
    std::unique_ptr<Competition> cup;
    int cupTp = -1;
    if (cupSize > 0) {
        cupTp = addTp(QString::fromLatin1(engine::kWorldCupVCupTournament), e.date,
                      QString::fromLatin1(engine::kWorldCupHost), cupSize, false, false);
        cup = std::make_unique<Competition>(
            *this, std::vector<int>(roster.begin() + size, roster.end()), e.month(), true);
    }
    const QStringList labels = engine::worldCupPhases(n);
    const QString groupTable = QString::fromLatin1(wc.groupTable);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QString& label = labels[i];
        // This label stands for all the games together, so there is nothing to play for it.
        if (label == QLatin1String(engine::kAllGamesPhase)) continue;
        const engine::PhaseGames where = engine::worldCupPhaseGames(n, label);
        // The cup exists only in World Cup V, so in the others every phase must carry the World
        // Cup's own name; any other name would dereference a null pointer.
        Competition& c = where.tournament == name ? first : *cup;
        const auto [from, to] = worldCupRange(n, label, where.phase);
        if (isGroupLabel(label)) {
            std::vector<GameKey> keys;
            std::vector<std::pair<QString, QString>> tablesOf;
            qsizetype j = i;
            // Gathers the neighbouring labels of the same round, because groups() has to deal the
            // players over all its groups in one call. Keys and tables grow together, so entry i
            // of each is the same group.
            for (; j < labels.size() && isGroupLabel(labels[j]) &&
                   groupRound(labels[j]) == groupRound(label);
                 ++j) {
                const engine::PhaseGames g = engine::worldCupPhaseGames(n, labels[j]);
                keys.push_back({g.tournament, g.phase});
                tablesOf.emplace_back(groupTable, engine::worldCupGroupKey(labels[j]));
            }
            c.groups(from, to, keys, tablesOf);
            // j is the first label after the round, and the loop's own increment moves i on to it.
            // The label at i always matches itself, so j is at least i + 1 and the loop can't
            // stall.
            i = j - 1;
        } else if (label == QLatin1String("Game of Shame")) {
            // Played as a single game because a knock-out would put the winner above the loser;
            // here both keep their positions.
            c.single(from, to, {where.tournament, where.phase});
        } else {
            c.knockout(from, to, {where.tournament, where.phase});
        }
    }
    // Read after the last phase, when the positions are final. The cup's rows carry its own name
    // and its own tournament row.
    for (Standing& s : first.standings(name, tp, false)) tables.push_back(s);
    if (cup)
        for (Standing& s :
             cup->standings(QString::fromLatin1(engine::kWorldCupVCupTournament), cupTp, false))
            tables.push_back(s);
}

}  // namespace orvex::sample::detail

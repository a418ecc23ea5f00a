// The tournament names as their callers use them: a World Cup known by its
// name in any case, the World Cup list that a name is looked up in, where a
// phase's games and group rows stand, and which tables and games each round
// of a special tournament's panel reads.
#include "engine/TournamentNames.h"

#include <gtest/gtest.h>

#include <QSet>

#include "support/TestSupport.h"

using namespace orvex;
using namespace orvex::engine;

namespace {

TEST(WorldCupNames, TheNumberOfAWorldCupFromItsNameInAnyCase) {
    const std::pair<const char*, int> cases[] = {
        {"World Cup I", 1},
        {"WORLD CUP IV", 4},
        {"world cup xi", 11},
        {"World cup Viii", 8},
        {" World Cup II ", 2},  // blanks around the name
        // World Cup V's cup is a tournament of its own, not World Cup V.
        {"World Cup V Orvex Cup", 0},
        {"World Cup", 0},
        {"World Cup XII", 0},
        {"World Cup IIII", 0},
        {"World Cup 5", 0},
        {"", 0},
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(worldCupNumber(QString::fromLatin1(name)), number) << name;
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(worldCupNumber(worldCupName(n)), n);
        // Element n - 1 of the table is World Cup n.
        EXPECT_EQ(worldCups()[static_cast<size_t>(n - 1)].number, n);
        EXPECT_EQ(QString::fromLatin1(worldCups()[static_cast<size_t>(n - 1)].groupTable),
                  worldCupName(n) + QStringLiteral(" Tables"));
    }
    EXPECT_TRUE(worldCupName(0).isEmpty());
    EXPECT_TRUE(worldCupName(12).isEmpty());
}

// A tournament name is looked up in the list of World Cups by the first
// item that holds it in capitals, so "World Cup I" must not land on
// "World Cup II" or "World Cup IX".
TEST(WorldCupNames, EveryNameFindsItsOwnItemFirstInTheList) {
    for (int n = 1; n <= 11; ++n) {
        const QString wanted = worldCupName(n).toUpper();
        int found = -1;
        for (int i = 0; i < 11 && found < 0; ++i)
            if (QString::fromLatin1(worldCups()[static_cast<size_t>(i)].listItem)
                    .toUpper()
                    .contains(wanted))
                found = i;
        EXPECT_EQ(found, n - 1) << wanted.toStdString();
    }
}

TEST(WorldCupPhases, EveryListStartsWithAGroupAndEndsWithTheWholeWorldCup) {
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        const QStringList labels = worldCupPhases(n);
        ASSERT_GE(labels.size(), 2);
        // Choosing a World Cup loads its first phase at once: a first-round
        // group, with its table.
        EXPECT_TRUE(labels.first().startsWith(QLatin1String("Round 1")));
        EXPECT_EQ(worldCupGroupKey(labels.first()), QLatin1String("Group A"));
        EXPECT_EQ(labels.last(), QLatin1String(kAllGamesPhase));
        // The label is the key of the phase's games: one item per phase.
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    }
    EXPECT_TRUE(worldCupPhases(0).isEmpty());
    EXPECT_TRUE(worldCupPhases(12).isEmpty());
}

// World Cup IV played its cup inside the World Cup, World Cup V as a
// tournament of its own whose phases are the labels less the cup's name.
TEST(WorldCupPhases, TheCupPhasesOfWorldCupsIVAndV) {
    const QLatin1String cup(kOrvexCupName);
    int cupPhases[2] = {0, 0};
    for (int n : {4, 5}) {
        for (const QString& label : worldCupPhases(n)) {
            const PhaseGames games = worldCupPhaseGames(n, label);
            if (!label.startsWith(cup)) {
                EXPECT_EQ(games.tournament, worldCupName(n)) << label.toStdString();
                continue;
            }
            ++cupPhases[n - 4];
            if (n == 4) {
                EXPECT_EQ(games.tournament, QLatin1String("World Cup IV"));
                EXPECT_EQ(games.phase, label);
            } else {
                EXPECT_EQ(games.tournament, QLatin1String(kWorldCupVCupTournament));
                EXPECT_EQ(cup + QLatin1Char(' ') + games.phase, label);
                EXPECT_FALSE(games.phase.startsWith(QLatin1Char(' '))) << label.toStdString();
            }
        }
    }
    EXPECT_GT(cupPhases[0], 0);
    EXPECT_GT(cupPhases[1], 0);
}

// Phase labels that stored games and group rows are kept under, which the
// lists must offer as they stand (the lists differ from one World Cup to
// the next in these points).
TEST(WorldCupPhases, OfferTheLabelsTheStoredGamesUse) {
    const std::pair<int, const char*> cases[] = {
        {8, "Round 1 Group A"},
        {9, "Bronze Cup - Group J"},
        {10, "Bronze Cup - Group K"},
        {5, "Positions 17-32"},
        {6, "Places 17-32"},
        {7, "Fun Cup - Group 33-40"},
        {4, "Orvex Cup - Final"},
        {5, "Orvex Cup Round 1 - Group I"},
        {2, "Playouts Round 1 Group I"},
        {3, "Playouts Group W"},
    };
    for (const auto& [n, label] : cases)
        EXPECT_TRUE(worldCupPhases(n).contains(QLatin1String(label))) << n << " " << label;
    EXPECT_FALSE(worldCupPhases(9).contains(QStringLiteral("Bronze Cup - Group K")));
    EXPECT_FALSE(worldCupPhases(5).contains(QStringLiteral("Places 17-32")));
}

TEST(WorldCupPhases, GroupKeysAndWhereThePhaseGamesStand) {
    struct Case {
        int wc;
        const char* label;
        const char* key;
        const char* tournament;
        const char* phase;
    } cases[] = {
        {1, "Round 1 - Group A", "Group A", "World Cup I", "Round 1 - Group A"},
        {8, "Round 1 Group A", "Group A", "World Cup VIII", "Round 1 Group A"},
        {2, "Playouts Round 1 Group I", "Group I", "World Cup II", "Playouts Round 1 Group I"},
        {2, "Quarter Finals", " Finals", "World Cup II", "Quarter Finals"},
        {2, "Final", "Final", "World Cup II", "Final"},
        {6, "Places 17-32", "s 17-32", "World Cup VI", "Places 17-32"},
        {7, "Fun Cup - Group 33-40", "Group 33-40", "World Cup VII", "Fun Cup - Group 33-40"},
        {7, "fun cup - group 33-40", "Group 33-40", "World Cup VII", "fun cup - group 33-40"},
        {4, "Orvex Cup - Round 1", "Round 1", "World Cup IV", "Orvex Cup - Round 1"},
        {5, "Orvex Cup Round 1 - Group I", "Group I", "World Cup V Orvex Cup", "Round 1 - Group I"},
        {5, "Orvex Cup Final", "p Final", "World Cup V Orvex Cup", "Final"},
        {5, "All games (final results)", "esults)", "World Cup V", ""},
    };
    for (const Case& c : cases) {
        const QString label = QString::fromLatin1(c.label);
        EXPECT_EQ(worldCupGroupKey(label), QLatin1String(c.key)) << c.label;
        const PhaseGames games = worldCupPhaseGames(c.wc, label);
        EXPECT_EQ(games.tournament, QLatin1String(c.tournament)) << c.label;
        EXPECT_EQ(games.phase, QLatin1String(c.phase)) << c.label;
    }
}

TEST(SpecialTournaments, AreKnownByNameInAnyCaseAndTheirDay) {
    const QDateTime milanDay(QDate(2003, 5, 10), QTime(0, 0));
    const SpecialTournament* milan = findSpecialTournament(QStringLiteral("Milan"), milanDay);
    ASSERT_NE(milan, nullptr);
    EXPECT_STREQ(milan->panel, "fraMilan");
    EXPECT_EQ(findSpecialTournament(QStringLiteral("Milan"), milanDay.addDays(1)), nullptr);
    EXPECT_EQ(findSpecialTournament(QStringLiteral("Milan"), QDateTime()), nullptr);
    EXPECT_EQ(findSpecialTournament(QStringLiteral("Milan"), milanDay.addSecs(3600)), nullptr);
    EXPECT_EQ(findSpecialTournament(QStringLiteral("Milan V"), milanDay), nullptr);
    EXPECT_TRUE(isGroningen(QStringLiteral("groningen vii")));
    EXPECT_FALSE(isGroningen(QStringLiteral("Groningen VIII")));
    for (const SpecialTournament& t : specialTournaments())
        EXPECT_EQ(findSpecialTournament(QString::fromLatin1(t.upperName).toLower(),
                                        QDateTime(t.date(), QTime(0, 0))),
                  &t);
}

// Each panel's rounds: "Overall" reads the final standings and every game
// of the tournament; each league round reads the group table under its
// key; and every stored phase is the games of exactly one round.
TEST(SpecialTournaments, EachRoundReadsItsTableAndItsGames) {
    test::TempDir dir;
    auto db = test::makeDatabase(dir.file(QStringLiteral("s.sqlite")),
                                 QStringLiteral("create table scores (id integer primary key, "
                                                "tournament text collate nocase, phase text)"));
    for (const SpecialTournament& t : specialTournaments()) {
        SCOPED_TRACE(t.upperName);
        ASSERT_FALSE(t.rounds.empty());
        const SpecialRound& overall = t.rounds[0];
        EXPECT_STREQ(overall.item, "Overall");
        EXPECT_STREQ(overall.table, "tables");
        EXPECT_STREQ(overall.tableKey, t.tablesName);

        // The tournament's games, stored as the maintainer stores them.
        db->execute(QStringLiteral("delete from scores"));
        for (const char* name : t.games) {
            if (t.gamesTournament)
                db->execute(QStringLiteral("insert into scores (tournament, phase) values (?, ?)"),
                            {QString::fromLatin1(t.gamesTournament), QString::fromLatin1(name)});
            else
                db->execute(QStringLiteral("insert into scores (tournament) values (?)"),
                            {QString::fromLatin1(name)});
        }
        const int stored = static_cast<int>(t.games.size());
        if (overall.match == GamesMatch::Like) {
            EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from scores where tournament "
                                                "like ?"),
                                 {QString::fromLatin1(overall.gamesKey)})
                          .toInt(),
                      stored);
        } else {
            ASSERT_EQ(overall.match, GamesMatch::AllPhases);
            ASSERT_NE(t.gamesTournament, nullptr);
        }

        int groupRounds = 0;
        QStringList read;
        for (const SpecialRound& r : t.rounds.subspan(1)) {
            SCOPED_TRACE(r.item);
            if (r.table) {
                ++groupRounds;
                EXPECT_STREQ(r.table, t.groupTable);
                ASSERT_LE(groupRounds, int(t.groupKeys.size()));
                EXPECT_STREQ(r.tableKey, t.groupKeys[static_cast<size_t>(groupRounds - 1)]);
            }
            EXPECT_EQ(r.match, t.gamesTournament ? GamesMatch::Phase : GamesMatch::Equal);
            read << QString::fromLatin1(r.gamesKey);
        }
        EXPECT_EQ(groupRounds, int(t.groupKeys.size()));
        QStringList phases;
        for (const char* name : t.games) phases << QString::fromLatin1(name);
        read.sort();
        phases.sort();
        EXPECT_EQ(read, phases);
    }
}

}  // namespace

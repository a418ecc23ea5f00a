#include "engine/TournamentNames.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace orvex::engine;

TEST(TournamentNames, WorldCupListsHaveTheirLengthsAndEndWithTheWholeWorldCup) {
    const int lengths[11] = {9, 17, 19, 26, 48, 49, 36, 35, 27, 27, 25};
    int total = 0;
    for (int n = 1; n <= 11; ++n) {
        const QStringList labels = worldCupPhases(n);
        EXPECT_EQ(labels.size(), lengths[n - 1]) << n;
        EXPECT_EQ(labels.last(), QLatin1String("All games (final results)")) << n;
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size()) << n;
        total += int(labels.size());
        const WorldCupInfo& wc = worldCups()[n - 1];
        EXPECT_EQ(wc.number, n);
        EXPECT_EQ(QString::fromLatin1(wc.groupTable), worldCupName(n) + QStringLiteral(" Tables"));
        EXPECT_TRUE(QString::fromLatin1(wc.listItem).startsWith(worldCupName(n) + " ("));
        EXPECT_EQ(worldCupNumber(worldCupName(n).toUpper()), n);
    }
    EXPECT_EQ(total, 318);
    EXPECT_TRUE(worldCupPhases(0).isEmpty());
    EXPECT_TRUE(worldCupPhases(12).isEmpty());
    EXPECT_EQ(worldCupNumber(QStringLiteral("World Cup V Orvex Cup")), 0);
}

TEST(TournamentNames, ListsKeepTheirSmallDifferences) {
    EXPECT_EQ(worldCupPhases(8).first(), QLatin1String("Round 1 Group A"));
    EXPECT_TRUE(worldCupPhases(9).contains(QStringLiteral("Bronze Cup - Group J")));
    EXPECT_TRUE(worldCupPhases(10).contains(QStringLiteral("Bronze Cup - Group K")));
    EXPECT_TRUE(worldCupPhases(5).contains(QStringLiteral("Positions 17-32")));
    EXPECT_TRUE(worldCupPhases(6).contains(QStringLiteral("Places 17-32")));
    EXPECT_EQ(worldCupPhases(7).at(34), QLatin1String("Fun Cup - Group 33-40"));
    EXPECT_EQ(worldCupPhases(4).at(24), QLatin1String("Orvex Cup - Final"));
    EXPECT_EQ(worldCupPhases(5).at(38), QLatin1String("Orvex Cup Round 1 - Group I"));
    EXPECT_EQ(QString::fromLatin1(worldCups()[10].listItem),
              QLatin1String("World Cup XI (Birmingham)"));
}

TEST(TournamentNames, GroupKeysAndWhereThePhaseGamesStand) {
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

TEST(TournamentNames, SpecialTournamentsAreKnownByNameAndDay) {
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

    for (const SpecialTournament& t : specialTournaments()) {
        EXPECT_EQ(findSpecialTournament(QString::fromLatin1(t.upperName).toLower(),
                                        QDateTime(t.date(), QTime(0, 0))),
                  &t);
        // Every league round reads the group table under one of its keys.
        ASSERT_FALSE(t.rounds.empty());
        EXPECT_STREQ(t.rounds[0].item, "Overall");
        EXPECT_STREQ(t.rounds[0].table, "tables");
        EXPECT_STREQ(t.rounds[0].tableKey, t.tablesName);
        int groupRounds = 0;
        for (const SpecialRound& r : t.rounds.subspan(1)) {
            if (!r.table) continue;
            ++groupRounds;
            EXPECT_STREQ(r.table, t.groupTable);
            EXPECT_STREQ(r.tableKey, t.groupKeys[groupRounds - 1]);
        }
        EXPECT_EQ(groupRounds, int(t.groupKeys.size())) << t.upperName;
    }
    EXPECT_STREQ(specialTournaments()[3].gamesTournament, "Homburg II");
    EXPECT_STREQ(specialTournaments()[3].rounds[4].gamesKey, "PlayOuts");
    EXPECT_STREQ(specialTournaments()[4].rounds[6].gamesKey, "Milan X Final");
    EXPECT_STREQ(groningenRounds()[2].bitmap, "Gr7out");
}

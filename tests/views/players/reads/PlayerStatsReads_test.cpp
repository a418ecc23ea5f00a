// A player's stored statistics read one by one (the Player Stats view) and
// all at once (the web export) are the same records: on a recalculated
// sample, name by name and in any letter case, and on a hand-made table
// with a name twice, a Null name, and no table at all.
#include "views/players/reads/PlayerStatsReads.h"

#include <gtest/gtest.h>

#include "SampleDb.h"
#include "engine/Queries.h"
#include "engine/recalc/Recalculation.h"
#include "support/TestSupport.h"

using namespace orvex;

namespace {

TEST(PlayerStatsReads, AllAtOnceGivesEachPlayersRecord) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("sample.sqlite"));
    sample::generate(path, sample::Options{0.05, 7, 2012, 6});
    const auto db = db::Database::open(path);
    const QStringList players = engine::readPlayerNames(*db);
    engine::recalculateStatistics(*db, players, 30);

    const views::PlayerRecords all(*db);
    int withGames = 0;
    for (const QString& name : players) {
        const engine::PlayerStatsRecord one = views::LoadPlayerRecord(*db, name);
        EXPECT_EQ(all.find(name), one) << name.toStdString();
        EXPECT_EQ(all.find(name.toUpper()), views::LoadPlayerRecord(*db, name.toUpper()))
            << name.toStdString();
        if (one.gamesplayed > 0) ++withGames;
    }
    EXPECT_GT(withGames, 20);
    EXPECT_EQ(all.find(QStringLiteral("Nobody at all")), engine::PlayerStatsRecord{});
}

TEST(PlayerStatsReads, FirstRowCountsAndNullNamesMatchNobody) {
    test::TempDir dir;
    const auto db = test::makeDatabase(dir.file(QStringLiteral("db.sqlite")), QStringLiteral(R"SQL(
create table added_players (name text collate nocase, tournplayed real, tournwon real,
  wcplayed real, won real, drawn real, lost real, gfor real, gagainst real, easy1 text,
  easy2 text, easy3 text, hard1 text, hard2 text, hard3 text, opponentno real,
  opponentcountryno real, mostfrequent text, mostfrequentgames real, clean real, nogoal real,
  results text, rankpoints real, rankpos real, rankposlimit real, easiestfor real,
  hardestfor real, doublescored real, doubleconceded real, lasttournament text,
  activityrating real, goldmedals real, silvermedals real, bronzemedals real, biggestwin text,
  biggestdefeat text);
insert into added_players (name, won, drawn, lost, activityrating, goldmedals) values
  (null, 9, 9, 9, 1, 1), ('ann', 1, 2, 3, 0.285, 4), ('Ann', 7, 7, 7, 3, 3);
)SQL"));
    const views::PlayerRecords all(*db);
    const engine::PlayerStatsRecord ann = all.find(QStringLiteral("ANN"));
    EXPECT_EQ(ann, views::LoadPlayerRecord(*db, QStringLiteral("ANN")));
    EXPECT_EQ(ann.name, QStringLiteral("ann"));
    EXPECT_EQ(ann.gamesplayed, 6);
    // As the view shows them: two decimals, no medals.
    EXPECT_EQ(ann.activityrating, 0.29);
    EXPECT_EQ(ann.goldmedals, 0);
    EXPECT_EQ(all.find(QString()), engine::PlayerStatsRecord{});
    EXPECT_EQ(views::LoadPlayerRecord(*db, QString()), engine::PlayerStatsRecord{});

    db->execute(QStringLiteral("drop table added_players"));
    EXPECT_EQ(views::PlayerRecords(*db).find(QStringLiteral("Ann")), engine::PlayerStatsRecord{});
    EXPECT_EQ(views::LoadPlayerRecord(*db, QStringLiteral("Ann")), engine::PlayerStatsRecord{});
}

TEST(PlayerStatsReads, CellsOfAPlayerWithoutGamesSayNoPlayer) {
    engine::PlayerStatsRecord p;
    p.name = QStringLiteral("Ann");
    p.tournplayed = 3;
    // Every one of the 28 cells, the tournaments too.
    const auto none = views::playerStatsCells(p);
    ASSERT_EQ(none.size(), 28u);
    for (const QString& cell : none) EXPECT_EQ(cell, QStringLiteral("<no player>"));
    // With games, his figures: tournaments, games, wins with their share,
    // and no losses, whose share of 0 shows no digit.
    p.won = p.gamesplayed = 4;
    const auto cells = views::playerStatsCells(p);
    EXPECT_EQ(cells[0], QStringLiteral("3"));
    EXPECT_EQ(cells[3], QStringLiteral("4"));
    EXPECT_EQ(cells[4], QStringLiteral("4 (100%)"));
    EXPECT_EQ(cells[6], QStringLiteral("0 (%)"));
    EXPECT_EQ(std::count(cells.begin(), cells.end(), QStringLiteral("<no player>")), 0);
}

}  // namespace

// The World Cups view's reads without a window: a phase's table when the
// group table is missing or cannot be read, the filter's players, and the
// games with and without a player.
#include "views/tournaments/reads/WorldCupReads.h"

#include <gtest/gtest.h>

#include "engine/TournamentNames.h"
#include "support/TestSupport.h"

using namespace orvex;
using namespace orvex::views;

namespace {

class WorldCupReadsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        conn = test::makeDatabase(dir.file(QStringLiteral("wc.sqlite")), QStringLiteral(R"SQL(
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
insert into tables values ('World Cup I', 2, 'Bob', 1, 0, 0, 1, 0, 2, 0, 1),
  ('World Cup I', 1, 'Ann', 1, 1, 0, 0, 2, 0, 3, 1), ('World Cup I', 3, null, 0, 0, 0, 0, 0, 0, 0, 1);
create table "World Cup I Tables" as select * from tables where 0;
insert into "World Cup I Tables" values ('Group A', 1, 'Ann', 1, 1, 0, 0, 2, 0, 3, 1);
create table "World Cup II Tables" (tournament text collate nocase, p integer,
  player text collate nocase);
create table scores (id integer primary key, tournament text collate nocase,
  phase text collate nocase, "TEAM A" text collate nocase, "TEAM B" text collate nocase,
  A integer, B integer, EXTRA text);
insert into scores values (2, 'World Cup I', 'Round 1 - Group A', 'Bob', 'Ann', 0, 2, null),
  (1, 'World Cup I', 'Round 1 - Group A', 'Ann', 'Cid', 1, 0, 'aet'),
  (3, 'World Cup I', 'Round 1 - Group B', 'Ann', 'Dan', 1, 1, null);
)SQL"));
    }
    test::TempDir dir;
    std::unique_ptr<db::Database> conn;
};

QStringList texts(const std::vector<db::Row>& rows) {
    QStringList out;
    for (const db::Row& row : rows) {
        QStringList cells;
        for (const QVariant& v : row) cells << v.toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

TEST_F(WorldCupReadsTest, PhaseTables) {
    const QString groupA = QStringLiteral("Round 1 - Group A");
    EXPECT_EQ(texts(readPhaseTable(*conn, worldCupPhaseReads(1, groupA))),
              QStringList({"1|Ann|1|1|0|0|2|0|3"}));
    // The final standings in stored order.
    EXPECT_EQ(
        texts(readPhaseTable(*conn, worldCupPhaseReads(1, QLatin1String(engine::kAllGamesPhase)))),
        QStringList({"2|Bob|1|0|0|1|0|2|0", "1|Ann|1|1|0|0|2|0|3", "3||0|0|0|0|0|0|0"}));
    // No group table for World Cup III: its phases have no table.
    EXPECT_TRUE(readPhaseTable(*conn, worldCupPhaseReads(3, groupA)).empty());
    // A group table that cannot be read is reported, not shown as a phase
    // without a table.
    EXPECT_THROW(readPhaseTable(*conn, worldCupPhaseReads(2, groupA)), db::Error);
}

TEST_F(WorldCupReadsTest, FilterPlayersAndGames) {
    // By name; a Null name is an empty item.
    EXPECT_EQ(readFilterPlayers(*conn, QStringLiteral("World Cup I")),
              QStringList({"", "Ann", "Bob"}));
    EXPECT_TRUE(readFilterPlayers(*conn, QStringLiteral("World Cup IX")).isEmpty());

    const WorldCupGamesSelection groupA =
        worldCupPhaseReads(1, QStringLiteral("Round 1 - Group A")).games;
    // In the order the games were entered; a player on either side.
    EXPECT_EQ(texts(readWorldCupGames(*conn, groupA, {})),
              QStringList({"Ann|Cid|1|0|aet", "Bob|Ann|0|2|"}));
    EXPECT_EQ(texts(readWorldCupGames(*conn, groupA, QStringLiteral("cid"))),
              QStringList({"Ann|Cid|1|0|aet"}));
    const WorldCupGamesSelection all =
        worldCupPhaseReads(1, QLatin1String(engine::kAllGamesPhase)).games;
    EXPECT_EQ(readWorldCupGames(*conn, all, QStringLiteral("Ann")).size(), 3u);

    conn->execute(QStringLiteral("drop table tables"));
    EXPECT_THROW(readFilterPlayers(*conn, QStringLiteral("World Cup I")), db::Error);
}

}  // namespace

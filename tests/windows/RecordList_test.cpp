// The rules of the 25 record statistics on a hand-made database: who is
// listed under the game limit, the value and games cells, the stored
// figures' first row, and the three lists read in the query's order.
#include <gtest/gtest.h>

#include "windows/RecordWindowsDatabase.h"
#include "windows/reads/RecordListReads.h"

using namespace orvex;
using windows::recordListRows;

namespace {

class RecordListTest : public ::testing::Test {
  protected:
    void SetUp() override { test::useRecordDatabase(dir); }
    void TearDown() override {
        engine::resetSession();
        ui::setTwipsPerPixel(0);
    }
    static QStringList rows(int code, int limit) {
        QStringList out;
        for (const auto& r :
             recordListRows(engine::session().db(), engine::session().arrPlayers, code, limit))
            out << r.player + QLatin1Char('|') + r.value + QLatin1Char('|') + r.games;
        return out;
    }
    test::TempDir dir;
};

TEST_F(RecordListTest, GamesFiguresForEveryPlayerOrUnderTheLimit) {
    // Every player of arrPlayers, a name matched whatever its case.
    EXPECT_EQ(rows(0, 30), QStringList({"Ann||7", "Bob||3", "Cid||2", "Dan||2", "Eve||1", "Fay||0",
                                        "O'Neil||1"}));
    EXPECT_EQ(rows(1, 2), QStringList({"Ann|2.14|7", "Bob|1.33|3", "Cid|0.00|2", "Dan|1.50|2"}));
    // Without a limit a player without games shows "0", not 0.00.
    EXPECT_EQ(rows(2, 0), QStringList({"Ann|1.00|7", "Bob|1.67|3", "Cid|3.00|2", "Dan|2.00|2",
                                       "Eve|0.00|1", "Fay|0|0", "O'Neil|1.00|1"}));
    // Goals are listed whatever the limit.
    EXPECT_EQ(rows(5, 30), QStringList({"Ann|15|7", "Bob|4|3", "Cid|0|2", "Dan|3|2", "Eve|0|1",
                                        "Fay|0|0", "O'Neil|1|1"}));
    EXPECT_EQ(rows(6, 30).at(2), QStringLiteral("Cid|6|2"));
    // Exactly as many games as the limit is enough; a game without a score
    // counts as played and for nothing else.
    EXPECT_EQ(rows(7, 3), QStringList({"Ann|3|7", "Bob|1|3"}));
    EXPECT_EQ(rows(8, 3), QStringList({"Ann|2|7", "Bob|1|3"}));
    EXPECT_EQ(rows(9, 4), QStringList({"Ann|1|7"}));
    EXPECT_EQ(rows(7, 0).at(4), QStringLiteral("Eve|0|1"));
    EXPECT_EQ(rows(7, 0).at(5), QStringLiteral("Fay|0|0"));
    EXPECT_EQ(rows(10, 2),
              QStringList({"Ann|42.86|7", "Bob|33.33|3", "Cid|0.00|2", "Dan|50.00|2"}));
    EXPECT_EQ(rows(11, 3), QStringList({"Ann|28.57|7", "Bob|33.33|3"}));
    EXPECT_EQ(rows(12, 3), QStringList({"Ann|14.29|7", "Bob|33.33|3"}));
}

// A score stored as a fraction is added up and compared as the database
// does it, and each side's sum then read whole: Ann's home goals 2.5 + 5 + 0
// read as 8 (halves to even), her away goals 2 + 4 + 1.
TEST_F(RecordListTest, AScoreThatIsNoWholeNumberCountsAsTheDatabaseCountsIt) {
    engine::session().db().execute(QStringLiteral("update scores set A = 2.5 where id = 1"));
    EXPECT_EQ(rows(5, 30).at(0), QStringLiteral("Ann|15|7"));
    EXPECT_EQ(rows(7, 3), QStringList({"Ann|3|7", "Bob|1|3"}));
}

// The lists of codes 1 to 12 share one pass over the games while the
// database stays as it was; a game changed by the program or by another
// program in the meantime is in the next list.
TEST_F(RecordListTest, AListAfterAChangedGameCountsTheChange) {
    EXPECT_EQ(rows(5, 30).at(0), QStringLiteral("Ann|15|7"));
    EXPECT_EQ(rows(6, 30).at(2), QStringLiteral("Cid|6|2"));
    engine::session().db().execute(
        QStringLiteral("update scores set A = A + 10 where id = (select min(id) from scores "
                       "where [TEAM A] = 'Ann' and A is not null)"));
    EXPECT_EQ(rows(5, 30).at(0), QStringLiteral("Ann|25|7"));
    {
        auto other = db::Database::open(dir.file(QStringLiteral("orvextdb.sqlite")));
        other->execute(
            QStringLiteral("delete from scores where [TEAM A] = 'Ann' or [TEAM B] = 'Ann'"));
    }
    EXPECT_EQ(rows(0, 30).at(0), QStringLiteral("Ann||0"));
}

TEST_F(RecordListTest, TournamentsWonListsTheWinnersWithTheirTournaments) {
    EXPECT_EQ(rows(13, 30), QStringList({"Ann|2|3", "Bob|1|1"}));
    EXPECT_EQ(rows(13, 0), rows(13, 30));
}

TEST_F(RecordListTest, StoredFiguresFromThePlayersFirstRow) {
    // Dan, Eve, Fay and O'Neil have no stored row: 0 and 0 games.
    EXPECT_EQ(rows(14, 0), QStringList({"Ann|2|6", "Bob|0|8", "Cid|0|2", "Dan|0|0", "Eve|0|0",
                                        "Fay|0|0", "O'Neil|0|0"}));
    EXPECT_EQ(rows(14, 6), QStringList({"Ann|2|6", "Bob|0|8"}));
    EXPECT_EQ(rows(15, 2), QStringList({"Ann|33.33|6", "Bob|0.00|8", "Cid|0.00|2"}));
    EXPECT_EQ(rows(15, 0).at(3), QStringLiteral("Dan|0|0"));
    EXPECT_EQ(rows(16, 2), QStringList({"Ann|1|6", "Bob|3|8", "Cid|0|2"}));
    // 3 games without a goal in 8 is 37.50; none at all is "0".
    EXPECT_EQ(rows(17, 2), QStringList({"Ann|16.67|6", "Bob|37.50|8", "Cid|0|2"}));
    EXPECT_EQ(rows(18, 6), QStringList({"Ann|5|6", "Bob|3|8"}));
    EXPECT_EQ(rows(19, 2), QStringList({"Ann|3|6", "Bob|2|8", "Cid|1|2"}));
    // Never a player with value 0, even without a limit.
    EXPECT_EQ(rows(20, 0), QStringList({"Bob|2|8"}));
    EXPECT_EQ(rows(21, 0), QStringList({"Ann|2|6"}));
}

TEST_F(RecordListTest, QueryListsTakeEveryStoredPlayerWithAPositiveValue) {
    // Ties go to the player with fewer stored games; Zed is listed though
    // he is no player of `rankings`.
    EXPECT_EQ(rows(22, 30), QStringList({"Zed|5|", "Ann|3|", "Bob|3|", "Cid|1|"}));
    EXPECT_EQ(rows(23, 30), QStringList({"Cid|2|", "Bob|1|"}));
    EXPECT_EQ(rows(24, 0), QStringList({"Bob|02.25|", "Zed|01.00|", "Ann|00.50|", "Cid|00.08|"}));
}

TEST_F(RecordListTest, WithoutStoredStatisticsNothingIsStoredForAnyone) {
    engine::session().db().execute(QStringLiteral("drop table added_players"));
    EXPECT_EQ(rows(14, 0).size(), 7);
    EXPECT_EQ(rows(14, 0).at(0), QStringLiteral("Ann|0|0"));
    EXPECT_TRUE(rows(14, 1).isEmpty());
    EXPECT_TRUE(rows(20, 0).isEmpty());
    EXPECT_TRUE(rows(22, 0).isEmpty());
    EXPECT_TRUE(rows(24, 0).isEmpty());
}

TEST(RecordListSpec, CodesOutsideTheStatisticsListNothing) {
    EXPECT_TRUE(windows::recordListSpec(25).title.isEmpty());
    EXPECT_TRUE(windows::recordListSpec(-1).title.isEmpty());
    test::TempDir dir;
    const auto empty = test::makeDatabase(dir.file(QStringLiteral("empty.sqlite")));
    EXPECT_TRUE(windows::recordListRows(*empty, {}, -1, 0).empty());
    EXPECT_TRUE(windows::recordListRows(*empty, {}, 25, 0).empty());
}

}  // namespace

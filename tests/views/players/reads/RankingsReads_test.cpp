// The ranking of one month without a window: who counts for the previous
// place, what a missing or Null previous value shows, and a month column
// that is no monthly column.
#include "views/players/reads/RankingsReads.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "views/players/reads/ReadsTestSupport.h"

using namespace orvex;

namespace {

// Each row as "player|previous|points change|points".
QStringList cells(const views::MonthRanking& ranking) {
    QStringList rows;
    for (const views::RankedPlayer& p : ranking.players)
        rows << QStringList{p.player, p.previous, p.pointsChange, p.points}.join(QLatin1Char('|'));
    return rows;
}

TEST(RankingsReads, OnlyThisMonthsPlayersCountForThePreviousPlace) {
    test::TempDir dir;
    // The month before is stored as "r1211". Ann led it and is not ranked
    // now; Dan had no value then (Null), Eve was not ranked.
    const auto db = test::makeDatabase(dir.file(QStringLiteral("r.sqlite")), QStringLiteral(R"SQL(
create table rankings (player text collate nocase, country text collate nocase, r1211 integer,
  R0112 integer);
insert into rankings values ('Ann', 'GR', 100, -1), ('Bob', 'GB', 90, 95), ('Cid', 'GR', 80, 85),
  ('Dan', null, null, 50), ('Eve', 'GR', -1, 40);
)SQL"));
    const views::MonthRanking all = views::readMonthRanking(*db, QStringLiteral("R0112"), {});
    EXPECT_TRUE(all.comparedWithMonthBefore);
    // Without Ann, Bob and Cid were first and second then as now.
    EXPECT_EQ(cells(all), QStringList({"Bob|-|5|95", "Cid|-|5|85", "Dan|New||50", "Eve|New||40"}));
    EXPECT_EQ(all.players[2].country, QString());

    // One country: its players ranked among themselves, then and now.
    views::RankingFilter gr;
    gr.country = QStringLiteral("GR");
    EXPECT_EQ(cells(views::readMonthRanking(*db, QStringLiteral("R0112"), gr)),
              QStringList({"Cid|-|5|85", "Eve|New||40"}));
    EXPECT_TRUE(test::noStatementOpen(*db));
}

TEST(RankingsReads, ANameListedTwiceTakesItsFirstPlaceOfTheMonthBefore) {
    test::TempDir dir;
    // Ann has two rows: the one with 100 points then is first in the month
    // before, and both her rows compare with it.
    const auto db = test::makeDatabase(dir.file(QStringLiteral("r.sqlite")), QStringLiteral(R"SQL(
create table rankings (player text collate nocase, country text collate nocase, R1211 integer,
  R0112 integer);
insert into rankings values ('Ann', 'GR', 100, 50), ('Bob', 'GB', 90, 95), ('Ann', 'GR', 80, 85),
  ('Cid', 'GR', -1, 70);
)SQL"));
    EXPECT_EQ(cells(views::readMonthRanking(*db, QStringLiteral("R0112"), {})),
              QStringList({"Bob|1|5|95", "Ann|-1|-15|85", "Cid|New||70", "Ann|-3|-50|50"}));
}

// The bar button reads the ranking at every showing; a change to the
// database in between, by the program, by another program or to the
// table's columns, is in the next read.
TEST(RankingsReads, AReadAfterAChangeShowsTheChange) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("r.sqlite"));
    const auto db = test::makeDatabase(path, QStringLiteral(R"SQL(
create table rankings (player text collate nocase, country text collate nocase, R0112 integer);
insert into rankings values ('Ann', 'GR', 90), ('Bob', 'GB', 95);
)SQL"));
    const auto read = [&db] {
        return cells(views::readMonthRanking(*db, QStringLiteral("R0112"), {}));
    };
    EXPECT_EQ(read(), QStringList({"Bob|||95", "Ann|||90"}));
    EXPECT_EQ(read(), QStringList({"Bob|||95", "Ann|||90"}));
    db->execute(QStringLiteral("update rankings set R0112 = 99 where player = 'Ann'"));
    EXPECT_EQ(read(), QStringList({"Ann|||99", "Bob|||95"}));
    {
        const auto other = db::Database::open(path);
        other->execute(QStringLiteral("update rankings set R0112 = 80 where player = 'Ann'"));
    }
    EXPECT_EQ(read(), QStringList({"Bob|||95", "Ann|||80"}));
    // The month before appears: the places are compared with it.
    db->execute(QStringLiteral("alter table rankings add column R1211 integer"));
    EXPECT_EQ(read(), QStringList({"Bob|New||95", "Ann|New||80"}));
}

TEST(RankingsReads, NoMonthlyColumnRanksNobody) {
    test::TempDir dir;
    const auto db =
        test::makeDatabase(dir.file(QStringLiteral("r.sqlite")),
                           QStringLiteral("create table rankings (player text, country text);"
                                          "insert into rankings values ('Ann', 'GR');"));
    for (const char* month : {"0000", "", "R12"}) {
        const views::MonthRanking r = views::readMonthRanking(*db, QString::fromLatin1(month), {});
        EXPECT_TRUE(r.players.empty()) << month;
        EXPECT_FALSE(r.comparedWithMonthBefore) << month;
    }
}

}  // namespace

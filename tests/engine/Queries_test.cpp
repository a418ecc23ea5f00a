/*
 * Checks the query helpers against small SQLite databases built from SQL text. The connection
 * lives in the shared session, not in the fixture: useDatabase puts it there, db() hands it to the
 * helpers that take a connection, and LoadPlayerNames takes the session itself. The session is
 * reset around each fixture test so that nothing carries over. Read and conversion errors must
 * reach the caller as db::Error, not as a count or a zero.
 */
#include "engine/Queries.h"

#include <gtest/gtest.h>

#include "engine/Session.h"
#include "support/TestSupport.h"

using namespace orvex;
using namespace orvex::engine;

namespace {

class QueriesTest : public ::testing::Test {
  protected:
    void SetUp() override { resetSession(); }
    // Runs before the fixture's members are destroyed, so the session is reset while the folder of
    // its database still exists.
    void TearDown() override { resetSession(); }

    void useDatabase(const QString& sql) {
        session().conn = test::makeDatabase(dir.file(QStringLiteral("t.sqlite")), sql);
    }

    db::Database& db() { return session().db(); }

    test::TempDir dir;
};

TEST_F(QueriesTest, QueryLongRoundsHalvesToEvenAndTurnsNullIntoZero) {
    useDatabase(
        QStringLiteral("create table v (x real, t text);"
                       "insert into v values (2.5, '12'), (3.5, null), (-2.5, null), (7, null);"));
    struct Case {
        const char* sql;
        qint32 expected;
    };
    const Case cases[] = {
        {"select count(*) from v", 4},
        {"select x from v where 0", 0},           // no row
        {"select sum(x) from v where 0", 0},      // Null
        {"select x from v where rowid = 1", 2},   // 2.5
        {"select x from v where rowid = 2", 4},   // 3.5
        {"select x from v where rowid = 3", -2},  // -2.5
        {"select t from v where rowid = 1", 12},  // numeric text
        {"select x, 99 from v order by x desc", 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QueryLong(db(), QString::fromLatin1(c.sql)), c.expected) << c.sql;
    }
    EXPECT_EQ(QueryLong(db(), QStringLiteral("select count(*) from v where x > ?"), {3}), 2);
}

TEST_F(QueriesTest, QueryLongLeavesErrorsToTheCallerAndKeepsNoStatementOpen) {
    useDatabase(QStringLiteral("create table v (t text); insert into v values ('abc');"));
    EXPECT_THROW(QueryLong(db(), QStringLiteral("select * from missing")), db::Error);
    // Here the select works and the conversion of abc fails, so a row has been fetched when the
    // error is thrown. SQLite refuses to drop a table while a select on it is still open, which
    // the next check relies on.
    EXPECT_THROW(QueryLong(db(), QStringLiteral("select t from v")), db::Error);
    // Nothing of the failed reads stays open: the table can be dropped.
    EXPECT_NO_THROW(db().execute(QStringLiteral("drop table v")));
}

TEST(NullToZero, ConvertsAsTheProgramAlwaysDid) {
    EXPECT_EQ(NullToZero(QVariant()), 0);
    EXPECT_EQ(NullToZero(QVariant(QMetaType(QMetaType::Int))), 0);
    EXPECT_EQ(NullToZero(QVariant(41)), 41);
    EXPECT_EQ(NullToZero(QVariant(2.5)), 2);
    EXPECT_EQ(NullToZero(QVariant(3.5)), 4);
    EXPECT_EQ(NullToZero(QVariant(QStringLiteral(" 12.5 "))), 12);
    // The largest signed 32-bit value passes; 3.0e9 below is beyond it and raises an error instead
    // of wrapping.
    EXPECT_EQ(NullToZero(QVariant(qint64(2147483647))), 2147483647);
    EXPECT_THROW(NullToZero(QVariant(QStringLiteral("abc"))), db::Error);
    EXPECT_THROW(NullToZero(QVariant(3.0e9)), db::Error);
}

TEST_F(QueriesTest, CountRecordsCountsAndGoesBackToTheFirstRow) {
    useDatabase(QStringLiteral(
        "create table v (n integer); insert into v values (10), (20), (30), (40), (50);"));
    db::Recordset rs = db().query(QStringLiteral("select n from v order by n"));
    // Counting moves through the rows, so the recordset must be put back at the start for field(0)
    // to give 10.
    EXPECT_EQ(CountRecords(rs), 5);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.field(0).toInt(), 10);

    db::Recordset none = db().query(QStringLiteral("select n from v where 0"));
    EXPECT_EQ(CountRecords(none), 0);
    EXPECT_TRUE(none.eof());

    db::Recordset closed;
    EXPECT_EQ(CountRecords(closed), 0);
}

// A failure while rows are read is reported, never taken for the end of
// the result: a count of 2 would pass for a table of two rows.
TEST_F(QueriesTest, FailedReadsAreReportedNotCountedAsEmpty) {
    useDatabase(QStringLiteral("create table v (n integer); insert into v values (1), (2), (3);"));
    // abs() of the smallest 64-bit integer is an overflow error in SQLite. The value comes from a
    // subtraction because 9223372036854775808 does not fit an integer and would be read as a real.
    // Rows one and two give Null, so the error arises only at row three, after query() has
    // returned.
    const QString failsOnTheThirdRow =
        QStringLiteral("select n, case when n = 3 then abs(-9223372036854775807 - 1) end from v");
    db::Recordset rs = db().query(failsOnTheThirdRow);
    EXPECT_THROW(CountRecords(rs), db::Error);
    EXPECT_THROW(CountQueryRows(db(), failsOnTheThirdRow), db::Error);
    EXPECT_THROW(CountQueryRows(db(), QStringLiteral("select n from nowhere")), db::Error);
    EXPECT_THROW(CountQueryRows(db(), QStringLiteral("this is no statement")), db::Error);
    EXPECT_THROW(QueryLong(db(), QStringLiteral("select max(n) from nowhere")), db::Error);
}

TEST_F(QueriesTest, CountQueryRowsCountsUpTo32767) {
    useDatabase(QStringLiteral("create table v (n integer); insert into v values (1), (2), (3);"));
    EXPECT_EQ(CountQueryRows(db(), QStringLiteral("select n from v")), 3);
    EXPECT_EQ(CountQueryRows(db(), QStringLiteral("select n from v where n > ?"), {1}), 2);
    // 40000 rows are generated, but the count stops at 32767, the largest signed 16-bit value.
    EXPECT_EQ(CountQueryRows(db(), QStringLiteral("with recursive c(i) as (select 1 union all "
                                                  "select i + 1 from c where i < 40000) "
                                                  "select i from c")),
              32767);
}

TEST_F(QueriesTest, TableExistsKnowsOnlyOrdinaryTables) {
    useDatabase(
        QStringLiteral("create table added_players (name text);"
                       "create view recent as select name from added_players;"));
    db::Database& conn = session().db();
    EXPECT_TRUE(TableExists(conn, QStringLiteral("added_players")));
    EXPECT_TRUE(TableExists(conn, QStringLiteral("ADDED_PLAYERS")));  // names compare in any case
    EXPECT_FALSE(TableExists(conn, QStringLiteral("recent")));        // a view
    EXPECT_FALSE(TableExists(conn, QStringLiteral("added_misc")));
    EXPECT_FALSE(TableExists(conn, QStringLiteral("sqlite_master")));
    EXPECT_FALSE(TableExists(conn, QString()));
}

TEST_F(QueriesTest, GetLatestRankingColumnTakesTheGreatestMonthKey) {
    struct Case {
        const char* columns;
        const char* expected;
    };
    // A key is R and four digits, ranked by the last two (the year), then the first two (the
    // month): R0112 counts as 1201, above R1211 as 1112. Position does not matter, R12345 and
    // Rabcd are passed over, and without a key the result is 0000.
    const Case cases[] = {
        {"r integer, player text, country text, firstplayed text, activity integer, profile text, "
         "address text, R1101 integer, R1211 integer, R0112 integer",
         "R0112"},
        {"r integer, player text, country text, firstplayed text, activity integer, profile text, "
         "address text",
         "0000"},
        {"player text, r0212 integer, R1211 integer", "R0212"},  // lower case comes back upper
        {"player text, R0305 integer, notes text, R12345 integer, Rabcd integer", "R0305"},
        {"player text, R1299 integer, R0100 integer", "R1299"},  // 99 is the latest year
    };
    int i = 0;
    for (const Case& c : cases) {
        // Each case gets its own file, because the table rankings would already exist in the
        // previous one.
        resetSession();
        session().conn = test::makeDatabase(
            dir.file(QStringLiteral("r%1.sqlite").arg(i++)),
            QStringLiteral("create table rankings (%1);").arg(QString::fromLatin1(c.columns)));
        EXPECT_EQ(GetLatestRankingColumn(db()), QString::fromLatin1(c.expected)) << c.columns;
    }
}

TEST_F(QueriesTest, LoadPlayerNamesInNameOrderWithAFinalEmptyElement) {
    useDatabase(QStringLiteral(
        "create table rankings (player text collate nocase, country text collate nocase);"
        "insert into rankings values ('carl', 'X'), ('Bob', 'Y'), ('alice', null);"));
    // The nocase collation puts alice before Bob; in plain byte order the capital B would come
    // first.
    LoadPlayerNames(session());
    EXPECT_EQ(session().arrPlayers, QStringList({QStringLiteral("alice"), QStringLiteral("Bob"),
                                                 QStringLiteral("carl"), QString()}));

    // The list is rebuilt, not added to: without rows only the empty element remains.
    db().execute(QStringLiteral("delete from rankings"));
    LoadPlayerNames(session());
    EXPECT_EQ(session().arrPlayers, QStringList({QString()}));
}

TEST_F(QueriesTest, LoadPlayerNamesLeavesErrorsToTheCaller) {
    useDatabase(QStringLiteral("create table other (x text);"));
    EXPECT_THROW(LoadPlayerNames(session()), db::Error);
}

}  // namespace

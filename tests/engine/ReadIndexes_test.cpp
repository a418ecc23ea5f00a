// The indexes the reads need: made where missing, under the names' NOCASE
// collation, used by the reads they are for, never made twice, and saved or
// dropped with the rest of the upkeep.
#include "engine/ReadIndexes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "engine/Session.h"
#include "engine/Upkeep.h"
#include "platform/dialogs/Dialogs.h"
#include "support/TestSupport.h"

namespace orvex::engine {
namespace {

// The program's tables, declared as the import declares them, with two
// players, a game and a tournament.
const QString kTables = QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text collate nocase, activity integer, profile text, address text, R0112 integer);
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
create table scores (id integer primary key, tournament text collate nocase,
  phase text collate nocase, "TEAM A" text collate nocase, "TEAM B" text collate nocase,
  A integer, B integer, EXTRA text collate nocase);
create table "tournament players" (tournament text collate nocase, "date" text,
  country text collate nocase, chrono integer, players integer, equalteams integer,
  "Cup?" integer);
insert into rankings (player, country, activity, R0112) values ('Ann', 'GR', 50, 100),
  ('Bob', 'GB', 50, 90);
insert into tables (tournament, player) values ('T', 'Ann'), ('T', 'Bob');
insert into scores values (1, 'T', null, 'Ann', 'Bob', 16, 1, null);
insert into "tournament players" (tournament, "date", chrono) values ('T', '2012-01-10', 1);
)SQL");

QSet<QString> allNames() {
    QSet<QString> names{QString::fromLatin1(kNewestMonthIndex)};
    for (const ReadIndex& index : kReadIndexes) names.insert(QString::fromLatin1(index.name));
    return names;
}

QSet<QString> made(db::Database& db) {
    QSet<QString> names;
    for (const QString& name : CreateReadIndexes(db)) names.insert(name);
    return names;
}

// The plan of a query, its lines joined.
QString plan(db::Database& db, const QString& sql) {
    QStringList lines;
    for (db::Recordset rs = db.query(QStringLiteral("explain query plan ") + sql); !rs.eof();
         rs.moveNext())
        lines << rs.field(QStringLiteral("detail")).toString();
    return lines.join(QLatin1Char('\n'));
}

class ReadIndexesTest : public ::testing::Test {
  protected:
    db::Database& open(const QString& sql) {
        db_ = test::makeDatabase(dir.file(QStringLiteral("orvextdb.sqlite")), sql);
        return *db_;
    }
    test::TempDir dir;
    std::unique_ptr<db::Database> db_;
};

TEST_F(ReadIndexesTest, MadeOnceWithNameColumnsUnderNocase) {
    db::Database& db = open(kTables);
    EXPECT_EQ(made(db), allNames());
    EXPECT_TRUE(made(db).isEmpty());
    // A name column of a key compares as the names do, a goal column as it is.
    const QVariant coll = db.scalar(QStringLiteral(
        "select group_concat(coll, ' ') from (select coll from "
        "pragma_index_xinfo('orvex_read_scores_by_team_a') where key = 1 order by seqno)"));
    EXPECT_EQ(coll.toString(), QStringLiteral("NOCASE NOCASE BINARY BINARY BINARY NOCASE"));
}

TEST_F(ReadIndexesTest, TheReadsUseThem) {
    db::Database& db = open(kTables);
    CreateReadIndexes(db);
    struct Read {
        const char* sql;
        const char* uses;
    };
    const Read reads[] = {
        // A country's games against others: its players, their games on
        // one side, the opponent's country, each from an index alone.
        {"select s.[TEAM B], s.A, s.B from rankings c1 join scores s "
         "on c1.player = s.[TEAM A] where c1.country = 'gr'",
         "COVERING INDEX orvex_read_rankings_country"},
        {"select s.[TEAM B], s.A, s.B from rankings c1 join scores s "
         "on c1.player = s.[TEAM A] where c1.country = 'gr'",
         "COVERING INDEX orvex_read_scores_by_team_a"},
        {"select s.[TEAM A], s.B, s.A from rankings c1 join scores s "
         "on c1.player = s.[TEAM B] where c1.country = 'gr'",
         "COVERING INDEX orvex_read_scores_by_team_b"},
        // A country's games on one side, through its players' names.
        {"select rowid, id, \"TEAM A\", \"TEAM B\", A, B, tournament from scores where "
         "\"TEAM A\" collate nocase in (select player from rankings where country = 'gr' "
         "collate nocase)",
         "COVERING INDEX orvex_read_scores_by_team_a"},
        {"select player from rankings where country <> 'gr' and player is not null",
         "COVERING INDEX orvex_read_rankings_player"},
        // The record lists: every player's home games, grouped.
        {"select [TEAM A], count(*), sum(A), sum(B) from scores where [TEAM A] is not null "
         "group by [TEAM A] collate nocase",
         "COVERING INDEX orvex_read_scores_by_team_a"},
        // The games and goals by tournament; the game lists.
        {"select tournament, count(*), sum(a), sum(b) from scores group by tournament",
         "COVERING INDEX orvex_read_scores_tournament"},
        {"select id from scores where abs(a-b)>13 order by abs(a-b) desc, id",
         "INDEX orvex_read_scores_margin"},
        {"select id from scores where a+b>14 order by a+b desc, id",
         "INDEX orvex_read_scores_goals"},
        {"select id from scores where a is null or b is null", "INDEX orvex_read_scores_unscored"},
    };
    for (const Read& r : reads)
        EXPECT_TRUE(plan(db, QString::fromLatin1(r.sql)).contains(QLatin1String(r.uses)))
            << r.sql << "\n"
            << plan(db, QString::fromLatin1(r.sql)).toStdString();
}

TEST_F(ReadIndexesTest, AnOpponentGroupedIsNamedAsInHisFirstGame) {
    // Cid typed three ways; his first game on each side has the most goals.
    db::Database& db = open(
        kTables + QStringLiteral("insert into scores values (2, 'T', null, 'cid', "
                                 "'Ann', 9, 9, null), (3, 'T', null, 'CID', 'Ann', 0, 0, null), "
                                 "(4, 'T', null, 'Cid', 'Ann', 1, 1, null), "
                                 "(5, 'T', null, 'Ann', 'CID', 5, 5, null), "
                                 "(6, 'T', null, 'Ann', 'cid', 0, 0, null);"));
    CreateReadIndexes(db);
    const QString home = QStringLiteral(
        "select [TEAM A] from scores where [TEAM B] = 'ann' group by [TEAM A] order by 1");
    const QString away = QStringLiteral(
        "select [TEAM B] from scores where [TEAM A] = 'ann' group by [TEAM B] order by 1");
    ASSERT_TRUE(plan(db, home).contains(QLatin1String("orvex_read_scores_by_team_b")));
    ASSERT_TRUE(plan(db, away).contains(QLatin1String("orvex_read_scores_by_team_a")));
    EXPECT_EQ(db.scalar(home).toString(), QStringLiteral("cid"));
    EXPECT_EQ(db.query(away).fetchAll().back().front().toString(), QStringLiteral("CID"));
}

TEST_F(ReadIndexesTest, TheNewestMonthsIndexFollowsTheNewestMonth) {
    db::Database& db = open(kTables);
    const auto key = [&db] {
        return db
            .scalar(QStringLiteral("select group_concat(name, ' ') from (select name from "
                                   "pragma_index_xinfo('orvex_read_rankings_newest') "
                                   "where key = 1 order by seqno)"))
            .toString();
    };
    CreateReadIndexes(db);
    EXPECT_EQ(key(), QStringLiteral("R0112 player country activity"));
    // A newer month, stored after the other columns: the two newest, newest
    // first.
    db.execute(QStringLiteral("alter table rankings add column r0212 integer"));
    EXPECT_EQ(made(db), QSet<QString>({"orvex_read_rankings_newest"}));
    EXPECT_EQ(key(), QStringLiteral("r0212 R0112 player country activity"));
    EXPECT_TRUE(made(db).isEmpty());
}

TEST_F(ReadIndexesTest, AnIndexThatServesAlreadyIsKept) {
    struct Case {
        const char* existing;
        bool serves;  // orvex_read_tables_player is then not made
    };
    const Case cases[] = {
        {"create index mine on tables (player collate nocase)", true},
        {"create index mine on tables (player, tournament)", true},  // declared NOCASE
        {"create index mine on tables (player collate binary)", false},
        {"create index mine on tables (tournament, player)", false},
        {"create index mine on tables (player) where p = 1", false},
        {"create index orvex_read_tables_player on tables (tournament)", true},  // the name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.existing);
        db::Database& db = open(kTables + QString::fromLatin1(c.existing));
        EXPECT_EQ(made(db).contains(QStringLiteral("orvex_read_tables_player")), !c.serves);
        db_.reset();
        QFile::remove(dir.file(QStringLiteral("orvextdb.sqlite")));
    }
    // A shorter index of its first column does not cover the goals.
    db::Database& db =
        open(kTables + QStringLiteral("create index a on scores ([TEAM A] collate nocase)"));
    EXPECT_TRUE(made(db).contains(QStringLiteral("orvex_read_scores_by_team_a")));
}

TEST_F(ReadIndexesTest, MissingTablesAndColumnsArePassedOver) {
    db::Database& db = open(QStringLiteral(
        "create table rankings (player text collate nocase, R0112 integer);"
        "create table Scores (id integer primary key, \"team a\" text collate nocase, "
        "\"team b\" text collate nocase, a integer, b integer);"));
    // No country column, no tournament column, no tables: the rest is made,
    // under the table's own spelling.
    EXPECT_EQ(made(db), QSet<QString>({"orvex_read_scores_by_team_a", "orvex_read_scores_by_team_b",
                                       "orvex_read_scores_margin", "orvex_read_scores_goals",
                                       "orvex_read_scores_unscored"}));
}

TEST_F(ReadIndexesTest, TheIndexesOfEarlierVersionsAreDropped) {
    db::Database& db =
        open(kTables + QStringLiteral("create index orvex_read_scores_team_a on scores ([TEAM A]);"
                                      "create index orvex_read_scores_team_b on scores ([TEAM B]);"
                                      "create index mine on scores ([TEAM A], A);"));
    EXPECT_EQ(made(db), allNames());
    const QVariant left = db.scalar(QStringLiteral(
        "select group_concat(name, ' ') from (select name from pragma_index_list('scores') "
        "where name not like 'orvex_read%' or name like 'orvex_read_scores_team%' order by 1)"));
    EXPECT_EQ(left.toString(), QStringLiteral("mine"));
}

// The upkeep makes them in its transaction: saved with it, or gone with it.
class ReadIndexesUpkeepTest : public ReadIndexesTest {
  protected:
    void SetUp() override {
        resetSession();
        session().appFolderOverride = dir.path() + QLatin1Char('/');
        session().clock = [] { return QDateTime(QDate(2012, 3, 5), QTime(12, 0)); };
        open(kTables);
        session().conn = std::move(db_);
    }
    void TearDown() override { resetSession(); }
    // Through a connection of its own, so that only what was saved counts.
    QSet<QString> savedIndexes() {
        auto other = db::Database::open(session().db().path());
        QSet<QString> names;
        for (db::Recordset rs =
                 other->query(QStringLiteral("select name from sqlite_schema where type = 'index' "
                                             "and name like 'orvex_read%'"));
             !rs.eof(); rs.moveNext())
            names.insert(rs.field(0).toString());
        return names;
    }
    qlonglong savedActivity() {
        auto other = db::Database::open(session().db().path());
        return other->scalar(QStringLiteral("select activity from rankings where player = 'Ann'"))
            .toLongLong();
    }
    RecordingDialogs dialogs;
};

TEST_F(ReadIndexesUpkeepTest, SavedWithTheUpkeep) {
    EXPECT_TRUE(RunRankingsUpkeep(session().db()));
    EXPECT_EQ(savedIndexes(), allNames());
    EXPECT_EQ(savedActivity(), 2);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ReadIndexesUpkeepTest, AFailedIndexUndoesTheUpkeep) {
    // A table holds the name one of the indexes needs.
    session().db().execute(QStringLiteral("create table orvex_read_scores_goals (x integer)"));
    EXPECT_FALSE(RunRankingsUpkeep(session().db()));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error!"));
    EXPECT_TRUE(savedIndexes().isEmpty());
    EXPECT_EQ(savedActivity(), 50);
}

}  // namespace
}  // namespace orvex::engine

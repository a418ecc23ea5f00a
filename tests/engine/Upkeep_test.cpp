/*
 * Exercises the rankings maintenance against small SQLite databases built in a temporary folder:
 * writing Rankings.dat, setting months before a player's first to -1, and recalculating activity
 * in months. The step functions are called directly, then marking and activity are run together
 * through RunRankingsUpkeep to check commit, rollback and warnings. The fixtures work through the
 * global session, which holds the connection, the clock and the folder override, so it is reset
 * around each test. A test opens its database from SQL text first, runs a step, then compares
 * rows, file bytes or recorded dialog messages.
 */
#include "engine/Upkeep.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "engine/Session.h"
#include "platform/dialogs/Dialogs.h"
#include "support/TestSupport.h"

namespace orvex::engine {
namespace {

using test::TempDir;

// Jet's own tables as the import creates them, with the two monthly columns
// given and the players' rows as SQL values.
QString rankingsTable(const QString& months) {
    // The months text follows the last fixed column directly, so it must begin with a comma, as in
    // ", R0112 INTEGER". An empty string gives a table without monthly columns.
    return QStringLiteral(
               "CREATE TABLE rankings (r INTEGER, player TEXT COLLATE NOCASE, "
               "country TEXT COLLATE NOCASE, firstplayed TEXT COLLATE NOCASE, activity INTEGER, "
               "profile TEXT, address TEXT%1);")
        .arg(months);
}

// The tournament and player columns ignore case, which lets rows spelled differently in the two
// tables belong together. This constant must stay above kUpkeepDb, which is built from it during
// start-up: within one source file such objects are initialised in the order they are defined.
const QString kStandings = QStringLiteral(
    "CREATE TABLE tables (tournament TEXT COLLATE NOCASE, p INTEGER, player TEXT COLLATE NOCASE,"
    " g INTEGER, w INTEGER, d INTEGER, l INTEGER, gs INTEGER, gc INTEGER, pts INTEGER, chrono "
    "INTEGER);"
    "CREATE TABLE \"tournament players\" (tournament TEXT COLLATE NOCASE, \"date\" TEXT, "
    "country TEXT COLLATE NOCASE, chrono INTEGER, players INTEGER, equalteams INTEGER, \"Cup?\" "
    "INTEGER);");

// Gives each test its own folder and a reset session. Tests open the database themselves, because
// each needs a different schema.
class UpkeepTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSession();
        // With the override in place the snapshot is written into the temporary folder, where
        // snapshot() looks for it.
        session().appFolderOverride = folder.path() + QLatin1Char('/');
    }
    void TearDown() override {
        // The override and the clock are process-wide, so they are cleared here lest a later test
        // inherit a deleted folder or a fixed date. The folder itself still exists at this point,
        // since fixture members are destroyed only after TearDown.
        session().appFolderOverride.clear();
        session().clock = {};
        resetSession();
    }

    // The session owns the new connection. The returned reference is good only until
    // session().conn is reset or replaced.
    db::Database& open(const QString& sql) {
        session().conn = test::makeDatabase(folder.file(QStringLiteral("orvextdb.db")), sql);
        return *session().conn;
    }
    // Reads through the session's own connection, so it also sees changes not yet committed there.
    // Tests that must see saved values only use stored() instead.
    QVariant value(const QString& sql, const QVariantList& params = {}) {
        return session().db().scalar(sql, params);
    }
    // Returns raw bytes rather than decoded text, so that the encoding and the CRLF line ends are
    // compared exactly.
    QByteArray snapshot() const {
        return test::readAll(folder.file(QStringLiteral("Rankings.dat")));
    }

    TempDir folder;
    // Collects the messages shown during a test, so a silent step can be told from one that
    // warned.
    RecordingDialogs dialogs;
};

// --- Rankings.dat --------------------------------------------------------------

TEST_F(UpkeepTest, SnapshotListsPlayersInNameOrderWithNewestPoints) {
    // The player column is declared without NOCASE here: the order must not
    // depend on the declaration.
    open(QStringLiteral(
        "CREATE TABLE rankings (r INTEGER, player TEXT, country TEXT, firstplayed TEXT, "
        "activity INTEGER, profile TEXT, address TEXT, R1211 INTEGER, r0112 INTEGER, R1101 "
        "INTEGER);"
        "INSERT INTO rankings (player, country, R1211, r0112, R1101) VALUES"
        " ('charlie', 'Norway', 900, -1, 5),"
        " ('Bravo, Jr', NULL, 850, 1234, 6),"
        " ('alpha', 'España', 700, 1500, 7),"
        " ('Łukasz', 'Poland', 10, NULL, 8);"));
    // Column names are R, month, year: R1211 is December 2011, r0112 January 2012 and R1101
    // November 2001. The newest is therefore r0112, although it is neither the first nor the last
    // column and has a small r; alpha gets 1500 from it, not 700.
    WriteRankingsSnapshot(session().db());
    // The letter ñ becomes the single byte F1, and Ł, which has no such byte, becomes a question
    // mark. The literal is split after \xF1 because the following "a" would otherwise be read as
    // another hex digit. A comma inside a name is written without quotes, and Null gives an empty
    // field.
    EXPECT_EQ(snapshot(), QByteArray("alpha,Espa\xF1"
                                     "a,1500\r\n"
                                     "Bravo, Jr,,1234\r\n"
                                     "charlie,Norway,-1\r\n"
                                     "?ukasz,Poland,\r\n"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(UpkeepTest, SnapshotWithoutMonthlyColumnLeavesPointsEmpty) {
    open(rankingsTable({}) +
         QStringLiteral(
             "INSERT INTO rankings (player, country) VALUES ('Bob', 'UK'), ('al', NULL);"));
    WriteRankingsSnapshot(session().db());
    // Bob was inserted first and would also come first in a byte-wise sort, as capitals precede
    // small letters. Both commas remain when country and points are empty.
    EXPECT_EQ(snapshot(), QByteArray("al,,\r\nBob,UK,\r\n"));
}

TEST_F(UpkeepTest, SnapshotReplacesTheOldFileWholeOrNotAtAll) {
    const QString path = folder.file(QStringLiteral("Rankings.dat"));
    {
        // The inner scope closes the file, so the old text is on disk before the snapshot replaces
        // it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("a much longer old snapshot that must not survive in part\r\n");
    }
    open(rankingsTable(QStringLiteral(", R0112 INTEGER")));
    WriteRankingsSnapshot(session().db());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(snapshot(), QByteArray()) << "an empty table gives an empty file";

    session().db().execute(
        QStringLiteral("INSERT INTO rankings (player, country, R0112) VALUES ('x', 'y', 3)"));
    WriteRankingsSnapshot(session().db());
    EXPECT_EQ(snapshot(), QByteArray("x,y,3\r\n"));

    // A query that cannot run keeps the previous file and says nothing.
    session().db().execute(QStringLiteral("DROP TABLE rankings"));
    WriteRankingsSnapshot(session().db());
    EXPECT_EQ(snapshot(), QByteArray("x,y,3\r\n"));
    EXPECT_TRUE(dialogs.messages.empty());
    // Asking for the statement after null returns the connection's first open one, so a null
    // result means that none is left.
    EXPECT_EQ(sqlite3_next_stmt(session().db().handle(), nullptr), nullptr)
        << "the failed read left no statement open";
    // Hidden files are listed too, so a temporary file whose name starts with a dot would be
    // noticed.
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::Files | QDir::Hidden)
                  .filter(QStringLiteral("Rankings")),
              QStringList{QStringLiteral("Rankings.dat")})
        << "no temporary file is left beside it";
}

// --- MarkRankingsBeforeFirstPlayed -----------------------------------------------

TEST_F(UpkeepTest, MarksOnlyMonthsBeforeFirstPlayed) {
    // R1201 is December 2001 (112), r0102 January 2002 (201); Rx205 is no
    // monthly column and is never touched.
    open(rankingsTable(QStringLiteral(", R1201 INTEGER, r0102 INTEGER, R0205 INTEGER, "
                                      "R0305 INTEGER, R0405 INTEGER, Rx205 INTEGER")) +
         QStringLiteral("INSERT INTO rankings (player, firstplayed, R1201, r0102, R0205, R0305, "
                        "R0405, Rx205) VALUES"
                        " ('March05', 'R0305', 11, NULL, 13, 14, 15, 16),"
                        " ('Jan02',   'r0102', 21, 22, 23, 24, 25, 26),"
                        " ('First',   'R1201', 31, 32, 33, 34, 35, 36),"
                        " ('NullFp',  NULL,    41, 42, 43, 44, 45, 46),"
                        " ('EmptyFp', '',      51, 52, 53, 54, 55, 56);"));
    // Months must be compared with the year leading: R0305 counts as 305, so 112, 201 and 205 lie
    // before it. Comparing the names as text would put R1201 after R0305 and leave December 2001
    // unmarked for March05.
    MarkRankingsBeforeFirstPlayed(session().db());

    auto row = [&](const char* player) {
        db::Recordset rs = session().db().query(
            QStringLiteral(
                "SELECT R1201, r0102, R0205, R0305, R0405, Rx205 FROM rankings WHERE player = ?"),
            {QString::fromLatin1(player)});
        QList<qlonglong> out;
        // A Null would convert to 0; 999 occurs in none of the expected rows, so a Null left in
        // place shows up plainly.
        for (const QVariant& v : rs.row()) out << (v.isNull() ? 999 : v.toLongLong());
        return out;
    };
    EXPECT_EQ(row("March05"), (QList<qlonglong>{-1, -1, -1, 14, 15, 16}))
        << "a Null before it becomes -1 too";
    EXPECT_EQ(row("Jan02"), (QList<qlonglong>{-1, 22, 23, 24, 25, 26}));
    // The first month itself is not before the first month, so a player who began in the oldest
    // column keeps all his values.
    EXPECT_EQ(row("First"), (QList<qlonglong>{31, 32, 33, 34, 35, 36}));
    // With firstplayed Null or empty there is no month to compare with, and the row stays as it
    // is.
    EXPECT_EQ(row("NullFp"), (QList<qlonglong>{41, 42, 43, 44, 45, 46}));
    EXPECT_EQ(row("EmptyFp"), (QList<qlonglong>{51, 52, 53, 54, 55, 56}));
}

TEST_F(UpkeepTest, MarkingWithoutMonthlyColumnsChangesNothing) {
    open(rankingsTable({}) +
         QStringLiteral("INSERT INTO rankings (player, firstplayed) VALUES ('a', 'R0305');"));
    EXPECT_NO_THROW(MarkRankingsBeforeFirstPlayed(session().db()));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM rankings")).toInt(), 1);
}

// --- UpdatePlayerActivity ------------------------------------------------------------

class ActivityTest : public UpkeepTest {
  protected:
    // Each player starts with activity 50, a value that none of the calculated results equals, so
    // 50 afterwards means that the row was left alone.
    void SetUp() override {
        UpkeepTest::SetUp();
        open(rankingsTable(QStringLiteral(", R0312 INTEGER")) + kStandings +
             QStringLiteral(
                 "INSERT INTO rankings (player, activity) VALUES"
                 " ('Alpha', 50), ('Bravo', 50), ('Charlie', 50), ('O''Neil', 50),"
                 " ('Idle', 50), ('Undated', 50), ('Unlisted', 50);"
                 "INSERT INTO \"tournament players\" (tournament, \"date\") VALUES"
                 " ('Leap', '2012-02-29'), ('Milan', '2012-03-01'), ('Future', '2012-05-10'),"
                 " ('Old', '2010-07-15'), ('NoDate', NULL);"
                 // Names spelled in other cases than in rankings and [tournament players].
                 "INSERT INTO tables (tournament, player) VALUES"
                 " ('Leap', 'ALPHA'), ('Old', 'alpha'),"
                 " ('MILAN', 'bravo'), ('Leap', 'Bravo'),"
                 " ('future', 'Charlie'), ('Old', 'Charlie'),"
                 " ('Old', 'O''Neil'),"
                 " ('NoDate', 'Undated'),"
                 " ('Nowhere', 'Unlisted');"));
        // The first second of a month: the last day of February is already a month ago.
        session().db().setClock([] { return QDateTime(QDate(2012, 3, 1), QTime(0, 0, 1)); });
    }
    int activity(const QString& player) {
        return value(QStringLiteral("SELECT activity FROM rankings WHERE player = ?"), {player})
            .toInt();
    }
};

TEST_F(ActivityTest, CountsWholeCalendarMonthsSinceLatestTournament) {
    // The count is the difference in years times 12 plus the difference in months, with days
    // ignored. For O'Neil, July 2010 to March 2012 gives 24 - 4 = 20. Alpha also played in 2010,
    // but the later February tournament decides.
    UpdatePlayerActivity(session().db(), session().db().now());
    EXPECT_EQ(activity(QStringLiteral("Alpha")), 1) << "one day ago, but in the previous month";
    EXPECT_EQ(activity(QStringLiteral("Bravo")), 0) << "played this month";
    EXPECT_EQ(activity(QStringLiteral("Charlie")), -2) << "a tournament still to come";
    EXPECT_EQ(activity(QStringLiteral("O'Neil")), 20);
    EXPECT_EQ(activity(QStringLiteral("Idle")), 50) << "no standings: the value stays";
    EXPECT_EQ(activity(QStringLiteral("Undated")), 50) << "no dated tournament: the value stays";
    EXPECT_EQ(activity(QStringLiteral("Unlisted")), 50) << "tournament not listed: the value stays";
}

TEST_F(ActivityTest, CountsFromTheGivenMoment) {
    // The clock still says 1 March, so these results can come only from the moment passed in.
    // April less February is 2 for Alpha, and April less May is -1 for Charlie.
    UpdatePlayerActivity(session().db(), QDateTime(QDate(2012, 4, 30), QTime(23, 59)));
    EXPECT_EQ(activity(QStringLiteral("Alpha")), 2);
    EXPECT_EQ(activity(QStringLiteral("Bravo")), 1);
    EXPECT_EQ(activity(QStringLiteral("Charlie")), -1);
}

TEST_F(ActivityTest, ListedPlayersNeverCountAsActive) {
    EXPECT_TRUE(alwaysInactivePlayers.isEmpty());
    // The listed names match in any case, and a name without a row in rankings has no effect. The
    // value 99 replaces the calculated one, which would be 0 for Bravo.
    UpdatePlayerActivity(session().db(), session().db().now(),
                         {QStringLiteral("BRAVO"), QStringLiteral("Nobody")});
    EXPECT_EQ(activity(QStringLiteral("Bravo")), 99) << "even though he played this month";
    EXPECT_EQ(activity(QStringLiteral("Alpha")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM rankings WHERE activity = 99")).toInt(),
              1);
    // Run again, nothing is written: not even the listed player's row.
    const int changes = sqlite3_total_changes(session().db().handle());
    // SQLite counts a row as changed even when an UPDATE stores the value it already had. An
    // unchanged total therefore shows that rows already right were not updated at all.
    UpdatePlayerActivity(session().db(), session().db().now(),
                         {QStringLiteral("BRAVO"), QStringLiteral("Nobody")});
    EXPECT_EQ(sqlite3_total_changes(session().db().handle()), changes);
    EXPECT_EQ(activity(QStringLiteral("Bravo")), 99);
}

// --- RunRankingsUpkeep -----------------------------------------------------------------

// A database with one player to mark and whose activity changes.
const QString kUpkeepDb =
    rankingsTable(QStringLiteral(", R0205 INTEGER, R0305 INTEGER")) + kStandings +
    QStringLiteral(
        "INSERT INTO rankings (player, firstplayed, activity, R0205, R0305)"
        " VALUES ('Alpha', 'R0305', 50, 400, 500);"
        "INSERT INTO \"tournament players\" (tournament, \"date\") VALUES ('T', '2012-01-20');"
        "INSERT INTO tables (tournament, player) VALUES ('T', 'Alpha');");

// Runs the whole upkeep on the one-player database with a fixed clock. From 20 January to 5 March
// 2012 is two calendar months, so a successful run turns activity 50 into 2.
class UpkeepRunTest : public UpkeepTest {
  protected:
    void SetUp() override {
        UpkeepTest::SetUp();
        open(kUpkeepDb);
        session().clock = [] { return QDateTime(QDate(2012, 3, 5), QTime(12, 0)); };
    }
    // Read through a connection of its own, so that only saved values count.
    QList<qlonglong> stored() {
        // Another connection cannot see uncommitted changes. Only the first row is read, and the
        // order by rowid keeps that row Alpha's when a test adds more players.
        auto other = db::Database::open(session().db().path());
        db::Recordset rs = other->query(
            QStringLiteral("SELECT R0205, R0305, activity FROM rankings ORDER BY rowid"));
        QList<qlonglong> out;
        for (const QVariant& v : rs.row()) out << v.toLongLong();
        return out;
    }
    void expectOneWarning() {
        // ASSERT leaves this helper on failure, so the lines below never index an empty list.
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error!"));
        EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Exclamation);
    }
};

TEST_F(UpkeepRunTest, SavesBothStepsTogether) {
    EXPECT_TRUE(RunRankingsUpkeep(session().db()));
    EXPECT_EQ(stored(), (QList<qlonglong>{-1, 500, 2}));
    EXPECT_TRUE(dialogs.messages.empty());
}

// A start on which nothing changed leaves the file as it was (its day is part
// of the settings stamp); a start after a change writes only the rows that
// changed.
TEST_F(UpkeepRunTest, WritesOnlyTheRowsThatChange) {
    db::Database& conn = session().db();
    const QByteArray path = QFile::encodeName(conn.path());
    // Nanoseconds are compared as well, because a rewrite within the same second would leave the
    // seconds equal.
    auto modified = [&path] {
        struct stat st {};
        ::stat(path.constData(), &st);
        return std::pair{st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    };
    // The total runs from the opening of the connection, so the difference before and after is
    // what one run wrote.
    auto rowsWritten = [&conn](auto&& run) {
        const int before = sqlite3_total_changes(conn.handle());
        EXPECT_TRUE(run());
        return sqlite3_total_changes(conn.handle()) - before;
    };
    auto upkeep = [&conn] { return RunRankingsUpkeep(conn); };

    EXPECT_EQ(rowsWritten(upkeep), 2) << "marked, then its activity";
    // A player whose values are already right.
    conn.execute(
        QStringLiteral("INSERT INTO rankings (player, firstplayed, activity, R0205, R0305)"
                       " VALUES ('Bravo', 'R0205', 7, 300, 310)"));
    const QByteArray bytes = test::readAll(conn.path());
    const auto when = modified();
    // Bravo has no month before R0205 and no standings, so neither step has anything to change in
    // his row. Alpha was put right by the first run.
    EXPECT_EQ(rowsWritten(upkeep), 0);
    EXPECT_EQ(test::readAll(conn.path()), bytes);
    EXPECT_EQ(modified(), when);

    // Points entered again before his first month: that row alone.
    conn.execute(QStringLiteral("UPDATE rankings SET R0205 = 450 WHERE player = 'Alpha'"));
    // Only the marking writes here: 450 goes back to -1, while the activity is still 2.
    EXPECT_EQ(rowsWritten(upkeep), 1);
    EXPECT_EQ(stored(), (QList<qlonglong>{-1, 500, 2}));
    // A month later his activity moves on.
    session().clock = [] { return QDateTime(QDate(2012, 4, 5), QTime(12, 0)); };
    EXPECT_EQ(rowsWritten(upkeep), 1);
    EXPECT_EQ(stored(), (QList<qlonglong>{-1, 500, 3}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(UpkeepRunTest, FailureMidwayLeavesTheTableAsItWas) {
    // The marking has run when the activity update fails.
    session().db().execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF activity ON rankings "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
    // The trigger fires only for updates of activity, so the marking gets through and the failure
    // comes after it. That makes the 400 read back below proof of a rollback, as the marking had
    // already set it to -1.
    EXPECT_FALSE(RunRankingsUpkeep(session().db()));
    expectOneWarning();
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("disk full")));
    EXPECT_EQ(stored(), (QList<qlonglong>{400, 500, 50}));
    // The connection is usable afterwards, outside any transaction.
    EXPECT_NO_THROW(session().db().execute(QStringLiteral("DROP TRIGGER refuse")));
    EXPECT_TRUE(RunRankingsUpkeep(session().db()));
}

TEST_F(UpkeepRunTest, LockedDatabaseWarnsOnceAndGoesOn) {
    auto other = db::Database::open(session().db().path());
    // BEGIN IMMEDIATE takes the write lock at once without changing anything, so the upkeep can
    // read but cannot write.
    other->execute(QStringLiteral("BEGIN IMMEDIATE"));
    EXPECT_FALSE(RunRankingsUpkeep(session().db()));
    expectOneWarning();
    other->execute(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(stored(), (QList<qlonglong>{400, 500, 50}));
}

TEST_F(UpkeepRunTest, ReadOnlyDatabaseWarnsOnceAndGoesOn) {
    const QString path = session().db().path();
    // The connection is closed and opened again around the change of permissions, because a file
    // already open for writing stays writable. The path is copied beforehand, since it comes from
    // the connection.
    session().conn.reset();
    test::ReadOnlyFile readOnly(path);
    if (!readOnly.ok()) GTEST_SKIP() << "cannot make a file read-only here";
    session().conn = db::Database::open(path);
    ASSERT_TRUE(session().db().isReadOnly());

    EXPECT_FALSE(RunRankingsUpkeep(session().db()));
    expectOneWarning();
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("read-only")));
    EXPECT_EQ(stored(), (QList<qlonglong>{400, 500, 50}));
    // Closes the connection while readOnly is still in scope, so the file is no longer open when
    // that object is destroyed.
    session().conn.reset();
}

// A table of the sample's size: 600 players, 300 months, 30 tournaments
// each. (Its speed is measured by the benchmark.)
TEST_F(UpkeepTest, SampleSizedTable) {
    QString months;
    QStringList monthNames;
    for (int i = 0; i < 300; ++i) {
        // Months run on from November 2001: i = 0 gives R1101, i = 1 R1201, i = 2 R0102, and i =
        // 299 R1026, October 2026.
        const int m = (10 + i) % 12 + 1, y = 1 + (10 + i) / 12;
        monthNames << QStringLiteral("R%1%2")
                          .arg(m, 2, 10, QLatin1Char('0'))
                          .arg(y, 2, 10, QLatin1Char('0'));
        // The default of 100 fills each month, so a -1 found later can come only from the marking.
        months += QStringLiteral(", %1 INTEGER DEFAULT 100").arg(monthNames.last());
    }
    db::Database& conn = open(rankingsTable(months) + kStandings);
    {
        // One transaction covers all 19,100 inserts, which would otherwise each be committed
        // separately. The block ends it before the upkeep starts.
        db::Transaction tx(conn);
        for (int p = 0; p < 600; ++p) {
            // With 600 players over 300 months, players p and p + 300 share a first month. Players
            // 299 and 599 both start in the last one, hence the 2 expected below.
            conn.execute(
                QStringLiteral(
                    "INSERT INTO rankings (player, firstplayed, activity) VALUES (?, ?, 0)"),
                {QStringLiteral("Player %1").arg(p), monthNames[p % 300]});
            // The offsets t * 7 reach at most 203, below 500, so a player's 30 tournaments are all
            // different. Names here are in capitals and differ in case from the other tables, so
            // the matching has to ignore case at this size too.
            for (int t = 0; t < 30; ++t)
                conn.execute(
                    QStringLiteral("INSERT INTO tables (tournament, player) VALUES (?, ?)"),
                    {QStringLiteral("T%1").arg((p + t * 7) % 500),
                     QStringLiteral("PLAYER %1").arg(p)});
        }
        // Tournaments are 18 days apart, the last on 5 June 2026. Seen from January 2027 that is
        // at least 7 months ago, so no recalculated activity can be 0.
        for (int t = 0; t < 500; ++t)
            conn.execute(
                QStringLiteral(
                    "INSERT INTO \"tournament players\" (tournament, \"date\") VALUES (?, ?)"),
                {QStringLiteral("t%1").arg(t), QDate(2001, 11, 1).addDays(t * 18)});
        tx.commit();
    }
    session().clock = [] { return QDateTime(QDate(2027, 1, 1), QTime(12, 0)); };

    ASSERT_TRUE(RunRankingsUpkeep(session().db()));
    WriteRankingsSnapshot(session().db());

    // Player 299 first played in the last month: every earlier month is -1.
    EXPECT_EQ(
        value(
            QStringLiteral("SELECT count(*) FROM rankings WHERE \"%1\" = -1").arg(monthNames[298]))
            .toInt(),
        2);
    // Players were inserted with activity 0, so any 0 left would be a row that the update missed.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM rankings WHERE activity = 0")).toInt(), 0);
    EXPECT_EQ(snapshot().count("\r\n"), 600);
}

}  // namespace
}  // namespace orvex::engine

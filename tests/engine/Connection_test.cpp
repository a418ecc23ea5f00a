/*
 * Checks opening and closing the session's database through the global session: the path comes
 * from its settings and the connection ends up in conn. Each test writes its own file in a
 * temporary folder, points the settings at it and calls OpenDatabase. A failed open is observed
 * through a hook that counts and throws in place of ending the process, and through the recorded
 * dialogs.
 */
#include "engine/Connection.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "engine/Session.h"
#include "platform/db/DatabaseCheck.h"
#include "platform/dialogs/Dialogs.h"
#include "support/TestSupport.h"
#include "views/players/reads/ReadsTestSupport.h"

using namespace orvex;
using namespace orvex::engine;

namespace {

// Thrown by the test's end of the program, so that the test goes on.
struct ProgramEnded {};

// Gives every test a fresh session, an empty folder and a recorder for message boxes. The session
// is global, so it is reset both before and after a test to keep settings or an open connection
// from leaking into the next.
class ConnectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSession();
        session().appFolderOverride = dir.path() + QLatin1Char('/');
        setEndProgramHook([this] {
            ++ends;
            throw ProgramEnded{};
        });
    }
    void TearDown() override {
        // The hook captures this fixture, so it has to be removed before the fixture is destroyed.
        setEndProgramHook({});
        resetSession();
    }

    test::TempDir dir;
    RecordingDialogs dialogs;
    int ends = 0;
};

TEST_F(ConnectionTest, OpensTheFileAndPutsTheSessionsClockOnIt) {
    const QString path = dir.file(QStringLiteral("orvextdb.mdb"));
    test::makeDatabase(path, QStringLiteral("create table rankings (player text);"));
    const QDateTime pinned(QDate(2011, 6, 30), QTime(12, 0));
    session().clock = [pinned] { return pinned; };
    session().settings.dbPath = path;
    EXPECT_EQ(OpenDatabase(), 0);
    ASSERT_TRUE(session().conn);
    // Only a connection whose now() reads the session's clock can return the pinned noon of 2011;
    // the system clock would give another time.
    EXPECT_EQ(session().db().scalar(QStringLiteral("select now()")).toString(),
              QStringLiteral("2011-06-30 12:00:00"));
    EXPECT_TRUE(test::noStatementOpen(session().db()));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(ends, 0);

    // Opening again replaces the connection.
    db::Database* first = session().conn.get();
    // The old pointer is kept for its address alone and must not be dereferenced after this call.
    EXPECT_EQ(OpenDatabase(), 0);
    EXPECT_NE(session().conn.get(), first);
    EXPECT_TRUE(test::noStatementOpen(session().db()));
}

TEST_F(ConnectionTest, AFileThatCannotBeOpenedEndsTheProgramAndCreatesNothing) {
    const QString notADatabase = dir.file(QStringLiteral("notes.mdb"));
    {
        QFile f(notADatabase);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just some text, long enough to be looked at");
    }
    // Four ways to fail: no path at all, a file that does not exist, a file that is not a
    // database, and a folder.
    const QString paths[] = {QString(), dir.file(QStringLiteral("missing.mdb")), notADatabase,
                             dir.path()};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        // All four paths share one fixture, so the recorder and the counter start over for each;
        // otherwise the expected single message and single end would add up.
        dialogs.messages.clear();
        ends = 0;
        session().settings.dbPath = path;
        EXPECT_THROW(OpenDatabase(), ProgramEnded);
        EXPECT_EQ(ends, 1);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const auto& m = dialogs.messages[0];
        EXPECT_EQ(m.icon, Dialogs::Icon::Critical);
        EXPECT_EQ(m.title, QStringLiteral("Critical error!"));
        const QString head = QStringLiteral(
            "There was an error accessing the OrvexTDB - closing app\r\n\r\nDebug info: ");
        EXPECT_TRUE(m.text.startsWith(head)) << m.text.toStdString();
        EXPECT_GT(m.text.size(), head.size());  // the reason follows
        EXPECT_FALSE(session().conn);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("missing.mdb"))));
    // Listing the folder also catches side files left by a failed open, not just a new database.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("notes.mdb")}));
}

TEST_F(ConnectionTest, ADamagedFileGetsTheCriticalErrorNamingTheDamageAndIsNotWritten) {
    const QString path = dir.file(QStringLiteral("orvextdb.mdb"));
    test::makeDatabase(path, QStringLiteral("create table rankings (player text collate nocase);"
                                            "create index rankings_player on rankings (player);"
                                            "insert into rankings values ('Anna'), ('Bob');"));
    // The table's rows are altered without the index following, so the file still opens as a
    // database but its index no longer agrees with its table.
    test::changeBehindTheIndex(path, QStringLiteral("rankings_player"),
                               QStringLiteral("update rankings set player = 'Carl'"));
    // The whole file is compared byte for byte afterwards, so even a small repair or header change
    // would show.
    const QByteArray before = test::readAll(path);
    session().settings.dbPath = path;
    EXPECT_THROW(OpenDatabase(), ProgramEnded);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Critical error!"));
    const QString& text = dialogs.messages[0].text;
    EXPECT_TRUE(text.contains(QLatin1String("damaged"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("rankings_player"))) << text.toStdString();
    EXPECT_EQ(test::readAll(path), before);
    EXPECT_FALSE(session().conn);
}

TEST_F(ConnectionTest, AStartOnAnUnchangedCheckedDatabaseRunsNoFullCheck) {
    const QString path = dir.file(QStringLiteral("orvextdb.mdb"));
    test::makeDatabase(path, QStringLiteral("create table rankings (player text collate nocase, "
                                            "activity integer);"
                                            "insert into rankings values ('Anna', 1);"));
    session().settings.dbPath = path;
    // Each start opens the file and writes to it, as the upkeep does.
    auto start = [&] {
        // The difference of the counter is used because it also holds the checks of earlier opens.
        const int before = db::fullChecksRun();
        OpenDatabase();
        // The update is committed before closing, so the file's content differs at every start.
        // The zeros expected below therefore show that the program's own writes do not call for
        // another full check.
        db::Transaction tx(session().db());
        session().db().execute(QStringLiteral("update rankings set activity = activity + 1"));
        tx.commit();
        CloseDatabaseOnExit();
        return db::fullChecksRun() - before;
    };
    // The first start finds no record of a check, so it runs one and leaves the record file beside
    // the database for the next start.
    EXPECT_EQ(start(), 1);
    EXPECT_TRUE(QFileInfo::exists(dir.file(QLatin1String(kCheckRecordName))));
    EXPECT_EQ(start(), 0);
    EXPECT_EQ(start(), 0);
    // Written by another program: checked again.
    test::writeWithSqlitesOwnRule(path, QStringLiteral("update rankings set activity = 0"));
    EXPECT_EQ(start(), 1);
    // The check forced by the outside write renews the record, so the start after it is spared
    // again.
    EXPECT_EQ(start(), 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Closing is tried before any open, after an open and twice more once the connection is gone, so
// callers need not track whether one exists.
TEST_F(ConnectionTest, CloseDatabaseIsHarmlessWhenNothingIsOpen) {
    EXPECT_NO_THROW(CloseDatabase());
    const QString path = dir.file(QStringLiteral("db.sqlite"));
    test::makeDatabase(path, QStringLiteral("create table t (x);"));
    session().settings.dbPath = path;
    OpenDatabase();
    EXPECT_NO_THROW(CloseDatabaseOnExit());
    EXPECT_FALSE(session().conn);
    EXPECT_NO_THROW(CloseDatabase());
    EXPECT_NO_THROW(CloseDatabase());
}

}  // namespace

/*
 * Runs the program's start-up end to end against a temporary folder and checks what it leaves
 * behind: dialog messages, lines of the settings file, window events and session state. The
 * fixture swaps the main window, the clock, the pause, the recalculation and the program's end for
 * hooks that count or record. A test usually prepares a database file, queues dialog answers,
 * calls start() and then reads the log and the files. State on disk and in the counters carries
 * over from one start() to the next within a test, and many cases depend on that order.
 */
#include "engine/ui/Startup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "engine/Connection.h"
#include "engine/Session.h"
#include "engine/Settings.h"
#include "platform/db/DatabaseCheck.h"
#include "platform/dialogs/Dialogs.h"
#include "support/TestSupport.h"

using namespace orvex;
using namespace orvex::engine;

namespace {

// Thrown by the end-of-program hook, so that control leaves Main() at the point where the process
// would have ended and a test can catch it with EXPECT_THROW.
struct ProgramEnded {};

// The filters the database dialog is asked for, read from the dialog as
// ShowOpenDatabaseDialog calls it.
QStringList databaseFilters() {
    // A recorder of its own takes this request, so the call adds nothing to the fixture's
    // fileRequests. No file is queued, which makes the dialog count as cancelled; the request is
    // recorded all the same.
    RecordingDialogs dialogs;
    ShowOpenDatabaseDialog();
    return dialogs.fileRequests.empty() ? QStringList() : dialogs.fileRequests.front().filters;
}

bool splashVisible() {
    // Looks the splash up by object name among the top-level widgets, so the tests need no pointer
    // to it. The visibility check matters because a hidden widget can still be in that list.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmSplash") && w->isVisible()) return true;
    return false;
}

// What the start-up did with the main window, in order.
struct WindowLog {
    // The names "load", "show" and "unload" are appended as the calls arrive, so comparing the
    // whole list checks both the order and that no call came twice.
    QStringList events;
    bool splashAtLoad = false;
    bool splashAtShow = false;
    bool databaseOpenAtLoad = false;
};

// Stands in for the main window without creating a widget: visibility is just a flag. The log
// belongs to the fixture and must outlive the host; start() assigns a fresh value into the same
// object, so the pointer stays valid.
class TestHost : public MainWindowHost {
  public:
    explicit TestHost(WindowLog* log) : log_(log) {}
    void load() override {
        log_->events << QStringLiteral("load");
        log_->splashAtLoad = splashVisible();
        // Sampled inside load(), because a check made after the start could not tell whether the
        // connection was open before or after the window loaded.
        log_->databaseOpenAtLoad = session().conn != nullptr;
    }
    void show() override {
        log_->events << QStringLiteral("show");
        log_->splashAtShow = splashVisible();
        visible_ = true;
    }
    bool isVisible() const override { return visible_; }
    // Clears the flag without logging or unloading, which gives a window that is hidden while its
    // run goes on.
    void hide() { visible_ = false; }
    void unload() override {
        log_->events << QStringLiteral("unload");
        visible_ = false;
        // The database is closed before the host reports itself unloaded. After that report
        // currentMainWindow() no longer returns this host, and the run counts as ended.
        CloseDatabaseOnExit();
        MainWindowUnloaded(this);
    }

  private:
    WindowLog* log_;
    bool visible_ = false;
};

// The rows are inserted with "Zed" first and "anna" in lower case, so the order of the result
// tells something: a plain byte comparison would keep Zed in front, while a comparison that
// ignores case puts anna first. The -1 in R1201 shows up unchanged in Rankings.dat.
const char* kBaseTables =
    "create table rankings (r integer, player text collate nocase, country text collate nocase, "
    "firstplayed text, activity integer, profile text, address text, R1101 integer, R1201 integer);"
    "insert into rankings (player, country, R1101, R1201) values ('Zed', 'NO', 10, 12), "
    "('anna', 'DE', 5, -1);";
// The tables hold almost nothing, one of them no row at all: for the start-up tests it is their
// presence that makes the database count as having precalculated statistics.
const char* kDerivedTables =
    "create table added_players (name text collate nocase);"
    "create table added_misc (s00 text);"
    "insert into added_misc values (null);";

// Shared setting for the start-up tests. The hooks capture this fixture, so they have to be taken
// out again before it is destroyed.
class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSession();
        // Set after the session is reset, so the reset cannot undo it. It points the program's
        // files at the temporary folder, and the path ends in a slash.
        session().appFolderOverride = dir.path() + QLatin1Char('/');
        setMainWindowFactory([this] { return std::make_unique<TestHost>(&log); });
        StartupHooks hooks;
        // Does no real calculation. It counts the call, notes whether the splash was up at that
        // moment and returns the flag a test has set, so a failure can be played without a broken
        // database.
        hooks.recalculate = [this] {
            ++recalculations;
            splashAtRecalculation = splashVisible();
            return recalculationSucceeds;
        };
        // Every reading of the clock is half a second on, so no start waits long.
        hooks.timer = [this] { return clock += 0.5; };
        hooks.pause = [this] { ++pauses; };
        setStartupHooks(std::move(hooks));
        // Throwing instead of returning keeps the start-up code after the end call from running,
        // as it would not run in a process that has really ended.
        setEndProgramHook([this] {
            ++ends;
            throw ProgramEnded{};
        });
    }
    void TearDown() override {
        // The windows go first, while the log they point to and the hooks are still in place; then
        // the factory and hooks that capture this fixture are replaced by empty ones.
        releaseMainWindows();
        setMainWindowFactory({});
        setStartupHooks({});
        setEndProgramHook({});
        resetSession();
    }

    QString dbFile() const { return dir.file(QStringLiteral("orvextdb.mdb")); }
    QString iniFile() const { return dir.file(QStringLiteral("OrvexStats.ini")); }
    void makeTournamentDatabase(const QString& path, bool derived) {
        QString sql = QString::fromLatin1(kBaseTables);
        if (derived) sql += QString::fromLatin1(kDerivedTables);
        test::makeDatabase(path, sql);
        // The stamp holds the file's day; keep it away from midnight.
        QFile f(path);
        // A failed ASSERT here leaves only this helper, not the test that called it. The file has
        // to be open for setFileTime to work, and the time is set last because writing the tables
        // would move it again.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2012, 1, 15), QTime(14, 5)),
                                  QFileDevice::FileModificationTime));
    }
    QStringList iniLines() const {
        QString text = QString::fromLatin1(test::readAll(iniFile()));
        EXPECT_TRUE(text.endsWith(QLatin1String("\r\n")));
        // Drops the final line end so that split() yields no extra element. A text ending in " 1
        // \r\n\r\n" becomes " 1 \r\n" and still gives an empty seventh line. Index 0 is the
        // database path, 4 the run counter and 6 the stamp.
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }
    QStringList titles() const { return test::messageTitles(dialogs); }
    // A start as the program makes one, after the previous run ended.
    void start() {
        // Window and connection of the previous run are dropped before Main() builds new ones. The
        // messages are cleared too, so titles() tells of the latest start alone, whereas the
        // recalculation count, the file requests and the files on disk carry over.
        releaseMainWindows();
        CloseDatabase();
        log = WindowLog{};
        dialogs.messages.clear();
        Main();
    }

    test::TempDir dir;
    RecordingDialogs dialogs;
    WindowLog log;
    // Adds up over all starts of a test; tests that loop over cases set it back to 0 themselves.
    int recalculations = 0;
    bool recalculationSucceeds = true;
    bool splashAtRecalculation = false;
    // Seconds since midnight. The first start reads 36000.7, which rounds to 36001; 36001.2 and
    // 36001.7 then wait and 36002.2 ends the splash, so there are two pauses.
    double clock = 36000.2;
    int pauses = 0;
    int ends = 0;
};

// With no settings file there is no stamp to compare, and the derived tables are taken as they
// are: no question and no recalculation.
TEST_F(StartupTest, FirstStartKeepsTheStatisticsAndWritesAnEmptyStamp) {
    makeTournamentDatabase(dbFile(), true);
    start();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(recalculations, 0);
    EXPECT_EQ(log.events, QStringList({QStringLiteral("load"), QStringLiteral("show")}));
    // The splash covers the loading and must be gone by the time the main window is shown.
    EXPECT_TRUE(log.splashAtLoad);
    EXPECT_FALSE(log.splashAtShow);
    EXPECT_TRUE(log.databaseOpenAtLoad);
    EXPECT_NE(currentMainWindow(), nullptr);
    EXPECT_TRUE(session().statsCurrent);
    // The list is sorted without regard to case and ends with one empty entry, which code walking
    // it has to expect.
    EXPECT_EQ(session().arrPlayers,
              QStringList({QStringLiteral("anna"), QStringLiteral("Zed"), QString()}));
    // Numbers are written with a space on either side. The last \r\n closes an empty seventh line,
    // the stamp, which makes the second start treat the statistics as unconfirmed.
    EXPECT_EQ(test::readAll(iniFile()),
              dbFile().toLocal8Bit() + "\r\n 1 \r\n 30 \r\n 1 \r\n 1 \r\n 1 \r\n\r\n");
    // Rankings.dat is rewritten at every start.
    EXPECT_EQ(test::readAll(dir.file(QStringLiteral("Rankings.dat"))),
              QByteArray("anna,DE,-1\r\nZed,NO,12\r\n"));
}

// A named pipe or a link to /dev/zero in place of the settings file or of
// the record of checked files: the start neither waits for good nor reads
// until memory runs out. The settings file's own message, the defaults, the
// database checked; both files written anew in their places.
TEST_F(StartupTest, HostileFilesBesideTheSettingsNeitherStopNorEndTheStart) {
    // The two kinds are swapped between the cases, so each file meets both the pipe, which could
    // block a reader, and the endless device.
    const struct {
        test::HostileFile settings;
        test::HostileFile record;
    } cases[] = {
        {test::HostileFile::NamedPipe, test::HostileFile::LinkToDevZero},
        {test::HostileFile::LinkToDevZero, test::HostileFile::NamedPipe},
    };
    const QString record = dir.file(QLatin1String(kCheckRecordName));
    makeTournamentDatabase(dbFile(), true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(test::hostileFileName(c.settings)) + " as the settings, " +
                     test::hostileFileName(c.record) + " as the record");
        // The previous run ends first: closing records the file's state.
        releaseMainWindows();
        CloseDatabase();
        // Removing a link or a pipe deletes the entry itself and not what it leads to, so the
        // place is free for the next kind.
        QFile::remove(iniFile());
        QFile::remove(record);
        ASSERT_TRUE(test::makeHostileFile(iniFile(), c.settings));
        ASSERT_TRUE(test::makeHostileFile(record, c.record));
        // The counter runs on across starts and tests, so only the difference is meaningful:
        // exactly one full check must be added.
        const int checks = db::fullChecksRun();
        start();
        // A single message: the unreadable settings are reported, while the unreadable record
        // passes without one and merely leads to the check being made.
        EXPECT_EQ(titles(), QStringList{QStringLiteral("Error!")});
        EXPECT_TRUE(dialogs.messages[0].text.startsWith(
            QStringLiteral("The OrvexStats ini file could not be read.")));
        EXPECT_EQ(log.events, QStringList({QStringLiteral("load"), QStringLiteral("show")}));
        EXPECT_EQ(db::fullChecksRun(), checks + 1);
        EXPECT_EQ(iniLines(), QStringList({dbFile(), QStringLiteral(" 1 "), QStringLiteral(" 30 "),
                                           QStringLiteral(" 1 "), QStringLiteral(" 1 "),
                                           QStringLiteral(" 1 "), QString()}));
        // isFile() follows links, so the second condition is needed to show that the entry was
        // replaced and not written through.
        EXPECT_TRUE(QFileInfo(record).isFile() && !QFileInfo(record).isSymLink());
    }
}

TEST_F(StartupTest, SecondStartWithAStaleStampAsksWhetherToKeepTheStatistics) {
    struct Case {
        Dialogs::Answer answer;
        int recalculations;
    };
    // No means recalculate, Yes means keep the existing figures. Both answers must end in the same
    // saved stamp, so that the question is not put again.
    const Case cases[] = {{Dialogs::Answer::No, 1}, {Dialogs::Answer::Yes, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == Dialogs::Answer::No ? "No" : "Yes");
        // Without the settings file the run counter starts over, which is why the second start of
        // each case expects " 2 " and the third " 3 ".
        QFile::remove(iniFile());
        QFile::remove(dbFile());
        makeTournamentDatabase(dbFile(), true);
        recalculations = 0;
        start();
        ASSERT_EQ(iniLines().value(6), QString());

        dialogs.answers = {c.answer};
        start();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const auto& m = dialogs.messages[0];
        EXPECT_EQ(m.title, QStringLiteral("Please choose"));
        EXPECT_EQ(m.icon, Dialogs::Icon::Question);
        EXPECT_EQ(m.buttons, Dialogs::Buttons::YesNo);
        EXPECT_EQ(m.text,
                  QStringLiteral("The loaded OrvexTDB doesn't seem to be synchronized with the "
                                 "application's version, however it does contain precalculated "
                                 "statistical data. Do you want to use this to avoid the "
                                 "precalculation delay?"));
        EXPECT_EQ(recalculations, c.recalculations);
        const QStringList lines = iniLines();
        ASSERT_EQ(lines.size(), 7);
        EXPECT_EQ(lines[4], QStringLiteral(" 2 "));
        // The file's day, 15 January 2012, appears as 150112 directly before the path. The fixed
        // file time set by the helper is what makes this text predictable.
        EXPECT_EQ(lines[6], QStringLiteral("3.424/1/2012150112") + dbFile());
        EXPECT_EQ(log.events, QStringList({QStringLiteral("load"), QStringLiteral("show")}));

        // The third start finds its own stamp: no question.
        start();
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(recalculations, c.recalculations);
        EXPECT_EQ(iniLines().value(4), QStringLiteral(" 3 "));
    }
}

// Both derived tables are needed for the question to make sense. If either is missing there is
// nothing to keep, and the start recalculates without asking, even when the stamp matches.
TEST_F(StartupTest, WithoutBothDerivedTablesTheStatisticsAreRecalculatedAtOnce) {
    enum class Stamp { NoSettingsFile, Stale, Current };
    struct Case {
        const char* name;
        const char* drop;
        Stamp stamp;
    };
    const Case cases[] = {
        {"first start, no derived tables", "drop table added_players; drop table added_misc;",
         Stamp::NoSettingsFile},
        {"stale stamp, no added_players", "drop table added_players;", Stamp::Stale},
        {"stale stamp, no added_misc", "drop table added_misc;", Stamp::Stale},
        {"current stamp, no added_misc", "drop table added_misc;", Stamp::Current},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(iniFile());
        QFile::remove(dbFile());
        makeTournamentDatabase(dbFile(), true);
        // The drop writes to the file and so moves its time. The current stamp must therefore be
        // computed afterwards, or it would already be out of date at the start.
        db::Database::open(dbFile())->execute(QString::fromLatin1(c.drop));
        if (c.stamp != Stamp::NoSettingsFile) {
            // The settings reach the start through the file: they are set in the session, saved,
            // and then read by Main().
            session().settings.dbPath = dbFile();
            session().settings.dbStamp = c.stamp == Stamp::Current
                                             ? *computeStamp(dbFile())
                                             : QStringLiteral("an older stamp");
            ASSERT_TRUE(SaveSettings());
        }
        recalculations = 0;
        start();
        EXPECT_TRUE(dialogs.messages.empty()) << titles().join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(recalculations, 1);
        // Unlike loading, the recalculation runs with the splash already out of sight.
        EXPECT_FALSE(splashAtRecalculation);
        EXPECT_EQ(log.events, QStringList({QStringLiteral("load"), QStringLiteral("show")}));
    }
}

// No file and no answer are queued, so the request for the database ends as a cancelled dialog and
// the start gives up before any window is loaded.
TEST_F(StartupTest, AMissingDatabaseWithTheDialogCancelledEndsTheProgram) {
    EXPECT_THROW(start(), ProgramEnded);
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    const auto& requirement = dialogs.messages[0];
    EXPECT_EQ(requirement.title, QStringLiteral("Requirement"));
    EXPECT_EQ(requirement.icon, Dialogs::Icon::Information);
    EXPECT_TRUE(requirement.text.startsWith(QStringLiteral(
        "This application requires the Velder Association Tournament Database (OrvexTDB) to "
        "function. On the next dialog you will be asked to locate the OrvexTDB.mdb file in your "
        "disk. If you don't already have it, you can download it from ")));
    EXPECT_TRUE(requirement.text.endsWith(QLatin1Char('.')));
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Please locate the db"));
    EXPECT_EQ(dialogs.fileRequests[0].filters, databaseFilters());
    EXPECT_EQ(dialogs.fileRequests[0].initialFolder, QDir::currentPath());
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Critical error!"));
    EXPECT_TRUE(dialogs.messages[1].text.startsWith(QStringLiteral(
        "There was an error accessing the OrvexTDB - closing app\r\n\r\nDebug info: ")));
    EXPECT_EQ(log.events, QStringList());
    EXPECT_FALSE(splashVisible());
    // Nothing was created: no database, no settings file.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// The file exists and opens, so the user is not asked to locate another one; the single message
// names the table that could not be read.
TEST_F(StartupTest, ADatabaseWithoutThePlayersTableEndsTheProgramAsUnreadable) {
    test::makeDatabase(dbFile(), QStringLiteral("create table something_else (x text);"));
    EXPECT_THROW(start(), ProgramEnded);
    ASSERT_EQ(titles(), QStringList({QStringLiteral("Critical error!")}));
    EXPECT_TRUE(dialogs.messages[0].text.contains(QLatin1String("rankings")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(log.events, QStringList());
    EXPECT_FALSE(splashVisible());
}

TEST_F(StartupTest, ADatabaseLocatedWithTheDialogIsUsedAndSaved) {
    QDir(dir.path()).mkdir(QStringLiteral("elsewhere"));
    const QString chosen = dir.file(QStringLiteral("elsewhere/my tdb.sqlite"));
    makeTournamentDatabase(chosen, true);
    dialogs.files = {chosen};
    // Answers are used in the order of the messages: Ok for the requirement, Yes for keeping the
    // statistics. A located database brings up the question even without a settings file, unlike
    // one found in the program's folder.
    dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Yes};
    start();
    EXPECT_EQ(titles(),
              QStringList({QStringLiteral("Requirement"), QStringLiteral("Please choose")}));
    EXPECT_EQ(recalculations, 0);
    const QStringList lines = iniLines();
    EXPECT_EQ(lines.value(0), chosen);
    // The stamp was computed by no reading of the file in this run.
    EXPECT_EQ(lines.value(6), QString());
    EXPECT_EQ(log.events, QStringList({QStringLiteral("load"), QStringLiteral("show")}));
}

TEST_F(StartupTest, ASettingsFileNamingAVanishedDatabaseAsksForIt) {
    session().settings.dbPath = dir.file(QStringLiteral("gone.mdb"));
    session().settings.gameLimit = 44;
    ASSERT_TRUE(SaveSettings());
    dialogs.files = {};  // cancelled
    EXPECT_THROW(start(), ProgramEnded);
    EXPECT_EQ(titles(), QStringList({QStringLiteral("Error!"), QStringLiteral("Requirement"),
                                     QStringLiteral("Critical error!")}));
    // Only the path has failed; the other settings read from the file must not fall back to their
    // defaults.
    EXPECT_EQ(session().settings.gameLimit, 44);
}

// 32767 is the largest signed 16-bit number. The counter has to stay there, since one step further
// would not fit that range.
TEST_F(StartupTest, TheRunCounterGrowsByOneAndStopsAt32767) {
    makeTournamentDatabase(dbFile(), true);
    start();
    start();
    EXPECT_EQ(iniLines().value(4), QStringLiteral(" 2 "));
    EXPECT_EQ(session().settings.timesRan, 2);

    QStringList lines = iniLines();
    // Only the counter is changed by hand. The path and stamp stay as the second start saved them,
    // so the following starts find a matching stamp and show no message.
    lines[4] = QStringLiteral(" 32766 ");
    QFile f(iniFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // iniLines() took the last line end off, so it is put back here to restore the file's form.
    f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLocal8Bit());
    f.close();
    start();
    EXPECT_EQ(iniLines().value(4), QStringLiteral(" 32767 "));
    start();
    EXPECT_EQ(iniLines().value(4), QStringLiteral(" 32767 "));
    EXPECT_EQ(session().settings.timesRan, 32767);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StartupTest, AFailedRecalculationSavesNoStampThatClaimsCurrentStatistics) {
    makeTournamentDatabase(dbFile(), true);
    start();  // first start: empty stamp
    recalculationSucceeds = false;
    dialogs.answers = {Dialogs::Answer::No};
    start();
    EXPECT_EQ(recalculations, 1);
    // The stamp vouches for the statistics. Saving it after a failed run would make the next start
    // accept them without asking.
    EXPECT_EQ(iniLines().value(6), QString());
    // So the next start asks again.
    recalculationSucceeds = true;
    dialogs.answers = {Dialogs::Answer::No};
    start();
    EXPECT_EQ(titles(), QStringList({QStringLiteral("Please choose")}));
    EXPECT_EQ(recalculations, 2);
    EXPECT_EQ(iniLines().value(6), QStringLiteral("3.424/1/2012150112") + dbFile());
}

// The start time is rounded to a whole second and the splash waits until one second past that:
// 100.2 gives 100 and ends at 101.0, 100.7 gives 101 and ends at 102.0. A reading below the
// rounded start, such as 100.8 against 101, must still wait and not be mistaken for midnight.
TEST_F(StartupTest, TheSplashStaysAtLeastUntilASecondAfterTheRoundedStart) {
    makeTournamentDatabase(dbFile(), true);
    struct Case {
        double start;  // the timer at the start
        double step;   // how far each reading moves on
        int pauses;
    };
    const Case cases[] = {
        {100.2, 0.1, 7},    // start 100: readings 100.3 ... 100.9 wait
        {100.7, 0.1, 12},   // start 101: readings 100.8 ... 101.9 wait
        {100.2, 5.0, 0},    // the work took longer than a second
        {86399.7, 0.1, 2},  // midnight passes: 86399.8, 86399.9 wait, then 0.0 ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        double t = c.start;
        bool first = true;
        pauses = 0;
        StartupHooks hooks;
        hooks.recalculate = [] { return true; };
        hooks.timer = [&] {
            // The first reading returns the start itself; later ones move on by the step. Rounding
            // to tenths removes the drift of adding 0.1 repeatedly, so the pause counts are exact,
            // and fmod turns 86400.0 into 0.0 as a clock does at midnight.
            if (!first) t = std::fmod(std::round((t + c.step) * 10) / 10, 86400.0);
            first = false;
            return t;
        };
        hooks.pause = [&] {
            // Turns an endless wait into a failed test instead of a hanging one.
            if (++pauses > 100) throw std::runtime_error("the wait does not end");
        };
        // These hooks refer to locals of this pass, so they must be replaced before any later
        // start.
        setStartupHooks(std::move(hooks));
        start();
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_EQ(log.events, QStringList({QStringLiteral("load"), QStringLiteral("show")}));
    }
}

TEST_F(StartupTest, RecalculateAndRestartLoadsANewMainWindow) {
    makeTournamentDatabase(dbFile(), true);
    start();
    MainWindowHost* first = currentMainWindow();
    ASSERT_NE(first, nullptr);
    log = WindowLog{};
    RecalculateAndRestart();
    EXPECT_EQ(recalculations, 1);
    EXPECT_EQ(log.events, QStringList({QStringLiteral("unload"), QStringLiteral("load"),
                                       QStringLiteral("show")}));
    EXPECT_NE(currentMainWindow(), nullptr);
    EXPECT_TRUE(currentMainWindow()->isVisible());
    EXPECT_TRUE(session().conn != nullptr);
    // The restart counts as a run of its own, so the counter goes from 1 to 2.
    EXPECT_EQ(session().settings.timesRan, 2);

    // Its own unload ends the run: no main window is left.
    currentMainWindow()->unload();
    EXPECT_EQ(currentMainWindow(), nullptr);
    EXPECT_FALSE(session().conn);
}

TEST_F(StartupTest, RecalculateAndRestartTakesTheNewStatisticsAsCurrent) {
    makeTournamentDatabase(dbFile(), true);
    start();  // the first start writes an empty stamp
    ASSERT_EQ(iniLines().value(6), QString());
    dialogs.messages.clear();
    // The saved stamp is still empty at this point, which would make an ordinary start ask. The
    // restart skips the question because the statistics were made a moment ago.
    RecalculateAndRestart();
    // Just recalculated: no question, and the stamp of the file as it is.
    EXPECT_TRUE(titles().isEmpty()) << titles().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(recalculations, 1);
    EXPECT_EQ(iniLines().value(6), QStringLiteral("3.424/1/2012150112") + dbFile());
    start();
    EXPECT_TRUE(titles().isEmpty());
    EXPECT_EQ(recalculations, 1);

    // A failed recalculation stamps nothing: the next start offers it again.
    recalculationSucceeds = false;
    dialogs.messages.clear();
    RecalculateAndRestart();
    EXPECT_EQ(recalculations, 2);
    // The matching stamp saved earlier has to be cleared as well, not merely left as it was.
    EXPECT_EQ(iniLines().value(6), QString());
}

TEST_F(StartupTest, RecalculateAndRestartUnloadsAHiddenWindowToo) {
    makeTournamentDatabase(dbFile(), true);
    start();
    currentMainWindow()->unload();  // hidden, and the run ended
    ASSERT_EQ(currentMainWindow(), nullptr);
    start();
    // The cast holds because SetUp() installed a factory that makes TestHost objects; it would be
    // wrong after a test sets another factory.
    auto* host = static_cast<TestHost*>(currentMainWindow());
    ASSERT_NE(host, nullptr);
    log = WindowLog{};
    // Hidden without its unload (minimised to nothing, say).
    host->hide();
    RecalculateAndRestart();
    // The unload must not depend on isVisible(): a hidden window still belongs to the run and
    // holds its database open.
    EXPECT_EQ(log.events, QStringList({QStringLiteral("unload"), QStringLiteral("load"),
                                       QStringLiteral("show")}));
}

// Which files of a folder each filter of the database dialog shows, as the
// dialog matches them: the one it opens on shows every kind the program
// opens, the run command's own orvextdb.sqlite among them.
TEST(DatabaseDialog, ItsFirstFilterShowsEveryKindThenEachKindAlone) {
    const QStringList filters = databaseFilters();
    ASSERT_EQ(filters.size(), 4);
    auto shown = [](const QString& filter) {
        // Takes the text between the first opening bracket and the closing one, which must be the
        // last character. In "Db (*.mdb)" the bracket is at 3 and the length is 10, so mid(4, 5)
        // gives "*.mdb".
        const qsizetype open = filter.indexOf(QLatin1Char('('));
        const QStringList patterns = filter.mid(open + 1, filter.size() - open - 2)
                                         .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList names;
        for (const char* name : {"orvextdb.mdb", "orvextdb.sqlite", "cup.sqlite3", "league.db",
                                 "notes.txt", "orvextdb.mdb.orvex.sqlite"})
            if (QDir::match(patterns, QLatin1String(name))) names << QLatin1String(name);
        return names.join(QLatin1Char(' '));
    };
    EXPECT_EQ(shown(filters[0]),
              "orvextdb.mdb orvextdb.sqlite cup.sqlite3 league.db orvextdb.mdb.orvex.sqlite");
    EXPECT_EQ(shown(filters[1]), "orvextdb.mdb");
    // A name is judged by its last extension: orvextdb.mdb.orvex.sqlite belongs here and not under
    // the .mdb filter.
    EXPECT_EQ(shown(filters[2]), "orvextdb.sqlite cup.sqlite3 league.db orvextdb.mdb.orvex.sqlite");
    EXPECT_EQ(shown(filters[3]),
              "orvextdb.mdb orvextdb.sqlite cup.sqlite3 league.db notes.txt "
              "orvextdb.mdb.orvex.sqlite");
}

TEST_F(StartupTest, TheDatabaseDialogAnswersOnlyWithAnExistingFile) {
    const QString there = dir.file(QStringLiteral("a.mdb"));
    QFile f(there);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // One answer for each kind of outcome: an existing file, a missing one and a folder. The
    // fourth call finds the queue empty.
    dialogs.files = {there, dir.file(QStringLiteral("not there.mdb")), dir.path()};
    EXPECT_EQ(ShowOpenDatabaseDialog(), there);
    EXPECT_EQ(ShowOpenDatabaseDialog(), QString());
    EXPECT_EQ(ShowOpenDatabaseDialog(), QString());
    EXPECT_EQ(ShowOpenDatabaseDialog(), QString());  // cancelled
    ASSERT_EQ(dialogs.fileRequests.size(), 4u);
    EXPECT_EQ(dialogs.fileRequests[0].filters, databaseFilters());
    // Asking for a missing name must not create it.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files) == QStringList({QStringLiteral("a.mdb")}));
}

TEST_F(StartupTest, ThePlaceholderWindowShowsTheDatabaseDateInItsCaption) {
    makeTournamentDatabase(dbFile(), true);
    // An empty factory makes the start use its built-in window, a real widget named frmMain.
    setMainWindowFactory({});
    start();
    MainWindowHost* host = currentMainWindow();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->isVisible());
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMain") && w->isVisible()) window = w;
    ASSERT_NE(window, nullptr);
    // The caption shows the file's modification time, as set by the helper, down to the minute.
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Orvex Stats Analyser (using db from 15/01/2012 14:05)"));
    // Its close box unloads it: the database is closed and the run ends.
    window->close();
    EXPECT_EQ(currentMainWindow(), nullptr);
    EXPECT_FALSE(session().conn);
}

}  // namespace

namespace {

// A main window of its own that says nothing when it closes.
class SilentHost : public MainWindowHost {
  public:
    void load() override { window_.setObjectName(QStringLiteral("silent")); }
    void show() override { window_.show(); }
    bool isVisible() const override { return window_.isVisible(); }
    void unload() override { window_.close(); }
    QWidget window_;
};

TEST_F(StartupTest, TheRunEndsWhenTheMainWindowUnloads) {
    makeTournamentDatabase(dbFile(), true);
    struct Case {
        const char* name;
        bool silent;
    };
    for (const Case& c : {Case{"placeholder", false}, Case{"a window that only closes", true}}) {
        SCOPED_TRACE(c.name);
        if (c.silent)
            setMainWindowFactory([] { return std::make_unique<SilentHost>(); });
        else
            setMainWindowFactory({});
        // The leftovers of the previous pass are cleared by hand, since start() would call Main()
        // without the event loop that RunProgram() runs.
        releaseMainWindows();
        CloseDatabase();
        bool tooLong = false;
        // Has to be armed before RunProgram(), which does not return until the run is over. It
        // fires from within the event loop and closes whatever is visible, as a user would.
        QTimer::singleShot(50, qApp, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) w->close();
        });
        QTimer guard;
        guard.setSingleShot(true);
        // If the close does not end the run, this leaves the loop after five seconds with code 1,
        // so the test fails instead of hanging. The timer is a local object and is destroyed with
        // the pass, so it cannot fire into the next one.
        QObject::connect(&guard, &QTimer::timeout, qApp, [&] {
            tooLong = true;
            QCoreApplication::exit(1);
        });
        guard.start(5000);
        EXPECT_EQ(RunProgram(), 0);
        EXPECT_FALSE(tooLong);
        EXPECT_EQ(currentMainWindow(), nullptr);
    }
}

}  // namespace

/*
 * Checks that the session's settings survive the trip to the OrvexStats ini file and back, and
 * what a load leaves behind when the file is bad. The fixture points the session at a temporary
 * folder holding a database file of known date; the tests then put bytes at settingsFilePath() or
 * call SaveSettings(), and compare the session, the file and the recorded messages. Loading goes
 * line by line into the shared session, so a failure keeps the values read before it. The stamp
 * ties the settings to one database file and decides statsCurrent, which a load that fails earlier
 * leaves as it was.
 */
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engine/Session.h"
#include "platform/dialogs/Dialogs.h"
#include "support/TestSupport.h"

using namespace orvex;
using namespace orvex::engine;

namespace {

const char* kReadError =
    "The OrvexStats ini file could not be read. This can happen when updating from an older "
    "version - if this is the case, this message won't appear again.";

// A failed ASSERT returns from this helper alone, not from the calling test, which runs on with
// the failure recorded.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// ReadWrite keeps the content, where WriteOnly would truncate it; setFileTime needs the file open.
void setModified(const QString& path, const QDateTime& when) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

class SettingsTest : public ::testing::Test {
  protected:
    // The date is set last because writing the file would move its modification time to now. The
    // stamp() and the 14:05 expected below depend on this date.
    void SetUp() override {
        resetSession();
        session().appFolderOverride = dir.path() + QLatin1Char('/');
        setBuiltInValues();
        setDefaultSettings();
        dbFile = dir.file(QStringLiteral("orvextdb.mdb"));
        writeFile(dbFile, "not read here");
        setModified(dbFile, QDateTime(QDate(2012, 1, 15), QTime(14, 5)));
    }
    void TearDown() override { resetSession(); }

    // Written out by hand so that computeStamp() is checked against something independent: "3.4",
    // "24/1/2012", 15 January 2012 as 150112, then the path, with no separators. A new date in
    // SetUp() needs a new 150112 here.
    QString stamp() const { return QStringLiteral("3.424/1/2012150112") + dbFile; }
    void writeSettings(const QByteArray& bytes) { writeFile(settingsFilePath(), bytes); }
    // Looks through the messages gathered so far, so a test that loads more than once has to clear
    // dialogs.messages between loads, or an earlier error would count for a later one.
    bool readErrorShown() const {
        for (const auto& m : dialogs.messages)
            if (m.title == QLatin1String("Error!") && m.text == QLatin1String(kReadError) &&
                m.icon == Dialogs::Icon::Information)
                return true;
        return false;
    }

    test::TempDir dir;
    RecordingDialogs dialogs;
    QString dbFile;
};

TEST_F(SettingsTest, StampOfAKnownModificationDate) {
    EXPECT_EQ(computeStamp(dbFile), stamp());
    // 3 November 2009 gives 031109, day, month and two-digit year. The time 23:59 leaves no trace,
    // so two changes on the same day give the same stamp.
    EXPECT_EQ(stampFor(QStringLiteral("3.4"), QStringLiteral("24/1/2012"),
                       QDateTime(QDate(2009, 11, 3), QTime(23, 59)), QStringLiteral("C:\\db.mdb")),
              QStringLiteral("3.424/1/2012031109C:\\db.mdb"));
    // A missing file and an empty path give no stamp at all, rather than one without a date.
    EXPECT_FALSE(computeStamp(dir.file(QStringLiteral("gone.mdb"))).has_value());
    EXPECT_FALSE(computeStamp(QString()).has_value());
}

TEST_F(SettingsTest, DatabaseFileDateInTheLocalesShortFormat) {
    session().settings.dbPath = dbFile;
    EXPECT_EQ(GetDatabaseFileDate(), QStringLiteral("15/01/2012 14:05"));
    session().settings.dbPath = dir.file(QStringLiteral("gone.mdb"));
    EXPECT_EQ(GetDatabaseFileDate(), QString());
}

// The lines are path, frame animation, game limit, ranking filter, times ran, show countries and
// stamp. A number ends in a blank and starts with a blank or its minus sign: 30 becomes " 30 ", -5
// becomes "-5 ". An empty stamp still gets its line. In Windows-1252 ë is the byte EB and € is 80.
TEST_F(SettingsTest, WritesSevenCrLfLinesInWindows1252) {
    struct Case {
        Settings settings;
        QByteArray expected;
    };
    Settings defaults;
    defaults.dbPath = QStringLiteral("/home/u/orvextdb.mdb");
    Settings changed;
    changed.dbPath = QStringLiteral("/home/Zoë/db €.mdb");
    changed.optFrameAnimation = 0;
    changed.gameLimit = -5;
    changed.optRankingFilter = 0;
    changed.timesRan = 32767;
    changed.optShowCountries = 0;
    changed.dbStamp = QStringLiteral("3.424/1/2012150112/x**changed**");
    const Case cases[] = {
        {defaults, QByteArray("/home/u/orvextdb.mdb\r\n 1 \r\n 30 \r\n 1 \r\n 0 \r\n 1 \r\n\r\n")},
        {changed, QByteArray("/home/Zo\xEB/db \x80.mdb\r\n 0 \r\n-5 \r\n 0 \r\n 32767 \r\n 0 \r\n"
                             "3.424/1/2012150112/x**changed**\r\n")},
    };
    for (const Case& c : cases) EXPECT_EQ(settingsFileBytes(c.settings), c.expected);

    // The stamp goes out as the session holds it, "**changed**" included; saving does not work out
    // a new one.
    session().settings = changed;
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(test::readAll(settingsFilePath()), cases[1].expected);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SettingsTest, AFailedWriteSaysSoAndLeavesTheValues) {
    // A folder standing at the file's name cannot be replaced by a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("OrvexStats.ini")));
    session().settings.gameLimit = 12;
    EXPECT_FALSE(SaveSettings());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error!"));
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("The OrvexStats ini file could not be written"));
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Information);
    EXPECT_EQ(session().settings.gameLimit, 12);
    EXPECT_TRUE(QFileInfo(settingsFilePath()).isDir());
}

// Halves round to the even neighbour: 12.5 gives 12 and 13.5 gives 14. So 32767.5 becomes 32768,
// one past the largest qint16, and fails as 40000 does. Blanks and a tab around the number are
// accepted, but an empty line or a second number is an error.
TEST_F(SettingsTest, ReadsNumberLinesAsSixteenBitWholeNumbers) {
    struct Case {
        const char* line3;
        bool ok;
        qint16 gameLimit;
    };
    const Case cases[] = {
        {" 30 ", true, 30},       {"30", true, 30},    {" 12.5 ", true, 12},   {" 13.5 ", true, 14},
        {"-32768", true, -32768}, {" 45\t", true, 45}, {"abc", false, 30},     {"40000", false, 30},
        {"", false, 30},          {"1 2", false, 30},  {"32767.5", false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line3);
        dialogs.messages.clear();
        // Puts the game limit back to 30, as the case before "abc" leaves 45 in the shared
        // session.
        setDefaultSettings();
        session().statsCurrent = true;
        writeSettings(dbFile.toLocal8Bit() + "\r\n 0 \r\n" + c.line3 + "\r\n 0 \r\n 7 \r\n 0 \r\n" +
                      stamp().toLocal8Bit() + "\r\n");
        EXPECT_EQ(LoadSettings(), c.ok);
        EXPECT_EQ(readErrorShown(), !c.ok);
        EXPECT_EQ(session().settings.dbPath, dbFile);
        EXPECT_EQ(session().settings.optFrameAnimation, 0);  // the line before is kept
        EXPECT_EQ(session().settings.gameLimit, c.gameLimit);
        // The lines after a bad one keep their defaults.
        EXPECT_EQ(session().settings.optRankingFilter, c.ok ? 0 : 1);
        EXPECT_EQ(session().settings.timesRan, c.ok ? 7 : 0);
        EXPECT_TRUE(session().statsCurrent);
    }
}

// The stamp is worked out from the path even though the seventh line is missing; with nothing to
// compare it to, the load fails and statsCurrent stays true.
TEST_F(SettingsTest, ASixLineFileKeepsItsValuesAndTheStampButNotTheDecision) {
    writeSettings(dbFile.toLocal8Bit() + "\r\n 0 \r\n 25 \r\n 0 \r\n 41 \r\n 0 \r\n");
    EXPECT_FALSE(LoadSettings());
    EXPECT_TRUE(readErrorShown());
    const Settings& st = session().settings;
    EXPECT_EQ(st.dbPath, dbFile);
    EXPECT_EQ(st.gameLimit, 25);
    EXPECT_EQ(st.timesRan, 41);
    EXPECT_EQ(st.optShowCountries, 0);
    EXPECT_EQ(st.dbStamp, stamp());
    EXPECT_TRUE(session().statsCurrent);
}

TEST_F(SettingsTest, TheStampLineDecidesWhetherTheStatisticsAreCurrent) {
    struct Case {
        QByteArray line7;
        bool current;
    };
    const Case cases[] = {
        {stamp().toLocal8Bit(), true},
        {QByteArray(), false},
        {stamp().toLocal8Bit() + "**changed**", false},
        {stamp().toUpper().toLocal8Bit(),
         stamp() == stamp().toUpper()},  // compared case-sensitively
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line7.constData());
        // Reset for each case, so that a false comes from this load and not from the case before.
        session().statsCurrent = true;
        // LF alone ends a line as well as CR LF.
        writeSettings(dbFile.toLocal8Bit() + "\n 1 \n 30 \n 1 \n 3 \n 1 \n" + c.line7 + "\n");
        EXPECT_TRUE(LoadSettings());
        EXPECT_EQ(session().statsCurrent, c.current);
        EXPECT_EQ(session().settings.dbStamp, stamp());
        EXPECT_FALSE(readErrorShown());
    }
}

// Without the database file there is no stamp to compare "whatever" with, so the load fails after
// six good lines and keeps their values.
TEST_F(SettingsTest, AMissingDatabaseStopsTheReadingAtTheStamp) {
    const QString gone = dir.file(QStringLiteral("moved away.mdb"));
    // Emptied first, so that an empty stamp after the load shows that none was stored.
    session().settings.dbStamp.clear();
    writeSettings(gone.toLocal8Bit() + "\r\n 0 \r\n 20 \r\n 0 \r\n 9 \r\n 0 \r\nwhatever\r\n");
    EXPECT_FALSE(LoadSettings());
    EXPECT_TRUE(readErrorShown());
    EXPECT_EQ(session().settings.dbPath, gone);
    EXPECT_EQ(session().settings.gameLimit, 20);
    EXPECT_EQ(session().settings.timesRan, 9);
    EXPECT_EQ(session().settings.dbStamp, QString());
    EXPECT_TRUE(session().statsCurrent);
}

TEST_F(SettingsTest, AMissingOrEmptyFileIsAReadError) {
    EXPECT_FALSE(LoadSettings());
    EXPECT_TRUE(readErrorShown());
    dialogs.messages.clear();
    writeSettings(QByteArray());
    EXPECT_FALSE(LoadSettings());
    EXPECT_TRUE(readErrorShown());
    EXPECT_EQ(session().settings.gameLimit, 30);
}

// A named pipe, a link to an endless device, a folder or a huge file at the
// name is a settings file that cannot be read: the message, at once, the
// defaults kept; the next save puts a settings file in its place.
TEST_F(SettingsTest, WhatStandsAtTheNameInPlaceOfAFileCannotBeRead) {
    for (test::HostileFile kind : test::kHostileFiles) {
        SCOPED_TRACE(test::hostileFileName(kind));
        // A fresh folder per kind, so that what the last round left at the name is not in the way.
        test::TempDir folder;
        session().appFolderOverride = folder.path() + QLatin1Char('/');
        dialogs.messages.clear();
        setDefaultSettings();
        session().settings.dbPath = dbFile;
        ASSERT_TRUE(test::makeHostileFile(settingsFilePath(), kind));

        EXPECT_FALSE(LoadSettings());
        EXPECT_TRUE(readErrorShown());
        EXPECT_EQ(session().settings.dbPath, dbFile);
        EXPECT_EQ(session().settings.gameLimit, 30);

        session().settings.gameLimit = 45;
        dialogs.messages.clear();
        // A folder cannot be replaced by a file, so here the save fails with its own message.
        if (kind == test::HostileFile::Folder) {
            EXPECT_FALSE(SaveSettings());
            EXPECT_EQ(test::messageTitles(dialogs), QStringList{QStringLiteral("Error!")});
            continue;
        }
        ASSERT_TRUE(SaveSettings());
        // The save must replace the link itself, not write through it to its target.
        EXPECT_FALSE(QFileInfo(settingsFilePath()).isSymLink());
        // Moved away from 45, so that the 45 below can come from the file alone.
        session().settings.gameLimit = 30;
        EXPECT_TRUE(LoadSettings());
        EXPECT_EQ(session().settings.gameLimit, 45);
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

// The longest path a settings file may hold, twice (the path and the stamp).
TEST_F(SettingsTest, APathAsLongAsTheSystemAllowsIsRead) {
    // Each step adds 201 characters: from a 30-character start, 20 steps give 4050, and the file
    // name brings it to 4063. The length is spread over folders because file systems commonly
    // limit a single name to 255 bytes.
    QString folder = dir.path();
    while (folder.size() < 4000) {
        folder += QStringLiteral("/") + QString(200, QLatin1Char('d'));
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    const QString path = folder + QStringLiteral("/orvextdb.mdb");
    writeFile(path, "x");
    Settings& st = session().settings;
    st.dbPath = path;
    // The stamp is dereferenced unchecked, so the file has to exist by now.
    st.dbStamp = *computeStamp(path);
    ASSERT_TRUE(SaveSettings());
    st = Settings{};
    EXPECT_TRUE(LoadSettings());
    EXPECT_EQ(st.dbPath, path);
    EXPECT_TRUE(session().statsCurrent);
    EXPECT_FALSE(readErrorShown());
}

// Ł and Σ have no Windows-1252 byte, so the path is written in UTF-8 instead of losing letters. On
// reading, the byte EB followed by a backslash is not valid UTF-8, and that line is taken as
// Windows-1252.
TEST_F(SettingsTest, APathBeyondWindows1252IsKeptWhole) {
    QDir(dir.path()).mkdir(QStringLiteral("Łukasz Σ"));
    const QString path = dir.file(QStringLiteral("Łukasz Σ/orvextdb.mdb"));
    writeFile(path, "x");
    Settings& st = session().settings;
    st.dbPath = path;
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(test::readAll(settingsFilePath()).left(path.toUtf8().size() + 2),
              path.toUtf8() + "\r\n");
    st = Settings{};
    EXPECT_TRUE(LoadSettings());
    EXPECT_EQ(st.dbPath, path);
    EXPECT_FALSE(readErrorShown());

    // A Windows-1252 file with letters beyond ASCII still reads as before.
    writeSettings("C:\\Zo\xEB\\db.mdb\r\n 1 \r\n 30 \r\n 1 \r\n 0 \r\n 1 \r\n\r\n");
    // The result is not checked, since the test makes no database at that path; the path is kept
    // either way.
    LoadSettings();
    EXPECT_EQ(st.dbPath, QStringLiteral("C:\\Zoë\\db.mdb"));
}

// The numbers all differ from their defaults, so a field that is not read back shows up.
TEST_F(SettingsTest, WhatIsWrittenReadsBackTheSame) {
    Settings& st = session().settings;
    st.dbPath = dbFile;
    st.optFrameAnimation = 0;
    st.gameLimit = 45;
    st.optRankingFilter = 0;
    st.timesRan = 123;
    st.optShowCountries = 0;
    st.dbStamp = stamp();
    // A copy is needed because st refers to the session's own settings, which are reset before
    // loading.
    const Settings saved = st;
    ASSERT_TRUE(SaveSettings());
    st = Settings{};
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(st.dbPath, saved.dbPath);
    EXPECT_EQ(st.optFrameAnimation, 0);
    EXPECT_EQ(st.gameLimit, 45);
    EXPECT_EQ(st.optRankingFilter, 0);
    EXPECT_EQ(st.timesRan, 123);
    EXPECT_EQ(st.optShowCountries, 0);
    EXPECT_TRUE(session().statsCurrent);
}

}  // namespace

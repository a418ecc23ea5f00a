#pragma once
// A small tournament database, a generated sample, and a loaded frmMain on
// either (with a fixture for tests on a database of their own), for the main
// window's and the views' tests.

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <stdexcept>

#include "SampleDb.h"
#include "engine/Connection.h"
#include "engine/Queries.h"
#include "engine/Session.h"
#include "mainwindow/frmMain.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Twips.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

namespace orvex::test {

// Thrown by the end-of-program hook, so that a test sees the program end.
struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("program ended") {}
};

// rankings with the monthly columns R1101, R1201, R1211 and R0112; the
// players Ann, Bob, Cid, Dan, Eve, Fay; standings, games and tournaments;
// added_players rows for Ann and Bob.
inline QString smallTournamentDatabase() {
    return QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text, activity integer, profile text, address text,
  R1101 integer, R1201 integer, R1211 integer, R0112 integer);
insert into rankings values
  (1, 'Ann', 'GR', null, 1, null, null, -1, 50, 100, 120),
  (2, 'Bob', 'GB', null, 1, null, null, -1, 40, 90, 130),
  (3, 'Cid', 'GR', null, 1, null, null, -1, 30, 80, 80),
  (4, 'Dan', 'GR', null, 1, null, null, -1, 20, 70, 60),
  (5, 'Eve', 'O''Land', null, 1, null, null, -1, -1, -1, 75),
  (6, 'Fay', null, null, 1, null, null, -1, -1, 60, -1);
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
insert into tables values
  ('Athens Open', 1, 'Ann', 3, 2, 1, 0, 8, 3, 7, 1), ('Athens Open', 2, 'Bob', 3, 1, 1, 1, 5, 5, 4, 1),
  ('Milan Cup', 1, 'Bob', 3, 2, 0, 1, 6, 4, 6, 2), ('Milan Cup', 2, 'Ann', 3, 1, 0, 2, 4, 6, 3, 2),
  ('Milan Cup', 3, 'Cid', 3, 0, 1, 2, 2, 5, 1, 2), ('Athens Open', 3, 'Dan', 3, 0, 0, 3, 1, 9, 0, 1),
  ('Milan Cup', 4, 'Dan', 3, 0, 0, 3, 1, 9, 0, 2),
  ('World Cup I', 1, 'Ann', 3, 3, 0, 0, 9, 1, 9, 3);
create table scores (id integer primary key, tournament text collate nocase, phase text collate nocase,
  "TEAM A" text collate nocase, "TEAM B" text collate nocase, A integer, B integer, EXTRA text);
insert into scores values (1, 'Athens Open', null, 'Ann', 'Bob', 2, 1, null);
create table "tournament players" (tournament text collate nocase, "date" text, country text collate nocase,
  chrono integer, players integer, equalteams integer, "Cup?" integer);
insert into "tournament players" values
  ('Milan Cup', null, 'Italy', 2, 4, 0, 0), ('Athens Open', null, 'Greece', 1, 3, 0, 0),
  ('World Cup I', null, 'WC', 3, 16, 0, 0), ('World cup V Orvex Cup', null, 'WC', 4, 8, 0, -1),
  ('Newent Masters', null, 'England', 5, 8, 0, 0), ('Homburg', null, null, 6, 8, 0, 0);
create table added_players (name text collate nocase, country text collate nocase,
  tournplayed real, tournwon real, wcplayed real, won real, drawn real, lost real, gfor real,
  gagainst real, easy1 text, easy2 text, easy3 text, hard1 text, hard2 text, hard3 text,
  opponentno real, opponentcountryno real, mostfrequent text, mostfrequentgames real, clean real,
  nogoal real, results text, rankpoints real, rankpos real, rankposlimit real, easiestfor real,
  hardestfor real, doublescored real, doubleconceded real, lasttournament text,
  activityrating real, goldmedals real, silvermedals real, bronzemedals real, biggestwin text,
  biggestdefeat text, address text);
insert into added_players values
  ('Ann', 'GR', 5, 2, 1, 30, 40, 50, 150, 100, 'Cid', 'Dan', '-', 'Bob', '-', '-', 4, 2, 'Bob', 7,
   0, 1, 'WDL', 120, 2, 1, 1, 0, 3, 0, 'Milan Cup', 0.333, 0, 0, 0, 'Ann 9-1 Dan', 'Bob 5-0 Ann', null),
  ('Bob', 'GB', 2, 1, 0, 0, 0, 0, 0, 0, '-', '-', '-', '-', '-', '-', 0, 0, '<none>', 0,
   0, 0, '', 130, 1, 0, 0, 0, 0, 0, '-', 0, 0, 0, 0, '-', '-', null);
)SQL");
}

// Opens the database as the session's connection with the settings the
// tests start from: no animation, all players ranked, countries shown.
inline void openSession(const QString& path) {
    engine::resetSession();
    engine::Session& s = engine::session();
    s.conn = db::Database::open(path);
    s.settings.dbPath = path;
    s.settings.optFrameAnimation = 0;
    s.settings.optRankingFilter = 0;
    s.settings.optShowCountries = 1;
    engine::LoadPlayerNames(engine::session());
}

// A database file made from sql in dir, opened as the session's connection.
inline void useDatabase(const TempDir& dir, const QString& sql) {
    static int made = 0;
    const QString path = dir.file(QStringLiteral("orvextdb%1.sqlite").arg(++made));
    makeDatabase(path, sql);
    engine::session().appFolderOverride = dir.path();
    openSession(path);
}

// A main window made and loaded on the session's connection.
inline std::unique_ptr<mainwindow::frmMain> loadMainWindow() {
    auto window = std::make_unique<mainwindow::frmMain>();
    window->Form_Load();
    return window;
}

// A sample generated in dir with options, opened as the session's
// connection with dir as the program's folder.
inline void useSample(const TempDir& dir, const sample::Options& options) {
    const QString path = dir.file(QStringLiteral("sample.sqlite"));
    sample::generate(path, options);
    engine::session().appFolderOverride = dir.path();
    openSession(path);
}

// A test of the main window or of one of its views on a database of its
// own; a twipsPerPixel other than 0 is pinned from the database's opening
// to the end of the test.
class MainWindowTest : public ::testing::Test {
  protected:
    explicit MainWindowTest(int twipsPerPixel = 0) : twipsPerPixel_(twipsPerPixel) {}
    void TearDown() override {
        window.reset();
        engine::resetSession();
        if (twipsPerPixel_) ui::setTwipsPerPixel(0);
    }
    // The database made from sql, as the session's connection.
    void openDatabase(const QString& sql) {
        if (twipsPerPixel_) ui::setTwipsPerPixel(twipsPerPixel_);
        useDatabase(dir, sql);
    }
    mainwindow::frmMain& loadWindow() {
        window = loadMainWindow();
        return *window;
    }
    void open(const QString& sql) {
        openDatabase(sql);
        loadWindow();
    }

    TempDir dir;
    RecordingDialogs dialogs;
    std::unique_ptr<mainwindow::frmMain> window;

  private:
    int twipsPerPixel_;
};

// The end of the program raises ProgramEnded for the life of the object.
struct EndProgramCatcher {
    EndProgramCatcher() {
        engine::setEndProgramHook([] { throw ProgramEnded(); });
    }
    ~EndProgramCatcher() { engine::setEndProgramHook({}); }
};

}  // namespace orvex::test

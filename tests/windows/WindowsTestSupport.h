#pragma once
// A small hand-made tournament database for the detail windows' tests,
// opened as the session's connection.
//
// Players (rankings order): Ann GR, Bob UK, Cid GR, Dan IT, O'Neil UK and Eve
// without a country. Games (id order):
//   1 Milan Cup      Ann - Bob     3-1      (Milan Cup: equal teams)
//   2 Athens Open    Bob - Ann     2-2
//   3 Athens Open    Ann - Cid     5-0
//   4 Milan Cup      Dan - Ann     1-4
//   5 World Cup III  Ann - Dan     0-2
//   6 Lost Cup       Ann - Bob     9-9      (no row in [tournament players])
//   7 Athens Open    Ann - Eve     1-0
//   8 Milan Cup      Ann - O'Neil  no score
// Tournaments in time: Athens Open (1), Milan Cup (2), World Cup III (3).

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "SampleDb.h"
#include "engine/Queries.h"
#include "engine/Session.h"
#include "engine/recalc/Recalculation.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

namespace orvex::test {

inline QString windowsDatabase() {
    return QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text, activity integer, profile text, address text,
  R1101 integer, R1201 integer, R0202 integer, R0302 integer, R0402 integer, R0502 integer);
insert into rankings values
  (1, 'Ann', 'GR', null, 1, null, null, -1, 900, 1400, -1, 1000, 1100),
  (2, 'Bob', 'UK', null, 1, null, null, -1, -1, -1, -1, -1, -1),
  (3, 'Cid', 'GR', null, 1, null, null, 1000, null, 1100, 1050, -1, -1),
  (4, 'Dan', 'IT', null, 1, null, null, 800, 850, 900, 950, 1000, 1050),
  (5, 'O''Neil', 'UK', null, 1, null, null, -1, -1, -1, -1, -1, 700),
  (6, 'Eve', null, null, 1, null, null, -1, -1, -1, -1, -1, -1);
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
insert into tables values
  ('Milan Cup', 3, 'Ann', 3, 1, 1, 1, 5, 5, 4, 2),
  ('ATHENS OPEN', 1, 'Ann', 3, 2, 1, 0, 8, 2, 7, 1),
  ('World Cup III', 8, 'Ann', 3, 0, 0, 3, 0, 6, 0, 3),
  ('Lost Cup', 2, 'Ann', 1, 0, 1, 0, 9, 9, 1, 9),
  ('Athens Open', 2, 'Bob', 3, 1, 1, 1, 4, 4, 4, 1);
create table scores (id integer primary key, tournament text collate nocase, phase text collate nocase,
  "TEAM A" text collate nocase, "TEAM B" text collate nocase, A integer, B integer, EXTRA text);
insert into scores values
  (1, 'Milan Cup', null, 'Ann', 'Bob', 3, 1, null),
  (2, 'Athens Open', null, 'Bob', 'Ann', 2, 2, null),
  (3, 'Athens Open', null, 'Ann', 'Cid', 5, 0, null),
  (4, 'Milan Cup', null, 'Dan', 'Ann', 1, 4, null),
  (5, 'World Cup III', null, 'Ann', 'Dan', 0, 2, null),
  (6, 'Lost Cup', null, 'Ann', 'Bob', 9, 9, null),
  (7, 'Athens Open', null, 'Ann', 'Eve', 1, 0, null),
  (8, 'Milan Cup', null, 'Ann', 'O''Neil', null, null, null);
create table "tournament players" (tournament text collate nocase, "date" text, country text collate nocase,
  chrono integer, players integer, equalteams integer, "Cup?" integer);
insert into "tournament players" values
  ('Milan Cup', null, 'Italy', 2, 16, -1, 0), ('Athens Open', null, 'Greece', 1, 4, 0, 0),
  ('World Cup III', null, 'WC', 3, 8, 0, 0);
create table added_players (name text collate nocase, country text collate nocase,
  easy1 text collate nocase, easy2 text collate nocase, easy3 text collate nocase,
  hard1 text collate nocase, hard2 text collate nocase, hard3 text collate nocase);
insert into added_players values
  ('Bob', 'UK', 'Ann', '-', '-', 'Cid', '-', '-'),
  ('Zed', 'ZZ', '-', 'Ann', '-', '-', '-', '-'),
  ('Cid', 'GR', '-', '-', 'ann', '-', '-', '-'),
  ('Dan', 'IT', '-', '-', '-', '-', 'Ann', '-');
)SQL");
}

// The database as the session's connection, with sizes read back in the
// twips they were set in.
inline void useWindowsDatabase(const TempDir& dir, const QString& sql = windowsDatabase()) {
    ui::setTwipsPerPixel(15);
    engine::resetSession();
    const QString path = dir.file(QStringLiteral("orvextdb.sqlite"));
    makeDatabase(path, sql);
    engine::session().appFolderOverride = dir.path();
    engine::session().conn = db::Database::open(path);
    engine::LoadPlayerNames(engine::session());
}

// A generated sample at path with its statistics computed, as the
// session's connection.
inline void useRecalculatedSample(const QString& path, const sample::Options& options) {
    sample::generate(path, options);
    engine::resetSession();
    engine::session().conn = db::Database::open(path);
    engine::LoadPlayerNames(engine::session());
    engine::recalculateStatistics(engine::session().db(), engine::session().arrPlayers, 30);
}

// A window test on the hand-made database; windows that are members of a
// derived fixture are made after the twips are pinned.
class WindowsTest : public ::testing::Test {
  protected:
    WindowsTest() { ui::setTwipsPerPixel(15); }
    void SetUp() override { useWindowsDatabase(dir); }
    void TearDown() override { engine::resetSession(); }
    TempDir dir;
    RecordingDialogs dialogs;
};

}  // namespace orvex::test

#pragma once
// A small hand-made database for the record list, the medal table and
// their callers, opened as the session's connection.
//
// arrPlayers: Ann, Bob, Cid, Dan, Eve, Fay, O'Neil. Games (id order):
//   1 Ann - Bob 3-1   2 Bob - Ann 2-2   3 Ann - Cid 5-0   4 Dan - Ann 1-4
//   5 Ann - Dan 0-2   6 o'neil - Ann 1-1 (spelt in lower case)
//   7 Ann - Eve, no score             8 Bob - Cid 1-0
// From the games: Ann 7 games, 15 for, 7 against, 3 won, 2 drawn, 1 lost;
// Bob 3 games, 4-5, 1/1/1; Cid 2, 0-6, 0/0/2; Dan 2, 3-4, 1/0/1; Eve 1
// game without a score; Fay none; O'Neil 1, 1-1, a draw.
// Stored statistics: Ann (first of two rows), Bob, Cid and Zed, who is not
// a player of `rankings`; Dan, Eve, Fay and O'Neil have none.

#include "windows/WindowsTestSupport.h"

namespace orvex::test {

inline QString recordDatabase() {
    return QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text, activity integer, profile text, address text, R0112 integer);
insert into rankings values (1, 'O''Neil', 'UK', null, 1, null, null, 1),
  (2, 'Fay', 'GR', null, 1, null, null, 1), (3, 'Eve', 'GR', null, 1, null, null, 1),
  (4, 'Dan', 'IT', null, 1, null, null, 1), (5, 'Cid', 'GR', null, 1, null, null, 1),
  (6, 'Bob', 'UK', null, 1, null, null, 1), (7, 'Ann', 'GR', null, 1, null, null, 1);
create table scores (id integer primary key, tournament text collate nocase,
  phase text collate nocase, "TEAM A" text collate nocase, "TEAM B" text collate nocase,
  A integer, B integer, EXTRA text);
insert into scores values (1, 'Cup', null, 'Ann', 'Bob', 3, 1, null),
  (2, 'Cup', null, 'Bob', 'Ann', 2, 2, null), (3, 'Cup', null, 'Ann', 'Cid', 5, 0, null),
  (4, 'Cup', null, 'Dan', 'Ann', 1, 4, null), (5, 'Cup', null, 'Ann', 'Dan', 0, 2, null),
  (6, 'Cup', null, 'o''neil', 'Ann', 1, 1, null), (7, 'Cup', null, 'Ann', 'Eve', null, null, null),
  (8, 'Cup', null, 'Bob', 'Cid', 1, 0, null);
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
insert into tables values ('Milan', 1, 'Ann', 3, 3, 0, 0, 9, 1, 9, 1),
  ('Athens', 1, 'ANN', 3, 3, 0, 0, 9, 1, 9, 2), ('Rome', 2, 'Ann', 3, 1, 0, 2, 4, 5, 3, 3),
  ('Rome', 1, 'Bob', 3, 2, 0, 1, 5, 4, 6, 3), ('Milan', 3, 'Cid', 3, 0, 0, 3, 0, 9, 0, 1);
create table added_players (name text collate nocase, won real, drawn real, lost real,
  clean real, nogoal real, opponentno real, opponentcountryno real, easiestfor real,
  hardestfor real, doublescored real, doubleconceded real, activityrating real);
insert into added_players values
  ('Ann', 3, 2, 1, 2, 1, 5, 3, 0, 2, 3, 0, 0.5),
  ('Bob', 1, 1, 6, 0, 3, 3, 2, 2, 0, 3, 1, 2.25),
  ('Cid', 0, 0, 2, null, 0, 1, 1, 0, 0, 1, 2, 0.0833333333333333),
  ('Zed', 0, 0, 1, 0, 0, 1, 1, 0, 0, 5, 0, 1),
  ('ANN', 50, 50, 50, 99, 99, 99, 99, 99, 99, 0, 0, 0);
)SQL");
}

inline void useRecordDatabase(const TempDir& dir) { useWindowsDatabase(dir, recordDatabase()); }

}  // namespace orvex::test

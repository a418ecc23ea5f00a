#pragma once
// What the Find Pair and Fantasy League tests share: the games and
// tournaments tables, and games entered one by one.

#include <QStringList>
#include <tuple>
#include <vector>

#include "engine/Session.h"
#include "support/GuiTestSupport.h"

namespace orvex::test {

// `scores` and `[tournament players]` with the columns the program reads.
inline const char* kGamesTables = R"SQL(
create table scores (id integer primary key, tournament text collate nocase, phase text collate nocase,
  "TEAM A" text collate nocase, "TEAM B" text collate nocase, A integer, B integer, EXTRA text);
create table "tournament players" (tournament text collate nocase, "date" text,
  country text collate nocase, chrono integer, players integer, equalteams integer, "Cup?" integer);
)SQL";

// Games in the order of entry: home, away, their goals, the tournament.
using Game = std::tuple<const char*, const char*, int, int, const char*>;
inline void addGames(const std::vector<Game>& games) {
    for (const auto& [home, away, a, b, tourn] : games)
        engine::session().db().execute(
            QStringLiteral("insert into scores (tournament, [TEAM A], [TEAM B], A, B) values "
                           "(?, ?, ?, ?, ?)"),
            {QString::fromUtf8(tourn), QString::fromUtf8(home), QString::fromUtf8(away), a, b});
}

}  // namespace orvex::test

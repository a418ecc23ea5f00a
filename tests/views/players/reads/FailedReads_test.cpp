// Every read of the player and ranking views reports a query that fails (a
// table or a column missing from the user's database) instead of showing it
// as an empty result, also when it fails after its first queries ran, and
// leaves the connection as it found it for the next read.
#include <gtest/gtest.h>

#include <functional>

#include "engine/recalc/Recalculation.h"
#include "support/TestSupport.h"
#include "views/players/reads/CountryReads.h"
#include "views/players/reads/FantasyReads.h"
#include "views/players/reads/MiscReads.h"
#include "views/players/reads/PairReads.h"
#include "views/players/reads/RandomSource.h"
#include "views/players/reads/RankingsReads.h"
#include "views/players/reads/ReadsTestSupport.h"
#include "views/players/reads/ScorePrediction.h"

using namespace orvex;

namespace {

// Both inserts here give no column names, so the values must follow the column order: Ann has 90
// in R1211 and 100 in R0112. A column added in the middle shifts them.
const char* kRankings = R"SQL(
create table rankings (player text collate nocase, country text collate nocase, activity integer,
  R1211 integer, R0112 integer);
insert into rankings values ('Ann', 'GR', 1, 90, 100), ('Bob', 'GB', 1, 80, 120);
)SQL";
const char* kTables = R"SQL(
create table tables (tournament text collate nocase, player text collate nocase);
insert into tables values ('T1', 'Ann'), ('T2', 'Ann'), ('T1', 'Bob'), ('T2', 'Bob');
)SQL";
// The names and T1 must match the other fixtures: the pair reads ask for Ann against Bob, and the
// complete database gives T1 its date.
const char* kScores = R"SQL(
create table scores (id integer primary key, tournament text collate nocase,
  "TEAM A" text collate nocase, "TEAM B" text collate nocase, A integer, B integer);
insert into scores (tournament, "TEAM A", "TEAM B", A, B) values ('T1', 'Ann', 'Bob', 20, 1);
)SQL";

TEST(FailedReads, AreReportedNotReadAsEmpty) {
    views::ScriptedRandom random;
    // schema holds what the failing database does have, and what names the part it lacks. read is
    // a std::function because the last case captures random, which a plain function pointer could
    // not hold.
    struct Case {
        const char* what;
        QString schema;
        std::function<void(db::Database&)> read;
    };
    const QString rankings = QString::fromUtf8(kRankings);
    const QString tables = QString::fromUtf8(kTables);
    const QString scores = QString::fromUtf8(kScores);
    const Case cases[] = {
        {"active ranking without standings", rankings,
         [](db::Database& db) {
             // rankings and its R0112 column exist here, so the failure has to come from the
             // missing tables table.
             views::readMonthRanking(db, QStringLiteral("R0112"), {true, std::nullopt});
         }},
        {"country figures without stored statistics", rankings + tables + scores,
         [](db::Database& db) {
             // All three base tables are present and only added_players is missing, so queries on
             // the base tables can succeed before the read fails.
             views::countryFigures(db, QStringLiteral("GR"), QStringLiteral("R0112"), false);
         }},
        {"general figures without tournaments", scores,
         [](db::Database& db) { views::generalFigures(db); }},
        {"biggest wins without games", rankings, [](db::Database& db) { views::biggestWins(db); }},
        {"most goals without games", rankings, [](db::Database& db) { views::mostGoalsGames(db); }},
        {"record holders of an older added_misc",
         QStringLiteral(
             "create table added_misc (s00 text); insert into added_misc values ('Ann');"),
         [](db::Database& db) { views::recordHolders(db); }},
        {"pair positions without standings", rankings + scores,
         [](db::Database& db) {
             views::analysePair(db, QStringLiteral("Ann"), QStringLiteral("Bob"),
                                QStringLiteral("R0112"));
         }},
        {"pair games without games", rankings + tables,
         [](db::Database& db) {
             // The same call as in the case before, with tables present and scores missing, so
             // that one read is seen failing for either table.
             views::analysePair(db, QStringLiteral("Ann"), QStringLiteral("Bob"),
                                QStringLiteral("R0112"));
         }},
        {"fantasy candidates without players", tables,
         [](db::Database& db) { views::readFantasyCandidates(db, QStringLiteral("- Top 10 -")); }},
        {"score prediction without tournaments", rankings + scores,
         [&random](db::Database& db) {
             views::PredictScore(db, QStringLiteral("Ann"), QStringLiteral("Bob"), 0,
                                 QStringLiteral("R0112"), random);
         }},
    };
    test::TempDir dir;
    // Every read runs on a database that has all it reads, so that each
    // case fails for the part its database lacks.
    const auto complete = test::makeDatabase(
        dir.file(QStringLiteral("complete.sqlite")),
        rankings + tables + scores + engine::addedPlayersCreateSql() + QStringLiteral(";") +
            engine::addedMiscCreateSql() + QStringLiteral(R"SQL(;
create table "tournament players" (tournament text collate nocase, "date" text, chrono integer,
  equalteams integer);
insert into "tournament players" values ('T1', '2011-12-01', 1, 0);
)SQL"));
    // On 15 January 2012 the game of T1, dated 1 December 2011, lies within the last 24 months
    // that the score prediction looks at.
    complete->setClock([] { return QDateTime(QDate(2012, 1, 15), QTime(12, 0)); });
    // Numbers the files db1.sqlite, db2.sqlite and so on. With a file of its own, no case finds a
    // table that an earlier one created.
    int made = 0;
    for (const Case& c : cases) {
        // Passing here first shows that the arguments and the SQL are valid, so a throw below is
        // due to the reduced schema.
        EXPECT_NO_THROW(c.read(*complete)) << c.what;
        const auto db =
            test::makeDatabase(dir.file(QStringLiteral("db%1.sqlite").arg(++made)), c.schema);
        // Another exception type fails the check too, as does a normal return with an empty
        // result.
        EXPECT_THROW(c.read(*db), db::Error) << c.what;
        // Asked while db is still open and after the exception has unwound the read, so a
        // statement that outlives the error shows up here.
        EXPECT_TRUE(test::noStatementOpen(*db)) << c.what;
    }
}

}  // namespace

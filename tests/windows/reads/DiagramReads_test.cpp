// The diagrams as the database holds them: the World Cup II playoff and
// playout trees and the Groningen VII phases drawn from a small hand-made
// database (who played, the scores, who went through, who won), and what
// the diagrams say where the database lacks a phase or the tournament.
#include "windows/reads/DiagramReads.h"

#include <gtest/gtest.h>

#include <QSize>

#include "support/TestSupport.h"

using namespace orvex;
using windows::Diagram;

namespace {

const QString kSchema = QStringLiteral(R"SQL(
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
create table scores (id integer primary key, tournament text collate nocase,
  phase text collate nocase, "TEAM A" text collate nocase, "TEAM B" text collate nocase,
  A integer, B integer, EXTRA text);
)SQL");

// World Cup II: quarter finals entered in another order than the tree
// pairs them, two draws (one decided by the final places, one by its
// remark), names spelled in another case in later rounds, a drawn final
// that the standings decide, no match for third place. Its playouts: group
// I's table stored (with a Null), group J's only in its games. Groningen
// VII: round 1 as one phase holding two groups, round 2 under its short
// name with group names, no playouts, playoffs with a match for fifth place
// played between the semi finals and the finals, and the cup as a
// tournament of its own. World Cup I is not in the database.
const QString kDiagrams = QStringLiteral(R"SQL(
create table "World Cup II Tables" (tournament text collate nocase, p integer,
  player text collate nocase, g integer, w integer, d integer, l integer, gs integer,
  gc integer, pts integer);
insert into "World Cup II Tables" values
  ('Group I', 1, 'Ivo', 3, 2, 1, 0, 5, 2, 7), ('Group I', 2, 'Kim', 3, 1, 1, 1, 2, 2, null),
  ('Group I', 3, 'Jon', 3, 1, 0, 2, 3, 4, 3), ('Group A', 1, 'Ann', 1, 1, 0, 0, 1, 0, 3);
insert into tables values
  ('World Cup II', 1, 'Dan', 5, 3, 2, 0, 6, 2, 11, 2), ('World Cup II', 2, 'Ann', 5, 4, 1, 0, 7, 3, 13, 2),
  ('World Cup II', 3, 'Fay', 4, 1, 1, 2, 4, 4, 4, 2), ('World Cup II', 4, 'Gus', 4, 1, 0, 3, 3, 5, 3, 2),
  ('World Cup II', 6, 'Cid', 1, 0, 1, 0, 1, 1, 1, 2);
insert into scores values
  (10, 'World Cup II', 'Quarter Finals', 'Ann', 'Hal', 2, 0, null),
  (11, 'World Cup II', 'Quarter Finals', 'Bob', 'Gus', 1, 3, null),
  (12, 'World Cup II', 'Quarter Finals', 'Cid', 'Fay', 1, 1, null),
  (13, 'World Cup II', 'Quarter Finals', 'Dan', 'Eve', 0, 0, 'pen 5-3'),
  (20, 'World Cup II', 'Semi Finals', 'ANN', 'fay', 2, 1, null),
  (21, 'World Cup II', 'semi finals', 'gus', 'Dan', 0, 2, null),
  (30, 'World Cup II', 'Final', 'Ann', 'Dan', 1, 1, 'aet'),
  (40, 'World Cup II', 'Playouts Round 1 Group I', 'Ivo', 'Jon', 2, 1, null),
  (41, 'World Cup II', 'Playouts Round 1 Group I', 'Kim', 'Ivo', 0, 0, null),
  (50, 'World Cup II', 'Playouts Round 1 Group J', 'Mia', 'Ned', 1, 0, null),
  (51, 'World Cup II', 'Playouts Round 1 Group J', 'Oli', 'Pat', 2, 2, null),
  (52, 'World Cup II', 'Playouts Round 1 Group J', 'Mia', 'Oli', 0, 3, null),
  (53, 'World Cup II', 'Playouts Round 1 Group J', 'Ned', 'Pat', 1, 0, null),
  (54, 'World Cup II', 'Playouts Round 1 Group J', 'Pat', 'Mia', null, null, null),
  (60, 'World Cup II', 'Playouts Semi Finals', 'Ivo', 'Ned', 2, 0, null),
  (61, 'World Cup II', 'Playouts Semi Finals', 'Oli', 'Kim', 1, 2, null),
  (62, 'World Cup II', 'Playouts Final', 'Ivo', 'Kim', 3, 1, null),
  (100, 'Groningen VII', 'League Round 1', 'Ann', 'Bob', 1, 0, null),
  (101, 'Groningen VII', 'League Round 1', 'Dan', 'Eve', 3, 0, null),
  (102, 'Groningen VII', 'League Round 1', 'Cid', 'Ann', 2, 2, null),
  (103, 'Groningen VII', 'League Round 1', 'Eve', 'Maximilian Featherstonehaugh', 1, 1, null),
  (104, 'Groningen VII', 'League Round 1', 'Bob', 'Cid', 0, 1, null),
  (105, 'Groningen VII', 'League Round 1', 'Maximilian Featherstonehaugh', 'Dan', 0, 2, null),
  (106, 'Groningen VII', 'Round 2 - Group A', 'Ann', 'Dan', 2, 1, null),
  (107, 'Groningen VII', 'Round 2 - Group B', 'Cid', 'Eve', 0, 0, null),
  (110, 'Groningen VII', 'League Playoffs', 'Ann', 'Eve', 1, 0, null),
  (111, 'Groningen VII', 'League Playoffs', 'Dan', 'Cid', 0, 2, null),
  (112, 'Groningen VII', 'League Playoffs', 'Bob', 'Maximilian Featherstonehaugh', 4, 4, 'pen 4-2'),
  (113, 'Groningen VII', 'League Playoffs', 'Eve', 'Dan', 1, 2, null),
  (114, 'Groningen VII', 'League Playoffs', 'Ann', 'Cid', 3, 1, null),
  (120, 'Groningen VII Cup', null, 'Ann', 'Bob', 2, 0, null),
  (121, 'Groningen VII Cup', null, 'Cid', 'Dan', 1, 3, null),
  (122, 'Groningen VII Cup', null, 'Ann', 'Dan', 0, 1, null);
)SQL");

class DiagramReadsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db = test::makeDatabase(dir.file(QStringLiteral("d.sqlite")), kSchema + kDiagrams);
    }
    Diagram read(const char* name) {
        const std::optional<Diagram> d = windows::readDiagram(*db, QString::fromLatin1(name));
        EXPECT_TRUE(d.has_value()) << name;
        return d.value_or(Diagram{});
    }

    test::TempDir dir;
    std::unique_ptr<db::Database> db;
};

QString score(const std::optional<int>& goals) {
    return goals ? QString::number(*goals) : QStringLiteral("?");
}

// "label|home a-b away|winner" for each game of each column, top to bottom.
std::vector<QStringList> columnGames(const Diagram& d) {
    std::vector<QStringList> out;
    for (const windows::BracketColumn& c : d.columns) {
        QStringList games{c.title};
        for (const windows::BracketMatch& m : c.matches)
            games << m.label + QLatin1Char('|') + m.game.home + QLatin1Char(' ') +
                         score(m.game.goalsHome) + QLatin1Char('-') + score(m.game.goalsAway) +
                         QLatin1Char(' ') + m.game.away + QLatin1Char('|') + m.game.winnerName();
        out.push_back(games);
    }
    return out;
}

// "column.match" where each game's winner, then its loser, plays next.
QStringList links(const Diagram& d) {
    QStringList out;
    for (const windows::BracketColumn& c : d.columns)
        for (const windows::BracketMatch& m : c.matches)
            out << QStringLiteral("%1.%2 %3.%4")
                       .arg(m.winnerColumn)
                       .arg(m.winnerMatch)
                       .arg(m.loserColumn)
                       .arg(m.loserMatch);
    return out;
}

QStringList table(const windows::DiagramGroup& g) {
    QStringList rows;
    for (const windows::StandingRow& r : g.table)
        rows << QStringList{r.pos, r.player, r.g, r.w, r.d, r.l, r.gs, r.gc, r.pts}.join('|') +
                    (r.goesThrough ? QStringLiteral(" >") : QString());
    return rows;
}

QStringList titles(const Diagram& d) {
    QStringList out;
    for (const windows::DiagramGroup& g : d.groups) out << g.title;
    return out;
}

TEST_F(DiagramReadsTest, PlayoffTreeIsTheDatabasesKnockOutGames) {
    const Diagram d = read("wc2ploff");
    EXPECT_EQ(d.name, QStringLiteral("WC2PLOFF"));
    EXPECT_EQ(d.title, QStringLiteral("World Cup II - Playoff Tree"));
    EXPECT_EQ(QSize(d.width, d.height), QSize(936, 328));
    EXPECT_TRUE(d.missing.isEmpty());
    EXPECT_TRUE(d.groups.empty());
    // The quarter finals whose winners meet stand together, the home side's
    // feeder above; a drawn game goes to the better final place (Fay), or
    // by its remark (Dan), whatever the case of the later rounds' names.
    const std::vector<QStringList> expected{
        {"Quarter Finals", "Quarter Final 1|Ann 2-0 Hal|Ann", "Quarter Final 3|Cid 1-1 Fay|Fay",
         "Quarter Final 2|Bob 1-3 Gus|Gus", "Quarter Final 4|Dan 0-0 Eve|Dan"},
        {"Semi Finals", "Semi Final 1|ANN 2-1 fay|ANN", "Semi Final 2|gus 0-2 Dan|Dan"},
        {"Finals", "Final|Ann 1-1 Dan|Dan"},
    };
    EXPECT_EQ(columnGames(d), expected);
    EXPECT_EQ(links(d), QStringList({"1.0 -1.-1", "1.0 -1.-1", "1.1 -1.-1", "1.1 -1.-1",
                                     "2.0 -1.-1", "2.0 -1.-1", "-1.-1 -1.-1"}));
    // The drawn final goes to the champion of the final standings, as the
    // World Cups view's final table shows him.
    EXPECT_EQ(d.winner, QStringLiteral("Dan"));
    EXPECT_TRUE(d.columns[0].missing.isEmpty());
    EXPECT_EQ(d.columns[2].missing,
              QStringLiteral("No \"3rd Place Final\" games in this database"));
}

TEST_F(DiagramReadsTest, PlayoutTreeHasItsGroupsBesideItsKnockOuts) {
    const Diagram d = read("WC2PLOUT");
    EXPECT_EQ(d.title, QStringLiteral("World Cup II - PlayOut Tree"));
    ASSERT_EQ(d.groups.size(), 2u);
    EXPECT_EQ(titles(d), QStringList({"Playouts Round 1 Group I", "Playouts Round 1 Group J"}));
    EXPECT_EQ(d.groups[0].games.size(), 2u);
    EXPECT_EQ(d.groups[0].games[1].home, QStringLiteral("Kim"));
    // Group I's stored table as it stands; group J's from its games (the
    // game without a score counts for nobody), who goes on to the semi
    // finals marked.
    EXPECT_EQ(table(d.groups[0]), QStringList({"1|Ivo|3|2|1|0|5|2|7 >", "2|Kim|3|1|1|1|2|2| >",
                                               "3|Jon|3|1|0|2|3|4|3"}));
    EXPECT_EQ(table(d.groups[1]), QStringList({"1|Oli|2|1|1|0|5|2|4 >", "2|Ned|2|1|0|1|1|1|3 >",
                                               "3|Mia|2|1|0|1|1|3|3", "4|Pat|2|0|1|1|2|3|1"}));
    const std::vector<QStringList> expected{
        {"Playouts Semi Finals", "Playouts Semi Final 1|Ivo 2-0 Ned|Ivo",
         "Playouts Semi Final 2|Oli 1-2 Kim|Kim"},
        {"Playouts Final", "Playouts Final|Ivo 3-1 Kim|Ivo"},
    };
    EXPECT_EQ(columnGames(d), expected);
    EXPECT_EQ(d.winner, QStringLiteral("Ivo"));
}

TEST_F(DiagramReadsTest, GroningenLeagueRoundsSplitIntoTheirGroups) {
    Diagram d = read("Gr7R1");
    EXPECT_EQ(d.title, QStringLiteral("Groningen VII - League Round 1"));
    EXPECT_EQ(QSize(d.width, d.height), QSize(954, 300));
    // One phase, two sets of players who played one another: two groups,
    // their games in the order played; who plays round 2 goes through.
    EXPECT_EQ(titles(d), QStringList({"Group A", "Group B"}));
    ASSERT_EQ(d.groups.size(), 2u);
    EXPECT_EQ(d.groups[0].games.size(), 3u);
    EXPECT_EQ(d.groups[1].games.front().id, 101);
    // Level on everything, Ann played first.
    EXPECT_EQ(table(d.groups[0]), QStringList({"1|Ann|2|1|1|0|3|2|4 >", "2|Cid|2|1|1|0|3|2|4 >",
                                               "3|Bob|2|0|0|2|0|2|0"}));
    EXPECT_EQ(table(d.groups[1]),
              QStringList({"1|Dan|2|2|0|0|5|0|6 >", "2|Maximilian Featherstonehaugh|2|0|1|1|1|3|1",
                           "3|Eve|2|0|1|1|1|4|1 >"}));
    EXPECT_TRUE(d.winner.isEmpty());

    // Round 2 under its short name, one group per phase, who plays the
    // playoffs marked.
    d = read("GR7R2");
    EXPECT_EQ(titles(d), QStringList({"Group A", "Group B"}));
    EXPECT_EQ(table(d.groups[1]), QStringList({"1|Cid|1|0|1|0|0|0|1 >", "2|Eve|1|0|1|0|0|0|1 >"}));
}

TEST_F(DiagramReadsTest, GroningenPlayoffsAndCupAreTreesOfTheGamesAsPlayed) {
    Diagram d = read("GR7OFF");
    // The match for fifth place, between players who play no other game
    // here, stands with the finals, below the final and the match for
    // third place; its winner by its remark.
    std::vector<QStringList> expected{
        {"Semi Finals", "Semi Final 1|Ann 1-0 Eve|Ann", "Semi Final 2|Dan 0-2 Cid|Cid"},
        {"Finals", "Final|Ann 3-1 Cid|Ann", "3rd Place Final|Eve 1-2 Dan|Dan",
         "Placing game|Bob 4-4 Maximilian Featherstonehaugh|Bob"},
    };
    EXPECT_EQ(columnGames(d), expected);
    EXPECT_EQ(links(d),
              QStringList({"1.0 1.1", "1.0 1.1", "-1.-1 -1.-1", "-1.-1 -1.-1", "-1.-1 -1.-1"}));
    EXPECT_EQ(d.winner, QStringLiteral("Ann"));

    d = read("gr7cup");
    EXPECT_EQ(d.title, QStringLiteral("Groningen VII - Cup"));
    expected = {{"Semi Finals", "Semi Final 1|Ann 2-0 Bob|Ann", "Semi Final 2|Cid 1-3 Dan|Dan"},
                {"Final", "Final|Ann 0-1 Dan|Dan"}};
    EXPECT_EQ(columnGames(d), expected);
    EXPECT_EQ(d.winner, QStringLiteral("Dan"));
}

TEST_F(DiagramReadsTest, WhatTheDatabaseLacksIsSaid) {
    // No playouts of Groningen VII: the phase's box says so.
    Diagram d = read("GR7OUT");
    ASSERT_EQ(d.groups.size(), 1u);
    EXPECT_EQ(d.groups[0].title, QStringLiteral("League Playouts"));
    EXPECT_EQ(d.groups[0].missing, QStringLiteral("No \"League Playouts\" games in this database"));
    EXPECT_TRUE(d.groups[0].games.empty());

    // No World Cup I at all: the picture says so and shows nothing else.
    d = read("WC1PLOFF");
    EXPECT_EQ(d.missing, QStringLiteral("No games of World Cup I in this database"));
    EXPECT_TRUE(d.columns.empty());
    EXPECT_TRUE(d.groups.empty());
    EXPECT_EQ(QSize(d.width, d.height), QSize(930, 328));

    // World Cup II's games without its knock-out rounds: each round says so.
    db->execute(QStringLiteral("delete from scores where phase not like 'Playouts%'"));
    d = read("WC2PLOFF");
    ASSERT_EQ(d.columns.size(), 3u);
    EXPECT_EQ(d.columns[0].missing, QStringLiteral("No \"Quarter Finals\" games in this database"));
    EXPECT_EQ(d.columns[2].missing,
              QStringLiteral("No \"Final\" games in this database\n"
                             "No \"3rd Place Final\" games in this database"));
    EXPECT_TRUE(d.winner.isEmpty());

    // Without Groningen VII's games, its cup alone still has its tree.
    db->execute(QStringLiteral("delete from scores where tournament = 'Groningen VII'"));
    EXPECT_EQ(read("GR7R1").missing, QStringLiteral("No games of Groningen VII in this database"));
    EXPECT_TRUE(read("GR7CUP").missing.isEmpty());
}

TEST_F(DiagramReadsTest, NamesAndFailures) {
    EXPECT_EQ(windows::diagramNames(), QStringList({"GR7R1", "GR7R2", "GR7OUT", "GR7OFF", "GR7CUP",
                                                    "WC1PLOFF", "WC2PLOFF", "WC2PLOUT"}));
    EXPECT_FALSE(windows::readDiagram(*db, QStringLiteral("SPLASH")).has_value());
    EXPECT_FALSE(windows::readDiagram(*db, QString()).has_value());
    // A database that cannot answer is a failure, not an empty diagram.
    db->execute(QStringLiteral("drop table scores"));
    EXPECT_THROW(windows::readDiagram(*db, QStringLiteral("GR7R1")), db::Error);
}

}  // namespace

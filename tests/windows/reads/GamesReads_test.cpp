// The games reads on a generated sample: a player's home, away and
// equal-teams games read at once are the lists the games window reads mode
// by mode, in every order; statements kept between players give what a
// fresh read gives; and a failed query is reported, not read as no games.
#include "windows/reads/GamesReads.h"

#include <gtest/gtest.h>

#include "SampleDb.h"
#include "engine/Queries.h"
#include "reads/CellText.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"
#include "windows/reads/PositionsReads.h"

using namespace orvex;
using windows::GamesReads;

namespace {

class GamesReadsSample : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir = new test::TempDir;
        sample::generate(dir->file(QStringLiteral("sample.sqlite")),
                         sample::Options{0.05, 11, 2012, 6});
    }
    static void TearDownTestSuite() { delete dir; }
    void SetUp() override { db = db::Database::open(dir->file(QStringLiteral("sample.sqlite"))); }

    // The equal-teams games as they are defined: the player's home games
    // in tournaments with equal teams, then his away games, each pass in
    // the order's SQL order; Tournament, Team A, Team B, A, B.
    QStringList equalTeamsByDefinition(const QString& name, int order) {
        static const char* const kOrders[2][6] = {
            {"tp.chrono, s.id", "s.tournament, s.id", "s.\"TEAM B\", s.id", "s.A desc, s.id",
             "s.B desc, s.id", "s.A - s.B desc, s.id"},
            {"tp.chrono, s.id", "s.tournament, s.id", "s.\"TEAM A\", s.id", "s.B desc, s.id",
             "s.A desc, s.id", "s.B - s.A desc, s.id"}};
        QStringList rows;
        for (int pass = 0; pass < 2; ++pass) {
            db::Recordset rs = db->query(
                QStringLiteral("select s.tournament, s.\"TEAM A\", s.\"TEAM B\", s.A, s.B from "
                               "scores s join \"tournament players\" tp on tp.tournament = "
                               "s.tournament where tp.equalteams <> 0 and s.\"%1\" = ? order by %2")
                    .arg(pass == 0 ? QStringLiteral("TEAM A") : QStringLiteral("TEAM B"),
                         QLatin1String(kOrders[pass][order])),
                {name});
            for (; !rs.eof(); rs.moveNext()) {
                QStringList cells;
                for (int c = 0; c < 5; ++c) cells << reads::cellText(rs.field(c));
                rows << cells.join(QLatin1Char('|'));
            }
        }
        return rows;
    }
    static QStringList shown(const std::vector<QStringList>& rows) {
        QStringList out;
        for (const QStringList& r : rows)
            out << QStringList{r[6], r[1], r[2], r[3], r[4]}.join(QLatin1Char('|'));
        return out;
    }

    static inline test::TempDir* dir = nullptr;
    std::unique_ptr<db::Database> db;
};

TEST_F(GamesReadsSample, ThreeListsAtOnceAreTheWindowsModes) {
    GamesReads kept(*db);
    const QStringList players = engine::readPlayerNames(*db);
    int equalTeamsGames = 0;
    for (qsizetype i = 0; i + 1 < players.size(); i += 3) {
        const QString& name = players.at(i);
        SCOPED_TRACE(name.toStdString());
        for (int order = 0; order < 6; ++order) {
            const windows::PlayerGames games = kept.playerGames(name, order);
            EXPECT_EQ(games.home, windows::gamesRows(*db, name, windows::kHomeGames, order));
            EXPECT_EQ(games.away, windows::gamesRows(*db, name, windows::kAwayGames, order));
            EXPECT_EQ(games.equalTeams, kept.rows(name, windows::kEqualTeamsGames, order));
            EXPECT_EQ(shown(games.equalTeams), equalTeamsByDefinition(name, order)) << order;
            equalTeamsGames += static_cast<int>(games.equalTeams.size());
        }
        // Statements kept from the players before give a fresh read's rows.
        EXPECT_EQ(kept.rows(name, windows::kAllGames, 0),
                  windows::gamesRows(*db, name, windows::kAllGames, 0));
    }
    EXPECT_GT(equalTeamsGames, 0);
}

// A country's games against other countries as the join of the games with
// the players' table twice defines them (the country's player as Team A,
// then as Team B, each in the order of the games' ids), sorted stably by
// the order's key as the window's grid sorts: Tournament, Team A, Team B,
// A, B, Player, Opponent, Goals for, Goals against, Chrono.
QStringList countryGamesByDefinition(db::Database& db, const QString& country, int order) {
    static const char* const kKeys[] = {"chrono",
                                        "tournament collate binary",
                                        "opponent collate binary",
                                        "coalesce(own, 0) desc",
                                        "coalesce(other, 0) desc",
                                        "coalesce(own - other, 0) desc"};
    const QString pass = QStringLiteral(
        "select %1 as pass, s.id as id, c1.rowid as r1, c2.rowid as r2, s.tournament as "
        "tournament, s.\"TEAM A\" as a, s.\"TEAM B\" as b, s.A as ga, s.B as gb, "
        "s.\"TEAM %2\" as player, s.\"TEAM %3\" as opponent, s.%2 as own, s.%3 as other, "
        "tp.chrono as chrono from scores s join \"tournament players\" tp on tp.tournament = "
        "s.tournament join rankings c1 on c1.player = s.\"TEAM %2\" join rankings c2 on "
        "c2.player = s.\"TEAM %3\" where c1.country = ?1 and c2.country <> ?1");
    db::Recordset rs = db.query(
        QStringLiteral("select tournament, a, b, ga, gb, player, opponent, own, other, chrono "
                       "from (%1 union all %2) order by %3, pass, id, r1, r2")
            .arg(pass.arg(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("B")),
                 pass.arg(QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("A")),
                 QLatin1String(kKeys[order])),
        {country});
    QStringList rows;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList cells;
        for (int c = 0; c < 10; ++c) cells << reads::cellText(rs.field(c));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList countryGames(db::Database& db, const QString& country, int order) {
    QStringList rows;
    for (const QStringList& r :
         windows::gamesRows(db, country, windows::kGamesVsOtherCountries, order))
        rows << QStringList{r[6], r[1], r[2], r[3], r[4], r[7], r[8], r[9], r[10], r[12]}.join(
            QLatin1Char('|'));
    return rows;
}

TEST_F(GamesReadsSample, ACountrysGamesAreTheJoinsGamesInEveryOrder) {
    int listed = 0;
    for (db::Recordset rs =
             db->query(QStringLiteral("select distinct country from rankings order by 1"));
         !rs.eof(); rs.moveNext()) {
        const QString country = rs.field(0).toString();
        for (int order = 0; order < 6; ++order) {
            const QStringList rows = countryGames(*db, country, order);
            EXPECT_EQ(rows, countryGamesByDefinition(*db, country, order))
                << country.toStdString() << ", order " << order;
            listed += static_cast<int>(rows.size());
        }
    }
    EXPECT_GT(listed, 100);
}

// What the sample has not: a player with two rows of rankings in two
// countries, another with two rows in one, a name and a country spelt in
// other letter cases (beyond A to Z too), a player of no country, games
// entered in another order than their ids, a game without an id, a
// tournament missing from [tournament players].
TEST(CountryGames, EveryRowOfThePlayersAndEveryIdAsTheJoinHasThem) {
    test::TempDir dir;
    const auto db = test::makeDatabase(dir.file(QStringLiteral("db.sqlite")), QStringLiteral(R"SQL(
create table rankings (player text collate nocase, country text collate nocase);
insert into rankings values ('Ann', 'GR'), ('Bob', 'GB'), ('Émile', 'gr'), ('Ann', 'IT'),
  ('Cid', null), ('Dan', 'GB'), ('Dan', 'GB'), ('Zoë', 'ÖSTERREICH');
create table scores (id integer, tournament text collate nocase, phase text,
  "TEAM A" text collate nocase, "TEAM B" text collate nocase, A integer, B integer);
insert into scores values (5, 'Cup', null, 'ann', 'Bob', 1, 0),
  (2, 'Cup', null, 'Bob', 'ÉMILE', 2, 2), (9, 'Cup', null, 'Ann', 'Émile', 0, 3),
  (1, 'Nowhere', null, 'Ann', 'Bob', 1, 1), (null, 'Cup', null, 'Dan', 'Ann', 4, null),
  (3, 'cup', null, 'Cid', 'Ann', 1, 2), (5, 'Cup', null, 'Bob', 'Ann', 0, 0),
  (7, 'Final', null, 'Émile', 'Dan', 2, 1), (8, 'Final', null, 'zoË', 'Ann', 3, 3);
create table "tournament players" (tournament text collate nocase, chrono integer,
  equalteams integer);
insert into "tournament players" values ('Cup', 2, 0), ('Final', 1, 0);
)SQL"));
    for (const char* country : {"GR", "gr", "GB", "IT", "Österreich", "Nowhere"})
        for (int order = 0; order < 6; ++order)
            EXPECT_EQ(countryGames(*db, QString::fromUtf8(country), order),
                      countryGamesByDefinition(*db, QString::fromUtf8(country), order))
                << country << ", order " << order;
    // Ann's row in Italy meets Émile of her other country; Dan's two rows
    // list each of his games twice; within a tournament the games of the
    // country's player as Team A come first, then as Team B, each by id,
    // the game without one first.
    EXPECT_EQ(countryGames(*db, QStringLiteral("GR"), 0),
              QStringList({"Final|Émile|Dan|2|1|Émile|Dan|2|1|1",
                           "Final|Émile|Dan|2|1|Émile|Dan|2|1|1", "Final|zoË|Ann|3|3|Ann|zoË|3|3|1",
                           "Cup|ann|Bob|1|0|ann|Bob|1|0|2", "Cup|Dan|Ann|4||Ann|Dan||4|2",
                           "Cup|Dan|Ann|4||Ann|Dan||4|2", "Cup|Bob|ÉMILE|2|2|ÉMILE|Bob|2|2|2",
                           "Cup|Bob|Ann|0|0|Ann|Bob|0|0|2", "Cup|Ann|Émile|0|3|Émile|Ann|3|0|2"}));
}

TEST(WindowReads, AFailedQueryIsReportedNotReadAsNoRows) {
    test::TempDir dir;
    const auto db = test::makeDatabase(
        dir.file(QStringLiteral("db.sqlite")),
        QStringLiteral("create table tables (tournament text, p integer, player text)"));
    EXPECT_THROW(windows::gamesRows(*db, QStringLiteral("Ann"), windows::kHomeGames, 0), db::Error);
    windows::PositionsReads positions(*db);
    EXPECT_THROW(positions.rows(QStringLiteral("Ann")), db::Error);
    // The statement that failed is not kept: once the table is there, the
    // same reads read it.
    db->execute(QStringLiteral(
        "create table \"tournament players\" (tournament text, chrono integer, players integer);"
        "insert into \"tournament players\" values ('Cup', 1, 8);"
        "insert into tables values ('Cup', 3, 'Ann')"));
    EXPECT_EQ(positions.rows(QStringLiteral("Ann")),
              (std::vector<QStringList>{{"Cup", "3 / 8", "3", "8"}}));
}

}  // namespace

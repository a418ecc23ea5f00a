// The games reads on a generated sample: a player's home, away and
// equal-teams games read at once are the lists the games window reads mode
// by mode, in every order; statements kept between players give what a
// fresh read gives; and a failed query is reported, not read as no games.
#include "windows/reads/GamesReads.h"

#include <gtest/gtest.h>

#include "SampleDb.h"
#include "engine/Queries.h"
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
                for (int c = 0; c < 5; ++c) cells << windows::cellText(rs.field(c));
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

// The figures of one country without a window: ranking positions that count
// only from 1, and the games against other countries counted as the join of
// every game with both players' rows of rankings counts them, whatever the
// opponent's rows.
#include "views/players/reads/CountryReads.h"

#include <gtest/gtest.h>

#include "engine/recalc/Recalculation.h"
#include "support/TestSupport.h"
#include "views/players/reads/ReadsTestSupport.h"

using namespace orvex;

namespace {

const QString kSchema = engine::addedPlayersCreateSql() + QStringLiteral(R"SQL(;
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text, activity integer, profile text, address text, R0112 integer);
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
create table scores (id integer primary key, tournament text collate nocase,
  phase text collate nocase, "TEAM A" text collate nocase, "TEAM B" text collate nocase,
  A integer, B integer, EXTRA text);
)SQL");

// Italy: Leo has no games (stored position 0, not ranked, inactive), Max and
// Gio are 3rd and 12th. San Marino's only player has no games either.
const QString kPositions = QStringLiteral(R"SQL(
insert into rankings (player, country, activity, R0112) values
  ('Leo', 'Italy', 99, -1), ('Max', 'Italy', 2, 500), ('Gio', 'Italy', 3, 200),
  ('Ned', 'San Marino', 99, -1), ('Top', 'Malta', 1, 900), ('Two', 'Malta', 1, 700);
insert into tables (tournament, player) values ('T1', 'Max'), ('T2', 'Max'), ('T1', 'Gio'),
  ('T2', 'Gio'), ('T1', 'Top'), ('T2', 'Top'), ('T1', 'Two'), ('T2', 'Two');
insert into added_players (name, country, rankpos, rankposlimit) values
  ('Leo', 'Italy', 0, 0), ('Max', 'Italy', 3, 3), ('Gio', 'Italy', 12, 4),
  ('Ned', 'San Marino', 0, 0), ('Top', 'Malta', 1, 1), ('Two', 'Malta', 2, 2);
)SQL");

TEST(CountryReads, APlayerWithoutGamesHoldsNoRankingPosition) {
    test::TempDir dir;
    const auto db = test::makeDatabase(dir.file(QStringLiteral("c.sqlite")), kSchema + kPositions);
    struct Case {
        const char* country;
        bool activeOnly;
        qint32 topTen;
        const char *highest, *lowest, *average;
    };
    const Case cases[] = {
        // Stored positions: Max's 3 and Gio's 12; Leo's 0 is none. The
        // average is of every player's points, Leo's -1 (not ranked) among
        // them: (-1 + 500 + 200) / 3.
        {"Italy", false, 1, "3", "12", "233"},
        // Active players: Max and Gio behind Top and Two; the average of the
        // last 24 months leaves Leo out.
        {"Italy", true, 1, "3", "4", "350"},
        {"San Marino", false, 0, "-", "-", "-1"},
        {"San Marino", true, 0, "no active players", "no active players", "0"},
        {"Malta", false, 2, "1", "2", "800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.activeOnly ? " active" : ""));
        const views::CountryFigures f = views::countryFigures(
            *db, QString::fromUtf8(c.country), QStringLiteral("R0112"), c.activeOnly);
        EXPECT_EQ(f.topTen, c.topTen);
        EXPECT_EQ(f.highest, QString::fromUtf8(c.highest));
        EXPECT_EQ(f.lowest, QString::fromUtf8(c.lowest));
        EXPECT_EQ(f.average, QString::fromUtf8(c.average));
    }
    EXPECT_TRUE(test::noStatementOpen(*db));
}

// The games against other countries as the joins of scores with rankings
// count them, each figure the sum of X's home and away side.
views::CountryFigures joinedFigures(db::Database& db, const QString& country) {
    const db::Recordset rs = db.query(
        QStringLiteral(
            "select (select count(*) from scores join rankings on rankings.player = "
            "scores.[TEAM A] where rankings.country = ?1) + (select count(*) from scores join "
            "rankings on rankings.player = scores.[TEAM B] where rankings.country = ?1), "
            "count(*), sum(ga > gb), sum(ga = gb), sum(ga < gb), sum(ga), sum(gb), "
            "sum(gb = 0), sum(ga = 0), sum(ga > 9), sum(gb > 9) from ("
            "select scores.a as ga, scores.b as gb from scores "
            "join rankings c1 on c1.player = scores.[TEAM A] "
            "join rankings c2 on c2.player = scores.[TEAM B] "
            "where c1.country = ?1 and c2.country <> ?1 "
            "union all "
            "select scores.b, scores.a from scores "
            "join rankings c1 on c1.player = scores.[TEAM B] "
            "join rankings c2 on c2.player = scores.[TEAM A] "
            "where c1.country = ?1 and c2.country <> ?1)"),
        {country});
    const auto n = [&rs](int i) { return rs.field(i).toInt(); };
    views::CountryFigures f;
    f.games = n(0);
    f.played = n(1);
    f.won = n(2);
    f.drawn = n(3);
    f.lost = n(4);
    f.goalsFor = n(5);
    f.goalsAgainst = n(6);
    f.clean = n(7);
    f.noGoals = n(8);
    f.scoredDouble = n(9);
    f.concededDouble = n(10);
    return f;
}

TEST(CountryReads, GamesAgainstOtherCountriesCountAsTheJoinCountsThem) {
    test::TempDir dir;
    // Zed is listed twice (in two spellings), Nil has no country, Ghost no
    // row at all; "ann" and "BOB" are Ann and Bob typed otherwise; two
    // games lack a goal.
    const auto db =
        test::makeDatabase(dir.file(QStringLiteral("c.sqlite")), kSchema + QStringLiteral(R"SQL(
insert into rankings (player, country, activity, R0112) values
  ('Ann', 'GR', 1, 100), ('Bob', 'gr', 1, 90), ('Zed', 'Malta', 1, 80), ('ZED', 'Malta', 1, 80),
  ('Nil', null, 1, 70), ('Eve', 'Spain', 1, 60);
insert into added_players (name, country, rankpos) values ('Ann', 'GR', 1), ('Bob', 'GR', 2);
insert into scores (tournament, "TEAM A", "TEAM B", A, B) values
  ('T', 'Ann', 'Zed', 3, 1), ('T', 'zed', 'ann', 10, 0), ('T', 'Ann', 'BOB', 2, 2),
  ('T', 'Ann', 'Nil', 4, 0), ('T', 'Ghost', 'Bob', 1, 12), ('T', 'Bob', 'Eve', null, 2),
  ('T', 'Eve', 'Ann', 0, null), ('T', 'Eve', 'Bob', 0, 0), ('T', 'Bob', 'Eve', 11, 5),
  ('T', 'Eve', 'Eve', 1, 1), ('T', null, 'Ann', 2, 1);
)SQL"));
    for (const QString& country : {QStringLiteral("GR"), QStringLiteral("malta"),
                                   QStringLiteral("Spain"), QStringLiteral("Atlantis")}) {
        SCOPED_TRACE(country.toStdString());
        const views::CountryFigures want = joinedFigures(*db, country);
        const views::CountryFigures got =
            views::countryFigures(*db, country, QStringLiteral("R0112"), false);
        if (got.players == 0) {
            EXPECT_EQ(want.games, 0);
            continue;
        }
        // Row 6 and the rows against other countries, as shown.
        const auto lines = [](const views::CountryFigures& f) {
            const auto all = views::countryStatLines(f);
            return QStringList{QString::number(f.games)} + QStringList(all.begin() + 7, all.end());
        };
        EXPECT_EQ(lines(got), lines(want));
    }
    // GR against others: Zed's two games count twice each, Nil's, Ghost's
    // and the game between Ann and BOB not at all.
    const views::CountryFigures gr =
        views::countryFigures(*db, QStringLiteral("GR"), QStringLiteral("R0112"), false);
    EXPECT_EQ(gr.played, 8);
    EXPECT_EQ(gr.games, 11);
    EXPECT_TRUE(test::noStatementOpen(*db));
}

}  // namespace

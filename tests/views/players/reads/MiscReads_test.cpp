// The general figures of the Misc Stats view, read in one pass grouped by
// tournament, against the plain count and sums over the games and over the
// games joined with their tournaments: games without a score, tournaments
// typed in other letter cases, listed twice, not listed or without a kind.
#include "views/players/reads/MiscReads.h"

#include <gtest/gtest.h>

#include "SampleDb.h"
#include "engine/Queries.h"
#include "engine/ReadIndexes.h"
#include "support/TestSupport.h"
#include "views/players/reads/ReadsTestSupport.h"

using namespace orvex;

namespace {

views::GeneralFigures plainFigures(db::Database& db) {
    views::GeneralFigures f;
    const auto number = [&db](const QString& sql) { return engine::QueryLong(db, sql); };
    f.games = number(QStringLiteral("select count(*) from scores"));
    f.goals = number(QStringLiteral("select sum(a+b) from scores"));
    const QString joined = QStringLiteral(
        "select %1 from scores, [tournament players] where "
        "scores.tournament=[tournament players].tournament and [tournament players].equalteams%2");
    for (int k = 0; k < 2; ++k) {
        const QString kind = k == 0 ? QStringLiteral(" = 0") : QStringLiteral(" <> 0");
        const auto i = static_cast<size_t>(k);
        f.tournamentGames[i] = number(joined.arg(QStringLiteral("count(*)"), kind));
        f.homeGoals[i] = number(joined.arg(QStringLiteral("sum(a)"), kind));
        f.awayGoals[i] = number(joined.arg(QStringLiteral("sum(b)"), kind));
    }
    return f;
}

TEST(MiscReads, GeneralFiguresAgreeWithThePlainSums) {
    test::TempDir dir;
    const auto db = test::makeDatabase(dir.file(QStringLiteral("m.sqlite")), QStringLiteral(R"SQL(
create table scores (id integer primary key, tournament text collate nocase,
  phase text collate nocase, "TEAM A" text collate nocase, "TEAM B" text collate nocase,
  A integer, B integer, EXTRA text);
create table "tournament players" (tournament text collate nocase, "date" text,
  country text collate nocase, chrono integer, players integer, equalteams integer,
  "Cup?" integer);
insert into "tournament players" (tournament, equalteams) values ('Open', 0), ('Teams', -1),
  ('Twice', 0), ('Twice', -1), ('Kindless', null);
insert into scores (tournament, "TEAM A", "TEAM B", A, B) values
  ('Open', 'Ann', 'Bob', 3, 1), ('OPEN', 'Bob', 'Ann', 2, 2), ('open', 'Cid', 'Ann', null, 4),
  ('Teams', 'Ann', 'Cid', 5, null), ('teams', 'Bob', 'Cid', 1, 0), ('Twice', 'Ann', 'Bob', 6, 3),
  ('Kindless', 'Ann', 'Bob', 7, 7), ('Unlisted', 'Ann', 'Bob', 9, 1),
  (null, 'Ann', 'Bob', 2, 0), ('Open', 'Cid', 'Bob', null, null);
)SQL"));
    const auto shown = [](const views::GeneralFigures& f) {
        QStringList out{QString::number(f.games), QString::number(f.goals)};
        for (size_t i = 0; i < 2; ++i)
            out << QString::number(f.tournamentGames[i]) << QString::number(f.homeGoals[i])
                << QString::number(f.awayGoals[i]);
        return out;
    };
    const views::GeneralFigures want = plainFigures(*db);
    // Ten games, 44 goals in the seven with both scores.
    EXPECT_EQ(want.games, 10);
    EXPECT_EQ(want.goals, 44);
    EXPECT_EQ(shown(views::generalFigures(*db)), shown(want));
    // The same through the indexes the upkeep makes.
    engine::CreateReadIndexes(*db);
    EXPECT_EQ(shown(views::generalFigures(*db)), shown(want));
    EXPECT_TRUE(test::noStatementOpen(*db));
    // A score stored as text, or a fraction, is summed by the database's
    // rules: "5" counts 5, 2.5 rounds in the sum.
    db->execute(QStringLiteral("update scores set A = '5' where tournament = 'Unlisted'"));
    db->execute(QStringLiteral("update scores set B = 2.5 where tournament = 'Twice'"));
    const views::GeneralFigures changed = plainFigures(*db);
    EXPECT_EQ(changed.goals, 40);
    EXPECT_EQ(shown(views::generalFigures(*db)), shown(changed));
    EXPECT_TRUE(test::noStatementOpen(*db));
}

// A generated sample: tournaments typed in other letter cases beyond A to
// Z, games of tournaments not listed, tournaments with equal teams.
TEST(MiscReads, GeneralFiguresOfASampleAgreeWithThePlainSums) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("sample.sqlite"));
    sample::generate(path, sample::Options{0.3, 11, 2012, 1});
    const auto db = db::Database::open(path);
    engine::CreateReadIndexes(*db);
    const views::GeneralFigures want = plainFigures(*db);
    const views::GeneralFigures got = views::generalFigures(*db);
    EXPECT_EQ(got.games, want.games);
    EXPECT_EQ(got.goals, want.goals);
    EXPECT_EQ(got.tournamentGames, want.tournamentGames);
    EXPECT_EQ(got.homeGoals, want.homeGoals);
    EXPECT_EQ(got.awayGoals, want.awayGoals);
    EXPECT_GT(want.tournamentGames[1], 0);
}

}  // namespace

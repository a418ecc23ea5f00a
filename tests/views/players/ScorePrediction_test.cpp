// The predicted score of one fantasy game: the head-to-head nudges, the
// form blend, the ranking bonus, the noise and the rounding, with the
// random values and the clock fixed.
#include "views/players/reads/ScorePrediction.h"

#include <gtest/gtest.h>

#include "mainwindow/MainWindowTestSupport.h"
#include "platform/dialogs/Dialogs.h"
#include "views/players/PairAndLeagueTestSupport.h"
#include "views/players/reads/RandomSource.h"
#include "views/players/reads/ReadsTestSupport.h"

using namespace orvex;
using views::PredictScore;

namespace {

TEST(ScorePredictionMath, HeadToHeadWorkedCases) {
    struct Case {
        views::HeadToHead h;
        double eA, eB;
    };
    const Case cases[] = {
        {{1, 3, 1, 1, 0, 0}, 4, 1},  // one game won 3-1
        {{1, 2, 2, 0, 1, 0}, 3, 2},  // drawn 2-2
        {{1, 0, 0, 0, 1, 0}, 1, 0},  // drawn 0-0
        {{1, 1, 2, 0, 0, 1}, 1, 2},  // lost 1-2
        {{2, 2, 3, 0, 1, 1}, 1, 2},  // lost 0-1, drawn 2-2
        {{0, 0, 0, 0, 0, 0}, 0, 0},  // none
        {{4, 4, 4, 0, 4, 0}, 2, 1},  // four draws 1-1
    };
    for (const Case& c : cases) {
        double eA = -1, eB = -1;
        views::expectedFromHeadToHead(c.h, eA, eB);
        EXPECT_DOUBLE_EQ(eA, c.eA) << c.h.sA << "-" << c.h.sB;
        EXPECT_DOUBLE_EQ(eB, c.eB) << c.h.sA << "-" << c.h.sB;
    }
}

TEST(ScorePredictionMath, FormBlendAndRounding) {
    double eA = 2, eB = 0;
    // A scores 3 and concedes 1 a game, B scores nothing and concedes 2.
    views::blendForm({4, 12, 4}, {2, 0, 4}, eA, eB);
    EXPECT_DOUBLE_EQ(eA, (3 + 2 + 4 * 2) / 5.0);
    EXPECT_DOUBLE_EQ(eB, (0 + 1) / 1.5 / 2);  // halved: B scores less than half of it
    // Not halved when he scores at least half of it.
    eA = 2;
    eB = 0;
    views::blendForm({4, 12, 4}, {2, 1, 4}, eA, eB);
    EXPECT_DOUBLE_EQ(eB, (0.5 + 1) / 1.5);
    // No games on one side: nothing blends.
    eA = 1;
    eB = 1;
    views::blendForm({0, 0, 0}, {2, 1, 4}, eA, eB);
    EXPECT_DOUBLE_EQ(eA, 1);
    EXPECT_DOUBLE_EQ(eB, 1);

    const std::pair<double, int> goals[] = {{2.5, 2},  {3.5, 4},  {0.5, 0},    {1.5000001, 2},
                                            {-0.4, 0}, {-1.6, 0}, {1e9, 32767}};
    for (const auto& [e, g] : goals) EXPECT_EQ(views::goalsFor(e), g) << e;
}

// A: Ann, B: Bob. The clock stands on 15 January 2012.
class ScorePredictionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::useDatabase(dir, QString::fromUtf8(test::kGamesTables) + QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text, activity integer, profile text, address text, R0112 integer);
insert into rankings (player, country, R0112) values
  ('Ann', 'GR', 0), ('Bob', 'GB', 0), ('Cid', 'GR', 0), ('Dan', 'GR', null);
create table tables (tournament text, p integer, player text, chrono integer);
insert into "tournament players" (tournament, "date", chrono) values
  ('T1', '2011-01-10', 1), ('T2', '2011-03-10', 2), ('T3', '2011-05-10', 3),
  ('T4', '2011-07-10', 4), ('T5', '2011-09-10', 5), ('Old', '2010-01-31', 0),
  ('Recent', '2010-02-01', 0);
)SQL"));
        engine::session().db().setClock([] { return QDateTime(QDate(2012, 1, 15), QTime(12, 0)); });
    }
    void TearDown() override { engine::resetSession(); }
    static void game(const char* home, const char* away, int a, int b, const char* tourn) {
        test::addGames({{home, away, a, b, tourn}});
    }
    void points(const char* player, int p) {
        engine::session().db().execute(QStringLiteral("update rankings set R0112=? where player=?"),
                                       {p, QString::fromLatin1(player)});
    }
    std::pair<int, int> predict(int type = 0, const char* a = "Ann", const char* b = "Bob") {
        db::Database& db = engine::session().db();
        const views::PredictedScore s =
            PredictScore(db, QString::fromLatin1(a), QString::fromLatin1(b), type,
                         QStringLiteral("R0112"), random);
        EXPECT_TRUE(test::noStatementOpen(db));
        return {s.goalsA, s.goalsB};
    }

    test::TempDir dir;
    RecordingDialogs dialogs;
    views::ScriptedRandom random;
};

TEST_F(ScorePredictionTest, StrangersScoreOnlyTheNoise) {
    random.values = {0.9f, 0.1f, 0.1f, 0.9f};
    EXPECT_EQ(predict(), std::make_pair(2, 0));  // 1.6 and -1.6
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(random.draws, 4);
    random.values = {0.5f, 0.25f, 0.75f, 0.5f};
    EXPECT_EQ(predict(1), std::make_pair(0, 0));  // 0.5 and 0.5: halves to even
    random.values = {0.8f, 0.0f, 0.0f, 0.0f};
    EXPECT_EQ(predict(), std::make_pair(2, 0));
}

TEST_F(ScorePredictionTest, RankingBonusWithoutRecentGames) {
    // 299 against a player not ranked (-1): (299 + 1) / 300 x r.
    points("Ann", 299);
    points("Bob", -1);
    random.values = {0.75f};
    EXPECT_EQ(predict(), std::make_pair(1, 0));
    EXPECT_EQ(random.draws, 5);
    random.draws = 0;
    random.values = {0.75f};
    EXPECT_EQ(predict(0, "Bob", "Ann"), std::make_pair(0, 1));
    EXPECT_EQ(random.draws, 5);
    // No points (0, or no value at all) give no bonus to either side.
    random.draws = 0;
    random.values = {};
    EXPECT_EQ(predict(0, "Ann", "Cid"), std::make_pair(0, 0));
    EXPECT_EQ(predict(0, "Ann", "Dan"), std::make_pair(0, 0));
    EXPECT_EQ(predict(0, "Ann", "Nobody"), std::make_pair(0, 0));
    EXPECT_EQ(random.draws, 12);
    // Equal points: nothing drawn for them either.
    points("Bob", 299);
    random.draws = 0;
    predict();
    EXPECT_EQ(random.draws, 4);
}

TEST_F(ScorePredictionTest, OnlyTheFourLatestRecentGames) {
    // T1 is the oldest of five: without the row limit 9-0 would count.
    game("Ann", "Bob", 9, 0, "T1");
    for (const char* t : {"T2", "T3", "T4", "T5"}) game("Ann", "Bob", 1, 1, t);
    // Head to head 2 and 1, blended with the same four games as form.
    EXPECT_EQ(predict(), std::make_pair(2, 1));
}

TEST_F(ScorePredictionTest, RecentMeansTheLast24Months) {
    points("Ann", 100);
    points("Bob", 40);
    // 24 month boundaries back: no head-to-head game, so the points count.
    game("Ann", "Bob", 2, 0, "Old");
    predict();
    EXPECT_EQ(random.draws, 5);
    // ... but the form counts it: 3 from 2 scored and 2 conceded a game.
    random.values = {};
    EXPECT_EQ(predict(), std::make_pair(3, 0));
    // A tournament without a date, or without a row, is never recent.
    game("Ann", "Bob", 2, 0, "Nowhere");
    random.draws = 0;
    predict();
    EXPECT_EQ(random.draws, 5);
    game("Ann", "Bob", 2, 0, "Recent");
    random.draws = 0;
    predict();
    EXPECT_EQ(random.draws, 4);
    // A game without its score is no result.
    engine::session().db().execute(QStringLiteral("delete from scores"));
    game("Ann", "Bob", 2, 0, "T5");
    engine::session().db().execute(QStringLiteral("update scores set B = null"));
    random.draws = 0;
    EXPECT_EQ(predict(), std::make_pair(0, 0));
    EXPECT_EQ(random.draws, 5);
}

TEST_F(ScorePredictionTest, OneRoundPoolsBothDirections) {
    // A 1-3 win of Ann's away counts 3 to 1 for her, and one win.
    game("Bob", "Ann", 1, 3, "T5");
    EXPECT_EQ(predict(1), std::make_pair(4, 1));
    // In two rounds only Ann's home games are head to head; her home form
    // is empty, so nothing blends either.
    EXPECT_EQ(predict(0), std::make_pair(0, 0));
    // Bob at home: 1 and 3, blended with the game as form, 1.2 and 3.6.
    EXPECT_EQ(predict(0, "Bob", "Ann"), std::make_pair(1, 4));
}

TEST_F(ScorePredictionTest, OneRoundFormFromStoredTotals) {
    engine::session().db().execute(QStringLiteral(R"SQL(
create table added_players (name text collate nocase, gfor real, gagainst real, won real,
  drawn real, lost real);
insert into added_players values ('Ann', 20, 10, 5, 3, 2), ('Bob', 10, 20, 2, 3, 5);
)SQL"));
    // Per game: Ann 2 scored, 1 conceded; Bob 1 and 2.
    EXPECT_EQ(predict(1), std::make_pair(3, 1));  // 4 / 1.5 and 2 / 1.5
    // Without stored statistics for one of them the blend does not run.
    EXPECT_EQ(predict(1, "Ann", "Cid"), std::make_pair(0, 0));
}

}  // namespace

// What a fantasy league reads once for all its games: for every participant
// and every pair the same points, form and recent games that the pair's own
// prediction reads, also with more participants than one read binds.
#include <gtest/gtest.h>

#include <QDateTime>

#include "SampleDb.h"
#include "engine/Queries.h"
#include "engine/recalc/Recalculation.h"
#include "support/TestSupport.h"
#include "views/players/reads/ReadsTestSupport.h"
#include "views/players/reads/ScorePrediction.h"

using namespace orvex;

namespace {

bool operator==(const views::Form& a, const views::Form& b) {
    return a.c == b.c && a.f == b.f && a.a == b.a;
}

TEST(LeagueHistory, EveryPairAsItsOwnPredictionReadsIt) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("sample.sqlite"));
    sample::generate(path, sample::Options{1.0, 4, 2012, 6});
    auto db = db::Database::open(path);
    db->setClock([] { return QDateTime(QDate(2012, 6, 20), QTime(12, 0)); });
    QStringList players = engine::readPlayerNames(*db);
    engine::recalculateStatistics(*db, players, 30);
    players.removeLast();  // arrPlayers' empty last element
    // More participants than one read takes, so that pairs meet across reads.
    ASSERT_GT(players.size(), 450);
    players = players.mid(0, 450);
    const QString month = engine::GetLatestRankingColumn(*db);
    const qint64 N = players.size();

    for (int type : {views::kTwoRounds, views::kOneRound}) {
        SCOPED_TRACE(type);
        const views::LeagueHistory league = views::readLeagueHistory(*db, players, type, month);
        ASSERT_EQ(league.points.size(), static_cast<size_t>(N));
        ASSERT_GT(league.recent.size(), 100);
        if (type == views::kOneRound) {
            ASSERT_EQ(league.recentPooled.size(), league.recent.size());
        }
        // Pairs that met recently, across both reads, and some that did not.
        std::vector<std::pair<qint64, qint64>> pairs;
        int k = 0;
        for (auto it = league.recent.constBegin(); it != league.recent.constEnd(); ++it)
            if (k++ % 7 == 0) pairs.emplace_back(it.key() / N, it.key() % N);
        for (qint64 i = 0; i < N; i += 61) pairs.emplace_back(i, N - 1 - i);
        bool acrossReads = false;
        for (const auto& [home, away] : pairs) {
            acrossReads = acrossReads || (home < 400) != (away < 400);
            const views::LeagueHistory own =
                views::readLeagueHistory(*db, {players.at(home), players.at(away)}, type, month);
            const auto games = [](const QHash<qint64, views::LeagueHistory::Games>& recent,
                                  qint64 key) { return recent.value(key); };
            EXPECT_EQ(games(league.recent, home * N + away), games(own.recent, 1))
                << players.at(home).toStdString() << " - " << players.at(away).toStdString();
            EXPECT_EQ(games(league.recentPooled, away * N + home), games(own.recentPooled, 2));
            EXPECT_EQ(league.points[static_cast<size_t>(home)], own.points[0]);
            EXPECT_TRUE(league.homeForm[static_cast<size_t>(home)] == own.homeForm[0]);
            EXPECT_TRUE(league.awayForm[static_cast<size_t>(away)] == own.awayForm[1]);
        }
        EXPECT_TRUE(acrossReads);
    }
    EXPECT_TRUE(test::noStatementOpen(*db));
}

}  // namespace

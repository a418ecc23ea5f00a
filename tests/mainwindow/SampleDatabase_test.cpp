// The main window on a generated sample database of the default size: the
// newest month is on show, and every player list agrees with arrPlayers.
// The time its load and a refill take is orvex-bench's.
#include <gtest/gtest.h>

#include "SampleDb.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/dialogs/Dialogs.h"
#include "views/players/FindPairView.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/RankingsView.h"

using namespace orvex;

TEST(SampleDatabase, LoadShowsTheNewestMonth) {
    test::TempDir dir;
    RecordingDialogs dialogs;
    sample::Options options;
    options.untilYear = 2011;
    options.untilMonth = 12;
    test::useSample(dir, options);

    auto w = test::loadMainWindow();

    EXPECT_EQ(w->LatestRankMonth, QStringLiteral("R1211"));
    const views::RankingsView* r = w->rankings;
    EXPECT_EQ(r->cmbRankMonth->Text(), QStringLiteral("December 2011"));
    EXPECT_EQ(r->cmbRankMonth->List(0), QStringLiteral("December 2001"));
    ASSERT_GT(r->grdRankings->Rows(), 100);
    // Points never rise down the list.
    for (int row = 2; row < r->grdRankings->Rows(); ++row)
        EXPECT_GE(r->grdRankings->TextMatrix(row - 1, 5).toInt(),
                  r->grdRankings->TextMatrix(row, 5).toInt());

    const QStringList& players = engine::session().arrPlayers;
    const ui::ListBox* list = w->playerStats->lstPlayers;
    ASSERT_EQ(list->ListCount(), players.size() - 1);
    for (int i = 0; i < list->ListCount(); ++i)
        ASSERT_TRUE(list->List(i).startsWith(players.at(i))) << i;
    EXPECT_EQ(w->findPair->lstPair[1]->ListCount(), list->ListCount());

    // Filling the biggest month again gives the same list.
    const QStringList shown = test::gridRows(r->grdRankings);
    w->rankings->LoadRankings(QString());
    EXPECT_EQ(test::gridRows(r->grdRankings), shown);
    EXPECT_TRUE(dialogs.messages.empty());
}

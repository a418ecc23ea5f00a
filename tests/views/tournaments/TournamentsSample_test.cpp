// The Tournaments view on generated sample databases: every tournament of
// the list and every round of the special panels shows what the database
// holds for it, without an error, also at the default size.
#include <gtest/gtest.h>

#include "SampleDb.h"
#include "engine/TournamentNames.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/dialogs/Dialogs.h"
#include "views/tournaments/TournamentsView.h"

using namespace orvex;

namespace {

std::unique_ptr<mainwindow::frmMain> loadSample(const test::TempDir& dir, double scale) {
    test::useSample(dir, sample::Options{scale, 11, 2012, 6});
    auto w = test::loadMainWindow();
    w->chbBar_Click(views::kTournaments);
    return w;
}

qint32 count(const QString& sql, const QVariantList& params = {}) {
    return engine::QueryLong(engine::session().db(), sql, params);
}

TEST(TournamentsSample, EveryTournamentAndEveryRound) {
    test::TempDir dir;
    RecordingDialogs dialogs;
    auto w = loadSample(dir, 0.05);
    views::TournamentsView* view = w->tournaments;
    ui::ListBox* list = view->lstTournaments;
    ASSERT_GT(list->ListCount(), 10);

    int cups = 0, leagues = 0, panels = 0;
    for (int i = 0; i < list->ListCount(); ++i) {
        const QString name = list->List(i);
        list->setListIndex(i);
        ASSERT_TRUE(dialogs.messages.empty()) << name.toStdString();
        const bool special = view->fraTournaments[1]->isHidden();
        if (special) {
            ++panels;
            continue;
        }
        if (!view->fraGroningen->isHidden()) {
            EXPECT_TRUE(view->fraTournaments[0]->isHidden());
        } else if (view->grdTournamentTables->isHidden()) {
            ++cups;
        } else {
            ++leagues;
            EXPECT_EQ(
                view->grdTournamentTables->Rows() - 1,
                count(QStringLiteral("select count(*) from tables where tournament = ?"), {name}))
                << name.toStdString();
        }
        // Games and player list agree with the database.
        if (!name.endsWith(QLatin1String("Cup"), Qt::CaseInsensitive) &&
            !engine::isGroningen(name)) {
            EXPECT_EQ(
                view->grdTournamentGames->Rows() - 1,
                count(QStringLiteral("select count(*) from scores where tournament = ?"), {name}))
                << name.toStdString();
        }
        EXPECT_GT(view->grdTournamentGames->Rows(), 1) << name.toStdString();
        EXPECT_GT(view->cmbGamesFilter->ListCount(), 2) << name.toStdString();
    }
    EXPECT_GT(cups, 0);
    EXPECT_GT(leagues, 0);
    EXPECT_EQ(panels, 5);

    // Every round of every panel finds its games, and the league rounds
    // their standings.
    for (size_t p = 0; p < view->roundPanels.size(); ++p) {
        const engine::SpecialTournament& t = engine::specialTournaments()[p];
        int row = -1;
        for (int i = 0; i < list->ListCount() && row < 0; ++i)
            if (list->List(i).toUpper() == QLatin1String(t.upperName)) row = i;
        ASSERT_GE(row, 0) << t.panel;
        list->setListIndex(row);
        views::RoundPanel& panel = view->roundPanels[p];
        ASSERT_FALSE(panel.frame->isHidden()) << t.panel;
        for (int k = 0; k < panel.rounds->ListCount(); ++k) {
            panel.rounds->setListIndex(k);
            const std::string where =
                std::string(t.panel) + " " + panel.rounds->Text().toStdString();
            EXPECT_GT(panel.games->Rows(), 1) << where;
            if (t.rounds[static_cast<size_t>(k)].table) {
                EXPECT_GT(panel.table->Rows(), 1) << where;
            } else {
                EXPECT_TRUE(panel.table->isHidden()) << where;
            }
        }
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// At the default size: pages across the whole list, the winners of every
// tournament, and every host filter, without an error. orvex-bench times
// the same steps.
TEST(TournamentsSample, PagesWinnersAndHostFiltersAtTheDefaultSize) {
    test::TempDir dir;
    RecordingDialogs dialogs;
    auto w = loadSample(dir, 1.0);
    views::TournamentsView* view = w->tournaments;
    ui::ListBox* list = view->lstTournaments;
    ASSERT_GT(list->ListCount(), 300);

    for (int i = 0; i < list->ListCount(); i += 10) {
        list->setListIndex(i);
        ASSERT_TRUE(dialogs.messages.empty()) << list->List(i).toStdString();
    }

    view->chbShowTournamentWinners->click();
    EXPECT_GT(view->grdTournamentWinners->Rows(), 300);
    for (int i = 0; i < view->cmbTournamentFilter->ListCount(); ++i)
        view->cmbTournamentFilter->setListIndex(i);
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace

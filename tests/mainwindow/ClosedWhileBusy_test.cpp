// Every long command that lets pending messages run (to repaint the window,
// to show the wait panel or the hourglass) and then reads again: the user
// may close the main window among those messages, which closes the
// database. For each such place and each time it lets messages run, the
// close comes at that moment: afterwards no query runs, no window opens, no
// message box shows, and nothing crashes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "mainwindow/MainWindowTestSupport.h"
#include "mainwindow/OptionsView.h"
#include "platform/ui/FlexGrid.h"
#include "views/players/CountryStatsView.h"
#include "views/players/FantasyView.h"
#include "views/players/MiscStatsView.h"
#include "views/players/PlayerStatsView.h"
#include "views/tournaments/WorldCupsView.h"
#include "windows/DetailWindow.h"
#include "windows/frmVSTheWorld.h"

using namespace orvex;

namespace {

// Closes the main window the k-th time messages run from now on, as a
// click on its close box that waited among them would. The close lets go
// of the database; the test keeps it open behind the program's back and
// counts the statements run on it from then on, so that a read through a
// reference kept across the close is counted where the program would read
// a closed connection.
class CloseAtMessageRun {
  public:
    CloseAtMessageRun(mainwindow::frmMain& window, const RecordingDialogs& dialogs, int k)
        : window_(window), dialogs_(dialogs) {
        schedule(k);
    }
    ~CloseAtMessageRun() {
        if (kept_) sqlite3_trace_v2(kept_->handle(), 0, nullptr, nullptr);
    }

    // Whether the close came, and whether it came while the command ran.
    bool closed() const { return kept_ != nullptr; }
    bool closedWhileRunning() const { return closedWhileRunning_; }
    int statementsAfterClose() const { return statements_; }
    size_t messagesBeforeClose() const { return messagesBeforeClose_; }

    bool running = false;

  private:
    void schedule(int k) {
        // A call posted while messages run waits for the next time they run.
        QTimer::singleShot(0, &window_, [this, k] {
            if (k > 1)
                schedule(k - 1);
            else
                closeNow();
        });
    }
    void closeNow() {
        kept_ = std::move(engine::session().conn);
        sqlite3_trace_v2(kept_->handle(), SQLITE_TRACE_STMT, &countStatement, this);
        closedWhileRunning_ = running;
        messagesBeforeClose_ = dialogs_.messages.size();
        window_.close();
    }
    static int countStatement(unsigned, void* self, void*, void*) {
        ++static_cast<CloseAtMessageRun*>(self)->statements_;
        return 0;
    }

    mainwindow::frmMain& window_;
    const RecordingDialogs& dialogs_;
    std::unique_ptr<db::Database> kept_;
    bool closedWhileRunning_ = false;
    int statements_ = 0;
    size_t messagesBeforeClose_ = 0;
};

using WindowStep = std::function<void(mainwindow::frmMain&)>;

// One place: how the window gets where the command starts (no close comes
// meanwhile), the command itself, which returns when it has ended, what a
// window it shows modally does while shown, and the times it lets messages
// run after which the close is tried (1 for the first).
struct Place {
    const char* name;
    WindowStep prepare;
    WindowStep command;
    std::vector<int> closeAt;
    std::function<void(QDialog&)> whileShown = {};
};

void showView(mainwindow::frmMain& w, views::FrameIndex view) {
    w.CurrentFrame = view;
    w.ShowCurrentFrame();
}

// Ann on show in the Player Stats view, her detail buttons enabled.
void showAnn(mainwindow::frmMain& w) {
    showView(w, views::kPlayerStats);
    w.playerStats->txtPlayer->setText(QStringLiteral("Ann"));
    w.playerStats->ShowPlayerStats();
    ASSERT_TRUE(w.playerStats->chbVSTheWorld->isEnabled());
}

const std::vector<Place>& places() {
    static const std::vector<Place> all = {
        {"Player Stats: a player shown",
         [](mainwindow::frmMain& w) {
             showView(w, views::kPlayerStats);
             w.playerStats->txtPlayer->setText(QStringLiteral("Ann"));
         },
         [](mainwindow::frmMain& w) { w.playerStats->chbPlayerGo->click(); },
         {1, 2}},
        // Two runs with the hourglass in the view, two more in the window
        // as it lists the games against the first country.
        {"Player Stats: vs the World!",
         showAnn,
         [](mainwindow::frmMain& w) { w.playerStats->chbVSTheWorld->click(); },
         {1, 2, 3, 4}},
        // In the shown window, a double-click on the second country lists
        // the games against it, with the hourglass.
        {"VS The World: a country's games",
         [](mainwindow::frmMain& w) {
             engine::session().db().execute(QStringLiteral(
                 "insert into scores values (2, 'Athens Open', null, 'Ann', 'Eve', 1, 1, null)"));
             showAnn(w);
         },
         [](mainwindow::frmMain& w) { w.playerStats->chbVSTheWorld->click(); },
         {5, 6},
         [](QDialog& d) {
             auto& vs = dynamic_cast<windows::frmVSTheWorld&>(d);
             ASSERT_EQ(vs.grdTable->Rows(), 3);
             vs.grdTable->setRow(2);
             vs.grdTable_DblClick();
         }},
        // The graph draws itself again from the database at every repaint
        // while it is shown.
        {"Player Stats: the ranking graph",
         showAnn,
         [](mainwindow::frmMain& w) { w.playerStats->chbPlayerRankGraph->click(); },
         {1},
         [](QDialog& d) {
             d.show();
             ui::letPendingMessagesRun();
             d.repaint();
             d.hide();
         }},
        {"Country Stats: a country shown",
         [](mainwindow::frmMain& w) {
             showView(w, views::kCountryStats);
             w.countryStats->txtCountry->setText(QStringLiteral("GR"));
         },
         [](mainwindow::frmMain& w) { w.countryStats->chbCountryGo->click(); },
         {1}},
        // The first showing of the view computes its figures: twice two
        // runs, each pair followed by reads.
        {"Misc Stats: the figures",
         {},
         [](mainwindow::frmMain& w) { w.chbBar[views::kMiscStats]->click(); },
         {1, 2, 3, 4}},
        // The record list window lets messages run once as it loads.
        {"Misc Stats: List all",
         [](mainwindow::frmMain& w) {
             showView(w, views::kMiscStats);
             w.miscStats->grdMisc[3]->setRow(7);
         },
         [](mainwindow::frmMain& w) { w.miscStats->chbMiscTop->click(); },
         {1}},
        // Two runs with the hourglass in the view, one in the window.
        {"World Cups: the medals table",
         [](mainwindow::frmMain& w) { showView(w, views::kWorldCups); },
         [](mainwindow::frmMain& w) { w.worldCups->chbWCMedals->click(); },
         {1, 2, 3}},
        // The wait panel, then one run before each player's pairings.
        {"Fantasy League: a league",
         [](mainwindow::frmMain& w) {
             showView(w, views::kFantasyLeague);
             w.fantasy->chbFantasyLst[3]->click();
             ASSERT_TRUE(w.fantasy->chbFantasyCalc->isEnabled());
         },
         [](mainwindow::frmMain& w) { w.fantasy->chbFantasyCalc->click(); },
         {1, 2, 3}},
        // The hidden bar button 9: messages run before the first player's
        // page.
        {"Web export from the bar", {}, [](mainwindow::frmMain& w) { w.chbBar[9]->click(); }, {1}},
        // The restart waits for the press to be handled; a close before it
        // ends the program instead.
        {"Options: Force Recalc",
         [](mainwindow::frmMain& w) { showView(w, views::kOptions); },
         [](mainwindow::frmMain& w) {
             w.options->chbDBRecalc->click();
             ui::letPendingMessagesRun();
         },
         {1}},
    };
    return all;
}

class ClosedWhileBusyTest : public test::MainWindowTest {
  protected:
    void TearDown() override {
        windows::setModalRunner({});
        MainWindowTest::TearDown();
    }
};

TEST_F(ClosedWhileBusyTest, NoQueryWindowOrMessageAfterTheClose) {
    for (const Place& place : places()) {
        for (int k : place.closeAt) {
            SCOPED_TRACE(testing::Message() << place.name << ", closed at message run " << k);
            open(test::smallTournamentDatabase());
            std::unique_ptr<CloseAtMessageRun> close;
            int windowsShownAfterClose = 0;
            windows::setModalRunner([&](QDialog& d) {
                if (close && close->closed()) ++windowsShownAfterClose;
                if (place.whileShown) place.whileShown(d);
            });
            if (place.prepare) place.prepare(*window);
            ASSERT_FALSE(HasFatalFailure());
            const size_t messagesBefore = dialogs.messages.size();

            close = std::make_unique<CloseAtMessageRun>(*window, dialogs, k);
            close->running = true;
            place.command(*window);
            close->running = false;

            // The close came while the command let messages run, as the
            // row says it does.
            ASSERT_TRUE(close->closedWhileRunning());
            EXPECT_EQ(close->statementsAfterClose(), 0);
            EXPECT_EQ(windowsShownAfterClose, 0);
            EXPECT_EQ(dialogs.messages.size(), close->messagesBeforeClose());
            // No database was opened again (a restart, say).
            EXPECT_FALSE(engine::session().conn);
            // Before the close the command failed in nothing: at most the
            // question that starts it (Force Recalc's) was shown.
            EXPECT_LE(close->messagesBeforeClose() - messagesBefore, 1u);
            close.reset();
            window.reset();
            windows::setModalRunner({});
        }
    }
}

}  // namespace

// Tab out of the grids of the main window's views: from a grid, Tab goes on
// to the control after it and Shift+Tab comes back; the arrows stay inside.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "MainWindowTestSupport.h"
#include "platform/ui/Controls.h"
#include "views/players/CountryStatsView.h"
#include "views/players/PlayerStatsView.h"
#include "views/tournaments/TournamentsView.h"

using namespace orvex;
using mainwindow::frmMain;

namespace {

// Runs one table of cases through a single loaded main window. For each case it presses the bar
// button of a view, lets the case prepare that view, focuses a grid and then sends key events to
// whichever widget holds the focus. Controls are found and reported under the same text name, so a
// failure says where the focus really went. The window is loaded once, before the loop, so
// whatever a case selects or opens is still there when the next one starts.
class TabOrderTest : public test::MainWindowTest {
  protected:
    TabOrderTest() : test::MainWindowTest(15) {}
    void SetUp() override { openDatabase(test::smallTournamentDatabase()); }
};

// Gives "(none)" for null, so a Tab that leaves no widget focused shows up as a readable mismatch
// in the comparison. An index below 0 means the control belongs to no array and keeps its bare
// name.
QString nameOf(const QWidget* w) {
    if (w == nullptr) return QStringLiteral("(none)");
    const int index = ui::controlIndex(w);
    return index < 0 ? w->objectName() : w->objectName() + QStringLiteral("(%1)").arg(index);
}

// The control of a view by its name, "grdWC(1)" for one of an array.
QWidget* control(QWidget* view, const QString& name) {
    // The search goes through nested panels too, not just direct children. A name that matches
    // nothing ends as null, which the test's ASSERT_TRUE(grid && next) reports.
    for (QWidget* w : view->findChildren<QWidget*>())
        if (nameOf(w) == name) return w;
    return nullptr;
}

TEST_F(TabOrderTest, TabFromAGridGoesToTheNextControl) {
    struct Case {
        int view;
        const char* grid;
        const char* next;  // the control Tab leads to from the grid
        // Puts the view in the state the case needs (a player on show, ...).
        std::function<void(frmMain&)> prepare = [](frmMain&) {};
    };
    // The order expected is the focus chain, not the array order: the Misc grids go 3, 1, 2.
    const Case cases[] = {
        {views::kWorldRankings, "grdRankings", "cmbRankingFilter"},
        {views::kPlayerStats, "grdPlayerStats", "chbPlayerGames",
         [](frmMain& w) {
             // chbPlayerGames is disabled while no player is selected, and Tab skips disabled
             // controls.
             w.playerStats->txtPlayer->setText(QStringLiteral("Ann"));
             w.playerStats->ShowPlayerStats();
         }},
        {views::kTournaments, "grdTournamentTables", "grdTournamentGames"},
        {views::kTournaments, "grdTournamentGames", "cmbPhaseFilter"},
        {views::kTournaments, "grdTournamentWinners", "chbClose",
         [](frmMain& w) { w.tournaments->chbShowTournamentWinners->click(); }},
        {views::kWorldCups, "grdWC(0)", "grdWC(1)"},
        {views::kWorldCups, "grdWC(1)", "cmbWCFilter"},
        {views::kMiscStats, "grdMisc(0)", "chbMiscTop"},
        {views::kMiscStats, "grdMisc(3)", "grdMisc(1)"},
        {views::kMiscStats, "grdMisc(1)", "grdMisc(2)"},
        {views::kMiscStats, "grdMisc(2)", "chbPlayerHelp(3)"},
        {views::kFindPair, "grdPairGames", "lstPairResults(0)"},
        {views::kFantasyLeague, "grdFantasyGames", "grdFantasyTable"},
        {views::kCountryStats, "grdCountryStats", "chbCountryGames",
         [](frmMain& w) {
             w.countryStats->txtCountry->setText(QStringLiteral("GR"));
             w.countryStats->ShowCountryStats();
         }},
    };
    frmMain& w = loadWindow();
    w.show();
    // Keyboard focus goes to the active window, so without this wait focusWidget() could be null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (const Case& c : cases) {
        w.chbBar_Click(c.view);
        c.prepare(w);
        auto* grid = qobject_cast<ui::FlexGrid*>(control(w.fraFrame[c.view], c.grid));
        QWidget* next = control(w.fraFrame[c.view], c.next);
        ASSERT_TRUE(grid && next) << c.grid;
        ASSERT_TRUE(grid->isVisible()) << c.grid;
        ASSERT_TRUE(next->isVisible() && next->isEnabled()) << c.next;
        grid->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), grid) << c.grid;

        // The arrows move inside the grid.
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left})
            QTest::keyClick(grid, key);
        EXPECT_EQ(QApplication::focusWidget(), grid) << c.grid;
        // Read after the arrow keys, so the later checks compare against the cell that Tab started
        // from.
        const int row = grid->Row();
        const int col = grid->Col();

        QTest::keyClick(grid, Qt::Key_Tab);
        EXPECT_EQ(nameOf(QApplication::focusWidget()), QLatin1String(c.next)) << c.grid;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(nameOf(QApplication::focusWidget()), QLatin1String(c.grid)) << c.next;
        EXPECT_EQ(grid->Row(), row) << c.grid;
        EXPECT_EQ(grid->Col(), col) << c.grid;
    }
}

}  // namespace

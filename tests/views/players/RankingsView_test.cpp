// The World Rankings view on a small database: the changes against the
// month before, the filters, the month selector, the double-click.
#include "views/players/RankingsView.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>

#include "mainwindow/MainWindowTestSupport.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Twips.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/reads/RankingsReads.h"

using namespace orvex;
using views::RankingsView;

namespace {

// The grid's rows read as "pos|previous|pts|player|country|points".
class RankingsViewTest : public test::MainWindowTest {
  protected:
    RankingsViewTest() : MainWindowTest(15) {}
    // Opening the database creates the window, so the view can be read from it only afterwards.
    // The view belongs to the window, and by then its grid already shows the newest month, which
    // several tests rely on without loading anything.
    void SetUp() override {
        open(test::smallTournamentDatabase());
        view = window->rankings;
    }
    // Selecting the item is what reloads the grid: the tests read the rows straight after this
    // call, with no load of their own.
    void chooseCountry(const QString& country) {
        view->cmbRankingFilter->setListIndex(view->cmbRankingFilter->findText(country));
    }

    RankingsView* view = nullptr;
};

// The second column is the places gained since the month before, the third the points gained. Bob
// went from 90 points and second place to 130 and first, giving 1 and 40; Dan fell from fourth
// with 70 to fifth with 60, giving -1 and -10. Eve had no earlier ranking, so she reads "New" with
// no points change.
TEST_F(RankingsViewTest, NewestMonthWithItsChanges) {
    EXPECT_EQ(test::gridRows(view->grdRankings),
              QStringList({"1|1|40|Bob|GB|130", "2|-1|20|Ann|GR|120", "3|-|0|Cid|GR|80",
                           "4|New||Eve|O'Land|75", "5|-1|-10|Dan|GR|60"}));
    for (int r = 1; r < view->grdRankings->Rows(); ++r)
        EXPECT_EQ(view->grdRankings->CellAlign(r, 1), ui::FlexGrid::AlignRightCenter);
    EXPECT_FALSE(view->grdRankings->isHidden());
}

TEST_F(RankingsViewTest, CountryFilterCountsOnlyThatCountrysPlayers) {
    chooseCountry(QStringLiteral("GR"));
    // Both months are ranked again within the country. Dan drops from fourth to fifth overall, but
    // is third among the GR players in both months, so his change is "-".
    EXPECT_EQ(test::gridRows(view->grdRankings),
              QStringList({"1|-|20|Ann|GR|120", "2|-|0|Cid|GR|80", "3|-|-10|Dan|GR|60"}));
    // A country holding an apostrophe goes in as a parameter.
    chooseCountry(QStringLiteral("O'Land"));
    EXPECT_EQ(test::gridRows(view->grdRankings), QStringList({"1|New||Eve|O'Land|75"}));
    EXPECT_TRUE(dialogs.messages.empty());
    chooseCountry(QStringLiteral("<all>"));
    // The header row counts too: five players make six rows.
    EXPECT_EQ(view->grdRankings->Rows(), 6);
}

TEST_F(RankingsViewTest, ActivePlayersOnly) {
    engine::Session& s = engine::session();
    s.db().execute(
        QStringLiteral("update rankings set activity = case player when 'Dan' then 30 else 3 end"));
    s.settings.optRankingFilter = 1;
    // Changing the setting does not redraw the grid by itself, so the load is called here.
    view->LoadSelectedMonthRankings();
    // Cid has one standing only, Dan has not played for 30 months, Eve never.
    EXPECT_EQ(test::gridRows(view->grdRankings),
              QStringList({"1|1|40|Bob|GB|130", "2|-1|20|Ann|GR|120"}));
    chooseCountry(QStringLiteral("GR"));
    EXPECT_EQ(test::gridRows(view->grdRankings), QStringList({"1|-|20|Ann|GR|120"}));
}

TEST_F(RankingsViewTest, ChosenMonthAndComingBackToTheNewest) {
    view->cmbRankMonth->setListIndex(0);  // December 2001, after the first column
    // "New" means that the previous month's column exists but the player has no ranking in it. The
    // change cells stay blank when there is no such column, as for December 2011 below.
    EXPECT_EQ(test::gridRows(view->grdRankings),
              QStringList({"1|New||Ann|GR|50", "2|New||Bob|GB|40", "3|New||Cid|GR|30",
                           "4|New||Dan|GR|20"}));
    // December 2011: the table has no November 2011 to compare with.
    view->cmbRankMonth->setListIndex(1);
    EXPECT_EQ(test::gridRows(view->grdRankings),
              QStringList({"1|||Ann|GR|100", "2|||Bob|GB|90", "3|||Cid|GR|80", "4|||Dan|GR|70",
                           "5|||Fay||60"}));
    window->chbBar_Click(1);
    window->chbBar_Click(0);
    // The grid and the selector both show the newest month again.
    EXPECT_EQ(view->cmbRankMonth->ListIndex(), 2);
    EXPECT_EQ(view->cmbRankMonth->Text(), QStringLiteral("January 2012"));
    EXPECT_EQ(view->grdRankings->TextMatrix(1, 3), QStringLiteral("Bob"));
    EXPECT_EQ(view->grdRankings->Rows(), 6);
}

// A column name is R, two digits of month, two of year: R0112 is January 2012, so the month before
// is R1211. January 2000 has to wrap to December 1999. R1101, the first month, has no predecessor,
// and malformed names also give an empty string.
TEST_F(RankingsViewTest, PreviousMonthColumns) {
    const std::pair<const char*, const char*> cases[] = {{"R0112", "R1211"}, {"R1005", "R0905"},
                                                         {"R0100", "R1299"}, {"R1101", ""},
                                                         {"0000", ""},       {"R1234x", ""}};
    for (const auto& [column, previous] : cases)
        EXPECT_EQ(views::previousMonthColumn(QString::fromLatin1(column)),
                  QString::fromLatin1(previous))
            << column;
}

TEST_F(RankingsViewTest, FirstMonthHasNoChanges) {
    engine::session().db().execute(
        QStringLiteral("update rankings set R1101 = 10 where player = 'Ann'"));
    view->LoadRankings(QStringLiteral("R1101"));
    EXPECT_EQ(test::gridRows(view->grdRankings), QStringList({"1|||Ann|GR|10"}));
    // A month whose previous column is not in the table.
    engine::session().db().execute(QStringLiteral("alter table rankings add column R0512 integer"));
    view->LoadRankings(QStringLiteral("R0512"));
    // The new column is null for every player, so only the header row is left.
    EXPECT_EQ(view->grdRankings->Rows(), 1);
}

TEST_F(RankingsViewTest, AFailedReadIsReportedAndTheGridStaysOnShow) {
    // The active filter needs the standings, which this database lost.
    engine::session().db().execute(QStringLiteral("drop table tables"));
    engine::session().settings.optRankingFilter = 1;
    // This choice triggers the failing read, once, hence exactly one message.
    chooseCountry(QStringLiteral("GR"));
    EXPECT_EQ(test::messageTitles(dialogs), QStringList({"Error!"}));
    // No rows of the earlier month under the new choice, and no grid gone.
    EXPECT_EQ(view->grdRankings->Rows(), 1);
    EXPECT_FALSE(view->grdRankings->isHidden());
}

// Ann leads both December 2011 and December 2001, so Bob still standing in the first row shows
// that neither the direct load nor the selector replaced the January rows.
TEST_F(RankingsViewTest, NothingWhileNotReady) {
    window->ReadyFlag = 0;
    view->LoadRankings(QStringLiteral("R1211"));
    EXPECT_EQ(view->grdRankings->TextMatrix(1, 3), QStringLiteral("Bob"));
    view->cmbRankMonth->setListIndex(0);
    EXPECT_EQ(view->grdRankings->TextMatrix(1, 3), QStringLiteral("Bob"));
}

TEST_F(RankingsViewTest, DoubleClickOpensThePlayer) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ui::FlexGrid* grid = view->grdRankings;
    // The header row opens nobody.
    QTest::mouseDClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(window->CurrentFrame, 0);
    // Row 2 counts from the header as row 0, which makes it Ann's, and column 3 holds the name.
    // The rectangle is in viewport coordinates, so the click goes to the viewport.
    const QRect ann = grid->cellRect(2, 3);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, ann.center());
    EXPECT_EQ(window->CurrentFrame, 1);
    EXPECT_FALSE(window->fraFrame[1]->isHidden());
    views::PlayerStatsView* stats = window->playerStats;
    EXPECT_EQ(stats->txtPlayer->text(), QStringLiteral("Ann"));
    EXPECT_EQ(stats->Label2_1->text(), QStringLiteral("Ann ( #2 - 120 pts )"));
    EXPECT_EQ(stats->grdPlayerStats->TextMatrix(3, 1), QStringLiteral("120"));
}

TEST_F(RankingsViewTest, LayoutAtTheSmallestWindow) {
    window->setOuterSizeTwips(9000, 6900);
    window->LayoutMainWindow();
    ui::FlexGrid* g = view->grdRankings;
    EXPECT_DOUBLE_EQ(ui::leftTwips(g), 120);
    EXPECT_NEAR(ui::topTwips(g), 500, 15);
    EXPECT_DOUBLE_EQ(ui::widthTwips(g), 8550);
    EXPECT_NEAR(ui::heightTwips(g), 4280, 15);  // whole pixels
    // The widths are 8, 9, 9, 24, 23 and 23 percent of 8550, kept in twips without rounding to
    // pixels. Exact halves go to the even number: 769.5 becomes 770, but 1966.5 becomes 1966.
    const int widths[] = {684, 770, 770, 2052, 1966, 1966};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(g->ColWidth(c), widths[c]) << c;
}

}  // namespace

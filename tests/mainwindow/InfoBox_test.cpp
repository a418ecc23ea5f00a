// The info popups: the text of each "i" button with its variable parts, the
// tooltips, and the yellow box opened by a press and closed by a click.
#include "mainwindow/InfoBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include "MainWindowTestSupport.h"
#include "mainwindow/OptionsView.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "views/tournaments/TournamentsView.h"

using namespace orvex;
using mainwindow::infoBoxText;
using mainwindow::InfoState;

namespace {

TEST(InfoBoxText, EveryButtonsTextWithItsVariableParts) {
    struct Case {
        int index;
        InfoState state;
        const char* text;
    };
    const InfoState defaults;
    const Case cases[] = {
        {0, defaults,
         "Select a player from the list or type his name in the text box below and hit the '>' "
         "button to view his stats"},
        {1,
         {30, 1, true},
         "Select a tournament from the list to view the final table and the results. Use the "
         "filter to limit the tournaments displayed"},
        // Without the filter the first sentence stands alone, its blank kept.
        {1,
         {30, 1, false},
         "Select a tournament from the list to view the final table and the results. "},
        {2, defaults,
         "Select two players from the list to the left and click on the '>' button to view an "
         "analysis of their head-to-head games"},
        {3,
         {45, 1, true},
         "The minimum number of games for a player to be included in the individual record "
         "calculation is 45"},
        {3,
         {0, 1, true},
         "The minimum number of games for a player to be included in the individual record "
         "calculation is 0"},
        {3,
         {-7, 1, true},
         "The minimum number of games for a player to be included in the individual record "
         "calculation is -7"},
        {4,
         {30, 0, true},
         "All Orvex players are included in the rankings table. To change this, use the "
         "'Options' dialog"},
        {4,
         {30, 1, true},
         "Only active players are included in the rankings table. To change this, use the "
         "'Options' dialog"},
        // Any value but 0 counts as the filter on.
        {4,
         {30, 2, true},
         "Only active players are included in the rankings table. To change this, use the "
         "'Options' dialog"},
        {5, defaults,
         "This is a just for fun option. Select a number of players to participate in a fantasy "
         "league and click on 'start' to see their predicted results"},
        {6, defaults,
         "Select the WC from the left dropdown list and the phase from the right one. Use the "
         "player filter to see the game of a specific player or all of them."},
        {7, defaults,
         "Select a country from the list to see the cummulative statistics of every player from "
         "it."},
        {8, defaults, ""},
        {-1, defaults, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(infoBoxText(c.index, c.state), QString::fromLatin1(c.text));
    }
}

TEST(InfoBoxText, TooltipsOnTheTournamentsFantasyAndWorldCupButtonsOnly) {
    for (int i = 0; i < mainwindow::kInfoButtonCount; ++i) {
        SCOPED_TRACE(i);
        const bool carries = i == 1 || i == 5 || i == 6;
        EXPECT_EQ(
            mainwindow::infoButtonToolTip(i),
            carries ? QStringLiteral("Click to see info about the current frame") : QString());
    }
}

class InfoBoxTest : public test::MainWindowTest {
  protected:
    InfoBoxTest() : MainWindowTest(15) {}
    void SetUp() override { open(test::smallTournamentDatabase()); }
    void clickOn(QWidget* w) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    }
};

TEST_F(InfoBoxTest, APressOpensOrRetextsTheBoxAndAClickAnywhereOnItClosesIt) {
    mainwindow::frmMain& w = *window;
    EXPECT_EQ(w.lblInfo[1]->text(), QStringLiteral("Click to close"));
    EXPECT_TRUE(w.lblInfo[1]->font().underline());
    EXPECT_LE(w.lblInfo[1]->fontMetrics().horizontalAdvance(w.lblInfo[1]->text()),
              w.lblInfo[1]->width());
    EXPECT_LE(w.lblInfo[1]->geometry().right(), w.picInfo->width());
    EXPECT_EQ(w.picInfo->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_DOUBLE_EQ(ui::widthTwips(w.picInfo), 2655);
    EXPECT_DOUBLE_EQ(ui::heightTwips(w.picInfo), 1335);
    for (int i : {1, 5, 6})
        EXPECT_EQ(w.chbPlayerHelp[static_cast<size_t>(i)]->toolTip(),
                  QStringLiteral("Click to see info about the current frame"));
    EXPECT_TRUE(w.chbPlayerHelp[0]->toolTip().isEmpty());

    for (QWidget* target : {static_cast<QWidget*>(w.picInfo), static_cast<QWidget*>(w.lblInfo[0]),
                            static_cast<QWidget*>(w.lblInfo[1])}) {
        SCOPED_TRACE(target->objectName().toStdString());
        w.chbPlayerHelp[0]->click();
        EXPECT_FALSE(w.picInfo->isHidden());
        EXPECT_TRUE(w.lblInfo[0]->text().startsWith(QStringLiteral("Select a player")));
        // Another press while it is open: the new text at once, still open.
        w.chbPlayerHelp[7]->click();
        EXPECT_FALSE(w.picInfo->isHidden());
        EXPECT_TRUE(w.lblInfo[0]->text().startsWith(QStringLiteral("Select a country")));
        clickOn(target);
        EXPECT_TRUE(w.picInfo->isHidden());
    }
}

TEST_F(InfoBoxTest, TextsReadTheSettingsAndTheFilterAtThePress) {
    mainwindow::frmMain& w = *window;
    w.chbBar_Click(views::kOptions);
    w.options->txtOptGames->setText(QStringLiteral("45"));
    w.options->chkOpt[2]->setChecked(true);
    w.options->chbApplyOptions->click();
    w.chbPlayerHelp[3]->click();
    EXPECT_EQ(w.lblInfo[0]->text(),
              QStringLiteral("The minimum number of games for a player to be included in the "
                             "individual record calculation is 45"));
    w.chbPlayerHelp[4]->click();
    EXPECT_TRUE(w.lblInfo[0]->text().startsWith(QStringLiteral("Only active players")));

    w.tournaments->cmbTournamentFilter->setEnabled(false);
    w.chbPlayerHelp[1]->click();
    EXPECT_EQ(w.lblInfo[0]->text(),
              QStringLiteral(
                  "Select a tournament from the list to view the final table and the results. "));
}

}  // namespace

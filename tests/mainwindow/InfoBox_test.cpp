// The info popups: the texts' variable parts, each view's button and its
// tooltip, and the yellow box opened by a press and closed by a click.
#include "mainwindow/InfoBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

#include "MainWindowTestSupport.h"
#include "mainwindow/OptionsView.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "views/ViewFrame.h"
#include "views/tournaments/TournamentsView.h"

using namespace orvex;
using mainwindow::infoBoxText;
using mainwindow::InfoState;

namespace {

// The texts completed from the settings or the view's state at the press;
// no text for an index that has no button.
TEST(InfoBoxText, VariablePartsFollowTheSettingsAndTheFilter) {
    // A table of pure inputs and outputs: infoBoxText needs no window, so this test opens no
    // database and uses no fixture.
    struct Case {
        int index;
        // Filled in the order games minimum, active-players setting, filter on. The rows below
        // show each one at work: 45 turns up at the end of text 3, 0 against 1 or 2 picks the
        // wording of text 4, and false drops the last sentence of text 1.
        InfoState state;
        const char* text;
    };
    // Serves the two rows that expect an empty text. A const object without an initialiser
    // compiles because InfoState supplies its own default values, so a new field there needs a
    // default too.
    const InfoState defaults;
    const Case cases[] = {
        {1,
         {30, 1, true},
         "Select a tournament from the list to view the final table and the results. Use the "
         "filter to limit the tournaments displayed"},
        // Without the filter the first sentence stands alone, its blank kept.
        {1,
         {30, 1, false},
         "Select a tournament from the list to view the final table and the results. "},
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
        {8, defaults, ""},
        {-1, defaults, ""},
    };
    for (const Case& c : cases) {
        // Index 4 occurs three times, so the trace alone doesn't single out a row; the two texts
        // that a failure prints do.
        SCOPED_TRACE(c.index);
        // The whole text is compared, trailing blank included, so a trimmed first sentence in text
        // 1 would fail.
        EXPECT_EQ(infoBoxText(c.index, c.state), QString::fromLatin1(c.text));
    }
}

class InfoBoxTest : public test::MainWindowTest {
  protected:
    // The 15 goes with the sizes expected below, which are in twips at 15 to the pixel.
    InfoBoxTest() : MainWindowTest(15) {}
    // This fixture doesn't call show() itself, so the tests ask isHidden(), which reports the
    // widget's own state. isVisible() would also depend on every parent being shown.
    void SetUp() override { open(test::smallTournamentDatabase()); }
    // The "i" button in the title bar of view v (nullptr: none).
    QPushButton* helpOf(int v) const {
        // Reached through the view's frame and not through the window's chbPlayerHelp array, so
        // the link from a view to its button is tested as well.
        return window->fraFrame[static_cast<size_t>(v)]->chbPlayerHelp;
    }
    void clickOn(QWidget* w) {
        // A press without a release: the box has to close on the press itself. The point is given
        // twice, in the widget's coordinates and on the screen, and both must mean the same spot.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers before it returns, so the caller can check the box at once, and the
        // event may live on the stack.
        QCoreApplication::sendEvent(w, &press);
    }
};

TEST_F(InfoBoxTest, APressOpensOrRetextsTheBoxAndAClickAnywhereOnItClosesIt) {
    mainwindow::frmMain& w = *window;
    EXPECT_EQ(w.lblInfo[1]->text(), QStringLiteral("Click to close"));
    EXPECT_TRUE(w.lblInfo[1]->font().underline());
    // The text must fit the label in the font really in use, or its end would be cut off.
    EXPECT_LE(w.lblInfo[1]->fontMetrics().horizontalAdvance(w.lblInfo[1]->text()),
              w.lblInfo[1]->width());
    EXPECT_LE(w.lblInfo[1]->geometry().right(), w.picInfo->width());
    EXPECT_EQ(w.picInfo->palette().color(QPalette::Window), QColor(255, 255, 0));
    // 177 by 89 pixels, at 15 twips each.
    EXPECT_DOUBLE_EQ(ui::widthTwips(w.picInfo), 2655);
    EXPECT_DOUBLE_EQ(ui::heightTwips(w.picInfo), 1335);

    // The labels lie on the box and receive a press on them in its place, so each of the three has
    // to close it. Going round three times also shows that a closed box opens again.
    for (QWidget* target : {static_cast<QWidget*>(w.picInfo), static_cast<QWidget*>(w.lblInfo[0]),
                            static_cast<QWidget*>(w.lblInfo[1])}) {
        SCOPED_TRACE(target->objectName().toStdString());
        // The index here is the button's, not the view's: button 0 opens the text on choosing a
        // player, although view 0 is the rankings.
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

// Each view's button explains that view: a text of its own, which speaks
// of what the view shows (the words, not the whole text, are checked here).
TEST_F(InfoBoxTest, EveryViewButOptionsHasAButtonExplainingThatView) {
    mainwindow::frmMain& w = *window;
    struct Case {
        int view;
        // A phrase the text must contain, matched with its case.
        const char* about;
        bool toolTip;
    };
    const Case cases[] = {
        {views::kWorldRankings, "rankings table", false},
        {views::kPlayerStats, "his stats", false},
        {views::kTournaments, "tournament", true},
        {views::kWorldCups, "WC", true},
        {views::kMiscStats, "record", false},
        {views::kFindPair, "head-to-head", false},
        {views::kFantasyLeague, "fantasy league", true},
        {views::kCountryStats, "every player from it", false},
    };
    EXPECT_EQ(helpOf(views::kOptions), nullptr);
    // Collects the texts met so far; a text found twice means that two views share one.
    QStringList seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        QPushButton* help = helpOf(c.view);
        // Stops the test here, since the next lines use the pointer.
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->text(), QStringLiteral("i"));
        EXPECT_EQ(help->toolTip(), c.toolTip
                                       ? QStringLiteral("Click to see info about the current frame")
                                       : QString());
        // click() works on an enabled button whose view isn't in front, so the loop needn't switch
        // views. The box stays open from one round to the next and takes each new text.
        help->click();
        EXPECT_FALSE(w.picInfo->isHidden());
        const QString text = w.lblInfo[0]->text();
        EXPECT_TRUE(text.contains(QLatin1String(c.about))) << text.toStdString();
        EXPECT_FALSE(seen.contains(text)) << text.toStdString();
        seen << text;
    }
}

TEST_F(InfoBoxTest, TextsReadTheSettingsAndTheFilterAtThePress) {
    mainwindow::frmMain& w = *window;
    // The settings are changed as a user would, through the controls and the Apply button, so the
    // way from the Options view to the popup is covered too.
    w.chbBar_Click(views::kOptions);
    w.options->txtOptGames->setText(QStringLiteral("45"));
    w.options->chkOpt[2]->setChecked(true);
    w.options->chbApplyOptions->click();
    helpOf(views::kMiscStats)->click();
    EXPECT_EQ(w.lblInfo[0]->text(),
              QStringLiteral("The minimum number of games for a player to be included in the "
                             "individual record calculation is 45"));
    helpOf(views::kWorldRankings)->click();
    EXPECT_TRUE(w.lblInfo[0]->text().startsWith(QStringLiteral("Only active players")));

    // Disabling the combo box is what counts as having no filter; its selected entry isn't
    // touched.
    w.tournaments->cmbTournamentFilter->setEnabled(false);
    helpOf(views::kTournaments)->click();
    EXPECT_EQ(w.lblInfo[0]->text(),
              QStringLiteral(
                  "Select a tournament from the list to view the final table and the results. "));
}

}  // namespace

// The main window: its load, the views' initial filling, view switching and
// the unload.
#include <gtest/gtest.h>

#include <QTimer>

#include "MainWindowTestSupport.h"
#include "engine/recalc/RecordStats.h"
#include "mainwindow/OptionsView.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitPanel.h"
#include "views/players/CountryStatsView.h"
#include "views/players/FantasyView.h"
#include "views/players/FindPairView.h"
#include "views/players/MiscStatsView.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/RankingsView.h"
#include "views/tournaments/TournamentsView.h"
#include "views/tournaments/WorldCupsView.h"

using namespace orvex;
using mainwindow::frmMain;

namespace {

// Loads the main window on a small tournament database and checks what the load leaves behind,
// then drives view switching, the Options view, the help box and the unload. The fixture opens the
// database in SetUp but leaves loading to each test, so a test can first swap the database or
// change a setting. Settings, connection and arrPlayers live in the global engine session, which
// the window and the tests both use. Expected positions are in twips, and header rows are compared
// as whole lists of cell texts.
QStringList row0(const ui::FlexGrid* grid) {
    QStringList out;
    for (int c = 0; c < grid->Cols(); ++c) out << grid->TextMatrix(0, c);
    return out;
}

class MainWindowTest : public test::MainWindowTest {
  protected:
    MainWindowTest() : test::MainWindowTest(15) {}
    // The window is not loaded here because some tests must act before the load:
    // PlayerListsWithoutCountries changes a setting, and others replace the database through
    // useDatabase.
    void SetUp() override { openDatabase(test::smallTournamentDatabase()); }
};

TEST_F(MainWindowTest, LoadShowsTheRankingsViewAndParksTheOthers) {
    frmMain& w = loadWindow();
    EXPECT_EQ(w.ReadyFlag, 1);
    EXPECT_EQ(w.CurrentFrame, 0);
    EXPECT_EQ(w.ExportSource, 0);
    // The digits are month, then year: R0112 is January 2012. It is newer than R1211, December
    // 2011, although it sorts before it as text, so the newest month cannot be found by comparing
    // column names.
    EXPECT_EQ(w.LatestRankMonth, QStringLiteral("R0112"));
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Orvex Stats Analyser (using db from ")));
    EXPECT_TRUE(w.windowTitle().endsWith(QLatin1Char(')')));
    EXPECT_FALSE(w.isVisible());  // the start-up shows it

    const double outerHeight = w.outerHeightTwips();
    // At 15 twips a pixel, 10950 x 9690 twips is an outer size of 730 x 646 pixels. The frame on
    // show is derived from it: 10950 - 210 = 10740 wide and 9690 - 1560 = 8130 high.
    EXPECT_DOUBLE_EQ(outerHeight, 9690);
    EXPECT_DOUBLE_EQ(w.outerWidthTwips(), 10950);
    EXPECT_DOUBLE_EQ(ui::leftTwips(w.fraFrame[0]), 60);
    EXPECT_DOUBLE_EQ(ui::topTwips(w.fraFrame[0]), 780);
    EXPECT_DOUBLE_EQ(ui::widthTwips(w.fraFrame[0]), 10950 - 210);
    EXPECT_DOUBLE_EQ(ui::heightTwips(w.fraFrame[0]), 9690 - 1560);
    // isHidden() reads the widget's own flag. isVisible() would be false for every frame here,
    // because the window itself has not been shown yet.
    EXPECT_FALSE(w.fraFrame[0]->isHidden());
    for (int i = 1; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(ui::leftTwips(w.fraFrame[i]), 0) << i;
        // A parked frame is hidden and also starts at the outer height, so its top lies below the
        // window's bottom edge. Code that changes the height has to keep this in mind for the
        // frames not on show.
        EXPECT_DOUBLE_EQ(ui::topTwips(w.fraFrame[i]), outerHeight) << i;
        EXPECT_TRUE(w.fraFrame[i]->isHidden()) << i;
    }
    // The newest month is on show.
    EXPECT_EQ(w.rankings->grdRankings->TextMatrix(1, 3), QStringLiteral("Bob"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindowTest, BarAndTitles) {
    frmMain& w = loadWindow();
    const QStringList captions = {"Rankings",   "Player Stats", "Tournaments", "World Cups",
                                  "Misc Stats", "Find Pair",    "Options",     "Fantasy",
                                  "Countries",  "Web Export",   "2 MySQL"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(w.chbBar[i]->text(), captions[i]) << i;
        // Buttons 9 and 10 are created with their captions but stay hidden, so the index of a
        // button still equals its place in the array, which controlIndex confirms.
        EXPECT_EQ(w.chbBar[i]->isHidden(), i >= 9) << i;
        EXPECT_EQ(ui::controlIndex(w.chbBar[i]), i);
    }
    // Options sits in the ninth slot, Fantasy and Countries before it.
    EXPECT_DOUBLE_EQ(ui::leftTwips(w.chbBar[6]), 8700);
    // The slots are 1080 twips apart: 6540, 7620, 8700. Read from left to right they hold buttons
    // 7, 8 and 6, so a button's index must not be taken for its position.
    EXPECT_DOUBLE_EQ(ui::leftTwips(w.chbBar[7]), 6540);
    EXPECT_DOUBLE_EQ(ui::leftTwips(w.chbBar[8]), 7620);
    EXPECT_EQ(w.lblTitle[6]->text(), QStringLiteral("World Cups"));
    // Title and help indexes do not follow the frame indexes: title 6 stands in frame 3 and help
    // button 4 in frame 0. Frame 6 has no help button at all, so its pointer is null and must be
    // checked before use.
    EXPECT_EQ(w.lblTitle[6]->parentWidget(), w.fraFrame[3]);
    EXPECT_EQ(w.chbPlayerHelp[4]->parentWidget(), w.fraFrame[0]);
    EXPECT_EQ(w.fraFrame[6]->chbPlayerHelp, nullptr);
    EXPECT_TRUE(w.picInfo->isHidden());
    EXPECT_TRUE(w.fraWait().isHidden());
    EXPECT_FALSE(w.mnuExportBBCode->isVisible());
    EXPECT_EQ(w.mnuExportText->text(), QStringLiteral("Export to text"));
}

TEST_F(MainWindowTest, BarPressesSwitchViewsUnlessNotReady) {
    frmMain& w = loadWindow();
    w.chbBar_Click(8);
    EXPECT_EQ(w.CurrentFrame, 8);
    EXPECT_FALSE(w.fraFrame[8]->isHidden());
    EXPECT_TRUE(w.fraFrame[0]->isHidden());
    EXPECT_DOUBLE_EQ(ui::topTwips(w.fraFrame[8]), 780);
    // The frame that was on show goes back to the parking place, its top at the outer height, and
    // is hidden again.
    EXPECT_DOUBLE_EQ(ui::topTwips(w.fraFrame[0]), w.outerHeightTwips());

    // The view already shown: nothing happens, not even a new layout.
    ui::moveTwips(w.fraFrame[8], 60, 1200);
    // The frame was moved to 1200 as a marker. Any new layout would put it back at 780, so finding
    // 1200 afterwards proves that the press returned early.
    w.chbBar_Click(8);
    EXPECT_DOUBLE_EQ(ui::topTwips(w.fraFrame[8]), 1200);

    // While ReadyFlag is 0 a press is ignored, so CurrentFrame stays 8. The presses of 9 and 10
    // have no check of their own; they just have to come back without harm.
    w.ReadyFlag = 0;
    w.chbBar_Click(1);
    EXPECT_EQ(w.CurrentFrame, 8);
    w.chbBar_Click(9);
    w.chbBar_Click(10);
    // Has to be 1 again before the click below, which goes through the same guard.
    w.ReadyFlag = 1;

    // Through the button itself.
    w.chbBar[1]->click();
    EXPECT_EQ(w.CurrentFrame, 1);
    // Showing the Tournaments view hides the winners panel.
    w.tournaments->fraTournamentWinners->show();
    // The panel is shown first, while another view is current, so that the switch has something to
    // hide. Pressing the button of the current view would do nothing and leave the panel open.
    w.chbBar_Click(2);
    EXPECT_TRUE(w.tournaments->fraTournamentWinners->isHidden());
}

TEST_F(MainWindowTest, SlideEndsAtTheFramesPlace) {
    frmMain& w = loadWindow();
    engine::session().settings.optFrameAnimation = 1;
    // 9705 - 780 = 8925, which is 297.5 steps of 30. A slide going up by 30 twips from 9705 would
    // pass 795 and then 765, so it has to be set to 780 at the end instead of relying on the steps
    // to meet it.
    w.setOuterSizeTwips(10950, 9690 + 15);  // height less 780 no multiple of 30
    w.chbBar_Click(5);
    EXPECT_DOUBLE_EQ(ui::topTwips(w.fraFrame[5]), 780);
    EXPECT_DOUBLE_EQ(ui::leftTwips(w.fraFrame[5]), 60);
}

TEST_F(MainWindowTest, OptionsViewTakesTheSettingsWhenShown) {
    frmMain& w = loadWindow();
    engine::Settings& st = engine::session().settings;
    // Changed after the load on purpose: the view has to read the session's settings when it is
    // shown, not keep the values it was built with.
    st.gameLimit = 30;
    st.optRankingFilter = 1;
    w.chbBar_Click(6);
    EXPECT_EQ(w.options->txtOptGames->text(), QStringLiteral("30"));
    // With optRankingFilter at 1, box 2 is ticked and box 0 is clear, so the setting's value is
    // not the index of the box.
    EXPECT_TRUE(w.options->chkOpt[2]->isChecked());
    EXPECT_FALSE(w.options->chkOpt[0]->isChecked());
    // The copy changed values, so Apply is enabled again.
    EXPECT_TRUE(w.options->chbApplyOptions->isEnabled());
    // The detour over view 0 is needed because a press for the view on show does nothing. The
    // second showing copies the same values, no control changes, and Apply therefore stays
    // disabled.
    w.chbBar_Click(0);
    w.chbBar_Click(6);
    EXPECT_FALSE(w.options->chbApplyOptions->isEnabled());
    EXPECT_EQ(w.options->lblOpt[2]->text(), QStringLiteral("v3.4 - 24/1/2012"));
    EXPECT_TRUE(w.options->chbDbUpdateOnline->isHidden());
}

TEST_F(MainWindowTest, GridHeadersAndRowLabels) {
    frmMain& w = loadWindow();
    const ui::FlexGrid* rankings = w.rankings->grdRankings;
    EXPECT_EQ(row0(rankings),
              QStringList({"Pos", "Previous", "Pts +-", "Player", "Country", "Points"}));
    for (int c = 0; c < 6; ++c) EXPECT_TRUE(rankings->CellBold(0, c));

    const ui::FlexGrid* stats = w.playerStats->grdPlayerStats;
    ASSERT_EQ(stats->Rows(), 28);
    EXPECT_EQ(stats->Cols(), 2);
    // This grid has no header row. Its labels stand in column 0 and its data starts at row 0, so
    // the 28 rows are all statistics, numbered 0 to 27.
    EXPECT_EQ(stats->FixedRows(), 0);
    EXPECT_EQ(stats->TextMatrix(0, 0), QStringLiteral("Tournaments played"));
    EXPECT_EQ(stats->TextMatrix(25, 0), QStringLiteral("Games per month in the last year"));
    EXPECT_EQ(stats->TextMatrix(27, 0), QStringLiteral("Biggest defeat"));
    for (int r = 0; r < 28; ++r) {
        EXPECT_EQ(stats->TextMatrix(r, 1), QStringLiteral("<no player>"));
        EXPECT_TRUE(stats->CellBold(r, 0));
        EXPECT_FALSE(stats->CellBold(r, 1));
        EXPECT_EQ(stats->CellAlign(r, 0), ui::FlexGrid::AlignRightCenter);
        EXPECT_EQ(stats->CellAlign(r, 1), ui::FlexGrid::AlignRightCenter);
    }
    EXPECT_EQ(w.playerStats->Label2_1->text(), QStringLiteral("< no player selected >"));
    // These act on the selected player, so they stay disabled for as long as the placeholder is
    // shown.
    for (QPushButton* b : {w.playerStats->chbPlayerGames, w.playerStats->chbPlayerPositions,
                           w.playerStats->chbPlayerOpponents, w.playerStats->chbPlayerRankGraph,
                           w.playerStats->chbVSTheWorld})
        EXPECT_FALSE(b->isEnabled());

    const ui::FlexGrid* country = w.countryStats->grdCountryStats;
    // Built like the player grid: labels in column 0 from row 0 on, and a placeholder in column 1
    // until a country is selected.
    ASSERT_EQ(country->Rows(), 18);
    EXPECT_EQ(country->TextMatrix(17, 0), QStringLiteral("Conceded double figures *"));
    EXPECT_EQ(country->TextMatrix(5, 1), QStringLiteral("<no country>"));
    EXPECT_EQ(w.countryStats->Label2_4->text(), QStringLiteral("< no country selected >"));
    EXPECT_EQ(w.countryStats->Label2_5->text(), QStringLiteral("< no country selected >"));
    EXPECT_FALSE(w.countryStats->chbCountryGames->isEnabled());

    // The four grids come in two layouts. Grids 0 and 3 carry row labels in column 0, while 1 and
    // 2 have their column titles in row 0.
    const auto& misc = w.miscStats->grdMisc;
    ASSERT_EQ(misc[0]->Rows(), 5);
    EXPECT_EQ(misc[0]->TextMatrix(3, 0), QStringLiteral("Avg score before Team N"));
    EXPECT_EQ(misc[0]->CellAlign(4, 1), ui::FlexGrid::AlignLeftCenter);
    EXPECT_FALSE(misc[0]->CellBold(0, 0));
    EXPECT_EQ(row0(misc[1]), QStringList({"#", "Team A", "Team B", "A", "B", "Diff", "Tourn"}));
    EXPECT_EQ(misc[2]->TextMatrix(0, 5), QStringLiteral("Gls"));
    ASSERT_EQ(misc[3]->Rows(), 25);
    // A statistic's code is its row in this grid, whatever its place in kRecordStats. Changing a
    // code moves the row, and with 25 rows the codes have to stay between 0 and 24.
    for (const engine::RecordStat& stat : engine::kRecordStats) {
        EXPECT_EQ(misc[3]->TextMatrix(stat.code, 0), QString::fromUtf8(stat.label));
        EXPECT_EQ(misc[3]->TextMatrix(stat.code, 1), QString());
    }
    EXPECT_EQ(misc[3]->Row(), 0);
    EXPECT_EQ(misc[3]->Col(), 0);
    EXPECT_EQ(misc[3]->ColSel(), 1);
    // Moving the records grid's cell keeps its whole row selected.
    misc[3]->setRow(4);
    // Asks for column 1, yet Col() is 0 afterwards with ColSel() still 1: the grid pulls the cell
    // back to the row's start, so code that reads Col() here cannot learn which column was meant.
    misc[3]->setCol(1);
    EXPECT_EQ(misc[3]->Col(), 0);
    EXPECT_EQ(misc[3]->ColSel(), 1);

    EXPECT_EQ(row0(w.tournaments->grdTournamentTables),
              QStringList({"Pos", "Player", "G", "W", "D", "L", "GF", "GA", "Pts"}));
    EXPECT_EQ(row0(w.tournaments->grdTournamentGames),
              QStringList({"Team A", "Team B", "A", "B", "Extra"}));
    EXPECT_EQ(row0(w.tournaments->grdTournamentWinners), QStringList({"Tournament", "Winner"}));
    // The round panels do not share one header. Milan and Norw have four columns, while MilanX has
    // a fifth, titled "Ext" and not "Extra" as in the main games grid.
    EXPECT_EQ(row0(w.tournaments->fraMilan().games), QStringList({"Team A", "Team B", "A", "B"}));
    EXPECT_EQ(row0(w.tournaments->fraNorw().games), QStringList({"Team A", "Team B", "A", "B"}));
    EXPECT_EQ(row0(w.tournaments->fraMilanX().games),
              QStringList({"Team A", "Team B", "A", "B", "Ext"}));
    EXPECT_EQ(w.tournaments->fraHomburgII().table->Cols(), 9);
    EXPECT_EQ(w.tournaments->fraHomburgII().table->objectName(),
              QStringLiteral("grdHomburgIITable"));
    EXPECT_EQ(row0(w.worldCups->grdWC[1]), QStringList({"Team A", "Team B", "A", "B", "Extra"}));
    EXPECT_EQ(w.worldCups->grdWC[0]->Cols(), 9);
    EXPECT_EQ(row0(w.findPair->grdPairGames),
              QStringList({"#", "Team A", "Team B", "A", "B", "Tournament"}));
    EXPECT_EQ(row0(w.fantasy->grdFantasyGames), QStringList({"Team A", "Team B", "A", "B"}));
    EXPECT_EQ(row0(w.fantasy->grdFantasyTable),
              QStringList({"#", "Player", "W", "D", "L", "GF", "GA", "Pts"}));
    // Rows() counts the header, so 1 means a grid without data.
    for (const ui::FlexGrid* g : {w.fantasy->grdFantasyTable, w.worldCups->grdWC[0]})
        EXPECT_EQ(g->Rows(), 1);
}

TEST_F(MainWindowTest, FixedListsAndPlaceholders) {
    frmMain& w = loadWindow();
    const QStringList wc = test::listItems(w.worldCups->cmbWC[0]);
    // These names do not come from the database. Nothing is selected at first, which is why the
    // second box is still empty and the button is disabled.
    ASSERT_EQ(wc.size(), 11);
    EXPECT_EQ(wc.first(), QStringLiteral("World Cup I (Dartford)"));
    EXPECT_EQ(wc.last(), QStringLiteral("World Cup XI (Birmingham)"));
    EXPECT_EQ(w.worldCups->cmbWC[0]->ListIndex(), -1);
    EXPECT_EQ(w.worldCups->cmbWC[1]->ListCount(), 0);
    EXPECT_FALSE(w.worldCups->chbWC[0]->isEnabled());

    // The round names are compared letter by letter, and they differ between panels: Milan has
    // "3rd Place Final" and "Final", MilanV and MilanX have "3rd Place Finals" and "Finals".
    EXPECT_EQ(test::listItems(w.tournaments->fraMilan().rounds),
              QStringList({"Overall", "Group A", "Group B", "Quarter Finals", "Semi Finals",
                           "3rd Place Final", "Final"}));
    EXPECT_EQ(test::listItems(w.tournaments->fraHomburgII().rounds),
              QStringList({"Overall", "Group A", "Group B", "Quarter Finals", "Play Outs",
                           "9th Place Final", "7th Place Final", "5th Place Final", "Semi Finals",
                           "3rd Place Final", "Final"}));
    EXPECT_EQ(test::listItems(w.tournaments->fraMilanV().rounds),
              QStringList({"Overall", "Group A", "Group B", "Quarter Finals", "Semi Finals",
                           "3rd Place Finals", "5th Place Finals", "Play Outs", "Finals"}));
    EXPECT_EQ(test::listItems(w.tournaments->fraMilanX().rounds),
              QStringList({"Overall", "Group A", "Group B", "Quarter Finals", "Semi Finals",
                           "3rd Place Finals", "Finals"}));
    EXPECT_EQ(test::listItems(w.tournaments->fraNorw().rounds),
              QStringList({"Overall", "Round 1 - Group A", "Round 1 - Group B", "Round 1 - Group C",
                           "Round 1 - Group D", "Round 2", "Quarter Finals", "Semi Finals",
                           "3rd Place Final", "Final"}));
    // After the load no round is selected and no panel is open, whichever tournament the panel
    // belongs to.
    for (views::RoundPanel& p : w.tournaments->roundPanels) {
        EXPECT_EQ(p.rounds->ListIndex(), -1);
        EXPECT_TRUE(p.frame->isHidden());
    }

    EXPECT_EQ(test::listItems(w.fantasy->cmbFantasyType),
              QStringList({"Play A>B, 2 rounds", "Play A=B, 1 round"}));
    EXPECT_EQ(w.fantasy->cmbFantasyType->ListIndex(), 0);
    // The countries come from the database and the four ranking groups follow them. With three
    // countries "- Top 10 -" has index 4; one more country would move it to 5, so a group cannot
    // be known by a fixed index.
    EXPECT_EQ(test::listItems(w.fantasy->cmbFantasyCountry),
              QStringList({"<all>", "GB", "GR", "O'Land", "- Top 10 -", "- Top 20 -",
                           "- Bottom 10 -", "- Bottom 20 -"}));
    EXPECT_EQ(w.fantasy->cmbFantasyCountry->ListIndex(), 0);
    // The same countries as in the fantasy list, but without the ranking groups. The list of the
    // Countries view below has no "<all>" either, so equal indexes in the three lists mean
    // different countries.
    EXPECT_EQ(test::listItems(w.rankings->cmbRankingFilter),
              QStringList({"<all>", "GB", "GR", "O'Land"}));
    EXPECT_EQ(w.rankings->cmbRankingFilter->ListIndex(), 0);
    EXPECT_EQ(test::listItems(w.countryStats->lstCountries), QStringList({"GB", "GR", "O'Land"}));
    EXPECT_FALSE(w.fantasy->chbFantasyCalc->isEnabled());
    // Of these buttons, 0 starts disabled and 3 enabled, so they cannot be switched as one group.
    EXPECT_FALSE(w.fantasy->chbFantasyLst[0]->isEnabled());
    EXPECT_TRUE(w.fantasy->chbFantasyLst[3]->isEnabled());
    EXPECT_FALSE(w.findPair->chbPair->isEnabled());
    EXPECT_EQ(w.findPair->lblPair->text(), QStringLiteral("< no pair >"));

    // The World Cups are left out, whatever their letter case; "WC" is no
    // host; "Newent" always ends the filter.
    EXPECT_EQ(test::listItems(w.tournaments->lstTournaments),
              QStringList({"Athens Open", "Milan Cup", "Newent Masters", "Homburg"}));
    EXPECT_EQ(test::listItems(w.tournaments->cmbTournamentFilter),
              QStringList({"<all>", "England", "Greece", "Italy", "Newent"}));
    EXPECT_EQ(w.tournaments->cmbTournamentFilter->ListIndex(), 0);
    EXPECT_TRUE(w.tournaments->cmbTournamentFilter->isEnabled());
}

TEST_F(MainWindowTest, MonthListFromTheColumnsButTheFirst) {
    frmMain& w = loadWindow();
    const ui::ComboBox* months = w.rankings->cmbRankMonth;
    ASSERT_EQ(months->ListCount(), 3);
    EXPECT_EQ(months->List(0), QStringLiteral("December 2001"));
    // The item data is the column's digits as a number, so a leading zero is lost: R1201 gives
    // 1201, but R0112 gives 112. To get the column name back it has to be padded to four digits.
    // The numbers do not follow time either, as 112 is the newest month here.
    EXPECT_EQ(months->ItemData(0).toInt(), 1201);
    EXPECT_EQ(months->List(1), QStringLiteral("December 2011"));
    EXPECT_EQ(months->List(2), QStringLiteral("January 2012"));
    EXPECT_EQ(months->ItemData(2).toInt(), 112);
    // The months run from oldest to newest and the last one is selected, which is the month the
    // rankings open with.
    EXPECT_EQ(months->ListIndex(), 2);
}

TEST_F(MainWindowTest, NoMonthlyColumnAtAll) {
    // The one monthly column, R1101, is also the first, and the month list leaves the first out.
    // The list is therefore empty although the table has such a column. The other tables exist but
    // have no rows.
    test::useDatabase(
        dir, QStringLiteral(
                 "create table rankings (r integer, player text collate nocase, country text "
                 "collate nocase,"
                 " firstplayed text, activity integer, profile text, address text, R1101 integer);"
                 "create table tables (tournament text, p integer, player text, chrono integer);"
                 "create table \"tournament players\" (tournament text, \"date\" text, chrono "
                 "integer);"));
    frmMain& w = loadWindow();
    EXPECT_EQ(w.rankings->cmbRankMonth->ListCount(), 0);
    EXPECT_EQ(w.rankings->cmbRankMonth->ListIndex(), -1);
    // Just the header row: without a selected month there is nothing to fill the grid with, and
    // that must not bring up a message.
    EXPECT_EQ(w.rankings->grdRankings->Rows(), 1);
    EXPECT_EQ(w.playerStats->lstPlayers->ListCount(), 0);
    // No host column: the filter cannot work.
    EXPECT_EQ(test::listItems(w.tournaments->cmbTournamentFilter),
              QStringList({"<not supported>"}));
    EXPECT_FALSE(w.tournaments->cmbTournamentFilter->isEnabled());
    // Compared in full to show that the sentence about the filter is left out when the filter
    // cannot work. InfoBoxTexts checks the ending used when it can.
    EXPECT_EQ(w.infoText(1), QStringLiteral("Select a tournament from the list to view the final "
                                            "table and the results. "));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindowTest, PlayerListsAndArrPlayersAgree) {
    // The player column has no nocase collation here and the rows are out of order. A plain text
    // sort would put 'Bob' before 'alice', so the order expected below shows that letter case is
    // ignored without help from the table.
    test::useDatabase(
        dir,
        QStringLiteral(
            "create table rankings (r integer, player text, country text, firstplayed text,"
            " activity integer, profile text, address text, R0112 integer);"
            "insert into rankings values (1, 'carl', 'X', null, 0, null, null, 1),"
            " (2, 'Bob', null, null, 0, null, null, 1), (3, 'alice', 'Y', null, 0, null, null, 1);"
            "create table tables (tournament text, p integer, player text, chrono integer);"
            "create table \"tournament players\" (tournament text, \"date\" text, country text,"
            " chrono integer);"));
    frmMain& w = loadWindow();
    // arrPlayers ends with an extra empty entry, so it is one longer than the lists: 4 entries for
    // 3 players. A loop over the players has to stop at size() - 1.
    const QStringList expected = {"alice", "Bob", "carl", ""};
    EXPECT_EQ(engine::session().arrPlayers, expected);
    EXPECT_EQ(test::listItems(w.playerStats->lstPlayers),
              QStringList({"alice (Y)", "Bob ()", "carl (X)"}));
    // Both pair lists must match the player list row by row, since the same index stands for the
    // same player in arrPlayers. Bob's null country still yields a row, "Bob ()", so the indexes
    // do not shift.
    EXPECT_EQ(test::listItems(w.findPair->lstPair[0]), test::listItems(w.playerStats->lstPlayers));
    EXPECT_EQ(test::listItems(w.findPair->lstPair[1]), test::listItems(w.playerStats->lstPlayers));
    // A click puts the bare name into the name box.
    w.playerStats->lstPlayers->setListIndex(1);
    // The list shows "Bob ()", while the box gets the name without the country, as it is stored.
    EXPECT_EQ(w.playerStats->txtPlayer->text(), QStringLiteral("Bob"));
    // The candidates carry their index in arrPlayers.
    const ui::ListBox* candidates = w.fantasy->lstFantasyPlayers;
    ASSERT_EQ(candidates->ListCount(), 3);
    // The index is kept with the item, so a candidate can be traced to its player without relying
    // on its row or its text.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(candidates->ItemData(i).toInt(), i);
}

TEST_F(MainWindowTest, PlayerListsWithoutCountries) {
    // Has to be set before the load, because that is when the player lists are filled.
    engine::session().settings.optShowCountries = 0;
    frmMain& w = loadWindow();
    EXPECT_EQ(test::listItems(w.playerStats->lstPlayers),
              QStringList({"Ann", "Bob", "Cid", "Dan", "Eve", "Fay"}));
}

TEST_F(MainWindowTest, FailureWhileFillingEndsCleanly) {
    test::useDatabase(
        dir, QStringLiteral(
                 "create table rankings (r integer, player text, country text, firstplayed text,"
                 " activity integer, profile text, address text, R0112 integer);"));
    // Must exist before Form_Load runs: it turns the end of the program into a ProgramEnded
    // exception, which the test can catch.
    test::EndProgramCatcher ending;
    // Created by hand instead of through loadWindow, so that the exception from Form_Load reaches
    // the EXPECT_THROW below.
    window = std::make_unique<frmMain>();
    EXPECT_THROW(window->Form_Load(), test::ProgramEnded);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Critical error!"));
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("tournament players")));
    // The failed load has to close the database and leave ReadyFlag at 0, so that bar presses on
    // the half-filled window are ignored.
    EXPECT_EQ(engine::session().conn, nullptr);
    EXPECT_EQ(window->ReadyFlag, 0);
}

TEST_F(MainWindowTest, UnloadStopsEverythingBeforeTheAnimationAndClosesTheDatabaseLast) {
    frmMain& w = loadWindow();
    // Shown first, because a window that was never shown would pass the final check on isVisible()
    // in any case.
    w.show();
    engine::session().settings.optFrameAnimation = 1;
    w.setOuterSizeTwips(9000, 6900);
    // The starting values are the opposite of what is expected, or impossible, as with ready at
    // -1. If the callback never ran, the checks would fail instead of passing by accident.
    struct Seen {
        bool ran = false;
        qint16 ready = -1;
        bool barEnabled = true;
        bool databaseOpen = false;
    } seen;
    // Runs inside the animation, which lets messages run.
    QTimer::singleShot(0, &w, [&] {
        seen.ran = true;
        seen.ready = w.ReadyFlag;
        // isEnabledTo(&w) leaves the window's own state out, so this sees whether the button or a
        // parent below the window was disabled.
        seen.barEnabled = w.chbBar[1]->isEnabledTo(&w);
        seen.databaseOpen = engine::session().conn != nullptr;
        w.chbBar_Click(1);  // a press during the animation changes nothing
    });
    w.Form_Unload();
    EXPECT_TRUE(seen.ran);
    EXPECT_EQ(seen.ready, 0);
    EXPECT_FALSE(seen.barEnabled);
    EXPECT_TRUE(seen.databaseOpen);
    // Still 0 although the callback pressed button 1: ReadyFlag was already 0 by then, so the
    // press was dropped.
    EXPECT_EQ(w.CurrentFrame, 0);
    // Together with databaseOpen being true inside the callback, this fixes the order: the
    // connection outlives the animation and is closed before Form_Unload returns.
    EXPECT_EQ(engine::session().conn, nullptr);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, InfoBoxTexts) {
    frmMain& w = loadWindow();
    // Set after the load, so the 45 in the text shows that it is put together at the click and not
    // when the window is built.
    engine::session().settings.gameLimit = 45;
    w.chbPlayerHelp[3]->click();
    EXPECT_FALSE(w.picInfo->isHidden());
    EXPECT_TRUE(w.lblInfo[0]->text().endsWith(QStringLiteral("calculation is 45")));
    // The box is still open from the previous click. The second help button has to replace its
    // text, again with the setting as it is at that moment.
    engine::session().settings.optRankingFilter = 1;
    w.chbPlayerHelp[4]->click();
    EXPECT_EQ(w.lblInfo[0]->text(),
              QStringLiteral("Only active players are included in the rankings table. To change "
                             "this, use the 'Options' dialog"));
    EXPECT_TRUE(w.infoText(1).endsWith(
        QStringLiteral("Use the filter to limit the tournaments displayed")));
}

}  // namespace

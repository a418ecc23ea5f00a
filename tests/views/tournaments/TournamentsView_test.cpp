// The Tournaments view on a hand-made database: the list and its host
// filter, a tournament's page (caption, table, cup note, games, filters),
// the special tournaments' panels and rounds, the winners panel and the
// Groningen VII diagrams.
#include "views/tournaments/TournamentsView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "engine/TournamentNames.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Twips.h"
#include "windows/DetailWindow.h"
#include "windows/frmShowPic.h"

using namespace orvex;
using views::TournamentsView;

namespace {

// Builds the script that the tests of TournamentsViewTest run on. Spelling varies on purpose:
// "tables" stores MILAN where the list has Milan, and the nocase columns make them equal. Tables
// made with "create table ... as select" take over column names but not the nocase collation, so
// names in "Milan Tables" and its siblings compare case-sensitively in SQLite. Changing a row here
// shifts row counts and orders expected in several tests.
QString tournamentDatabase() {
    return QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text, activity integer, profile text, address text, R1101 integer, R0112 integer);
insert into rankings values
  (1, 'Ann', 'GR', null, 1, null, null, -1, 120), (2, 'Bob', 'GB', null, 1, null, null, -1, 130),
  (3, 'Cid', 'GR', null, 1, null, null, -1, 80), (4, 'Dan', 'GR', null, 1, null, null, -1, 60),
  (5, 'Eve', 'IT', null, 1, null, null, -1, 75), (6, 'Fay', 'IT', null, 1, null, null, -1, 70);
create table "tournament players" (tournament text collate nocase, "date" text,
  country text collate nocase, chrono integer, players integer, equalteams integer,
  "Cup?" integer);
insert into "tournament players" values
  ('Rome Open', '2001-12-01', 'Italy', 1, 4, 0, 0),
  ('Groningen VII', '2002-07-13 14:30:00', 'Netherlands', 2, 12, 0, 0),
  ('World Cup I', '2002-08-01', 'WC', 3, 16, 0, 0),
  ('Milan', '2003-05-10', 'Italy', 4, 8, 0, 0),
  ('Norwegian Champs', '2003-12-23', 'Norway', 5, 8, 0, -1),
  ('Athens Open', '2004-03-06', 'Greece', 6, 4, 0, 0),
  ('Athens Masters', '2004-04-06', 'Greece', 6, 4, 0, 0),
  ('Milan V', '2005-02-13', 'Italy', 7, 8, 0, 0),
  ('Homburg II', '2005-06-25', 'Germany', 8, 8, 0, null),
  ('Milan X', '2005-07-16', 'Italy', 9, 8, 0, 0),
  ('King''s Cup', '2006-01-01', 'England', 10, 8, 0, -1),
  ('Newent Masters', '2006-02-01', 'England', 11, 8, 0, 0),
  ('world cup ii', '2006-03-01', 'WC', 12, 16, 0, 0),
  ('newent open', '2006-04-01', 'Wales', 13, 8, 0, 0),
  ('Old Newent', '2006-05-01', 'England', 14, 8, 0, 0),
  ('Homburg', null, null, 15, 8, 0, 0);
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
insert into tables values
  ('Athens Open', 2, 'Bob', 3, 1, 1, 1, 5, 5, 4, 6),
  ('Athens Open', 1, 'Ann', 3, 2, 1, 0, 8, 3, 7, 6),
  ('Athens Open', 3, 'Dan', 3, 0, 0, 3, 1, 9, null, 6),
  ('Homburg II', 1, 'Bob', 4, 3, 0, 1, 7, 3, 9, 8),
  ('World Cup I', 1, 'Ann', 5, 5, 0, 0, 12, 2, 15, 3),
  ('MILAN', 2, 'Ann', 3, 1, 0, 2, 4, 5, 3, 4),
  ('MILAN', 1, 'Eve', 3, 3, 0, 0, 7, 3, 9, 4),
  ('Rome Open', 1, 'Ann', 2, 1, 1, 0, 3, 2, 4, 1),
  ('Rome Open', 1, 'Bob', 2, 1, 1, 0, 3, 2, 4, 1);
create table "Milan Tables" as select * from tables where 0;
insert into "Milan Tables" values
  ('Group A', 2, 'Ann', 1, 0, 0, 1, 1, 2, 0, 4), ('Group A', 1, 'Eve', 1, 1, 0, 0, 2, 1, 3, 4),
  ('Group B', 1, 'Bob', 0, 0, 0, 0, 0, 0, 0, 4);
create table "Homburg II Tables" as select * from tables where 0;
insert into "Homburg II Tables" values
  ('Homburg II Round 1 Group A', 1, 'Bob', 1, 1, 0, 0, 2, 0, 3, 8);
create table "Milan V Tables" as select * from tables where 0;
create table "Milan X Tables" as select * from tables where 0;
create table "Norw Champs Tables" as select * from tables where 0;
create table scores (id integer primary key, tournament text collate nocase,
  phase text collate nocase, "TEAM A" text collate nocase, "TEAM B" text collate nocase,
  A integer, B integer, EXTRA text);
insert into scores values
  (1, 'Athens Open', 'Group A', 'Ann', 'Bob', 2, 1, null),
  (2, 'Athens Open', 'Group A', 'Bob', 'Cid', 3, 0, ''),
  (3, 'Athens Open', 'Group B', 'Dan', 'ANN', 0, 2, null),
  (4, 'Athens Open', 'Final', 'Ann', 'Bob', 1, 1, 'pen 4-3'),
  (5, 'Athens Open', null, 'Bob', 'Dan', 1, null, null),
  (6, 'Athens Masters', 'Final', 'Eve', 'Fay', 1, 0, null),
  (10, 'Milan Round 1 - Group A', null, 'Eve', 'Ann', 2, 1, null),
  (11, 'Milan Quarter Finals', null, 'Ann', 'Bob', 1, 0, null),
  (12, 'Milan Final', null, 'Eve', 'Bob', 3, 2, null),
  (13, 'Milan V Round 1 Group A', null, 'Cid', 'Dan', 1, 1, null),
  (14, 'Homburg II', 'Round 1 Group A', 'Bob', 'Cid', 2, 0, 'aet'),
  (15, 'Homburg II', 'PlayOuts', 'Dan', 'Eve', 1, 0, null),
  (16, 'Homburg II', 'Final', 'Bob', 'Ann', 2, 1, null),
  (17, 'Groningen VII', 'League Round 1', 'Ann', 'Bob', 1, 0, null),
  (18, 'Groningen VII Cup', 'Final', 'Cid', 'Dan', 2, 2, 'pen 5-4'),
  (19, 'groningen vii playoffs', null, 'Eve', 'Fay', 0, 1, null),
  (20, 'Norwegian Champs', 'Final', 'Ann', 'Eve', 2, 0, null),
  (21, 'Milan X Final', null, 'Ann', 'Cid', 1, 0, null),
  (22, 'King''s Cup', 'Final', 'Fay', 'Eve', 2, 1, null),
  (23, 'KING''S CUP Plate', 'Plate Final', 'Dan', 'Cid', 0, 0, null),
  (24, 'Kings Cup', 'Final', 'Ann', 'Bob', 5, 0, null);
)SQL");
}

// The selection lies on the header row, across every column.
bool headerSelected(const ui::FlexGrid* g) {
    // Row and Col are one corner of the selection, RowSel and ColSel the opposite one. A grid of
    // five columns therefore has to give 0, 0, 0 and 4; checking Row alone would also accept a
    // single selected cell.
    return g->Row() == 0 && g->RowSel() == 0 && g->Col() == 0 && g->ColSel() == g->Cols() - 1;
}

// Gives every test a fresh main window on the hand-made database with the Tournaments view already
// on show. The helpers act through the view's own lists and combos, so a choice runs the same
// selection code as a user's choice would.
class TournamentsViewTest : public test::MainWindowTest {
  protected:
    TournamentsViewTest() : MainWindowTest(15) {}
    void SetUp() override {
        // The database has to be open before the bar button is clicked, because showing the view
        // fills its list and host filter from it.
        open(tournamentDatabase());
        window->chbBar_Click(views::kTournaments);
        view = window->tournaments;
        // Takes the place of the viewer, so that a click on a round button records its request and
        // opens no modal window that would hold up the test.
        view->showDiagram = [this](const QString& bitmap, const QString& caption) {
            diagrams << bitmap + QLatin1Char('|') + caption;
        };
    }
    // The name must be spelled exactly as the list shows it, since indexOf minds the case: "newent
    // open" is found, "Newent Open" is not. A failed ASSERT leaves just this helper; the calling
    // test goes on.
    void choose(const QString& tournament) {
        const int index = test::listItems(view->lstTournaments).indexOf(tournament);
        ASSERT_GE(index, 0) << tournament.toStdString();
        view->lstTournaments->setListIndex(index);
    }
    // An item that is not in the combo gives index -1, which clears the choice without a failure
    // here; the caller's check of the list has to notice it.
    void filter(const QString& item) {
        view->cmbTournamentFilter->setListIndex(view->cmbTournamentFilter->findText(item));
    }
    // Takes the panel as an argument because the special tournaments each have their own rounds
    // combo, and the same round name, such as "Group A", occurs in more than one.
    void chooseRound(views::RoundPanel& p, const QString& item) {
        const int index = p.rounds->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        p.rounds->setListIndex(index);
    }
    // The one special panel on show ("" when none).
    QString panelShown() const {
        // Joins the names with a comma, so two panels on show at once give "fraMilan,fraMilanX"
        // and fail a comparison with one name. isHidden() tells whether the frame itself was
        // hidden, which holds even while the main window is not on the screen; isVisible() would
        // be false then.
        QStringList shown;
        // Groningen's frame is asked for separately because it is not one of the roundPanels.
        if (!view->fraGroningen->isHidden()) shown << view->fraGroningen->objectName();
        for (const views::RoundPanel& p : view->roundPanels)
            if (!p.frame->isHidden()) shown << p.frame->objectName();
        return shown.join(QLatin1Char(','));
    }

    // Points at the view that the window holds; it is set in SetUp, after the window has been
    // loaded, and is valid as long as the window is.
    TournamentsView* view = nullptr;
    // The diagrams asked for, as "bitmap|caption", in the order of the clicks.
    QStringList diagrams;
};

// The list in chrono order, spelled as stored. Of the 16 rows inserted, the two World Cups are
// left out, whatever their case. Athens Masters and Athens Open share chrono 6, and Masters comes
// first although it was inserted second.
const QStringList kAllTournaments = {
    "Rome Open",      "Groningen VII", "Milan",      "Norwegian Champs", "Athens Masters",
    "Athens Open",    "Milan V",       "Homburg II", "Milan X",          "King's Cup",
    "Newent Masters", "newent open",   "Old Newent", "Homburg"};

// Checks that the list and the page are independent: refilling the list drops its selection, but
// the tables and games loaded before stay until another tournament is chosen.
TEST_F(TournamentsViewTest, HostFilterRefillsTheListAndLeavesThePage) {
    EXPECT_EQ(test::listItems(view->lstTournaments), kAllTournaments);
    choose(QStringLiteral("Athens Open"));
    // Kept to compare with after four filter changes.
    const QString caption = view->lblTournamentDate->text();

    filter(QStringLiteral("Italy"));
    EXPECT_EQ(test::listItems(view->lstTournaments),
              QStringList({"Rome Open", "Milan", "Milan V", "Milan X"}));
    // -1 means that no row is chosen: a refilled list does not carry the old choice over, even
    // when it is complete again.
    EXPECT_EQ(view->lstTournaments->ListIndex(), -1);
    // "Newent" is the start of the names, whatever the host.
    filter(QStringLiteral("Newent"));
    // "newent open" is held in Wales and still belongs here, while "Old Newent" does not, because
    // the word stands at its end.
    EXPECT_EQ(test::listItems(view->lstTournaments),
              QStringList({"Newent Masters", "newent open"}));
    filter(QStringLiteral("England"));
    // Here the host decides: Old Newent comes in, and newent open, held in Wales, drops out.
    EXPECT_EQ(test::listItems(view->lstTournaments),
              QStringList({"King's Cup", "Newent Masters", "Old Newent"}));
    filter(QStringLiteral("<all>"));
    EXPECT_EQ(test::listItems(view->lstTournaments), kAllTournaments);

    // The page still shows the tournament chosen before.
    EXPECT_EQ(view->lblTournamentDate->text(), caption);
    // Rows() counts the header too: three players and five games give 4 and 6.
    EXPECT_EQ(view->grdTournamentTables->Rows(), 4);
    EXPECT_EQ(view->grdTournamentGames->Rows(), 6);
    // With nothing chosen, a filter choice lists the games of no tournament.
    view->cmbPhaseFilter->setListIndex(1);
    // Item 1 is still Athens Open's "Group A", since the filters were not refilled. The tournament
    // is taken from the list, where none is chosen, so just the header row is left.
    EXPECT_EQ(view->grdTournamentGames->Rows(), 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Follows an ordinary league through the whole page: the caption, the visible frames, the
// standings, the games, both filters and the column widths.
TEST_F(TournamentsViewTest, LeagueTournamentPage) {
    choose(QStringLiteral("Athens Open"));
    // The stored 2004-03-06 is shown with the day first, and the host comes from the tournament's
    // country column.
    EXPECT_EQ(view->lblTournamentDate->text(),
              QStringLiteral("Athens Open - held in Greece on 06/03/2004"));
    EXPECT_EQ(view->Label2_0->text(), QStringLiteral("Table"));
    EXPECT_FALSE(view->grdTournamentTables->isHidden());
    // Both frames on show and no panel is the layout of an ordinary tournament; the special ones
    // hide the first frame or both.
    EXPECT_FALSE(view->fraTournaments[0]->isHidden());
    EXPECT_FALSE(view->fraTournaments[1]->isHidden());
    EXPECT_EQ(panelShown(), QString());
    // By position; a Null shows as an empty cell.
    EXPECT_EQ(test::gridRows(view->grdTournamentTables),
              QStringList({"1|Ann|3|2|1|0|8|3|7", "2|Bob|3|1|1|1|5|5|4", "3|Dan|3|0|0|3|1|9|"}));
    EXPECT_TRUE(headerSelected(view->grdTournamentTables));

    // Every game in the order entered; an empty or Null Extra is an empty cell.
    EXPECT_EQ(test::gridRows(view->grdTournamentGames),
              QStringList({"Ann|Bob|2|1|", "Bob|Cid|3|0|", "Dan|ANN|0|2|", "Ann|Bob|1|1|pen 4-3",
                           "Bob|Dan|1||"}));
    EXPECT_TRUE(headerSelected(view->grdTournamentGames));
    // The phases in the order played, no Null; the home sides, then the
    // away sides not yet listed in that very spelling.
    EXPECT_EQ(test::listItems(view->cmbPhaseFilter),
              QStringList({"<all games>", "Group A", "Group B", "Final"}));
    // The home sides are Ann, Bob and Dan. The away sides are Bob, Cid, ANN, Bob and Dan, of which
    // ANN and Cid are new. Each part is sorted by name: ANN stands before Cid although Cid's game
    // was entered first.
    EXPECT_EQ(test::listItems(view->cmbGamesFilter),
              QStringList({"<all players>", "Ann", "Bob", "Dan", "ANN", "Cid"}));
    // Loading a tournament puts both filters back to their first item, which is why all five games
    // are listed.
    EXPECT_EQ(view->cmbPhaseFilter->ListIndex(), 0);
    EXPECT_EQ(view->cmbGamesFilter->ListIndex(), 0);

    // One Extra text shows the column, with the loader's widths.
    const ui::FlexGrid* games = view->grdTournamentGames;
    // The unit is a tenth of the grid's width less 320 twips. At a width of 5320 it would be 500,
    // and columns 0, 2 and 4 would take 1350, 500 and 1250. The expected values are rounded by the
    // same function, so that no fraction of a twip decides the result.
    const double v = (ui::widthTwips(games) - 320) / 10;
    EXPECT_EQ(games->ColWidth(0), ui::roundedTwips(2.7 * v));
    EXPECT_EQ(games->ColWidth(2), ui::roundedTwips(v));
    EXPECT_EQ(games->ColWidth(4), ui::roundedTwips(2.5 * v));
    EXPECT_GT(games->ColWidth(4), 0);
}

// The two filters work together, and each keeps its choice while the other changes, so the order
// of the picks below matters.
TEST_F(TournamentsViewTest, GamesFilters) {
    choose(QStringLiteral("Athens Open"));
    const auto pick = [](ui::ComboBox* combo, const char* item) {
        // The list holds both Ann and ANN. MatchFixedString by itself ignores case, so
        // MatchCaseSensitive is what keeps the two items apart.
        combo->setListIndex(combo->findText(QString::fromUtf8(item),
                                            Qt::MatchFixedString | Qt::MatchCaseSensitive));
    };
    // Either side, in any case.
    pick(view->cmbGamesFilter, "Ann");
    // The third game is stored as Dan against ANN, so picking "Ann" finds it as well: the list
    // tells the spellings apart, the search for games does not.
    EXPECT_EQ(test::gridRows(view->grdTournamentGames),
              QStringList({"Ann|Bob|2|1|", "Dan|ANN|0|2|", "Ann|Bob|1|1|pen 4-3"}));
    pick(view->cmbPhaseFilter, "Group A");
    // Of Ann's three games and the two of Group A, just the first is in both.
    EXPECT_EQ(test::gridRows(view->grdTournamentGames), QStringList({"Ann|Bob|2|1|"}));
    // No Extra among them: the column is hidden.
    EXPECT_EQ(view->grdTournamentGames->ColWidth(4), 0);
    pick(view->cmbGamesFilter, "Cid");
    EXPECT_EQ(test::gridRows(view->grdTournamentGames), QStringList({"Bob|Cid|3|0|"}));
    pick(view->cmbGamesFilter, "Dan");
    // The phase is still Group A, and Dan's games are in Group B and in no phase, so the header
    // stands alone.
    EXPECT_EQ(view->grdTournamentGames->Rows(), 1);
    pick(view->cmbPhaseFilter, "<all games>");
    // Dan's game against Bob has a Null phase, which no named phase can match; it appears once the
    // phase filter is off.
    EXPECT_EQ(test::gridRows(view->grdTournamentGames),
              QStringList({"Dan|ANN|0|2|", "Bob|Dan|1||"}));
    pick(view->cmbGamesFilter, "<all players>");
    EXPECT_EQ(view->grdTournamentGames->Rows(), 6);
    // The final's "pen 4-3" is listed again, so the hidden column gets its width back.
    EXPECT_GT(view->grdTournamentGames->ColWidth(4), 0);
}

// Goes from a cup to a special tournament marked as a cup and then to a league, to show that the
// cup layout does not stay behind.
TEST_F(TournamentsViewTest, CupCompetition) {
    choose(QStringLiteral("King's Cup"));
    EXPECT_EQ(view->Label2_0->text(), QStringLiteral("No table available"));
    EXPECT_EQ(view->lblTournamentCup->text(),
              QStringLiteral("This tournament was a cup competition"));
    // The grid alone is hidden. Its frame stays on show because the note about the cup takes the
    // grid's place there.
    EXPECT_TRUE(view->grdTournamentTables->isHidden());
    EXPECT_FALSE(view->fraTournaments[0]->isHidden());
    EXPECT_FALSE(view->fraTournaments[1]->isHidden());
    EXPECT_EQ(panelShown(), QString());
    // A name ending in "Cup": the games and lists of every tournament that
    // begins with it, in any case.
    EXPECT_EQ(test::gridRows(view->grdTournamentGames),
              QStringList({"Fay|Eve|2|1|", "Dan|Cid|0|0|"}));
    EXPECT_EQ(test::listItems(view->cmbPhaseFilter),
              QStringList({"<all games>", "Final", "Plate Final"}));
    // Home sides first, then away sides, each part by name: Dan and Fay, then Cid and Eve.
    EXPECT_EQ(test::listItems(view->cmbGamesFilter),
              QStringList({"<all players>", "Dan", "Fay", "Cid", "Eve"}));
    EXPECT_EQ(view->grdTournamentGames->ColWidth(4), 0);

    // A special tournament marked as a cup is shown as a cup.
    choose(QStringLiteral("Norwegian Champs"));
    // The mark is looked at before the name, so the panel of this special tournament stays hidden.
    EXPECT_EQ(panelShown(), QString());
    EXPECT_TRUE(view->grdTournamentTables->isHidden());
    EXPECT_EQ(test::gridRows(view->grdTournamentGames), QStringList({"Ann|Eve|2|0|"}));

    // A league again: the table and its header come back.
    choose(QStringLiteral("Homburg"));
    // Homburg has a Null date and a Null host. Both become empty text, which leaves the two spaces
    // after "in" and the one after "on".
    EXPECT_EQ(view->lblTournamentDate->text(), QStringLiteral("Homburg - held in  on "));
    EXPECT_EQ(view->Label2_0->text(), QStringLiteral("Table"));
    EXPECT_FALSE(view->grdTournamentTables->isHidden());
    EXPECT_EQ(view->grdTournamentTables->Rows(), 1);
    // Homburg II has three games and begins with the same word, yet none appears: an ordinary
    // league's games are looked up by the full name.
    EXPECT_EQ(view->grdTournamentGames->Rows(), 1);
    EXPECT_EQ(test::listItems(view->cmbGamesFilter), QStringList({"<all players>"}));
}

TEST_F(TournamentsViewTest, GroningenPanelOverTheUsualGames) {
    choose(QStringLiteral("Groningen VII"));
    // The time stored with this date is shown as well; a date stored without one, such as Athens
    // Open's, is shown alone.
    EXPECT_EQ(view->lblTournamentDate->text(),
              QStringLiteral("Groningen VII - held in Netherlands on 13/07/2002 14:30:00"));
    EXPECT_EQ(panelShown(), QStringLiteral("fraGroningen"));
    // Groningen's panel replaces the table's frame and leaves the games' frame, unlike the round
    // panels, which replace both.
    EXPECT_TRUE(view->fraTournaments[0]->isHidden());
    EXPECT_FALSE(view->fraTournaments[1]->isHidden());
    // The games of every tournament beginning with the name; the lists of
    // the name alone.
    EXPECT_EQ(test::gridRows(view->grdTournamentGames),
              QStringList({"Ann|Bob|1|0|", "Cid|Dan|2|2|pen 5-4", "Eve|Fay|0|1|"}));
    EXPECT_EQ(test::listItems(view->cmbPhaseFilter),
              QStringList({"<all games>", "League Round 1"}));
    EXPECT_EQ(test::listItems(view->cmbGamesFilter), QStringList({"<all players>", "Ann", "Bob"}));

    // The order of the buttons is the order of the rounds, so the recorded list checks both the
    // bitmap of each button and its place.
    for (QPushButton* b : view->chbRounds) b->click();
    EXPECT_EQ(diagrams,
              QStringList({"Gr7R1|Groningen Cup", "Gr7R2|Groningen Cup", "Gr7out|Groningen Cup",
                           "Gr7Off|Groningen Cup", "Gr7Cup|Groningen Cup"}));

    // An ordinary tournament afterwards has to bring the table's frame back, since the panel had
    // hidden it.
    choose(QStringLiteral("Athens Open"));
    EXPECT_EQ(panelShown(), QString());
    EXPECT_FALSE(view->fraTournaments[0]->isHidden());
}

// Tab from the host filter comes to Groningen's round buttons, which stand
// where other tournaments have their table, then to the games and their
// filters; Shift+Tab walks back. For another tournament the table stands
// between the filter and the games again.
TEST_F(TournamentsViewTest, TabComesToGroningensRoundsBeforeTheGames) {
    // Keyboard focus needs a window that is shown and active. Without the wait, focusWidget()
    // could be null and the key would have no receiver.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    choose(QStringLiteral("Groningen VII"));
    // The expected chain of eight widgets: the host filter, five round buttons, the games and the
    // phase filter.
    std::vector<QWidget*> order = {view->cmbTournamentFilter};
    order.insert(order.end(), view->chbRounds.begin(), view->chbRounds.end());
    order.insert(order.end(), {view->grdTournamentGames, view->cmbPhaseFilter});
    order.front()->setFocus(Qt::TabFocusReason);
    // Starts at 1 because the first widget already has the focus. The key goes to whichever widget
    // holds the focus, so the walk follows the real chain and one wrong stop shows up in the steps
    // after it.
    for (size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
    }
    // The index is lowered inside the condition, so with eight widgets the loop runs from 6 down
    // to 0 and the unsigned counter is not used after it wraps.
    for (size_t i = order.size() - 1; i-- > 0;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
    }

    choose(QStringLiteral("Athens Open"));
    view->cmbTournamentFilter->setFocus(Qt::TabFocusReason);
    // The casts give both grids the one type that the braced list needs.
    for (QWidget* next : {static_cast<QWidget*>(view->grdTournamentTables),
                          static_cast<QWidget*>(view->grdTournamentGames)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

// Opens the real viewer, which the other tests replace by a recorder, without a main window.
TEST(GroningenDiagrams, ViewerOpensUnownedOnEveryRoundsBitmap) {
    // No fixture sets the scale here, so the test sets it before a window is built and puts it
    // back to 0 at the end; the setting is shared by the whole program.
    ui::setTwipsPerPixel(15);
    test::TempDir dir;
    const auto db = test::makeDatabase(dir.file(QStringLiteral("d.sqlite")),
                                       QStringLiteral("create table scores (id integer, tournament "
                                                      "text, phase text, [TEAM A] text, [TEAM B] "
                                                      "text, A integer, B integer, EXTRA text)"));
    QStringList shown;
    // Runs in place of the modal loop, so the test is not held up waiting for someone to close the
    // viewer. The ASSERT returns from the lambda alone; a window of another class then adds no
    // line, and the comparison at the end fails too.
    windows::setModalRunner([&](QDialog& w) {
        auto* viewer = qobject_cast<windows::frmShowPic*>(&w);
        ASSERT_NE(viewer, nullptr);
        shown << w.windowTitle() + QLatin1Char('|') + QString::number(viewer->Picture1->width()) +
                     QLatin1Char('x') + QString::number(viewer->Picture1->height()) +
                     QLatin1Char('|') + QString::number(w.parentWidget() == nullptr);
    });
    for (const engine::GroningenRound& round : engine::groningenRounds())
        views::ShowDiagramViewer(*db, QString::fromLatin1(round.bitmap),
                                 QString::fromLatin1(engine::kGroningenViewerCaption));
    // The runner refers to the local list "shown", so it has to be removed before the test
    // returns.
    windows::setModalRunner({});
    ui::setTwipsPerPixel(0);
    // Each line is the title, the picture's size in pixels and 1 for a window without a parent.
    // The sizes differ from round to round, which shows that each bitmap was really loaded.
    EXPECT_EQ(shown, QStringList({"Groningen Cup|954x300|1", "Groningen Cup|638x302|1",
                                  "Groningen Cup|328x290|1", "Groningen Cup|618x300|1",
                                  "Groningen Cup|732x348|1"}));
}

// The name alone does not make Milan special: its date counts too, and the same tournament is
// shown both ways here.
TEST_F(TournamentsViewTest, MilanOnItsDayHasItsPanelOtherwiseALeague) {
    // Fills the games and their filters first, so that the checks below can tell "left alone" from
    // "empty".
    choose(QStringLiteral("Athens Open"));
    choose(QStringLiteral("Milan"));
    EXPECT_EQ(panelShown(), QStringLiteral("fraMilan"));
    // A round panel has its own table and games, so both of the usual frames give way to it.
    EXPECT_TRUE(view->fraTournaments[0]->isHidden());
    EXPECT_TRUE(view->fraTournaments[1]->isHidden());
    views::RoundPanel& milan = view->fraMilan();
    // Nothing chosen yet; the games and their filters stay as they were.
    EXPECT_EQ(milan.rounds->ListIndex(), -1);
    EXPECT_EQ(milan.games->Rows(), 1);
    EXPECT_EQ(milan.table->Rows(), 1);
    // Still Athens Open's five games and the header; the filter below likewise keeps its five
    // names and "<all players>".
    EXPECT_EQ(view->grdTournamentGames->Rows(), 6);
    EXPECT_EQ(view->cmbGamesFilter->ListCount(), 6);

    // Another day: an ordinary league, whose games are those of every
    // tournament beginning with "Milan" and whose lists have none.
    engine::session().db().execute(QStringLiteral(
        "update [tournament players] set [date] = '2003-05-11' where tournament = 'Milan'"));
    // Going by way of Athens Open makes Milan a new choice, so its date is read again.
    choose(QStringLiteral("Athens Open"));
    choose(QStringLiteral("Milan"));
    EXPECT_EQ(panelShown(), QString());
    // The rows are stored under MILAN with Ann first; the page finds them in any case and puts
    // them in order of position.
    EXPECT_EQ(test::gridRows(view->grdTournamentTables),
              QStringList({"1|Eve|3|3|0|0|7|3|9", "2|Ann|3|1|0|2|4|5|3"}));
    EXPECT_EQ(test::gridRows(view->grdTournamentGames),
              QStringList({"Eve|Ann|2|1|", "Ann|Bob|1|0|", "Eve|Bob|3|2|", "Cid|Dan|1|1|",
                           "Ann|Cid|1|0|"}));
    // The games are stored under names such as "Milan Final". The lists look for exactly "Milan",
    // which no game has, so just the first item remains.
    EXPECT_EQ(test::listItems(view->cmbGamesFilter), QStringList({"<all players>"}));
    EXPECT_EQ(test::listItems(view->cmbPhaseFilter), QStringList({"<all games>"}));
}

// Reads the three sources of a round: the final standings for Overall, the separate group tables
// for league rounds, and the games by the round's stored name.
TEST_F(TournamentsViewTest, MilanRounds) {
    choose(QStringLiteral("Milan"));
    views::RoundPanel& milan = view->fraMilan();
    // Overall: the final standings in stored order, and every game whose
    // tournament begins with "Milan ", Milan V's and Milan X's included.
    chooseRound(milan, QStringLiteral("Overall"));
    EXPECT_FALSE(milan.table->isHidden());
    // Ann, in second place, comes first because she was inserted first; the ordinary page sorts
    // the same rows by position.
    EXPECT_EQ(test::gridRows(milan.table),
              QStringList({"2|Ann|3|1|0|2|4|5|3", "1|Eve|3|3|0|0|7|3|9"}));
    // This panel's games have four columns, without the Extra of the usual grid.
    EXPECT_EQ(test::gridRows(milan.games), QStringList({"Eve|Ann|2|1", "Ann|Bob|1|0", "Eve|Bob|3|2",
                                                        "Cid|Dan|1|1", "Ann|Cid|1|0"}));
    EXPECT_TRUE(headerSelected(milan.table));
    EXPECT_TRUE(headerSelected(milan.games));

    chooseRound(milan, QStringLiteral("Quarter Finals"));
    EXPECT_TRUE(milan.table->isHidden());
    EXPECT_EQ(milan.tableLabel->text(), QStringLiteral("This round was not in a league format"));
    EXPECT_EQ(milan.table->Rows(), 3);  // kept for a later round
    EXPECT_EQ(test::gridRows(milan.games), QStringList({"Ann|Bob|1|0"}));

    chooseRound(milan, QStringLiteral("Group A"));
    EXPECT_FALSE(milan.table->isHidden());
    // The standings now come from "Milan Tables", where the group's name stands in the tournament
    // column.
    EXPECT_EQ(test::gridRows(milan.table),
              QStringList({"2|Ann|1|0|0|1|1|2|0", "1|Eve|1|1|0|0|2|1|3"}));
    // Milan V has a Group A game too, but its stored name begins with "Milan V", so the round's
    // full name keeps it out.
    EXPECT_EQ(test::gridRows(milan.games), QStringList({"Eve|Ann|2|1"}));
    chooseRound(milan, QStringLiteral("Semi Finals"));
    // No semi-final is stored: the grid is emptied down to its header and does not keep Group A's
    // game.
    EXPECT_EQ(milan.games->Rows(), 1);

    // The panel keeps its round between showings.
    chooseRound(milan, QStringLiteral("Group B"));
    choose(QStringLiteral("Athens Open"));
    choose(QStringLiteral("Milan"));
    EXPECT_EQ(milan.rounds->Text(), QStringLiteral("Group B"));
    EXPECT_EQ(test::gridRows(milan.table), QStringList({"1|Bob|0|0|0|0|0|0|0"}));

    // Milan X's "Finals" reads its games stored under "Milan X Final".
    choose(QStringLiteral("Milan X"));
    EXPECT_EQ(panelShown(), QStringLiteral("fraMilanX"));
    chooseRound(view->fraMilanX(), QStringLiteral("Finals"));
    // Milan X's grid has the Extra column, hence the empty last cell that Milan's rows lack.
    EXPECT_EQ(test::gridRows(view->fraMilanX().games), QStringList({"Ann|Cid|1|0|"}));
    // A league round without standings shows its empty grid.
    chooseRound(view->fraMilanX(), QStringLiteral("Group A"));
    EXPECT_FALSE(view->fraMilanX().table->isHidden());
    // "Milan X Tables" has no rows. The round is still a league round, so the grid stays on show
    // with its header alone.
    EXPECT_EQ(view->fraMilanX().table->Rows(), 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Unlike Milan's panel, which keeps its last round, this one goes back to its first round and
// loads it anew.
TEST_F(TournamentsViewTest, HomburgIIReturnsToOverallAtEveryShowing) {
    choose(QStringLiteral("Homburg II"));
    views::RoundPanel& homburg = view->fraHomburgII();
    EXPECT_EQ(panelShown(), QStringLiteral("fraHomburgII"));
    // Index 0 is "Overall"; it was chosen by the showing itself, as the test has not touched the
    // rounds yet.
    EXPECT_EQ(homburg.rounds->ListIndex(), 0);
    EXPECT_EQ(test::gridRows(homburg.table), QStringList({"1|Bob|4|3|0|1|7|3|9"}));
    EXPECT_EQ(test::gridRows(homburg.games),
              QStringList({"Bob|Cid|2|0|aet", "Dan|Eve|1|0|", "Bob|Ann|2|1|"}));

    // "Play Outs" reads the phase "PlayOuts".
    chooseRound(homburg, QStringLiteral("Play Outs"));
    EXPECT_TRUE(homburg.table->isHidden());
    EXPECT_EQ(test::gridRows(homburg.games), QStringList({"Dan|Eve|1|0|"}));
    chooseRound(homburg, QStringLiteral("Group A"));
    EXPECT_FALSE(homburg.table->isHidden());
    // This row is stored as "Homburg II Round 1 Group A", although the combo says just "Group A";
    // the game below has the phase "Round 1 Group A".
    EXPECT_EQ(test::gridRows(homburg.table), QStringList({"1|Bob|1|1|0|0|2|0|3"}));
    EXPECT_EQ(test::gridRows(homburg.games), QStringList({"Bob|Cid|2|0|aet"}));

    choose(QStringLiteral("Rome Open"));
    choose(QStringLiteral("Homburg II"));
    EXPECT_EQ(homburg.rounds->ListIndex(), 0);
    // Three games and the header. The round was Group A before, whose grid had two rows.
    EXPECT_EQ(homburg.games->Rows(), 4);
    // With "Overall" still chosen the round is loaded again all the same.
    choose(QStringLiteral("Rome Open"));
    // Emptied by hand, so that the four rows below can come only from a new load. A round already
    // at index 0 might otherwise look reloaded when it was merely left as it was.
    homburg.games->setRows(1);
    choose(QStringLiteral("Homburg II"));
    EXPECT_EQ(homburg.games->Rows(), 4);
}

// Covers what the panel lists, where it stands, and the three ways it closes: its button, a choice
// in the list and a new showing of the view.
TEST_F(TournamentsViewTest, WinnersPanel) {
    view->chbShowTournamentWinners->click();
    ASSERT_FALSE(view->fraTournamentWinners->isHidden());
    // Every first place by chrono, World Cups and ties included.
    EXPECT_EQ(test::gridRows(view->grdTournamentWinners),
              QStringList({"Rome Open|Ann", "Rome Open|Bob", "World Cup I|Ann", "MILAN|Eve",
                           "Athens Open|Ann", "Homburg II|Bob"}));
    // Centred on the view.
    EXPECT_NEAR(ui::leftTwips(view->fraTournamentWinners),
                (ui::widthTwips(view) - ui::widthTwips(view->fraTournamentWinners)) / 2, 15);
    EXPECT_NEAR(ui::topTwips(view->fraTournamentWinners),
                (ui::heightTwips(view) - ui::heightTwips(view->fraTournamentWinners)) / 2, 15);

    view->chbClose->click();
    EXPECT_TRUE(view->fraTournamentWinners->isHidden());
    // Choosing a tournament, or showing the view again, closes it.
    view->chbShowTournamentWinners->click();
    choose(QStringLiteral("Athens Open"));
    EXPECT_TRUE(view->fraTournamentWinners->isHidden());
    view->chbShowTournamentWinners->click();
    // Six winners and the header, as at the first opening: opening it again replaces the rows and
    // does not add to them.
    EXPECT_EQ(view->grdTournamentWinners->Rows(), 7);
    // Leaves for another view and comes back, since the panel is closed when the view is shown,
    // with no tournament chosen in between.
    window->chbBar_Click(views::kPlayerStats);
    window->chbBar_Click(views::kTournaments);
    EXPECT_TRUE(view->fraTournamentWinners->isHidden());
}

// Covers the three entry points that obey the flag: the tournament list, the host filter and a
// panel's rounds.
TEST_F(TournamentsViewTest, NothingRunsWhileTheWindowIsNotReady) {
    choose(QStringLiteral("Athens Open"));
    // From here on the controls still take the new index, but the code behind them returns early,
    // so the page stays at Athens Open.
    window->ReadyFlag = 0;
    choose(QStringLiteral("Homburg II"));
    EXPECT_EQ(panelShown(), QString());
    EXPECT_EQ(view->lblTournamentDate->text(),
              QStringLiteral("Athens Open - held in Greece on 06/03/2004"));
    filter(QStringLiteral("Italy"));
    // The filter now says Italy, yet the list was not refilled.
    EXPECT_EQ(test::listItems(view->lstTournaments), kAllTournaments);
    view->fraMilan().rounds->setListIndex(0);
    EXPECT_EQ(view->fraMilan().games->Rows(), 1);
    // Needed before the next step, so that it tests an empty selection in a window that is ready
    // and not the flag once more.
    window->ReadyFlag = 1;

    // A list whose selection code empties leaves the page as it was.
    view->lstTournaments->setListIndex(-1);
    EXPECT_EQ(view->lblTournamentDate->text(),
              QStringLiteral("Athens Open - held in Greece on 06/03/2004"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// A failing read ends in one message box, and the view has to stay usable after it.
TEST_F(TournamentsViewTest, AMissingGroupTableIsReportedAndTheProgramGoesOn) {
    engine::session().db().execute(QStringLiteral("drop table [Homburg II Tables]"));
    // Brings no message: Overall takes its standings from "tables", not from the dropped table.
    choose(QStringLiteral("Homburg II"));
    chooseRound(view->fraHomburgII(), QStringLiteral("Group A"));
    // An ASSERT because the next line reads the first message. The count of one also shows that
    // choosing the tournament and the round gave a single report.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error!"));
    // The final has no standings, so it does not touch the dropped table and its game is listed as
    // usual.
    chooseRound(view->fraHomburgII(), QStringLiteral("Final"));
    EXPECT_EQ(test::gridRows(view->fraHomburgII().games), QStringList({"Bob|Ann|2|1|"}));
}

// A fixture of its own because TournamentsViewTest opens the full database in SetUp; here the test
// opens the database it needs.
class TournamentsViewOlderDatabase : public test::MainWindowTest {
  protected:
    TournamentsViewOlderDatabase() : MainWindowTest(15) {}
};

TEST_F(TournamentsViewOlderDatabase, NoHostColumnAndNoCupMark) {
    // "tournament players" has neither a country nor a "Cup?" column here; the other tables keep
    // the columns the page reads.
    open(QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text, activity integer, profile text, address text, R1101 integer, R0112 integer);
insert into rankings values (1, 'Ann', 'GR', null, 1, null, null, -1, 120);
create table "tournament players" (tournament text collate nocase, "date" text, chrono integer);
insert into "tournament players" values ('Athens Open', '2004-03-06', 1);
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
insert into tables values ('Athens Open', 1, 'Ann', 1, 1, 0, 0, 2, 1, 3, 1);
create table scores (id integer primary key, tournament text collate nocase,
  phase text collate nocase, "TEAM A" text collate nocase, "TEAM B" text collate nocase,
  A integer, B integer, EXTRA text);
insert into scores values (1, 'Athens Open', null, 'Ann', 'Bob', 2, 1, null);
)SQL"));
    window->chbBar_Click(views::kTournaments);
    TournamentsView* view = window->tournaments;
    EXPECT_EQ(test::listItems(view->cmbTournamentFilter), QStringList({"<not supported>"}));
    // Without hosts there is nothing to filter by, so the combo shows its one item and cannot be
    // used.
    EXPECT_FALSE(view->cmbTournamentFilter->isEnabled());
    view->lstTournaments->setListIndex(0);
    // The host is left empty, which gives the two spaces, and the caption keeps its form.
    EXPECT_EQ(view->lblTournamentDate->text(),
              QStringLiteral("Athens Open - held in  on 06/03/2004"));
    // Without a cup mark the tournament counts as a league, so its table is shown.
    EXPECT_EQ(test::gridRows(view->grdTournamentTables), QStringList({"1|Ann|1|1|0|0|2|1|3"}));
    EXPECT_EQ(test::gridRows(view->grdTournamentGames), QStringList({"Ann|Bob|2|1|"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace

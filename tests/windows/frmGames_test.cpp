// The games window: its five modes, the six orders, numbering, the hidden
// sort columns, and the exports.
#include "windows/frmGames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTimer>

#include "platform/dialogs/Dialogs.h"
#include "windows/DetailWindow.h"
#include "windows/WindowsTestSupport.h"

using namespace orvex;
using windows::frmGames;

namespace {

// Drives the games window on the hand-made database and compares its grid with the expected rows.
// A test calls Init with a name and a mode, may pick another order in the combo box, and then
// reads the seven visible columns through shown() or single cells, hidden ones included, through
// TextMatrix. The window is a fixture member, so it is built before SetUp opens the database and
// destroyed after TearDown resets the session; neither step may rely on the connection.
class GamesWindowTest : public test::WindowsTest {
  protected:
    QStringList shown() const { return test::gridRows(w.grdGames, 6); }
    // Selecting the entry is enough to rearrange the grid: the tests read the rows straight
    // afterwards, without another Init.
    void order(int index) { w.cmbOrder->setListIndex(index); }

    frmGames w;
};

TEST_F(GamesWindowTest, LoadPreparesTheGridAndTheOrders) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Games"));
    // The design's size is the client area: the margin below the grid shows.
    EXPECT_EQ(w.size(), QSize(ui::twipsToPixels(8925), ui::twipsToPixels(6510)));
    // An ASSERT, because the loop below reads 13 cells of the header row and makes no sense with
    // another number of columns.
    ASSERT_EQ(w.grdGames->Cols(), 13);
    EXPECT_EQ(w.grdGames->Rows(), 1);
    const QStringList headers = {"#",        "Team A",    "Team B",        "A",
                                 "B",        "Dif",       "Tournament",    "Player",
                                 "Opponent", "Goals for", "Goals against", "Goal Difference",
                                 "Chrono"};
    // Width 0 hides columns 7 to 12, but their text stays readable and serves as sort keys. The
    // widths are compared in twips; 688 is no multiple of the 15 twips in a pixel, so a width
    // rounded to whole pixels would not match.
    const std::vector<int> widths = {688, 1719, 1719, 860, 860, 860, 1719, 0, 0, 0, 0, 0, 0};
    for (int c = 0; c < 13; ++c) {
        EXPECT_EQ(w.grdGames->TextMatrix(0, c), headers[c]);
        EXPECT_TRUE(w.grdGames->CellBold(0, c)) << c;
        EXPECT_EQ(w.grdGames->ColWidth(c), widths[static_cast<size_t>(c)]) << c;
    }
    ASSERT_EQ(w.cmbOrder->ListCount(), 6);
    EXPECT_EQ(w.cmbOrder->List(0), QStringLiteral("Chronological by tournament"));
    EXPECT_EQ(w.cmbOrder->List(5), QStringLiteral("By goal difference"));
}

TEST_F(GamesWindowTest, AllGamesInTournamentOrderNumberedFromTheTop) {
    // Tournaments follow their chrono, and within one the home games stand before the away games:
    // Athens Open gives the games with id 3, 7 and then 2.
    w.Init(engine::session().db(), QStringLiteral("Ann"), windows::kAllGames);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ann:  all games"));
    EXPECT_EQ(w.cmbOrder->ListIndex(), 0);
    // The lost tournament's game is not listed; a game without its score
    // has no difference.
    EXPECT_EQ(shown(), (QStringList{"1|Ann|Cid|5|0|5|Athens Open", "2|Ann|Eve|1|0|1|Athens Open",
                                    "3|Bob|Ann|2|2|0|Athens Open", "4|Ann|Bob|3|1|2|Milan Cup",
                                    "5|Ann|O'Neil||||Milan Cup", "6|Dan|Ann|1|4|3|Milan Cup",
                                    "7|Ann|Dan|0|2|2|World Cup III"}));
    // The hidden columns: the player's side first, signed difference, chrono.
    QStringList keys;
    // Row 6 is Dan - Ann 1-4, an away game, so the sides are swapped here: goals for 4, against 1,
    // difference 3, and chrono 2 for the Milan Cup.
    for (int c = 7; c < 13; ++c) keys << w.grdGames->TextMatrix(6, c);
    EXPECT_EQ(keys, (QStringList{"Ann", "Dan", "4", "1", "3", "2"}));
}

TEST_F(GamesWindowTest, AllGamesByGoalDifference) {
    w.Init(engine::session().db(), QStringLiteral("Ann"), windows::kAllGames);
    // The order follows the signed difference from Ann's side: 5, 3, 2, 1, then the game without a
    // score, 0 and -2.
    order(5);
    EXPECT_EQ(shown(), (QStringList{"1|Ann|Cid|5|0|5|Athens Open", "2|Dan|Ann|1|4|3|Milan Cup",
                                    "3|Ann|Bob|3|1|2|Milan Cup", "4|Ann|Eve|1|0|1|Athens Open",
                                    "5|Ann|O'Neil||||Milan Cup", "6|Bob|Ann|2|2|0|Athens Open",
                                    "7|Ann|Dan|0|2|2|World Cup III"}));
    // The visible Dif cell of this row says 2, without a sign. Sorted by that, the defeat would
    // rank level with the 3-1 win over Bob.
    EXPECT_EQ(w.grdGames->TextMatrix(7, 11), QStringLiteral("-2"));

    // Back and forth: the same rows again.
    order(2);
    EXPECT_EQ(w.grdGames->TextMatrix(1, 8), QStringLiteral("Bob"));
    order(0);
    // Seven games and the header: changing the order must neither add rows nor lose any.
    EXPECT_EQ(w.grdGames->Rows(), 8);
    EXPECT_EQ(w.grdGames->TextMatrix(1, 2), QStringLiteral("Cid"));
}

TEST_F(GamesWindowTest, HomeAwayAndEqualTeamsGames) {
    // The name is matched whatever its case, while the title keeps the spelling passed in and the
    // cells show the stored one.
    w.Init(engine::session().db(), QStringLiteral("ann"), windows::kHomeGames);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ann:  home games "));
    EXPECT_EQ(shown(), (QStringList{"1|Ann|Cid|5|0|5|Athens Open", "2|Ann|Eve|1|0|1|Athens Open",
                                    "3|Ann|Bob|3|1|2|Milan Cup", "4|Ann|O'Neil||||Milan Cup",
                                    "5|Ann|Dan|0|2|2|World Cup III"}));
    EXPECT_TRUE(w.grdGames->TextMatrix(1, 12).isEmpty());  // no sort keys here

    w.Init(engine::session().db(), QStringLiteral("Ann"), windows::kAwayGames);
    EXPECT_EQ(shown(), (QStringList{"1|Bob|Ann|2|2|0|Athens Open", "2|Dan|Ann|1|4|3|Milan Cup"}));

    // Equal teams by goals scored: the home games in their order, then the
    // away games, numbered on.
    w.Init(engine::session().db(), QStringLiteral("Ann"), windows::kEqualTeamsGames);
    // Only the Milan Cup has equalteams set. Ann scored 4 in the away game against 3 at home, yet
    // it comes last, because the two groups are sorted apart and not merged.
    order(3);
    EXPECT_EQ(shown(), (QStringList{"1|Ann|Bob|3|1|2|Milan Cup", "2|Ann|O'Neil||||Milan Cup",
                                    "3|Dan|Ann|1|4|3|Milan Cup"}));

    // Init starts from the first order again.
    w.Init(engine::session().db(), QStringLiteral("Cid"), windows::kHomeGames);
    // The order was left at index 3 above. Cid only ever plays as Team B, so his home list is the
    // header alone, though the title is still set.
    EXPECT_EQ(w.cmbOrder->ListIndex(), 0);
    EXPECT_EQ(w.grdGames->Rows(), 1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Cid:  home games "));
}

TEST_F(GamesWindowTest, CountryAgainstOtherCountries) {
    // In this mode the name passed to Init is a country, not a player.
    w.Init(engine::session().db(), QStringLiteral("GR"), windows::kGamesVsOtherCountries);
    EXPECT_EQ(w.windowTitle(),
              QStringLiteral("GR:  all games against players from other countries"));
    // Not Ann - Cid (compatriots), not Ann - Eve (no country).
    EXPECT_EQ(shown(), (QStringList{"1|Bob|Ann|2|2|0|Athens Open", "2|Ann|Bob|3|1|2|Milan Cup",
                                    "3|Ann|O'Neil||||Milan Cup", "4|Dan|Ann|1|4|3|Milan Cup",
                                    "5|Ann|Dan|0|2|2|World Cup III"}));
    // Row 1 is Bob - Ann, but the player column holds the one from GR, who played away.
    EXPECT_EQ(w.grdGames->TextMatrix(1, 7), QStringLiteral("Ann"));
    EXPECT_EQ(w.grdGames->TextMatrix(1, 8), QStringLiteral("Bob"));
}

TEST_F(GamesWindowTest, ApostropheAndUnknownNames) {
    w.Init(engine::session().db(), QStringLiteral("O'Neil"), windows::kAllGames);
    // The apostrophe must reach the query as part of the name. The three empty cells are A, B and
    // Dif of a game without a score.
    EXPECT_EQ(shown(), QStringList{"1|Ann|O'Neil||||Milan Cup"});
    w.Init(engine::session().db(), QStringLiteral("Nobody"), windows::kAllGames);
    EXPECT_EQ(w.grdGames->Rows(), 1);
}

TEST_F(GamesWindowTest, ExportsCarryTheOrderAndSevenColumns) {
    // The exports are written to the folder TEMP names, so it is pointed at the test's own
    // directory, where the files are read back below.
    qputenv("TEMP", QDir::toNativeSeparators(dir.path()).toLocal8Bit());
    w.Init(engine::session().db(), QStringLiteral("Ann"), windows::kAwayGames);
    // Chosen before exporting, because the order's caption becomes the heading of both files.
    order(4);
    w.chbExport_Click();
    const QString text =
        QString::fromLatin1(test::readAll(dir.file(QStringLiteral("TempStats.txt"))));
    EXPECT_TRUE(text.startsWith(QStringLiteral("By goals conceded\r\n\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tournament")));
    // Tournament is column 6, the last one exported; Opponent is column 8 and must stay out, as
    // must Chrono in column 12.
    EXPECT_FALSE(text.contains(QStringLiteral("Opponent")));
    w.chbExportHTML_Click();
    const QString html =
        QString::fromLatin1(test::readAll(dir.file(QStringLiteral("TempStats.html"))));
    EXPECT_TRUE(html.contains(QStringLiteral("By goals conceded")));
    EXPECT_FALSE(html.contains(QStringLiteral("Chrono")));
    // One opened document for each of the two exports.
    EXPECT_EQ(dialogs.opened.size(), 2u);
    qunsetenv("TEMP");
}

TEST_F(GamesWindowTest, CloseEndsTheModalWaitAndKeepsTheList) {
    w.Init(engine::session().db(), QStringLiteral("Ann"), windows::kAwayGames);
    // Queued before showModal, which does not return until the window closes; the click runs once
    // the modal wait processes events.
    QTimer::singleShot(0, &w, [this] { w.chbClose->click(); });
    windows::showModal(w);
    EXPECT_TRUE(w.isHidden());
    // Two away games and the header: closing hides the window without clearing its grid.
    EXPECT_EQ(w.grdGames->Rows(), 3);
}

}  // namespace

// The VS The World window: the country table and its order, the games of
// one country, the double-click, and the text export.
#include "windows/frmVSTheWorld.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTimer>

#include "platform/dialogs/Dialogs.h"
#include "windows/WindowsTestSupport.h"

using namespace orvex;
using windows::frmVSTheWorld;

namespace {

// Checks one player's results grouped by opponents' country. Init fills the country combo and the
// table, sorted by points per game, then lists the games of the table's first row. After that,
// selecting a row does nothing by itself; the double-click handler loads that row's games. The
// exports write the country table alone.
class VsTheWorldTest : public test::WindowsTest {
  protected:
};

// Three points a win and one a draw, divided by games: (3 * 2 + 1) / 3 gives 2.33.
TEST(VsCountryRow, PointsPerGame) {
    windows::VsCountryRow r{QStringLiteral("X"), 3, 2, 1, 0};
    EXPECT_EQ(r.ppg(), QStringLiteral("2.33"));
    r = {QStringLiteral("X"), 1, 0, 1, 0};
    EXPECT_EQ(r.ppg(), QStringLiteral("1.00"));
    r = {QStringLiteral("X"), 1, 0, 0, 1, 0, 4};
    EXPECT_EQ(r.ppg(), QStringLiteral("0.00"));
    // Cell 0 is the position column, which puts the goal difference at index 8: 0 scored less 4
    // conceded.
    EXPECT_EQ(r.cells().at(8), QStringLiteral("-4"));
    // 1 / 8 is exactly 0.125, a tie that goes up to 0.13; halves to even would give 0.12.
    r = {QStringLiteral("X"), 8, 0, 1, 7};
    EXPECT_EQ(r.ppg(), QStringLiteral("0.13"));
}

TEST_F(VsTheWorldTest, CountryTableSortedByPointsPerGame) {
    frmVSTheWorld w;
    w.Init(engine::session().db(), QStringLiteral("Ann"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ann VS The World!"));
    EXPECT_EQ(w.cmbCountry->ListCount(), 3);  // GR, UK, IT; no Null country
    ASSERT_EQ(w.grdTable->Cols(), 10);
    EXPECT_EQ(w.grdTable->TextMatrix(0, 9), QStringLiteral("ppg"));
    EXPECT_EQ(w.grdTable->ColWidth(1), 1116);
    // UK: a game without its score counts as played only; the lost
    // tournament's draw counts too.
    EXPECT_EQ(test::gridRows(w.grdTable),
              (QStringList{"1|GR|1|1|0|0|5|0|5|3.00", "2|IT|2|1|0|1|4|3|1|1.50",
                           "3|UK|4|1|2|0|14|12|2|1.25"}));
    EXPECT_EQ(w.grdTable->Row(), 1);
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Games against players from GR"));
    EXPECT_EQ(test::gridRows(w.grdGames), QStringList{"1|Ann|Cid|5|0|Athens Open"});

    // Another row: its games replace the list.
    w.grdTable->setRow(3);
    // UK stands third with 5 points from 4 games, 1.25, as the unscored game still divides.
    w.grdTable_DblClick();
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Games against players from UK"));
    EXPECT_EQ(test::gridRows(w.grdGames),
              (QStringList{"1|Ann|Bob|3|1|Milan Cup", "2|Bob|Ann|2|2|Athens Open",
                           "3|Ann|Bob|9|9|Lost Cup", "4|Ann|O'Neil|||Milan Cup"}));
    // The same row again changes nothing.
    w.grdGames->setTextMatrix(1, 1, QStringLiteral("kept"));
    // The marker written into the grid would be overwritten by a reload, so its survival shows
    // that the games were not read again.
    w.grdTable_DblClick();
    EXPECT_EQ(w.grdGames->TextMatrix(1, 1), QStringLiteral("kept"));
}

TEST_F(VsTheWorldTest, NoGamesAndNoCountries) {
    frmVSTheWorld w;
    w.Init(engine::session().db(), QStringLiteral("Nobody"));
    EXPECT_EQ(w.grdTable->Rows(), 1);
    EXPECT_EQ(w.Label2->text(), QStringLiteral("- no games to display -"));
    // With only the header row there is no country to look up, and the double-click must cope with
    // that.
    w.grdTable_DblClick();
    EXPECT_EQ(w.grdGames->Rows(), 1);

    // Ann still has her games, but the table is built from countries, so without any it stays
    // empty.
    engine::session().db().execute(QStringLiteral("update rankings set country = null"));
    frmVSTheWorld empty;
    empty.Init(engine::session().db(), QStringLiteral("Ann"));
    EXPECT_EQ(empty.cmbCountry->ListCount(), 0);
    EXPECT_EQ(empty.grdTable->Rows(), 1);
}

TEST_F(VsTheWorldTest, ADatabaseClosedWhileMessagesRunIsNotReadAgain) {
    // The first country's games are read after the hourglass has let
    // messages run; the main window closing among them takes the database.
    frmVSTheWorld w;
    // A zero timer fires only once messages are processed, which puts the loss of the connection
    // inside Init, after the table is filled and before the games are read.
    QTimer::singleShot(0, [] { engine::session().conn.reset(); });
    w.Init(engine::session().db(), QStringLiteral("Ann"));
    EXPECT_EQ(w.grdTable->Rows(), 4);
    EXPECT_EQ(w.Label2->text(), QStringLiteral("- no games to display -"));
    EXPECT_EQ(w.grdGames->Rows(), 1);
    w.grdTable->setRow(3);
    // A later double-click on a valid row must also leave the lost database alone; the table's
    // rows remain, the games list stays at its header.
    w.grdTable_DblClick();
    EXPECT_EQ(w.grdGames->Rows(), 1);
}

TEST_F(VsTheWorldTest, TextAndHtmlExports) {
    qputenv("TEMP", QDir::toNativeSeparators(dir.path()).toLocal8Bit());
    frmVSTheWorld w;
    w.Init(engine::session().db(), QStringLiteral("Ann"));
    w.chbExport_Click();
    const QByteArray text = test::readAll(dir.file(QStringLiteral("TempStats.txt")));
    // Every table line, the caption's too, ends in a tab before its line break, and an empty line
    // closes the file.
    EXPECT_EQ(text, QByteArray("Ann versus The World!\r\n\r\n"
                               "#\tCountry\tGames\tW\tD\tL\tGF\tGA\tGD\tppg\t\r\n"
                               "1\tGR\t1\t1\t0\t0\t5\t0\t5\t3.00\t\r\n"
                               "2\tIT\t2\t1\t0\t1\t4\t3\t1\t1.50\t\r\n"
                               "3\tUK\t4\t1\t2\t0\t14\t12\t2\t1.25\t\r\n"
                               "\r\n"));
    w.chbExportHTML_Click();
    const QByteArray html = test::readAll(dir.file(QStringLiteral("TempStats.html")));
    EXPECT_TRUE(html.contains("Ann versus The World!"));
    EXPECT_TRUE(html.contains("ppg"));
    EXPECT_EQ(dialogs.opened.size(), 2u);
    // The variable belongs to the process and would otherwise outlast this test's directory.
    qunsetenv("TEMP");
}

}  // namespace

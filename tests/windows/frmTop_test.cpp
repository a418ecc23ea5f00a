// The record list window: Init's fill, order, numbering and column layout,
// the game limit check box, the text and HTML exports (Ctrl+C only
// without Shift or Alt), and Esc from the grid.
#include "windows/frmTop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QtTest/QTest>

#include "engine/Exporters.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/TextFile.h"
#include "windows/RecordWindowsDatabase.h"

using namespace orvex;
using windows::frmTop;

namespace {

// Runs the record window against a small database and reads back what the grid, the export files
// and the recording dialogs hold. SetUp points the session at that database, sets a limit of 3
// games and sends TEMP to a directory of the test's own, so this has to precede building a window.
// Each test then passes a statistic code to Init, which picks the title, the sort direction and
// the figure columns, and drives the window by clicks or keys. An export is checked twice: the
// file's text through exported(), and the path handed to the dialogs for opening.
class FrmTopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::useRecordDatabase(dir);
        engine::session().settings.gameLimit = 3;
        qputenv("TEMP", QDir::toNativeSeparators(temp.path()).toLocal8Bit());
    }
    // Session, TEMP and pixel scale are process-wide and would leak into the next test. gtest
    // calls this before the fixture's members go, so the session is reset while the database's
    // directory still exists.
    void TearDown() override {
        qunsetenv("TEMP");
        engine::resetSession();
        ui::setTwipsPerPixel(0);
    }
    // Every row, the header's too.
    static QStringList rows(const ui::FlexGrid* g) { return test::gridRows(g, -1, 0); }
    QString exported() const {
        return text::fromCp1252(test::readAll(temp.file(engine::kTextExportName)));
    }
    test::TempDir dir;
    test::TempDir temp;
    RecordingDialogs dialogs;
};

TEST_F(FrmTopTest, LoadShapesTheWindowAndHidesTheGridUntilFilled) {
    frmTop w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("All player records"));
    EXPECT_TRUE(w.chkLimit->isChecked());
    EXPECT_EQ(w.chkLimit->text(), QStringLiteral("Use game limit"));
    EXPECT_EQ(w.chbExport[0]->text(), QStringLiteral("Export text"));
    EXPECT_EQ(w.chbExport[1]->text(), QStringLiteral("Export html"));
    EXPECT_TRUE(w.grdTop->isHidden());
    // The third caption stays empty here because it depends on the code that Init has yet to
    // receive.
    EXPECT_EQ(rows(w.grdTop), QStringList({"#|Player||Games"}));
    // Tenths 1, 4, 2.5 and 1.5 of 4335 twips, halves to even.
    EXPECT_EQ(w.grdTop->ColWidth(0), 434);
    // Only the first width is a tie (433.5 gives 434); 1734 is exact, and 1083.75 and 650.25 go to
    // the nearest whole twip.
    EXPECT_EQ(w.grdTop->ColWidth(1), 1734);
    EXPECT_EQ(w.grdTop->ColWidth(2), 1084);
    EXPECT_EQ(w.grdTop->ColWidth(3), 650);
    w.Init(engine::session().db(), 7);
    EXPECT_FALSE(w.grdTop->isHidden());
}

TEST_F(FrmTopTest, InitSortsNumbersAndLeavesTheHeaderRowCurrent) {
    frmTop w;
    w.Init(engine::session().db(), 10);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Win Percentage"));
    // Bob has exactly 3 games, so the limit includes its own value. Ann's 42.86 is 3 wins in 7
    // games, Bob's 33.33 is 1 in 3.
    EXPECT_EQ(rows(w.grdTop),
              QStringList({"#|Player|Win %|Games", "1|Ann|42.86|7", "2|Bob|33.33|3"}));
    EXPECT_EQ(w.grdTop->Row(), 0);
    EXPECT_EQ(w.grdTop->Col(), 0);
    // Column 0 to ColSel 3 spans the whole header row, so no player stands selected after a fill.
    EXPECT_EQ(w.grdTop->ColSel(), 3);
    EXPECT_EQ(w.grdTop->CellAlign(0, 1), ui::FlexGrid::AlignLeftCenter);
    EXPECT_GT(w.grdTop->ColWidth(3), 0);
}

// "Best attack avg" and "Worst attack avg" (and the two defence rows) of
// the Misc Stats view open one list under one title, the best first or the
// worst first: the most goals scored, or the fewest conceded, per game.
TEST_F(FrmTopTest, BestAndWorstAveragesListOneTableInOppositeOrders) {
    // Lowering the limit to 2 lets Cid and Dan in beside Ann and Bob; with 3 there would be two
    // rows, too few to show a reversed order well.
    engine::session().settings.gameLimit = 2;
    struct Pair {
        qint16 best, worst;
        const char* first;  // the best player's row
    };
    for (const Pair& pair : {Pair{1, 3, "1|Ann|2.14|7"}, Pair{2, 4, "1|Ann|1.00|7"}}) {
        SCOPED_TRACE(pair.best);
        frmTop best;
        best.Init(engine::session().db(), pair.best);
        frmTop worst;
        worst.Init(engine::session().db(), pair.worst);
        EXPECT_EQ(best.Label1->text(), worst.Label1->text());
        const QStringList bestRows = rows(best.grdTop);
        const QStringList worstRows = rows(worst.grdTop);
        // Header plus four players. It must be an ASSERT, since the lines below index into the
        // list. In the loop, row k of the best list faces row 5 - k of the worst, and section()
        // drops the position, the one field that differs.
        ASSERT_EQ(bestRows.size(), 5);
        EXPECT_EQ(bestRows.at(0), worstRows.at(0));
        EXPECT_EQ(bestRows.at(1), QString::fromLatin1(pair.first));
        // The same players and figures, numbered from the other end.
        for (int k = 1; k < bestRows.size(); ++k)
            EXPECT_EQ(bestRows.at(k).section(QLatin1Char('|'), 1),
                      worstRows.at(bestRows.size() - k).section(QLatin1Char('|'), 1));
    }
}

TEST_F(FrmTopTest, CheckBoxSwitchesTheLimitOffAndOn) {
    frmTop w;
    w.Init(engine::session().db(), 7);
    const QStringList limited = rows(w.grdTop);
    EXPECT_EQ(limited, QStringList({"#|Player|Wins|Games", "1|Ann|3|7", "2|Bob|1|3"}));
    w.chkLimit->click();
    // Equal values get consecutive positions.
    EXPECT_EQ(rows(w.grdTop),
              QStringList({"#|Player|Wins|Games", "1|Ann|3|7", "2|Bob|1|3", "3|Dan|1|2",
                           "4|Cid|0|2", "5|Eve|0|1", "6|Fay|0|0", "7|O'Neil|0|1"}));
    w.chkLimit->click();
    EXPECT_EQ(rows(w.grdTop), limited);
    // The ascending code puts the players without games first.
    w.StatType = 2;
    // StatType is changed without another Init: the click refills the grid and picks up the new
    // code. It also switches the limit off, which is why a seventh row exists to be checked.
    w.chkLimit->click();
    EXPECT_EQ(w.grdTop->TextMatrix(1, 1), QStringLiteral("Eve"));
    EXPECT_EQ(w.grdTop->TextMatrix(2, 1), QStringLiteral("Fay"));
    EXPECT_EQ(w.grdTop->TextMatrix(7, 1), QStringLiteral("Cid"));
}

TEST_F(FrmTopTest, OneFigureCodesHideTheOtherColumn) {
    frmTop w;
    w.Init(engine::session().db(), 0);
    EXPECT_EQ(w.grdTop->ColWidth(2), 0);
    // Three tenths of 4335 is 1300.5 and five tenths 2167.5; halves to even turn them into 1300
    // and 2168.
    EXPECT_EQ(w.grdTop->ColWidth(3), 1300);
    EXPECT_EQ(w.grdTop->ColWidth(1), 2168);
    EXPECT_EQ(w.grdTop->TextMatrix(1, 1), QStringLiteral("Ann"));
    // Fay is listed with 0 games although the limit of 3 is on, so code 0 does not apply it.
    EXPECT_EQ(w.grdTop->TextMatrix(7, 3), QStringLiteral("0"));
    frmTop stored;
    stored.Init(engine::session().db(), 18);
    // Code 18 is the mirror case: its figure sits in column 2, and column 3 is the one hidden.
    EXPECT_EQ(stored.grdTop->ColWidth(3), 0);
    EXPECT_EQ(stored.grdTop->ColWidth(2), 1300);
    EXPECT_EQ(stored.grdTop->TextMatrix(0, 3), QString());
    // The hidden column keeps the stored games.
    EXPECT_EQ(rows(stored.grdTop), QStringList({"#|Player|Games|", "1|Ann|5|6", "2|Bob|3|8"}));
    frmTop query;
    query.Init(engine::session().db(), 22);
    // Here the hidden column has nothing to keep, so each row ends in an empty cell.
    EXPECT_EQ(rows(query.grdTop),
              QStringList({"#|Player|Games|", "1|Zed|5|", "2|Ann|3|", "3|Bob|3|", "4|Cid|1|"}));
}

TEST_F(FrmTopTest, TextExportWritesTheListAndOpensIt) {
    frmTop w;
    w.Init(engine::session().db(), 0);
    w.chbExport[0]->click();
    // Code 0's figure is the games.
    EXPECT_EQ(exported(), QStringLiteral("Most games played\r\n\r\n1. Ann (7)\r\n2. Bob (3)\r\n"
                                         "3. Cid (2)\r\n4. Dan (2)\r\n5. Eve (1)\r\n"
                                         "6. O'Neil (1)\r\n7. Fay (0)\r\n\r\n"));
    ASSERT_EQ(dialogs.opened.size(), 1u);
    // TEMP was set with native separators, so both paths are normalised before they are compared.
    EXPECT_EQ(QDir::cleanPath(dialogs.opened[0]),
              QDir::cleanPath(temp.file(engine::kTextExportName)));
    frmTop won;
    // Code 13 takes the bracketed figure from column 2, where code 0 took it from the games
    // column.
    won.Init(engine::session().db(), 13);
    won.chbExport[0]->click();
    EXPECT_EQ(exported(),
              QStringLiteral("Tournaments Won\r\n\r\n1. Ann (2)\r\n2. Bob (1)\r\n\r\n"));
}

TEST_F(FrmTopTest, AnEmptyListExportsTheTitleAndTwoEmptyLines) {
    // Nobody reaches 100 games, the highest count being Ann's 7, so only the header row is left.
    engine::session().settings.gameLimit = 100;
    frmTop w;
    w.Init(engine::session().db(), 1);
    EXPECT_EQ(w.grdTop->Rows(), 1);
    w.chbExport[0]->click();
    EXPECT_EQ(exported(), QStringLiteral("Attack Average\r\n\r\n\r\n"));
}

TEST_F(FrmTopTest, CtrlCAloneExportsTheText) {
    frmTop w;
    w.Init(engine::session().db(), 7);
    QTest::keyClick(w.grdTop, Qt::Key_C);
    QTest::keyClick(w.grdTop, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(w.grdTop, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    // The three refused key strokes come first; the single opened file below can then only stem
    // from plain Ctrl+C.
    EXPECT_TRUE(dialogs.opened.empty());
    QTest::keyClick(w.grdTop, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(exported(), QStringLiteral("Wins\r\n\r\n1. Ann (3)\r\n2. Bob (1)\r\n\r\n"));
}

TEST_F(FrmTopTest, HtmlExportHoldsEveryColumnUnderOneTitle) {
    frmTop w;
    w.Init(engine::session().db(), 0);
    w.chbExport[1]->click();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    const QString page = text::fromCp1252(test::readAll(temp.file(engine::kHtmlExportName)));
    EXPECT_TRUE(page.contains(QStringLiteral("Current record holders")));
    // The expected page is made by gridHtml from the same live grid, so this pins the title, the
    // options and the closing line break, not the markup itself.
    EXPECT_EQ(page, engine::gridHtml(*w.grdTop, QStringLiteral("Current record holders"), true,
                                     false, engine::kAllColumns) +
                        QStringLiteral("\r\n"));
}

TEST_F(FrmTopTest, EscLetGoInTheGridHidesTheWindow) {
    frmTop w;
    w.Init(engine::session().db(), 7);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.grdTop->setFocus();
    // Press and release are sent apart because the window reacts to the release; the press alone
    // must leave it visible.
    QTest::keyPress(w.grdTop, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    QTest::keyRelease(w.grdTop, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    // The window is hidden, not destroyed, so its result can still be read: 0 when nothing was
    // chosen.
    EXPECT_EQ(w.result(), 0);
}

}  // namespace

// Tab out of the grids of the detail windows: from a grid, Tab goes on to
// the window's next control (round to its first) and Shift+Tab comes back;
// the arrows move inside the grid. A window whose grid is its only control
// keeps the focus there, with the current cell where it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "windows/WindowsTestSupport.h"
#include "windows/frmGames.h"
#include "windows/frmMedals.h"
#include "windows/frmOpponents.h"
#include "windows/frmPositions.h"
#include "windows/frmTop.h"
#include "windows/frmVSTheWorld.h"

using namespace orvex;

namespace {

class TabOrderTest : public test::WindowsTest {};

template <class Window>
std::unique_ptr<QWidget> opened(const std::function<void(Window&)>& init) {
    auto window = std::make_unique<Window>();
    init(*window);
    return window;
}

TEST_F(TabOrderTest, TabFromAGridGoesToTheNextControl) {
    db::Database& db = engine::session().db();
    const QString ann = QStringLiteral("Ann");
    struct Case {
        const char* label;
        std::function<std::unique_ptr<QWidget>()> open;  // a window filled for Ann
        const char* grid;
        const char* next;  // the control Tab leads to from the grid
    };
    const Case cases[] = {
        {"games",
         [&] {
             return opened<windows::frmGames>(
                 [&](windows::frmGames& w) { w.Init(db, ann, windows::kAllGames); });
         },
         "grdGames", "chbClose"},
        {"medals", [&] { return opened<windows::frmMedals>([&](auto& w) { w.Init(db); }); },
         "grdMedals", "chbExit"},
        {"opponents",
         [&] { return opened<windows::frmOpponents>([&](auto& w) { w.Init(db, ann); }); },
         "grdOpponents", "chbClose"},
        {"record holders", [&] { return opened<windows::frmTop>([&](auto& w) { w.Init(db, 0); }); },
         "grdTop", "chkLimit"},
        {"versus the world, table",
         [&] { return opened<windows::frmVSTheWorld>([&](auto& w) { w.Init(db, ann); }); },
         "grdTable", "grdGames"},
        {"versus the world, games",
         [&] { return opened<windows::frmVSTheWorld>([&](auto& w) { w.Init(db, ann); }); },
         "grdGames", "chbClose"},
        {"positions, the grid alone",
         [&] { return opened<windows::frmPositions>([&](auto& w) { w.Init(db, ann); }); }, "grdPos",
         "grdPos"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<QWidget> window = c.open();
        auto* grid = window->findChild<ui::FlexGrid*>(QLatin1String(c.grid));
        QWidget* next = window->findChild<QWidget*>(QLatin1String(c.next));
        ASSERT_TRUE(grid && next) << c.label;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << c.label;
        ASSERT_GT(grid->Rows(), grid->FixedRows()) << c.label;
        grid->setRow(grid->FixedRows());
        grid->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), grid) << c.label;

        // Down moves to the next row, where there is one.
        const int row = std::min(grid->FixedRows() + 1, grid->Rows() - 1);
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_EQ(grid->Row(), row) << c.label;
        EXPECT_EQ(QApplication::focusWidget(), grid) << c.label;
        const int col = grid->Col();

        QTest::keyClick(grid, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << c.label;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), grid) << c.label;
        EXPECT_EQ(grid->Row(), row) << c.label;
        EXPECT_EQ(grid->Col(), col) << c.label;
    }
}

}  // namespace

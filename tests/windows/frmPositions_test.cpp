// The positions window: the list oldest first, the graph's points and ring,
// the row change and the double-click's result.
#include "windows/frmPositions.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Controls.h"
#include "windows/PositionsGraph.h"
#include "windows/WindowsTestSupport.h"

using namespace orvex;
using windows::frmPositions;

namespace {

// The circles of a drawing with the given colour.
std::vector<windows::DrawCircle> circles(const windows::Drawing& d, quint32 colour) {
    std::vector<windows::DrawCircle> out;
    for (const auto& item : d)
        if (const auto* c = std::get_if<windows::DrawCircle>(&item))
            if (c->pen.colour == colour) out.push_back(*c);
    return out;
}
std::vector<windows::DrawLine> lines(const windows::Drawing& d, bool dotted) {
    std::vector<windows::DrawLine> out;
    for (const auto& item : d)
        if (const auto* l = std::get_if<windows::DrawLine>(&item))
            if (l->pen.dotted == dotted) out.push_back(*l);
    return out;
}

TEST(PositionsGraph, OneTournament) {
    const windows::PositionsGraph g = windows::positionsDrawing({{"16", "16"}}, 6795, 2715, 0);
    // One dotted line at the margin, one point, no red line, the point ringed.
    ASSERT_EQ(lines(g.drawing, true).size(), 1u);
    EXPECT_EQ(lines(g.drawing, true)[0].from, QPointF(120, 0));
    EXPECT_TRUE(lines(g.drawing, false).empty());
    EXPECT_EQ(g.PointX, std::vector<qint16>{120});
    // Last of 16: 15/16 of the height below the margin.
    EXPECT_EQ(g.PointY, std::vector<qint16>{2665});
    EXPECT_EQ(circles(g.drawing, 2).size(), 1u);
    EXPECT_EQ(circles(g.drawing, 0xFFFF).size(), 17u);
    EXPECT_EQ(circles(g.drawing, 0xFFFF).back().radius, 80);
}

TEST(PositionsGraph, WinnerEverywhereAndUnusableRows) {
    windows::PositionsGraph g =
        windows::positionsDrawing({{"1", "8"}, {"1", "4"}, {"1", "12"}}, 6000, 2000, -1);
    EXPECT_EQ(g.PointY, (std::vector<qint16>{120, 120, 120}));
    EXPECT_EQ(g.PointX, (std::vector<qint16>{120, 2120, 4120}));
    EXPECT_EQ(lines(g.drawing, false).size(), 2u);  // red, along y = 120
    EXPECT_TRUE(circles(g.drawing, 0xFFFF).empty());
    // Dotted lines every second point: step 2000, gap 4000 up to 6000.
    EXPECT_EQ(lines(g.drawing, true).size(), 2u);

    // A row without its numbers (or with 0 players) has no point and no line.
    g = windows::positionsDrawing({{"2", "8"}, {"", "8"}, {"3", "0"}, {"4", "8"}}, 6000, 2000, 1);
    EXPECT_EQ(g.hasPoint, (std::vector<bool>{true, false, false, true}));
    EXPECT_TRUE(lines(g.drawing, false).empty());
    EXPECT_TRUE(circles(g.drawing, 0xFFFF).empty());
    EXPECT_TRUE(windows::positionsDrawing({}, 6000, 2000, 0).drawing.empty());
}

class PositionsWindowTest : public test::WindowsTest {
  protected:
};

TEST_F(PositionsWindowTest, ListOldestFirstAndGraph) {
    frmPositions w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Positions"));
    EXPECT_EQ(w.result(), QString());
    EXPECT_EQ(w.grdPos->ColWidth(0), 1661);
    EXPECT_EQ(w.grdPos->ColWidth(1), 623);
    EXPECT_EQ(w.grdPos->ColWidth(2), 0);
    w.Init(engine::session().db(), QStringLiteral("ann"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ann: Tournament positions"));
    ASSERT_EQ(w.grdPos->Rows(), 4);  // the lost tournament is not listed
    EXPECT_EQ(w.grdPos->TextMatrix(0, 0), QStringLiteral("Tournament"));
    EXPECT_EQ(w.grdPos->TextMatrix(0, 1), QStringLiteral("Pos"));
    EXPECT_EQ(w.grdPos->TextMatrix(1, 0), QStringLiteral("ATHENS OPEN"));
    EXPECT_EQ(w.grdPos->TextMatrix(1, 1), QStringLiteral("1 / 4"));
    EXPECT_EQ(w.grdPos->TextMatrix(2, 1), QStringLiteral("3 / 16"));
    EXPECT_EQ(w.grdPos->TextMatrix(3, 0), QStringLiteral("World Cup III"));
    EXPECT_EQ(w.grdPos->TextMatrix(3, 2), QStringLiteral("8"));
    EXPECT_EQ(w.grdPos->TextMatrix(3, 3), QStringLiteral("8"));
    EXPECT_EQ(w.PointX, (std::vector<qint16>{120, 2385, 4650}));
    EXPECT_EQ(w.PointY, (std::vector<qint16>{120, 459, 2496}));
    // The first point is ringed.
    std::vector<windows::DrawCircle> ring = circles(w.picGraph->drawing(), 0xFFFF);
    ASSERT_EQ(ring.size(), 17u);
    EXPECT_EQ(ring[0].centre, QPointF(120, 120));

    // Choosing the third row rings the third point; the header row changes nothing.
    w.grdPos->setRow(3);
    ring = circles(w.picGraph->drawing(), 0xFFFF);
    ASSERT_EQ(ring.size(), 17u);
    EXPECT_EQ(ring[0].centre, QPointF(4650, 2496));
    w.grdPos->setRow(0);
    EXPECT_EQ(circles(w.picGraph->drawing(), 0xFFFF)[0].centre, QPointF(4650, 2496));
}

TEST_F(PositionsWindowTest, NoTournamentsAndTheDoubleClick) {
    frmPositions w;
    w.Init(engine::session().db(), QStringLiteral("Nobody"));
    EXPECT_EQ(w.grdPos->Rows(), 1);
    EXPECT_TRUE(w.picGraph->drawing().empty());

    w.Init(engine::session().db(), QStringLiteral("Ann"));
    w.show();
    // A double-click on the header row hands back nothing.
    w.grdPos->DblClick();
    EXPECT_EQ(w.result(), QString());
    EXPECT_TRUE(w.isHidden());

    // On the second data row: its tournament as listed.
    w.show();
    const QRect cell = w.grdPos->visualRect(w.grdPos->model()->index(1, 0));
    QTest::mouseDClick(w.grdPos->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(w.result(), QStringLiteral("Milan Cup"));
    EXPECT_TRUE(w.isHidden());
}

}  // namespace

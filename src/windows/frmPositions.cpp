/*
 * Shows a player's tournament places as grid rows and draws the same rows as a graph. Init fills
 * the grid first, because the graph takes its points from the grid's cells and not from the
 * database. Moving to another row redraws the graph with that row's point ringed. A double-click
 * stores the tournament's name in the window's Tag and hides the window, and the caller then reads
 * the name through result.
 */
#include "windows/frmPositions.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "windows/DetailWindow.h"
#include "windows/PositionsGraph.h"
#include "windows/reads/PositionsReads.h"

namespace orvex::windows {

frmPositions::frmPositions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPositions"));
    setWindowTitle(QStringLiteral("Positions"));
    setFixedWindow(this, 9660, 3075);
    // An empty Tag stands for no choice, so result returns "" until a row is double-clicked.
    ui::setTag(this, QString());
    grdPos = ui::newControl<ui::FlexGrid>(this, QStringLiteral("grdPos"), 120, 180, 2595, 2715);
    grdPos->setToolTip(QStringLiteral("Double click to see this tournament's page"));
    grdPos->setFixedCols(0);
    picGraph = ui::newControl<PictureBox>(this, QStringLiteral("picGraph"), 2820, 180, 6795, 2715);
    fitToControls(this);
    centreOnScreen(this);
    setGridColumns(grdPos,
                   {QStringLiteral("Tournament"), QStringLiteral("Pos"), QString(), QString()},
                   {6.4, 2.4, 0, 0});
    grdPos->setCellAlign(0, 0, ui::FlexGrid::AlignLeftCenter);
    // Set once the grid, the picture and the columns exist, since DrawPositionsGraph uses them all
    // and returns at once while this is false.
    GraphReady = true;

    connect(grdPos, &ui::FlexGrid::RowColChange, this,
            [this] { ui::runHandler([this] { grdPos_RowColChange(); }); });
    connect(grdPos, &ui::FlexGrid::DblClick, this,
            [this] { ui::runHandler([this] { grdPos_DblClick(); }); });
}

void frmPositions::Init(db::Database& db, const QString& player) {
    ui::setCaption(this, player + QStringLiteral(": Tournament positions"));
    fillGridRows(grdPos, positionRows(db, player));
    // Point 0 is the first data row, so the window opens with the oldest tournament ringed.
    DrawPositionsGraph(0);
}

void frmPositions::DrawPositionsGraph(int chosen) {
    if (!GraphReady) return;
    std::vector<PositionPoint> points;
    // Row 0 holds the headers, so grid row r becomes point r - 1.
    for (int r = 1; r < grdPos->Rows(); ++r)
        points.push_back({grdPos->TextMatrix(r, kPosPosition), grdPos->TextMatrix(r, kPosPlayers)});
    PositionsGraph graph =
        positionsDrawing(points, ui::widthTwips(picGraph), ui::heightTwips(picGraph), chosen);
    PointX = std::move(graph.PointX);
    PointY = std::move(graph.PointY);
    picGraph->setDrawing(std::move(graph.drawing));
}

QString frmPositions::result() const { return ui::tag(this); }

void frmPositions::grdPos_RowColChange() {
    // Turns the grid row into a 0-based point: row 3 rings point 2. The header row leaves the
    // graph as it was.
    if (grdPos->Row() >= 1) DrawPositionsGraph(grdPos->Row() - 1);
}

void frmPositions::grdPos_DblClick() {
    // The header row and the space below the last row name no tournament.
    const int row = grdPos->MouseRow();
    ui::setTag(this, row >= 1 && row < grdPos->Rows() ? grdPos->TextMatrix(row, kPosTournament)
                                                      : QString());
    hide();
}

}  // namespace orvex::windows

/*
 * Shows one player's ranking graph and draws it afresh from the database for repaints. Init stores
 * the database and the player and makes the first drawing, which also sets MonthSlots. The
 * picture's Paint callback draws only once MonthSlots is not 0, so Init has to come first.
 */
#include "windows/frmRankGraph.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "windows/DetailWindow.h"
#include "windows/RankGraph.h"
#include "windows/reads/RankGraphReads.h"

namespace orvex::windows {

frmRankGraph::frmRankGraph(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRankGraph"));
    setWindowTitle(QStringLiteral("Ranking Progress"));
    setFixedWindow(this, 10935, 5550);
    Label1 = ui::newControl<QLabel>(this, QStringLiteral("Label1"), 60, 60, 10815, 375);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameShape(QFrame::Box);
    Label1->setAutoFillBackground(true);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::Window, ui::bgrColor(0xFFC0C0));
    Label1->setPalette(pal);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    picGraph = ui::newControl<PictureBox>(this, QStringLiteral("picGraph"), 60, 420, 10815, 5055);
    fitToControls(this);
    // The drawing is filled by reference inside runHandler and returned outside it. While
    // MonthSlots is 0 it stays empty, so a repaint before Init does not reach DrawRankingGraph
    // with no database set.
    picGraph->Paint = [this] {
        Drawing d;
        ui::runHandler([&] {
            if (MonthSlots != 0) d = DrawRankingGraph();
        });
        return d;
    };
    centreOnScreen(this);
}

void frmRankGraph::Init(db::Database& db, const QString& player) {
    // Both fields must be set before the drawing below, which reads them and not the arguments.
    db_ = &db;
    GraphPlayer = player;
    Label1->setText(player);
    picGraph->setDrawing(DrawRankingGraph());
}

Drawing frmRankGraph::DrawRankingGraph() {
    // A repaint may come after the main window closed the database.
    if (!databaseStillOpen(*this, db_)) return {};
    const std::optional<PlayerRankingsRow> row = playerRankingsRow(*db_, GraphPlayer);
    // Without a rankings row the picture is empty. This return and the one above leave MonthSlots
    // at its last value.
    if (!row) return {};
    // The size and font are taken from the picture at each call, so the labels are measured in the
    // font of the widget that shows them.
    RankGraph graph = rankGraphDrawing(row->columns, row->values, ui::widthTwips(picGraph),
                                       ui::heightTwips(picGraph), textWidthIn(picGraph->font()));
    MonthSlots = graph.MonthSlots;
    return graph.drawing;
}

}  // namespace orvex::windows

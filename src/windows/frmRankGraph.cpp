#include "windows/frmRankGraph.h"

#include "engine/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "windows/DetailWindow.h"
#include "windows/RankGraph.h"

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
    picGraph->Paint = [this] {
        Drawing d;
        ui::runHandler([&] {
            if (MonthSlots != 0) d = DrawRankingGraph();
        });
        return d;
    };
    centreOnScreen(this);
}

void frmRankGraph::Init(const QString& player) {
    GraphPlayer = player;
    Label1->setText(player);
    picGraph->setDrawing(DrawRankingGraph());
}

Drawing frmRankGraph::DrawRankingGraph() {
    db::Recordset& rs = engine::session().rs;
    rs = engine::session().db().query(QStringLiteral("select * from rankings where player = ?"),
                                      {GraphPlayer});
    RankGraph graph;
    if (!rs.eof()) {
        QStringList columns;
        for (int i = 0; i < rs.fieldCount(); ++i) columns << rs.fieldName(i);
        graph = rankGraphDrawing(columns, rs.row(), ui::widthTwips(picGraph),
                                 ui::heightTwips(picGraph));
        MonthSlots = graph.MonthSlots;
    }
    rs.close();
    return graph.drawing;
}

}  // namespace orvex::windows

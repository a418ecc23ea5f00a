#include "windows/frmTop.h"

#include <QApplication>
#include <QKeyEvent>

#include "engine/Exporters.h"
#include "engine/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "reads/CellText.h"
#include "windows/DetailWindow.h"
#include "windows/reads/RecordListReads.h"

namespace orvex::windows {

namespace {
constexpr int kGridCols = 4;
const QString kHtmlTitle = QStringLiteral("Current record holders");
}  // namespace

QString RecordListText(const QString& title, int statType, const text::GridCells& grid) {
    const int figure = statType == 0 ? 3 : 2;
    QString out = title + QStringLiteral("\r\n\r\n");
    for (int r = 1; r < grid.Rows(); ++r)
        out += grid.TextMatrix(r, 0) + QStringLiteral(". ") + grid.TextMatrix(r, 1) +
               QStringLiteral(" (") + grid.TextMatrix(r, figure) + QStringLiteral(")\r\n");
    return out;
}

frmTop::frmTop(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTop"));
    setWindowTitle(QStringLiteral("All player records"));
    // The design's size is the client area's: the buttons stand below the
    // grid's bottom at 4755 twips.
    setFixedWindow(this, 4530, 5100);

    Label1 = newLabel(this, QStringLiteral("Label1"), QString(), 0, 60, 4515, 315);
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    grdTop = ui::newControl<ui::FlexGrid>(this, QStringLiteral("grdTop"), 120, 420, 4335, 4335);
    chkLimit = ui::newControl<QCheckBox>(this, QStringLiteral("chkLimit"), 60, 4800, 1455, 255);
    chkLimit->setText(QStringLiteral("Use game limit"));
    chkLimit->setChecked(true);
    chkLimit->setToolTip(
        QStringLiteral("Check this to apply the game limit, as specified in the Options dialog"));
    chbExport[0] = newButton(this, QStringLiteral("chbExport"), QStringLiteral("Export text"), 1980,
                             4800, 1095, 255);
    chbExport[1] = newButton(this, QStringLiteral("chbExport"), QStringLiteral("Export html"), 3180,
                             4800, 1095, 255);
    for (int i = 0; i < 2; ++i)
        ui::setControlName(chbExport[static_cast<size_t>(i)], QStringLiteral("chbExport"), i);

    // Load: centred, the grid shaped and hidden until the first fill ends.
    centreOnScreen(this);
    grdTop->setFixedRows(1);
    grdTop->setFixedCols(1);
    grdTop->setCols(kGridCols);
    grdTop->setRows(1);
    grdTop->hide();
    setLoadWidths();
    grdTop->setTextMatrix(0, 0, QStringLiteral("#"));
    grdTop->setTextMatrix(0, 1, QStringLiteral("Player"));
    grdTop->setTextMatrix(0, 3, QStringLiteral("Games"));
    for (int c = 0; c < kGridCols; ++c) grdTop->setCellBold(0, c, true);

    connect(chkLimit, &QCheckBox::toggled, this,
            [this] { ui::runHandler([this] { FillRecordList(); }); });
    for (int i = 0; i < 2; ++i)
        connect(chbExport[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { ui::runHandler([this, i] { chbExport_Click(i); }); });
    connect(grdTop, &ui::FlexGrid::KeyDown, this, [this](int key, int shift) {
        ui::runHandler([this, key, shift] { grdTop_KeyDown(key, shift); });
    });
    // The window sees every key before its controls: Esc is taken from
    // whichever control has the focus.
    qApp->installEventFilter(this);
}

frmTop::~frmTop() { qApp->removeEventFilter(this); }

void frmTop::setLoadWidths() {
    const double tenth = ui::widthTwips(grdTop) / 10.0;
    const double factors[kGridCols] = {1, 4, 2.5, 1.5};
    for (int c = 0; c < kGridCols; ++c)
        grdTop->setColWidth(c, ui::roundedTwips(tenth * factors[c]));
}

void frmTop::Init(db::Database& db, qint16 statType) {
    db_ = &db;
    StatType = statType;
    // The load ends by letting messages run once, so that the window is
    // painted before the fill. It does so here, once the caller has handed
    // over the database: the messages may close the main window, and the
    // database with it, and the fill then reads nothing.
    ui::letPendingMessagesRun();
    FillRecordList();
    grdTop->setRow(0);
    grdTop->setCol(0);
    grdTop->setRowSel(0);
    grdTop->setColSel(kGridCols - 1);
}

void frmTop::FillRecordList() {
    if (!db_ || !databaseStillOpen(*this, db_)) return;
    ui::WaitCursor hourglass;
    const engine::Session& s = engine::session();
    const int limit = chkLimit->isChecked() ? s.settings.gameLimit : 0;
    const RecordListSpec spec = recordListSpec(StatType);
    std::vector<RecordListRow> rows = recordListRows(*db_, s.arrPlayers, StatType, limit);
    // The rows come sorted and numbered into the grid: equal values get
    // consecutive positions, never a shared one.
    sortRecordList(rows, spec);
    std::vector<QStringList> lines;
    lines.reserve(rows.size());
    for (const RecordListRow& row : rows)
        lines.push_back({reads::numberText(static_cast<qint64>(lines.size()) + 1), row.player,
                         row.value, row.games});
    {
        ui::FlexGrid::FillGuard fill(*grdTop);
        grdTop->setRows(1);
        grdTop->setCellAlign(0, 1, ui::FlexGrid::AlignLeftCenter);
        Label1->setText(spec.title);
        grdTop->setTextMatrix(0, 2, spec.valueHeader);
        grdTop->setTextMatrix(0, 3, spec.gamesHeader);
        grdTop->setDataRows(lines);
        if (recordListHidesAColumn(StatType)) {
            const double tenth = ui::widthTwips(grdTop) / 10.0;
            grdTop->setColWidth(0, ui::roundedTwips(tenth));
            grdTop->setColWidth(1, ui::roundedTwips(tenth * 5));
            grdTop->setColWidth(spec.sortColumn, ui::roundedTwips(tenth * 3));
            grdTop->setColWidth(spec.sortColumn == 2 ? 3 : 2, 0);
        }
    }
    grdTop->show();
}

void frmTop::exportText() {
    engine::writeTempExport(engine::kTextExportName,
                            RecordListText(Label1->text(), StatType, *grdTop));
}

void frmTop::chbExport_Click(int index) {
    if (index == 0) {
        exportText();
        return;
    }
    engine::ExportGridToHtml(*grdTop, kHtmlTitle, true, QString(), false, engine::kAllColumns);
}

void frmTop::grdTop_KeyDown(int key, int shift) {
    // Ctrl+C exports the list as text; nothing goes to the clipboard.
    if (key == Qt::Key_C && shift == 2) exportText();
}

bool frmTop::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && isVisible()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (widget && widget->window() == this && key->key() == Qt::Key_Escape &&
            !key->isAutoRepeat()) {
            hide();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmTop::keyPressEvent(QKeyEvent* event) {
    // Esc hides the window when it is let go, not when it is pressed.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace orvex::windows

/*
 * Builds the medal table window, fills its grid from the database and exports that grid. The
 * constructor lays out the controls and wires the buttons but reads no data; Init shapes the grid,
 * lets waiting messages run and hands over to FillMedalTable. The exports read the grid and not
 * the database, so they give what the last fill left there. The database reference is passed along
 * and not stored.
 */
#include "windows/frmMedals.h"

#include <QHeaderView>

#include "engine/Exporters.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "reads/CellText.h"
#include "windows/DetailWindow.h"

namespace orvex::windows {

namespace {
const QString kTitle = QStringLiteral("World Cup medals");
// The exports leave out the points column.
constexpr int kExportedColumns = 7;
}  // namespace

frmMedals::frmMedals(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMedals"));
    setWindowTitle(QStringLiteral("World Cup Medals"));
    // The design's size is the client area's.
    setFixedWindow(this, 6255, 6300);
    grdMedals =
        ui::newControl<ui::FlexGrid>(this, QStringLiteral("grdMedals"), 120, 120, 6015, 5775);
    grdMedals->setFixedRows(1);
    grdMedals->setFixedCols(1);
    chbExit =
        newButton(this, QStringLiteral("chbExit"), QStringLiteral("Close"), 120, 5940, 915, 315);
    const char* captions[] = {"Export text", "Export html"};
    for (int i = 0; i < 2; ++i) {
        auto*& button = chbExport[static_cast<size_t>(i)];
        button = newButton(this, QStringLiteral("chbExport"), QString::fromLatin1(captions[i]),
                           i == 0 ? 3720 : 4980, 5940, 1155, 315);
        // Both buttons share one object name, so the index tells them apart; it is the same number
        // that chbExport_Click receives.
        ui::setControlName(button, QStringLiteral("chbExport"), i);
        connect(button, &QPushButton::clicked, this,
                [this, i] { ui::runHandler([this, i] { chbExport_Click(i); }); });
    }
    connect(chbExit, &QPushButton::clicked, this, &QWidget::hide);
    centreOnScreen(this);
}

void frmMedals::Init(db::Database& db) {
    // Pts, the last of the eight columns, gets width 0 and is also the one beyond the export limit
    // of 7, so adding or moving a column here affects that constant too.
    setGridColumns(grdMedals,
                   {QStringLiteral("#"), QStringLiteral("Player"), QStringLiteral("Gold"),
                    QStringLiteral("Silver"), QStringLiteral("Bronze"), QStringLiteral("4th Place"),
                    QStringLiteral("Qtr Finals"), QStringLiteral("Pts")},
                   {0.5, 3.4, 1.1, 1.1, 1.1, 1.1, 1.1, 0});
    // The headers wrap onto a second line ("4th / Place") in the taller
    // header row; the narrow rank column shows its numbers whole.
    grdMedals->setWordWrap(true);
    grdMedals->setTextElideMode(Qt::ElideNone);
    grdMedals->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    for (int c = 0; c < grdMedals->Cols(); ++c) {
        grdMedals->setCellAlign(0, c, ui::FlexGrid::AlignCenterCenter);
        grdMedals->setHeaderWraps(c, true);
    }
    grdMedals->setRowHeight(0, 600);
    ui::letPendingMessagesRun();
    // The messages just run may have closed the database, so this test has to stand between them
    // and the read; an early return leaves the headings set and fills no rows.
    if (!databaseStillOpen(*this, &db)) return;
    FillMedalTable(db);
}

void frmMedals::FillMedalTable(db::Database& db) {
    const std::vector<MedalRow> table = medalTable(db);
    std::vector<QStringList> rows;
    rows.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        QStringList cells = table[i].cells();
        // The first cell is overwritten with the place in the returned order: i = 0 gives 1, and
        // players with equal points still get different numbers.
        cells[0] = reads::numberText(static_cast<qint64>(i) + 1);
        rows.push_back(std::move(cells));
    }
    fillGridRows(grdMedals, std::move(rows));
}

void frmMedals::chbExport_Click(int index) {
    if (index == 0)
        engine::ExportGridToText(*grdMedals, kTitle, true, QString(), false, kExportedColumns);
    else
        engine::ExportGridToHtml(*grdMedals, kTitle, true, QString(), true, kExportedColumns);
}

}  // namespace orvex::windows

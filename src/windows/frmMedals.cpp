#include "windows/frmMedals.h"

#include <QHash>
#include <QHeaderView>
#include <algorithm>

#include "engine/Exporters.h"
#include "engine/Queries.h"
#include "engine/Session.h"
#include "engine/TournamentNames.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "windows/DetailWindow.h"

namespace orvex::windows {

namespace {
constexpr std::array<qint32, 5> kWeights{100, 40, 15, 4, 1};
const QString kTitle = QStringLiteral("World Cup medals");
// The exports leave out the points column.
constexpr int kExportedColumns = 7;
}  // namespace

qint32 MedalRow::points() const {
    qint32 sum = 0;
    for (size_t i = 0; i < counts.size(); ++i) sum += kWeights[i] * counts[i];
    return sum;
}

QStringList MedalRow::cells() const {
    QStringList out{QString(), player};
    for (const qint32 n : counts) out << (n >= 1 ? QString::number(n) : QString());
    out << QString::number(points());
    return out;
}

std::vector<MedalRow> medalTable() {
    std::vector<MedalRow> rows;
    QHash<QString, size_t> index;  // exact spelling
    engine::Session& s = engine::session();
    for (const engine::WorldCupInfo& wc : engine::worldCups()) {
        s.rs = s.db().query(QStringLiteral("select p, player from tables where tournament = ? "
                                           "and p < 9 order by rowid"),
                            {QString::fromLatin1(wc.name)});
        for (; !s.rs.eof(); s.rs.moveNext()) {
            const QVariant player = s.rs.field(1);
            if (player.isNull()) continue;
            const QString name = player.toString();
            auto found = index.constFind(name);
            if (found == index.constEnd()) {
                found = index.insert(name, rows.size());
                rows.push_back(MedalRow{name});
            }
            const qint32 p = engine::NullToZero(s.rs.field(0));
            MedalRow& row = rows[*found];
            if (p >= 1 && p <= 4)
                ++row.counts[static_cast<size_t>(p - 1)];
            else if (p > 4)
                ++row.counts[4];
        }
        s.rs.close();
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MedalRow& a, const MedalRow& b) { return a.points() > b.points(); });
    return rows;
}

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
        ui::setControlName(button, QStringLiteral("chbExport"), i);
        connect(button, &QPushButton::clicked, this,
                [this, i] { ui::runHandler([this, i] { chbExport_Click(i); }); });
    }
    connect(chbExit, &QPushButton::clicked, this, &QWidget::hide);
    centreOnScreen(this);
}

void frmMedals::Init() {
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
        if (QTableWidgetItem* header = grdMedals->horizontalHeaderItem(c))
            // The header view wraps on TextWordWrap carried in the alignment role.
            header->setData(Qt::TextAlignmentRole,
                            static_cast<int>(Qt::AlignCenter) | static_cast<int>(Qt::TextWordWrap));
    }
    grdMedals->setRowHeight(0, 600);
    ui::letPendingMessagesRun();
    FillMedalTable();
}

void frmMedals::FillMedalTable() {
    const std::vector<MedalRow> table = medalTable();
    std::vector<QStringList> rows;
    rows.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        QStringList cells = table[i].cells();
        cells[0] = QString::number(i + 1);
        rows.push_back(std::move(cells));
    }
    fillGridRows(grdMedals, rows);
}

void frmMedals::chbExport_Click(int index) {
    if (index == 0)
        engine::ExportGridToText(*grdMedals, kTitle, true, QString(), false, kExportedColumns);
    else
        engine::ExportGridToHtml(*grdMedals, kTitle, true, QString(), true, kExportedColumns);
}

}  // namespace orvex::windows

#include "views/tournaments/WorldCupsView.h"

#include "engine/Queries.h"
#include "engine/Session.h"
#include "engine/TournamentNames.h"
#include "windows/DetailWindow.h"
#include "windows/frmMedals.h"
#include "windows/frmShowPic.h"

namespace orvex::views {

namespace {
const QString kAllPlayers = QStringLiteral("<all players>");

// The diagram viewer (frmShowPic) with one of the pictures the program
// carries, shown modally over the main window.
void showTreeDiagram(QWidget* owner, const QString& resource, const QString& caption) {
    windows::frmShowPic viewer(owner);
    viewer.Init(resource, caption);
    windows::showModal(viewer);
}

// Row 0, column 0 current, the selection reaching the last column.
void selectHeaderRow(ui::FlexGrid* grid) {
    grid->setRow(0);
    grid->setCol(0);
    grid->setColSel(grid->Cols() - 1);
}

// The rows under the header row, field k in column k, a Null as an empty
// cell.
void putRows(ui::FlexGrid* grid, const std::vector<db::Row>& rows) {
    ui::FlexGrid::FillGuard fill(*grid);
    grid->setRows(static_cast<int>(rows.size()) + 1);
    const int cols = grid->Cols();
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        const db::Row& row = rows[static_cast<size_t>(r - 1)];
        for (int c = 0; c < cols && c < static_cast<int>(row.size()); ++c)
            grid->setTextMatrix(r, c, row[static_cast<size_t>(c)].toString());
    }
}
}  // namespace

WorldCupsView::WorldCupsView(FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, kWorldCups, parent) {
    cmbWC[0] = ui::newControl<ui::ComboBox>(this, QStringLiteral("cmbWC"), 120, 540, 5130, 315, 0);
    cmbWC[1] = ui::newControl<ui::ComboBox>(this, QStringLiteral("cmbWC"), 5490, 540, 5130, 315, 1);
    chbWC[0] = newButton(this, QStringLiteral("chbWC"), QStringLiteral("Playoff Tree"), 120, 900,
                         2565, 375, 0);
    chbWC[1] = newButton(this, QStringLiteral("chbWC"), QStringLiteral("PlayOut Tree"), 2685, 900,
                         2565, 375, 1);
    chbWC[0]->setEnabled(false);
    chbWC[1]->setEnabled(false);
    chbWCMedals = newButton(this, QStringLiteral("chbWCMedals"), QStringLiteral("Medals table"),
                            8330, 0, 1935, 315);
    chbWCMedals->setToolTip(QStringLiteral("Click to see a list of all the tournament winners"));
    const char* titles[] = {"Table", "Games"};
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        fraWC[k] =
            newFrame(this, QStringLiteral("fraWC"), 120, i == 0 ? 1380 : 4970, 10500, 3255, i);
        lblWC[k] = newHeaderBar(fraWC[k], QStringLiteral("lblWC"), QString::fromLatin1(titles[i]),
                                0, 0, 10500, 255, i);
        grdWC[k] = ui::newControl<ui::FlexGrid>(fraWC[k], QStringLiteral("grdWC"), 120, 320, 10260,
                                                i == 0 ? 2635 : 2440, i);
        grdWC[k]->setFixedRows(1);
        grdWC[k]->setFixedCols(0);
    }
    cmbWCFilter = ui::newControl<ui::ComboBox>(fraWC[1], QStringLiteral("cmbWCFilter"), 8625, 2820,
                                               1755, 315);
    lblWCFilter = newLabel(fraWC[1], QStringLiteral("lblWCFilter"), QStringLiteral("Player"), 7830,
                           2840, 795, 255);
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        connect(cmbWC[k], &ui::ComboBox::Click, this,
                [this, i] { ui::runHandler([this, i] { cmbWC_Click(i); }); });
        connect(chbWC[k], &QPushButton::clicked, this,
                [this, i] { ui::runHandler([this, i] { chbWC_Click(i); }); });
    }
    connect(cmbWCFilter, &ui::ComboBox::Click, this,
            [this] { ui::runHandler([this] { LoadWorldCupGames(); }); });
    connect(chbWCMedals, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbWCMedals_Click(); }); });
}

void WorldCupsView::cmbWC_Click(int index) {
    if (frame_.ReadyFlag == 0) return;
    const int k = cmbWC[0]->ListIndex();
    if (index == 0 && k >= 0 && k <= 10) {
        cmbWC[1]->Clear();
        for (const QString& label : engine::worldCupPhases(k + 1)) cmbWC[1]->AddItem(label);
        // Raises the phase combo's Click, which loads the first phase.
        cmbWC[1]->setListIndex(0);
    }
    LoadWorldCupPhase();
    frame_.LayoutMainWindow();
}

void WorldCupsView::LoadWorldCupPhase() {
    if (frame_.ReadyFlag == 0) return;
    const QString L = cmbWC[1]->Text();
    const int n = cmbWC[0]->ListIndex() + 1;
    if (L.isEmpty() || n < 1 || n > 11) return;
    engine::Session& s = engine::session();

    for (int i = 0; i < 2; ++i) chbWC[static_cast<size_t>(i)]->setEnabled(worldCupHasTree(n, i));

    const WorldCupPhaseReads reads = worldCupPhaseReads(n, L);
    // A database without the World Cup's group table has no table for its
    // phases; their games are still there.
    std::vector<db::Row> rows;
    if (reads.groupTable.isEmpty() || engine::TableExists(s.db(), reads.groupTable)) {
        s.rs = s.db().query(reads.table.sql, reads.table.params);
        rows = s.rs.fetchAll();
        s.rs.close();
    }
    ui::FlexGrid* table = grdWC[0];
    if (!rows.empty()) {
        putRows(table, rows);
        table->show();
        lblWC[0]->setText(reads.shownPhase + QStringLiteral(" table"));
    } else {
        // The hidden grid keeps the rows of the last phase that had a table.
        table->hide();
        lblWC[0]->setText(reads.shownPhase + QStringLiteral(" - No table available"));
    }
    selectHeaderRow(table);

    gamesSelection_ = reads.games;

    cmbWCFilter->Clear();
    cmbWCFilter->AddItem(kAllPlayers);
    const WorldCupQuery players = worldCupFilterPlayersQuery(reads.filterTournament);
    s.rs = s.db().query(players.sql, players.params);
    while (!s.rs.eof()) {
        cmbWCFilter->AddItem(s.rs.field(0).toString());
        s.rs.moveNext();
    }
    s.rs.close();
    // Raises the filter's Click, which lists the phase's games.
    cmbWCFilter->setListIndex(0);
}

void WorldCupsView::LoadWorldCupGames() {
    if (frame_.ReadyFlag == 0 || gamesSelection_.isEmpty()) return;
    engine::Session& s = engine::session();
    const QString player = cmbWCFilter->ListIndex() > 0 ? cmbWCFilter->Text() : QString();
    const WorldCupQuery q = worldCupGamesQuery(gamesSelection_, player);

    grdWC[1]->setRows(1);
    s.rs = s.db().query(q.sql, q.params);
    const std::vector<db::Row> rows = s.rs.fetchAll();
    s.rs.close();
    putRows(grdWC[1], rows);
    selectHeaderRow(grdWC[1]);
}

void WorldCupsView::chbWC_Click(int index) {
    const int n = cmbWC[0]->ListIndex() + 1;
    showTreeDiagram(window(), worldCupTreeResource(n, index), worldCupTreeCaption(n));
}

void WorldCupsView::chbWCMedals_Click() {
    // The medal table of all World Cups: its Init builds the table, then it
    // is shown modally over the main window.
    windows::frmMedals medals(window());
    {
        ui::WaitCursor hourglass;
        ui::letPendingMessagesRun();
        ui::letPendingMessagesRun();
        if (!databaseStillOpen()) return;
        medals.Init(frame_.database());
    }
    windows::showModal(medals);
}

}  // namespace orvex::views

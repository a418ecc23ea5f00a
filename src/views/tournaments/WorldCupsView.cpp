/*
 * Builds the World Cups view and turns each choice in its combos into fresh grids. Choosing a
 * World Cup in cmbWC[0] refills the phase combo cmbWC[1]. Loading a phase then fills the table
 * grid, stores gamesSelection_ and rebuilds the player filter, whose own Click fills the games
 * grid. Data thus travel down a chain of Click signals, and each step must store what the next one
 * reads before it sets a combo's index. The loads do nothing while ReadyFlag is 0.
 */
#include "views/tournaments/WorldCupsView.h"

#include "engine/TournamentNames.h"
#include "views/tournaments/GridRows.h"
#include "windows/DetailWindow.h"
#include "windows/frmMedals.h"
#include "windows/frmShowPic.h"

namespace orvex::views {

namespace {
// Item 0 of the player filter. LoadWorldCupGames knows it by its index, not by this text.
const QString kAllPlayers = QStringLiteral("<all players>");

// The diagram viewer (frmShowPic) with a tree drawn from the database,
// shown modally over the main window.
void showTreeDiagram(QWidget* owner, db::Database& db, const QString& diagram,
                     const QString& caption) {
    // The viewer lives on the stack and ends with this call, so Init has to fill it before the
    // modal run starts.
    windows::frmShowPic viewer(owner);
    viewer.Init(db, diagram, caption);
    windows::showModal(viewer);
}

}  // namespace

// The positions are starting values: layoutView places the controls anew from W and H, but reads
// back the heights given here for the combos, buttons and title bars.
WorldCupsView::WorldCupsView(FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, kWorldCups, parent) {
    cmbWC[0] = ui::newControl<ui::ComboBox>(this, QStringLiteral("cmbWC"), 120, 540, 5130, 315, 0);
    cmbWC[1] = ui::newControl<ui::ComboBox>(this, QStringLiteral("cmbWC"), 5490, 540, 5130, 315, 1);
    chbWC[0] = newButton(this, QStringLiteral("chbWC"), QStringLiteral("Playoff Tree"), 120, 900,
                         2565, 375, 0);
    chbWC[1] = newButton(this, QStringLiteral("chbWC"), QStringLiteral("PlayOut Tree"), 2685, 900,
                         2565, 375, 1);
    // Both stay off until LoadWorldCupPhase asks worldCupHasTree. chbWC_Click counts on that, as
    // it passes the chosen number on unchecked.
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
    // i is captured by value because the handlers run long after the loop has ended.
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

// Index 0 is the World Cup combo, 1 the phase combo. List positions count from 0 and World Cups
// from 1, so position 1 asks for the phases of World Cup 2.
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
    // The layout picks the games grid's column widths by whether its Extra column holds text,
    // which the newly loaded games may have changed.
    frame_.LayoutMainWindow();
}

void WorldCupsView::LoadWorldCupPhase() {
    if (frame_.ReadyFlag == 0) return;
    const QString L = cmbWC[1]->Text();
    const int n = cmbWC[0]->ListIndex() + 1;
    // With no World Cup chosen ListIndex is -1 and n is 0, so the grids stay as they are.
    if (L.isEmpty() || n < 1 || n > 11) return;
    db::Database& db = frame_.database();
    // The phase's table, its players and its games as of one moment.
    db::ReadTransaction moment(db);

    for (int i = 0; i < 2; ++i) chbWC[static_cast<size_t>(i)]->setEnabled(worldCupHasTree(n, i));

    const WorldCupPhaseReads reads = worldCupPhaseReads(n, L);
    // Read before the grid is touched, since an empty result hides the table instead of filling
    // it.
    const std::vector<db::Row> rows = readPhaseTable(db, reads);
    ui::FlexGrid* table = grdWC[0];
    if (!rows.empty()) {
        fillRows(table, [&] { return rows; });
        table->show();
        lblWC[0]->setText(reads.shownPhase + QStringLiteral(" table"));
    } else {
        // The hidden grid keeps the rows of the last phase that had a table.
        table->hide();
        lblWC[0]->setText(reads.shownPhase + QStringLiteral(" - No table available"));
        selectHeaderRow(table);
    }

    // Must be stored before the filter gets its index below: the Click raised there reads it at
    // once, still within the read transaction.
    gamesSelection_ = reads.games;

    const QStringList players = readFilterPlayers(db, reads.filterTournament);
    cmbWCFilter->Clear();
    cmbWCFilter->AddItem(kAllPlayers);
    for (const QString& player : players) cmbWCFilter->AddItem(player);
    // Raises the filter's Click, which lists the phase's games.
    cmbWCFilter->setListIndex(0);
}

void WorldCupsView::LoadWorldCupGames() {
    if (frame_.ReadyFlag == 0 || gamesSelection_.isEmpty()) return;
    // Item 0, or no item at all, gives an empty name, which leaves the games unfiltered.
    const QString player = cmbWCFilter->ListIndex() > 0 ? cmbWCFilter->Text() : QString();
    fillRows(grdWC[1],
             [&] { return readWorldCupGames(frame_.database(), gamesSelection_, player); });
}

void WorldCupsView::chbWC_Click(int index) {
    const int n = cmbWC[0]->ListIndex() + 1;
    showTreeDiagram(window(), frame_.database(), worldCupTreeResource(n, index),
                    worldCupTreeCaption(n));
}

void WorldCupsView::chbWCMedals_Click() {
    // The medal table of all World Cups: its Init builds the table, then it
    // is shown modally over the main window.
    windows::frmMedals medals(window());
    {
        // The inner block ends the wait cursor before the modal window opens.
        ui::WaitCursor hourglass;
        ui::letPendingMessagesRun();
        ui::letPendingMessagesRun();
        // The messages just run may have closed the database, so this is checked before Init reads
        // from it.
        if (!databaseStillOpen()) return;
        medals.Init(frame_.database());
    }
    windows::showModal(medals);
}

}  // namespace orvex::views

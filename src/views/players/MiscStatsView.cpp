#include "views/players/MiscStatsView.h"

#include "views/players/reads/MiscReads.h"
#include "windows/DetailWindow.h"
#include "windows/frmTop.h"

namespace orvex::views {

namespace {
// The record list window (frmTop) for one RecordStatType code, shown
// modally without an owner and unloaded afterwards.
void showRecordList(db::Database& db, qint16 code) {
    windows::frmTop window;
    window.Init(db, code);
    windows::showModal(window);
}

void fillGames(ui::FlexGrid* grid, const std::vector<ListedGame>& games) {
    std::vector<QStringList> lines;
    // The size is read before the new line is appended, so the numbering in the first column
    // starts at 1.
    for (const ListedGame& g : games)
        lines.push_back(QStringList{QString::number(lines.size() + 1)} +
                        QStringList(g.begin(), g.end()));
    grid->setDataRows(lines);
}
}  // namespace

// The order must match generalStatLines, whose values are written to the rows by position.
const std::array<const char*, 5>& MiscStatsView::generalLabels() {
    static const std::array<const char*, 5> labels = {"Games played", "Goals scored",
                                                      "Goals per game", "Avg score before Team N",
                                                      "Avg score after Team N"};
    return labels;
}

MiscStatsView::MiscStatsView(FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, kMiscStats, parent) {
    fraMisc[0] = newFrame(this, QStringLiteral("fraMisc"), 120, 540, 5010, 7410, 0);
    fraMisc[1] = newFrame(this, QStringLiteral("fraMisc"), 5190, 540, 5490, 3675, 1);
    fraMisc[2] = newFrame(this, QStringLiteral("fraMisc"), 5190, 4275, 5490, 3675, 2);
    lblMisc[0] = newHeaderBar(fraMisc[0], QStringLiteral("lblMisc"), QStringLiteral("Orvex Stats"),
                              0, 0, 5010, 255, 0);
    lblMisc[1] = newHeaderBar(fraMisc[1], QStringLiteral("lblMisc"), QStringLiteral("Biggest Wins"),
                              0, 0, 5490, 255, 1);
    lblMisc[2] = newHeaderBar(fraMisc[2], QStringLiteral("lblMisc"),
                              QStringLiteral("Most Goals Scored"), 0, 0, 5490, 255, 2);
    lblMisc[4] = newHeaderBar(fraMisc[0], QStringLiteral("lblMisc"),
                              QStringLiteral("General Stats"), 60, 365, 4830, 255, 4);
    grdMisc[0] =
        ui::newControl<ui::FlexGrid>(fraMisc[0], QStringLiteral("grdMisc"), 60, 620, 4830, 1210, 0);
    lblMisc[3] = newHeaderBar(fraMisc[0], QStringLiteral("lblMisc"),
                              QStringLiteral("Individual Records"), 60, 1975, 4830, 255, 3);
    chbMiscTop = newButton(fraMisc[0], QStringLiteral("chbMiscTop"), QStringLiteral("List all"),
                           4275, 1975, 615, 255);
    chbMiscTop->setToolTip(QStringLiteral(
        "Select a statistic category below and click here to see the appropriate statistic for "
        "all the players"));
    grdMisc[3] = ui::newControl<ui::FlexGrid>(fraMisc[0], QStringLiteral("grdMisc"), 60, 2230, 4830,
                                              5060, 3);
    grdMisc[1] = ui::newControl<ui::FlexGrid>(fraMisc[1], QStringLiteral("grdMisc"), 120, 320, 5250,
                                              3255, 1);
    grdMisc[2] = ui::newControl<ui::FlexGrid>(fraMisc[2], QStringLiteral("grdMisc"), 120, 320, 5250,
                                              3255, 2);
    for (int i : {0, 3}) {
        grdMisc[static_cast<size_t>(i)]->setFixedRows(0);
        grdMisc[static_cast<size_t>(i)]->setFixedCols(1);
    }
    for (int i : {1, 2}) {
        grdMisc[static_cast<size_t>(i)]->setFixedRows(1);
        grdMisc[static_cast<size_t>(i)]->setFixedCols(1);
    }
    for (int i = 0; i < 4; ++i) {
        connect(grdMisc[static_cast<size_t>(i)], &ui::FlexGrid::RowColChange, this,
                [this, i] { grdMisc_RowColChange(i); });
        connect(grdMisc[static_cast<size_t>(i)], &ui::FlexGrid::DblClick, this,
                [this, i] { ui::runHandler([this, i] { grdMisc_DblClick(i); }); });
    }
    openRecordList = [this](qint16 code) { showRecordList(frame_.database(), code); };
    connect(chbMiscTop, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { ShowRecordList(); }); });
}

void MiscStatsView::CalcMiscStats() {
    // Messages run twice below while the first value is still empty; a
    // showing of the view among them must not start a second computation.
    if (calculating_) return;
    calculating_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{calculating_};

    // The computation's two waits. A window that begins to close while
    // messages run is deleted once they run again: no second pass, and no
    // step at all, follows its close.
    const auto letMessagesRunTwice = [] {
        for (int pass = 0; pass < 2; ++pass) {
            ui::letPendingMessagesRun();
            if (!databaseStillOpen()) return false;
        }
        return true;
    };

    ui::FlexGrid* general = grdMisc[0];
    for (int r = 0; r < general->Rows(); ++r) general->setTextMatrix(r, 1, QString());
    if (!letMessagesRunTwice()) return;
    ui::WaitCursor hourglass;

    // Every figure of the view as of one moment, read before the messages
    // below (which may close the window, and its database with it) run.
    GeneralFigures f;
    std::optional<std::array<QString, engine::kRecordStatCount>> holders;
    {
        db::Database& db = frame_.database();
        db::ReadTransaction moment(db);
        f = generalFigures(db);
        if (f.games == 0) return;
        fillGames(grdMisc[1], biggestWins(db));
        fillGames(grdMisc[2], mostGoalsGames(db));
        holders = recordHolders(db);
    }
    if (!letMessagesRunTwice()) return;

    const std::array<QString, 5> lines = generalStatLines(f);
    for (int r = 0; r < 5; ++r) general->setTextMatrix(r, 1, lines[static_cast<size_t>(r)]);
    if (holders) {
        for (int r = 0; r < static_cast<int>(holders->size()); ++r)
            grdMisc[3]->setTextMatrix(r, 1, (*holders)[static_cast<size_t>(r)]);
    }
}

// The row is passed on as the record's code without any translation, so row 3 opens the list for
// code 3. Reordering the rows would open the wrong lists. A negative row, or an empty
// openRecordList, makes the call do nothing.
void MiscStatsView::ShowRecordList() {
    const int row = grdMisc[3]->Row();
    if (row >= 0 && openRecordList) openRecordList(static_cast<qint16>(row));
}

void MiscStatsView::grdMisc_DblClick(int index) {
    // A double-click on the other three grids has no effect.
    if (index == 3) ShowRecordList();
}

void MiscStatsView::grdMisc_RowColChange(int index) {
    // The records grid keeps its whole current row selected, so that "List
    // all" shows which record it lists.
    if (index != 3) return;
    ui::FlexGrid* grid = grdMisc[3];
    // The selection is anchored in column 0 first and then stretched to the last column, whichever
    // cell was entered.
    grid->setCol(0);
    grid->setColSel(grid->Cols() - 1);
}

}  // namespace orvex::views

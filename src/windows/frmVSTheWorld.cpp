/*
 * Shows a player's record against each country and, below it, his games against one of them. Init
 * stores the database pointer and the player, shapes both grids and calls FillCountryTable, which
 * lists the countries and opens the games of the first one through ShowCountryGames. A
 * double-click on a country row takes that same path again, so the database must stay valid while
 * the window is in use. The caption above the games doubles as the record of which country is on
 * show. Both exports write the country table as it stands in the grid, not the games.
 */
#include "windows/frmVSTheWorld.h"

#include "engine/Exporters.h"
#include "platform/ui/Twips.h"
#include "reads/CellText.h"
#include "windows/DetailWindow.h"

namespace orvex::windows {

namespace {
// Start of the caption above the games; ShowCountryGames also compares against it, so both uses
// must build the text the same way.
const QString kGamesAgainst = QStringLiteral("Games against players from ");
}  // namespace

QString CountryTableText(const QString& player, const text::GridCells& table) {
    QString out = player + QStringLiteral(" versus The World!\r\n\r\n");
    // Starts at row 0, so the heading row is exported along with the data; a row of ten columns
    // ends with its tenth TAB before the line break.
    for (int r = 0; r < table.Rows(); ++r) {
        for (int c = 0; c < table.Cols(); ++c) out += table.TextMatrix(r, c) + QLatin1Char('\t');
        out += QStringLiteral("\r\n");
    }
    return out;
}

frmVSTheWorld::frmVSTheWorld(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVSTheWorld"));
    setWindowTitle(QStringLiteral("VS The World!!!"));
    setFixedWindow(this, 6975, 5535);
    Picture1 = ui::newControl<QWidget>(this, QStringLiteral("Picture1"), 0, 0, 6975, 555);
    chbClose = newButton(Picture1, QStringLiteral("chbClose"), QStringLiteral("Close"), 120, 120,
                         975, 375);
    chbExport = newButton(Picture1, QStringLiteral("chbExport"), QStringLiteral("Export Text"),
                          1320, 120, 1215, 375);
    chbExportHTML = newButton(Picture1, QStringLiteral("chbExportHTML"),
                              QStringLiteral("Export HTML"), 2520, 120, 1215, 375);
    Label1 = newLabel(Picture1, QStringLiteral("Label1"), QStringLiteral("Country:"), 4020, 180,
                      555, 255);
    Label1->setVisible(false);
    cmbCountry =
        ui::newControl<ui::ComboBox>(Picture1, QStringLiteral("cmbCountry"), 4620, 120, 2355, 315);
    // The combo stays hidden, yet it is still used: FillCountryTable keeps the country list in it.
    cmbCountry->setVisible(false);
    grdTable = ui::newControl<ui::FlexGrid>(this, QStringLiteral("grdTable"), 0, 660, 6975, 1815);
    Label3 = newLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral("Double click on a country to see the results vs all players from it"), 1380,
        2520, 5535, 195);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont underlined = Label3->font();
    underlined.setUnderline(true);
    Label3->setFont(underlined);
    // This first text does not begin with the games caption, so the first call of ShowCountryGames
    // cannot take it for a country already on show.
    Label2 = newLabel(this, QStringLiteral("Label2"), QStringLiteral("- no games to display -"), 0,
                      2880, 6975, 255);
    Label2->setFrameShape(QFrame::Box);
    Label2->setAlignment(Qt::AlignCenter);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    grdGames = ui::newControl<ui::FlexGrid>(this, QStringLiteral("grdGames"), 0, 3120, 6975, 2415);
    fitToControls(this);

    connect(chbClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(chbExport, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbExport_Click(); }); });
    connect(chbExportHTML, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbExportHTML_Click(); }); });
    connect(grdTable, &ui::FlexGrid::DblClick, this,
            [this] { ui::runHandler([this] { grdTable_DblClick(); }); });
}

void frmVSTheWorld::Init(db::Database& db, const QString& player) {
    db_ = &db;
    VsPlayer = player;
    centreOnScreen(this);
    ui::setCaption(this, player + QStringLiteral(" VS The World!"));
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Country must stay in column 1, since both the first fill and the double-click take the name
    // from there.
    setGridColumns(
        grdTable,
        {QStringLiteral("#"), QStringLiteral("Country"), QStringLiteral("Games"),
         QStringLiteral("W"), QStringLiteral("D"), QStringLiteral("L"), QStringLiteral("GF"),
         QStringLiteral("GA"), QStringLiteral("GD"), QStringLiteral("ppg")},
        {0.6, 1.6, 1, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9});
    grdGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    setGridColumns(grdGames,
                   {QStringLiteral("#"), QStringLiteral("Team A"), QStringLiteral("Team B"),
                    QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Tournament")},
                   {0.8, 2.2, 2.2, 1, 1, 2.6});
    FillCountryTable();
}

void frmVSTheWorld::FillCountryTable() {
    if (!db_) return;
    std::vector<VsCountryRow> table;
    {
        // The countries and their table as of one moment, which ends before
        // the games below let messages run.
        db::ReadTransaction moment(*db_);
        cmbCountry->Clear();
        for (const QString& country : vsCountries(*db_)) cmbCountry->AddItem(country);
        QStringList countries;
        // The names are read back from the combo, so the table is built from the list exactly as
        // the combo holds it.
        for (int i = 0; i < cmbCountry->ListCount(); ++i) countries << cmbCountry->List(i);
        table = vsCountryTable(*db_, VsPlayer, countries);
    }
    std::vector<QStringList> rows;
    for (size_t i = 0; i < table.size(); ++i) {
        QStringList cells = table[i].cells();
        // The first cell is replaced by the place in the table's order, counted from 1.
        cells[0] = reads::numberText(static_cast<qint64>(i) + 1);
        rows.push_back(std::move(cells));
    }
    // Passed as a copy and not moved, because rows is tested again just below.
    fillGridRows(grdTable, rows);
    if (!rows.empty()) {
        // Row 0 holds the headings, so row 1 is the first country; with an empty table there is no
        // such row and no games are looked up.
        grdTable->setRow(1);
        ShowCountryGames(grdTable->TextMatrix(1, 1));
    }
}

void frmVSTheWorld::ShowCountryGames(const QString& country) {
    // A double-click on the country whose games are already listed ends here without another
    // query.
    if (!db_ || Label2->text() == kGamesAgainst + country) return;
    ui::WaitCursor hourglass;
    ui::letPendingMessagesRun();
    ui::letPendingMessagesRun();
    // The messages may have closed the database, so it is tested again before the read. The
    // caption changes only after this test, so an early return leaves it in step with the games
    // still listed.
    if (!databaseStillOpen(*this, db_)) return;
    Label2->setText(kGamesAgainst + country);
    std::vector<QStringList> rows = vsCountryGames(*db_, VsPlayer, country);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].prepend(reads::numberText(static_cast<qint64>(i) + 1));
    fillGridRows(grdGames, std::move(rows));
}

void frmVSTheWorld::grdTable_DblClick() {
    // Fewer than two rows means headings only, and a current row below 1 is the heading row or
    // none; neither names a country.
    if (grdTable->Rows() < 2 || grdTable->Row() < 1) return;
    ShowCountryGames(grdTable->TextMatrix(grdTable->Row(), 1));
}

void frmVSTheWorld::chbExport_Click() {
    engine::writeTempExport(engine::kTextExportName, CountryTableText(VsPlayer, *grdTable));
}

void frmVSTheWorld::chbExportHTML_Click() {
    engine::ExportGridToHtml(*grdTable, VsPlayer + QStringLiteral(" versus The World!"), true,
                             QString(), false, engine::kAllColumns);
}

}  // namespace orvex::windows

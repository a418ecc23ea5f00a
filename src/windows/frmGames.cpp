/*
 * Shows a list of games in a grid and lets the user reorder or export it. Init stores the
 * database, mode and name and then calls FillGames, which reads the rows anew on each call; a
 * choice in the order list leads to the same method. The export handlers work from the filled grid
 * and do not query again. Since the stored pointer is used for later reads, the database must
 * outlive them.
 */
#include "windows/frmGames.h"

#include "engine/Exporters.h"
#include "reads/CellText.h"
#include "windows/DetailWindow.h"

namespace orvex::windows {

namespace {
// Covers the columns that the constructor gives a width; the six after them have width 0 and stay
// out of both exports.
constexpr int kExportedColumns = 7;  // "#" to "Tournament"

}  // namespace

QString gamesModeCaption(qint16 mode) {
    switch (mode) {
        case kHomeGames:
            return QStringLiteral(" home games ");
        case kAwayGames:
            return QStringLiteral(" away games ");
        case kEqualTeamsGames:
            return QStringLiteral(" equal teams games ");
        case kAllGames:
            return QStringLiteral(" all games");
        case kGamesVsOtherCountries:
            return QStringLiteral(" all games against players from other countries");
        default:
            // An unknown mode gives an empty text, so Init's caption then ends after the name and
            // ": ".
            return {};
    }
}

frmGames::frmGames(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGames"));
    setWindowTitle(QStringLiteral("Games"));
    setFixedWindow(this, 8925, 6510);
    Picture1 = ui::newControl<QWidget>(this, QStringLiteral("Picture1"), 0, 0, 8925, 555);
    chbClose = newButton(Picture1, QStringLiteral("chbClose"), QStringLiteral("Close"), 120, 120,
                         975, 375);
    chbExport = newButton(Picture1, QStringLiteral("chbExport"), QStringLiteral("Export text"),
                          1860, 120, 1515, 375);
    chbExportHTML = newButton(Picture1, QStringLiteral("chbExportHTML"),
                              QStringLiteral("Export HTML"), 3480, 120, 1515, 375);
    Label1 =
        newLabel(Picture1, QStringLiteral("Label1"), QStringLiteral("Order:"), 5220, 180, 600, 255);
    cmbOrder =
        ui::newControl<ui::ComboBox>(Picture1, QStringLiteral("cmbOrder"), 5820, 120, 3015, 315);
    grdGames = ui::newControl<ui::FlexGrid>(this, QStringLiteral("grdGames"), 180, 720, 8595, 5595);
    // Comes after the last control is created, because it sizes the window by the controls it
    // finds.
    fitToControls(this);

    // Factors are tenths of the grid's width: at 8595 twips, 0.8 makes "#" 688 twips wide. The
    // visible ones add up to 9.8, a little less than the full width.
    setGridColumns(
        grdGames,
        {QStringLiteral("#"), QStringLiteral("Team A"), QStringLiteral("Team B"),
         QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Dif"),
         QStringLiteral("Tournament"), QStringLiteral("Player"), QStringLiteral("Opponent"),
         QStringLiteral("Goals for"), QStringLiteral("Goals against"),
         QStringLiteral("Goal Difference"), QStringLiteral("Chrono")},
        {0.8, 2, 2, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0});
    // An item's place in this list is the order number that FillGames hands to gamesRows, so the
    // two must change together.
    cmbOrder->Clear();
    for (const char* item :
         {"Chronological by tournament", "Alphabetical by tournament", "Alphabetical by opponent",
          "By goals scored", "By goals conceded", "By goal difference"})
        cmbOrder->AddItem(QString::fromLatin1(item));

    // Hiding is enough to end a modal showing, and the window object stays usable for another
    // Init.
    connect(chbClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(chbExport, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbExport_Click(); }); });
    connect(chbExportHTML, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbExportHTML_Click(); }); });
    connect(cmbOrder, &ui::ComboBox::Click, this,
            [this] { ui::runHandler([this] { FillGames(); }); });
}

void frmGames::Init(db::Database& db, const QString& name, qint16 mode) {
    db_ = &db;
    ui::setCaption(this, name + QStringLiteral(": ") + gamesModeCaption(mode));
    centreOnScreen(this);
    // Mode and name must be stored before FillGames runs, as it takes them from the members.
    GamesMode = mode;
    GamesName = name;
    // Order 0 fills once, whether or not it was chosen already.
    {
        // The inner braces end the blocking before FillGames, so the user's later choices are
        // signalled again.
        QSignalBlocker block(cmbOrder);
        cmbOrder->setCurrentIndex(0);
    }
    FillGames();
}

void frmGames::FillGames() {
    // ListIndex can be negative when nothing is chosen; that counts as order 0.
    const int order = std::max(0, cmbOrder->ListIndex());
    // Before the first Init there is no database, and the grid is left as it is.
    if (!db_) return;
    // The rows come in the order shown: modes 1 to 3 number in query order,
    // across both passes, modes 4 and 5 after their sort.
    std::vector<QStringList> rows = gamesRows(*db_, GamesName, GamesMode, order);
    // Overwrites the first cell with the row's place in the final order, so "#" runs from 1
    // whichever order is chosen. Each row must therefore have at least one cell.
    for (size_t r = 0; r < rows.size(); ++r)
        rows[r][0] = reads::numberText(static_cast<qint64>(r) + 1);
    fillGridRows(grdGames, std::move(rows));
}

void frmGames::chbExport_Click() {
    engine::ExportGridToText(*grdGames, cmbOrder->Text(), true, QString(), false, kExportedColumns);
}

void frmGames::chbExportHTML_Click() {
    engine::ExportGridToHtml(*grdGames, cmbOrder->Text(), true, QString(), false, kExportedColumns);
}

}  // namespace orvex::windows

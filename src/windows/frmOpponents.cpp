/*
 * Shows one player's opponents in a grid whose content and columns follow the list type chosen in
 * a combo box. Init stores the database pointer and the player, then brings the combo to the
 * by-name list; from then on each Click of the combo runs FillOpponentList, which reads both
 * stored values again. The database must therefore outlive the window's use of it.
 */
#include "windows/frmOpponents.h"

#include "platform/ui/Twips.h"
#include "reads/CellText.h"
#include "windows/DetailWindow.h"

namespace orvex::windows {

frmOpponents::frmOpponents(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOpponents"));
    setWindowTitle(QStringLiteral("Opponents"));
    setFixedWindow(this, 6615, 5400, Border::Dialog);
    Picture1 = ui::newControl<QWidget>(this, QStringLiteral("Picture1"), 0, 0, 6615, 555);
    chbClose = newButton(Picture1, QStringLiteral("chbClose"), QStringLiteral("Close"), 120, 120,
                         975, 375);
    Label1 = newLabel(Picture1, QStringLiteral("Label1"), QStringLiteral("Statistic List Type:"),
                      2040, 180, 1400, 255);
    cmbOrder =
        ui::newControl<ui::ComboBox>(Picture1, QStringLiteral("cmbOrder"), 3480, 120, 2955, 315);
    grdOpponents =
        ui::newControl<ui::FlexGrid>(this, QStringLiteral("grdOpponents"), 180, 720, 6255, 4515);
    fitToControls(this);
    grdOpponents->setSelectionBehavior(QAbstractItemView::SelectRows);

    layoutGrid(kOpponentsByName);
    cmbOrder->Clear();
    // The position of an item is its list type: FillOpponentList passes the combo's index on as
    // the type, so these texts must stay in the order of the type codes.
    for (const char* item :
         {"All opponents by name", "All opponents by country", "All opponents by times played",
          "Easiest opponent for", "Hardest opponent for"})
        cmbOrder->AddItem(QString::fromLatin1(item));

    connect(chbClose, &QPushButton::clicked, this, &QWidget::hide);
    // Connected after the items are added, so a Click raised while the list is being built would
    // start no fill.
    connect(cmbOrder, &ui::ComboBox::Click, this,
            [this] { ui::runHandler([this] { FillOpponentList(); }); });
}

void frmOpponents::layoutGrid(int type) {
    if (type <= kOpponentsByTimesPlayed)
        setGridColumns(grdOpponents,
                       {QStringLiteral("#"), QStringLiteral("Player"), QStringLiteral("Country"),
                        QStringLiteral("Times played")},
                       {0.8, 3, 3, 2});
    else
        setGridColumns(grdOpponents,
                       {QStringLiteral("#"), QStringLiteral("Player"), QStringLiteral("Country")},
                       {0.8, 5, 4});
}

void frmOpponents::Init(db::Database& db, const QString& player) {
    db_ = &db;
    ui::setCaption(this, player + QStringLiteral(": Opponents (with more than 2 games in total)"));
    centreOnScreen(this);
    // Set before the combo is touched, because the fill started below reads it.
    OpponentsPlayer = player;
    // With the by-name list already selected the index would not change, so the fill is called
    // directly; otherwise the new index is left to raise Click, whose handler fills the grid.
    if (cmbOrder->ListIndex() == kOpponentsByName)
        FillOpponentList();
    else
        cmbOrder->setListIndex(kOpponentsByName);
}

void frmOpponents::FillOpponentList() {
    // With nothing selected the index is negative, and max turns it into 0, the first list.
    const int type = std::max(0, cmbOrder->ListIndex());
    layoutGrid(type);
    if (!db_) return;
    std::vector<QStringList> rows = opponentRows(*db_, OpponentsPlayer, type);
    // The rows arrive without a number, so a row of player and country becomes three cells,
    // matching the layout for the last two types.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].prepend(reads::numberText(static_cast<qint64>(i) + 1));
    fillGridRows(grdOpponents, std::move(rows));
}

}  // namespace orvex::windows

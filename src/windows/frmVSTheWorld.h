#pragma once
// The VS The World window: a player's results against the players of each
// country, sorted by points per game, and his games against one country.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/db/Database.h"
#include "platform/text/GridCells.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "windows/reads/VsTheWorldReads.h"

namespace orvex::windows {

// The text export of the table: title, an empty line, then each row with
// a TAB after every cell, CR LF ended.
QString CountryTableText(const QString& player, const text::GridCells& table);

class frmVSTheWorld : public QDialog {
    Q_OBJECT

  public:
    explicit frmVSTheWorld(QWidget* parent = nullptr);

    QWidget* Picture1 = nullptr;
    QPushButton* chbClose = nullptr;
    QPushButton* chbExport = nullptr;
    QPushButton* chbExportHTML = nullptr;
    QLabel* Label1 = nullptr;
    ui::ComboBox* cmbCountry = nullptr;
    ui::FlexGrid* grdTable = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    ui::FlexGrid* grdGames = nullptr;

    QString VsPlayer;

    // Fills the window from db, which a double-click on a country reads
    // again while the window is shown.
    void Init(db::Database& db, const QString& player);
    void FillCountryTable();
    void ShowCountryGames(const QString& country);

    void grdTable_DblClick();
    void chbExport_Click();
    void chbExportHTML_Click();

  private:
    db::Database* db_ = nullptr;
};

}  // namespace orvex::windows

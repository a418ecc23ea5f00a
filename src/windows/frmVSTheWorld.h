#pragma once
// The VS The World window: a player's results against the players of each
// country, sorted by points per game, and his games against one country.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/text/GridCells.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"

namespace orvex::windows {

// One country's row of the table, before numbering.
struct VsCountryRow {
    QString country;
    qint32 games = 0;
    qint32 won = 0;
    qint32 drawn = 0;
    qint32 lost = 0;
    qint32 goalsFor = 0;
    qint32 goalsAgainst = 0;

    // (3 W + D) / Games, "0.00".
    QString ppg() const;
    // The ten cells, "#" empty.
    QStringList cells() const;
};

// The player's results per country, in the order of countries, countries
// he never met left out, then sorted by points per game, highest first
// (stable: equal ppg keep the countries' order).
std::vector<VsCountryRow> vsCountryTable(const QString& player, const QStringList& countries);
// The player's games against the players of one country: Team A, Team B,
// A, B, Tournament.
std::vector<QStringList> vsCountryGames(const QString& player, const QString& country);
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

    void Init(const QString& player);
    void FillCountryTable();
    void ShowCountryGames(const QString& country);

    void grdTable_DblClick();
    void chbExport_Click();
    void chbExportHTML_Click();
};

}  // namespace orvex::windows

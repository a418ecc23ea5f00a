#pragma once
// The export popup menu of the main window. A mouse press, with any button,
// on one of the result grids or on the Find Pair results list records that
// control in ExportSource; a right press then pops mnuExport up, and the
// item chosen hands the control, a title read from its view at that moment
// and the control's flags to one of the exporters.
//
// The grids of the Milan V, Milan X and Homburg II panels offer no export.

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class QMenu;

namespace orvex::ui {
class FlexGrid;
}

namespace orvex::mainwindow {

class frmMain;

// The values of ExportSource: the control a mouse press last hit.
enum ExportSourceCode : qint16 {
    kExportNone = 0,
    kExportPlayerStats = 1,
    kExportTournamentTables = 2,
    kExportTournamentGames = 3,
    kExportTournamentWinners = 4,
    kExportFantasyGames = 5,
    kExportFantasyTable = 6,
    kExportRankings = 7,
    kExportWC = 8,     // grdWC(i) is 8 + i
    kExportMisc = 10,  // grdMisc(i) is 10 + i
    kExportPairGames = 14,
    kExportMilanTable = 15,
    kExportMilanGames = 16,
    kExportNorwTable = 17,
    kExportNorwGames = 18,
    kExportCountryStats = 19,
    kExportPairResults = -1,  // lstPairResults(i) is -1 - i
};

class ExportMenu : public QObject {
  public:
    // Connects the mouse-down of every control of the table and the three
    // items of the window's mnuExport.
    explicit ExportMenu(frmMain& window);

    // The mouse-down of a control of the table: button 1 left, 2 right.
    void MouseDown(qint16 code, int button);

    // The items' clicks, by ExportSource; a code not in the table exports
    // nothing.
    void mnuExportText_Click();
    void mnuExportHTML_Click();
    void mnuExportBBCode_Click();

    // The grid a code exports; null for the list and for unknown codes.
    ui::FlexGrid* grid(qint16 code) const;
    // The title an export of the code carries, read from its view now.
    QString title(qint16 code) const;
    // "Rankings for <month>", and " (for <country>)" with a country chosen.
    QString rankingsTitle() const;
    // The name box's text without the characters a file name may not hold
    // (\ / : * ? " < > | and codes 0 to 31), then ".html".
    static QString playerStatsFileName(const QString& name);

    // Shows the menu at the pointer and returns once it has closed, after
    // the chosen item's handler has run. Tests put their own here.
    std::function<void(QMenu& menu)> popup;

  private:
    struct Source {
        qint16 code;
        ui::FlexGrid* grid;
        bool alignedText;  // aligned text, or plain
        bool htmlHeader;   // row 0 as the HTML header row
    };
    const Source* find(qint16 code) const;
    void connectGrid(ui::FlexGrid* grid, qint16 code, bool alignedText, bool htmlHeader);

    frmMain& w_;
    std::vector<Source> sources_;
};

}  // namespace orvex::mainwindow

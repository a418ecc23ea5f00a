#pragma once
// The games window: one player's games (home, away, equal teams, all), or a
// country's games against players of other countries, in six orders, with
// text and HTML export. Callers may keep it loaded and Init it again.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"

namespace orvex::windows {

enum GamesMode : qint16 {
    kHomeGames = 1,
    kAwayGames = 2,
    kEqualTeamsGames = 3,
    kAllGames = 4,
    kGamesVsOtherCountries = 5,
};

// The mode's caption text, blanks included.
QString gamesModeCaption(qint16 mode);

// The rows of a fill before numbering: the 13 columns of grdGames with
// column 0 empty, in query order (modes 4 and 5 are sorted afterwards).
std::vector<QStringList> gamesRows(const QString& name, qint16 mode, int order);

class frmGames : public QDialog {
    Q_OBJECT

  public:
    explicit frmGames(QWidget* parent = nullptr);

    QWidget* Picture1 = nullptr;
    QPushButton* chbClose = nullptr;
    QPushButton* chbExport = nullptr;
    QPushButton* chbExportHTML = nullptr;
    QLabel* Label1 = nullptr;
    ui::ComboBox* cmbOrder = nullptr;
    ui::FlexGrid* grdGames = nullptr;

    qint16 GamesMode = kAllGames;
    QString GamesName;

    void Init(const QString& name, qint16 mode);
    // Refills the grid for GamesMode, GamesName and the chosen order.
    void FillGames();

    void chbExport_Click();
    void chbExportHTML_Click();
};

}  // namespace orvex::windows

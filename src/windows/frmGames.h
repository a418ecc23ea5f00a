#pragma once
// The games window: one player's games (home, away, equal teams, all), or a
// country's games against players of other countries, in six orders, with
// text and HTML export. Callers may keep it loaded and Init it again.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "windows/reads/GamesReads.h"

namespace orvex::windows {

// The mode's caption text, blanks included.
QString gamesModeCaption(qint16 mode);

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

    // Fills the window from db, which the order list reads again while the
    // window is shown.
    void Init(db::Database& db, const QString& name, qint16 mode);
    // Refills the grid for GamesMode, GamesName and the chosen order.
    void FillGames();

    void chbExport_Click();
    void chbExportHTML_Click();

  private:
    db::Database* db_ = nullptr;
};

}  // namespace orvex::windows

#pragma once
// The opponents window: a player's opponents with their country and the
// games between them in three orders, or the players for whom he is one of
// the three easiest or hardest opponents.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "windows/reads/OpponentsReads.h"

namespace orvex::windows {

class frmOpponents : public QDialog {
    Q_OBJECT

  public:
    explicit frmOpponents(QWidget* parent = nullptr);

    QWidget* Picture1 = nullptr;
    QPushButton* chbClose = nullptr;
    QLabel* Label1 = nullptr;
    ui::ComboBox* cmbOrder = nullptr;
    ui::FlexGrid* grdOpponents = nullptr;

    QString OpponentsPlayer;

    // Fills the window from db, which the list types read again while the
    // window is shown.
    void Init(db::Database& db, const QString& player);
    void FillOpponentList();

  private:
    void layoutGrid(int type);
    db::Database* db_ = nullptr;
};

}  // namespace orvex::windows

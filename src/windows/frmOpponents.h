#pragma once
// The opponents window: a player's opponents with their country and the
// games between them in three orders, or the players for whom he is one of
// the three easiest or hardest opponents.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"

namespace orvex::windows {

// The list types, cmbOrder's items in order.
enum OpponentListType : int {
    kOpponentsByName = 0,
    kOpponentsByCountry = 1,
    kOpponentsByTimesPlayed = 2,
    kEasiestOpponentFor = 3,
    kHardestOpponentFor = 4,
};

// The data rows of a list type for a player, without the running number:
// opponent, country and games between them (types 0 to 2), or name and
// country (types 3 and 4).
std::vector<QStringList> opponentRows(const QString& player, int type);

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

    void Init(const QString& player);
    void FillOpponentList();

  private:
    void layoutGrid(int type);
};

}  // namespace orvex::windows

#pragma once
// The World Cup medal table: every player placed in the first eight of any
// of World Cups I to XI, with his firsts, seconds, thirds, fourths and
// places 5 to 8, ranked by a points score weighing them 100, 40, 15, 4, 1.

#include <QDialog>
#include <QPushButton>
#include <array>
#include <vector>

#include "platform/ui/FlexGrid.h"

namespace orvex::windows {

struct MedalRow {
    QString player;                  // as stored in `tables`
    std::array<qint32, 5> counts{};  // gold, silver, bronze, 4th, places 5 to 8
    qint32 points() const;
    // The eight cells: "#" empty, a count empty until it reaches 1.
    QStringList cells() const;
};

// The rows of the World Cups' final standings, a player's row found by his
// exact spelling (case and blanks counting), in the order players first
// appear; then ordered by points, highest first (equal points keep that
// order).
std::vector<MedalRow> medalTable();

class frmMedals : public QDialog {
    Q_OBJECT

  public:
    explicit frmMedals(QWidget* parent = nullptr);

    ui::FlexGrid* grdMedals = nullptr;
    QPushButton* chbExit = nullptr;
    std::array<QPushButton*, 2> chbExport{};

    void Init();
    void FillMedalTable();
    void chbExport_Click(int index);
};

}  // namespace orvex::windows

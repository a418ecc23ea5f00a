#pragma once
// The World Cup medal table: every player placed in the first eight of any
// of World Cups I to XI, with his firsts, seconds, thirds, fourths and
// places 5 to 8, ranked by a points score weighing them 100, 40, 15, 4, 1.

#include <QDialog>
#include <QPushButton>
#include <array>
#include <vector>

#include "platform/db/Database.h"
#include "platform/ui/FlexGrid.h"
#include "windows/reads/MedalsReads.h"

namespace orvex::windows {

class frmMedals : public QDialog {
    Q_OBJECT

  public:
    explicit frmMedals(QWidget* parent = nullptr);

    ui::FlexGrid* grdMedals = nullptr;
    QPushButton* chbExit = nullptr;
    std::array<QPushButton*, 2> chbExport{};

    void Init(db::Database& db);
    void FillMedalTable(db::Database& db);
    void chbExport_Click(int index);
};

}  // namespace orvex::windows

#pragma once
// The World Cups view (view 3): a World Cup's phases with their tables and
// games.

#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "views/ViewFrame.h"

namespace orvex::views {

class WorldCupsView : public ViewFrame {
    Q_OBJECT

  public:
    WorldCupsView(FrameServices& frame, QWidget* parent);

    std::array<ui::ComboBox*, 2> cmbWC{};  // 0 the World Cup, 1 its phase
    std::array<QPushButton*, 2> chbWC{};   // "Playoff Tree", "PlayOut Tree"
    QPushButton* chbWCMedals = nullptr;
    std::array<QFrame*, 2> fraWC{};
    std::array<QLabel*, 2> lblWC{};
    std::array<ui::FlexGrid*, 2> grdWC{};
    QLabel* lblWCFilter = nullptr;
    ui::ComboBox* cmbWCFilter = nullptr;

    void layoutView(double W, double H) override;

  private:
    void cmbWC_Click(int index);
};

}  // namespace orvex::views

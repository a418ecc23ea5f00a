#pragma once
// The Misc Stats view (view 4): figures over the whole game history and the
// holders of the individual records.

#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/ui/FlexGrid.h"
#include "views/ViewFrame.h"

namespace orvex::views {

class MiscStatsView : public ViewFrame {
    Q_OBJECT

  public:
    MiscStatsView(FrameServices& frame, QWidget* parent);

    std::array<QFrame*, 3> fraMisc{};
    std::array<QLabel*, 5> lblMisc{};
    std::array<ui::FlexGrid*, 4> grdMisc{};
    QPushButton* chbMiscTop = nullptr;

    static const std::array<const char*, 5>& generalLabels();

    // Fills the four grids (the view's own work; until then it changes
    // nothing).
    void CalcMiscStats() {}

    void layoutView(double W, double H) override;

  private:
    void grdMisc_RowColChange(int index);
};

}  // namespace orvex::views

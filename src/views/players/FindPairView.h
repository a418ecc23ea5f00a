#pragma once
// The Find Pair view (view 5): the head-to-head record of two players.

#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "views/ViewFrame.h"

namespace orvex::views {

class FindPairView : public ViewFrame {
    Q_OBJECT

  public:
    FindPairView(FrameServices& frame, QWidget* parent);

    std::array<ui::ListBox*, 2> lstPair{};
    QLabel* lblVS = nullptr;
    QPushButton* chbPair = nullptr;
    QFrame* fraPair = nullptr;
    QLabel* lblPair = nullptr;
    ui::FlexGrid* grdPairGames = nullptr;
    std::array<QLabel*, 1> lblPairResults{};
    std::array<ui::ListBox*, 1> lstPairResults{};

    // The analysis of the two chosen players (the press of chbPair, a
    // double-click or Enter in either list with both chosen).
    void ShowPairAnalysis();

    void layoutView(double W, double H) override;

  private:
    bool bothChosen() const;
};

}  // namespace orvex::views

// The World Rankings view's step of the main window's layout.
#include "views/LayoutSupport.h"
#include "views/players/RankingsView.h"

namespace orvex::views {

void RankingsView::layoutView(double W, double H) {
    ui::placeTwips(grdRankings, 120, 500, W - 240, H - 1060);
    // Both filter rows sit in the band under the grid, the labels 60 lower
    // than their combo boxes.
    ui::moveTwips(lblRankingFilter, 120, H - 350);
    ui::moveTwips(cmbRankingFilter, 1320, H - 410);
    ui::moveTwips(cmbRankMonth, W - 120 - ui::widthTwips(cmbRankMonth), H - 410);
    ui::moveTwips(lblRankMonth, ui::leftTwips(cmbRankMonth) - ui::widthTwips(lblRankMonth) - 120,
                  H - 350);
    setColFractions(grdRankings, tenthOf(grdRankings), {0.8, 0.9, 0.9, 2.4, 2.3, 2.3});
}

}  // namespace orvex::views

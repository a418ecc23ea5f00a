// The Player Stats view's step of the main window's layout.
#include "views/LayoutSupport.h"
#include "views/players/PlayerStatsView.h"

namespace orvex::views {

void PlayerStatsView::layoutView(double W, double H) {
    using namespace ui;
    placePickerAndFrame(lstPlayers, txtPlayer, chbPlayerGo, fraPlayerStats, W, H - 1275, H - 1105);
    const double fw = widthTwips(fraPlayerStats);
    const double fh = heightTwips(fraPlayerStats);
    resizeTwips(Label2_1, fw, heightTwips(Label2_1));
    moveTwips(chbVSTheWorld, widthTwips(Label2_1) - widthTwips(chbVSTheWorld), 0);
    moveTwips(chbPlayerRankGraph, 0, 0);
    placeTwips(grdPlayerStats, 120, 420, fw - 240, fh - heightTwips(chbPlayerPositions) - 620);
    setColFractions(grdPlayerStats, tenthOf(grdPlayerStats, 60), {5.9, 3.7});

    // One row of detail buttons 400 above the frame's bottom: "Games" at the
    // grid's left edge, "Opponents" ending at its right edge, "Positions" 60
    // left of "Opponents".
    const double b = roundedTwips(widthTwips(grdPlayerStats) / 3 - 60);
    const double gridLeft = leftTwips(grdPlayerStats);
    placeTwips(chbPlayerGames, gridLeft, fh - 400, b, heightTwips(chbPlayerGames));
    placeTwips(chbPlayerOpponents, gridLeft + widthTwips(grdPlayerStats) - b,
               topTwips(chbPlayerGames), b, heightTwips(chbPlayerOpponents));
    placeTwips(chbPlayerPositions, leftTwips(chbPlayerOpponents) - b - 60, topTwips(chbPlayerGames),
               b, heightTwips(chbPlayerPositions));
}

}  // namespace orvex::views

// The Fantasy League view's step of the main window's layout.
#include "views/LayoutSupport.h"
#include "views/players/FantasyView.h"

namespace orvex::views {

// Later positions are read back from controls that were placed earlier, so the steps must keep
// their order: candidate list, chosen players, buttons, results frame, then the grids inside it.
void FantasyView::layoutView(double W, double H) {
    using namespace ui;
    // With W = 10000 and H = 8000 the list is 2000 wide and 6940 high and ends at 7480, which
    // leaves 520 below it for the filter row.
    placeTwips(lstFantasyPlayers, 180, 540, W / 5, H - 1060);
    const double listLeft = leftTwips(lstFantasyPlayers);
    const double listTop = topTwips(lstFantasyPlayers);
    const double listWidth = widthTwips(lstFantasyPlayers);
    const double listHeight = heightTwips(lstFantasyPlayers);
    moveTwips(lblFantasyFilter, 180, listTop + listHeight + 180);
    moveTwips(cmbFantasyCountry, listLeft + listWidth - widthTwips(cmbFantasyCountry),
              topTwips(lblFantasyFilter) - 60);
    // The chosen players: as wide as the first list, half as high and
    // centred on it, 600 to its right, the league type 60 above.
    placeTwips(lstFantasySelected, listLeft + listWidth + 600,
               listTop + (listHeight - listHeight / 2) / 2, listWidth, listHeight / 2);
    placeTwips(cmbFantasyType, leftTwips(lstFantasySelected),
               topTwips(lstFantasySelected) - heightTwips(cmbFantasyType) - 60, listWidth,
               heightTwips(cmbFantasyType));

    // The buttons stand in the 600 gap between the two lists. Their tops are 400 apart, and the
    // 200 taken off the middle is half such a step: for a list 3470 high, m is 1535 and the tops
    // lie 935, 1335, 1735 and 2135 below the list's top.
    const double a = listLeft + listWidth + 80;
    const double m = roundedTwips(heightTwips(lstFantasySelected) / 2 - 200);
    const double selectedTop = topTwips(lstFantasySelected);
    const double offsets[] = {-600, -200, 200, 600};
    for (size_t i = 0; i < chbFantasyLst.size(); ++i)
        moveTwips(chbFantasyLst[i], a, selectedTop + m + offsets[i]);
    moveTwips(chbFantasyCalc,
              leftTwips(lstFantasySelected) +
                  (widthTwips(lstFantasySelected) - widthTwips(chbFantasyCalc)) / 2,
              selectedTop + heightTwips(lstFantasySelected) + 120);

    // The results take the width that is left, with a margin of 120 on both sides.
    const double r = leftTwips(lstFantasySelected) + widthTwips(lstFantasySelected) + 120;
    placeTwips(fraFantasyResults, r, 540, W - r - 120, heightTwips(lstFantasyPlayers));
    const double fw = widthTwips(fraFantasyResults);
    const double fh = heightTwips(fraFantasyResults);
    placeTwips(grdFantasyGames, 120, 320, fw - 240, fh / 2);
    setColFractions(grdFantasyGames, tenthOf(grdFantasyGames, 240), {3, 3, 2, 2});
    const double t = topTwips(grdFantasyGames) + heightTwips(grdFantasyGames) + 120;
    // The table gets what the games grid leaves: in a frame 6940 high, t is 320 + 3470 + 120 =
    // 3910 and the height 2910.
    placeTwips(grdFantasyTable, 120, t, fw - 240, fh - t - 120);
    const double u = tenthOf(grdFantasyTable);
    setColWidths(grdFantasyTable, {0.6 * u, 2.7 * u - 160, u, u, u, u, u, 1.2 * u});
    placeTwips(lblFantasyResults, 0, 0, fw, heightTwips(lblFantasyResults));
}

}  // namespace orvex::views

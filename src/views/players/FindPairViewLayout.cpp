// The Find Pair view's step of the main window's layout.
#include "views/LayoutSupport.h"
#include "views/players/FindPairView.h"

namespace orvex::views {

void FindPairView::layoutView(double W, double H) {
    using namespace ui;
    // Two equally high player lists, the lower one ending 120 above the
    // frame's bottom.
    placeTwips(lstPair[0], 180, 540, W / 3, H / 2 - 660);
    const double top0 = topTwips(lstPair[0]);
    const double height0 = heightTwips(lstPair[0]);
    placeTwips(lstPair[1], 180, H - height0 - 120, W / 3, height0);
    moveTwips(lblVS, leftTwips(lstPair[0]) + (widthTwips(lstPair[0]) - widthTwips(lblVS)) / 2,
              top0 + height0 + 120);
    // ">" at the lists' right edge, centred in the gap between them.
    const double g =
        (topTwips(lstPair[1]) - height0 - top0 - heightTwips(chbPair)) / 2 + height0 + top0;
    moveTwips(chbPair, leftTwips(lstPair[0]) + widthTwips(lstPair[0]) - widthTwips(chbPair), g);

    const double p = roundedTwips(W - widthTwips(lstPair[0]) - 540);
    placeTwips(fraPair, W - p - 180, top0, p, H - 800);
    const double fw = widthTwips(fraPair);
    const double fh = heightTwips(fraPair);
    placeTwips(lblPair, 0, 0, fw, heightTwips(lblPair));
    placeTwips(grdPairGames, 120, 320, fw - 240, fh / 3 * 2 - 420);
    setColFractions(grdPairGames, tenthOf(grdPairGames), {0.8, 2.2, 2.2, 0.8, 0.8, 2.8});
    const double gridBottom = topTwips(grdPairGames) + heightTwips(grdPairGames);
    placeTwips(lstPairResults[0], 120, gridBottom + 380, widthTwips(grdPairGames),
               fh - gridBottom - 500);
    placeTwips(lblPairResults[0], 120, topTwips(lstPairResults[0]) - 225,
               widthTwips(lstPairResults[0]), heightTwips(lblPairResults[0]));
}

}  // namespace orvex::views

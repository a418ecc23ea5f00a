// The Misc Stats view's step of the main window's layout.
#include "views/LayoutSupport.h"
#include "views/players/MiscStatsView.h"

namespace orvex::views {

void MiscStatsView::layoutView(double W, double H) {
    using namespace ui;
    const double w0 = roundedTwips(W / 2 - 360);
    const double w1 = roundedTwips(W - w0 - 240);
    const double s = (H - 540) / 2 - 120;
    placeTwips(fraMisc[0], 120, 540, w0, H - 720);
    placeTwips(fraMisc[1], leftTwips(fraMisc[0]) + widthTwips(fraMisc[0]) + 60, 540, w1, s);
    placeTwips(fraMisc[2], leftTwips(fraMisc[1]),
               topTwips(fraMisc[1]) + heightTwips(fraMisc[1]) + 60, w1, s);
    for (size_t i = 0; i < 3; ++i)
        placeTwips(lblMisc[i], 0, 0, widthTwips(fraMisc[i]), heightTwips(lblMisc[i]));
    for (size_t i = 1; i <= 2; ++i)
        placeTwips(grdMisc[i], 120, 320, widthTwips(fraMisc[i]) - 240,
                   heightTwips(fraMisc[i]) - 420);

    // The general figures keep exactly their five rows' height at every
    // size; the records grid below takes the rest of the frame.
    const double fw = widthTwips(fraMisc[0]);
    const qint32 rowHeight = grdMisc[0]->RowHeight(0);
    placeTwips(grdMisc[0], 60, 620, fw - 180, 5 * rowHeight + 10);
    const double t = topTwips(grdMisc[0]) + heightTwips(grdMisc[0]) + 400;
    placeTwips(grdMisc[3], 60, t, fw - 180, heightTwips(fraMisc[0]) - t - 120);
    placeTwips(lblMisc[3], leftTwips(grdMisc[3]), topTwips(grdMisc[3]) - 255,
               widthTwips(grdMisc[3]), heightTwips(lblMisc[3]));
    placeTwips(lblMisc[4], leftTwips(grdMisc[0]), topTwips(grdMisc[0]) - 255,
               widthTwips(grdMisc[0]), heightTwips(lblMisc[4]));
    moveTwips(chbMiscTop, leftTwips(lblMisc[3]) + widthTwips(lblMisc[3]) - widthTwips(chbMiscTop),
              topTwips(lblMisc[3]));
    // The button lies on the records' header bar.
    chbMiscTop->raise();

    for (size_t i : {0u, 3u}) setColFractions(grdMisc[i], tenthOf(grdMisc[i]), {5.5, 4.5});
    for (size_t i : {1u, 2u})
        setColFractions(grdMisc[i], tenthOf(grdMisc[i]), {0.8, 1.9, 1.9, 1, 1, 1, 2});
}

}  // namespace orvex::views

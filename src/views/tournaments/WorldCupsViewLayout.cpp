// The World Cups view's step of the main window's layout.
#include "views/LayoutSupport.h"
#include "views/tournaments/WorldCupsView.h"

namespace orvex::views {

void WorldCupsView::layoutView(double W, double H) {
    using namespace ui;
    const double h = roundedTwips((H - 1300) / 2);
    placeTwips(cmbWC[0], 120, 540, W / 2 - 240, heightTwips(cmbWC[0]));
    placeTwips(cmbWC[1], leftTwips(cmbWC[0]) + widthTwips(cmbWC[0]) + 240, 540, W / 2 - 240,
               heightTwips(cmbWC[1]));
    placeTwips(chbWC[0], 120, 900, widthTwips(cmbWC[0]) / 2, heightTwips(chbWC[0]));
    placeTwips(chbWC[1], widthTwips(chbWC[0]) + 120, 900, widthTwips(cmbWC[0]) / 2,
               heightTwips(chbWC[1]));
    // Two equally high frames 80 apart, the games frame ending 160 above
    // the view frame's bottom.
    placeTwips(fraWC[0], 120, 1380, W - 240, h - 160);
    placeTwips(fraWC[1], 120, H - h, W - 240, h - 160);
    // In the title bar, 100 left of the view's "i" button.
    moveTwips(chbWCMedals, W - helpButtonWidth(*this) - 160 - widthTwips(chbWCMedals), 0);

    placeTwips(grdWC[0], 120, 320, widthTwips(fraWC[0]) - 240, heightTwips(fraWC[0]) - 620);
    const double u = tenthOf(grdWC[0]);
    setColWidths(grdWC[0], {0.9 * u, 2 * u - 140, 0.9 * u, u, u, u, u, u, u});

    ui::FlexGrid* games = grdWC[1];
    placeTwips(games, 120, 320, widthTwips(fraWC[1]) - 240,
               heightTwips(fraWC[1]) - 500 - heightTwips(cmbWCFilter));
    // The Extra column shows only while some game of the phase has a text
    // in it; a refill by the player filter keeps the widths of this run.
    if (games->LastColHasText())
        setColFractions(games, tenthOf(games, 320), {2.5, 2.5, 2, 2, 1});
    else
        setColFractions(games, tenthOf(games, 320), {3, 3, 2, 2, 0});

    for (size_t i = 0; i < 2; ++i)
        placeTwips(lblWC[i], 0, 0, widthTwips(fraWC[i]), heightTwips(lblWC[i]));
    moveTwips(cmbWCFilter, leftTwips(games) + widthTwips(games) - widthTwips(cmbWCFilter),
              topTwips(games) + heightTwips(games) + 60);
    moveTwips(lblWCFilter, leftTwips(cmbWCFilter) - widthTwips(lblWCFilter),
              topTwips(cmbWCFilter) + 20);
}

}  // namespace orvex::views

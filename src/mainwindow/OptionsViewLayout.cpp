// The Options view's step of the main window's layout.
#include "mainwindow/OptionsView.h"

namespace orvex::mainwindow {

void OptionsView::layoutView(double W, double H) {
    using namespace ui;
    // The about lines span the frame, 320 apart, the first 2000 above the
    // frame's bottom; the others follow the place the first one reports.
    for (QLabel* line : lblOpt) placeTwips(line, 0, topTwips(line), W, heightTwips(line));
    moveTwips(lblOpt[0], 0, H - 2000);
    for (size_t i = 1; i < lblOpt.size(); ++i)
        moveTwips(lblOpt[i], 0, topTwips(lblOpt[0]) + 320.0 * static_cast<double>(i));
    placeTwips(shpOpt, 120, 2820, W - 240, heightTwips(shpOpt));
    placeTwips(lblOptInfo, leftTwips(shpOpt) + 120, topTwips(shpOpt) + 100,
               widthTwips(shpOpt) - 180, heightTwips(shpOpt) - 200);
    // A column of buttons whose right edge lies 320 from the frame's.
    for (QPushButton* button : {chbApplyOptions, chbChangeDB, chbDBRecalc, chbDbUpdateOnline})
        moveTwips(button, W - widthTwips(button) - 320, topTwips(button));
}

}  // namespace orvex::mainwindow

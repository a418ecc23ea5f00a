#pragma once
// What every view's step of the main window's layout shares: the column
// widths, computed in floating point from the grid's reported width and
// rounded once, at the end.

#include <initializer_list>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "views/ViewFrame.h"

namespace orvex::views {

// Columns 0, 1, ... get the widths given in twips, each rounded to the
// nearest whole twip (halves to the even neighbour); a width the grid has no
// column for is left out.
inline void setColWidths(ui::FlexGrid* grid, std::initializer_list<double> widths) {
    int col = 0;
    for (double width : widths) {
        if (col >= grid->Cols()) break;
        grid->setColWidth(col++, ui::roundedTwips(width));
    }
}

// Column k gets unit x fractions[k], rounded as above.
inline void setColFractions(ui::FlexGrid* grid, double unit,
                            std::initializer_list<double> fractions) {
    int col = 0;
    for (double fraction : fractions) {
        if (col >= grid->Cols()) break;
        grid->setColWidth(col++, ui::roundedTwips(unit * fraction));
    }
}

// The unit of most grids: a tenth of the width the grid reports after its
// move, less a fixed part where the grid keeps one free.
inline double tenthOf(const ui::FlexGrid* grid, double reserved = 0) {
    return (ui::widthTwips(grid) - reserved) / 10.0;
}

// The Player Stats and Country Stats views: the list on the left, a third
// of the frame wide; under it the name box, 60 below the height the list
// reports, with the ">" button ending at the list's right edge; and the
// statistics frame 400 right of the list, ending 160 from the view frame's
// right edge.
inline void placePickerAndFrame(QWidget* list, QWidget* nameBox, QWidget* go, QWidget* frame,
                                double W, double listHeight, double frameHeight) {
    using namespace ui;
    placeTwips(list, 180, 540, W / 3, listHeight);
    placeTwips(nameBox, 180, heightTwips(list) + 600, widthTwips(list) - 500, heightTwips(nameBox));
    moveTwips(go, leftTwips(list) + widthTwips(list) - widthTwips(go), topTwips(nameBox));
    const double x = roundedTwips(widthTwips(list) + leftTwips(list) + 400);
    placeTwips(frame, x, topTwips(list), W - x - 160, frameHeight);
}

// The width of the view's "i" button (every "i" button keeps 315).
inline double helpButtonWidth(const ViewFrame& view) {
    return view.chbPlayerHelp ? ui::widthTwips(view.chbPlayerHelp) : 315;
}

}  // namespace orvex::views

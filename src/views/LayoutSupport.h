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

// The width of the view's "i" button (every "i" button keeps 315).
inline double helpButtonWidth(const ViewFrame& view) {
    return view.chbPlayerHelp ? ui::widthTwips(view.chbPlayerHelp) : 315;
}

}  // namespace orvex::views

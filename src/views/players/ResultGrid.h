#pragma once
// A filled result grid shows no data row highlighted: its selection goes
// onto the header row, across every column.

#include "platform/ui/FlexGrid.h"

namespace orvex::views {

inline void selectResultHeader(ui::FlexGrid& grid) {
    grid.setRow(0);
    grid.setCol(0);
    grid.setRowSel(0);
    grid.setColSel(grid.Cols() - 1);
}

}  // namespace orvex::views

#pragma once
// How the Tournaments and World Cups views put the rows of a read into a
// result grid.

#include <functional>
#include <vector>

#include "platform/db/Database.h"
#include "platform/ui/FlexGrid.h"

namespace orvex::views {

// The selection on the header row, across every column, so that no data row
// is highlighted.
void selectHeaderRow(ui::FlexGrid* grid);

// Cuts the grid to its header row, so that a read that fails leaves no rows
// of what was shown before, then puts the read's rows under it (field k in
// column k, a Null as an empty cell) and selects the header row.
void fillRows(ui::FlexGrid* grid, const std::function<std::vector<db::Row>()>& read);

}  // namespace orvex::views

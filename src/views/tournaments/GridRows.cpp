/*
 * Fills a result grid from a read, record r going to grid row r + 1, and parks the selection on
 * row 0.
 */
#include "views/tournaments/GridRows.h"

namespace orvex::views {

void selectHeaderRow(ui::FlexGrid* grid) {
    grid->setRow(0);
    grid->setCol(0);
    grid->setColSel(grid->Cols() - 1);
}

void fillRows(ui::FlexGrid* grid, const std::function<std::vector<db::Row>()>& read) {
    ui::FlexGrid::FillGuard fill(*grid);
    grid->setRows(1);
    const std::vector<db::Row> rows = read();
    grid->setRows(static_cast<int>(rows.size()) + 1);
    const int cols = grid->Cols();
    for (size_t r = 0; r < rows.size(); ++r) {
        const db::Row& row = rows[r];
        // Stops at the shorter of grid and record: with five fields and three columns, the last
        // two fields are not shown.
        for (int c = 0; c < cols && c < static_cast<int>(row.size()); ++c) {
            const QVariant& value = row[static_cast<size_t>(c)];
            grid->setTextMatrix(static_cast<int>(r) + 1, c,
                                value.isNull() ? QString() : value.toString());
        }
    }
    selectHeaderRow(grid);
}

}  // namespace orvex::views

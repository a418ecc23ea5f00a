#pragma once
// What the window and view tests read back from their controls: a grid's
// rows and a list's items as texts, and texts printed readably in failures.

#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <ostream>

#include "platform/text/GridCells.h"

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace orvex::test {

// Each row of a grid from firstRow on (the header row is row 0), its cells
// "|"-joined (columns 0 to lastCol, -1 all).
inline QStringList gridRows(const text::GridCells* grid, int lastCol = -1, int firstRow = 1) {
    QStringList rows;
    const int last = lastCol < 0 ? grid->Cols() - 1 : lastCol;
    for (int r = firstRow; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c <= last; ++c) cells << grid->TextMatrix(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// One column of a grid from firstRow on.
inline QStringList gridColumn(const text::GridCells* grid, int col, int firstRow = 1) {
    QStringList cells;
    for (int r = firstRow; r < grid->Rows(); ++r) cells << grid->TextMatrix(r, col);
    return cells;
}

// The items of a list or combo box, in their order.
inline QStringList listItems(const text::ListItems* list) {
    QStringList items;
    for (int i = 0; i < list->ListCount(); ++i) items << list->List(i);
    return items;
}

}  // namespace orvex::test

#pragma once
// Values as the grids show them, and the grids' numeric order, for the reads
// that fill grids: a database value as a cell's text, the shared texts of
// the whole numbers that fill most cells of a long list, and the number a
// cell's text stands for when a list is sorted before it is shown.

#include <QString>
#include <QStringView>
#include <QVariant>
#include <algorithm>
#include <utility>
#include <vector>

namespace orvex::reads {

// A database value as a cell shows it: Null is an empty text.
QString cellText(const QVariant& value);

// A whole number as a cell shows it. The goals, differences and places that
// fill most cells of a long list are made once and shared, not made again
// for every row.
QString numberText(qint64 n);

// A cell's text as a number, as the grids' numeric sort reads it: the user's
// decimal separator stands for the point, and a text that is no number is
// 0. Lists sorted before they are shown sort by it, so that they come in the
// order the grid's own sort would give them.
class CellNumbers {
  public:
    CellNumbers();
    double operator()(QStringView text) const;

  private:
    QString point_;
};

// Sorts rows stably by the number of one cell of each (cell(row) gives its
// text), read as CellNumbers reads it: the grids' numeric sort, made before
// the grid is filled.
template <class Row, class Cell>
void sortByNumber(std::vector<Row>& rows, Cell cell, bool descending) {
    const CellNumbers number;
    std::vector<std::pair<double, size_t>> keys;
    keys.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) keys.emplace_back(number(cell(rows[i])), i);
    std::stable_sort(keys.begin(), keys.end(), [descending](const auto& a, const auto& b) {
        return descending ? a.first > b.first : a.first < b.first;
    });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
    rows = std::move(sorted);
}

}  // namespace orvex::reads

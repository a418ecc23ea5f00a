#pragma once
// The cells of a FlexGrid, in the grid's own numbering: every row of the
// grid, the header row included, each with its cells' texts and looks
// (alignment, bold, and for a header cell whether its text wraps). The
// grid's table view shows the rows below the fixed row as its rows and the
// fixed row through its horizontal header; FlexGrid alone changes it.
//
// The texts of a fill are the lines the caller hands over, kept as they
// come: a row's list of texts is a line, shared with whoever else holds it.
// Rows that a change drops are many thousands of small blocks of memory in
// a large grid; above a few thousand they are freed a slice at a time while
// the program waits for the user, after the new rows are drawn.

#include <QAbstractTableModel>
#include <QBasicTimer>
#include <QBrush>
#include <QByteArray>
#include <QFont>
#include <QStringList>
#include <vector>

namespace orvex::ui {

class GridModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    // One row: the texts of its cells, column 0 first (a short list leaves
    // its last cells empty), and one look byte per cell (empty while every
    // cell of the row has the plain look).
    struct Row {
        QStringList texts;
        QByteArray looks;
    };

    explicit GridModel(QObject* parent = nullptr);

    // The grid's Rows() and Cols(); rows never fall below the fixed rows.
    int rows() const { return static_cast<int>(rows_.size()); }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setRows(int rows);
    // Columns beyond the new count are dropped with their texts and looks.
    void setCols(int cols);
    // Row 0 becomes the header row (1) or a data row (0); every row keeps
    // its texts and its number.
    void setFixedRows(int rows);
    void setFixedCols(int cols);
    // Appends one data row per line, its texts beyond cols() dropped.
    void appendRows(std::vector<QStringList> lines);
    // Puts the data rows in a new order: data row i becomes the one that
    // stood at order[i] (counted from the first data row), with its looks.
    void reorderDataRows(const std::vector<size_t>& order);

    // Out of the grid: an empty text, the plain look.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    int alignment(int row, int col) const;
    bool bold(int row, int col) const;
    // Formats the cells from (top, left) to (bottom, right), both included.
    void setAlignment(int top, int left, int bottom, int right, int alignment);
    void setBold(int top, int left, int bottom, int right, bool bold);
    bool headerWraps(int col) const;
    void setHeaderWraps(int col, bool wraps);
    // The alignment a view draws the cell's text with.
    Qt::Alignment drawnAlignment(int row, int col) const;

    // What the look of the cells is drawn with: the grid's font (bold cells
    // in its bold form) and the fixed column's background.
    void setLook(const QFont& font, const QBrush& fixedBackground);
    QFont cellFont(int row, int col) const;

    // The view's index of a data cell; invalid for the header row and
    // outside the grid.
    QModelIndex cellIndex(int row, int col) const;

    // While changes are held (a FlexGrid::FillGuard), the cells that change
    // are told to the view as one change when the last hold ends.
    void holdChanges();
    void releaseChanges();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    bool inside(int row, int col) const {
        return row >= 0 && row < rows() && col >= 0 && col < cols_;
    }
    char look(int row, int col) const;
    void setLookBits(int top, int left, int bottom, int right, char mask, char bits);
    // Tells the view that the cells from (top, left) to (bottom, right)
    // changed, data cells and header cells alike.
    void cellsChanged(int top, int left, int bottom, int right);
    void everythingChanged();
    // Drops the rows from first on; a large number is freed in slices.
    void dropRows(size_t first);

    std::vector<Row> rows_;
    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    QFont font_;
    QFont boldFont_;
    QBrush fixedBackground_;
    int holds_ = 0;
    bool changedWhileHeld_ = false;
    // Dropped rows waiting to be freed, as they were dropped, and the timer
    // that frees them.
    std::vector<std::vector<Row>> released_;
    QBasicTimer releaseTimer_;
};

}  // namespace orvex::ui

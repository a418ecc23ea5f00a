#pragma once
// The flexible grid every table of the program is shown in: a QTableView
// over a model of its own (GridModel) that holds every row of the grid. The
// views, the detail windows and the exporters all speak to it in rows and
// columns that count the header row and the label column, and its events
// are the ones their handlers are written for:
//
// - Rows() and Cols() count the fixed row and column. With FixedRows 1,
//   row 0 is the header row: it is drawn by the table's horizontal header,
//   so that it stays in view while the data rows scroll. With FixedRows 0 the
//   grid has no header row; FixedCols 1 makes column 0 a fixed label column,
//   drawn in the colour of the window's buttons and never selected.
// - TextMatrix(r, c) reads and writes any cell, the header row included.
// - ColWidth and RowHeight are in twips; a column of width 0 is hidden and
//   reads back 0.
// - Row, Col, RowSel and ColSel: the current cell and the end of the
//   selection. Moving the current cell raises RowColChange, also from code.
// - setCellFontBold and setCellAlignment format every cell of the selection.
// - Sort() orders the data rows by one column, stable, never moving the
//   header row.
// - A cell whose text does not fit its place (a long name in a narrow
//   column) shows its whole text as a tooltip when hovered; cellTextFits
//   tells which cells do.
// - MouseRow and MouseCol: the cell under the pointer at the last mouse
//   event. Events: Click, DblClick, MouseDown(button, shift, x, y) with the
//   buttons 1 left, 2 right, 4 middle, the shift state 1 Shift, 2 Ctrl,
//   4 Alt and the point in twips; KeyDown(key, shift) with Qt's key code.
// - The arrow keys, Page Up/Down, Home and End move the current cell; Tab
//   and Shift+Tab move on to the window's next or previous control. Getting
//   the focus leaves the current cell where it is.
//
// The exporters read the grid through text::GridCells; Name() is the
// objectName, the control's name in its window's design.
//
// A grid of tens of thousands of rows fills in a moment: setDataRows keeps
// the lines it is given as the grid's rows, and the grid draws and answers
// them from there. Typing in the grid moves the current cell down its
// column to the next cell that starts with the letters typed, as in any
// table.

#include <QElapsedTimer>
#include <QStringList>
#include <QTableView>
#include <vector>

#include "platform/text/GridCells.h"

class QHelpEvent;

namespace orvex::ui {

class GridModel;

class FlexGrid : public QTableView, public text::GridCells {
    Q_OBJECT

  public:
    // Cell alignments, numbered as the views store and pass them.
    enum Alignment {
        AlignLeftTop = 0,
        AlignLeftCenter = 1,
        AlignLeftBottom = 2,
        AlignCenterTop = 3,
        AlignCenterCenter = 4,
        AlignCenterBottom = 5,
        AlignRightTop = 6,
        AlignRightCenter = 7,
        AlignRightBottom = 8,
        AlignGeneral = 9,
    };
    enum SortOrder { NumericAscending, NumericDescending, TextAscending };

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // text::GridCells
    int Rows() const override;
    int Cols() const override;
    QString TextMatrix(int row, int col) const override;
    int ColWidth(int col) const override;
    QString Name() const override { return objectName(); }

    void setRows(int rows);
    // Fills the grid with rows of texts at once, as a large result is shown:
    // the data rows below the fixed row are replaced by one row per line,
    // each line's texts in columns 0, 1, ... (a short line leaves its last
    // cells empty, texts beyond Cols() are dropped). The cells are as
    // setTextMatrix would make them, repainting waits until the last row is
    // in, and the events are those of setRows(FixedRows()) followed by
    // setRows(FixedRows() + the number of lines). The grid keeps the lines
    // as they are (their texts are shared, not copied).
    void setDataRows(std::vector<QStringList> lines);
    void setCols(int cols);
    int FixedRows() const;
    int FixedCols() const;
    void setFixedRows(int rows);  // 0 or 1
    void setFixedCols(int cols);
    void setTextMatrix(int row, int col, const QString& text);
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);

    int Row() const { return row_; }
    int Col() const { return col_; }
    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    // Setting Row or Col makes the selection that one cell; the views set
    // the current cell first and then stretch the selection from it.
    void setRow(int row);
    void setCol(int col);
    void setRowSel(int row);
    void setColSel(int col);

    // Format every cell of the selection (Row..RowSel x Col..ColSel).
    void setCellFontBold(bool bold);
    void setCellAlignment(int alignment);
    // One cell, without touching the selection.
    void setCellBold(int row, int col, bool bold);
    bool CellBold(int row, int col) const;
    void setCellAlign(int row, int col, int alignment);
    int CellAlign(int row, int col) const;

    // Stable sort of the data rows (below the fixed rows) by column keyCol.
    // A text that is not a number sorts as 0 in the numeric orders.
    void Sort(int keyCol, SortOrder order);

    // The cell's text shows whole in its place: within the header's margins
    // for the header row, within the cell's own text margins for a data row,
    // on one line or, where the cell wraps, on the lines its height holds. A
    // cell of a hidden column shows nothing and counts as fitting.
    bool cellTextFits(int row, int col) const;

    // Some data row (below the header row) holds a text in the last column:
    // the games grids show their "Extra" column then.
    bool LastColHasText() const;

    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    // The header row's text in column col wraps onto more lines, in a
    // header row made taller for it.
    void setHeaderWraps(int col, bool wraps);

    // The place of a cell on the screen, in the coordinates of the widget
    // that draws it: the viewport for a data row, the horizontal header's
    // viewport for the header row. Empty outside the grid and for a hidden
    // column.
    QRect cellRect(int row, int col) const;

    void keyboardSearch(const QString& search) override;

    // Filling many rows: no repaint and no events until the last guard ends.
    class FillGuard {
      public:
        explicit FillGuard(FlexGrid& grid);
        ~FillGuard();
        FillGuard(const FillGuard&) = delete;
        FillGuard& operator=(const FillGuard&) = delete;

      private:
        FlexGrid& grid_;
        bool updates_;
        bool signals_;
    };

  signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, double x, double y);
    void KeyDown(int key, int shift);
    void RowColChange();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void syncSelection();
    void updateScrollBars();
    void moveCurrent(int row, int col, bool raise);
    void onQtCurrentChanged(const QModelIndex& current);
    void trackMouse(QObject* watched, const QPoint& pos);
    // Shows the whole text of a cut-off cell under the pointer; false when
    // the cell there fits (the grid's own tooltip then shows as usual).
    bool showWholeCellText(QObject* watched, const QHelpEvent& event);
    // Gives the model the grid's font and colours, as they are now.
    void passLook();

    GridModel* cells_;
    std::vector<int> colWidths_;  // twips, as set
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;
    int mouseRow_ = 0;
    int mouseCol_ = 0;
    // Set while the grid itself moves Qt's current cell: the move is the
    // grid's, told (or not) by the grid.
    bool syncing_ = false;
    // The letters typed so far and when the last one came.
    QString typed_;
    QElapsedTimer typedTime_;
};

}  // namespace orvex::ui

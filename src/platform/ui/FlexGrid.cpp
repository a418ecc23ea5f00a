/*
 * Shows a table through Qt's table view while counting rows with the fixed header row included, so
 * with one fixed row Qt's row 0 is grid row 1. The texts and cell formats live in the GridModel;
 * the grid itself holds the current cell (row_, col_), the opposite corner of the selection
 * (rowSel_, colSel_) and the column widths in twips. Changes made by code go through moveCurrent
 * and syncSelection out to Qt, and the user's moves come back through onQtCurrentChanged. The flag
 * syncing_ keeps the first path from setting off the second. Mouse events are caught by an event
 * filter on both viewports.
 */
#include "platform/ui/FlexGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolTip>
#include <algorithm>
#include <numeric>

#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WholeText.h"

namespace orvex::ui {

namespace {

// A new column's width and a row's height, in twips, as the window designs
// size their grids: a line of the program's text and a little room around it.
constexpr int kDefaultColWidth = 975;
constexpr int kDefaultRowHeight = 240;

}  // namespace

// The model must be set before the rest: setModel creates the selection model that the connection
// at the end listens to, and the width loop needs the model's columns. Setting another model later
// would bring a new selection model, to which onQtCurrentChanged is not connected.
FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), cells_(new GridModel(this)) {
    setModel(cells_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the window's next control; the arrows move
    // inside it.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(twipsToPixels(kDefaultRowHeight));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setFixedHeight(twipsToPixels(kDefaultRowHeight) + 2);
    passLook();
    colWidths_.assign(static_cast<size_t>(cells_->cols()), kDefaultColWidth);
    for (int c = 0; c < cells_->cols(); ++c) setColumnWidth(c, twipsToPixels(kDefaultColWidth));
    viewport()->installEventFilter(this);
    // Without tracking, Qt sends moves only while a button is held, and mouseRow_ and mouseCol_
    // would not follow a pointer that merely passes over the cells.
    viewport()->setMouseTracking(true);
    horizontalHeader()->viewport()->installEventFilter(this);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { onQtCurrentChanged(current); });
}

FlexGrid::~FlexGrid() = default;

int FlexGrid::Rows() const { return cells_->rows(); }
int FlexGrid::Cols() const { return cells_->cols(); }
int FlexGrid::FixedRows() const { return cells_->fixedRows(); }
int FlexGrid::FixedCols() const { return cells_->fixedCols(); }

// Hands the model the grid's font and button colour. It runs once from the constructor and again
// from changeEvent, so that a later change of font or palette reaches the model too.
void FlexGrid::passLook() { cells_->setLook(font(), palette().color(QPalette::Button)); }

void FlexGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) passLook();
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
    // Qt's view makes a cell current when it gets the focus with no cell
    // selected (the header row current, or a cell of the fixed column): the
    // grid's current cell stays where the view or the user put it.
    syncing_ = true;
    QTableView::focusInEvent(event);
    syncing_ = false;
    // Qt may have moved its own current index during the call above, unheard because of the flag;
    // this sets it back to row_ and col_.
    syncSelection();
}

QString FlexGrid::TextMatrix(int row, int col) const { return cells_->text(row, col); }

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    cells_->setText(row, col, text);
}

// Answers from the stored twips and not from Qt's pixels, so a caller reads back the width it set,
// without rounding; 0 means a hidden column or one outside the grid.
int FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= Cols()) return 0;
    return colWidths_[static_cast<size_t>(col)];
}

// A width of 0 or less hides the column and is stored as 0; a later positive width shows it again.
// A column outside the grid is ignored.
void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= Cols()) return;
    twips = std::max(0, twips);
    colWidths_[static_cast<size_t>(col)] = twips;
    setColumnHidden(col, twips == 0);
    if (twips > 0) setColumnWidth(col, twipsToPixels(twips));
    updateScrollBars();
}

// Heights, unlike column widths, are converted back from pixels, so the result may differ a little
// from the twips that were set. A row to which Qt gives no height, such as one past the end,
// reports the default height.
int FlexGrid::RowHeight(int row) const {
    if (row < FixedRows()) return static_cast<int>(pixelsToTwips(horizontalHeader()->height()));
    const int h = rowHeight(row - FixedRows());
    return static_cast<int>(pixelsToTwips(h > 0 ? h : verticalHeader()->defaultSectionSize()));
}

// The fixed row is Qt's horizontal header and so takes its height there; the others are shifted
// down by FixedRows() to reach Qt's row number. A row past the end changes nothing.
void FlexGrid::setRowHeight(int row, int twips) {
    if (row < FixedRows()) {
        horizontalHeader()->setFixedHeight(twipsToPixels(twips));
    } else if (row < Rows()) {
        QTableView::setRowHeight(row - FixedRows(), twipsToPixels(twips));
    }
    updateScrollBars();
}

// The layouts give a grid exactly the width of its columns (and the general
// figures grid exactly the height of its rows); the control's own border
// then needs no scroll bar.
void FlexGrid::updateScrollBars() {
    const int columns = horizontalHeader()->length();
    const int rows = verticalHeader()->length() +
                     (horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0);
    // width() includes the border. Columns of 300 pixels together in a grid 300 pixels wide get no
    // scroll bar, although the viewport inside the border is narrower than that.
    setHorizontalScrollBarPolicy(columns <= width() ? Qt::ScrollBarAlwaysOff
                                                    : Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(rows <= height() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    updateScrollBars();
}

void FlexGrid::setRows(int rows) {
    // The fixed rows cannot be cut away: setRows(0) on a grid with a header leaves the header.
    rows = std::max(rows, FixedRows());
    syncing_ = true;
    cells_->setRows(rows);
    syncing_ = false;
    // If the current row is gone, it moves to the last one left and RowColChange is raised: row 8
    // cut to 5 rows becomes row 4. If only rowSel_ is out of range, the selection shrinks to the
    // current cell and nothing is raised, since the cell itself has not moved.
    if (row_ >= rows || rowSel_ >= rows) {
        moveCurrent(std::min(row_, rows - 1), col_, true);
    } else {
        syncSelection();
    }
    updateScrollBars();
}

void FlexGrid::setDataRows(std::vector<QStringList> lines) {
    // Dropping the old rows first moves a current cell that stood in them. With one fixed row, a
    // current row of 3 becomes row 0 and RowColChange is raised here, when the grid holds only its
    // header; the handler must not expect the new lines yet. Filling them in raises nothing more,
    // and the current cell stays where this step put it.
    setRows(FixedRows());
    if (lines.empty()) return;
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    // The flag stops any current cell Qt picks while rows are inserted from being taken for a move
    // by the user.
    syncing_ = true;
    cells_->appendRows(std::move(lines));
    syncing_ = false;
    setUpdatesEnabled(updates);
    syncSelection();
    updateScrollBars();
}

void FlexGrid::setCols(int cols) {
    cols = std::max(cols, FixedCols());
    const int old = Cols();
    syncing_ = true;
    cells_->setCols(cols);
    syncing_ = false;
    // The vector must grow before the loop, and the model's column count before both: setColWidth
    // checks against Cols() and then writes into colWidths_.
    colWidths_.resize(static_cast<size_t>(cols), kDefaultColWidth);
    for (int c = old; c < cols; ++c) setColWidth(c, kDefaultColWidth);
    if (col_ >= cols || colSel_ >= cols) {
        moveCurrent(row_, std::min(col_, cols - 1), true);
    } else {
        syncSelection();
    }
}

void FlexGrid::setFixedRows(int rows) {
    // One row is the limit because the fixed row is shown by Qt's single horizontal header.
    rows = std::clamp(rows, 0, 1);
    if (rows == FixedRows()) return;
    syncing_ = true;
    cells_->setFixedRows(rows);
    syncing_ = false;
    horizontalHeader()->setVisible(rows == 1);
    // A current cell that would now lie in the header moves to the first data row, if there is
    // one. This happens without RowColChange.
    if (row_ < rows && Rows() > rows) row_ = rowSel_ = rows;
    syncSelection();
}

void FlexGrid::setFixedCols(int cols) {
    cells_->setFixedCols(cols);
    syncSelection();
}

// Setting the row or the column folds the selection back to one cell. To mark a block, call setRow
// and setCol first and setRowSel and setColSel after them; the other way round the block is lost.
void FlexGrid::setRow(int row) { moveCurrent(row, col_, true); }
void FlexGrid::setCol(int col) { moveCurrent(row_, col, true); }

void FlexGrid::setRowSel(int row) {
    rowSel_ = std::clamp(row, 0, Rows() - 1);
    syncSelection();
}

void FlexGrid::setColSel(int col) {
    colSel_ = std::clamp(col, 0, Cols() - 1);
    syncSelection();
}

// Clamps the target into the grid, using 0 when there are no rows or columns, and drops any wider
// selection.
void FlexGrid::moveCurrent(int row, int col, bool raise) {
    row = std::clamp(row, 0, std::max(0, Rows() - 1));
    col = std::clamp(col, 0, std::max(0, Cols() - 1));
    const bool changed = row != row_ || col != col_;
    row_ = rowSel_ = row;
    col_ = colSel_ = col;
    syncSelection();
    // Raised last, so a handler finds the fields and Qt's selection already in agreement. A
    // handler that sets the same cell again raises nothing, which ends the recursion.
    if (raise && changed) emit RowColChange();
}

// Makes Qt's current index and selection match the four fields. It clears syncing_ at its end, so
// a caller that needs the flag for longer must set it again after this call.
void FlexGrid::syncSelection() {
    syncing_ = true;
    QItemSelectionModel* selection = selectionModel();
    const int fixed = FixedRows();
    if (const QModelIndex current = cells_->cellIndex(row_, col_); current.isValid()) {
        selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    } else {
        selection->clearCurrentIndex();
    }
    // Qt's selection covers data rows only, so the header is cut off the block: with one fixed
    // row, row_ 0 and rowSel_ 4 select rows 1 to 4.
    const int first = std::max(std::min(row_, rowSel_), fixed);
    const int last = std::max(row_, rowSel_);
    const QModelIndex topLeft = cells_->cellIndex(first, std::min(col_, colSel_));
    const QModelIndex bottomRight = cells_->cellIndex(last, std::max(col_, colSel_));
    if (topLeft.isValid() && bottomRight.isValid()) {
        selection->select(QItemSelection(topLeft, bottomRight),
                          QItemSelectionModel::ClearAndSelect);
    } else {
        selection->clearSelection();
    }
    syncing_ = false;
}

// Takes over a move that Qt made itself, by mouse, arrow key or keyboardSearch: Qt's row 2 under
// one fixed row becomes row 3. An invalid index is ignored, so clearing Qt's current cell leaves
// row_ and col_ as they were.
void FlexGrid::onQtCurrentChanged(const QModelIndex& current) {
    if (syncing_ || !current.isValid()) return;
    const int row = current.row() + FixedRows();
    if (row == row_ && current.column() == col_) return;
    row_ = rowSel_ = row;
    col_ = colSel_ = current.column();
    emit RowColChange();
}

// Works on the whole block between the current cell and the selection corner. The corner may lie
// above or to the left of the current cell, hence the minimum and maximum.
void FlexGrid::setCellFontBold(bool bold) {
    cells_->setBold(std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_),
                    std::max(col_, colSel_), bold);
}

void FlexGrid::setCellAlignment(int alignment) {
    cells_->setAlignment(std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_),
                         std::max(col_, colSel_), alignment);
}

// Formats one cell by its position, leaving the current cell and the selection alone and raising
// no RowColChange.
void FlexGrid::setCellBold(int row, int col, bool bold) {
    cells_->setBold(row, col, row, col, bold);
}
bool FlexGrid::CellBold(int row, int col) const { return cells_->bold(row, col); }

void FlexGrid::setCellAlign(int row, int col, int alignment) {
    cells_->setAlignment(row, col, row, col, alignment);
}

int FlexGrid::CellAlign(int row, int col) const { return cells_->alignment(row, col); }

void FlexGrid::setHeaderWraps(int col, bool wraps) { cells_->setHeaderWraps(col, wraps); }

// The rectangle is relative to the viewport that draws the cell: the header's for the fixed row,
// the table's for the rest. It is empty for a hidden column or a cell outside the grid.
QRect FlexGrid::cellRect(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols() || isColumnHidden(col)) return {};
    if (row >= FixedRows()) return visualRect(cells_->cellIndex(row, col));
    const QHeaderView* header = horizontalHeader();
    return {header->sectionViewportPosition(col), 0, header->sectionSize(col), header->height()};
}

// Sorts the data rows by one column and leaves the fixed row in place. The current cell keeps its
// row number, not its content, so another line may stand in it afterwards, and no RowColChange
// tells of it.
void FlexGrid::Sort(int keyCol, SortOrder order) {
    if (keyCol < 0 || keyCol >= Cols()) return;
    FillGuard guard(*this);
    const int fixed = FixedRows();
    const auto rows = static_cast<size_t>(Rows() - fixed);
    // Fractions stand in the cells as the formatter wrote them, with the
    // user's decimal separator.
    const QString point = QLocale().decimalPoint();
    const bool localPoint = point != QLatin1String(".");
    std::vector<QString> keys(rows);
    // Left empty for a text sort, whose comparison reads only the keys.
    std::vector<double> numbers(order == TextAscending ? 0 : rows);
    for (size_t r = 0; r < rows; ++r) {
        keys[r] = cells_->text(static_cast<int>(r) + fixed, keyCol);
        if (order == TextAscending) continue;
        QString number = keys[r];
        if (localPoint) number.replace(point, QStringLiteral("."));
        // With a decimal comma, "3,5" becomes "3.5" and counts as 3.5. A text that is no number,
        // an empty one included, counts as 0 and so stands between negative and positive values.
        numbers[r] = text::parseNumber(number).value_or(0.0);
    }
    // Row numbers are sorted in place of the rows: after the sort, sorted[0] is the old data row
    // that comes first. The stable sort keeps equal keys in their former order, in descending
    // order too, because both comparisons are strict.
    std::vector<size_t> sorted(rows);
    std::iota(sorted.begin(), sorted.end(), size_t{0});
    std::stable_sort(sorted.begin(), sorted.end(), [&](size_t a, size_t b) {
        switch (order) {
            case NumericAscending:
                return numbers[a] < numbers[b];
            case NumericDescending:
                return numbers[a] > numbers[b];
            case TextAscending:
                // Compares by character code and not by the user's language, so "Z" comes before
                // "a".
                return QString::compare(keys[a], keys[b], Qt::CaseSensitive) < 0;
        }
        return false;
    });
    cells_->reorderDataRows(sorted);
    syncSelection();
}

bool FlexGrid::LastColHasText() const {
    for (int r = 1; r < Rows(); ++r)
        if (!TextMatrix(r, Cols() - 1).isEmpty()) return true;
    return false;
}

// Records the cell under the pointer in grid rows. Beside the columns mouseCol_ is -1, and below
// the last row mouseRow_ is -1; that value must not be shifted by FixedRows(), or it would read as
// the header.
void FlexGrid::trackMouse(QObject* watched, const QPoint& pos) {
    if (watched == horizontalHeader()->viewport()) {
        mouseRow_ = 0;
        mouseCol_ = horizontalHeader()->logicalIndexAt(pos.x());
        return;
    }
    const int r = rowAt(pos.y());
    mouseRow_ = r < 0 ? -1 : r + FixedRows();
    mouseCol_ = columnAt(pos.x());
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
    const bool ours = watched == viewport() || watched == horizontalHeader()->viewport();
    if (ours) {
        switch (event->type()) {
            case QEvent::MouseMove: {
                trackMouse(watched, static_cast<QMouseEvent*>(event)->position().toPoint());
                break;
            }
            case QEvent::MouseButtonPress: {
                auto* me = static_cast<QMouseEvent*>(event);
                const QPoint pos = me->position().toPoint();
                // The position is recorded before MouseDown is raised, so that a handler asking
                // for the mouse's cell gets the pressed one. The coordinates sent are relative to
                // the whole grid, in twips, whichever viewport was hit.
                trackMouse(watched, pos);
                const QPoint local = static_cast<QWidget*>(watched)->mapTo(this, pos);
                emit MouseDown(mouseButton(me->button()), shiftState(me->modifiers()),
                               pixelsToTwips(local.x()), pixelsToTwips(local.y()));
                // A right press opens the export menu on the grid's current
                // contents and keeps the current cell where it is: the
                // selection handlers would otherwise run as for a new row.
                if (me->button() == Qt::RightButton) return true;
                break;
            }
            case QEvent::MouseButtonRelease: {
                auto* me = static_cast<QMouseEvent*>(event);
                // Qt has handled the press by now, so for a data cell the current cell has already
                // moved when Click handlers run.
                if (me->button() == Qt::LeftButton) emit Click();
                break;
            }
            case QEvent::ToolTip:
                if (showWholeCellText(watched, *static_cast<QHelpEvent*>(event))) return true;
                break;
            case QEvent::MouseButtonDblClick: {
                auto* me = static_cast<QMouseEvent*>(event);
                trackMouse(watched, me->position().toPoint());
                if (me->button() == Qt::LeftButton) emit DblClick();
                break;
            }
            default:
                break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

// Tells whether the cell shows its text uncut, measured with the font and space it is drawn with.
// Empty texts, hidden columns and rows past the end count as fitting, so they get no tool tip.
bool FlexGrid::cellTextFits(int row, int col) const {
    const QString text = TextMatrix(row, col);
    if (text.isEmpty() || isColumnHidden(col) || row >= Rows()) return true;
    const bool bold = CellBold(row, col);
    if (row < FixedRows()) {
        const QHeaderView* header = horizontalHeader();
        QStyleOptionHeader opt;
        opt.initFrom(header);
        opt.rect = QRect(0, 0, header->sectionSize(col), header->height());
        opt.section = col;
        opt.text = text;
        opt.textAlignment = cells_->drawnAlignment(row, col);
        // The label keeps the header's margins at its sides; upwards the
        // text may use the whole row, as the header draws it centred.
        const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
        return textFits(text, bold ? cells_->cellFont(row, col) : header->font(),
                        QSize(label.width(), opt.rect.height()), cells_->headerWraps(col));
    }
    const QRect place = visualRect(cells_->cellIndex(row, col));
    // Qt's item drawing leaves this margin on both sides of the text: with a style margin of 2, a
    // cell 65 pixels wide has 65 - 2 * 3 = 59 for it.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return textFits(text, cells_->cellFont(row, col),
                    QSize(place.width() - 2 * margin, place.height()), wordWrap());
}

// Shows the full text as a tool tip only where the cell cuts it off. False hands the event on to
// Qt's usual handling.
bool FlexGrid::showWholeCellText(QObject* watched, const QHelpEvent& event) {
    int row = -1;
    int col = -1;
    QRect place;
    if (watched == horizontalHeader()->viewport()) {
        const QHeaderView* header = horizontalHeader();
        col = header->logicalIndexAt(event.pos());
        if (FixedRows() == 0 || col < 0) return false;
        row = 0;
        place = QRect(header->sectionViewportPosition(col), 0, header->sectionSize(col),
                      header->height());
    } else {
        const QModelIndex index = indexAt(event.pos());
        if (!index.isValid()) return false;
        row = index.row() + FixedRows();
        col = index.column();
        place = visualRect(index);
    }
    if (cellTextFits(row, col)) return false;
    // The rectangle ties the tip to its cell: Qt hides it once the pointer leaves that area.
    QToolTip::showText(event.globalPos(), plainToolTip(TextMatrix(row, col)),
                       static_cast<QWidget*>(watched), place);
    return true;
}

// The search a table of items makes, over the grid's texts and with the
// program's own case folding. Letters typed in quick succession make one
// prefix, searched from the current cell on; after a pause, and for one
// letter typed over and over, the search starts below the current cell. It
// wraps round to the top.
void FlexGrid::keyboardSearch(const QString& search) {
    // An empty search ends the one typed so far.
    if (search.isEmpty()) {
        typed_.clear();
        typedTime_.invalidate();
        return;
    }
    const int rows = cells_->rowCount();
    if (rows == 0 || Cols() == 0) return;
    const QModelIndex current = currentIndex();
    const bool startsAnew =
        !typedTime_.isValid() || typedTime_.elapsed() > QApplication::keyboardInputInterval();
    // Restarted at each key, so the interval is measured between two keys and not from the first
    // one.
    typedTime_.start();
    bool skipRow = false;
    if (startsAnew) {
        typed_ = search;
        skipRow = current.isValid();
    } else {
        typed_ += search;
    }
    // The same letter again looks below the current cell.
    if (typed_.size() > 1 && typed_.count(typed_.back()) == typed_.size()) skipRow = true;
    const QString folded = text::foldCase(typed_);
    const int col = current.isValid() ? current.column() : 0;
    int first = current.isValid() ? current.row() : 0;
    // From the last row this goes to the top: in 5 rows, row 4 gives (4 + 1) % 5 = 0. The loop
    // then tries each row once, the current one last.
    if (skipRow) first = (first + 1) % rows;
    for (int k = 0; k < rows; ++k) {
        const int r = (first + k) % rows;
        if (text::foldCase(TextMatrix(r + FixedRows(), col)).startsWith(folded)) {
            // Goes through Qt's current index without syncing_ set, so onQtCurrentChanged updates
            // row_ and col_ and raises RowColChange as for an arrow key.
            setCurrentIndex(model()->index(r, col));
            return;
        }
    }
}

// KeyDown handlers run before the view acts on the key, so they still see the cell from which an
// arrow key is about to move.
void FlexGrid::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(event->key(), shiftState(event->modifiers()));
    // The view's own copy would overwrite what a KeyDown handler put on the
    // clipboard.
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Remembers whether painting and signals were already off, so that a guard used inside a caller's
// own block does not switch them on too early. While it lives, the grid's own signals,
// RowColChange among them, are lost and not delivered later.
FlexGrid::FillGuard::FillGuard(FlexGrid& grid)
    : grid_(grid), updates_(grid.updatesEnabled()), signals_(grid.signalsBlocked()) {
    grid_.setUpdatesEnabled(false);
    grid_.blockSignals(true);
    grid_.cells_->holdChanges();
}

FlexGrid::FillGuard::~FillGuard() {
    // The model's held changes are released while the grid's signals and painting are still off;
    // painting comes back last, when the grid is complete.
    grid_.cells_->releaseChanges();
    grid_.blockSignals(signals_);
    grid_.setUpdatesEnabled(updates_);
}

}  // namespace orvex::ui

/*
 * Shows a table whose rows are counted with the header as row 0, on top of a Qt table that counts
 * data rows alone. A data cell can do without a Qt item: its text and alignment then stand in
 * texts_ and aligns_, one entry per data row, and the delegate reads them when painting. Once a
 * cell needs an item, for instance to be bold, the item takes over what was stored. The model's
 * row and column signals keep these stores in step with the table. The current cell and selection
 * live in the grid's own fields, which syncSelection() copies to Qt.
 */
#include "platform/ui/FlexGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QThread>
#include <QToolTip>
#include <algorithm>
#include <numeric>
#include <system_error>

#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WholeText.h"

namespace orvex::ui {

namespace {

constexpr int kAlignRole = Qt::UserRole + 1;
// A new column's width and a row's height, in twips, as the window designs
// size their grids: a line of the program's text and a little room around it.
constexpr int kDefaultColWidth = 975;
constexpr int kDefaultRowHeight = 240;

// Starts from left and vertically centred and changes just what the value asks for, so a value
// without a case of its own, AlignGeneral among them, ends up left and centred.
Qt::Alignment toQt(int alignment) {
    Qt::Alignment h = Qt::AlignLeft;
    Qt::Alignment v = Qt::AlignVCenter;
    switch (alignment) {
        case FlexGrid::AlignLeftTop:
            v = Qt::AlignTop;
            break;
        case FlexGrid::AlignLeftBottom:
            v = Qt::AlignBottom;
            break;
        case FlexGrid::AlignCenterTop:
            h = Qt::AlignHCenter;
            v = Qt::AlignTop;
            break;
        case FlexGrid::AlignCenterCenter:
            h = Qt::AlignHCenter;
            break;
        case FlexGrid::AlignCenterBottom:
            h = Qt::AlignHCenter;
            v = Qt::AlignBottom;
            break;
        case FlexGrid::AlignRightTop:
            h = Qt::AlignRight;
            v = Qt::AlignTop;
            break;
        case FlexGrid::AlignRightCenter:
            h = Qt::AlignRight;
            break;
        case FlexGrid::AlignRightBottom:
            h = Qt::AlignRight;
            v = Qt::AlignBottom;
            break;
        default:
            break;
    }
    return h | v;
}

}  // namespace

// Draws a cell that has no item from the grid's stored texts, with the look
// an item would give it; a cell of the fixed column has the fixed column's
// colour and is never drawn as selected.
namespace {
// The number of data rows from which a fill's texts are freed apart.
constexpr size_t kReleasedApart = 10000;
}  // namespace

class FlexGrid::CellLook : public QStyledItemDelegate {
  public:
    explicit CellLook(FlexGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool fixed = index.column() < grid_.fixedCols_;
        // Comes before the return for cells with an item, so that a fixed cell is drawn unselected
        // with or without one.
        if (fixed) option->state &= ~QStyle::State_Selected;
        // The qualified call only looks the item up. The grid's own item() would create one for
        // each cell that is painted, which is what the text store is there to avoid.
        if (grid_.QTableWidget::item(index.row(), index.column()) != nullptr) return;
        const QString text = grid_.storedText(index.row(), index.column());
        if (!text.isEmpty()) {
            option->text = displayText(text, option->locale);
            option->features |= QStyleOptionViewItem::HasDisplay;
        }
        if (fixed) option->backgroundBrush = grid_.palette().color(QPalette::Button);
        const int align = grid_.storedAlign(index.row(), index.column());
        if (align != AlignGeneral) option->displayAlignment = toQt(align);
    }

  private:
    FlexGrid& grid_;
};

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setItemDelegate(new CellLook(*this));
    // Connected while the table has no rows yet, so that the stores begin empty and follow each
    // later change of the row count.
    followTableShape();
    verticalHeader()->hide();
    // Without this the style's own minimum could overrule a small row height set by a window.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(twipsToPixels(kDefaultRowHeight));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setFixedHeight(twipsToPixels(kDefaultRowHeight) + 2);
    setColumnCount(cols_);
    colWidths_.assign(static_cast<size_t>(cols_), kDefaultColWidth);
    for (int c = 0; c < cols_; ++c) setColumnWidth(c, twipsToPixels(kDefaultColWidth));
    // The viewport and the header's viewport are widgets of their own that receive the mouse
    // events, so eventFilter() has to be put on both. Tracking makes moves arrive with no button
    // held, which keeps mouseRow_ and mouseCol_ up to date.
    viewport()->installEventFilter(this);
    viewport()->setMouseTracking(true);
    horizontalHeader()->viewport()->installEventFilter(this);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { onQtCurrentChanged(row, col); });
}

// With one fixed row and 20 data rows Qt's rowCount() is 20 and this gives 21; the data rows are
// then 1 to 20 here and 0 to 19 in Qt.
int FlexGrid::Rows() const { return rowCount() + fixedRows_; }
int FlexGrid::Cols() const { return cols_; }

// Looks up without creating: null means either a place outside the grid or a cell that still lives
// in the stores, so callers that get null for a data cell must go on to storedText() or
// storedAlign().
QTableWidgetItem* FlexGrid::cell(int row, int col) const {
    if (col < 0 || col >= cols_ || row < 0) return nullptr;
    if (row < fixedRows_) return horizontalHeaderItem(col);
    return QTableWidget::item(qtRowOf(row), col);
}

QTableWidgetItem* FlexGrid::newCell(int row, int col) const {
    auto* created = new QTableWidgetItem();
    created->setData(kAlignRole, AlignGeneral);
    created->setTextAlignment(toQt(AlignGeneral));
    // Header items are left out, as the header view draws them; the look set here concerns cells
    // in the table's body.
    if (row >= fixedRows_) applyFixedLook(created, row, col);
    return created;
}

// Gives the cell's item, creating it at need, and null outside the grid. Creating one moves the
// stored text and alignment into it and empties their places, because every reader asks the item
// first and a copy left behind would go stale.
QTableWidgetItem* FlexGrid::ensureCell(int row, int col) {
    if (col < 0 || col >= cols_ || row < 0 || row >= Rows()) return nullptr;
    if (QTableWidgetItem* existing = cell(row, col)) return existing;
    QTableWidgetItem* created = newCell(row, col);
    if (row < fixedRows_) {
        setHorizontalHeaderItem(col, created);
        return created;
    }
    // The item takes the cell's text over: a cell's text is kept in one
    // place only.
    const auto r = static_cast<size_t>(qtRowOf(row));
    QStringList& texts = texts_[r];
    if (col < texts.size() && !texts.at(col).isEmpty()) {
        created->setText(texts.at(col));
        texts[col] = QString();
    }
    // Marks the row as one that may hold items. Sort() and setFixedCols() skip unmarked rows, so
    // an item set without this mark would not move with its row.
    itemRows_[r] = 1;
    if (const int align = storedAlign(static_cast<int>(r), col); align != AlignGeneral) {
        created->setData(kAlignRole, align);
        created->setTextAlignment(toQt(align));
        // The index is in range: storedAlign() gives something other than AlignGeneral only for a
        // column that the row's array reaches.
        aligns_[r][col] = static_cast<char>(AlignGeneral);
    }
    setItem(qtRowOf(row), col, created);
    return created;
}

// Counts rows as Qt does, without the header, unlike cell() and ensureCell(). Asking for a cell
// inside the table creates its item, so code that only reads should use TextMatrix().
QTableWidgetItem* FlexGrid::item(int row, int column) {
    if (row < 0 || row >= rowCount()) return nullptr;
    return ensureCell(row + fixedRows_, column);
}

QString FlexGrid::storedText(int qtRow, int col) const {
    if (qtRow < 0 || static_cast<size_t>(qtRow) >= texts_.size()) return {};
    // A row's list may be shorter than the number of columns; value() gives an empty text for a
    // column beyond its end.
    return texts_[static_cast<size_t>(qtRow)].value(col);
}

int FlexGrid::storedAlign(int qtRow, int col) const {
    if (qtRow < 0 || static_cast<size_t>(qtRow) >= aligns_.size()) return AlignGeneral;
    const QByteArray& aligns = aligns_[static_cast<size_t>(qtRow)];
    // One byte holds one column's alignment. An empty or short array stands for AlignGeneral in
    // the columns it does not reach, so rows that were never aligned cost next to nothing.
    return col >= 0 && col < aligns.size() ? static_cast<int>(aligns.at(col)) : int{AlignGeneral};
}

// Keeps texts_, itemRows_ and aligns_ at one entry per data row, which the methods that index them
// rely on. It listens to the model and not to the grid, so it still runs when the grid's own
// signals are blocked, as they are in setRows(), setCols() and setDataRows().
void FlexGrid::followTableShape() {
    const QAbstractItemModel* table = model();
    connect(table, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                const auto count = static_cast<size_t>(last - first + 1);
                texts_.insert(texts_.begin() + first, count, QStringList());
                itemRows_.insert(itemRows_.begin() + first, count, 0);
                aligns_.insert(aligns_.begin() + first, count, QByteArray());
            });
    connect(table, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                texts_.erase(texts_.begin() + first, texts_.begin() + last + 1);
                itemRows_.erase(itemRows_.begin() + first, itemRows_.begin() + last + 1);
                aligns_.erase(aligns_.begin() + first, aligns_.begin() + last + 1);
            });
    connect(table, &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // A row whose list ends before the new columns needs no change, since the columns
                // it does not reach read as empty anyway.
                for (QStringList& texts : texts_)
                    if (texts.size() > first) texts.insert(first, last - first + 1, QString());
                for (QByteArray& aligns : aligns_)
                    if (aligns.size() > first)
                        aligns.insert(first, last - first + 1, static_cast<char>(AlignGeneral));
            });
    connect(table, &QAbstractItemModel::columnsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                // The end is cut to the list's length: when columns 3 to 7 go from a row that
                // holds 5 texts, min(8, 5) - 3 = 2 texts are removed.
                for (QStringList& texts : texts_)
                    if (texts.size() > first)
                        texts.remove(first, std::min<qsizetype>(last + 1, texts.size()) - first);
                for (QByteArray& aligns : aligns_)
                    if (aligns.size() > first)
                        aligns.remove(first, std::min<qsizetype>(last + 1, aligns.size()) - first);
            });
}

void FlexGrid::applyFixedLook(QTableWidgetItem* item, int row, int col) const {
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    if (fixed) {
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(palette().color(QPalette::Button));
    } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // An empty brush takes back the fixed colour, for a cell that was in a fixed column until
        // setFixedCols() made them fewer.
        item->setBackground(QBrush());
    }
}

QString FlexGrid::TextMatrix(int row, int col) const {
    // An item, where there is one, has the text. A header cell without an item gives an empty text
    // and not the column number that Qt would show there.
    if (const QTableWidgetItem* it = cell(row, col)) return it->text();
    if (row < fixedRows_ || col < 0 || col >= cols_) return {};
    return storedText(qtRowOf(row), col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (col < 0 || col >= cols_ || row < 0 || row >= Rows()) return;
    // Header cells have no place in texts_, so they get an item here; a data cell that has one
    // already must be written there, as its stored text is no longer read.
    if (row < fixedRows_ || cell(row, col) != nullptr) {
        ensureCell(row, col)->setText(text);
        return;
    }
    QStringList& texts = texts_[static_cast<size_t>(qtRowOf(row))];
    if (texts.size() <= col) {
        // An empty text beyond the end of the list is what the cell reads as already. Any other
        // text lengthens the list just far enough: text for column 3 makes a list of one text four
        // long.
        if (text.isEmpty()) return;
        texts.resize(col + 1);
    }
    texts[col] = text;
    // The model knows nothing of a stored text and so reports no change; the cell has to be
    // repainted by hand. During a fill updates are off and this is skipped.
    if (updatesEnabled()) update(model()->index(qtRowOf(row), col));
}

int FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= cols_) return 0;
    return colWidths_[static_cast<size_t>(col)];
}

void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols_) return;
    twips = std::max(0, twips);
    // The width is kept in twips beside Qt's pixels, so that ColWidth() returns the very number
    // that was set and not one rounded on the way. A width of 0 hides the column, and a negative
    // one counts as 0.
    colWidths_[static_cast<size_t>(col)] = twips;
    setColumnHidden(col, twips == 0);
    if (twips > 0) setColumnWidth(col, twipsToPixels(twips));
    updateScrollBars();
}

int FlexGrid::RowHeight(int row) const {
    if (row < fixedRows_) return static_cast<int>(pixelsToTwips(horizontalHeader()->height()));
    const int h = rowHeight(qtRowOf(row));
    // Qt gives 0 for a row that is hidden or does not exist; the height of a new row stands in for
    // it.
    return static_cast<int>(pixelsToTwips(h > 0 ? h : verticalHeader()->defaultSectionSize()));
}

void FlexGrid::setRowHeight(int row, int twips) {
    if (row < fixedRows_) {
        horizontalHeader()->setFixedHeight(twipsToPixels(twips));
    } else if (row < Rows()) {
        QTableWidget::setRowHeight(qtRowOf(row), twipsToPixels(twips));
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
    // Measured against the whole width with the border. With columns of 400 pixels in a grid 400
    // wide and a border of 1 pixel, the viewport has only 398, and Qt would show a bar if left to
    // decide.
    setHorizontalScrollBarPolicy(columns <= width() ? Qt::ScrollBarAlwaysOff
                                                    : Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(rows <= height() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    updateScrollBars();
}

void FlexGrid::setRows(int rows) {
    rows = std::max(rows, fixedRows_);
    {
        // Holds back the grid's signals while Qt drops rows and moves its current cell by itself.
        // The block ends before moveCurrent() below, so that RowColChange can go out once, from
        // the grid's own fields.
        QSignalBlocker block(this);
        syncing_ = true;
        setRowCount(rows - fixedRows_);
        syncing_ = false;
    }
    if (row_ >= rows || rowSel_ >= rows) {
        // The current row went with the removed ones: the last row left becomes current, which is
        // the header when no data row remains.
        moveCurrent(std::min(row_, rows - 1), col_, true);
    } else {
        syncSelection();
    }
    updateScrollBars();
}

FlexGrid::~FlexGrid() {
    // A std::thread destroyed while still joinable ends the program, so the grid waits here for a
    // release still under way.
    if (release_.joinable()) release_.join();
}

// Replaces all data rows at once by handing the lists over instead of setting cell after cell. A
// line may be shorter than the grid, its missing cells being empty, and longer ones are cut to the
// columns. The old rows go first, along with their items and alignments, and the current row ends
// up at 0.
void FlexGrid::setDataRows(std::vector<QStringList> lines) {
    // The texts of a large fill are many thousands of separate blocks of
    // memory: with a core to spare they are freed on a thread of their own,
    // so that the new fill shows without waiting for it. Texts are shared by
    // counting, which any thread may do.
    if (texts_.size() >= kReleasedApart && QThread::idealThreadCount() > 1) {
        // Assigning to a thread that is still joinable would end the program, so an earlier
        // release is waited for.
        if (release_.joinable()) release_.join();
        // The swap leaves as many empty lists in texts_ as there are rows. Its length must still
        // match the table, because setRows() below makes the rowsRemoved handler erase that range.
        std::vector<QStringList> old(texts_.size());
        old.swap(texts_);
        try {
            release_ = std::thread([gone = std::move(old)]() mutable { gone.clear(); });
        } catch (const std::system_error&) {
            // No thread to be had: the texts are freed here, as the rows go.
        }
    }
    // May raise RowColChange, and its handlers then find the grid without data rows, as the new
    // lines are not in yet.
    setRows(fixedRows_);
    const int count = static_cast<int>(lines.size());
    if (count == 0) return;
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    {
        QSignalBlocker block(this);
        syncing_ = true;
        setRowCount(count);
        syncing_ = false;
    }
    // The new rows hold no items: their texts are the lines themselves.
    for (QStringList& texts : lines)
        if (texts.size() > cols_) texts.resize(cols_);
    // Takes the place of the empty lists that the rowsInserted handler has just made; both have
    // count entries, so the stores stay equally long.
    texts_ = std::move(lines);
    setUpdatesEnabled(updates);
    syncSelection();
    updateScrollBars();
}

void FlexGrid::setCols(int cols) {
    cols = std::max(cols, fixedCols_);
    {
        QSignalBlocker block(this);
        syncing_ = true;
        setColumnCount(cols);
        syncing_ = false;
    }
    const int old = cols_;
    // Has to be set before the widths: setColWidth() turns away columns from cols_ on, which would
    // leave the new ones without their width.
    cols_ = cols;
    colWidths_.resize(static_cast<size_t>(cols), kDefaultColWidth);
    for (int c = old; c < cols; ++c) setColWidth(c, kDefaultColWidth);
    if (col_ >= cols || colSel_ >= cols) {
        moveCurrent(row_, std::min(col_, cols - 1), true);
    } else {
        syncSelection();
    }
}

void FlexGrid::setFixedRows(int rows) {
    rows = std::clamp(rows, 0, 1);
    if (rows == fixedRows_) return;
    // Read before fixedRows_ changes, because Rows() counts it in. The total stays as it was: 1
    // header and 4 data rows become 5 data rows when the header goes.
    const int total = Rows();
    fixedRows_ = rows;
    horizontalHeader()->setVisible(fixedRows_ == 1);
    setRowCount(std::max(0, total - fixedRows_));
    // Row 0 has just become the header, so a current cell there moves on to the first data row.
    if (row_ < fixedRows_ && rowCount() > 0) row_ = rowSel_ = fixedRows_;
    syncSelection();
}

void FlexGrid::setFixedCols(int cols) {
    fixedCols_ = std::max(0, cols);
    for (int r = 0; r < rowCount(); ++r) {
        // Only existing items carry the fixed look themselves. The other cells get it from the
        // delegate at the next painting, which the update below asks for.
        if (!itemRows_[static_cast<size_t>(r)]) continue;
        for (int c = 0; c < cols_; ++c)
            if (QTableWidgetItem* it = QTableWidget::item(r, c))
                applyFixedLook(it, r + fixedRows_, c);
    }
    viewport()->update();
}

void FlexGrid::setRow(int row) { moveCurrent(row, col_, true); }
void FlexGrid::setCol(int col) { moveCurrent(row_, col, true); }

void FlexGrid::setRowSel(int row) {
    rowSel_ = std::clamp(row, 0, Rows() - 1);
    syncSelection();
}

void FlexGrid::setColSel(int col) {
    colSel_ = std::clamp(col, 0, cols_ - 1);
    syncSelection();
}

// Puts the current cell at the nearest place inside the grid and shrinks the selection to it. In
// an empty grid both numbers become 0. RowColChange goes out last, when the fields and Qt agree,
// and only if the cell did change and the caller wants it.
void FlexGrid::moveCurrent(int row, int col, bool raise) {
    row = std::clamp(row, 0, std::max(0, Rows() - 1));
    col = std::clamp(col, 0, std::max(0, cols_ - 1));
    const bool changed = row != row_ || col != col_;
    row_ = rowSel_ = row;
    col_ = colSel_ = col;
    syncSelection();
    if (raise && changed) emit RowColChange();
}

void FlexGrid::syncSelection() {
    // While this is set onQtCurrentChanged() ignores Qt's reports; the steps below would otherwise
    // come back as moves by the user and change the fields being copied.
    syncing_ = true;
    QItemSelectionModel* model = selectionModel();
    model->clearSelection();
    // The selection may run upwards, and the header cannot be part of it in Qt. With one fixed
    // row, row_ 5 and rowSel_ 0 give the rows 1 to 5 here, which are Qt's rows 0 to 4.
    const int first = std::max(std::min(row_, rowSel_), fixedRows_);
    const int last = std::max(row_, rowSel_);
    if (row_ >= fixedRows_ && row_ < Rows()) {
        // NoUpdate moves the current cell without touching the selection, which is set as a range
        // of its own below.
        model->setCurrentIndex(this->model()->index(qtRowOf(row_), col_),
                               QItemSelectionModel::NoUpdate);
    } else {
        model->clearCurrentIndex();
    }
    if (last >= fixedRows_ && last < Rows() && cols_ > 0) {
        setRangeSelected(QTableWidgetSelectionRange(qtRowOf(first), std::min(col_, colSel_),
                                                    qtRowOf(last), std::max(col_, colSel_)),
                         true);
    }
    syncing_ = false;
}

void FlexGrid::onQtCurrentChanged(int qtRow, int qtCol) {
    // Lets through real moves by mouse, keys or search. A negative index is Qt's way to say that
    // there is no current cell, and the grid then keeps the one it has.
    if (syncing_ || qtRow < 0 || qtCol < 0) return;
    const int row = qtRow + fixedRows_;
    if (row == row_ && qtCol == col_) return;
    row_ = rowSel_ = row;
    col_ = colSel_ = qtCol;
    emit RowColChange();
}

void FlexGrid::setCellFontBold(bool bold) {
    // Covers the whole selection, both ends included, whichever corner it was begun from.
    for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r)
        for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c)
            setCellBold(r, c, bold);
}

void FlexGrid::setCellAlignment(int alignment) {
    for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r)
        for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c)
            setCellAlign(r, c, alignment);
}

void FlexGrid::setCellBold(int row, int col, bool bold) {
    // A data cell without an item of its own is drawn in the grid's font
    // already. (A header cell gets its item all the same: without one, the
    // header would show the column's number.)
    if (!bold && row >= fixedRows_ && cell(row, col) == nullptr) return;
    if (QTableWidgetItem* it = ensureCell(row, col)) {
        QFont f = font();
        f.setBold(bold);
        it->setFont(f);
    }
}

bool FlexGrid::CellBold(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    return it && it->font().bold();
}

void FlexGrid::setCellAlign(int row, int col, int alignment) {
    if (col < 0 || col >= cols_ || row < 0 || row >= Rows()) return;
    if (row >= fixedRows_ && cell(row, col) == nullptr) {
        // A data cell keeps its alignment beside its text: a column of
        // thousands of right-aligned cells makes no item for each.
        QByteArray& aligns = aligns_[static_cast<size_t>(qtRowOf(row))];
        if (aligns.size() <= col) {
            if (alignment == AlignGeneral) return;
            // Filled out to all columns in one go, with AlignGeneral in each, so that the columns
            // not set yet read as unaligned and the next cells of the row need no new memory.
            aligns.resize(cols_, static_cast<char>(AlignGeneral));
        }
        aligns[col] = static_cast<char>(alignment);
        if (updatesEnabled()) update(model()->index(qtRowOf(row), col));
        return;
    }
    if (QTableWidgetItem* it = ensureCell(row, col)) {
        it->setData(kAlignRole, alignment);
        it->setTextAlignment(toQt(alignment));
    }
}

int FlexGrid::CellAlign(int row, int col) const {
    if (const QTableWidgetItem* it = cell(row, col)) return it->data(kAlignRole).toInt();
    return row >= fixedRows_ ? storedAlign(qtRowOf(row), col) : AlignGeneral;
}

// Sorts the data rows by one column, the header staying in place. The sort works on row numbers:
// afterwards sorted[r] is the old row that belongs at r, and texts, marks, alignments and items
// are all moved by that one list. Rows with equal keys keep their order.
void FlexGrid::Sort(int keyCol, SortOrder order) {
    if (keyCol < 0 || keyCol >= cols_) return;
    // Blocks the grid's signals and painting to the end of the method, so that taking items out
    // and setting them again reaches no handler and shows as one change.
    FillGuard guard(*this);
    const auto rows = static_cast<size_t>(rowCount());
    // Fractions stand in the cells as the formatter wrote them, with the
    // user's decimal separator.
    const QString point = QLocale().decimalPoint();
    const bool localPoint = point != QLatin1String(".");
    std::vector<QString> keys(rows);
    std::vector<double> numbers(order == TextAscending ? 0 : rows);
    for (size_t r = 0; r < rows; ++r) {
        keys[r] = TextMatrix(static_cast<int>(r) + fixedRows_, keyCol);
        if (order == TextAscending) continue;
        QString number = keys[r];
        if (localPoint) number.replace(point, QStringLiteral("."));
        // A text that is no number counts as 0 and sorts among the zeros. With a decimal comma,
        // "7,5" has become "7.5" by now.
        numbers[r] = text::parseNumber(number).value_or(0.0);
    }
    std::vector<size_t> sorted(rows);
    // Begins as 0, 1, 2 and so on. Text keys "b", "c", "a" turn it into 2, 0, 1: the new first row
    // is the old row 2.
    std::iota(sorted.begin(), sorted.end(), size_t{0});
    std::stable_sort(sorted.begin(), sorted.end(), [&](size_t a, size_t b) {
        switch (order) {
            case NumericAscending:
                return numbers[a] < numbers[b];
            case NumericDescending:
                return numbers[a] > numbers[b];
            case TextAscending:
                return QString::compare(keys[a], keys[b], Qt::CaseSensitive) < 0;
        }
        return false;
    });
    // A row's own items go with its texts: all of them are taken out first,
    // then set again in the rows' new places.
    std::vector<std::vector<QTableWidgetItem*>> items(rows);
    for (size_t r = 0; r < rows; ++r) {
        if (!itemRows_[r]) continue;
        // Cells without an item add a null, so that the place in the list remains the column
        // number. Setting items without taking them all out first would make Qt delete those still
        // standing in the target cells.
        for (int c = 0; c < cols_; ++c) items[r].push_back(takeItem(static_cast<int>(r), c));
    }
    std::vector<QStringList> texts(rows);
    std::vector<char> itemRows(rows);
    std::vector<QByteArray> aligns(rows);
    for (size_t r = 0; r < rows; ++r) {
        // Moving out is possible because each old row occurs exactly once in sorted.
        texts[r] = std::move(texts_[sorted[r]]);
        itemRows[r] = itemRows_[sorted[r]];
        aligns[r] = std::move(aligns_[sorted[r]]);
    }
    texts_ = std::move(texts);
    itemRows_ = std::move(itemRows);
    aligns_ = std::move(aligns);
    for (size_t r = 0; r < rows; ++r)
        for (int c = 0; c < static_cast<int>(items[sorted[r]].size()); ++c)
            if (QTableWidgetItem* it = items[sorted[r]][static_cast<size_t>(c)])
                setItem(static_cast<int>(r), c, it);
    // The current row keeps its number and not its contents: another line may stand there now, and
    // no RowColChange tells of it.
    syncSelection();
}

bool FlexGrid::LastColHasText() const {
    // Begins at row 1 whatever the number of fixed rows, so text in row 0 does not count. Without
    // columns the text read is empty and the answer is false.
    for (int r = 1; r < Rows(); ++r)
        if (!TextMatrix(r, cols_ - 1).isEmpty()) return true;
    return false;
}

void FlexGrid::trackMouse(QObject* watched, const QPoint& pos) {
    if (watched == horizontalHeader()->viewport()) {
        // The header counts as row 0. Below the last data row mouseRow_ becomes -1, and beside the
        // last column mouseCol_ does, in the header and in the body.
        mouseRow_ = 0;
        mouseCol_ = horizontalHeader()->logicalIndexAt(pos.x());
        return;
    }
    const int r = rowAt(pos.y());
    mouseRow_ = r < 0 ? -1 : r + fixedRows_;
    mouseCol_ = columnAt(pos.x());
}

// Sees the events of the body and the header before those widgets do. On a left press MouseDown
// therefore goes out while the old cell is still current, and RowColChange follows when the table
// handles the press. Returning true ends an event here; the rest go on to Qt.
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
                // Done before the signal, so that a MouseDown handler finds the pressed cell in
                // mouseRow_ and mouseCol_.
                trackMouse(watched, pos);
                // The press may come from either widget; both are turned into positions within the
                // grid, so that a place in the header and one in the body are measured from the
                // same corner.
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
    return QTableWidget::eventFilter(watched, event);
}

// Tells whether the text is shown whole, by measuring it in the room and font that it is drawn
// with. An empty text, a hidden column and a row past the end count as fitting, which means no
// tooltip.
bool FlexGrid::cellTextFits(int row, int col) const {
    const QString text = TextMatrix(row, col);
    if (text.isEmpty() || isColumnHidden(col) || row >= Rows()) return true;
    const QTableWidgetItem* it = cell(row, col);
    const QVariant ownFont = it ? it->data(Qt::FontRole) : QVariant();
    if (row < fixedRows_) {
        const QHeaderView* header = horizontalHeader();
        QStyleOptionHeader opt;
        opt.initFrom(header);
        opt.rect = QRect(0, 0, header->sectionSize(col), header->height());
        opt.section = col;
        // The item exists here: a header cell without one has an empty text, and that has returned
        // above.
        opt.text = it->text();
        opt.textAlignment = Qt::Alignment(it->textAlignment());
        // The label keeps the header's margins at its sides; upwards the
        // text may use the whole row, as the header draws it centred.
        const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
        return textFits(it->text(), ownFont.isValid() ? ownFont.value<QFont>() : header->font(),
                        QSize(label.width(), opt.rect.height()),
                        (it->textAlignment() & Qt::TextWordWrap) != 0);
    }
    const QRect place = visualRect(model()->index(qtRowOf(row), col));
    // The text stands this far from both sides of the cell. With a margin of 3 in all, a cell 60
    // pixels wide has 60 - 2 * 3 = 54 for it.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return textFits(text, ownFont.isValid() ? ownFont.value<QFont>() : font(),
                    QSize(place.width() - 2 * margin, place.height()), wordWrap());
}

// Finds the cell under the pointer and shows its text as a tooltip if it is cut off. False leaves
// the event to Qt's own handling.
bool FlexGrid::showWholeCellText(QObject* watched, const QHelpEvent& event) {
    int row = -1;
    int col = -1;
    QRect place;
    if (watched == horizontalHeader()->viewport()) {
        const QHeaderView* header = horizontalHeader();
        col = header->logicalIndexAt(event.pos());
        if (fixedRows_ == 0 || col < 0) return false;
        row = 0;
        place = QRect(header->sectionViewportPosition(col), 0, header->sectionSize(col),
                      header->height());
    } else {
        const QModelIndex index = indexAt(event.pos());
        if (!index.isValid()) return false;
        row = index.row() + fixedRows_;
        col = index.column();
        place = visualRect(index);
    }
    if (cellTextFits(row, col)) return false;
    // Given the cell's rectangle, Qt takes the tooltip away as soon as the pointer leaves that
    // cell.
    QToolTip::showText(event.globalPos(), plainToolTip(TextMatrix(row, col)),
                       static_cast<QWidget*>(watched), place);
    return true;
}

// Qt's own search reads the table's items, which most cells here do not
// have: the same search over the grid's texts. Letters typed in quick
// succession make one prefix, searched from the current cell on; after a
// pause, and for one letter typed over and over, the search starts below
// the current cell. It wraps round to the top.
void FlexGrid::keyboardSearch(const QString& search) {
    // An empty search ends the one typed so far.
    if (search.isEmpty()) {
        typed_.clear();
        typedTime_.invalidate();
        return;
    }
    const int rows = rowCount();
    if (rows == 0 || cols_ == 0) return;
    const QModelIndex current = currentIndex();
    const bool startsAnew =
        !typedTime_.isValid() || typedTime_.elapsed() > QApplication::keyboardInputInterval();
    // Started again at each key, so the pause is measured from the last letter and not from the
    // first; a long word can be typed as long as no gap is too wide.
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
    // In a grid of 5 data rows with the last one current, (4 + 1) % 5 = 0 starts at the top. The
    // loop visits each row once, the current one last, so it ends even if nothing matches, and the
    // current cell then stays.
    if (skipRow) first = (first + 1) % rows;
    for (int k = 0; k < rows; ++k) {
        const int r = (first + k) % rows;
        if (text::foldCase(TextMatrix(r + fixedRows_, col)).startsWith(folded)) {
            // Goes through Qt's current cell and so comes back by onQtCurrentChanged(), which
            // raises RowColChange just as for a click.
            setCurrentIndex(model()->index(r, col));
            return;
        }
    }
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    // Handlers get the key before the table acts on it, so they still see the cell that was
    // current when it was pressed.
    emit KeyDown(event->key(), shiftState(event->modifiers()));
    // The view's own copy would overwrite what a KeyDown handler put on the
    // clipboard.
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// Remembers both states before changing them, so that guards can be nested: when Sort() runs
// inside a caller's guard, its own guard puts back "blocked" and the caller's fill stays silent.
FlexGrid::FillGuard::FillGuard(FlexGrid& grid)
    : grid_(grid), updates_(grid.updatesEnabled()), signals_(grid.signalsBlocked()) {
    grid_.setUpdatesEnabled(false);
    grid_.blockSignals(true);
}

FlexGrid::FillGuard::~FillGuard() {
    // Signals held back in the meantime are lost and not sent later, so code that needs
    // RowColChange after a fill has to see to it itself.
    grid_.blockSignals(signals_);
    grid_.setUpdatesEnabled(updates_);
}

}  // namespace orvex::ui

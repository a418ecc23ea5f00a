/*
 * Stores the grid's cells row by row and translates between the grid's row numbers, which count
 * the header row, and the view's, which start below it. Changes in the number of rows or columns
 * are bracketed by Qt's begin and end calls, so rowCount() and columnCount() agree with what the
 * view was told. Changes of text, look or row order go through cellsChanged(), the one place where
 * a hold can delay them. Reads fall back to an empty text or the plain look, so rows may keep
 * lists shorter than the column count.
 */
#include "platform/ui/GridModel.h"

#include <QTimerEvent>
#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/ui/FlexGrid.h"

namespace orvex::ui {

namespace {

// A look byte: the alignment (FlexGrid's numbering) in the low four bits,
// then bold, then a header cell's wrapping.
constexpr char kAlignBits = 0x0F;
constexpr char kBoldBit = 0x10;
constexpr char kWrapBit = 0x20;
constexpr char kPlain = FlexGrid::AlignGeneral;

// From this many dropped rows on, the rows are freed in slices of
// kReleaseSlice while the program waits for the user: freeing a large fill
// takes a noticeable moment, which would otherwise come between the user's
// choice and the new rows on the screen.
constexpr size_t kReleasedApart = 4096;
constexpr size_t kReleaseSlice = 1024;

// FlexGrid's alignments 0 to 8 are left, centre and right in threes, each
// top, centre and bottom; any other (AlignGeneral) is left and centre.
Qt::Alignment toQt(int alignment) {
    // Example: 5 gives across[1] and upright[2], centred at the bottom. The range test keeps both
    // indexes within 0 to 2.
    if (alignment < FlexGrid::AlignLeftTop || alignment > FlexGrid::AlignRightBottom)
        return Qt::AlignLeft | Qt::AlignVCenter;
    constexpr Qt::AlignmentFlag across[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    constexpr Qt::AlignmentFlag upright[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return across[alignment / 3] | upright[alignment % 3];
}

}  // namespace

// One empty row matches the initial fixedRows_ of 1, so the view starts with a header row and no
// data rows.
GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent), rows_(1) {}

void GridModel::setRows(int rows) {
    // Raising the count to fixedRows_ keeps the header row and the row numbers passed to Qt from
    // going negative.
    const auto wanted = static_cast<size_t>(std::max(rows, fixedRows_));
    const size_t had = rows_.size();
    if (wanted > had) {
        // Qt counts from the first data row and takes the last row inclusively: growing from 1 to
        // 4 rows with one fixed row announces rows 0 to 2.
        beginInsertRows(QModelIndex(), static_cast<int>(had) - fixedRows_,
                        static_cast<int>(wanted) - 1 - fixedRows_);
        rows_.resize(wanted);
        endInsertRows();
    } else if (wanted < had) {
        beginRemoveRows(QModelIndex(), static_cast<int>(wanted) - fixedRows_,
                        static_cast<int>(had) - 1 - fixedRows_);
        dropRows(wanted);
        endRemoveRows();
    }
}

void GridModel::dropRows(size_t first) {
    // Below the limit the rows are freed on the spot. Example: cutting 10000 rows down to 1 drops
    // 9999, so the one kept row moves to a new store and the old one is freed in ten timer events.
    if (rows_.size() - first < kReleasedApart) {
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(first), rows_.end());
        return;
    }
    // The dropped rows go aside as they stand: the rows before them are
    // the ones that move, into a store of their own.
    std::vector<Row> kept;
    kept.reserve(first);
    std::move(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(first),
              std::back_inserter(kept));
    rows_.swap(kept);
    released_.push_back(std::move(kept));
    // A zero interval fires once the event loop has handled its pending events. A timer already
    // running serves the newly added set too.
    if (!releaseTimer_.isActive()) releaseTimer_.start(0, this);
}

void GridModel::timerEvent(QTimerEvent* event) {
    if (event->timerId() != releaseTimer_.timerId()) {
        QAbstractTableModel::timerEvent(event);
        return;
    }
    // Each set of dropped rows is freed from its end: the rows at its front
    // went back into the grid and hold nothing.
    std::vector<Row>& dropped = released_.back();
    // The minimum keeps the unsigned subtraction from wrapping when fewer than kReleaseSlice rows
    // are left.
    dropped.resize(dropped.size() - std::min(dropped.size(), kReleaseSlice));
    // The reference dropped is dangling after this pop, so the next test looks at released_
    // itself.
    if (dropped.empty()) released_.pop_back();
    if (released_.empty()) releaseTimer_.stop();
}

void GridModel::setCols(int cols) {
    cols = std::max(cols, fixedCols_);
    // Growing touches no row: the lists stay short, and the new cells read as empty and plain.
    if (cols > cols_) {
        beginInsertColumns(QModelIndex(), cols_, cols - 1);
        cols_ = cols;
        endInsertColumns();
    } else if (cols < cols_) {
        beginRemoveColumns(QModelIndex(), cols, cols_ - 1);
        for (Row& row : rows_) {
            // Without this cut, the old texts would reappear if the columns were added again
            // later.
            if (row.texts.size() > cols) row.texts.resize(cols);
            if (row.looks.size() > cols) row.looks.resize(cols);
        }
        cols_ = cols;
        endRemoveColumns();
    }
}

void GridModel::setFixedRows(int rows) {
    rows = std::clamp(rows, 0, 1);
    if (rows == fixedRows_) return;
    // Switching the header row on or off shifts every data row's number in the view by one, so the
    // model is reset; views drop their current cell and selection then.
    beginResetModel();
    fixedRows_ = rows;
    // A grid without a header row may have no rows at all, and needs one before row 0 can be the
    // header.
    if (rows_.size() < static_cast<size_t>(fixedRows_))
        rows_.resize(static_cast<size_t>(fixedRows_));
    endResetModel();
}

void GridModel::setFixedCols(int cols) {
    fixedCols_ = std::max(0, cols);
    everythingChanged();
}

void GridModel::appendRows(std::vector<QStringList> lines) {
    if (lines.empty()) return;
    // rowCount() leaves out the header row, so this is already the view's number for the first new
    // row.
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(lines.size()) - 1);
    rows_.reserve(rows_.size() + lines.size());
    for (QStringList& texts : lines) {
        if (texts.size() > cols_) texts.resize(cols_);
        rows_.push_back(Row{std::move(texts), QByteArray()});
    }
    endInsertRows();
}

// order must name every data row exactly once: a row left out is lost, and one named twice arrives
// empty the second time because its contents have moved. Indexes are not checked. The view hears
// of changed cells, not moved rows, so its current cell stays at its position.
void GridModel::reorderDataRows(const std::vector<size_t>& order) {
    const auto first = static_cast<size_t>(fixedRows_);
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    for (size_t r = 0; r < first; ++r) sorted.push_back(std::move(rows_[r]));
    for (size_t from : order) sorted.push_back(std::move(rows_[first + from]));
    rows_ = std::move(sorted);
    everythingChanged();
}

QString GridModel::text(int row, int col) const {
    if (!inside(row, col)) return {};
    return rows_[static_cast<size_t>(row)].texts.value(col);
}

void GridModel::setText(int row, int col, const QString& text) {
    if (!inside(row, col)) return;
    QStringList& texts = rows_[static_cast<size_t>(row)].texts;
    if (texts.size() <= col) {
        // The cell already reads as empty, so the list is not lengthened and no change is told.
        if (text.isEmpty()) return;
        texts.resize(col + 1);
    }
    // Writing detaches a list that is still shared, so other holders of the line keep their text.
    texts[col] = text;
    cellsChanged(row, col, row, col);
}

char GridModel::look(int row, int col) const {
    if (!inside(row, col)) return kPlain;
    const QByteArray& looks = rows_[static_cast<size_t>(row)].looks;
    return col < looks.size() ? looks.at(col) : kPlain;
}

// Replaces the bits under mask and leaves the others, so bold, alignment and wrapping can be set
// independently. bits must lie within mask. The rectangle is clipped to the grid first, and an
// empty one changes nothing.
void GridModel::setLookBits(int top, int left, int bottom, int right, char mask, char bits) {
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, rows() - 1);
    right = std::min(right, cols_ - 1);
    if (top > bottom || left > right) return;
    for (int row = top; row <= bottom; ++row) {
        QByteArray& looks = rows_[static_cast<size_t>(row)].looks;
        if (looks.size() <= right) {
            // A row of plain cells gets its bytes when a cell of it changes.
            if ((kPlain & mask) == bits) continue;
            // Example: clearing bold on a plain row skips it above, while setting bold fills the
            // row with kPlain and then changes the wanted cells.
            looks.resize(cols_, kPlain);
        }
        for (int col = left; col <= right; ++col)
            looks[col] = static_cast<char>((looks.at(col) & ~mask) | bits);
    }
    cellsChanged(top, left, bottom, right);
}

int GridModel::alignment(int row, int col) const { return look(row, col) & kAlignBits; }

void GridModel::setAlignment(int top, int left, int bottom, int right, int alignment) {
    // Masking keeps a number above 15 from spilling into the bold and wrap bits.
    setLookBits(top, left, bottom, right, kAlignBits, static_cast<char>(alignment & kAlignBits));
}

bool GridModel::bold(int row, int col) const { return (look(row, col) & kBoldBit) != 0; }

void GridModel::setBold(int top, int left, int bottom, int right, bool bold) {
    setLookBits(top, left, bottom, right, kBoldBit, bold ? kBoldBit : char{0});
}

// The wrap bit stays in row 0 when that row becomes a data row, but has no effect until it is the
// header again.
bool GridModel::headerWraps(int col) const {
    return fixedRows_ > 0 && (look(0, col) & kWrapBit) != 0;
}

void GridModel::setHeaderWraps(int col, bool wraps) {
    setLookBits(0, col, 0, col, kWrapBit, wraps ? kWrapBit : char{0});
}

Qt::Alignment GridModel::drawnAlignment(int row, int col) const {
    const Qt::Alignment drawn = toQt(alignment(row, col));
    if (row < fixedRows_ && headerWraps(col))
        return drawn | Qt::Alignment(static_cast<int>(Qt::TextWordWrap));
    return drawn;
}

void GridModel::setLook(const QFont& font, const QBrush& fixedBackground) {
    font_ = font;
    boldFont_ = font;
    // Kept ready made, because data() hands it out for each bold cell the view asks about.
    boldFont_.setBold(true);
    fixedBackground_ = fixedBackground;
    everythingChanged();
}

QFont GridModel::cellFont(int row, int col) const { return bold(row, col) ? boldFont_ : font_; }

QModelIndex GridModel::cellIndex(int row, int col) const {
    // With one fixed row, grid row 3 becomes the view's row 2.
    if (row < fixedRows_ || !inside(row, col)) return {};
    return index(row - fixedRows_, col);
}

void GridModel::holdChanges() { ++holds_; }

void GridModel::releaseChanges() {
    // Holds nest: only the release that brings the count to 0 tells the view, and only if a cell
    // changed. A release without a hold does nothing.
    if (holds_ == 0 || --holds_ > 0 || !changedWhileHeld_) return;
    changedWhileHeld_ = false;
    everythingChanged();
}

void GridModel::cellsChanged(int top, int left, int bottom, int right) {
    // The range is not remembered, so the release reports the whole grid. Insertions, removals and
    // resets do not pass here and are told at once.
    if (holds_ > 0) {
        changedWhileHeld_ = true;
        return;
    }
    // A range over both kinds of row is split: rows 0 to 4 with one fixed row give a header change
    // and data rows 0 to 3.
    if (top < fixedRows_) emit headerDataChanged(Qt::Horizontal, left, right);
    if (bottom >= fixedRows_) {
        emit dataChanged(index(std::max(top, fixedRows_) - fixedRows_, left),
                         index(bottom - fixedRows_, right));
    }
}

void GridModel::everythingChanged() {
    // An empty grid has no last cell, and the range would end at -1.
    if (rows() > 0 && cols_ > 0) cellsChanged(0, 0, rows() - 1, cols_ - 1);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a cell has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : rows() - fixedRows_;
}

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const int row = index.row() + fixedRows_;
    const int col = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return text(row, col);
        case Qt::TextAlignmentRole:
            return static_cast<int>(drawnAlignment(row, col));
        case Qt::FontRole:
            // An empty value leaves the view to draw with its own font.
            return bold(row, col) ? QVariant(boldFont_) : QVariant();
        case Qt::BackgroundRole:
            return col < fixedCols_ ? QVariant(fixedBackground_) : QVariant();
        default:
            return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // No text is given for the vertical header, nor for the horizontal one while row 0 is a data
    // row.
    if (orientation != Qt::Horizontal || fixedRows_ == 0) return {};
    switch (role) {
        case Qt::DisplayRole:
            return text(0, section);
        case Qt::TextAlignmentRole:
            return static_cast<int>(drawnAlignment(0, section));
        case Qt::FontRole:
            return bold(0, section) ? QVariant(boldFont_) : QVariant();
        default:
            return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // The fixed column is labels: never selected, never drawn as selected.
    if (index.column() < fixedCols_) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace orvex::ui

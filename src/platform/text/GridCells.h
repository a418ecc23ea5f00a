#pragma once
// What the exporters (and the web pages) read of a grid or a list box: a
// plain table of cells. FlexGrid and list boxes provide it; tests use
// SimpleGridCells.

#include <QString>
#include <QStringList>
#include <vector>

namespace orvex::text {

class GridCells {
  public:
    virtual ~GridCells() = default;
    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    virtual QString TextMatrix(int row, int col) const = 0;
    // In twips; 0 for a hidden column.
    virtual int ColWidth(int col) const = 0;
    // The control's name (grdRankings, grdTournamentGames, ...).
    virtual QString Name() const = 0;
};

class ListItems {
  public:
    virtual ~ListItems() = default;
    virtual int ListCount() const = 0;
    virtual QString List(int index) const = 0;
};

// A grid held in memory.
class SimpleGridCells : public GridCells {
  public:
    SimpleGridCells(QString name, std::vector<QStringList> rows, std::vector<int> widths = {})
        : name_(std::move(name)), rows_(std::move(rows)), widths_(std::move(widths)) {}
    int Rows() const override { return static_cast<int>(rows_.size()); }
    int Cols() const override { return rows_.empty() ? 0 : static_cast<int>(rows_.front().size()); }
    QString TextMatrix(int row, int col) const override {
        return rows_.at(static_cast<size_t>(row)).value(col);
    }
    int ColWidth(int col) const override {
        return static_cast<size_t>(col) < widths_.size() ? widths_[static_cast<size_t>(col)] : 1000;
    }
    QString Name() const override { return name_; }

  private:
    QString name_;
    std::vector<QStringList> rows_;
    std::vector<int> widths_;
};

class SimpleListItems : public ListItems {
  public:
    explicit SimpleListItems(QStringList items) : items_(std::move(items)) {}
    int ListCount() const override { return static_cast<int>(items_.size()); }
    QString List(int index) const override { return items_.value(index); }

  private:
    QStringList items_;
};

}  // namespace orvex::text

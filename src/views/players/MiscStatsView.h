#pragma once
// The Misc Stats view (view 4): figures over the whole game history and the
// holders of the individual records.

#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>

#include "platform/ui/FlexGrid.h"
#include "views/ViewFrame.h"

namespace orvex::views {

class MiscStatsView : public ViewFrame {
    Q_OBJECT

  public:
    MiscStatsView(FrameServices& frame, QWidget* parent);

    std::array<QFrame*, 3> fraMisc{};
    std::array<QLabel*, 5> lblMisc{};
    std::array<ui::FlexGrid*, 4> grdMisc{};
    QPushButton* chbMiscTop = nullptr;

    static const std::array<const char*, 5>& generalLabels();

    // Fills the four grids: the general figures, the two game lists and
    // the record holders. With no game at all the general values stay
    // empty, so that the next showing computes again. Errors reach the
    // caller.
    void CalcMiscStats();
    // The press of "List all" and the double-click on the records grid: the
    // record list window for the records grid's current row.
    void ShowRecordList();
    // What ShowRecordList opens for a RecordStatType code: the record list
    // window, shown modally; tests put a recorder here.
    std::function<void(qint16 code)> openRecordList;

    void layoutView(double W, double H) override;

  private:
    void grdMisc_RowColChange(int index);
    void grdMisc_DblClick(int index);

    bool calculating_ = false;
};

}  // namespace orvex::views

#pragma once
// The World Rankings view (view 0): one month's world ranking with the
// changes against the month before, filtered by country and, by the
// settings, to active players.

#include <QLabel>

#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "views/ViewFrame.h"

namespace orvex::views {

class RankingsView : public ViewFrame {
    Q_OBJECT

  public:
    RankingsView(FrameServices& frame, QWidget* parent);

    ui::FlexGrid* grdRankings = nullptr;
    QLabel* lblRankingFilter = nullptr;
    ui::ComboBox* cmbRankingFilter = nullptr;
    QLabel* lblRankMonth = nullptr;
    ui::ComboBox* cmbRankMonth = nullptr;

    // Fills the grid for a monthly column; the empty text is the newest.
    // Does nothing while ReadyFlag is 0. A failed read reaches the caller.
    void LoadRankings(const QString& month);
    // The Click of both combo boxes: the month chosen in cmbRankMonth.
    void LoadSelectedMonthRankings();

    // Adds the month items of the rankings table's columns.
    void fillMonths(const QStringList& columns);
    // Puts cmbRankMonth on the newest month (the last item when it has no
    // item of its own), without loading anything.
    void selectNewestMonth();
    // What showing the view does: the newest month, its selector agreeing.
    void onShow();

    void layoutView(double W, double H) override;

  private:
    void grdRankings_DblClick();
};

}  // namespace orvex::views

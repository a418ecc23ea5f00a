#pragma once
// The Options view (view 6): the settings of the settings file, the change
// of database file and the forced recalculation.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "platform/ui/Controls.h"
#include "views/ViewFrame.h"

namespace orvex::mainwindow {

class OptionsView : public views::ViewFrame {
    Q_OBJECT

  public:
    OptionsView(views::FrameServices& frame, QWidget* parent);

    std::array<QCheckBox*, 4> chkOpt{};
    QLineEdit* txtOptGames = nullptr;
    QPushButton* chbApplyOptions = nullptr;
    QPushButton* chbChangeDB = nullptr;
    QPushButton* chbDBRecalc = nullptr;
    QPushButton* chbDbUpdateOnline = nullptr;  // hidden, no action
    ui::Shape* shpOpt = nullptr;
    QLabel* lblOptInfo = nullptr;
    std::array<QLabel*, 5> lblOpt{};

    // Showing the view: Apply disabled, then the settings copied into the
    // controls (a copy that changes a value enables Apply again).
    void onShow();

    void layoutView(double W, double H) override;
};

}  // namespace orvex::mainwindow

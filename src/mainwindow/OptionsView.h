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

    // "Apply": the options into the settings, the settings file saved. A
    // minimum number of games that is no number from 0 to 32767 (after
    // rounding halves to even) applies nothing and says so.
    void chbApplyOptions_Click();
    // "DB Update (file)": another database file for the next start, saved,
    // then the main window unloaded (the program ends).
    void chbChangeDB_Click();
    // "Force Recalc": after the confirmation the recalculation and restart
    // run from the event loop, once this press has been handled.
    void chbDBRecalc_Click();
    // The hover help, x and y in twips in the box's own coordinates. The
    // box under the pointer holds a capture of our own (no mouse grab), which
    // it gives up when the pointer leaves it.
    void chkOpt_MouseMove(int index, double x, double y);
    void chkOpt_MouseUp(int index, double x, double y);

    // The help text of check box index, and the info box's text when the
    // pointer is on none of them.
    static QString optionHelpText(int index);
    static QString defaultInfoText();

    void layoutView(double W, double H) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int indexOfBox(const QObject* watched) const;
    void setButtonsEnabled(bool enabled);

    // The box holding the hover capture, -1 none.
    int optCapture_ = -1;
};

}  // namespace orvex::mainwindow

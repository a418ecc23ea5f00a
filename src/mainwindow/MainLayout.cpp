// LayoutMainWindow: the frames, their title bars, the info box, the "i"
// buttons and the size grip, then the one view in front. The other views
// keep their places until ShowCurrentFrame brings them forward, which lays
// them out first: a live resize then moves a dozen controls a step, not all
// nine views'.
#include <QEvent>
#include <QPushButton>

#include "mainwindow/StatusBar.h"
#include "mainwindow/frmMain.h"
#include "platform/ui/Twips.h"

namespace orvex::mainwindow {

void frmMain::LayoutMainWindow() {
    // While the window is filled or closing, or minimised, nothing moves.
    if (ReadyFlag == 0 || isMinimized()) return;
    const double outerWidth = outerWidthTwips();
    const double outerHeight = outerHeightTwips();
    for (views::ViewFrame* f : fraFrame) {
        ui::placeTwips(f, 60, 780, outerWidth - 210, outerHeight - 1560);
        ui::resizeTwips(f->lblTitle, ui::widthTwips(f), ui::heightTwips(f->lblTitle));
    }
    ui::moveTwips(picInfo, ui::widthTwips(fraFrame[0]) - ui::widthTwips(picInfo),
                  ui::topTwips(fraFrame[0]));
    for (QPushButton* help : chbPlayerHelp)
        ui::moveTwips(help, ui::widthTwips(fraFrame[1]) - ui::widthTwips(help) - 60, 60);
    ui::moveTwips(picResize, outerWidth - ui::widthTwips(picResize) - 120, 0);
    picResize->update();
    picResize->setVisible(!isMaximized());

    if (CurrentFrame < 0 || CurrentFrame >= views::kViewCount) return;
    views::ViewFrame* current = fraFrame[static_cast<size_t>(CurrentFrame)];
    current->layoutView(ui::widthTwips(current), ui::heightTwips(current));
}

void frmMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Maximising, restoring and minimising need not change the client
    // size (Qt then sends no resize): the grip and a layout held back while
    // minimised follow the new state here.
    if (event->type() == QEvent::WindowStateChange) LayoutMainWindow();
}

}  // namespace orvex::mainwindow

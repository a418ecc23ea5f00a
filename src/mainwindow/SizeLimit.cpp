/*
 * Converts between the outer size that the program counts in and the client size that Qt sets, by
 * adding or taking off one fixed allowance. The frmMain methods wrap the same functions in twips.
 */
#include "mainwindow/SizeLimit.h"

#include <QWidget>
#include <algorithm>

#include "mainwindow/frmMain.h"
#include "platform/ui/Twips.h"

namespace orvex::mainwindow {

QSize outerSize(const QWidget& window) { return window.size() + kFrameAllowance; }

void setOuterSize(QWidget& window, QSize outer) {
    // An outer size below the allowance becomes an empty client area: 2 pixels high gives 2 - 31 =
    // -29, so 0, and outerSize then reports 31.
    const QSize client = outer - kFrameAllowance;
    window.resize(std::max(0, client.width()), std::max(0, client.height()));
}

void installSizeLimit(QWidget& window) {
    window.setMinimumSize(kMinimumOuterSize - kFrameAllowance);
    window.setMaximumSize(kMaximumOuterSize - kFrameAllowance);
}

void removeSizeLimit(QWidget& window) {
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

double frmMain::outerWidthTwips() const { return ui::pixelsToTwips(outerSize(*this).width()); }
double frmMain::outerHeightTwips() const { return ui::pixelsToTwips(outerSize(*this).height()); }

void frmMain::setOuterSizeTwips(double width, double height) {
    setOuterSize(*this, QSize(ui::twipsToPixels(width), ui::twipsToPixels(height)));
}

void frmMain::InstallSizeLimit() { installSizeLimit(*this); }
void frmMain::RemoveSizeLimit() { removeSizeLimit(*this); }

}  // namespace orvex::mainwindow

#pragma once
// The main window's outer size and its limits. Qt sets and reports the
// client area only, while the window's design, its layout formulas, its
// status bar, its size limit and its centring all count the outer size,
// frame and caption included. The allowance below is the one place where the
// two meet, so that all of them agree on every platform: under any window
// manager (whose real frame may differ) and offscreen (which draws none).

#include <QSize>

class QWidget;

namespace orvex::mainwindow {

// The window's sizing borders (four pixels a side) and caption, in pixels,
// as the design's outer size counts them: outer size = client size +
// allowance. The designed 10950 x 9690 twips and the limits below then give
// the client areas the layout's formulas were made for.
inline constexpr QSize kFrameAllowance{8, 31};

// From the window's load to its unload, in outer pixels.
inline constexpr QSize kMinimumOuterSize{600, 460};
inline constexpr QSize kMaximumOuterSize{1600, 1200};

// In pixels.
QSize outerSize(const QWidget& window);
void setOuterSize(QWidget& window, QSize outer);

// The limits as Qt's minimum and maximum size of the window's client area.
void installSizeLimit(QWidget& window);
void removeSizeLimit(QWidget& window);

}  // namespace orvex::mainwindow

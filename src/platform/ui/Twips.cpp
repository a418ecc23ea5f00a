/*
 * Converts between twips and whole pixels and applies the result to widgets. Every conversion
 * reads twipsPerPixel() anew, so a changed ratio affects later calls but moves no widget already
 * placed.
 */
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/text/Numbers.h"

namespace orvex::ui {

namespace {
double pinnedTwipsPerPixel = 0.0;

// At 15 twips per pixel, 22.5 twips (1.5 pixels) and 37.5 twips (2.5 pixels) both give 2.
int toPixels(double twips) {
    return static_cast<int>(text::roundHalfEven(twips / twipsPerPixel()));
}
}  // namespace

double twipsPerPixel() {
    if (pinnedTwipsPerPixel > 0.0) return pinnedTwipsPerPixel;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // Without a screen 96 dpi is assumed, giving 15; a reported dpi of zero or less gives 15 too.
    return dpi > 0.0 ? 1440.0 / dpi : 15.0;
}

void setTwipsPerPixel(double value) { pinnedTwipsPerPixel = value; }

int twipsToPixels(double twips) { return toPixels(twips); }

int roundedTwips(double twips) { return static_cast<int>(text::roundHalfEven(twips)); }

double pixelsToTwips(int px) { return px * twipsPerPixel(); }

QColor bgrColor(quint32 bgr) {
    // 0xFFC0C0 gives red 0xC0, green 0xC0 and blue 0xFF; the top byte is ignored.
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

void placeTwips(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(toPixels(left), toPixels(top), toPixels(std::max(0.0, width)),
                        toPixels(std::max(0.0, height)));
}

void moveTwips(QWidget* widget, double left, double top) {
    widget->move(toPixels(left), toPixels(top));
}

void resizeTwips(QWidget* widget, double width, double height) {
    widget->resize(toPixels(std::max(0.0, width)), toPixels(std::max(0.0, height)));
}

// These read back rounded pixels: at ratio 15, a left of 100 twips is placed at pixel 7 and reads
// 105.
double leftTwips(const QWidget* widget) { return pixelsToTwips(widget->x()); }
double topTwips(const QWidget* widget) { return pixelsToTwips(widget->y()); }
double widthTwips(const QWidget* widget) { return pixelsToTwips(widget->width()); }
double heightTwips(const QWidget* widget) { return pixelsToTwips(widget->height()); }

}  // namespace orvex::ui

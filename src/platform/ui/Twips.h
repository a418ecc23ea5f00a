#pragma once
// Geometry stays in twips (1/1440 inch) in the program's code, as the window
// designs give it; these functions are the one place where twips become
// pixels. Colours are written as the designs write them: one number with
// red in its lowest byte, then green, then blue.

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace orvex::ui {

// Twips per pixel of the screen: 15 at 96 dpi, 1440 / logical dpi in general.
double twipsPerPixel();
// Pins the ratio (tests); 0 goes back to the screen's.
void setTwipsPerPixel(double twipsPerPixel);

// Whole pixels, halves to the even neighbour.
int twipsToPixels(double twips);
double pixelsToTwips(int px);

// A computed size as the layouts hold it: the nearest whole twip, halves to
// the even neighbour.
int roundedTwips(double twips);

// 0x00FFFF is yellow, 0xFFC0C0 light blue: red in the lowest byte.
QColor bgrColor(quint32 bgr);

// Moves and sizes a widget in twips relative to its parent. A negative width
// or height is taken as zero, as the layouts require.
void placeTwips(QWidget* widget, double left, double top, double width, double height);
void moveTwips(QWidget* widget, double left, double top);
void resizeTwips(QWidget* widget, double width, double height);

// What the widget reports, in twips.
double leftTwips(const QWidget* widget);
double topTwips(const QWidget* widget);
double widthTwips(const QWidget* widget);
double heightTwips(const QWidget* widget);

}  // namespace orvex::ui

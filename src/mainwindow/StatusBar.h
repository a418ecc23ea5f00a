#pragma once
// The status bar picStatus along the main window's bottom (version and
// date, the window's outer size in pixels, the run count) and the resize
// grip picResize at its right end.

#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QWidget>

namespace orvex::mainwindow {

class StatusBar : public QWidget {
  public:
    // A child of the main window, which docks it at its bottom.
    explicit StatusBar(QWidget* window);

    // Left to right: "v3.4 - 24/1/2012", "730 x 646 pixels", "Times ran: 5".
    // Each is drawn in its panel between two dividers, which stand where the
    // window's design puts them or, in a font too wide for that, further
    // right, so that no text touches one.
    QStringList texts() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A hatched box; the left button pressed on it resizes the window from its
// bottom right corner, through the window manager where it offers that, by
// following the mouse otherwise. Every other button does nothing.
class ResizeGrip : public QWidget {
  public:
    explicit ResizeGrip(QWidget* statusBar);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool dragging_ = false;
    QPoint dragStart_;     // global, where the button went down
    QSize windowAtStart_;  // the window's client size then
};

}  // namespace orvex::mainwindow

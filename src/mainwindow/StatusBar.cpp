#include "mainwindow/StatusBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "engine/Session.h"
#include "mainwindow/SizeLimit.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

namespace orvex::mainwindow {

namespace {

QPointF at(double xTwips, double yTwips) {
    return QPointF(xTwips / ui::twipsPerPixel(), yTwips / ui::twipsPerPixel());
}

}  // namespace

StatusBar::StatusBar(QWidget* window) : QWidget(window) {
    ui::setControlName(this, QStringLiteral("picStatus"));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, ui::bgrColor(0xC0C0C0));
    setPalette(grey);
    window->installEventFilter(this);
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
    // A window made only higher or lower moves the bar without resizing it,
    // and a move alone need not repaint it: the size it shows would stay.
    if (watched == parent() && event->type() == QEvent::Resize) update();
    return QWidget::eventFilter(watched, event);
}

QStringList StatusBar::texts() const {
    const engine::Session& s = engine::session();
    // The outer size, as the layout and the size limit count it; it is a
    // whole number of pixels already.
    const QSize outer = outerSize(*window());
    return {QStringLiteral("v") + s.appVersion + QStringLiteral(" - ") + s.appDate,
            QString::number(outer.width()) + QStringLiteral(" x ") +
                QString::number(outer.height()) + QStringLiteral(" pixels"),
            QStringLiteral("Times ran: ") + QString::number(s.settings.timesRan)};
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    const QStringList t = texts();
    const double lefts[] = {120, 2000, 3500};
    const int ascent = p.fontMetrics().ascent();
    for (int i = 0; i < 3; ++i) p.drawText(at(lefts[i], 60) + QPointF(0, ascent), t[i]);
    p.drawLine(at(1800, 0), at(1800, 240));
    p.drawLine(at(3300, 0), at(3300, 240));
}

ResizeGrip::ResizeGrip(QWidget* statusBar) : QWidget(statusBar) {
    ui::setControlName(this, QStringLiteral("picResize"));
    ui::resizeTwips(this, 435, 255);
    setCursor(Qt::SizeFDiagCursor);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void ResizeGrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // Diagonals every 30 twips, each falling 60 to the right from the top
    // edge to the bottom edge.
    const double n = text::roundHalfEven(ui::widthTwips(this));
    const double h = ui::heightTwips(this);
    for (double i = -60; i <= n; i += 60) {
        p.drawLine(at(i, 0), at(i + 60, h));
        p.drawLine(at(i - 30, 0), at(i + 30, h));
    }
}

void ResizeGrip::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    QWidget* w = window();
    if (QWindow* handle = w->windowHandle();
        handle && handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge))
        return;
    // No window manager to ask: the grip keeps the mouse while the button
    // is down and the window follows it, within its size limit.
    dragging_ = true;
    dragStart_ = event->globalPosition().toPoint();
    windowAtStart_ = w->size();
}

void ResizeGrip::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!dragging_) return;
    const QPoint moved = event->globalPosition().toPoint() - dragStart_;
    window()->resize(windowAtStart_ + QSize(moved.x(), moved.y()));
}

void ResizeGrip::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) dragging_ = false;
}

}  // namespace orvex::mainwindow

#include "mainwindow/StatusBar.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <array>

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

// The bar's design, in twips: the texts' top, the first text's left, the
// dividers' height, where the dividers stand when the texts fit before them,
// and the room each text keeps after the divider before it and before the
// divider after it.
constexpr double kTextTop = 60;
constexpr double kFirstText = 120;
constexpr double kDividerHeight = 240;
constexpr std::array<double, 2> kDesignDividers = {1800, 3300};
constexpr double kAfterDivider = 200;
constexpr double kBeforeDivider = 120;

// The widest size text the bar can show: four digits a side (the size limit
// holds the window within 1600 x 1200 pixels), each the font's widest digit.
QString widestSizeText(const QFontMetrics& fm) {
    QChar widest = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        if (fm.horizontalAdvance(QLatin1Char(d)) > fm.horizontalAdvance(widest))
            widest = QLatin1Char(d);
    const QString side(4, widest);
    return side + QStringLiteral(" x ") + side + QStringLiteral(" pixels");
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
    const QFontMetrics fm = p.fontMetrics();
    const auto widthTwips = [&fm](const QString& text) {
        return fm.horizontalAdvance(text) * ui::twipsPerPixel();
    };
    // Each divider stands at its place in the design, or further right when
    // the text before it would come closer: the version as it reads, the
    // size as wide as it can grow, so that the dividers stay put while the
    // window is resized.
    const std::array<double, 2> widest = {
        widthTwips(t[0]), std::max(widthTwips(t[1]), widthTwips(widestSizeText(fm)))};
    std::array<double, 3> lefts = {kFirstText, 0, 0};
    const int ascent = fm.ascent();
    for (size_t i = 0; i < kDesignDividers.size(); ++i) {
        const double divider = std::max(kDesignDividers[i], lefts[i] + widest[i] + kBeforeDivider);
        p.drawLine(at(divider, 0), at(divider, kDividerHeight));
        lefts[i + 1] = divider + kAfterDivider;
    }
    for (int i = 0; i < 3; ++i)
        p.drawText(at(lefts[static_cast<size_t>(i)], kTextTop) + QPointF(0, ascent), t[i]);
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

/*
 * Paints a list of shapes measured in twips onto a widget and converts them to pixels only while
 * painting. setDrawing() stores a list and asks for a repaint; paintEvent() walks the stored list
 * in order, so later shapes lie over earlier ones. With the Paint handler set, its result replaces
 * the stored list at each repaint, and a list set by hand lasts only until then.
 */
#include "windows/Drawing.h"

#include <QPainter>

#include "platform/ui/Twips.h"

namespace orvex::windows {

namespace {
QPointF toPixels(const QPointF& twips) {
    const double k = ui::twipsPerPixel();
    return {twips.x() / k, twips.y() / k};
}

// The width goes in unscaled because it is already in pixels, unlike the shapes' coordinates.
QPen qtPen(const Pen& pen, const QColor& foreground) {
    QPen p(pen.colour ? ui::bgrColor(*pen.colour) : foreground);
    p.setWidth(pen.width);
    if (pen.dotted && pen.width == 1) p.setStyle(Qt::DotLine);
    return p;
}
}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
}

void PictureBox::setDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    // Stored before painting, so that drawing() afterwards returns what the screen shows.
    if (Paint) drawing_ = Paint();
    QPainter painter(this);
    const QColor foreground = palette().color(QPalette::WindowText);
    const double k = ui::twipsPerPixel();
    for (const DrawItem& item : drawing_) {
        if (const auto* line = std::get_if<DrawLine>(&item)) {
            painter.setPen(qtPen(line->pen, foreground));
            painter.drawLine(toPixels(line->from), toPixels(line->to));
        } else if (const auto* circle = std::get_if<DrawCircle>(&item)) {
            painter.setPen(qtPen(circle->pen, foreground));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(toPixels(circle->centre), circle->radius / k, circle->radius / k);
        } else if (const auto* box = std::get_if<DrawBox>(&item)) {
            painter.setPen(qtPen(box->pen, foreground));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(
                QRectF(toPixels(box->box.topLeft()), toPixels(box->box.bottomRight())));
        } else if (const auto* text = std::get_if<DrawText>(&item)) {
            painter.setPen(foreground);
            const QPointF at = toPixels(text->topLeft);
            // Only the rectangle's top-left corner matters: text longer than the widget runs on
            // past it unclipped.
            painter.drawText(QRectF(at, QSizeF(width(), height())),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text->text);
        }
    }
}

}  // namespace orvex::windows

#include "platform/ui/SlideIn.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>

#include "platform/ui/Twips.h"

namespace orvex::ui {

SlidePicture::SlidePicture(QWidget* parent, QPixmap picture)
    : QWidget(parent), picture_(std::move(picture)) {
    setObjectName(QStringLiteral("slidePicture"));
    // Opaque: a move shifts what is already drawn and leaves only the strip
    // that comes into view to be painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // A picture: the mouse goes to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(picture_.deviceIndependentSize().toSize());
}

void SlidePicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect r = event->rect();
    const qreal ratio = picture_.devicePixelRatio();
    painter.drawPixmap(QRectF(r), picture_,
                       QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}

void slideIn(QWidget* frame, double left, const std::vector<double>& tops,
             const std::function<void(double top)>& onStep, double timeMs) {
    QWidget* parent = frame->parentWidget();
    if (!parent || tops.empty()) return;
    QElapsedTimer clock;
    clock.start();
    SlidePicture picture(parent, frame->grab());
    moveTwips(&picture, left, tops.front());
    picture.raise();
    picture.show();
    const double steps = static_cast<double>(tops.size());
    QRect shown;
    for (size_t i = 0; i < tops.size(); ++i) {
        moveTwips(&picture, left, tops[i]);
        const QRect now = picture.geometry();
        // A step goes to the screen at once while the slide keeps to its
        // time; a screen too slow for that shows the steps it can and the
        // last one, and the slide still ends in time.
        const bool last = i + 1 == tops.size();
        const bool onTime = static_cast<double>(clock.nsecsElapsed()) / 1e6 <=
                            timeMs * static_cast<double>(i + 1) / steps;
        if (now != shown && (last || onTime)) {
            // Repainting the edge that the picture has moved over brings the
            // step to the screen at once: what was drawn moves with the
            // picture, and only its strip coming into view at the window's
            // bottom edge is drawn anew.
            picture.repaint(QRegion(now).subtracted(shown).translated(-now.topLeft()));
            shown = now;
        }
        if (onStep) onStep(tops[i]);
    }
}

}  // namespace orvex::ui

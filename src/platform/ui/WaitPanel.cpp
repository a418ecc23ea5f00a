#include "platform/ui/WaitPanel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

namespace orvex::ui {

namespace {

// A read-only line whose text, when wider than the line, shows from its
// start with an ellipsis at the end rather than scrolled to wherever the
// cursor last stood.
class WaitLine : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

    // The part of the box the text is written in, as QLineEdit lays it out:
    // inside the frame and the text margins, two pixels free on either side,
    // one line high and centred in the height.
    QRect lineRect() const {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        const QRect r = style()
                            ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                            .marginsRemoved(textMargins());
        constexpr int kSideMargin = 2;
        const int lineHeight = fontMetrics().height();
        return QRect(r.x() + kSideMargin, r.y() + (r.height() - lineHeight + 1) / 2,
                     r.width() - 2 * kSideMargin, lineHeight);
    }

    QString shownText() const {
        return fontMetrics().elidedText(displayText(), Qt::ElideRight, lineRect().width());
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        const QString shown = shownText();
        // The whole text: the box's own drawing, centred.
        if (shown == displayText()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter p(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(lineRect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
};

}  // namespace

WaitPanel::WaitPanel(QWidget* window, OuterSize outerSize) : QFrame(window), outerSize_(outerSize) {
    setControlName(this, QStringLiteral("fraWait"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    resizeTwips(this, 2835, 1035);
    lblWait = newControl<QLabel>(this, QStringLiteral("lblWait"), 120, 120, 2595, 435);
    lblWait->setText(QStringLiteral("Please wait for the calculations to finish..."));
    lblWait->setAlignment(Qt::AlignCenter);
    lblWait->setWordWrap(true);
    // As wide as the label above it, so that the panel holds as long a
    // pairing as it can.
    txtWait = newControl<WaitLine>(this, QStringLiteral("txtWait"), 120, 600, 2595, 285);
    txtWait->setAlignment(Qt::AlignCenter);
    txtWait->setReadOnly(true);
    // The cursor at the start: the box's own drawing of a text that fits
    // then never scrolls it.
    connect(txtWait, &QLineEdit::textChanged, txtWait, [this] { txtWait->setCursorPosition(0); });
    hide();
}

QString WaitPanel::shownText() const { return static_cast<const WaitLine*>(txtWait)->shownText(); }

void WaitPanel::showCentred() {
    if (QWidget* window = parentWidget()) {
        const QSize outer = outerSize_ ? outerSize_(*window) : window->size();
        moveTwips(this, (pixelsToTwips(outer.width()) - widthTwips(this)) / 2,
                  (pixelsToTwips(outer.height()) - heightTwips(this)) / 2);
    }
    txtWait->clear();
    raise();
    show();
    letPendingMessagesRun();
}

}  // namespace orvex::ui

#include "platform/ui/WaitPanel.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

namespace orvex::ui {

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
    txtWait = newControl<QLineEdit>(this, QStringLiteral("txtWait"), 240, 600, 2355, 285);
    txtWait->setAlignment(Qt::AlignCenter);
    txtWait->setReadOnly(true);
    // A pairing of two long names is wider than the box: it shows from its
    // start (a new text would put the cursor, and so the view, at its end),
    // and its whole text as a tooltip.
    connect(txtWait, &QLineEdit::textChanged, txtWait, [this] { txtWait->setCursorPosition(0); });
    hide();
}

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

#include "platform/ui/WaitPanel.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

namespace orvex::ui {

WaitPanel::WaitPanel(QWidget* window, OuterSize outerSize)
    : QFrame(window), outerSize_(outerSize) {
    setControlName(this, QStringLiteral("fraWait"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    resizeTwips(this, 2835, 1035);
    lblWait = new QLabel(QStringLiteral("Please wait for the calculations to finish..."), this);
    setControlName(lblWait, QStringLiteral("lblWait"));
    lblWait->setAlignment(Qt::AlignCenter);
    lblWait->setWordWrap(true);
    placeTwips(lblWait, 120, 120, 2595, 435);
    txtWait = new QLineEdit(this);
    setControlName(txtWait, QStringLiteral("txtWait"));
    txtWait->setAlignment(Qt::AlignCenter);
    txtWait->setReadOnly(true);
    placeTwips(txtWait, 240, 600, 2355, 285);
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

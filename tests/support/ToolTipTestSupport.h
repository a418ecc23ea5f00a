#pragma once
// What a user sees on resting the pointer on a control: the tooltip shown
// there, read back as the plain text it shows.

#include <QApplication>
#include <QHelpEvent>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace orvex::test {

// The text of the tooltip that hovering target at pos (in target's
// coordinates) shows, "" when none shows. A tooltip still fading from an
// earlier hover is gone first, so that its text is never taken for this one.
inline QString hoverToolTip(QWidget* target, QPoint pos) {
    QToolTip::hideText();
    (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); });
    QHelpEvent event(QEvent::ToolTip, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
    if (!QToolTip::isVisible()) return {};
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    return shown.toPlainText();
}

inline QString hoverToolTip(QWidget* target) {
    return hoverToolTip(target, target->rect().center());
}

}  // namespace orvex::test

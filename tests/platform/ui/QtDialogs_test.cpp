/*
 * Runs the real message boxes with nobody at the screen. A test queues answerNextBox first and
 * then calls the dialog, which holds the test until the box closes; the queued timer fires while
 * the box waits, copies what it shows into the test's locals and closes it. The checks after the
 * call compare those copies and, where there is one, the returned answer. Queued after the call,
 * the press would come too late, as the box would still be waiting.
 */
#include "platform/ui/QtDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace orvex;

namespace {

// Answers the next message box by pressing one of its buttons (or Esc when
// button is NoButton), once it is up.
void answerNextBox(QMessageBox::StandardButton button, QString* title, QString* text,
                   QMessageBox::Icon* icon, Qt::TextFormat* format = nullptr) {
    // Captured by value, since this function returns before the timer fires; the caller's strings
    // must stay alive until the box has closed.
    QTimer::singleShot(0, qApp, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Null while no message box is up yet: try again on a later turn.
        if (!box) {
            answerNextBox(button, title, text, icon, format);
            return;
        }
        *title = box->windowTitle();
        *text = box->text();
        *icon = box->icon();
        if (format) *format = box->textFormat();
        if (button == QMessageBox::NoButton)
            box->reject();
        else
            box->button(button)->click();
    });
}

TEST(QtDialogs, MessageBoxesShowTheirIconTitleAndTextAndGiveTheAnswer) {
    struct Case {
        Dialogs::Icon icon;
        Dialogs::Buttons buttons;
        QMessageBox::StandardButton press;
        QMessageBox::Icon qtIcon;
        Dialogs::Answer answer;
    };
    const Case cases[] = {
        {Dialogs::Icon::Question, Dialogs::Buttons::YesNo, QMessageBox::Yes, QMessageBox::Question,
         Dialogs::Answer::Yes},
        {Dialogs::Icon::Question, Dialogs::Buttons::YesNo, QMessageBox::No, QMessageBox::Question,
         Dialogs::Answer::No},
        {Dialogs::Icon::Critical, Dialogs::Buttons::Ok, QMessageBox::Ok, QMessageBox::Critical,
         Dialogs::Answer::Ok},
        {Dialogs::Icon::Information, Dialogs::Buttons::Ok, QMessageBox::NoButton,
         QMessageBox::Information, Dialogs::Answer::Ok},
        {Dialogs::Icon::Exclamation, Dialogs::Buttons::OkCancel, QMessageBox::Cancel,
         QMessageBox::Warning, Dialogs::Answer::Cancel},
        {Dialogs::Icon::Exclamation, Dialogs::Buttons::YesNo, QMessageBox::NoButton,
         QMessageBox::Warning, Dialogs::Answer::No},  // Esc is No
    };
    QtDialogs dialogs;
    for (const Case& c : cases) {
        QString title, text;
        // No case expects NoIcon, so a box that was never read fails the icon check.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        answerNextBox(c.press, &title, &text, &icon);
        EXPECT_EQ(dialogs.message(c.icon, c.buttons, QStringLiteral("Please choose"),
                                  QStringLiteral("Line one\r\n\r\nLine two")),
                  c.answer);
        EXPECT_EQ(title, QStringLiteral("Please choose"));
        EXPECT_EQ(text, QStringLiteral("Line one\r\n\r\nLine two"));
        EXPECT_EQ(icon, c.qtIcon);
    }
}

TEST(QtDialogs, MessagesShowNamesAsTheyAreWritten) {
    QtDialogs dialogs;
    const QString text = QStringLiteral("No games for Tom & Jerry <b>bold</b> <img src=\"x.png\">");
    QString title, shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    answerNextBox(QMessageBox::Ok, &title, &shown, &icon, &format);
    dialogs.info(QStringLiteral("Games"), text);
    EXPECT_EQ(shown, text);
    // text() gives back the string as set whatever the format, so the format is checked too: under
    // AutoText the bold tags would be taken for markup.
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace

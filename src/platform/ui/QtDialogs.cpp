/*
 * Puts the program's dialog interface on top of Qt's widgets. The two toQt helpers turn the
 * interface's icon and button enums into Qt's before a message box is built. The message box and
 * the file dialog block their caller until the user is done, and both take the active window as
 * parent, which is null when no window of the program has the focus.
 */
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace orvex {

namespace {

QMessageBox::Icon toQt(Dialogs::Icon icon) {
    switch (icon) {
        case Dialogs::Icon::Information:
            return QMessageBox::Information;
        case Dialogs::Icon::Question:
            return QMessageBox::Question;
        case Dialogs::Icon::Exclamation:
            return QMessageBox::Warning;
        case Dialogs::Icon::Critical:
            return QMessageBox::Critical;
        case Dialogs::Icon::None:
            break;
    }
    // Icon::None and a value outside the enum both end here, so the box then shows no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Dialogs::Buttons buttons) {
    switch (buttons) {
        case Dialogs::Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Dialogs::Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Dialogs::Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Dialogs::Buttons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

}  // namespace

Dialogs::Answer QtDialogs::message(Icon icon, Buttons buttons, const QString& title,
                                   const QString& text) {
    QMessageBox box(toQt(icon), title, text, toQt(buttons), QApplication::activeWindow());
    // Messages quote names and paths as they are: never read as markup.
    box.setTextFormat(Qt::PlainText);
    // Closing the box with Esc or its close button answers as the box's
    // last choice would: No, Cancel or Ok.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            break;
    }
    if (buttons == Buttons::YesNo) return Answer::No;
    if (buttons == Buttons::OkCancel || buttons == Buttons::YesNoCancel) return Answer::Cancel;
    return Answer::Ok;
}

// The filters become one string: "Text (*.txt)" and "All (*)" are passed as "Text (*.txt);;All
// (*)". An empty result means that no usable file was chosen.
QString QtDialogs::openFile(const QString& title, const QStringList& filters,
                            const QString& initialFolder) {
    // getOpenFileName accepts existing files only.
    const QString path = QFileDialog::getOpenFileName(
        QApplication::activeWindow(), title, initialFolder, filters.join(QStringLiteral(";;")));
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    return path;
}

bool QtDialogs::shellOpen(const QString& path) {
    // fromLocalFile keeps characters such as # and % as part of the file name, where parsing the
    // path as a URL would give them a meaning.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace orvex

/*
 * Holds the one process-wide pointer to the installed dialogs, and the scripted recorder that can
 * take that place. Callers go through current(), which throws until something is installed. The
 * pointer is not owned: a recorder puts itself there when built and gives the place back when
 * destroyed.
 */
#include "platform/dialogs/Dialogs.h"

#include <QFileInfo>
#include <stdexcept>

namespace orvex {

namespace {
Dialogs* gCurrent = nullptr;
}

Dialogs& Dialogs::current() {
    if (!gCurrent) throw std::logic_error("no Dialogs installed");
    return *gCurrent;
}

void Dialogs::setCurrent(Dialogs* dialogs) { gCurrent = dialogs; }

RecordingDialogs::RecordingDialogs() : previous_(gCurrent) { gCurrent = this; }

RecordingDialogs::~RecordingDialogs() {
    // Puts the predecessor back only while this recorder is still installed, so a later
    // setCurrent() stays in force.
    if (gCurrent == this) gCurrent = previous_;
}

Dialogs::Answer RecordingDialogs::message(Icon icon, Buttons buttons, const QString& title,
                                          const QString& text) {
    messages.push_back({icon, buttons, title, text});
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    return (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel) ? Answer::Yes
                                                                          : Answer::Ok;
}

QString RecordingDialogs::openFile(const QString& title, const QStringList& filters,
                                   const QString& initialFolder) {
    fileRequests.push_back({title, filters, initialFolder});
    if (files.empty()) return {};
    QString f = files.front();
    // A scripted path is used up even if no such file exists.
    files.pop_front();
    // Like the real dialog, only an existing file comes back.
    return QFileInfo(f).isFile() ? f : QString();
}

bool RecordingDialogs::shellOpen(const QString& path) {
    opened.push_back(path);
    return true;
}

}  // namespace orvex

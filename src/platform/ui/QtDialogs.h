#pragma once
// The program's own Dialogs: Qt's message box, open-file dialog and the
// desktop's "open" for a file.

#include "platform/dialogs/Dialogs.h"

namespace orvex {

class QtDialogs : public Dialogs {
  public:
    Answer message(Icon icon, Buttons buttons, const QString& title, const QString& text) override;
    QString openFile(const QString& title, const QStringList& filters,
                     const QString& initialFolder) override;
    bool shellOpen(const QString& path) override;
};

}  // namespace orvex

#pragma once
// Message boxes, the open-file dialog and the shell's "open", behind one
// interface: the program uses the Qt implementation (platform/ui/QtDialogs),
// tests install a RecordingDialogs that answers from a script and records
// what was shown, so that no test blocks or launches a program.

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace orvex {

class Dialogs {
  public:
    enum class Icon { None, Information, Question, Exclamation, Critical };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Dialogs() = default;

    virtual Answer message(Icon icon, Buttons buttons, const QString& title,
                           const QString& text) = 0;
    // An open-file dialog that returns only an existing file, or "" on cancel.
    // filters as Qt writes them: "Mdb files (*.mdb)".
    virtual QString openFile(const QString& title, const QStringList& filters,
                             const QString& initialFolder) = 0;
    // The shell's "open" on a file; false when nothing could open it.
    virtual bool shellOpen(const QString& path) = 0;

    // Shorthands for the program's usual boxes.
    void info(const QString& title, const QString& text) {
        message(Icon::Information, Buttons::Ok, title, text);
    }
    void error(const QString& text) {
        message(Icon::Exclamation, Buttons::Ok, QStringLiteral("Error!"), text);
    }
    void critical(const QString& title, const QString& text) {
        message(Icon::Critical, Buttons::Ok, title, text);
    }
    bool ask(const QString& title, const QString& text) {
        return message(Icon::Question, Buttons::YesNo, title, text) == Answer::Yes;
    }

    // The process-wide instance. Never null once the program or a test set it.
    static Dialogs& current();
    static void setCurrent(Dialogs* dialogs);
};

// Answers from a script (Yes/Ok by default) and records every request.
class RecordingDialogs : public Dialogs {
  public:
    struct Shown {
        Icon icon;
        Buttons buttons;
        QString title;
        QString text;
    };

    Answer message(Icon icon, Buttons buttons, const QString& title, const QString& text) override;
    QString openFile(const QString& title, const QStringList& filters,
                     const QString& initialFolder) override;
    bool shellOpen(const QString& path) override;

    // Scripted answers, taken in order; when empty, Ok/Yes and "".
    std::deque<Answer> answers;
    std::deque<QString> files;

    std::vector<Shown> messages;
    struct FileRequest {
        QString title;
        QStringList filters;
        QString initialFolder;
    };
    std::vector<FileRequest> fileRequests;
    std::vector<QString> opened;

    // Installs itself as Dialogs::current() for its lifetime.
    RecordingDialogs();
    ~RecordingDialogs() override;

  private:
    Dialogs* previous_ = nullptr;
};

}  // namespace orvex

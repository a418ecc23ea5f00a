// OrvexStats: the program's entry point.
#include <QApplication>
#include <csignal>

#include "engine/ui/Startup.h"
#include "mainwindow/MainWindowHost.h"
#include "platform/ui/ProgramLook.h"
#include "platform/ui/QtDialogs.h"

int main(int argc, char** argv) {
    // A write past the file-size limit fails and is reported as on a full
    // disk; the signal would end the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    orvex::ui::applyProgramLook(app);

    orvex::QtDialogs dialogs;
    orvex::Dialogs::setCurrent(&dialogs);

    orvex::mainwindow::registerMainWindow();
    return orvex::engine::RunProgram();
}

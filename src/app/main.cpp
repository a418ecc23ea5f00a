// OrvexStats: the program's entry point.
#include <QApplication>

#include "engine/ui/Startup.h"
#include "mainwindow/MainWindowHost.h"
#include "platform/ui/ProgramLook.h"
#include "platform/ui/QtDialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    orvex::ui::applyProgramLook(app);

    orvex::QtDialogs dialogs;
    // The dialogs object is a local of main, so the pointer registered here stays valid for as
    // long as RunProgram is running.
    orvex::Dialogs::setCurrent(&dialogs);

    orvex::mainwindow::registerMainWindow();
    return orvex::engine::RunProgram();
}

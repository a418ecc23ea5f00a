// OrvexStats: the program's entry point.
#include <QApplication>
#include <QFont>

#include "engine/ui/Startup.h"
#include "mainwindow/MainWindowHost.h"
#include "platform/ui/QtDialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The windows' sizes were made for an 8-point sans-serif font.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    QApplication::setFont(font);

    orvex::QtDialogs dialogs;
    orvex::Dialogs::setCurrent(&dialogs);

    orvex::mainwindow::registerMainWindow();
    return orvex::engine::RunProgram();
}

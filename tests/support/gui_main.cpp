// Test main for window tests: a QApplication on the offscreen platform, the
// program's font and whole-text tooltips, and a pinned locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "platform/dialogs/Dialogs.h"
#include "platform/ui/ProgramLook.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    orvex::ui::applyProgramLook(app);
    orvex::RecordingDialogs fallback;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

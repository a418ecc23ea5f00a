// Test main for window tests: a QApplication on the offscreen platform, the
// program's 8-point sans-serif font and a pinned locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLocale>

#include "platform/dialogs/Dialogs.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    QApplication::setFont(font);
    orvex::RecordingDialogs fallback;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Test main for tests without windows: a QCoreApplication and a pinned locale.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "platform/dialogs/Dialogs.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // No test may show a real box: a recorder stands in unless a test installs its own.
    orvex::RecordingDialogs fallback;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The window tests write in the program's font, as users see it: the
// condensed face installed by the set-up, not a stand-in of other widths.
#include "platform/ui/ProgramLook.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>

using namespace orvex;

TEST(ProgramLook, ControlsWriteInTheProgramsFont) {
    QLabel label(QStringLiteral("Player:"));
    const QFontInfo used(label.font());
    EXPECT_EQ(used.family(), QStringLiteral("DejaVu Sans Condensed"));
    EXPECT_DOUBLE_EQ(used.pointSizeF(), 7.5);
    EXPECT_EQ(label.font().hintingPreference(), QFont::PreferFullHinting);
}

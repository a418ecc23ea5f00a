/*
 * Builds the splash window without showing it and checks its size, position, picture and three
 * labels. The fixture fixes the scale at 15 twips per pixel, so that the designed sizes become
 * exact pixel numbers, and resets the session that supplies the version text.
 */
#include "engine/ui/frmSplash.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "engine/Session.h"
#include "platform/ui/Twips.h"

using namespace orvex;
using namespace orvex::engine;

namespace {

class SplashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSession();
        ui::setTwipsPerPixel(15);
    }
    // The scale is global, so it is put back for the tests that follow.
    void TearDown() override { ui::setTwipsPerPixel(0); }
};

TEST_F(SplashTest, ADesignedWindowWithoutTitleBarCentredOnTheScreen) {
    frmSplash splash;
    EXPECT_EQ(splash.size(), QSize(240, 179));  // 3600 x 2685 twips
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Half of the space left over goes on either side. The screen's own origin is added because it
    // need not be at 0.
    EXPECT_EQ(splash.x(), screen.x() + (screen.width() - 240) / 2);
    EXPECT_EQ(splash.y(), screen.y() + (screen.height() - 179) / 2);
}

TEST_F(SplashTest, CarriesItsPictureAndThreeWhiteLabels) {
    // Set before the splash is built, because its constructor already composes the third label
    // from them.
    session().appVersion = QStringLiteral("3.4");
    session().appDate = QStringLiteral("24/1/2012");
    frmSplash splash;
    ASSERT_FALSE(splash.picture().isNull());
    // One pixel taller than the window, whose 2685 twips make 179.
    EXPECT_EQ(splash.picture().size(), QSize(240, 180));

    struct Case {
        int index;
        QRect geometry;  // pixels at 15 twips each
        Qt::Alignment horizontal;
        bool bold;
    };
    const Case cases[] = {
        {0, QRect(60, 132, 137, 13), Qt::AlignHCenter, true},
        {1, QRect(52, 148, 153, 13), Qt::AlignHCenter, false},
        {2, QRect(100, 0, 137, 13), Qt::AlignRight, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        QLabel* label = splash.Label1[static_cast<size_t>(c.index)];
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->objectName(), QStringLiteral("Label1(%1)").arg(c.index));
        EXPECT_EQ(label->geometry(), c.geometry);
        // The mask drops the vertical flags, which this test leaves open.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
        EXPECT_EQ(label->font().bold(), c.bold);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_FALSE(label->text().isEmpty());
        // The text fits its label in the program's 8-point font.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }
    EXPECT_EQ(splash.Label1[2]->text(), QStringLiteral("v3.4 - 24/1/2012"));
}

}  // namespace

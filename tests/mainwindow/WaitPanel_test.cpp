// The wait panel stands in the middle of the main window's outer size, frame
// and caption included, as the window's layout counts it.
#include "platform/ui/WaitPanel.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "mainwindow/SizeLimit.h"
#include "platform/ui/Twips.h"

using namespace orvex;

TEST(WaitPanel, CentredOnTheWindowsOuterSize) {
    QWidget window;
    window.resize(701, 500);
    ui::WaitPanel panel(&window, &mainwindow::outerSize);
    panel.txtWait->setText(QStringLiteral("old"));
    panel.showCentred();
    // 2835 x 1035 twips in a window of 709 x 531 outer pixels.
    EXPECT_EQ(panel.size(), QSize(189, 69));
    EXPECT_EQ(panel.pos(), QPoint((709 - 189) / 2, (531 - 69) / 2));
    EXPECT_TRUE(panel.txtWait->text().isEmpty());
    EXPECT_FALSE(panel.isHidden());
    EXPECT_EQ(mainwindow::outerSize(window), QSize(709, 531));
}

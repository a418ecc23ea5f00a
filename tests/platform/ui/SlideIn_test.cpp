// A frame sliding in: what the screen shows at each step, what it shows at
// the end, and what the slide leaves behind.
#include "platform/ui/SlideIn.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFrame>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "platform/ui/Twips.h"

using namespace orvex;

namespace {

// Each row of pixels a colour of its own, so that a picture shifted by a
// row shows.
QColor rowColour(int y) { return QColor(y % 256, (y * 7) % 256, 128); }

class Stripes : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int y = 0; y < height(); ++y) p.fillRect(0, y, width(), 1, rowColour(y));
    }
};

class SlideIn : public ::testing::Test {
  protected:
    void SetUp() override {
        ui::setTwipsPerPixel(15);
        window.resize(200, 300);
        old = new QFrame(&window);
        old->setGeometry(0, 0, 200, 300);
        old->setAutoFillBackground(true);
        QPalette red = old->palette();
        red.setColor(QPalette::Window, Qt::red);
        old->setPalette(red);
        frame = new Stripes(&window);
        frame->setGeometry(10, 300, 180, 250);  // out of sight below the window
        window.show();
        QCoreApplication::processEvents();
    }
    void TearDown() override { ui::setTwipsPerPixel(0); }

    // What the window shows on the screen.
    QImage onScreen() const {
        return window.screen()
            ->grabWindow(window.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // From the bottom edge (300 pixels) up to 50, two pixels a step.
    static std::vector<double> tops() {
        std::vector<double> out;
        for (double top = 4500; top >= 750; top -= 30) out.push_back(top);
        return out;
    }

    QWidget window;
    QFrame* old = nullptr;
    Stripes* frame = nullptr;
};

TEST_F(SlideIn, EachStepShowsThePictureOverTheOldView) {
    int steps = 0;
    bool timerRan = false;
    QTimer::singleShot(0, &window, [&] { timerRan = true; });
    ui::slideIn(
        frame, 150, tops(),
        [&](double top) {
            const int y = static_cast<int>(top / 15);
            const QImage shown = onScreen();
            // The old view above the picture and at its sides, the frame's
            // rows from its top down below.
            for (int row : {0, y - 1}) {
                if (row < 0) continue;
                EXPECT_EQ(shown.pixelColor(100, row), QColor(Qt::red)) << y;
            }
            for (int row = y; row < 300; row += 37) {
                EXPECT_EQ(shown.pixelColor(100, row), rowColour(row - y)) << y << " " << row;
                EXPECT_EQ(shown.pixelColor(5, row), QColor(Qt::red)) << y;
            }
            EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("slidePicture")), nullptr);
            // The picture takes no click: what lies under it does.
            if (y < 300) {
                EXPECT_EQ(window.childAt(100, y), old);
            }
            EXPECT_FALSE(timerRan);  // no other message runs
            ++steps;
        },
        1e9);
    EXPECT_EQ(steps, 126);
    // The frame has stayed where it was, and the picture has gone.
    EXPECT_EQ(frame->geometry(), QRect(10, 300, 180, 250));
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("slidePicture")), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(timerRan);
}

TEST_F(SlideIn, AScreenThatCannotKeepUpStillShowsTheLastStepWhole) {
    std::vector<double> seen;
    // No time at all: only the last position is shown.
    ui::slideIn(
        frame, 150, tops(), [&](double top) { seen.push_back(top); }, 0);
    EXPECT_EQ(seen, tops());
    const QImage shown = onScreen();
    EXPECT_EQ(shown.pixelColor(100, 49), QColor(Qt::red));
    for (int row = 50; row < 300; ++row) ASSERT_EQ(shown.pixelColor(100, row), rowColour(row - 50));
}

}  // namespace

// The status bar as drawn: at every window size the size limit allows, and
// with the longest texts its panels can hold, each text stands clear of the
// dividers beside it and of the size grip, and the dividers stay put while
// the window is resized.
#include "mainwindow/StatusBar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "mainwindow/MainWindowTestSupport.h"
#include "mainwindow/SizeLimit.h"

using namespace orvex;

namespace {

// What the bar shows, read off its picture: the columns of its dividers
// (dark from the top to the bottom), and for each panel between them the
// first and last column holding ink, or -1.
struct Drawn {
    std::vector<int> dividers;
    std::vector<std::pair<int, int>> inks;
};

Drawn drawn(QWidget* bar, int panelsEnd) {
    const QImage image = bar->grab().toImage();
    const auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    Drawn d;
    std::vector<int> bounds = {-1};
    for (int x = 0; x < panelsEnd; ++x) {
        bool full = true;
        for (int y = 0; y < image.height() - 1 && full; ++y) full = dark(x, y);
        if (full) {
            d.dividers.push_back(x);
            bounds.push_back(x);
        }
    }
    bounds.push_back(panelsEnd);
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        std::pair<int, int> ink{-1, -1};
        for (int x = bounds[i] + 1; x < bounds[i + 1]; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (dark(x, y)) {
                    if (ink.first < 0) ink.first = x;
                    ink.second = x;
                    break;
                }
        d.inks.push_back(ink);
    }
    return d;
}

class StatusBarTest : public test::MainWindowTest {
  protected:
    StatusBarTest() : MainWindowTest(15) {}
};

}  // namespace

TEST_F(StatusBarTest, EveryTextStandsClearOfTheDividersAndTheGrip) {
    open(test::smallTournamentDatabase());
    mainwindow::frmMain& w = *window;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // A few pixels either side of a divider: the text does not touch it.
    constexpr int kClear = 4;
    std::vector<int> dividersBefore;
    struct Case {
        const char* label;
        QSize outer;
        qint16 timesRan;
    };
    const Case cases[] = {
        {"the smallest size", mainwindow::kMinimumOuterSize, -32768},
        {"the design size", QSize(730, 646), 5},
        {"1024 x 768", QSize(1024, 768), 32767},
        {"a window filling 1280 x 1024", QSize(1288, 1055), -32768},
        {"1920 x 1080, held to the size limit", QSize(1920, 1080), 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::session().settings.timesRan = c.timesRan;
        mainwindow::setOuterSize(w, c.outer);
        QCoreApplication::processEvents();
        ASSERT_FALSE(w.picResize->isHidden());
        const Drawn d = drawn(w.picStatus, w.picResize->x());
        ASSERT_EQ(d.dividers.size(), 2u);
        ASSERT_EQ(d.inks.size(), 3u);
        // The first text keeps the design's margin from the bar's left end.
        EXPECT_GE(d.inks[0].first, 8);
        const std::vector<int> bounds = {d.dividers[0], d.dividers[1], w.picResize->x()};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(w.picStatus->texts()[static_cast<int>(i)].toStdString());
            ASSERT_GE(d.inks[i].first, 0) << "no text";
            if (i > 0) {
                EXPECT_GE(d.inks[i].first - bounds[i - 1], kClear);
            }
            EXPECT_GE(bounds[i] - d.inks[i].second, kClear);
        }
        if (dividersBefore.empty()) dividersBefore = d.dividers;
        EXPECT_EQ(d.dividers, dividersBefore) << "the dividers moved";
    }
    EXPECT_EQ(w.picStatus->texts()[1], QStringLiteral("1600 x 1080 pixels"));

    // Maximised, the grip is hidden: the last text has the bar to the end.
    w.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.isMaximized() && w.picResize->isHidden(); }));
    const Drawn d = drawn(w.picStatus, w.picStatus->width());
    ASSERT_EQ(d.dividers, dividersBefore);
    EXPECT_GE(d.inks[2].first - d.dividers[1], kClear);
    EXPECT_GE(w.picStatus->width() - d.inks[2].second, kClear);
}

// A bar button's slide: the positions the new view passes through, the view
// shown before staying in place behind it, and the real view, live and in
// front, at the end.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "MainWindowTestSupport.h"
#include "platform/ui/Twips.h"
#include "views/players/FindPairView.h"

using namespace orvex;
using mainwindow::frmMain;

namespace {

class FrameSlide : public test::MainWindowTest {
  protected:
    FrameSlide() : test::MainWindowTest(15) {}
    void SetUp() override {
        open(test::smallTournamentDatabase());
        window->show();
        engine::session().settings.optFrameAnimation = 1;
    }
    QWidget* picture() const { return window->findChild<QWidget*>(QStringLiteral("slidePicture")); }
};

TEST_F(FrameSlide, StepsFromTheBottomEdgeUpToTheFramesPlace) {
    struct Case {
        double outerHeight;
        size_t steps;
        double last;
    };
    // The design height; one whose distance to 780 is no multiple of 30; a
    // taller window.
    for (const Case& c : {Case{9690, 298, 780}, Case{9705, 298, 795}, Case{13500, 425, 780}}) {
        frmMain& w = *window;
        w.setOuterSizeTwips(10950, c.outerHeight);
        std::vector<double> tops;
        w.onSlideStep = [&](double top) { tops.push_back(top); };
        w.chbBar_Click(w.CurrentFrame == 5 ? 1 : 5);
        ASSERT_EQ(tops.size(), c.steps) << c.outerHeight;
        EXPECT_DOUBLE_EQ(tops.front(), c.outerHeight);
        for (size_t i = 1; i < tops.size(); ++i) ASSERT_DOUBLE_EQ(tops[i - 1] - tops[i], 30);
        EXPECT_DOUBLE_EQ(tops.back(), c.last);
        views::ViewFrame* shown = w.fraFrame[static_cast<size_t>(w.CurrentFrame)];
        EXPECT_DOUBLE_EQ(ui::topTwips(shown), 780) << c.outerHeight;
        EXPECT_DOUBLE_EQ(ui::leftTwips(shown), 60);
    }
}

TEST_F(FrameSlide, TheOldViewStaysBehindAndNothingElseRuns) {
    frmMain& w = *window;
    views::ViewFrame* rankings = w.fraFrame[0];
    views::ViewFrame* findPair = w.fraFrame[5];
    bool timerRan = false;
    QTimer::singleShot(0, &w, [&] { timerRan = true; });
    int steps = 0;
    w.onSlideStep = [&](double top) {
        ++steps;
        // The picture of Find Pair at this step, over the rankings, which
        // stay where they were until the end.
        const QWidget* p = picture();
        ASSERT_NE(p, nullptr);
        EXPECT_DOUBLE_EQ(ui::topTwips(p), top);
        EXPECT_DOUBLE_EQ(ui::leftTwips(p), 60);
        EXPECT_EQ(p->size(), findPair->size());
        EXPECT_FALSE(rankings->isHidden());
        EXPECT_DOUBLE_EQ(ui::topTwips(rankings), 780);
        // The real view waits below the window.
        EXPECT_GE(ui::topTwips(findPair), w.outerHeightTwips());
        EXPECT_FALSE(timerRan);
    };
    w.chbBar_Click(5);
    EXPECT_EQ(steps, 298);

    // The real view in front, at its place, and nothing over it.
    EXPECT_EQ(picture(), nullptr);
    EXPECT_DOUBLE_EQ(ui::topTwips(findPair), 780);
    const QPoint inside = findPair->geometry().center();
    QWidget* hit = w.childAt(inside);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == findPair || findPair->isAncestorOf(hit));
    EXPECT_TRUE(w.findPair->lstPair[0]->isVisible());
    EXPECT_TRUE(rankings->isHidden());
    EXPECT_DOUBLE_EQ(ui::topTwips(rankings), w.outerHeightTwips());
    QCoreApplication::processEvents();
    EXPECT_TRUE(timerRan);
}

TEST_F(FrameSlide, NoSlideWithTheAnimationOff) {
    frmMain& w = *window;
    engine::session().settings.optFrameAnimation = 0;
    int steps = 0;
    w.onSlideStep = [&](double) { ++steps; };
    w.chbBar_Click(3);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(picture(), nullptr);
    EXPECT_DOUBLE_EQ(ui::topTwips(w.fraFrame[3]), 780);
}

}  // namespace

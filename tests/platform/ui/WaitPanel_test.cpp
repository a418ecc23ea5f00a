// What the wait panel shows: its label whole, and a pairing or a name in its
// line whole and centred where the line holds it, else from its start with
// an ellipsis at the end, never cut at either edge.
#include "platform/ui/WaitPanel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>

#include "platform/ui/WholeText.h"
#include "support/GuiTestSupport.h"
#include "support/ToolTipTestSupport.h"

using namespace orvex;

namespace {

// The columns of a text box's writing area that hold ink (a pixel far
// darker than the box's background), as gaps from the area's two edges;
// -1 for both when the box shows nothing.
struct Ink {
    int leftGap = -1, rightGap = -1;
};

Ink inkOf(QLineEdit* box) {
    const QImage image = box->grab().toImage();
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QRect area = box->rect().adjusted(frame + 1, frame + 1, -frame - 1, -frame - 1);
    const int background = qGray(image.pixel(area.left(), area.center().y()));
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (background - qGray(image.pixel(x, y)) > 96) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    if (first < 0) return {};
    return {first - area.left(), area.right() - last};
}

}  // namespace

TEST(WaitPanel, ShowsItsTextsWholeOrFromTheirStart) {
    QWidget window;
    window.resize(730, 646);
    window.show();
    ui::WaitPanel panel(&window);
    panel.showCentred();
    EXPECT_TRUE(ui::cutOffText(panel.lblWait).isEmpty()) << "Please wait...";

    const QString ellipsis(QChar(0x2026));
    struct Case {
        const char* label;
        QString text;
        bool whole;
    };
    const Case cases[] = {
        {"a short pairing", QStringLiteral("Ann vs Bob"), true},
        {"letters beyond A-Z", QStringLiteral("Bjørn Nilsen vs Mats Nygård"), true},
        {"a pairing as wide as the line allows", QStringLiteral("Henrik Johansen vs Ruud Meijer"),
         true},
        {"a pairing too long for the line",
         QStringLiteral("Alessandro Ricci vs Espen A. Lindqvist-Haugen"), false},
        {"two long names", QStringLiteral("Panagiotis Konstantinopoulos vs Alessandro Marino"),
         false},
        {"one name too long for the line",
         QStringLiteral("Konstantinos-Alexandros Papadopoulos-Georgiou"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        panel.txtWait->setText(c.text);
        // The box keeps the whole text; what it shows is that text or its
        // start, long enough to read.
        EXPECT_EQ(panel.txtWait->text(), c.text);
        const QString shown = panel.shownText();
        const Ink ink = inkOf(panel.txtWait);
        // Nothing touches an edge of the writing area.
        EXPECT_GT(ink.leftGap, 0);
        EXPECT_GT(ink.rightGap, 0);
        if (c.whole) {
            EXPECT_EQ(shown, c.text);
            EXPECT_LE(std::abs(ink.leftGap - ink.rightGap), 2) << "centred";
            EXPECT_EQ(test::hoverToolTip(panel.txtWait), QString());
        } else {
            ASSERT_TRUE(shown.endsWith(ellipsis)) << shown.toStdString();
            EXPECT_TRUE(c.text.startsWith(shown.chopped(1))) << shown.toStdString();
            EXPECT_GE(shown.size(), 20) << shown.toStdString();
            EXPECT_LE(ink.leftGap, 2) << "from the start of the line";
            EXPECT_EQ(test::hoverToolTip(panel.txtWait), c.text);
        }
    }
    // A long text after a short one and the reverse: each shows as if alone.
    panel.txtWait->setText(cases[4].text);
    panel.txtWait->setText(cases[0].text);
    EXPECT_EQ(panel.shownText(), cases[0].text);
    const Ink shortInk = inkOf(panel.txtWait);
    EXPECT_LE(std::abs(shortInk.leftGap - shortInk.rightGap), 2);
}

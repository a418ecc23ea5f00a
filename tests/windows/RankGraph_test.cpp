// The ranking graph: range and value grid, points and the two kinds of red
// line, month labels, and the window around it.
#include "windows/RankGraph.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/dialogs/Dialogs.h"
#include "platform/ui/ProgramLook.h"
#include "windows/WindowsTestSupport.h"
#include "windows/frmRankGraph.h"

using namespace orvex;
using namespace orvex::windows;

namespace {

// Seven columns that are not months, then six that are, named R with two digits for the month and
// two for the year. There is no R0102, so the fifth month here is April; slots follow the columns,
// not the calendar.
const QStringList kColumns = {"r",       "player",  "country", "firstplayed", "activity",
                              "profile", "address", "R1101",   "R1201",       "R0202",
                              "R0302",   "R0402",   "R0502"};
// The size of the drawing area. The positions expected below are worked out from it, with 900
// taken off each side for the margins.
constexpr double W = 10815;
constexpr double H = 5055;

// The seven leading values match the first seven names in kColumns, so the months given must be as
// many as the month columns used. A month of -1 means not ranked; an empty QVariant is a Null,
// which the graph treats differently.
db::Row row(std::initializer_list<QVariant> months) {
    db::Row r = {1, "P", "GR", QVariant(), 1, QVariant(), QVariant()};
    r.insert(r.end(), months.begin(), months.end());
    return r;
}

struct Parts {
    std::vector<DrawLine> thick, thin, dotted;
    std::vector<DrawCircle> points;
    QStringList texts;
};
// Sorts a drawing's items by kind so that tests can count them. Red lines, colour 255, are split
// by pen width: 3 is thick, anything else thin. The dotted test is separate, so a dotted red line
// would stand in two lists.
Parts parts(const Drawing& d) {
    Parts p;
    for (const auto& item : d) {
        if (const auto* l = std::get_if<DrawLine>(&item)) {
            if (l->pen.colour == 255u) (l->pen.width == 3 ? p.thick : p.thin).push_back(*l);
            if (l->pen.dotted) p.dotted.push_back(*l);
        } else if (const auto* c = std::get_if<DrawCircle>(&item)) {
            p.points.push_back(*c);
        } else if (const auto* t = std::get_if<DrawText>(&item)) {
            p.texts << t->text;
        }
    }
    return p;
}

// The first two names differ in case from the columns in kColumns and must still be refused. The
// single "r" begins like a month field but is not one.
TEST(RankGraph, MonthFieldsAndSlots) {
    EXPECT_FALSE(isRankingMonthField(QStringLiteral("Player")));
    EXPECT_FALSE(isRankingMonthField(QStringLiteral("ADDRESS")));
    EXPECT_FALSE(isRankingMonthField(QStringLiteral("r")));
    EXPECT_TRUE(isRankingMonthField(QStringLiteral("R1101")));
    const RankGraph g = rankGraphDrawing(kColumns, row({800, 850, 900, 950, 1000, 1050}), W, H);
    EXPECT_EQ(g.MonthSlots, 10);  // six months and four empty slots
}

TEST(RankGraph, GapsAndTheValueGrid) {
    // max 1400, min 900: 800 to 1500 in steps of 175.
    const RankGraph g = rankGraphDrawing(kColumns, row({-1, 900, 1400, -1, 1000, 1100}), W, H);
    // The months of -1 do not pull the range down: the limits lie 100 beyond the lowest and
    // highest ranked values, and four steps of (1500 - 800) / 4 = 175 give the five labels, padded
    // to four digits.
    EXPECT_EQ(g.top, 1500);
    EXPECT_EQ(g.bottom, 800);
    const Parts p = parts(g.drawing);
    for (const char* label : {"0800", "0975", "1150", "1325", "1500"})
        EXPECT_TRUE(p.texts.contains(QLatin1String(label))) << label;
    ASSERT_EQ(p.points.size(), 4u);
    // The width left by the margin is shared among ten slots: (10815 - 900) / 10 = 991.5. Month 2,
    // the first ranked one, therefore lies at 991.5 * 2 + 580 = 2563. Heights are measured down
    // from the top value, so 1400 lies 100 units of yScale below the upper edge.
    const double xStep = (W - 900) / 10;
    const double yScale = (H - 900) / 700;
    EXPECT_DOUBLE_EQ(p.points[0].centre.x(), xStep * 2 + 580);
    EXPECT_DOUBLE_EQ(p.points[1].centre.y(), (1500 - 1400) * yScale + 60);
    // Thick lines within a run of ranked months, thin ones from 1000 on the
    // value axis to the first point after a gap.
    ASSERT_EQ(p.thick.size(), 2u);
    // The two thick lines join months 2 and 3, and months 5 and 6. The first must start at month
    // 2, the start of its run.
    EXPECT_DOUBLE_EQ(p.thick[0].from.x(), xStep * 2 + 580);
    ASSERT_EQ(p.thin.size(), 2u);
    EXPECT_EQ(p.thin[0].from, QPointF(580, (1500 - 1000) * yScale + 60));
    // Month 4 is unranked, so the second thin line ends at month 5.
    EXPECT_DOUBLE_EQ(p.thin[1].to.x(), xStep * 5 + 580);
    // Month labels under months 1 and 5.
    EXPECT_TRUE(p.texts.contains(QStringLiteral("Nov")));
    EXPECT_TRUE(p.texts.contains(QStringLiteral("2001")));
    EXPECT_TRUE(p.texts.contains(QStringLiteral("Apr")));
    // December is month 2, and labels stand under every fourth month counted from the first.
    EXPECT_FALSE(p.texts.contains(QStringLiteral("Dec")));
}

// With no ranked month there is no value to take a range from. The top is then the smaller figure,
// and the grid still has five labels, (2900 - 100) / 4 = 700 apart.
TEST(RankGraph, NeverRankedAndNullMonths) {
    RankGraph g = rankGraphDrawing(kColumns, row({-1, -1, -1, -1, -1, -1}), W, H);
    EXPECT_EQ(g.top, 100);
    EXPECT_EQ(g.bottom, 2900);
    Parts p = parts(g.drawing);
    EXPECT_TRUE(p.points.empty());
    for (const char* label : {"2900", "2200", "1500", "0800", "0100"})
        EXPECT_TRUE(p.texts.contains(QLatin1String(label))) << label;

    // A Null month gets no point, and the month after it no line.
    g = rankGraphDrawing(kColumns, row({1000, QVariant(), 1100, 1050, -1, -1}), W, H);
    p = parts(g.drawing);
    EXPECT_EQ(p.points.size(), 3u);
    // The one thick line joins 1100 and 1050.
    EXPECT_EQ(p.thick.size(), 1u);
    // A thin line marks a return after -1. Here the first month is ranked from the start, the Null
    // does not count as such a gap, and the closing -1 months have no point after them.
    EXPECT_TRUE(p.thin.empty());
}

// The month labels: a column of the short month name over the year.
struct Label {
    double left;
    QString month, year;
};
// Finds labels by height: month names lie at H - 720 and years at H - 480. A year is given to the
// latest month seen, so this relies on each month being drawn before its year.
std::vector<Label> monthLabels(const Drawing& d) {
    std::vector<Label> labels;
    for (const auto& item : d) {
        const auto* t = std::get_if<DrawText>(&item);
        if (!t) continue;
        if (t->topLeft.y() == H - 720) labels.push_back({t->topLeft.x(), t->text, {}});
        if (t->topLeft.y() == H - 480 && !labels.empty()) labels.back().year = t->text;
    }
    return labels;
}

// A rankings row of n months from R1101 on, ranked every month.
std::pair<QStringList, db::Row> monthsFromNovember2001(int n) {
    QStringList columns = kColumns.mid(0, 7);
    db::Row values = row({});
    for (int i = 0; i < n; ++i) {
        // Counting starts at 10 because November is month 11 when counted from 1. For i = 0 this
        // gives month 11 of year 1, so R1101; for i = 2 it gives 12 % 12 + 1 = 1 and year 2, so
        // R0102. Unlike kColumns, no month is left out.
        const int month = (10 + i) % 12 + 1;
        const int year = 1 + (10 + i) / 12;
        columns << QStringLiteral("R%1%2")
                       .arg(month, 2, 10, QLatin1Char('0'))
                       .arg(year, 2, 10, QLatin1Char('0'));
        values.push_back(1000 + i);
    }
    return {columns, values};
}

TEST(RankGraph, MonthLabelsStandClearOfTheOneBefore) {
    struct Case {
        const char* label;
        int months;
        TextWidth width;
        // May be empty: then the spacing rules in the loop are checked, but no particular labels.
        QStringList first;  // the first labels, "month year"
    };
    const TextWidth programFont = textWidthIn(ui::programFont());
    // A fixed width per letter makes this case independent of the font. A year takes 4 * 200 = 800
    // and the blank another 200, so the next label must start at least 1000 further right, which
    // here means 16 months on, from Nov 2001 to Mar 2003.
    const TextWidth wide = [](const QString& text) { return 200.0 * text.size(); };
    const std::vector<Case> cases = {
        {"room for every fourth month", 6, programFont, {"Nov 2001", "Mar 2002"}},
        {"ten years of months", 123, programFont, {"Nov 2001", "Jul 2002", "Mar 2003"}},
        {"thirty years of months", 360, programFont, {}},
        {"letters of 200 twips", 123, wide, {"Nov 2001", "Mar 2003", "Jul 2004"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto [columns, values] = monthsFromNovember2001(c.months);
        const RankGraph g = rankGraphDrawing(columns, values, W, H, c.width);
        const std::vector<Label> labels = monthLabels(g.drawing);
        ASSERT_FALSE(labels.empty());
        const double xStep = (W - 900) / g.MonthSlots;
        const double blank = c.width(QStringLiteral(" "));
        for (size_t i = 0; i < labels.size(); ++i) {
            // Each label under one of every fourth month, as the graph's
            // design places them.
            const double k = (labels[i].left + 150 - 580) / xStep;
            // Labels start 150 left of their month's point, so solving for k gives the month's
            // number, which must be whole. The next check allows 1, 5, 9 and so on.
            EXPECT_NEAR(k, std::round(k), 1e-6);
            EXPECT_EQ((std::lround(k) - 1) % 4, 0) << labels[i].month.toStdString();
            if (i == 0) continue;
            const Label& before = labels[i - 1];
            // Month and year stand one above the other, so the wider of them decides where the
            // label ends.
            const double end = before.left + std::max(c.width(before.month), c.width(before.year));
            EXPECT_GE(labels[i].left, end + blank) << labels[i].month.toStdString();
            // No fourth month between the two was left out with room for it.
            EXPECT_LT(labels[i].left - 4 * xStep, end + blank) << labels[i].month.toStdString();
        }
        // Compares the leading labels and leaves the later ones to the rules above.
        for (int i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(labels[static_cast<size_t>(i)].month + QLatin1Char(' ') +
                          labels[static_cast<size_t>(i)].year,
                      c.first[i]);
    }
}

class RankGraphWindowTest : public test::WindowsTest {
  protected:
};

// The drawing is filled by Init, before the window is shown. A repaint must replace it rather than
// add to it, so the number of points stays at four. A player who is not found leaves the drawing
// empty and the slots at 0.
TEST_F(RankGraphWindowTest, InitDrawsAndRepaintsDrawAgain) {
    frmRankGraph w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ranking Progress"));
    EXPECT_EQ(w.MonthSlots, 0);
    w.Init(engine::session().db(), QStringLiteral("ann"));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("ann"));
    EXPECT_EQ(w.MonthSlots, 10);
    const Parts first = parts(w.picGraph->drawing());
    EXPECT_EQ(first.points.size(), 4u);
    w.show();
    w.picGraph->repaint();
    EXPECT_EQ(parts(w.picGraph->drawing()).points.size(), 4u);

    frmRankGraph none;
    none.Init(engine::session().db(), QStringLiteral("Nobody"));
    EXPECT_TRUE(none.picGraph->drawing().empty());
    EXPECT_EQ(none.MonthSlots, 0);
}

}  // namespace

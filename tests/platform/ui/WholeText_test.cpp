// Texts cut off at their control's edge show whole as a tooltip, letter for
// letter; texts that fit leave the control's own tooltip alone.
#include "platform/ui/WholeText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/ProgramLook.h"
#include "platform/ui/WaitPanel.h"
#include "support/GuiTestSupport.h"
#include "support/ToolTipTestSupport.h"

using namespace orvex;

namespace {

// Wider than any box below.
const QString kLongName = QStringLiteral("Panagiotis Konstantinopoulos-Vlachos");

}  // namespace

// Each text holds something that rich text would swallow or change if it went in unescaped: tags,
// an image, two spaces in a row, a line break, entities.
TEST(WholeText, TheTooltipShowsTheTextLetterForLetter) {
    for (const QString& text :
         {QStringLiteral("Tom & Jerry <b>bold</b>"), QStringLiteral("<img src=\"x.png\">Ann"),
          QStringLiteral("Ann  Lee"), QStringLiteral("first line\nsecond line"),
          QStringLiteral("&amp; &lt;")}) {
        const QString tip = ui::plainToolTip(text);
        // QToolTip takes the tip for rich text and so shows the escaped text.
        EXPECT_TRUE(Qt::mightBeRichText(tip)) << tip.toStdString();
        // Reading the tip back as HTML must undo the escaping exactly. The last text must come
        // back as the typed characters "&amp; &lt;", not as "& <". toPlainText() turns
        // non-breaking spaces into plain ones, so a tip may use them to keep the two spaces of
        // "Ann  Lee".
        QTextDocument shown;
        shown.setHtml(tip);
        EXPECT_EQ(shown.toPlainText(), text);
    }
}

TEST(WholeText, FitsOnItsLinesOrWrapped) {
    const QFont font = ui::programFont();
    const QFontMetrics fm(font);
    // The boxes are measured from this text in the program's font, so the cases sit right at the
    // limit whatever the font's widths: the full advance fits and one pixel less does not.
    const QString two = QStringLiteral("Most games conceded double figures");
    const int width = fm.horizontalAdvance(two);
    const int line = fm.boundingRect(two).height();
    struct Case {
        const char* label;
        QString text;
        QSize box;
        bool wrap, fits;
    } cases[] = {
        {"exactly as wide", two, {width, line}, false, true},
        {"a pixel too narrow", two, {width - 1, line}, false, false},
        {"too low for its line", two, {width, line - 3}, false, false},
        {"wrapped onto two lines", two, {width * 2 / 3, 2 * line}, true, true},
        {"wrapped, one line's room", two, {width * 2 / 3, line}, true, false},
        {"a word wider than the box",
         QStringLiteral("Konstantinopoulos"),
         {fm.horizontalAdvance(QStringLiteral("Konstantinopoulos")) - 1, 5 * line},
         true,
         false},
        {"two lines as typed", QStringLiteral("Ann\nBob"), {width, line}, false, false},
        {"empty", QString(), {0, 0}, false, true},
    };
    // Wrapping at two thirds of the width forces a second line, so 2 * line is enough and one line
    // is not. A typed line break takes a second line even without wrapping, which is why
    // "Ann\nBob" fails in a box wide enough for either name. An empty text fits even a box of no
    // size.
    for (const Case& c : cases)
        EXPECT_EQ(ui::textFits(c.text, font, c.box, c.wrap), c.fits) << c.label;
}

// Hovering a label or a text box through the application's filter, as the
// program and the test main install it.
TEST(WholeText, LabelsAndTextBoxesShowTheirCutOffText) {
    const QString wait = QStringLiteral("Please wait for the calculations to finish...");
    const QString markup = QStringLiteral("Tom <b>&</b> Jerry, the cat and the mouse");
    enum Look { Plain, OwnTip, Framed, Wrapped, TextBox };
    struct Case {
        const char* label;
        Look look;
        QString text;
        QSize size;  // 0 x 0: just the text's advance, and a pixel either side
        bool cut;
    } cases[] = {
        {"a cut label", Plain, kLongName, {60, 17}, true},
        {"a name that looks like markup", Plain, markup, {60, 17}, true},
        {"a label that fits keeps its own tooltip",
         OwnTip,
         QStringLiteral("Phase:"),
         {200, 17},
         false},
        {"a cut label's whole text before its own tooltip", OwnTip, kLongName, {60, 17}, true},
        {"a framed label loses its indent", Framed, QStringLiteral("Country Filter:"), {}, true},
        {"a wrapped label with room for its lines", Wrapped, wait, {173, 29}, false},
        {"a wrapped label with too few lines", Wrapped, wait, {90, 29}, true},
        {"a cut text box", TextBox, kLongName, {100, 21}, true},
        {"a text box that fits", TextBox, QStringLiteral("Ann vs Bob"), {100, 21}, false},
    };
    // Each case gets a window of its own, so no tooltip or text carries over from the case before.
    // The window owns the control and deletes it at the end of the round.
    for (const Case& c : cases) {
        QWidget window;
        window.resize(300, 100);
        QWidget* control = nullptr;
        if (c.look == TextBox) {
            auto* box = new QLineEdit(c.text, &window);
            box->setReadOnly(true);
            control = box;
        } else {
            auto* label = new QLabel(c.text, &window);
            // Left to itself a QLabel guesses the format, and would draw the <b> text as bold
            // markup rather than as the letters whose width is measured.
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(c.look == Wrapped);
            if (c.look == OwnTip) label->setToolTip(QStringLiteral("own"));
            if (c.look == Framed) label->setFrameShape(QFrame::Box);
            control = label;
        }
        // The {} in the table is an invalid QSize, for which isEmpty() is true. The two spare
        // pixels then go to the one-pixel frame at each side. A framed QLabel with no indent set
        // also indents its text by half the width of an "x", so "Country Filter:" no longer fits.
        control->resize(c.size.isEmpty()
                            ? QSize(control->fontMetrics().horizontalAdvance(c.text) + 2, 21)
                            : c.size);
        window.show();
        EXPECT_EQ(ui::cutOffText(control), c.cut ? c.text : QString()) << c.label;
        // A tooltip set on the control is expected only while its text fits; a cut text takes its
        // place. A control with neither shows no tooltip.
        const QString own = c.look == OwnTip ? QStringLiteral("own") : QString();
        EXPECT_EQ(test::hoverToolTip(control), c.cut ? c.text : own) << c.label;
    }
}

TEST(WholeText, GridCellsShowTheirCutOffText) {
    QWidget window;
    window.resize(400, 200);
    auto* grid = new ui::FlexGrid(&window);
    grid->setGeometry(0, 0, 380, 180);
    grid->setCols(4);
    grid->setFixedCols(0);
    grid->setRows(3);
    grid->setToolTip(QStringLiteral("Double click to see this tournament's page"));
    grid->setTextMatrix(0, 0, QStringLiteral("Player"));
    grid->setTextMatrix(0, 1, QStringLiteral("Qtr Finals"));
    grid->setTextMatrix(0, 2, QStringLiteral("4th Place"));
    // setCellFontBold() names no cell, so row 0 and columns 0 to 3 are chosen before it is called.
    grid->setRow(0);
    grid->setCol(0);
    grid->setColSel(3);
    grid->setCellFontBold(true);
    grid->setTextMatrix(1, 0, kLongName);
    grid->setTextMatrix(1, 1, QStringLiteral("12 / 16"));
    grid->setTextMatrix(2, 0, QStringLiteral("Tom <i>& Jerry</i> of the Wild West"));
    grid->setTextMatrix(1, 3, kLongName);
    grid->setColWidth(0, 1200);
    // The same width of 660 holds "12 / 16" in row 1 but cuts the bold "Qtr Finals" above it, so
    // header and cell in one column must be judged apart.
    grid->setColWidth(1, 660);
    grid->setColWidth(2, 660);
    grid->setColWidth(3, 0);
    // The third header wraps onto a second line in a taller header row.
    grid->setCellAlign(0, 2, ui::FlexGrid::AlignCenterCenter);
    grid->setHeaderWraps(2, true);
    grid->setRowHeight(0, 600);
    window.show();

    // Both helpers read the current layout, and the table of cases calls them as it is built.
    // Widths, header height and window.show() must therefore come first, or the points would miss
    // their cells.
    auto cellCentre = [grid](int row, int col) { return grid->cellRect(row, col).center(); };
    QHeaderView* header = grid->horizontalHeader();
    auto headerCentre = [header](int col) {
        // sectionViewportPosition() gives the section's left edge in the header's viewport, so
        // half the section's size more is its middle. Row 0 is hovered there, the other rows in
        // the grid's own viewport.
        return QPoint(header->sectionViewportPosition(col) + header->sectionSize(col) / 2,
                      header->height() / 2);
    };
    // The tooltip was set on the grid alone, yet a header that fits must show it too, though the
    // header is a widget of its own.
    const QString own = grid->toolTip();
    struct Case {
        const char* label;
        int row, col;
        QWidget* target;
        QPoint at;
        bool cut;
        QString shown;  // the tooltip hovering shows
    } cases[] = {
        {"a long name in a narrow column", 1, 0, grid->viewport(), cellCentre(1, 0), true,
         kLongName},
        {"a name that looks like markup", 2, 0, grid->viewport(), cellCentre(2, 0), true,
         QStringLiteral("Tom <i>& Jerry</i> of the Wild West")},
        {"a cell that fits", 1, 1, grid->viewport(), cellCentre(1, 1), false, own},
        {"a bold header that fits", 0, 0, header->viewport(), headerCentre(0), false, own},
        {"a bold header cut at its margins", 0, 1, header->viewport(), headerCentre(1), true,
         QStringLiteral("Qtr Finals")},
        {"a header wrapped onto two lines", 0, 2, header->viewport(), headerCentre(2), false, own},
    };
    for (const Case& c : cases) {
        // The fit test and the hover are checked separately: the first can be right while the
        // filter finds the wrong cell under the pointer.
        EXPECT_EQ(grid->cellTextFits(c.row, c.col), !c.cut) << c.label;
        EXPECT_EQ(test::hoverToolTip(c.target, c.at), c.shown) << c.label;
    }
    // A hidden column shows nothing, so nothing of it is cut off.
    EXPECT_TRUE(grid->cellTextFits(1, 3));
}

TEST(WholeText, TheWaitPanelShowsALongPairingFromItsStart) {
    QWidget window;
    window.resize(600, 400);
    ui::WaitPanel panel(&window);
    panel.showCentred();
    const QString pairing = kLongName + QStringLiteral(" vs Alessandro Marino-Castellani");
    panel.txtWait->setText(pairing);
    // QLineEdit::setText() by itself leaves the cursor at the end, and the box scrolls to keep the
    // cursor in view. Position 0 is what keeps the first name in sight.
    EXPECT_EQ(panel.txtWait->cursorPosition(), 0);
    EXPECT_EQ(test::hoverToolTip(panel.txtWait), pairing);
    // The same box goes from a cut text to one that fits, so the long pairing must not linger as
    // its tooltip.
    panel.txtWait->setText(QStringLiteral("Ann vs Bob"));
    EXPECT_EQ(test::hoverToolTip(panel.txtWait), QString());
}

// The diagram viewer: the eight diagrams drawn from the database, by name
// in any case, at their pixel sizes; the scroll bars' ranges and steps at
// the design size, scrolling, and a resize bringing the picture back to
// its corner.
#include "windows/frmShowPic.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "platform/ui/Twips.h"
#include "support/TestSupport.h"

using namespace orvex;
using windows::frmShowPic;

namespace {

// A database without the tournaments: every diagram says so at its size.
class FrmShowPicTest : public ::testing::Test {
  protected:
    FrmShowPicTest() {
        ui::setTwipsPerPixel(15);
        db = test::makeDatabase(dir.file(QStringLiteral("d.sqlite")), QStringLiteral(R"SQL(
create table tables (tournament text, p integer, player text, g integer, w integer, d integer,
  l integer, gs integer, gc integer, pts integer, chrono integer);
create table scores (id integer primary key, tournament text, phase text, "TEAM A" text,
  "TEAM B" text, A integer, B integer, EXTRA text);
)SQL"));
    }
    ~FrmShowPicTest() override { ui::setTwipsPerPixel(0); }

    test::TempDir dir;
    std::unique_ptr<db::Database> db;
};

TEST_F(FrmShowPicTest, EveryDiagramAtItsSizeWhateverTheCase) {
    const struct {
        const char* name;
        int width, height;
    } diagrams[] = {{"Gr7R1", 954, 300},    {"Gr7R2", 638, 302},   {"Gr7out", 328, 290},
                    {"Gr7Off", 618, 300},   {"Gr7Cup", 732, 348},  {"wc1ploff", 930, 328},
                    {"wc2ploff", 936, 328}, {"wc2plout", 932, 456}};
    for (const auto& d : diagrams) {
        for (const QString& name :
             {QString::fromLatin1(d.name), QString::fromLatin1(d.name).toUpper()}) {
            frmShowPic w;
            w.Init(*db, name, QStringLiteral("Groningen Cup"));
            EXPECT_EQ(w.Picture1->size(), QSize(d.width, d.height)) << d.name;
            EXPECT_EQ(w.Picture1->pixmap().size(), QSize(d.width, d.height)) << d.name;
        }
    }
    for (const QString& name : {QStringLiteral("SPLASH"), QStringLiteral("nothing"), QString()}) {
        frmShowPic w;
        w.Init(*db, name, QStringLiteral("Diagram"));
        EXPECT_TRUE(w.Picture1->pixmap().isNull());
        EXPECT_EQ(w.Picture1->size(), QSize(0, 0));
        EXPECT_EQ(w.HScroll1->maximum(), 0);
    }
}

TEST(ScrollRange, StepsBelowOneAreNotSet) {
    // A maximum of 25: a large step of 5; its small step 0.5 rounds to 0.
    const windows::ScrollRange r = windows::scrollRange(125, 100);
    EXPECT_EQ(r.maximum, 25);
    EXPECT_EQ(r.largeStep, 5);
    EXPECT_EQ(r.smallStep, 0);
    EXPECT_EQ(windows::scrollRange(100, 100).maximum, 0);
    EXPECT_EQ(windows::scrollRange(50, 100).maximum, 0);
    // Halves to even: 2.5 gives 2, 62.5 gives 62.
    EXPECT_EQ(windows::scrollRange(112.5, 100).maximum, 12);
    EXPECT_EQ(windows::scrollRange(3225, 100).largeStep, 625);
    EXPECT_EQ(windows::scrollRange(3225, 100).smallStep, 62);
}

TEST_F(FrmShowPicTest, DesignSizeScrollsTheTallTreeToItsLastRow) {
    frmShowPic w;
    w.Init(*db, QStringLiteral("wc2plout"), QStringLiteral("World Cup 2: Playoff tree"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("World Cup 2: Playoff tree"));
    EXPECT_EQ(w.Picture1->size(), QSize(932, 456));
    const double SW = ui::pixelsToTwips(w.width());
    const double SH = ui::pixelsToTwips(w.height());
    EXPECT_EQ(w.Frame1->width(), ui::twipsToPixels(SW - 320));
    EXPECT_EQ(w.HScroll1->y(), ui::twipsToPixels(SH - 320));
    EXPECT_EQ(w.VScroll1->x(), ui::twipsToPixels(SW - 320));
    EXPECT_EQ(w.Text1->x(), ui::twipsToPixels(SW - 80));
    EXPECT_EQ(w.VScroll1->maximum(), 456 * 15 - (SH - 320));
    EXPECT_EQ(w.HScroll1->maximum(), 932 * 15 - (SW - 320));
    w.VScroll1->setValue(w.VScroll1->maximum());
    // The last pixel row stands just above the horizontal bar.
    EXPECT_EQ(ui::topTwips(w.Picture1) + ui::heightTwips(w.Picture1), ui::heightTwips(w.Frame1));
    w.HScroll1->setValue(300);
    EXPECT_EQ(ui::leftTwips(w.Picture1), -300);
    // A resize shows the top-left corner again.
    w.resize(w.width() - 20, w.height() - 10);
    QCoreApplication::sendPostedEvents();
    w.Form_Resize();
    EXPECT_EQ(w.HScroll1->value(), 0);
    EXPECT_EQ(w.VScroll1->value(), 0);
    EXPECT_EQ(w.Picture1->pos(), QPoint(0, 0));
}

TEST_F(FrmShowPicTest, ANarrowDiagramCannotMoveSideways) {
    frmShowPic w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Diagram"));
    w.Init(*db, QStringLiteral("Gr7out"), QStringLiteral("Groningen Cup"));
    EXPECT_EQ(w.Picture1->size(), QSize(328, 290));
    EXPECT_EQ(w.HScroll1->maximum(), 0);
    EXPECT_GT(w.VScroll1->maximum(), 0);
    w.HScroll1->setValue(100);
    EXPECT_EQ(w.Picture1->x(), 0);
}

TEST_F(FrmShowPicTest, TinyWindowSkipsTheSizesItCannotTake) {
    frmShowPic w;
    w.Init(*db, QStringLiteral("Gr7R1"), QStringLiteral("Groningen Cup"));
    const QSize frame = w.Frame1->size();
    w.resize(10, 10);
    QCoreApplication::sendPostedEvents();
    w.Form_Resize();
    // 150 twips wide: the frame's negative size is skipped, the rest runs.
    EXPECT_EQ(w.Frame1->size(), frame);
    EXPECT_EQ(w.HScroll1->value(), 0);
    EXPECT_EQ(w.Picture1->pos(), QPoint(0, 0));
}

}  // namespace

// The World Cup medal table: counts by place, the points score and its
// order, exact spellings, the cup of World Cup V left out, Null players and
// places below 1, and the two exports without the points column.
#include "windows/frmMedals.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTimer>

#include "engine/Exporters.h"
#include "platform/text/TextFile.h"
#include "windows/WindowsTestSupport.h"

using namespace orvex;
using windows::frmMedals;

namespace {

const QString kStandings = QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase);
insert into rankings values (1, 'Ann', 'GR');
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
insert into tables (tournament, p, player) values
  ('World Cup I', 2, 'Bob'), ('World Cup I', 1, 'Ann'), ('World Cup I', 6, 'Cid'),
  ('World Cup I', 9, 'Dan'), ('World Cup I', 5, null),
  ('World Cup II', 1, 'Ann'), ('World Cup II', 0, 'Eve'), ('World Cup II', 8, 'bob'),
  ('world cup iii', 2, 'Ann'), ('World Cup III', 1, 'Bob'), ('World Cup III', 3, 'Bob '),
  ('World Cup V Orvex Cup', 1, 'Cid'), ('Milan', 1, 'Cid'),
  ('World Cup XI', 4, 'Fay'), ('World Cup XI', 3, 'Gus'), ('World Cup XI', 1, 'Hal'),
  ('World Cup XI', 2, 'Hal');
)SQL");

class FrmMedalsTest : public test::WindowsTest {
  protected:
    void SetUp() override {
        test::useWindowsDatabase(dir, kStandings);
        qputenv("TEMP", QDir::toNativeSeparators(temp.path()).toLocal8Bit());
    }
    void TearDown() override {
        qunsetenv("TEMP");
        test::WindowsTest::TearDown();
    }
    test::TempDir temp;
};

TEST_F(FrmMedalsTest, TableRanksThePlayersByPoints) {
    frmMedals w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("World Cup Medals"));
    w.Init(engine::session().db());
    ui::FlexGrid* g = w.grdMedals;
    QStringList header;
    for (int c = 0; c < g->Cols(); ++c) header << g->TextMatrix(0, c);
    EXPECT_EQ(header, QStringList({"#", "Player", "Gold", "Silver", "Bronze", "4th Place",
                                   "Qtr Finals", "Pts"}));
    EXPECT_TRUE(g->CellBold(0, 1));
    EXPECT_EQ(g->CellAlign(0, 2), ui::FlexGrid::AlignCenterCenter);
    EXPECT_EQ(g->RowHeight(0), 600);
    // Places 1, 1 and 2 are Gold 2, Silver 1 and 240 points; "bob" and
    // "Bob " are players of their own; a place below 1 counts nothing; the
    // cup of World Cup V, other tournaments, place 9 and a Null player are
    // not counted. Equal points keep the order of first appearance (Bob's
    // second place in World Cup I comes before Hal's).
    EXPECT_EQ(test::gridRows(g),
              QStringList({"1|Ann|2|1||||240", "2|Bob|1|1||||140", "3|Hal|1|1||||140",
                           "4|Bob |||1|||15", "5|Gus|||1|||15", "6|Fay||||1||4", "7|Cid|||||1|1",
                           "8|bob|||||1|1", "9|Eve||||||0"}));
    // w / 10 times 0.5, 3.4, 1.1 ... of 6015 twips; Pts hidden.
    EXPECT_EQ(g->ColWidth(0), 301);
    EXPECT_EQ(g->ColWidth(1), 2045);
    EXPECT_EQ(g->ColWidth(2), 662);
    EXPECT_EQ(g->ColWidth(7), 0);
    EXPECT_EQ(g->Row(), 0);
}

TEST_F(FrmMedalsTest, ExportsLeaveOutThePoints) {
    frmMedals w;
    w.Init(engine::session().db());
    w.chbExport[0]->click();
    const QString text = text::fromCp1252(test::readAll(temp.file(engine::kTextExportName)));
    EXPECT_EQ(text, engine::gridText(*w.grdMedals, QStringLiteral("World Cup medals"), true, 7) +
                        QStringLiteral("\r\n"));
    EXPECT_FALSE(text.contains(QStringLiteral("Pts")));
    EXPECT_FALSE(text.contains(QStringLiteral("240")));
    w.chbExport[1]->click();
    const QString page = text::fromCp1252(test::readAll(temp.file(engine::kHtmlExportName)));
    EXPECT_EQ(page,
              engine::gridHtml(*w.grdMedals, QStringLiteral("World Cup medals"), true, true, 7) +
                  QStringLiteral("\r\n"));
    EXPECT_FALSE(page.contains(QStringLiteral("Pts")));
    EXPECT_EQ(dialogs.opened.size(), 2u);
}

TEST_F(FrmMedalsTest, NoWorldCupPlacesShowTheHeaderAlone) {
    engine::session().db().execute(QStringLiteral("delete from tables"));
    frmMedals w;
    w.Init(engine::session().db());
    EXPECT_EQ(w.grdMedals->Rows(), 1);
    w.chbExit->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(FrmMedalsTest, ADatabaseClosedWhileMessagesRunIsNotRead) {
    frmMedals w;
    QTimer::singleShot(0, [] { engine::session().conn.reset(); });
    w.Init(engine::session().db());
    EXPECT_EQ(w.grdMedals->Rows(), 1);
    EXPECT_EQ(w.grdMedals->TextMatrix(0, 1), QStringLiteral("Player"));
}

TEST(MedalRow, PointsAndCells) {
    windows::MedalRow row{QStringLiteral("Ann"), {1, 0, 2, 0, 3}};
    EXPECT_EQ(row.points(), 133);
    EXPECT_EQ(row.cells(), QStringList({"", "Ann", "1", "", "2", "", "3", "133"}));
}

}  // namespace

// The texts that were cut off at the windows' design size, in the program's
// font: the designs' own captions fit their controls whole, and a text made
// of names that cannot fit shows whole as a tooltip.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <functional>

#include "mainwindow/MainWindowTestSupport.h"
#include "mainwindow/SizeLimit.h"
#include "platform/ui/WaitPanel.h"
#include "platform/ui/WholeText.h"
#include "support/ToolTipTestSupport.h"
#include "views/tournaments/TournamentsView.h"
#include "views/tournaments/WorldCupsView.h"
#include "windows/frmMedals.h"
#include "windows/frmPositions.h"

using namespace orvex;

namespace {

// Ann finished 12th of 16 in the Grand Open; World Cup I has its top three.
QString database() {
    return test::smallTournamentDatabase() + QStringLiteral(R"SQL(
insert into tables values
  ('Grand Open', 12, 'Ann', 5, 1, 0, 4, 3, 9, 3, 7),
  ('World Cup I', 2, 'Bob', 3, 2, 0, 1, 6, 3, 6, 3),
  ('World Cup I', 3, 'Cid', 3, 1, 0, 2, 4, 6, 3, 3);
insert into "tournament players" values ('Grand Open', null, 'Spain', 7, 16, 0, 0);
)SQL");
}

// Where a text stands: the text shown, the control and the point to hover,
// and whether the text fits there.
struct Spot {
    QString text;
    QWidget* target;
    QPoint at;
    bool fits;
};

Spot labelSpot(QLabel* label) {
    return {label->text(), label, label->rect().center(), ui::cutOffText(label).isEmpty()};
}

Spot textBoxSpot(QLineEdit* box) {
    return {box->text(), box, box->rect().center(), ui::cutOffText(box).isEmpty()};
}

Spot cellSpot(ui::FlexGrid* grid, int row, int col) {
    if (row == 0) {
        QHeaderView* header = grid->horizontalHeader();
        return {grid->TextMatrix(0, col),
                header->viewport(),
                {header->sectionViewportPosition(col) + header->sectionSize(col) / 2,
                 header->height() / 2},
                grid->cellTextFits(0, col)};
    }
    return {grid->TextMatrix(row, col), grid->viewport(),
            grid->visualRect(grid->model()->index(row - grid->FixedRows(), col)).center(),
            grid->cellTextFits(row, col)};
}

// The row of grid whose column col reads text; -1 when none does.
int rowReading(const ui::FlexGrid* grid, int col, const QString& text) {
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, col) == text) return r;
    return -1;
}

class CutTextsTest : public test::MainWindowTest {
  protected:
    CutTextsTest() : MainWindowTest(15) {}
};

}  // namespace

TEST_F(CutTextsTest, EveryTextShowsWholeAtTheDesignAndTheSmallestSize) {
    open(database());
    mainwindow::frmMain& w = *window;
    w.show();
    windows::frmPositions positions;
    positions.Init(engine::session().db(), QStringLiteral("Ann"));
    positions.show();
    windows::frmMedals medals;
    medals.Init(engine::session().db());
    medals.show();
    const int twelfth = rowReading(positions.grdPos, 1, QStringLiteral("12 / 16"));
    ASSERT_GT(twelfth, 0);
    const QString pairing =
        QStringLiteral("Panagiotis Konstantinopoulos vs Alessandro Marino-Castellani");

    struct Case {
        const char* label;
        views::FrameIndex view;  // brought to the front first
        QString text;
        std::function<Spot()> spot;
        bool designText;  // one of the designs' captions: it must fit
    };
    const std::vector<Case> cases = {
        {"the games filter's \"Phase:\"", views::kTournaments, QStringLiteral("Phase:"),
         [&] { return labelSpot(w.tournaments->lblFilter[2]); }, true},
        {"the games filter's \"Player:\"", views::kTournaments, QStringLiteral("Player:"),
         [&] { return labelSpot(w.tournaments->lblFilter[1]); }, true},
        {"the tournament list's \"Filter:\"", views::kTournaments, QStringLiteral("Filter:"),
         [&] { return labelSpot(w.tournaments->lblFilter[0]); }, true},
        {"the World Cup games' \"Player\"", views::kWorldCups, QStringLiteral("Player"),
         [&] { return labelSpot(w.worldCups->lblWCFilter); }, true},
        {"the positions' \"Pos\" of the 12th of 16", views::kWorldRankings,
         QStringLiteral("12 / 16"), [&] { return cellSpot(positions.grdPos, twelfth, 1); }, true},
        {"the medals' \"Bronze\" header", views::kWorldRankings, QStringLiteral("Bronze"),
         [&] { return cellSpot(medals.grdMedals, 0, 4); }, true},
        {"the medals' wrapped \"Qtr Finals\" header", views::kWorldRankings,
         QStringLiteral("Qtr Finals"), [&] { return cellSpot(medals.grdMedals, 0, 6); }, true},
        {"a pairing of two long names in the wait panel", views::kFantasyLeague, pairing,
         [&] {
             ui::WaitPanel& panel = w.fraWait();
             panel.showCentred();
             panel.txtWait->setText(pairing);
             return textBoxSpot(panel.txtWait);
         },
         false},
    };
    for (const QSize size : {QSize(730, 646), mainwindow::kMinimumOuterSize}) {
        mainwindow::setOuterSize(w, size);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << c.label << " at " << size.width() << " x " << size.height());
            w.CurrentFrame = c.view;
            w.ShowCurrentFrame();
            const Spot spot = c.spot();
            ASSERT_EQ(spot.text, c.text);
            if (c.designText) {
                EXPECT_TRUE(spot.fits);
            }
            // What fits shows whole; what does not shows whole as a tooltip.
            if (!spot.fits) {
                EXPECT_EQ(test::hoverToolTip(spot.target, spot.at), c.text);
            }
            w.fraWait().hidePanel();
        }
    }
    // The wait panel shows the pairing from its start.
    EXPECT_EQ(w.fraWait().txtWait->cursorPosition(), 0);
}

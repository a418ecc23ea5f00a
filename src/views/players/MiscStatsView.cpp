#include "views/players/MiscStatsView.h"

namespace orvex::views {

const std::array<const char*, 5>& MiscStatsView::generalLabels() {
    static const std::array<const char*, 5> labels = {"Games played", "Goals scored",
                                                      "Goals per game", "Avg score before Team N",
                                                      "Avg score after Team N"};
    return labels;
}

MiscStatsView::MiscStatsView(FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, kMiscStats, parent) {
    fraMisc[0] = newFrame(this, QStringLiteral("fraMisc"), 120, 540, 5010, 7410, 0);
    fraMisc[1] = newFrame(this, QStringLiteral("fraMisc"), 5190, 540, 5490, 3675, 1);
    fraMisc[2] = newFrame(this, QStringLiteral("fraMisc"), 5190, 4275, 5490, 3675, 2);
    lblMisc[0] = newHeaderBar(fraMisc[0], QStringLiteral("lblMisc"), QStringLiteral("Orvex Stats"),
                              0, 0, 5010, 255, 0);
    lblMisc[1] = newHeaderBar(fraMisc[1], QStringLiteral("lblMisc"), QStringLiteral("Biggest Wins"),
                              0, 0, 5490, 255, 1);
    lblMisc[2] = newHeaderBar(fraMisc[2], QStringLiteral("lblMisc"),
                              QStringLiteral("Most Goals Scored"), 0, 0, 5490, 255, 2);
    lblMisc[4] = newHeaderBar(fraMisc[0], QStringLiteral("lblMisc"),
                              QStringLiteral("General Stats"), 60, 365, 4830, 255, 4);
    grdMisc[0] =
        ui::newControl<ui::FlexGrid>(fraMisc[0], QStringLiteral("grdMisc"), 60, 620, 4830, 1210, 0);
    lblMisc[3] = newHeaderBar(fraMisc[0], QStringLiteral("lblMisc"),
                              QStringLiteral("Individual Records"), 60, 1975, 4830, 255, 3);
    chbMiscTop = newButton(fraMisc[0], QStringLiteral("chbMiscTop"), QStringLiteral("List all"),
                           4275, 1975, 615, 255);
    chbMiscTop->setToolTip(QStringLiteral(
        "Select a statistic category below and click here to see the appropriate statistic for "
        "all the players"));
    grdMisc[3] = ui::newControl<ui::FlexGrid>(fraMisc[0], QStringLiteral("grdMisc"), 60, 2230, 4830,
                                              5060, 3);
    grdMisc[1] = ui::newControl<ui::FlexGrid>(fraMisc[1], QStringLiteral("grdMisc"), 120, 320, 5250,
                                              3255, 1);
    grdMisc[2] = ui::newControl<ui::FlexGrid>(fraMisc[2], QStringLiteral("grdMisc"), 120, 320, 5250,
                                              3255, 2);
    for (int i : {0, 3}) {
        grdMisc[static_cast<size_t>(i)]->setFixedRows(0);
        grdMisc[static_cast<size_t>(i)]->setFixedCols(1);
    }
    for (int i : {1, 2}) {
        grdMisc[static_cast<size_t>(i)]->setFixedRows(1);
        grdMisc[static_cast<size_t>(i)]->setFixedCols(1);
    }
    for (int i = 0; i < 4; ++i)
        connect(grdMisc[static_cast<size_t>(i)], &ui::FlexGrid::RowColChange, this,
                [this, i] { grdMisc_RowColChange(i); });
}

void MiscStatsView::grdMisc_RowColChange(int index) {
    // The records grid keeps its whole current row selected, so that "List
    // all" shows which record it lists.
    if (index != 3) return;
    ui::FlexGrid* grid = grdMisc[3];
    grid->setCol(0);
    grid->setColSel(grid->Cols() - 1);
}

void MiscStatsView::layoutView(double W, double H) {
    const double w0 = ui::roundedTwips(W / 2 - 360);
    const double w1 = ui::roundedTwips(W - w0 - 240);
    const double s = (H - 540) / 2 - 120;
    ui::placeTwips(fraMisc[0], 120, 540, w0, H - 720);
    ui::placeTwips(fraMisc[1], ui::leftTwips(fraMisc[0]) + ui::widthTwips(fraMisc[0]) + 60, 540, w1,
                   s);
    ui::placeTwips(fraMisc[2], ui::leftTwips(fraMisc[1]),
                   ui::topTwips(fraMisc[1]) + ui::heightTwips(fraMisc[1]) + 60, w1, s);
    for (int i = 0; i < 3; ++i)
        ui::placeTwips(lblMisc[static_cast<size_t>(i)], 0, 0,
                       ui::widthTwips(fraMisc[static_cast<size_t>(i)]),
                       ui::heightTwips(lblMisc[static_cast<size_t>(i)]));
    for (int i = 1; i <= 2; ++i) {
        QFrame* f = fraMisc[static_cast<size_t>(i)];
        ui::placeTwips(grdMisc[static_cast<size_t>(i)], 120, 320, ui::widthTwips(f) - 240,
                       ui::heightTwips(f) - 420);
    }
    const double fw = ui::widthTwips(fraMisc[0]);
    ui::placeTwips(grdMisc[0], 60, 620, fw - 180, 5.0 * grdMisc[0]->RowHeight(0) + 10);
    const double t = ui::topTwips(grdMisc[0]) + ui::heightTwips(grdMisc[0]) + 400;
    ui::placeTwips(grdMisc[3], 60, t, fw - 180, ui::heightTwips(fraMisc[0]) - t - 120);
    ui::placeTwips(lblMisc[3], ui::leftTwips(grdMisc[3]), ui::topTwips(grdMisc[3]) - 255,
                   ui::widthTwips(grdMisc[3]), ui::heightTwips(lblMisc[3]));
    ui::placeTwips(lblMisc[4], ui::leftTwips(grdMisc[0]), ui::topTwips(grdMisc[0]) - 255,
                   ui::widthTwips(grdMisc[0]), ui::heightTwips(lblMisc[4]));
    ui::moveTwips(
        chbMiscTop,
        ui::leftTwips(lblMisc[3]) + ui::widthTwips(lblMisc[3]) - ui::widthTwips(chbMiscTop),
        ui::topTwips(lblMisc[3]));
    chbMiscTop->raise();
    for (int i : {0, 3}) {
        ui::FlexGrid* g = grdMisc[static_cast<size_t>(i)];
        const double u = ui::widthTwips(g) / 10.0;
        g->setColWidth(0, ui::roundedTwips(u * 5.5));
        g->setColWidth(1, ui::roundedTwips(u * 4.5));
    }
    const double fractions[] = {0.8, 1.9, 1.9, 1, 1, 1, 2};
    for (int i : {1, 2}) {
        ui::FlexGrid* g = grdMisc[static_cast<size_t>(i)];
        const double u = ui::widthTwips(g) / 10.0;
        for (int c = 0; c < 7 && c < g->Cols(); ++c)
            g->setColWidth(c, ui::roundedTwips(u * fractions[c]));
    }
}

}  // namespace orvex::views

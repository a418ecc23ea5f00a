#include "views/tournaments/WorldCupsView.h"

namespace orvex::views {

WorldCupsView::WorldCupsView(FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, kWorldCups, parent) {
    cmbWC[0] = ui::newControl<ui::ComboBox>(this, QStringLiteral("cmbWC"), 120, 540, 5130, 315, 0);
    cmbWC[1] = ui::newControl<ui::ComboBox>(this, QStringLiteral("cmbWC"), 5490, 540, 5130, 315, 1);
    chbWC[0] = newButton(this, QStringLiteral("chbWC"), QStringLiteral("Playoff Tree"), 120, 900,
                         2565, 375, 0);
    chbWC[1] = newButton(this, QStringLiteral("chbWC"), QStringLiteral("PlayOut Tree"), 2685, 900,
                         2565, 375, 1);
    chbWC[0]->setEnabled(false);
    chbWC[1]->setEnabled(false);
    chbWCMedals = newButton(this, QStringLiteral("chbWCMedals"), QStringLiteral("Medals table"),
                            8330, 0, 1935, 315);
    chbWCMedals->setToolTip(QStringLiteral("Click to see a list of all the tournament winners"));
    const char* titles[] = {"Table", "Games"};
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        fraWC[k] =
            newFrame(this, QStringLiteral("fraWC"), 120, i == 0 ? 1380 : 4970, 10500, 3255, i);
        lblWC[k] = newHeaderBar(fraWC[k], QStringLiteral("lblWC"), QString::fromLatin1(titles[i]),
                                0, 0, 10500, 255, i);
        grdWC[k] = ui::newControl<ui::FlexGrid>(fraWC[k], QStringLiteral("grdWC"), 120, 320, 10260,
                                                i == 0 ? 2635 : 2440, i);
        grdWC[k]->setFixedRows(1);
        grdWC[k]->setFixedCols(0);
    }
    cmbWCFilter = ui::newControl<ui::ComboBox>(fraWC[1], QStringLiteral("cmbWCFilter"), 8625, 2820,
                                               1755, 315);
    lblWCFilter = newLabel(fraWC[1], QStringLiteral("lblWCFilter"), QStringLiteral("Player"), 7830,
                           2840, 795, 255);
    for (int i = 0; i < 2; ++i)
        connect(cmbWC[static_cast<size_t>(i)], &ui::ComboBox::Click, this,
                [this, i] { ui::runHandler([this, i] { cmbWC_Click(i); }); });
}

void WorldCupsView::cmbWC_Click(int index) {
    // The phases and their tables come with the view's own work.
    (void)index;
    if (frame_.ReadyFlag == 0) return;
}

void WorldCupsView::layoutView(double W, double H) {
    const double h = ui::roundedTwips((H - 1300) / 2);
    ui::placeTwips(cmbWC[0], 120, 540, W / 2 - 240, ui::heightTwips(cmbWC[0]));
    ui::placeTwips(cmbWC[1], ui::leftTwips(cmbWC[0]) + ui::widthTwips(cmbWC[0]) + 240, 540,
                   W / 2 - 240, ui::heightTwips(cmbWC[1]));
    ui::placeTwips(chbWC[0], 120, 900, ui::widthTwips(cmbWC[0]) / 2, ui::heightTwips(chbWC[0]));
    ui::placeTwips(chbWC[1], ui::widthTwips(chbWC[0]) + 120, 900, ui::widthTwips(cmbWC[0]) / 2,
                   ui::heightTwips(chbWC[1]));
    ui::placeTwips(fraWC[0], 120, 1380, W - 240, h - 160);
    ui::placeTwips(fraWC[1], 120, H - h, W - 240, h - 160);
    const double helpWidth = chbPlayerHelp ? ui::widthTwips(chbPlayerHelp) : 315;
    ui::moveTwips(chbWCMedals, W - helpWidth - 160 - ui::widthTwips(chbWCMedals), 0);

    ui::placeTwips(grdWC[0], 120, 320, ui::widthTwips(fraWC[0]) - 240,
                   ui::heightTwips(fraWC[0]) - 620);
    const double u = ui::widthTwips(grdWC[0]) / 10.0;
    const double table[] = {0.9 * u, 2 * u - 140, 0.9 * u, u, u, u, u, u, u};
    for (int c = 0; c < 9 && c < grdWC[0]->Cols(); ++c)
        grdWC[0]->setColWidth(c, ui::roundedTwips(table[c]));

    ui::placeTwips(grdWC[1], 120, 320, ui::widthTwips(fraWC[1]) - 240,
                   ui::heightTwips(fraWC[1]) - 500 - ui::heightTwips(cmbWCFilter));
    ui::FlexGrid* games = grdWC[1];
    const bool extra = games->LastColHasText();
    const double v = (ui::widthTwips(games) - 320) / 10.0;
    const double withExtra[] = {2.5, 2.5, 2, 2, 1};
    const double without[] = {3, 3, 2, 2, 0};
    for (int c = 0; c < 5 && c < games->Cols(); ++c)
        games->setColWidth(c, ui::roundedTwips(v * (extra ? withExtra[c] : without[c])));

    for (int i = 0; i < 2; ++i)
        ui::placeTwips(lblWC[static_cast<size_t>(i)], 0, 0,
                       ui::widthTwips(fraWC[static_cast<size_t>(i)]),
                       ui::heightTwips(lblWC[static_cast<size_t>(i)]));
    ui::moveTwips(cmbWCFilter,
                  ui::leftTwips(games) + ui::widthTwips(games) - ui::widthTwips(cmbWCFilter),
                  ui::topTwips(games) + ui::heightTwips(games) + 60);
    ui::moveTwips(lblWCFilter, ui::leftTwips(cmbWCFilter) - ui::widthTwips(lblWCFilter),
                  ui::topTwips(cmbWCFilter) + 20);
}

}  // namespace orvex::views

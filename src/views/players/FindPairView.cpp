#include "views/players/FindPairView.h"

namespace orvex::views {

FindPairView::FindPairView(FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, kFindPair, parent) {
    for (int i = 0; i < 2; ++i)
        lstPair[static_cast<size_t>(i)] = ui::newControl<ui::ListBox>(
            this, QStringLiteral("lstPair"), 180, i == 0 ? 540 : 4545, 3580, 3405, i);
    lblVS = newLabel(this, QStringLiteral("lblVS"), QStringLiteral("VS"), 1602, 4065, 735, 495);
    QFont big = lblVS->font();
    big.setPointSize(24);
    big.setBold(true);
    lblVS->setFont(big);
    lblVS->setAlignment(Qt::AlignCenter);
    chbPair = newButton(this, QStringLiteral("chbPair"), QStringLiteral(">"), 3265, 4102, 495, 285);
    chbPair->setEnabled(false);
    fraPair = newFrame(this, QStringLiteral("fraPair"), 3940, 540, 6620, 7330);
    lblPair = newHeaderBar(fraPair, QStringLiteral("lblPair"), QStringLiteral("< no pair >"), 0, 0,
                           6620, 255);
    grdPairGames =
        ui::newControl<ui::FlexGrid>(fraPair, QStringLiteral("grdPairGames"), 120, 320, 6380, 4466);
    grdPairGames->setFixedRows(1);
    grdPairGames->setFixedCols(0);
    lstPairResults[0] = ui::newControl<ui::ListBox>(fraPair, QStringLiteral("lstPairResults"), 120,
                                                    5166, 6380, 1664, 0);
    lblPairResults[0] = newHeaderBar(fraPair, QStringLiteral("lblPairResults"),
                                     QStringLiteral("Results"), 120, 4941, 6380, 255, 0);
}

void FindPairView::layoutView(double W, double H) {
    ui::placeTwips(lstPair[0], 180, 540, W / 3, H / 2 - 660);
    const double h0 = ui::heightTwips(lstPair[0]);
    const double t0 = ui::topTwips(lstPair[0]);
    ui::placeTwips(lstPair[1], 180, H - h0 - 120, W / 3, h0);
    ui::moveTwips(
        lblVS, ui::leftTwips(lstPair[0]) + (ui::widthTwips(lstPair[0]) - ui::widthTwips(lblVS)) / 2,
        t0 + h0 + 120);
    const double g = (ui::topTwips(lstPair[1]) - h0 - t0 - ui::heightTwips(chbPair)) / 2 + h0 + t0;
    ui::moveTwips(chbPair,
                  ui::leftTwips(lstPair[0]) + ui::widthTwips(lstPair[0]) - ui::widthTwips(chbPair),
                  g);
    const double p = ui::roundedTwips(W - ui::widthTwips(lstPair[0]) - 540);
    ui::placeTwips(fraPair, W - p - 180, t0, p, H - 800);
    const double fw = ui::widthTwips(fraPair);
    const double fh = ui::heightTwips(fraPair);
    ui::placeTwips(lblPair, 0, 0, fw, ui::heightTwips(lblPair));
    ui::placeTwips(grdPairGames, 120, 320, fw - 240, fh / 3 * 2 - 420);
    const double u = ui::widthTwips(grdPairGames) / 10.0;
    const double fractions[] = {0.8, 2.2, 2.2, 0.8, 0.8, 2.8};
    for (int c = 0; c < 6 && c < grdPairGames->Cols(); ++c)
        grdPairGames->setColWidth(c, ui::roundedTwips(u * fractions[c]));
    const double gridBottom = ui::topTwips(grdPairGames) + ui::heightTwips(grdPairGames);
    ui::placeTwips(lstPairResults[0], 120, gridBottom + 380, ui::widthTwips(grdPairGames),
                   fh - gridBottom - 500);
    ui::placeTwips(lblPairResults[0], 120, ui::topTwips(lstPairResults[0]) - 225,
                   ui::widthTwips(lstPairResults[0]), ui::heightTwips(lblPairResults[0]));
}

}  // namespace orvex::views

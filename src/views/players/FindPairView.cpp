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

}  // namespace orvex::views

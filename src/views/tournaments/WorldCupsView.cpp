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

}  // namespace orvex::views

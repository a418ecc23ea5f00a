#pragma once
// The World Cups view (view 3): a World Cup's phases with their tables and
// games.

#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "views/ViewFrame.h"
#include "views/tournaments/reads/WorldCupReads.h"

namespace orvex::views {

class WorldCupsView : public ViewFrame {
    Q_OBJECT

  public:
    WorldCupsView(FrameServices& frame, QWidget* parent);

    std::array<ui::ComboBox*, 2> cmbWC{};  // 0 the World Cup, 1 its phase
    std::array<QPushButton*, 2> chbWC{};   // "Playoff Tree", "PlayOut Tree"
    QPushButton* chbWCMedals = nullptr;
    std::array<QFrame*, 2> fraWC{};
    std::array<QLabel*, 2> lblWC{};
    std::array<ui::FlexGrid*, 2> grdWC{};
    QLabel* lblWCFilter = nullptr;
    ui::ComboBox* cmbWCFilter = nullptr;

    void layoutView(double W, double H) override;

    // Loads the phase chosen in cmbWC(1) of the World Cup chosen in
    // cmbWC(0): its table, its games and the player filter.
    void LoadWorldCupPhase();
    // Fills grdWC(1) with the phase's games, narrowed to the player chosen
    // in cmbWCFilter (item 0: every player). The Click of cmbWCFilter.
    void LoadWorldCupGames();

    void cmbWC_Click(int index);

  private:
    void chbWC_Click(int index);
    void chbWCMedals_Click();

    // The games of the phase on show, without the player filter.
    WorldCupGamesSelection gamesSelection_;
};

}  // namespace orvex::views

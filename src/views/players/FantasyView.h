#pragma once
// The Fantasy League view (view 7): a predicted league among players the
// user picks.

#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "views/ViewFrame.h"
#include "views/players/reads/FantasyLeague.h"

namespace orvex::views {

class FantasyView : public ViewFrame {
    Q_OBJECT

  public:
    FantasyView(FrameServices& frame, QWidget* parent);

    ui::ListBox* lstFantasyPlayers = nullptr;
    QLabel* lblFantasyFilter = nullptr;
    ui::ComboBox* cmbFantasyCountry = nullptr;
    ui::ListBox* lstFantasySelected = nullptr;
    ui::ComboBox* cmbFantasyType = nullptr;
    std::array<QPushButton*, 4> chbFantasyLst{};
    QPushButton* chbFantasyCalc = nullptr;
    QFrame* fraFantasyResults = nullptr;
    QLabel* lblFantasyResults = nullptr;
    ui::FlexGrid* grdFantasyGames = nullptr;
    ui::FlexGrid* grdFantasyTable = nullptr;

    // Refills the candidates for the chosen item of cmbFantasyCountry. A
    // failed read reaches the caller.
    void FillFantasyPlayers();
    // The buttons ">>", "<<", "CLR" and "ALL" (index 0 to 3): edits the
    // participants; "Start!" is enabled exactly when there is one.
    void ChangeFantasySelection(int index);
    // The press of "Start!": plays the league among the participants.
    void chbFantasyCalc_Click();

    void layoutView(double W, double H) override;

  private:
    void showStandings(const std::vector<Standing>& table);
};

}  // namespace orvex::views

#pragma once
// The Tournaments view (view 2): the tournament list with its host filter,
// a tournament's table and games, the winners panel, and the panels of the
// tournaments played in a format of their own.

#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "views/ViewFrame.h"

namespace orvex::views {

// One special tournament's panel with its round selector (fraMilan, ...);
// the controls keep their names: lblMilan, shpMilan, lblMilanRound,
// cmbMilan, grdMilanGames, grdMilanTable, lblMilanTable.
struct RoundPanel {
    QFrame* frame = nullptr;
    QLabel* description = nullptr;
    ui::Shape* shape = nullptr;
    QLabel* roundLabel = nullptr;
    ui::ComboBox* rounds = nullptr;
    ui::FlexGrid* games = nullptr;
    ui::FlexGrid* table = nullptr;
    QLabel* tableLabel = nullptr;
};

class TournamentsView : public ViewFrame {
    Q_OBJECT

  public:
    TournamentsView(FrameServices& frame, QWidget* parent);

    QPushButton* chbShowTournamentWinners = nullptr;
    ui::ListBox* lstTournaments = nullptr;
    std::array<QLabel*, 3> lblFilter{};
    ui::ComboBox* cmbTournamentFilter = nullptr;
    std::array<QFrame*, 2> fraTournaments{};
    QLabel* Label2_0 = nullptr;  // Label2(0) "Table"
    QLabel* lblTournamentDate = nullptr;
    ui::FlexGrid* grdTournamentTables = nullptr;
    QLabel* lblTournamentCup = nullptr;
    QLabel* Label2_2 = nullptr;  // Label2(2) "Games"
    ui::FlexGrid* grdTournamentGames = nullptr;
    ui::ComboBox* cmbPhaseFilter = nullptr;
    ui::ComboBox* cmbGamesFilter = nullptr;
    QFrame* fraTournamentWinners = nullptr;
    QLabel* Label2_3 = nullptr;  // Label2(3) "Tournament Winners"
    ui::FlexGrid* grdTournamentWinners = nullptr;
    QPushButton* chbClose = nullptr;
    QFrame* fraGroningen = nullptr;
    QLabel* lblGroningen = nullptr;
    ui::Shape* shpGroningen = nullptr;
    std::array<QPushButton*, 5> chbRounds{};

    // In the order of engine::specialTournaments(): Milan, Norwegian
    // champs, Milan V, Homburg II, Milan X.
    std::array<RoundPanel, 5> roundPanels;
    RoundPanel& fraMilan() { return roundPanels[0]; }
    RoundPanel& fraNorw() { return roundPanels[1]; }
    RoundPanel& fraMilanV() { return roundPanels[2]; }
    RoundPanel& fraHomburgII() { return roundPanels[3]; }
    RoundPanel& fraMilanX() { return roundPanels[4]; }
    // The panel of a special tournament ("fraMilan", ...); null when none.
    RoundPanel* roundPanel(const QString& name);

    void layoutView(double W, double H) override;
    // What the games loader does after a fill: the grid in the place the
    // layout gives it, and the loader's own widths (with an Extra text, A
    // and B 1 tenth each and Extra 2.5; the layout's widths return with the
    // next resize or showing of the view).
    void placeGamesAfterFill();

  private:
    void cmbTournamentFilter_Click();
};

}  // namespace orvex::views

#pragma once
// The Tournaments view (view 2): the tournament list with its host filter,
// a tournament's table and games, the winners panel, and the panels of the
// tournaments played in a format of their own.

#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>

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

    // The Click of lstTournaments: the chosen tournament's caption line, its
    // final table (or the cup note, or its own panel), and its games with
    // the phase and player lists. Nothing while ReadyFlag is 0.
    void ShowTournamentPage();
    // Fills grdTournamentGames with the games of the tournament chosen in
    // lstTournaments; an empty player or phase narrows nothing.
    void ShowTournamentGames(const QString& player, const QString& phase);
    // The Click of cmbGamesFilter and cmbPhaseFilter.
    void ApplyTournamentGamesFilter();
    // The Click of a round combo: the chosen round of roundPanels[panel].
    void LoadTournamentRound(size_t panel);
    // The Click of cmbTournamentFilter: the tournament list for its item.
    void cmbTournamentFilter_Click();
    // Fills and opens the winners panel.
    void chbShowTournamentWinners_Click();
    // Opens the diagram of a Groningen VII phase.
    void chbRounds_Click(int index);

    // Opens the diagram viewer frmShowPic modally on a diagram drawn from
    // the database, with a caption; ShowDiagramViewer unless a test puts
    // its own here.
    std::function<void(const QString& diagram, const QString& caption)> showDiagram;

  private:
    void connectHandlers();
    // Shows one of the six special panels (none: nullptr) and hides the rest.
    void showPanel(QWidget* panel);
};

// The diagram viewer frmShowPic on a diagram drawn from the database,
// shown modally without an owner.
void ShowDiagramViewer(db::Database& db, const QString& diagram, const QString& caption);

}  // namespace orvex::views

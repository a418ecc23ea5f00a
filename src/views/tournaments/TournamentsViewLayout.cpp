// The Tournaments view's step of the main window's layout, and the games
// loader's own placing of the games grid.
#include "engine/TournamentNames.h"
#include "views/LayoutSupport.h"
#include "views/tournaments/TournamentsView.h"

namespace orvex::views {

namespace {

// Every league table of the view: position, player, games, won, drawn,
// lost, goals for, goals against, points.
void leagueWidths(ui::FlexGrid* grid) {
    const double u = tenthOf(grid);
    setColWidths(grid, {0.9 * u, 2.3 * u - 140, 0.9 * u, 0.9 * u, 0.9 * u, 0.9 * u, u, u, u});
}

void gamesWidths(ui::FlexGrid* grid, std::initializer_list<double> fractions) {
    setColFractions(grid, tenthOf(grid, 320), fractions);
}

}  // namespace

void TournamentsView::layoutView(double W, double H) {
    using namespace ui;
    // In the title bar, 100 left of the view's "i" button.
    moveTwips(chbShowTournamentWinners,
              W - helpButtonWidth(*this) - 160 - widthTwips(chbShowTournamentWinners), 0);
    placeTwips(lstTournaments, 180, 540, W / 3, H - 1275);
    // The filter row follows the height the list reports.
    const double Lh = heightTwips(lstTournaments);
    moveTwips(lblFilter[0], 180, Lh + 750);
    placeTwips(cmbTournamentFilter, 800, Lh + 720,
               leftTwips(lstTournaments) + widthTwips(lstTournaments) - 800,
               heightTwips(cmbTournamentFilter));

    const double x = roundedTwips(leftTwips(lstTournaments) + widthTwips(lstTournaments) + 400);
    const double hF = (H - 1105) / 2;
    placeTwips(fraTournaments[0], x, topTwips(lstTournaments), W - x - 160, hF);
    placeTwips(fraTournaments[1], x,
               topTwips(fraTournaments[0]) + heightTwips(fraTournaments[0]) + 240,
               widthTwips(fraTournaments[0]), hF);
    // Both frames are equally wide, so each bar spans its own frame.
    resizeTwips(Label2_2, widthTwips(fraTournaments[0]), heightTwips(Label2_2));
    resizeTwips(Label2_0, widthTwips(fraTournaments[1]), heightTwips(Label2_0));

    const double w0 = widthTwips(fraTournaments[0]);
    const double h0 = heightTwips(fraTournaments[0]);
    placeTwips(lblTournamentDate, 60, 320, w0 - 180, heightTwips(lblTournamentDate));
    placeTwips(grdTournamentTables, 120, 620, w0 - 240, h0 - 720);
    leagueWidths(grdTournamentTables);

    const double w1 = widthTwips(fraTournaments[1]);
    const double h1 = heightTwips(fraTournaments[1]);
    placeTwips(grdTournamentGames, 120, 320, w1 - 240, h1 - 820);
    if (grdTournamentGames->LastColHasText())
        gamesWidths(grdTournamentGames, {2.7, 2.7, 1.5, 1.5, 1.5});
    else
        gamesWidths(grdTournamentGames, {3, 3, 2, 2, 0});

    placeTwips(lblTournamentCup, leftTwips(grdTournamentTables),
               topTwips(grdTournamentTables) + heightTwips(grdTournamentTables) / 2 - 330,
               widthTwips(grdTournamentTables), heightTwips(lblTournamentCup));

    // The filters under the games grid: the player's ending on the grid's
    // right edge, the phase's at its left edge.
    const double gamesLeft = leftTwips(grdTournamentGames);
    placeTwips(cmbGamesFilter, gamesLeft + widthTwips(grdTournamentGames) - 1600, h1 - 440, 1600,
               heightTwips(cmbGamesFilter));
    moveTwips(lblFilter[1], leftTwips(cmbGamesFilter) - 600, topTwips(cmbGamesFilter) + 30);
    moveTwips(lblFilter[2], gamesLeft, topTwips(lblFilter[1]));
    moveTwips(cmbPhaseFilter, leftTwips(lblFilter[2]) + widthTwips(lblFilter[2]) + 120,
              topTwips(cmbGamesFilter));

    // Groningen VII covers the table frame.
    placeTwips(fraGroningen, leftTwips(fraTournaments[0]), topTwips(fraTournaments[0]),
               widthTwips(fraTournaments[0]), heightTwips(fraTournaments[0]));
    const double gW = widthTwips(fraGroningen);
    placeTwips(lblGroningen, 120, 120, gW - 240, heightTwips(lblGroningen));
    placeTwips(shpGroningen, 60, 60, gW - 120, heightTwips(lblGroningen) + 120);
    for (QPushButton* round : chbRounds)
        moveTwips(round, (gW - widthTwips(round)) / 2, topTwips(round));

    // The round panels cover both frames and end 80 above the view frame's
    // bottom. Panels first, then their grids, each in its own order (the
    // order of roundPanels is Milan, Norwegian champs, Milan V, Homburg II,
    // Milan X).
    for (size_t i : {0u, 3u, 1u, 2u, 4u}) {
        RoundPanel& p = roundPanels[i];
        placeTwips(p.frame, leftTwips(fraTournaments[0]), topTwips(fraTournaments[0]),
                   widthTwips(fraTournaments[0]), H - 620);
        const double pW = widthTwips(p.frame);
        placeTwips(p.description, 120, 120, pW - 240, heightTwips(p.description));
        placeTwips(p.shape, 60, 60, pW - 120, heightTwips(p.description) + 120);
        moveTwips(p.rounds, widthTwips(p.shape) - widthTwips(p.rounds), topTwips(p.rounds));
        moveTwips(p.roundLabel, 60, topTwips(p.rounds) + 60);
    }
    for (size_t i : {0u, 3u, 2u, 4u, 1u}) {
        RoundPanel& p = roundPanels[i];
        const double pW = widthTwips(p.frame);
        const double pH = heightTwips(p.frame);
        const double gT = topTwips(p.rounds) + heightTwips(p.rounds) + 120;
        placeTwips(p.games, 120, gT, pW - 240, (pH - gT) / 2 - 240);
        if (engine::specialTournaments()[i].gamesHaveExtra)
            gamesWidths(p.games, {2.5, 2.5, 1.75, 1.75, 1.5});
        else
            gamesWidths(p.games, {3, 3, 2, 2});
        placeTwips(p.table, 120, topTwips(p.games) + heightTwips(p.games) + 120,
                   widthTwips(p.games), heightTwips(p.games));
        leagueWidths(p.table);
        placeTwips(p.tableLabel, 60, topTwips(p.table) + heightTwips(p.table) / 2, pW - 120,
                   heightTwips(p.tableLabel));
    }

    // The winners panel itself is placed when it is opened.
    const double winners = (widthTwips(grdTournamentWinners) - 320) / 2;
    setColWidths(grdTournamentWinners, {winners, winners});
}

void TournamentsView::placeGamesAfterFill() {
    using namespace ui;
    const QFrame* frame = fraTournaments[1];
    placeTwips(grdTournamentGames, 120, 320, widthTwips(frame) - 240, heightTwips(frame) - 820);
    // Not the layout's fractions: with an Extra text the loader gives the
    // Extra column more room than the goals (the next resize or showing of
    // the view puts the layout's widths back).
    if (grdTournamentGames->LastColHasText())
        gamesWidths(grdTournamentGames, {2.7, 2.7, 1, 1, 2.5});
    else
        gamesWidths(grdTournamentGames, {3, 3, 2, 2, 0});
}

}  // namespace orvex::views

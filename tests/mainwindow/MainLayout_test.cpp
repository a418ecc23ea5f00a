// The main window's layout at its design size and at its smallest size:
// every view's controls and column widths, read back in twips. The expected
// values are the layout's formulas worked out by hand at 15 twips a pixel,
// each place then taken to the whole pixel the window system puts it on
// (halves to the even neighbour), as the controls report it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScreen>
#include <functional>
#include <vector>

#include "MainWindowTestSupport.h"
#include "mainwindow/OptionsView.h"
#include "mainwindow/SizeLimit.h"
#include "mainwindow/StatusBar.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Twips.h"
#include "views/players/CountryStatsView.h"
#include "views/players/FantasyView.h"
#include "views/players/FindPairView.h"
#include "views/players/MiscStatsView.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/RankingsView.h"
#include "views/tournaments/TournamentsView.h"
#include "views/tournaments/WorldCupsView.h"

using namespace orvex;
using mainwindow::frmMain;

namespace {

// Works as a marker because no place in the table is negative. A control expected at -1 couldn't
// be written down here.
constexpr int kAny = -1;

// A control's expected place in its container; kAny leaves a value out.
struct Place {
    // The source text of the expression, supplied by AT, so a failure names the control.
    const char* name;
    // A function and not a widget pointer: the table is built once for the whole run, while the
    // controls belong to a window, so each check looks its control up in the window it is given.
    QWidget* (*control)(frmMain&);
    // Whole multiples of 15, since a control sits on whole pixels. A height worked out as 1210
    // twips is 80.67 pixels, goes to 81 and is expected as 1215.
    int left, top, width, height;
};

// A grid's column widths, unlike the places above, are kept in twips without going to whole
// pixels, so values such as 3611 are right here.
struct Widths {
    const char* name;
    ui::FlexGrid* (*grid)(frmMain&);
    // One entry for each column, in order, with 0 for a hidden one. The lists are compared whole,
    // so a grid with a column too many or too few fails as well.
    std::vector<int> widths;
};

// Expands to the first two members of a Place, the name and the lookup. The lambda captures
// nothing, which is what lets it turn into the plain function pointer stored there.
#define AT(expr) #expr, [](frmMain & w) -> QWidget* { return w.expr; }
// The same pair for a Widths entry. It has its own macro because the lookup must return the grid
// type, whose columns are read, and not a plain widget.
#define GRID(expr) #expr, [](frmMain & w) -> ui::FlexGrid* { return w.expr; }

// One view at one window size. Either list may be empty when a row is about the other one alone,
// as in the rows that check just the widths without an Extra text.
struct Case {
    const char* label;
    int view;
    // The size of the whole window with its frame, in twips: 10950 by 9690 is 730 by 646 pixels,
    // and 9000 by 6900 is 600 by 460, the smallest the window allows.
    double outerWidth, outerHeight;
    std::vector<Place> places;
    std::vector<Widths> widths;
    // Fills a grid before the layout runs, for widths that depend on the grid's contents. Rows
    // that leave it out get an empty function, which the test checks for before calling.
    std::function<void(frmMain&)> prepare = {};
};

// The World Cups and Tournaments games grids: one game, with or without an
// Extra text.
void oneGame(ui::FlexGrid* grid, const QString& extra) {
    // Row 0 is the header; the two names take rows 1 and 2, and the Extra text goes into the last
    // column of the second.
    grid->setRows(3);
    grid->setTextMatrix(1, 0, QStringLiteral("Ann"));
    grid->setTextMatrix(2, 0, QStringLiteral("Bob"));
    // Written even when empty. The cases share one window, so an Extra text left by an earlier
    // case has to be cleared here.
    grid->setTextMatrix(2, grid->Cols() - 1, extra);
}

// Built on the first call and kept, so the reference stays good for the whole run.
const std::vector<Case>& cases() {
    // The places follow from the window size. The view is 210 narrower and 1560 lower than the
    // window, 10740 by 8130 at the design size; the rankings grid takes off another 240 and 1065,
    // giving 10500 by 7065, and 8550 by 4275 at the smallest size. Its columns are shares of its
    // width: 9% of 8550 is 769.5, which goes to 770, while 23% is 1966.5 and goes to 1966, the
    // even neighbour in both. A changed formula therefore needs both sizes of its view worked out
    // again.
    static const std::vector<Case> all = {
        {"World Rankings, design size",
         0,
         10950,
         9690,
         {{AT(rankings->grdRankings), 120, 495, 10500, 7065},
          {AT(rankings->lblRankingFilter), 120, 7785, kAny, kAny},
          {AT(rankings->cmbRankingFilter), 1320, 7725, 1755, 315},
          {AT(rankings->cmbRankMonth), 8865, 7725, 1755, 315},
          {AT(rankings->lblRankMonth), 8130, 7785, 615, kAny}},
         {{GRID(rankings->grdRankings), {840, 945, 945, 2520, 2415, 2415}}}},
        // The widths the formulas give before any pixel: 769.5 rounds to 770.
        {"World Rankings, smallest size",
         0,
         9000,
         6900,
         {{AT(rankings->grdRankings), 120, 495, 8550, 4275},
          {AT(rankings->lblRankingFilter), 120, 4995, kAny, kAny},
          {AT(rankings->cmbRankingFilter), 1320, 4935, kAny, kAny},
          {AT(rankings->cmbRankMonth), 6915, 4935, kAny, kAny},
          {AT(rankings->lblRankMonth), 6180, 4995, kAny, kAny}},
         {{GRID(rankings->grdRankings), {684, 770, 770, 2052, 1966, 1966}}}},

        {"Player Stats, design size",
         1,
         10950,
         9690,
         {{AT(playerStats->lstPlayers), 180, 540, 3585, 6855},
          {AT(playerStats->txtPlayer), 180, 7455, 3090, 285},
          {AT(playerStats->chbPlayerGo), 3450, 7455, 315, 285},
          {AT(playerStats->fraPlayerStats), 4170, 540, 6420, 7020},
          {AT(playerStats->Label2_1), kAny, kAny, 6420, kAny},
          {AT(playerStats->chbVSTheWorld), 5205, 0, 1215, 285},
          {AT(playerStats->chbPlayerRankGraph), 0, 0, kAny, kAny},
          {AT(playerStats->grdPlayerStats), 120, 420, 6180, 6090},
          {AT(playerStats->chbPlayerGames), 120, 6615, 1995, 315},
          {AT(playerStats->chbPlayerOpponents), 4305, 6615, 1995, 315},
          {AT(playerStats->chbPlayerPositions), 2250, 6615, 1995, 315}},
         {{GRID(playerStats->grdPlayerStats), {3611, 2264}}}},
        {"Player Stats, smallest size",
         1,
         9000,
         6900,
         {{AT(playerStats->lstPlayers), 180, 540, 2925, 4065},
          {AT(playerStats->txtPlayer), 180, 4665, 2430, 285},
          {AT(playerStats->chbPlayerGo), 2790, 4665, kAny, kAny},
          {AT(playerStats->fraPlayerStats), 3510, 540, 5130, 4230},
          {AT(playerStats->Label2_1), kAny, kAny, 5130, kAny},
          {AT(playerStats->chbVSTheWorld), 3915, 0, kAny, kAny},
          {AT(playerStats->grdPlayerStats), 120, 420, 4890, 3300},
          {AT(playerStats->chbPlayerGames), 120, 3825, 1575, 315},
          {AT(playerStats->chbPlayerOpponents), 3435, 3825, 1575, 315},
          {AT(playerStats->chbPlayerPositions), 1800, 3825, 1575, 315}},
         {{GRID(playerStats->grdPlayerStats), {2850, 1787}}}},

        {"World Cups with an Extra text, design size",
         3,
         10950,
         9690,
         {{AT(worldCups->cmbWC[0]), 120, 540, 5130, 315},
          {AT(worldCups->cmbWC[1]), 5490, 540, 5130, 315},
          {AT(worldCups->chbWC[0]), 120, 900, 2565, 375},
          {AT(worldCups->chbWC[1]), 2685, 900, 2565, 375},
          {AT(worldCups->fraWC[0]), 120, 1380, 10500, 3255},
          {AT(worldCups->fraWC[1]), 120, 4710, 10500, 3255},
          {AT(worldCups->chbWCMedals), 8325, 0, 1935, 315},
          {AT(worldCups->grdWC[0]), 120, 315, 10260, 2640},
          {AT(worldCups->grdWC[1]), 120, 315, 10260, 2445},
          {AT(worldCups->lblWC[0]), 0, 0, 10500, 255},
          {AT(worldCups->lblWC[1]), 0, 0, 10500, 255},
          {AT(worldCups->cmbWCFilter), 8625, 2820, 1755, 315},
          {AT(worldCups->lblWCFilter), 7830, 2835, 795, kAny}},
         {{GRID(worldCups->grdWC[0]), {923, 1912, 923, 1026, 1026, 1026, 1026, 1026, 1026}},
          {GRID(worldCups->grdWC[1]), {2485, 2485, 1988, 1988, 994}}},
         [](frmMain& w) { oneGame(w.worldCups->grdWC[1], QStringLiteral("a.e.t.")); }},
        {"World Cups without an Extra text, design size",
         3,
         10950,
         9690,
         {{AT(worldCups->grdWC[1]), 120, 315, 10260, 2445}},
         {{GRID(worldCups->grdWC[1]), {2982, 2982, 1988, 1988, 0}}},
         [](frmMain& w) { oneGame(w.worldCups->grdWC[1], QString()); }},
        {"World Cups with an Extra text, smallest size",
         3,
         9000,
         6900,
         {{AT(worldCups->cmbWC[0]), 120, 540, 4155, 315},
          {AT(worldCups->cmbWC[1]), 4515, 540, 4155, 315},
          {AT(worldCups->chbWC[0]), 120, 900, 2070, 375},
          {AT(worldCups->chbWC[1]), 2190, 900, 2070, 375},
          {AT(worldCups->fraWC[0]), 120, 1380, 8550, 1860},
          {AT(worldCups->fraWC[1]), 120, 3315, 8550, 1860},
          {AT(worldCups->chbWCMedals), 6375, 0, kAny, kAny},
          {AT(worldCups->grdWC[0]), 120, 315, 8310, 1245},
          // 1860 - 500 - 315 = 1045, on whole pixels 1050
          {AT(worldCups->grdWC[1]), 120, 315, 8310, 1050},
          {AT(worldCups->cmbWCFilter), 6675, 1425, kAny, kAny},
          {AT(worldCups->lblWCFilter), 5880, 1440, kAny, kAny}},
         {{GRID(worldCups->grdWC[0]), {748, 1522, 748, 831, 831, 831, 831, 831, 831}},
          {GRID(worldCups->grdWC[1]), {1998, 1998, 1598, 1598, 799}}},
         [](frmMain& w) { oneGame(w.worldCups->grdWC[1], QStringLiteral("pens")); }},
        {"World Cups without an Extra text, smallest size",
         3,
         9000,
         6900,
         {},
         {{GRID(worldCups->grdWC[1]), {2397, 2397, 1598, 1598, 0}}},
         [](frmMain& w) { oneGame(w.worldCups->grdWC[1], QString()); }},
        // (H - 1300) / 2 = 3422.5 gives h = 3422, the even neighbour: the
        // table frame is 3262 high, 3255 on whole pixels (3423 would give
        // 3270).
        {"World Cups, a half in the frames' height",
         3,
         10950,
         9705,
         {{AT(worldCups->fraWC[0]), 120, 1380, 10500, 3255},
          {AT(worldCups->fraWC[1]), 120, 4725, 10500, 3255}},
         {}},

        {"Misc Stats, design size",
         4,
         10950,
         9690,
         {{AT(miscStats->fraMisc[0]), 120, 540, 5010, 7410},
          {AT(miscStats->fraMisc[1]), 5190, 540, 5490, 3675},
          {AT(miscStats->fraMisc[2]), 5190, 4275, 5490, 3675},
          {AT(miscStats->lblMisc[0]), 0, 0, 5010, 255},
          {AT(miscStats->lblMisc[1]), 0, 0, 5490, 255},
          {AT(miscStats->lblMisc[2]), 0, 0, 5490, 255},
          {AT(miscStats->grdMisc[1]), 120, 315, 5250, 3255},
          {AT(miscStats->grdMisc[2]), 120, 315, 5250, 3255},
          // five rows of 240, plus 10
          {AT(miscStats->grdMisc[0]), 60, 615, 4830, 1215},
          {AT(miscStats->grdMisc[3]), 60, 2235, 4830, 5055},
          {AT(miscStats->lblMisc[3]), 60, 1980, 4830, 255},
          {AT(miscStats->lblMisc[4]), 60, 360, 4830, 255},
          {AT(miscStats->chbMiscTop), 4275, 1980, 615, 255}},
         {{GRID(miscStats->grdMisc[0]), {2656, 2174}},
          {GRID(miscStats->grdMisc[3]), {2656, 2174}},
          {GRID(miscStats->grdMisc[1]), {420, 998, 998, 525, 525, 525, 1050}},
          {GRID(miscStats->grdMisc[2]), {420, 998, 998, 525, 525, 525, 1050}}}},
        {"Misc Stats, smallest size",
         4,
         9000,
         6900,
         {{AT(miscStats->fraMisc[0]), 120, 540, 4035, 4620},
          {AT(miscStats->fraMisc[1]), 4215, 540, 4515, 2280},
          {AT(miscStats->fraMisc[2]), 4215, 2880, 4515, 2280},
          {AT(miscStats->grdMisc[1]), 120, 315, 4275, 1860},
          {AT(miscStats->grdMisc[0]), 60, 615, 3855, 1215},
          {AT(miscStats->grdMisc[3]), 60, 2235, 3855, 2265},
          {AT(miscStats->lblMisc[3]), 60, 1980, 3855, 255},
          {AT(miscStats->lblMisc[4]), 60, 360, 3855, 255},
          {AT(miscStats->chbMiscTop), 3300, 1980, kAny, kAny}},
         {{GRID(miscStats->grdMisc[0]), {2120, 1735}},
          {GRID(miscStats->grdMisc[3]), {2120, 1735}},
          {GRID(miscStats->grdMisc[2]), {342, 812, 812, 428, 428, 428, 855}}}},

        {"Tournaments with an Extra text, design size",
         2,
         10950,
         9690,
         {{AT(tournaments->chbShowTournamentWinners), 8325, 0, 1935, 315},
          {AT(tournaments->lstTournaments), 180, 540, 3585, 6855},
          {AT(tournaments->lblFilter[0]), 180, 7605, 495, 255},
          {AT(tournaments->cmbTournamentFilter), 795, 7575, 2970, 315},
          {AT(tournaments->fraTournaments[0]), 4170, 540, 6420, 3510},
          {AT(tournaments->fraTournaments[1]), 4170, 4290, 6420, 3510},
          {AT(tournaments->Label2_0), 0, 0, 6420, 255},
          {AT(tournaments->Label2_2), 0, 0, 6420, 255},
          {AT(tournaments->lblTournamentDate), 60, 315, 6240, 255},
          {AT(tournaments->grdTournamentTables), 120, 615, 6180, 2790},
          {AT(tournaments->grdTournamentGames), 120, 315, 6180, 2685},
          {AT(tournaments->lblTournamentCup), 120, 1680, 6180, 375},
          {AT(tournaments->cmbGamesFilter), 4695, 3075, 1605, 315},
          {AT(tournaments->lblFilter[1]), 4095, 3105, kAny, kAny},
          {AT(tournaments->lblFilter[2]), 120, 3105, kAny, kAny},
          {AT(tournaments->cmbPhaseFilter), 735, 3075, 1635, 315},
          {AT(tournaments->fraGroningen), 4170, 540, 6420, 3510},
          {AT(tournaments->lblGroningen), 120, 120, 6180, 615},
          {AT(tournaments->shpGroningen), 60, 60, 6300, 735},
          {AT(tournaments->chbRounds[0]), 2130, 1020, 2175, 315},
          {AT(tournaments->chbRounds[4]), 2130, 2220, 2175, 315}},
         {{GRID(tournaments->grdTournamentTables), {556, 1281, 556, 556, 556, 556, 618, 618, 618}},
          {GRID(tournaments->grdTournamentGames), {1582, 1582, 879, 879, 879}}},
         [](frmMain& w) { oneGame(w.tournaments->grdTournamentGames, QStringLiteral("a.e.t.")); }},
        {"Tournaments without an Extra text, design size",
         2,
         10950,
         9690,
         {},
         {{GRID(tournaments->grdTournamentGames), {1758, 1758, 1172, 1172, 0}}},
         [](frmMain& w) { oneGame(w.tournaments->grdTournamentGames, QString()); }},
        {"Tournaments with an Extra text, smallest size",
         2,
         9000,
         6900,
         {{AT(tournaments->chbShowTournamentWinners), 6375, 0, kAny, kAny},
          {AT(tournaments->lstTournaments), 180, 540, 2925, 4065},
          {AT(tournaments->lblFilter[0]), 180, 4815, kAny, kAny},
          {AT(tournaments->cmbTournamentFilter), 795, 4785, 2310, 315},
          {AT(tournaments->fraTournaments[0]), 3510, 540, 5130, 2115},
          {AT(tournaments->fraTournaments[1]), 3510, 2895, 5130, 2115},
          {AT(tournaments->lblTournamentDate), 60, 315, 4950, 255},
          {AT(tournaments->grdTournamentTables), 120, 615, 4890, 1395},
          {AT(tournaments->grdTournamentGames), 120, 315, 4890, 1290},
          {AT(tournaments->lblTournamentCup), 120, 990, 4890, 375},
          {AT(tournaments->cmbGamesFilter), 3405, 1680, 1605, 315},
          {AT(tournaments->lblFilter[1]), 2805, 1710, kAny, kAny},
          {AT(tournaments->lblFilter[2]), 120, 1710, kAny, kAny},
          {AT(tournaments->cmbPhaseFilter), 735, 1680, kAny, kAny},
          {AT(tournaments->fraGroningen), 3510, 540, 5130, 2115},
          {AT(tournaments->lblGroningen), 120, 120, 4890, 615},
          {AT(tournaments->shpGroningen), 60, 60, 5010, 735},
          // (5130 - 2175) / 2 = 1477.5: 98.5 pixels, 98 the even one
          {AT(tournaments->chbRounds[2]), 1470, 1620, kAny, kAny}},
         {{GRID(tournaments->grdTournamentTables), {440, 985, 440, 440, 440, 440, 489, 489, 489}},
          {GRID(tournaments->grdTournamentGames), {1234, 1234, 686, 686, 686}}},
         [](frmMain& w) { oneGame(w.tournaments->grdTournamentGames, QStringLiteral("pens")); }},
        {"Tournaments without an Extra text, smallest size",
         2,
         9000,
         6900,
         {},
         {{GRID(tournaments->grdTournamentGames), {1371, 1371, 914, 914, 0}}},
         [](frmMain& w) { oneGame(w.tournaments->grdTournamentGames, QString()); }},

        {"Find Pair, design size",
         5,
         10950,
         9690,
         {{AT(findPair->lstPair[0]), 180, 540, 3585, 3405},
          // 660 between the two lists
          {AT(findPair->lstPair[1]), 180, 4605, 3585, 3405},
          {AT(findPair->lblVS), 1605, 4065, 735, 495},
          {AT(findPair->chbPair), 3270, 4140, 495, 285},
          {AT(findPair->fraPair), 3945, 540, 6615, 7335},
          {AT(findPair->lblPair), 0, 0, 6615, 255},
          {AT(findPair->grdPairGames), 120, 315, 6375, 4470},
          {AT(findPair->lstPairResults[0]), 120, 5160, 6375, 2055},
          {AT(findPair->lblPairResults[0]), 120, 4935, 6375, 255}},
         {{GRID(findPair->grdPairGames), {510, 1402, 1402, 510, 510, 1785}}}},
        {"Find Pair, smallest size",
         5,
         9000,
         6900,
         {{AT(findPair->lstPair[0]), 180, 540, 2925, 2010},
          {AT(findPair->lstPair[1]), 180, 3210, 2925, 2010},
          {AT(findPair->lblVS), 1275, 2670, kAny, kAny},
          {AT(findPair->chbPair), 2610, 2730, kAny, kAny},
          {AT(findPair->fraPair), 3285, 540, 5325, 4545},
          {AT(findPair->grdPairGames), 120, 315, 5085, 2610},
          {AT(findPair->lstPairResults[0]), 120, 3300, 5085, 1125},
          {AT(findPair->lblPairResults[0]), 120, 3075, 5085, 255}},
         {{GRID(findPair->grdPairGames), {407, 1119, 1119, 407, 407, 1424}}}},

        // Each about line stands 320 below the place the first one reports
        // (6135, not the 6130 asked): the third at 6775, 6780 on pixels.
        {"Options, design size",
         6,
         10950,
         9690,
         {{AT(options->lblOpt[0]), 0, 6135, 10740, 315},
          {AT(options->lblOpt[1]), 0, 6450, 10740, 375},
          {AT(options->lblOpt[2]), 0, 6780, 10740, 255},
          {AT(options->lblOpt[3]), 0, 7095, 10740, 255},
          {AT(options->lblOpt[4]), 0, 7410, 10740, 255},
          {AT(options->shpOpt), 120, 2820, 10500, 795},
          {AT(options->lblOptInfo), 240, 2925, 10320, 600},
          {AT(options->chbApplyOptions), 8910, 780, 1515, 375},
          {AT(options->chbChangeDB), 8910, kAny, 1515, 375},
          {AT(options->chbDBRecalc), 8910, kAny, 1515, 375},
          {AT(options->chbDbUpdateOnline), 8910, kAny, 1515, 375}},
         {}},
        {"Options, smallest size",
         6,
         9000,
         6900,
         {{AT(options->lblOpt[0]), 0, 3345, 8790, kAny},
          {AT(options->lblOpt[1]), 0, 3660, 8790, kAny},
          {AT(options->lblOpt[2]), 0, 3990, 8790, kAny},
          {AT(options->lblOpt[3]), 0, 4305, 8790, kAny},
          {AT(options->lblOpt[4]), 0, 4620, 8790, kAny},
          {AT(options->shpOpt), 120, 2820, 8550, 795},
          {AT(options->lblOptInfo), 240, 2925, 8370, 600},
          {AT(options->chbApplyOptions), 6960, 780, kAny, kAny}},
         {}},

        {"Fantasy League, design size",
         7,
         10950,
         9690,
         {{AT(fantasy->lstFantasyPlayers), 180, 540, 2145, 7065},
          {AT(fantasy->lblFantasyFilter), 180, 7785, 885, kAny},
          {AT(fantasy->cmbFantasyCountry), 1140, 7725, 1185, 315},
          {AT(fantasy->lstFantasySelected), 2925, 2310, 2145, 3540},
          {AT(fantasy->cmbFantasyType), 2925, 1935, 2145, 315},
          {AT(fantasy->chbFantasyLst[0]), 2400, 3285, 435, 315},
          {AT(fantasy->chbFantasyLst[1]), 2400, 3675, 435, 315},
          {AT(fantasy->chbFantasyLst[2]), 2400, 4080, 435, 315},
          {AT(fantasy->chbFantasyLst[3]), 2400, 4485, 435, 315},
          {AT(fantasy->chbFantasyCalc), 3600, 5970, 795, 555},
          {AT(fantasy->fraFantasyResults), 5190, 540, 5430, 7065},
          {AT(fantasy->grdFantasyGames), 120, 315, 5190, 3540},
          {AT(fantasy->grdFantasyTable), 120, 3975, 5190, 2970},
          {AT(fantasy->lblFantasyResults), 0, 0, 5430, 255}},
         {{GRID(fantasy->grdFantasyGames), {1485, 1485, 990, 990}},
          {GRID(fantasy->grdFantasyTable), {311, 1241, 519, 519, 519, 519, 519, 623}}}},
        {"Fantasy League, smallest size",
         7,
         9000,
         6900,
         {{AT(fantasy->lstFantasyPlayers), 180, 540, 1755, 4275},
          {AT(fantasy->lblFantasyFilter), 180, 4995, kAny, kAny},
          {AT(fantasy->cmbFantasyCountry), 750, 4935, kAny, kAny},
          {AT(fantasy->lstFantasySelected), 2535, 1605, 1755, 2130},
          {AT(fantasy->cmbFantasyType), 2535, 1230, 1755, 315},
          {AT(fantasy->chbFantasyLst[0]), 2010, 1875, kAny, kAny},
          {AT(fantasy->chbFantasyLst[1]), 2010, 2265, kAny, kAny},
          {AT(fantasy->chbFantasyLst[2]), 2010, 2670, kAny, kAny},
          {AT(fantasy->chbFantasyLst[3]), 2010, 3075, kAny, kAny},
          {AT(fantasy->chbFantasyCalc), 3015, 3855, kAny, kAny},
          {AT(fantasy->fraFantasyResults), 4410, 540, 4260, 4275},
          {AT(fantasy->grdFantasyGames), 120, 315, 4020, 2130},
          {AT(fantasy->grdFantasyTable), 120, 2565, 4020, 1590}},
         {{GRID(fantasy->grdFantasyGames), {1134, 1134, 756, 756}},
          {GRID(fantasy->grdFantasyTable), {241, 925, 402, 402, 402, 402, 402, 482}}}},

        {"Country Stats, design size",
         8,
         10950,
         9690,
         {{AT(countryStats->lstCountries), 180, 540, 3585, 4065},
          {AT(countryStats->txtCountry), 180, 4665, 3090, 285},
          {AT(countryStats->chbCountryGo), 3450, 4665, 315, 285},
          {AT(countryStats->fraCountryStats), 4170, 540, 6420, 7020},
          {AT(countryStats->Label2_4), kAny, kAny, 6420, 285},
          {AT(countryStats->chbCountryVSCountry), 5205, 0, 1215, 285},
          {AT(countryStats->grdCountryStats), 120, 420, 6180, 6090},
          {AT(countryStats->lblAsterisk1), 2685, 6705, 3615, kAny},
          {AT(countryStats->lstCountryPlayers), 180, 5505, 3585, 2010},
          {AT(countryStats->Label2_5), 180, 5235, 3585, 285},
          {AT(countryStats->chbCountryGames), 120, 6615, 1545, 315}},
         {{GRID(countryStats->grdCountryStats), {3584, 2410}}}},
        {"Country Stats, smallest size",
         8,
         9000,
         6900,
         {{AT(countryStats->lstCountries), 180, 540, 2925, 2670},
          {AT(countryStats->txtCountry), 180, 3270, 2430, 285},
          {AT(countryStats->chbCountryGo), 2790, 3270, kAny, kAny},
          {AT(countryStats->fraCountryStats), 3510, 540, 5130, 4230},
          {AT(countryStats->chbCountryVSCountry), 3915, 0, kAny, kAny},
          {AT(countryStats->grdCountryStats), 120, 420, 4890, 3300},
          {AT(countryStats->lblAsterisk1), 1395, 3915, kAny, kAny},
          {AT(countryStats->lstCountryPlayers), 180, 4110, 2925, 615},
          {AT(countryStats->Label2_5), 180, 3840, 2925, 285},
          {AT(countryStats->chbCountryGames), 120, 3825, 1230, 315}},
         {{GRID(countryStats->grdCountryStats), {2836, 1907}}}},
    };
    return all;
}

// Every check here is an EXPECT, so one wrong control doesn't hide the ones after it; a single run
// shows all that a changed formula has moved.
void expectPlaces(frmMain& w, const std::vector<Place>& places, const char* label) {
    for (const Place& p : places) {
        const QWidget* c = p.control(w);
        // The same control appears at two sizes, so the trace carries the case's label as well as
        // the expression.
        SCOPED_TRACE(std::string(label) + ": " + p.name);
        // The four values are tested apart from each other, so a row can pin the left and top
        // alone where the size is covered by another row.
        if (p.left != kAny) {
            EXPECT_DOUBLE_EQ(ui::leftTwips(c), p.left);
        }
        // The top counts from the control's own container. Controls in different frames can
        // therefore share the same value, such as the 315 of many grids.
        if (p.top != kAny) {
            EXPECT_DOUBLE_EQ(ui::topTwips(c), p.top);
        }
        if (p.width != kAny) {
            EXPECT_DOUBLE_EQ(ui::widthTwips(c), p.width);
        }
        if (p.height != kAny) {
            EXPECT_DOUBLE_EQ(ui::heightTwips(c), p.height);
        }
    }
}

// Reads the widths back from the grid, hidden columns included, so the result has as many entries
// as the grid has columns.
std::vector<int> colWidths(const ui::FlexGrid* grid) {
    std::vector<int> out;
    for (int c = 0; c < grid->Cols(); ++c) out.push_back(grid->ColWidth(c));
    return out;
}

void expectWidths(frmMain& w, const std::vector<Widths>& widths, const char* label) {
    for (const Widths& expected : widths) {
        // The World Cups games grid shows what the Extra column does. Its shares are taken of
        // 10260 - 320 = 9940: with an Extra text 25% for each name, 20% for the next two and 10%
        // for Extra, so 2485, 2485, 1988, 1988 and 994. Without one, Extra is 0 and each name gets
        // half of its share, 30% or 2982. The sum stays 9940.
        EXPECT_EQ(colWidths(expected.grid(w)), expected.widths) << label << ": " << expected.name;
    }
}

// Opens a new window over the small tournament database for each test, so a size, a flag or a grid
// changed by one test doesn't reach the next.
class MainLayoutTest : public test::MainWindowTest {
  protected:
    MainLayoutTest() : MainWindowTest(15) {}
    void SetUp() override {
        open(test::smallTournamentDatabase());
        // Needed for the tests' resizes: Qt holds back the resize event of a hidden window until
        // it is shown, and the layout hangs on that event.
        window->show();
    }
    // A resize as the user's: the window's resize event lays it out.
    void resizeTo(double outerWidth, double outerHeight) {
        window->setOuterSizeTwips(outerWidth, outerHeight);
        // Lets resize events that are still queued arrive, so the caller sees the finished layout.
        QCoreApplication::processEvents();
    }
    void show(int view) {
        // Sets the view's number and then brings it forward directly. This passes by the bar
        // button's click handler and so the slide that it can run.
        window->CurrentFrame = static_cast<qint16>(view);
        window->ShowCurrentFrame();
    }
};

// All the cases run in the table's order on one window. A grid that a case fills stays filled for
// the later ones, which is why the cases that depend on an Extra text set it themselves.
TEST_F(MainLayoutTest, EveryViewAtTheDesignAndTheSmallestSize) {
    frmMain& w = *window;
    for (const Case& c : cases()) {
        // Before the resizes, because the layout reads the grid's contents when it works out the
        // widths.
        if (c.prepare) c.prepare(w);
        // Shown at another size first, so that nothing stays from before.
        resizeTo(c.outerWidth + 1500, c.outerHeight + 1500);
        show(c.view);
        resizeTo(c.outerWidth, c.outerHeight);
        // The places hold for exactly this size. If the window didn't take it, every check below
        // would fail without telling why, so the test stops here.
        ASSERT_DOUBLE_EQ(w.outerWidthTwips(), c.outerWidth) << c.label;
        ASSERT_DOUBLE_EQ(w.outerHeightTwips(), c.outerHeight) << c.label;
        expectPlaces(w, c.places, c.label);
        expectWidths(w, c.widths, c.label);
    }
}

// Covers what the views have in common: the frames and title bars of all nine, the info box, the
// help buttons, the grip and the status bar.
TEST_F(MainLayoutTest, CommonPartAtTheDesignAndTheSmallestSize) {
    frmMain& w = *window;
    struct Size {
        double outerWidth, outerHeight;
        // All in twips. W and H are the size of a view; the other three are left edges. The info
        // box is 2655 wide, so 8085 + 2655 = 10740 puts its right edge at W, and 6135 + 2655 =
        // 8790 does the same at the smallest size.
        int W, H, info, help, grip;
    };
    for (const Size& s : {Size{10950, 9690, 10740, 8130, 8085, 10365, 10395},
                          Size{9000, 6900, 8790, 5340, 6135, 8415, 8445}}) {
        resizeTo(s.outerWidth, s.outerHeight);
        for (int i = 0; i < 9; ++i) {
            // Just the view in front has its place checked, as the others don't stand there. The
            // size is checked for all nine, hidden ones included.
            if (i == w.CurrentFrame) {
                EXPECT_DOUBLE_EQ(ui::leftTwips(w.fraFrame[i]), 60);
                EXPECT_DOUBLE_EQ(ui::topTwips(w.fraFrame[i]), 780);
            }
            EXPECT_DOUBLE_EQ(ui::widthTwips(w.fraFrame[i]), s.W) << i;
            EXPECT_DOUBLE_EQ(ui::heightTwips(w.fraFrame[i]), s.H) << i;
            EXPECT_DOUBLE_EQ(ui::widthTwips(w.lblTitle[i]), s.W) << i;
            EXPECT_DOUBLE_EQ(ui::heightTwips(w.lblTitle[i]), 315) << i;
        }
        EXPECT_DOUBLE_EQ(ui::leftTwips(w.picInfo), s.info);
        EXPECT_DOUBLE_EQ(ui::topTwips(w.picInfo), 780);
        // The buttons share one expected place because each sits in the title bar of its own view,
        // and the title bars are equally wide.
        for (QPushButton* help : w.chbPlayerHelp) {
            EXPECT_DOUBLE_EQ(ui::leftTwips(help), s.help);
            EXPECT_DOUBLE_EQ(ui::topTwips(help), 60);
        }
        // The grip ends at the client area's right edge.
        EXPECT_DOUBLE_EQ(ui::leftTwips(w.picResize), s.grip);
        // In pixels on both sides, so no rounding from twips can hide a gap of one pixel.
        EXPECT_EQ(w.picResize->x() + w.picResize->width(), w.width());
        EXPECT_DOUBLE_EQ(ui::topTwips(w.picResize), 0);
        // The status bar is 17 pixels high at both sizes, and spans the full width along the
        // bottom edge.
        EXPECT_EQ(w.picStatus->geometry(), QRect(0, w.height() - 17, w.width(), 17));
    }
}

// Each round panel is one frame with the games grid above and the table below. It has the left,
// top and width of the two tournament frames and is taller than either of them.
TEST_F(MainLayoutTest, TheRoundPanelsCoverBothFramesWithTheGamesAboveTheTable) {
    frmMain& w = *window;
    struct Size {
        double outerWidth, outerHeight;
        // The places hang together. The games start at 1395 and are 2820 high, which ends at 4215;
        // the table follows 120 below, at 4335, with the same height. Its label starts halfway
        // down the table, at 4335 + 1410 = 5745. At the smallest size that is 2940 + 712.5 =
        // 3652.5, or 243.5 pixels, which goes to 244 and so to 3660.
        int left, width, height, roundsLeft, gamesHeight, tableTop, labelTop, panelLabelWidth;
        // The first two are for the games grid, without and with a fifth column; the last is for
        // the table. Four columns share out 6180 - 320 = 5860 as 30, 30, 20 and 20 percent. Five
        // take 25, 25, 17.5, 17.5 and 15 percent, where 1025.5 goes to 1026.
        std::vector<int> four, five, league;
    };
    const Size sizes[] = {
        {10950,
         9690,
         4170,
         6420,
         7515,
         4185,
         2820,
         4335,
         5745,
         6300,
         {1758, 1758, 1172, 1172},
         {1465, 1465, 1026, 1026, 879},
         {556, 1281, 556, 556, 556, 556, 618, 618, 618}},
        {9000,
         6900,
         3510,
         5130,
         4725,
         2895,
         1425,
         2940,
         3660,
         5010,
         {1371, 1371, 914, 914},
         {1142, 1142, 800, 800, 686},
         {440, 985, 440, 440, 440, 440, 489, 489, 489}},
    };
    // The panels belong to the Tournaments view, and a resize lays out the inside of the front
    // view alone, so this view must come forward first.
    show(2);
    for (const Size& s : sizes) {
        resizeTo(s.outerWidth, s.outerHeight);
        // All panels are held to the same numbers, so a panel added to the list is checked without
        // a new row here.
        for (const views::RoundPanel& p : w.tournaments->roundPanels) {
            const QString name = p.frame->objectName();
            SCOPED_TRACE(name.toStdString());
            EXPECT_DOUBLE_EQ(ui::leftTwips(p.frame), s.left);
            EXPECT_DOUBLE_EQ(ui::topTwips(p.frame), 540);
            EXPECT_DOUBLE_EQ(ui::widthTwips(p.frame), s.width);
            EXPECT_DOUBLE_EQ(ui::heightTwips(p.frame), s.height);
            // The description keeps 120 free on either side of the frame, as the games grid does.
            EXPECT_DOUBLE_EQ(ui::widthTwips(p.description), s.width - 240);
            EXPECT_DOUBLE_EQ(ui::leftTwips(p.shape), 60);
            EXPECT_DOUBLE_EQ(ui::widthTwips(p.shape), s.panelLabelWidth);
            EXPECT_DOUBLE_EQ(ui::heightTwips(p.shape), 735);
            EXPECT_DOUBLE_EQ(ui::leftTwips(p.rounds), s.roundsLeft);
            EXPECT_DOUBLE_EQ(ui::topTwips(p.rounds), 960);
            EXPECT_DOUBLE_EQ(ui::topTwips(p.roundLabel), 1020);
            EXPECT_DOUBLE_EQ(ui::topTwips(p.games), 1395);
            EXPECT_DOUBLE_EQ(ui::widthTwips(p.games), s.width - 240);
            EXPECT_DOUBLE_EQ(ui::heightTwips(p.games), s.gamesHeight);
            EXPECT_DOUBLE_EQ(ui::topTwips(p.table), s.tableTop);
            // Compared with the games grid in pixels and not with a number of its own: the two
            // grids must stay equally large at any size.
            EXPECT_EQ(p.table->size(), p.games->size());
            EXPECT_DOUBLE_EQ(ui::topTwips(p.tableLabel), s.labelTop);
            EXPECT_DOUBLE_EQ(ui::widthTwips(p.tableLabel), s.panelLabelWidth);
            // These three panels have the fifth column in their games grid. They are told apart by
            // object name, so renaming a frame means changing its name here too.
            const bool extra = name == QLatin1String("fraHomburgII") ||
                               name == QLatin1String("fraMilanV") ||
                               name == QLatin1String("fraMilanX");
            EXPECT_EQ(colWidths(p.games), extra ? s.five : s.four);
            EXPECT_EQ(colWidths(p.table), s.league);
        }
    }
}

// Two pieces of code write the same column widths with different shares, and the one that ran last
// wins. The test pins both results and the order that leads to each.
TEST_F(MainLayoutTest, TheGamesLoaderAndTheLayoutBothSetTheTournamentGamesWidths) {
    frmMain& w = *window;
    ui::FlexGrid* games = w.tournaments->grdTournamentGames;
    // Reads the grid again at each call, so the same lambda serves before and after every change.
    const auto widths = [games] { return colWidths(games); };
    show(2);
    oneGame(games, QStringLiteral("a.e.t."));
    // After a fill the loader's widths: A and B a tenth each, Extra 2.5.
    w.tournaments->placeGamesAfterFill();
    // The grid's size is the same as after a layout, so the two writers differ in the columns
    // alone.
    EXPECT_DOUBLE_EQ(ui::widthTwips(games), 6180);
    EXPECT_DOUBLE_EQ(ui::heightTwips(games), 2685);
    // Shares of 6180 - 320 = 5860: 27% is 1582.2, so 1582, then 10% is 586 and 25% is 1465.
    EXPECT_EQ(widths(), (std::vector<int>{1582, 1582, 586, 586, 1465}));
    // A resize puts the layout's back, 1.5 tenths each for A, B and Extra.
    resizeTo(10950, 9690 + 15);
    resizeTo(10950, 9690);
    // The names keep their 1582; the other three get 15% of 5860 each, 879. The sum is 5801, the
    // same as after the loader.
    EXPECT_EQ(widths(), (std::vector<int>{1582, 1582, 879, 879, 879}));
    // No Extra text left: the column is hidden by either writer.
    oneGame(games, QString());
    w.tournaments->placeGamesAfterFill();
    // Without the Extra column both writers arrive at 30 and 20 percent of 5860, so this list also
    // holds for the layout below.
    EXPECT_EQ(widths(), (std::vector<int>{1758, 1758, 1172, 1172, 0}));
    // A header row alone fails the Extra test as well.
    games->setRows(1);
    // Called directly, since changing the number of rows isn't a resize and no event would start
    // the layout.
    w.LayoutMainWindow();
    EXPECT_EQ(widths(), (std::vector<int>{1758, 1758, 1172, 1172, 0}));
}

// Laying out a view is put off until it is needed, so a hidden view may hold places that belong to
// an earlier window size. Code that reads the places of a hidden view has to reckon with that.
TEST_F(MainLayoutTest, OnlyTheViewInFrontIsLaidOutTheOthersWhenShown) {
    frmMain& w = *window;
    ui::FlexGrid* stats = w.playerStats->grdPlayerStats;
    resizeTo(10950, 9690);
    show(1);
    // Confirms the starting point: the view has had its layout at the design size, which is what
    // the later checks expect to find kept.
    EXPECT_DOUBLE_EQ(ui::widthTwips(stats), 6180);
    show(0);
    // The rankings are in front now, so this resize reaches their grid and must leave the Player
    // Stats grid alone.
    resizeTo(9000, 6900);
    EXPECT_DOUBLE_EQ(ui::widthTwips(w.rankings->grdRankings), 8550);
    // The hidden view keeps the places of its last run...
    EXPECT_DOUBLE_EQ(ui::widthTwips(stats), 6180);
    EXPECT_EQ(stats->ColWidth(0), 3611);
    // ...until it is brought forward, laid out before it is shown.
    w.chbBar_Click(1);
    EXPECT_DOUBLE_EQ(ui::widthTwips(stats), 4890);
    EXPECT_EQ(stats->ColWidth(0), 2850);
}

// Two conditions hold the layout back, ReadyFlag at 0 and a minimised window. The window still
// changes size in the meantime; what has to stay put is its contents.
TEST_F(MainLayoutTest, NothingMovesWhileNotReadyOrMinimised) {
    frmMain& w = *window;
    resizeTo(10950, 9690);
    // Pixel positions at the design size, kept as the reference for both halves of the test.
    const QRect grid = w.rankings->grdRankings->geometry();
    const QRect frame = w.fraFrame[0]->geometry();

    // Stands for the time when the window isn't ready yet. A resize event that arrives then must
    // not move a control.
    w.ReadyFlag = 0;
    resizeTo(9000, 6900);
    EXPECT_EQ(w.rankings->grdRankings->geometry(), grid);
    EXPECT_EQ(w.fraFrame[0]->geometry(), frame);
    // The flag alone moves nothing. The resize after it brings the contents back to the reference
    // places, so that the minimised half starts from the same layout.
    w.ReadyFlag = 1;
    resizeTo(10950, 9690);

    w.setWindowState(Qt::WindowMinimized);
    resizeTo(9000, 6900);
    EXPECT_EQ(w.rankings->grdRankings->geometry(), grid);
    // Restoring lays the window out at its restored size.
    w.setWindowState(Qt::WindowNoState);
    // Read without processing events first, so the layout has to run within the change of state
    // itself. The window was resized to 9000 by 6900 while minimised, which gives the grid of 8550
    // and the view of 8790.
    EXPECT_DOUBLE_EQ(ui::widthTwips(w.rankings->grdRankings), 8550);
    EXPECT_DOUBLE_EQ(ui::widthTwips(w.fraFrame[0]), 8790);
}

// Visibility is asked with isVisible(), which works here because the fixture has shown the window.
TEST_F(MainLayoutTest, TheGripHidesWhileMaximised) {
    frmMain& w = *window;
    EXPECT_TRUE(w.picResize->isVisible());
    w.setWindowState(Qt::WindowMaximized);
    // A change of window state can be followed by queued events, so these are let through before
    // the grip is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.picResize->isVisible());
    w.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.picResize->isVisible());
}

// The limits bind from the time the window is open until Form_Unload. Both ends are tested by
// asking for a size beyond them.
TEST_F(MainLayoutTest, SizeLimitsClampAResizeFromLoadToUnload) {
    frmMain& w = *window;
    // 4000 by 3000 twips is about 267 by 200 pixels, below the least of 600 by 460 in both
    // directions.
    resizeTo(4000, 3000);
    EXPECT_EQ(mainwindow::outerSize(w), QSize(600, 460));
    EXPECT_DOUBLE_EQ(w.outerWidthTwips(), 9000);
    EXPECT_DOUBLE_EQ(w.outerHeightTwips(), 6900);
    // About 2667 by 2000 pixels, which is cut to 1600 by 1200, or 24000 by 18000 twips.
    resizeTo(40000, 30000);
    EXPECT_EQ(mainwindow::outerSize(w), QSize(1600, 1200));
    // A size between the limits comes through unchanged, so clamping doesn't alter ordinary
    // resizes.
    resizeTo(10950, 9690);
    EXPECT_EQ(mainwindow::outerSize(w), QSize(730, 646));

    // The unload lifts the limit before its closing animation.
    w.Form_Unload();
    // 200 by 100 pixels, far below the lower limit. With the limit still in force the window would
    // stop at 600 by 460.
    w.setOuterSizeTwips(3000, 1500);
    EXPECT_EQ(mainwindow::outerSize(w), QSize(200, 100));
}

TEST_F(MainLayoutTest, TheStatusBarFollowsTheSize) {
    frmMain& w = *window;
    // Written straight into the session's settings, so the third text has to come from there.
    engine::session().settings.timesRan = 12;
    resizeTo(10950, 9690);
    // The size in the second text is that of the whole window with its frame: 10950 / 15 = 730 and
    // 9690 / 15 = 646.
    EXPECT_EQ(w.picStatus->texts(),
              (QStringList{"v3.4 - 24/1/2012", "730 x 646 pixels", "Times ran: 12"}));
    resizeTo(9000, 6900);
    EXPECT_EQ(w.picStatus->texts()[1], QStringLiteral("600 x 460 pixels"));
    resizeTo(12345, 10005);  // 823 x 667 pixels
    EXPECT_EQ(w.picStatus->texts()[1], QStringLiteral("823 x 667 pixels"));
}

// The grip is driven with hand-made mouse events, each in the order press, move, release. The
// checks follow the size through a drag, into the limit and past the release.
TEST_F(MainLayoutTest, TheGripResizesWithTheLeftButtonOnly) {
    frmMain& w = *window;
    resizeTo(10950, 9690);
    // The size without the window frame. The frame doesn't change during a drag, so the
    // differences are the same as those of the outer size.
    const QSize before = w.size();
    const QPointF inside(10, 8);
    // Taken once as a point on the screen. The grip moves along with the corner it drags, so a
    // point fixed in its own coordinates would wander with it.
    const QPointF start = w.picResize->mapToGlobal(inside);
    // Takes screen points and works out the position within the grip for every event, from where
    // the grip is at that moment.
    const auto send = [&w](QEvent::Type type, QPointF global, Qt::MouseButton button,
                           Qt::MouseButtons buttons) {
        QMouseEvent e(type, w.picResize->mapFromGlobal(global), global, button, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w.picResize, &e);
    };
    // The right button does nothing.
    send(QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
    // In Qt a move names no button as its cause; the held one appears in the set of buttons, so
    // the grip can tell a right drag from a left one by that set.
    send(QEvent::MouseMove, start + QPointF(40, 30), Qt::NoButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, start + QPointF(40, 30), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(w.size(), before);

    // The left button drags the bottom right corner (offscreen no window
    // manager offers its own resize).
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPointF(40, 30), Qt::NoButton, Qt::LeftButton);
    // The corner follows the pointer pixel by pixel: 40 to the right and 30 down make the window
    // that much larger.
    EXPECT_EQ(w.size(), before + QSize(40, 30));
    // 730 + 40 and 646 + 30, so the status bar keeps up during the drag and doesn't wait for the
    // release.
    EXPECT_EQ(w.picStatus->texts()[1], QStringLiteral("770 x 676 pixels"));
    // Within the size limit.
    send(QEvent::MouseMove, start - QPointF(500, 500), Qt::NoButton, Qt::LeftButton);
    // Measured from the start of the drag, 730 - 500 and 646 - 500 would leave 230 by 146 pixels;
    // the limit holds the window at 600 by 460.
    EXPECT_EQ(mainwindow::outerSize(w), QSize(600, 460));
    send(QEvent::MouseButtonRelease, start - QPointF(500, 500), Qt::LeftButton, Qt::NoButton);
    // A move after the release, back to the starting point. If the drag were still on, the window
    // would grow to 730 by 646 again.
    send(QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(mainwindow::outerSize(w), QSize(600, 460));
}

// The window is checked as the fixture leaves it, with no resize before, so it must have opened at
// the design size and been centred for it.
TEST_F(MainLayoutTest, TheWindowIsCentredByItsOuterSize) {
    const frmMain& w = *window;
    // The full screen and not the part left free by a task bar, so such a bar doesn't shift the
    // expected place.
    const QRect screen = w.screen()->geometry();
    // x() and y() give the corner of the window with its frame, which is why the outer 730 by 646
    // pixels are used. On a screen 1920 wide starting at 0 the left edge comes to (1920 - 730) / 2
    // = 595.
    EXPECT_EQ(w.x(), screen.x() + (screen.width() - 730) / 2);
    EXPECT_EQ(w.y(), screen.y() + (screen.height() - 646) / 2);
}

}  // namespace

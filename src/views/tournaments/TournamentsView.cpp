#include "views/tournaments/TournamentsView.h"

#include "engine/TournamentNames.h"

namespace orvex::views {

namespace {

ui::FlexGrid* newGrid(QWidget* parent, const QString& name, double l, double t, double w,
                      double h) {
    auto* g = ui::newControl<ui::FlexGrid>(parent, name, l, t, w, h);
    g->setFixedRows(1);
    g->setFixedCols(0);
    return g;
}

QLabel* newCentredLabel(QWidget* parent, const QString& name, const QString& caption, double l,
                        double t, double w, double h) {
    QLabel* label = newLabel(parent, name, caption, l, t, w, h);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// The league-table widths of every table grid of the view.
void leagueWidths(ui::FlexGrid* g) {
    const double u = ui::widthTwips(g) / 10.0;
    const double widths[] = {0.9 * u, 2.3 * u - 140, 0.9 * u, 0.9 * u, 0.9 * u, 0.9 * u, u, u, u};
    for (int c = 0; c < 9 && c < g->Cols(); ++c) g->setColWidth(c, ui::roundedTwips(widths[c]));
}

void gamesWidths(ui::FlexGrid* g, std::initializer_list<double> fractions) {
    const double v = (ui::widthTwips(g) - 320) / 10.0;
    int c = 0;
    for (double f : fractions) {
        if (c >= g->Cols()) break;
        g->setColWidth(c++, ui::roundedTwips(v * f));
    }
}

}  // namespace

TournamentsView::TournamentsView(FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, kTournaments, parent) {
    chbShowTournamentWinners = newButton(this, QStringLiteral("chbShowTournamentWinners"),
                                         QStringLiteral("Tournament winners"), 8330, 0, 1935, 315);
    chbShowTournamentWinners->setToolTip(
        QStringLiteral("Click to see a list of all the tournament winners"));
    lstTournaments =
        ui::newControl<ui::ListBox>(this, QStringLiteral("lstTournaments"), 180, 540, 3580, 6855);
    lblFilter[0] = newLabel(this, QStringLiteral("lblFilter"), QStringLiteral("Filter:"), 180, 7605,
                            495, 255, 0);
    cmbTournamentFilter = ui::newControl<ui::ComboBox>(this, QStringLiteral("cmbTournamentFilter"),
                                                       800, 7575, 2960, 315);

    fraTournaments[0] = newFrame(this, QStringLiteral("fraTournaments"), 4160, 540, 6420, 3512, 0);
    Label2_0 = newHeaderBar(fraTournaments[0], QStringLiteral("Label2"), QStringLiteral("Table"), 0,
                            0, 6420, 255, 0);
    lblTournamentDate = newCentredLabel(fraTournaments[0], QStringLiteral("lblTournamentDate"),
                                        QString(), 60, 320, 6240, 255);
    lblTournamentCup = newCentredLabel(fraTournaments[0], QStringLiteral("lblTournamentCup"),
                                       QStringLiteral("This tournament was a cup competition"), 120,
                                       1686, 6180, 375);
    grdTournamentTables =
        newGrid(fraTournaments[0], QStringLiteral("grdTournamentTables"), 120, 620, 6180, 2792);

    fraTournaments[1] = newFrame(this, QStringLiteral("fraTournaments"), 4160, 4292, 6420, 3512, 1);
    Label2_2 = newHeaderBar(fraTournaments[1], QStringLiteral("Label2"), QStringLiteral("Games"), 0,
                            0, 6420, 255, 2);
    grdTournamentGames =
        newGrid(fraTournaments[1], QStringLiteral("grdTournamentGames"), 120, 320, 6180, 2692);
    lblFilter[2] = newLabel(fraTournaments[1], QStringLiteral("lblFilter"),
                            QStringLiteral("Phase:"), 120, 3102, 495, 255, 2);
    cmbPhaseFilter = ui::newControl<ui::ComboBox>(
        fraTournaments[1], QStringLiteral("cmbPhaseFilter"), 735, 3072, 1635, 315);
    lblFilter[1] = newLabel(fraTournaments[1], QStringLiteral("lblFilter"),
                            QStringLiteral("Player:"), 4100, 3102, 495, 255, 1);
    cmbGamesFilter = ui::newControl<ui::ComboBox>(
        fraTournaments[1], QStringLiteral("cmbGamesFilter"), 4700, 3072, 1600, 315);

    fraTournamentWinners =
        newFrame(this, QStringLiteral("fraTournamentWinners"), 4160, 540, 4395, 4275);
    fraTournamentWinners->setAutoFillBackground(true);
    Label2_3 = newHeaderBar(fraTournamentWinners, QStringLiteral("Label2"),
                            QStringLiteral("Tournament Winners"), 0, 0, 4395, 255, 3);
    grdTournamentWinners =
        newGrid(fraTournamentWinners, QStringLiteral("grdTournamentWinners"), 120, 420, 4155, 3735);
    chbClose = newButton(fraTournamentWinners, QStringLiteral("chbClose"), QStringLiteral("Close"),
                         3660, 0, 735, 255);
    fraTournamentWinners->hide();
    connect(chbClose, &QPushButton::clicked, fraTournamentWinners, &QWidget::hide);

    fraGroningen =
        ui::newControl<QFrame>(this, QStringLiteral("fraGroningen"), 4160, 540, 6420, 3512);
    fraGroningen->setAutoFillBackground(true);
    lblGroningen =
        newCentredLabel(fraGroningen, QStringLiteral("lblGroningen"),
                        QString::fromUtf8(engine::kGroningenDescription), 120, 120, 6180, 615);
    shpGroningen =
        ui::newControl<ui::Shape>(fraGroningen, QStringLiteral("shpGroningen"), 60, 60, 6300, 735);
    for (int i = 0; i < 5; ++i) {
        const auto& round = engine::groningenRounds()[static_cast<size_t>(i)];
        chbRounds[static_cast<size_t>(i)] =
            newButton(fraGroningen, QStringLiteral("chbRounds"), QString::fromUtf8(round.caption),
                      2122, 1020 + 300.0 * i, 2175, 315, i);
    }
    fraGroningen->hide();

    for (size_t i = 0; i < roundPanels.size(); ++i) {
        const engine::SpecialTournament& t = engine::specialTournaments()[i];
        const QString panelName = QString::fromLatin1(t.panel);
        const QString suffix = panelName.mid(3);  // "Milan" of "fraMilan"
        RoundPanel& p = roundPanels[i];
        p.frame = ui::newControl<QFrame>(this, panelName, 4160, 540, 6420, 7510);
        p.frame->setAutoFillBackground(true);
        p.description = newCentredLabel(p.frame, QStringLiteral("lbl") + suffix,
                                        QString::fromUtf8(t.description), 120, 120, 6180, 615);
        p.shape =
            ui::newControl<ui::Shape>(p.frame, QStringLiteral("shp") + suffix, 60, 60, 6300, 735);
        p.roundLabel = newLabel(p.frame, QStringLiteral("lbl") + suffix + QStringLiteral("Round"),
                                QStringLiteral("Select round:"), 60, 1020, 1815, 255);
        p.rounds = ui::newControl<ui::ComboBox>(p.frame, QStringLiteral("cmb") + suffix, 4245, 960,
                                                2115, 315);
        p.games = newGrid(p.frame, QStringLiteral("grd") + suffix + QStringLiteral("Games"), 120,
                          1395, 6180, 2818);
        p.table = newGrid(p.frame, QStringLiteral("grd") + suffix + QStringLiteral("Table"), 120,
                          4333, 6180, 2818);
        p.tableLabel = newCentredLabel(
            p.frame, QStringLiteral("lbl") + suffix + QStringLiteral("Table"),
            QStringLiteral("This round was not in a league format"), 60, 5742, 6300, 375);
        p.tableLabel->lower();
        p.frame->hide();
    }
    lblTournamentCup->lower();

    connect(cmbTournamentFilter, &ui::ComboBox::Click, this,
            [this] { ui::runHandler([this] { cmbTournamentFilter_Click(); }); });
}

RoundPanel* TournamentsView::roundPanel(const QString& name) {
    for (RoundPanel& p : roundPanels)
        if (p.frame->objectName() == name) return &p;
    return nullptr;
}

void TournamentsView::cmbTournamentFilter_Click() {
    // The list's refill comes with the view's own work.
    if (frame_.ReadyFlag == 0) return;
}

void TournamentsView::layoutView(double W, double H) {
    const double helpWidth = chbPlayerHelp ? ui::widthTwips(chbPlayerHelp) : 315;
    ui::moveTwips(chbShowTournamentWinners,
                  W - helpWidth - 160 - ui::widthTwips(chbShowTournamentWinners), 0);
    ui::placeTwips(lstTournaments, 180, 540, W / 3, H - 1275);
    const double Lh = ui::heightTwips(lstTournaments);
    ui::moveTwips(lblFilter[0], 180, Lh + 750);
    ui::placeTwips(cmbTournamentFilter, 800, Lh + 720,
                   ui::leftTwips(lstTournaments) + ui::widthTwips(lstTournaments) - 800,
                   ui::heightTwips(cmbTournamentFilter));
    const double x =
        ui::roundedTwips(ui::leftTwips(lstTournaments) + ui::widthTwips(lstTournaments) + 400);
    const double hF = (H - 1105) / 2;
    ui::placeTwips(fraTournaments[0], x, ui::topTwips(lstTournaments), W - x - 160, hF);
    ui::placeTwips(fraTournaments[1], x,
                   ui::topTwips(fraTournaments[0]) + ui::heightTwips(fraTournaments[0]) + 240,
                   ui::widthTwips(fraTournaments[0]), hF);
    ui::resizeTwips(Label2_2, ui::widthTwips(fraTournaments[0]), ui::heightTwips(Label2_2));
    ui::resizeTwips(Label2_0, ui::widthTwips(fraTournaments[1]), ui::heightTwips(Label2_0));
    const double w0 = ui::widthTwips(fraTournaments[0]);
    const double h0 = ui::heightTwips(fraTournaments[0]);
    ui::placeTwips(lblTournamentDate, 60, 320, w0 - 180, ui::heightTwips(lblTournamentDate));
    ui::placeTwips(grdTournamentTables, 120, 620, w0 - 240, h0 - 720);
    leagueWidths(grdTournamentTables);
    const double w1 = ui::widthTwips(fraTournaments[1]);
    const double h1 = ui::heightTwips(fraTournaments[1]);
    ui::placeTwips(grdTournamentGames, 120, 320, w1 - 240, h1 - 820);
    if (grdTournamentGames->LastColHasText())
        gamesWidths(grdTournamentGames, {2.7, 2.7, 1.5, 1.5, 1.5});
    else
        gamesWidths(grdTournamentGames, {3, 3, 2, 2, 0});
    ui::placeTwips(
        lblTournamentCup, ui::leftTwips(grdTournamentTables),
        ui::topTwips(grdTournamentTables) + ui::heightTwips(grdTournamentTables) / 2 - 330,
        ui::widthTwips(grdTournamentTables), ui::heightTwips(lblTournamentCup));
    const double gLeft = ui::leftTwips(grdTournamentGames);
    ui::placeTwips(cmbGamesFilter, gLeft + ui::widthTwips(grdTournamentGames) - 1600, h1 - 440,
                   1600, ui::heightTwips(cmbGamesFilter));
    ui::moveTwips(lblFilter[1], ui::leftTwips(cmbGamesFilter) - 600,
                  ui::topTwips(cmbGamesFilter) + 30);
    ui::moveTwips(lblFilter[2], gLeft, ui::topTwips(lblFilter[1]));
    ui::moveTwips(cmbPhaseFilter, ui::leftTwips(lblFilter[2]) + ui::widthTwips(lblFilter[2]) + 120,
                  ui::topTwips(cmbGamesFilter));

    ui::placeTwips(fraGroningen, ui::leftTwips(fraTournaments[0]), ui::topTwips(fraTournaments[0]),
                   w0, h0);
    const double gW = ui::widthTwips(fraGroningen);
    ui::placeTwips(lblGroningen, 120, 120, gW - 240, ui::heightTwips(lblGroningen));
    ui::placeTwips(shpGroningen, 60, 60, gW - 120, ui::heightTwips(lblGroningen) + 120);
    for (QPushButton* b : chbRounds)
        ui::moveTwips(b, (gW - ui::widthTwips(b)) / 2, ui::topTwips(b));

    // Panels first, then their grids, in the order the layout has always
    // used (Milan, Homburg II, Norwegian champs, Milan V, Milan X).
    const size_t panelOrder[] = {0, 3, 1, 2, 4};
    for (size_t i : panelOrder) {
        RoundPanel& p = roundPanels[i];
        ui::placeTwips(p.frame, ui::leftTwips(fraTournaments[0]), ui::topTwips(fraTournaments[0]),
                       w0, H - 620);
        const double pW = ui::widthTwips(p.frame);
        ui::placeTwips(p.description, 120, 120, pW - 240, ui::heightTwips(p.description));
        ui::placeTwips(p.shape, 60, 60, pW - 120, ui::heightTwips(p.description) + 120);
        ui::moveTwips(p.rounds, ui::widthTwips(p.shape) - ui::widthTwips(p.rounds),
                      ui::topTwips(p.rounds));
        ui::moveTwips(p.roundLabel, 60, ui::topTwips(p.rounds) + 60);
    }
    const size_t gridOrder[] = {0, 3, 2, 4, 1};
    for (size_t i : gridOrder) {
        RoundPanel& p = roundPanels[i];
        const double pW = ui::widthTwips(p.frame);
        const double pH = ui::heightTwips(p.frame);
        const double gT = ui::topTwips(p.rounds) + ui::heightTwips(p.rounds) + 120;
        ui::placeTwips(p.games, 120, gT, pW - 240, (pH - gT) / 2 - 240);
        if (p.games->Cols() == 5)
            gamesWidths(p.games, {2.5, 2.5, 1.75, 1.75, 1.5});
        else
            gamesWidths(p.games, {3, 3, 2, 2});
        ui::placeTwips(p.table, 120, ui::topTwips(p.games) + ui::heightTwips(p.games) + 120,
                       ui::widthTwips(p.games), ui::heightTwips(p.games));
        leagueWidths(p.table);
        ui::placeTwips(p.tableLabel, 60, ui::topTwips(p.table) + ui::heightTwips(p.table) / 2,
                       pW - 120, ui::heightTwips(p.tableLabel));
    }
    const double ww = (ui::widthTwips(grdTournamentWinners) - 320) / 2;
    grdTournamentWinners->setColWidth(0, ui::roundedTwips(ww));
    grdTournamentWinners->setColWidth(1, ui::roundedTwips(ww));
}

}  // namespace orvex::views

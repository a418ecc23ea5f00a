/*
 * Builds every control of the Tournaments view once, in the constructor, at fixed positions; the
 * handlers later only fill, show and hide them. The right-hand side is shared: the table and games
 * frames, the Groningen panel, the special tournaments' panels and the winners frame start at the
 * same corner, and the ones that cover others start hidden. Round buttons and round panels are
 * matched to the engine's lists by index, so their order must agree. The signals are connected
 * last, when all the controls exist.
 */
#include "views/tournaments/TournamentsView.h"

#include "engine/TournamentNames.h"

namespace orvex::views {

namespace {

// One fixed header row and no fixed columns: fillRows relies on this when it puts the rows under
// the header and field k into column k.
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
    // Stands inside the area of grdTournamentTables, so it can be read only while that grid is
    // hidden, as it is for a cup.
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
    // Array slots do not follow creation order here: the phase controls, on the left, use slot 2
    // and are made before the player controls of slot 1. Qt's default Tab order follows creation.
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
    // A child widget does not paint its own background by default; without this the frames beneath
    // would show through.
    fraTournamentWinners->setAutoFillBackground(true);
    Label2_3 = newHeaderBar(fraTournamentWinners, QStringLiteral("Label2"),
                            QStringLiteral("Tournament Winners"), 0, 0, 4395, 255, 3);
    grdTournamentWinners =
        newGrid(fraTournamentWinners, QStringLiteral("grdTournamentWinners"), 120, 420, 4155, 3735);
    chbClose = newButton(fraTournamentWinners, QStringLiteral("chbClose"), QStringLiteral("Close"),
                         3660, 0, 735, 255);
    fraTournamentWinners->hide();
    // Closing only hides the frame. The rows stay in the grid until the button that opens it reads
    // them again.
    connect(chbClose, &QPushButton::clicked, fraTournamentWinners, &QWidget::hide);

    // As tall as the upper frame only, so the games frame below stays visible and usable for
    // Groningen.
    fraGroningen =
        ui::newControl<QFrame>(this, QStringLiteral("fraGroningen"), 4160, 540, 6420, 3512);
    fraGroningen->setAutoFillBackground(true);
    lblGroningen =
        newCentredLabel(fraGroningen, QStringLiteral("lblGroningen"),
                        QString::fromUtf8(engine::kGroningenDescription), 120, 120, 6180, 615);
    shpGroningen =
        ui::newControl<ui::Shape>(fraGroningen, QStringLiteral("shpGroningen"), 60, 60, 6300, 735);
    // The index i is also what chbRounds_Click receives to find the round, so button and round
    // must share it. The buttons stand 300 apart: the third is at 1020 + 600 = 1620.
    for (int i = 0; i < 5; ++i) {
        const auto& round = engine::groningenRounds()[static_cast<size_t>(i)];
        chbRounds[static_cast<size_t>(i)] =
            newButton(fraGroningen, QStringLiteral("chbRounds"), QString::fromUtf8(round.caption),
                      2122, 1020 + 300.0 * i, 2175, 315, i);
    }
    fraGroningen->hide();
    // Groningen's round buttons stand in the place of the table: Tab comes
    // to them before the games below.
    QWidget::setTabOrder(grdTournamentTables, chbRounds[0]);
    // Each call moves its second widget directly behind its first, so the chain is linked from
    // front to back.
    for (size_t i = 0; i + 1 < chbRounds.size(); ++i)
        QWidget::setTabOrder(chbRounds[i], chbRounds[i + 1]);
    // Closes the chain, bringing Tab from the last round button to the games.
    QWidget::setTabOrder(chbRounds.back(), grdTournamentGames);

    // ShowTournamentPage and LoadTournamentRound use one index for both the panel and its
    // tournament, so roundPanels and specialTournaments() must run in parallel.
    for (size_t i = 0; i < roundPanels.size(); ++i) {
        const engine::SpecialTournament& t = engine::specialTournaments()[i];
        // The names of the panel's controls derive from this one: "fraMilan" leads to "lblMilan",
        // "cmbMilan", "grdMilanGames" and "grdMilanTable". roundPanel also searches by it.
        const QString panelName = QString::fromLatin1(t.panel);
        const QString suffix = panelName.mid(3);  // "Milan" of "fraMilan"
        RoundPanel& p = roundPanels[i];
        // Reaches down to 8050, past the end of the games frame at 7804, so it takes the place of
        // both frames.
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
        // The label was made after the table and would lie on top of it. Lowered, it is covered by
        // the grid and appears when LoadTournamentRound hides the grid for a round without a
        // table.
        p.tableLabel->lower();
        p.frame->hide();
    }
    lblTournamentCup->lower();

    // Has to stay last: it connects to the list, the filters, the round buttons and the combo box
    // of each panel, which must all have been created.
    connectHandlers();
}

// Finds a panel by the exact object name given to its frame in the constructor, such as
// "fraMilan". The result points into roundPanels, so the caller must not delete it, and is null
// when no frame has that name.
RoundPanel* TournamentsView::roundPanel(const QString& name) {
    for (RoundPanel& p : roundPanels)
        if (p.frame->objectName() == name) return &p;
    return nullptr;
}

}  // namespace orvex::views

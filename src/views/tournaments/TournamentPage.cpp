// The Tournaments view's handlers: the tournament list and its host filter,
// a tournament's page (caption, table, games and their filters), the
// winners panel, and the rounds of the special tournaments' panels.
#include <QSignalBlocker>

#include "engine/TournamentNames.h"
#include "views/tournaments/GridRows.h"
#include "views/tournaments/TournamentsView.h"
#include "views/tournaments/reads/TournamentReads.h"
#include "windows/DetailWindow.h"
#include "windows/frmShowPic.h"

namespace orvex::views {

void ShowDiagramViewer(db::Database& db, const QString& diagram, const QString& caption) {
    // Shown without an owner, as the Groningen diagrams always were.
    windows::frmShowPic viewer;
    viewer.Init(db, diagram, caption);
    windows::showModal(viewer);
}

void TournamentsView::connectHandlers() {
    showDiagram = [this](const QString& diagram, const QString& caption) {
        ShowDiagramViewer(frame_.database(), diagram, caption);
    };
    connect(lstTournaments, &ui::ListBox::Click, this,
            [this] { ui::runHandler([this] { ShowTournamentPage(); }); });
    connect(cmbTournamentFilter, &ui::ComboBox::Click, this,
            [this] { ui::runHandler([this] { cmbTournamentFilter_Click(); }); });
    for (ui::ComboBox* filter : {cmbGamesFilter, cmbPhaseFilter})
        connect(filter, &ui::ComboBox::Click, this,
                [this] { ui::runHandler([this] { ApplyTournamentGamesFilter(); }); });
    connect(chbShowTournamentWinners, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbShowTournamentWinners_Click(); }); });
    for (size_t i = 0; i < roundPanels.size(); ++i)
        connect(roundPanels[i].rounds, &ui::ComboBox::Click, this,
                [this, i] { ui::runHandler([this, i] { LoadTournamentRound(i); }); });
    for (size_t i = 0; i < chbRounds.size(); ++i)
        connect(chbRounds[i], &QPushButton::clicked, this,
                [this, i] { ui::runHandler([this, i] { chbRounds_Click(static_cast<int>(i)); }); });
}

void TournamentsView::cmbTournamentFilter_Click() {
    if (frame_.ReadyFlag == 0) return;
    const QStringList names = readTournamentList(
        frame_.database(), cmbTournamentFilter->ListIndex(), cmbTournamentFilter->Text());
    // The page keeps the tournament chosen before; the list selects none.
    lstTournaments->Clear();
    for (const QString& name : names) lstTournaments->AddItem(name);
}

void TournamentsView::showPanel(QWidget* panel) {
    fraGroningen->setVisible(panel == fraGroningen);
    for (RoundPanel& p : roundPanels) p.frame->setVisible(panel == p.frame);
    if (panel) panel->raise();
}

void TournamentsView::ShowTournamentPage() {
    if (frame_.ReadyFlag == 0) return;
    fraTournamentWinners->hide();
    // Nothing chosen (a list that code emptied the selection of): the page
    // keeps what it shows.
    if (lstTournaments->ListIndex() < 0) return;
    const QString T = lstTournaments->Text();
    db::Database& db = frame_.database();
    // The page, its filters and its games as of one moment.
    db::ReadTransaction moment(db);

    const TournamentRow row = readTournamentRow(db, T);
    lblTournamentDate->setText(tournamentCaption(T, row.country, row.date));

    // A cup is shown as one even when it is a special tournament.
    if (row.cup) {
        Label2_0->setText(QStringLiteral("No table available"));
        lblTournamentCup->setText(QStringLiteral("This tournament was a cup competition"));
        grdTournamentTables->hide();
        fraTournaments[0]->show();
        fraTournaments[1]->show();
        showPanel(nullptr);
    } else if (engine::isGroningen(T)) {
        fraTournaments[0]->hide();
        fraTournaments[1]->show();
        showPanel(fraGroningen);
    } else if (const engine::SpecialTournament* special =
                   engine::findSpecialTournament(T, row.day)) {
        const size_t index = static_cast<size_t>(special - engine::specialTournaments().data());
        RoundPanel& panel = roundPanels[index];
        fraTournaments[0]->hide();
        fraTournaments[1]->hide();
        showPanel(panel.frame);
        // Homburg II comes back to "Overall" at every showing; the others
        // keep the round they showed last. The games and their filters stay
        // as they were.
        if (special->gamesTournament) {
            if (panel.rounds->ListIndex() == 0)
                LoadTournamentRound(index);
            else
                panel.rounds->setListIndex(0);
        }
        return;
    } else {
        fraTournaments[0]->show();
        fraTournaments[1]->show();
        showPanel(nullptr);
        Label2_0->setText(QStringLiteral("Table"));
        grdTournamentTables->show();
        fillRows(grdTournamentTables, [&] { return readLeagueTable(db, T); });
    }

    const FilterLists lists = readFilterLists(db, T, row.day);
    cmbGamesFilter->Clear();
    cmbPhaseFilter->Clear();
    for (const QString& phase : lists.phases) cmbPhaseFilter->AddItem(phase);
    for (const QString& player : lists.players) cmbGamesFilter->AddItem(player);

    // Both filters on their first item list every game; one fill does it.
    {
        const QSignalBlocker blockGames(cmbGamesFilter);
        const QSignalBlocker blockPhases(cmbPhaseFilter);
        cmbGamesFilter->setListIndex(0);
        cmbPhaseFilter->setListIndex(0);
    }
    ShowTournamentGames(QString(), QString());
}

void TournamentsView::ShowTournamentGames(const QString& player, const QString& phase) {
    const QString T = lstTournaments->ListIndex() < 0 ? QString() : lstTournaments->Text();
    fillRows(grdTournamentGames,
             [&] { return readTournamentGames(frame_.database(), T, player, phase); });
    placeGamesAfterFill();
}

void TournamentsView::ApplyTournamentGamesFilter() {
    if (cmbPhaseFilter->ListCount() == 0 || cmbGamesFilter->ListCount() == 0) return;
    const QString player = cmbGamesFilter->ListIndex() <= 0 ? QString() : cmbGamesFilter->Text();
    const QString phase = cmbPhaseFilter->ListIndex() <= 0 ? QString() : cmbPhaseFilter->Text();
    ShowTournamentGames(player, phase);
}

void TournamentsView::chbShowTournamentWinners_Click() {
    ui::moveTwips(fraTournamentWinners,
                  (ui::widthTwips(this) - ui::widthTwips(fraTournamentWinners)) / 2,
                  (ui::heightTwips(this) - ui::heightTwips(fraTournamentWinners)) / 2);
    fraTournamentWinners->raise();
    fraTournamentWinners->show();
    fillRows(grdTournamentWinners, [this] { return readTournamentWinners(frame_.database()); });
}

void TournamentsView::LoadTournamentRound(size_t panel) {
    if (frame_.ReadyFlag == 0) return;
    if (panel >= roundPanels.size()) return;
    RoundPanel& p = roundPanels[panel];
    const engine::SpecialTournament& t = engine::specialTournaments()[panel];
    const int k = p.rounds->ListIndex();
    if (k < 0 || k >= static_cast<int>(t.rounds.size())) return;
    const engine::SpecialRound& round = t.rounds[static_cast<size_t>(k)];

    db::Database& db = frame_.database();
    db::ReadTransaction moment(db);
    if (round.table) {
        p.table->show();
        fillRows(p.table, [&] { return readRoundTable(db, round); });
    } else {
        // Uncovers "This round was not in a league format"; the grid keeps
        // its rows for a later round.
        p.table->hide();
    }
    fillRows(p.games, [&] { return readRoundGames(db, t, round); });
}

void TournamentsView::chbRounds_Click(int index) {
    if (index < 0 || index >= static_cast<int>(engine::groningenRounds().size())) return;
    const engine::GroningenRound& round = engine::groningenRounds()[static_cast<size_t>(index)];
    if (showDiagram)
        showDiagram(QString::fromLatin1(round.bitmap),
                    QString::fromLatin1(engine::kGroningenViewerCaption));
}

}  // namespace orvex::views

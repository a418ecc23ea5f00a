// The Tournaments view's handlers: the tournament list and its host filter,
// a tournament's page (caption, table, games and their filters), the
// winners panel, and the rounds of the special tournaments' panels.
#include <QSignalBlocker>

#include "engine/Queries.h"
#include "engine/Session.h"
#include "engine/TournamentNames.h"
#include "views/tournaments/TournamentReads.h"
#include "views/tournaments/TournamentsView.h"
#include "windows/DetailWindow.h"
#include "windows/frmShowPic.h"

namespace orvex::views {

namespace {

// The selection on the header row, across every column.
void selectHeaderRow(ui::FlexGrid* grid) {
    grid->setRow(0);
    grid->setCol(0);
    grid->setRowSel(0);
    grid->setColSel(grid->Cols() - 1);
}

// Runs the read on the shared recordset and puts its rows under the header
// row, field k in column k, a Null as an empty cell.
void fillRows(ui::FlexGrid* grid, const BoundQuery& read) {
    engine::Session& s = engine::session();
    ui::FlexGrid::FillGuard fill(*grid);
    grid->setRows(1);
    s.rs = s.db().query(read.sql, read.params);
    const std::vector<db::Row> rows = s.rs.fetchAll();
    s.rs.close();
    grid->setRows(static_cast<int>(rows.size()) + 1);
    const int cols = grid->Cols();
    for (size_t r = 0; r < rows.size(); ++r) {
        const db::Row& row = rows[r];
        for (int c = 0; c < cols && c < static_cast<int>(row.size()); ++c) {
            const QVariant& value = row[static_cast<size_t>(c)];
            grid->setTextMatrix(static_cast<int>(r) + 1, c,
                                value.isNull() ? QString() : value.toString());
        }
    }
    selectHeaderRow(grid);
}

// The distinct non-Null values of the first column of a query, in the
// order returned.
QStringList distinctValues(const QString& sql, const QVariantList& params) {
    engine::Session& s = engine::session();
    QStringList values;
    s.rs = s.db().query(sql, params);
    while (!s.rs.eof()) {
        const QVariant v = s.rs.field(0);
        if (!v.isNull()) values << v.toString();
        s.rs.moveNext();
    }
    s.rs.close();
    return values;
}

}  // namespace

void ShowDiagramViewer(const QString& bitmap, const QString& caption) {
    // Shown without an owner, as the Groningen diagrams always were.
    windows::frmShowPic viewer;
    viewer.Init(bitmap, caption);
    windows::showModal(viewer);
}

void TournamentsView::connectHandlers() {
    showDiagram = ShowDiagramViewer;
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
    const BoundQuery q =
        tournamentListQuery(cmbTournamentFilter->ListIndex(), cmbTournamentFilter->Text());
    engine::Session& s = engine::session();
    s.rs = s.db().query(q.sql, q.params);
    // The page keeps the tournament chosen before; the list selects none.
    lstTournaments->Clear();
    while (!s.rs.eof()) {
        const QVariant name = s.rs.field(0);
        if (isListedTournament(name)) lstTournaments->AddItem(name.toString());
        s.rs.moveNext();
    }
    s.rs.close();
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
    engine::Session& s = engine::session();

    // The tournament's row: an older database's row may lack the host or
    // the cup mark, which then add nothing; a missing row or a Null mark is
    // no cup.
    QVariant date, country, cupMark;
    s.rs = s.db().query(
        QStringLiteral("select * from [tournament players] where tournament = ? order by rowid"),
        {T});
    if (!s.rs.eof()) {
        for (int i = 0; i < s.rs.fieldCount(); ++i) {
            const QString field = s.rs.fieldName(i);
            if (field.compare(QLatin1String("date"), Qt::CaseInsensitive) == 0)
                date = s.rs.field(i);
            else if (field.compare(QLatin1String("country"), Qt::CaseInsensitive) == 0)
                country = s.rs.field(i);
            else if (field.compare(QLatin1String("Cup?"), Qt::CaseInsensitive) == 0)
                cupMark = s.rs.field(i);
        }
    }
    s.rs.close();
    lblTournamentDate->setText(tournamentCaption(T, country, date));
    const QDateTime day = date.isNull() ? QDateTime() : db::fromStoredDate(date.toString());

    // A cup is shown as one even when it is a special tournament.
    const bool cup = engine::NullToZero(cupMark) != 0;
    if (cup) {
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
    } else if (const engine::SpecialTournament* special = engine::findSpecialTournament(T, day)) {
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
        fillRows(grdTournamentTables,
                 {QStringLiteral("select p, player, g, w, d, l, gs, gc, pts from tables where "
                                 "tournament = ? order by p, rowid"),
                  {T}});
    }

    // The filter lists: the phases in the order they were played, then the
    // players, home sides first; an away side joins unless the list has it
    // in the very same spelling.
    const BoundQuery match = filterListsMatch(T, day);
    const QStringList phases =
        distinctValues(QStringLiteral("select phase from scores where ") + match.sql +
                           QStringLiteral(" and phase is not null group by phase order by min(id)"),
                       match.params);
    const QStringList home =
        distinctValues(QStringLiteral("select distinct [TEAM A] from scores where ") + match.sql +
                           QStringLiteral(" order by 1"),
                       match.params);
    const QStringList away =
        distinctValues(QStringLiteral("select distinct [TEAM B] from scores where ") + match.sql +
                           QStringLiteral(" order by 1"),
                       match.params);

    cmbGamesFilter->Clear();
    cmbGamesFilter->AddItem(QStringLiteral("<all players>"));
    cmbPhaseFilter->Clear();
    cmbPhaseFilter->AddItem(QStringLiteral("<all games>"));
    for (const QString& phase : phases) cmbPhaseFilter->AddItem(phase);
    for (const QString& player : home) cmbGamesFilter->AddItem(player);
    for (const QString& player : away)
        if (cmbGamesFilter->findText(player, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
            cmbGamesFilter->AddItem(player);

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
    fillRows(grdTournamentGames, tournamentGamesQuery(T, player, phase));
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
    // Equal chrono keeps the stored order.
    fillRows(grdTournamentWinners,
             {QStringLiteral("select tournament, player from tables where p=1 order by chrono, "
                             "rowid"),
              {}});
}

void TournamentsView::LoadTournamentRound(size_t panel) {
    if (frame_.ReadyFlag == 0) return;
    if (panel >= roundPanels.size()) return;
    RoundPanel& p = roundPanels[panel];
    const engine::SpecialTournament& t = engine::specialTournaments()[panel];
    const int k = p.rounds->ListIndex();
    if (k < 0 || k >= static_cast<int>(t.rounds.size())) return;
    const engine::SpecialRound& round = t.rounds[static_cast<size_t>(k)];

    const BoundQuery table = roundTableRead(round);
    if (!table.sql.isEmpty()) {
        p.table->show();
        fillRows(p.table, table);
    } else {
        // Uncovers "This round was not in a league format"; the grid keeps
        // its rows for a later round.
        p.table->hide();
    }
    fillRows(p.games, roundGamesRead(t, round));
}

void TournamentsView::chbRounds_Click(int index) {
    if (index < 0 || index >= static_cast<int>(engine::groningenRounds().size())) return;
    const engine::GroningenRound& round = engine::groningenRounds()[static_cast<size_t>(index)];
    if (showDiagram)
        showDiagram(QString::fromLatin1(round.bitmap),
                    QString::fromLatin1(engine::kGroningenViewerCaption));
}

}  // namespace orvex::views

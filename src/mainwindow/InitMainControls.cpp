// The one-time filling of the views when the main window loads: fixed
// items, grid headers and row labels, the lists that come from the
// database, placeholders and disabled buttons. It runs with ReadyFlag 0, so
// the selection handlers it raises query nothing. The steps run in the
// order the views rely on: the fantasy candidates are listed only once the
// country filter is complete with "<all>" chosen, "Newent" follows the host
// countries, and "Gls" replaces the header text written just before it.

#include <QSignalBlocker>

#include "engine/Session.h"
#include "engine/TournamentNames.h"
#include "engine/recalc/RecordStats.h"
#include "mainwindow/MainListReads.h"
#include "mainwindow/OptionsView.h"
#include "mainwindow/frmMain.h"
#include "views/players/CountryStatsView.h"
#include "views/players/FantasyView.h"
#include "views/players/FindPairView.h"
#include "views/players/MiscStatsView.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/RankingsView.h"
#include "views/tournaments/TournamentsView.h"
#include "views/tournaments/WorldCupsView.h"
#include "views/tournaments/reads/TournamentReads.h"

namespace orvex::mainwindow {

namespace {

const QStringList kLeagueHeader = {"Pos", "Player", "G", "W", "D", "L", "GF", "GA", "Pts"};
const QStringList kGamesHeader = {"Team A", "Team B", "A", "B"};
const QStringList kGamesExtraHeader = {"Team A", "Team B", "A", "B", "Extra"};
const QStringList kGamesExtHeader = {"Team A", "Team B", "A", "B", "Ext"};
const QStringList kMiscGamesHeader = {"#", "Team A", "Team B", "A", "B", "Diff", "Tourn"};

// The grid cut to its bold header row.
void headerRow(ui::FlexGrid* grid, const QStringList& texts) {
    grid->setCols(static_cast<int>(texts.size()));
    grid->setRows(1);
    for (int c = 0; c < texts.size(); ++c) {
        grid->setTextMatrix(0, c, texts[c]);
        grid->setCellBold(0, c, true);
    }
}

// A grid of labels in its fixed column 0 and values in column 1.
template <size_t N>
void labelColumn(ui::FlexGrid* grid, const std::array<const char*, N>& labels) {
    grid->setCols(2);
    grid->setRows(static_cast<int>(N));
    for (size_t r = 0; r < N; ++r)
        grid->setTextMatrix(static_cast<int>(r), 0, QString::fromUtf8(labels[r]));
}

// The Player Stats and Country Stats grids: labels bold, every cell right
// aligned, the placeholder in every value cell.
template <size_t N>
void statsGrid(ui::FlexGrid* grid, const std::array<const char*, N>& labels,
               const QString& placeholder) {
    labelColumn(grid, labels);
    for (int r = 0; r < static_cast<int>(N); ++r) {
        grid->setCellAlign(r, 1, ui::FlexGrid::AlignRightCenter);
        grid->setCellAlign(r, 0, ui::FlexGrid::AlignRightCenter);
        grid->setCellBold(r, 0, true);
        grid->setTextMatrix(r, 1, placeholder);
    }
}

}  // namespace

void frmMain::InitMainControls() {
    engine::Session& s = engine::session();
    db::Database& db = database();
    // Every list of the views as of one moment.
    db::ReadTransaction moment(db);

    // The version line of the Options view.
    options->lblOpt[2]->setText(QStringLiteral("v") + s.appVersion + QStringLiteral(" - ") +
                                s.appDate);

    // The World Cups, none selected.
    for (const engine::WorldCupInfo& wc : engine::worldCups())
        worldCups->cmbWC[0]->AddItem(QString::fromUtf8(wc.listItem));

    // The rounds of the special tournaments' panels, none selected.
    for (const char* panel : {"fraMilan", "fraHomburgII", "fraMilanV", "fraMilanX", "fraNorw"}) {
        for (size_t i = 0; i < engine::specialTournaments().size(); ++i) {
            const engine::SpecialTournament& t = engine::specialTournaments()[i];
            if (QLatin1String(t.panel) != QLatin1String(panel)) continue;
            for (const engine::SpecialRound& round : t.rounds)
                tournaments->roundPanels[i].rounds->AddItem(QString::fromUtf8(round.item));
        }
    }

    // The grids' header rows and row labels.
    headerRow(tournaments->grdTournamentWinners, {"Tournament", "Winner"});
    headerRow(fantasy->grdFantasyGames, kGamesHeader);
    headerRow(fantasy->grdFantasyTable, {"#", "Player", "W", "D", "L", "GF", "GA", "Pts"});
    headerRow(worldCups->grdWC[1], kGamesExtraHeader);
    headerRow(worldCups->grdWC[0], kLeagueHeader);
    ui::FlexGrid* general = miscStats->grdMisc[0];
    labelColumn(general, views::MiscStatsView::generalLabels());
    for (int r = 0; r < 5; ++r) general->setCellAlign(r, 1, ui::FlexGrid::AlignLeftCenter);
    ui::FlexGrid* records = miscStats->grdMisc[3];
    std::array<const char*, engine::kRecordStatCount> recordLabels{};
    for (const engine::RecordStat& stat : engine::kRecordStats)
        recordLabels[static_cast<size_t>(stat.code)] = stat.label;
    labelColumn(records, recordLabels);
    records->setRow(0);
    records->setCol(0);
    records->setColSel(1);
    headerRow(miscStats->grdMisc[1], kMiscGamesHeader);
    headerRow(miscStats->grdMisc[2], kMiscGamesHeader);
    miscStats->grdMisc[2]->setTextMatrix(0, 5, QStringLiteral("Gls"));
    headerRow(findPair->grdPairGames, {"#", "Team A", "Team B", "A", "B", "Tournament"});
    headerRow(tournaments->grdTournamentGames, kGamesExtraHeader);
    headerRow(tournaments->grdTournamentTables, kLeagueHeader);
    for (views::RoundPanel* p :
         {&tournaments->fraMilan(), &tournaments->fraMilanV(), &tournaments->fraHomburgII(),
          &tournaments->fraMilanX(), &tournaments->fraNorw()}) {
        const bool extra = p != &tournaments->fraMilan() && p != &tournaments->fraNorw();
        headerRow(p->games, extra ? kGamesExtHeader : kGamesHeader);
        headerRow(p->table, kLeagueHeader);
    }
    headerRow(rankings->grdRankings, {"Pos", "Previous", "Pts +-", "Player", "Country", "Points"});

    // The fixed first items of the filters, and the fantasy league types.
    rankings->cmbRankingFilter->Clear();
    rankings->cmbRankingFilter->AddItem(QStringLiteral("<all>"));
    fantasy->cmbFantasyCountry->Clear();
    fantasy->cmbFantasyCountry->AddItem(QStringLiteral("<all>"));
    fantasy->cmbFantasyType->Clear();
    fantasy->cmbFantasyType->AddItem(QStringLiteral("Play A>B, 2 rounds"));
    fantasy->cmbFantasyType->AddItem(QStringLiteral("Play A=B, 1 round"));
    fantasy->cmbFantasyType->setListIndex(0);
    countryStats->lstCountries->Clear();

    // The countries, in the rankings filter, the fantasy filter and the
    // Country Stats list alike.
    for (const QString& country : readRankingCountries(db)) {
        rankings->cmbRankingFilter->AddItem(country);
        fantasy->cmbFantasyCountry->AddItem(country);
        countryStats->lstCountries->AddItem(country);
    }

    // The fantasy filter's top and bottom groups after the countries; then
    // both filters on "<all>".
    for (const char* item : {"- Top 10 -", "- Top 20 -", "- Bottom 10 -", "- Bottom 20 -"})
        fantasy->cmbFantasyCountry->AddItem(QString::fromLatin1(item));
    rankings->cmbRankingFilter->setListIndex(0);
    fantasy->cmbFantasyCountry->setListIndex(0);

    // The months, from the columns of the rankings table.
    const QStringList columns = readRankingColumns(db);
    rankings->fillMonths(columns);
    rankings->selectNewestMonth();

    // The label grids of the player and the country, with their buttons
    // disabled until one is shown.
    statsGrid(playerStats->grdPlayerStats, views::PlayerStatsView::rowLabels(),
              QStringLiteral("<no player>"));
    for (QPushButton* b : {playerStats->chbPlayerGames, playerStats->chbPlayerPositions,
                           playerStats->chbPlayerOpponents, playerStats->chbPlayerRankGraph,
                           playerStats->chbVSTheWorld})
        b->setEnabled(false);
    statsGrid(countryStats->grdCountryStats, views::CountryStatsView::rowLabels(),
              QStringLiteral("<no country>"));
    countryStats->chbCountryGames->setEnabled(false);

    // The player lists, from the query arrPlayers comes from; arrPlayers
    // is taken from this very pass so that item i is always element i.
    const std::vector<ListedPlayer> players = readListedPlayers(db);
    QStringList names;
    const bool withCountry = s.settings.optShowCountries == 1;
    for (const ListedPlayer& player : players) {
        names << player.name;
        QString text = player.name;
        if (withCountry) text += QStringLiteral(" (") + player.country + QLatin1Char(')');
        playerStats->lstPlayers->AddItem(text);
        findPair->lstPair[0]->AddItem(text);
        findPair->lstPair[1]->AddItem(text);
    }
    names << QString();
    s.arrPlayers = names;

    // The fantasy candidates: every player, the country filter being on
    // "<all>".
    fantasy->FillFantasyPlayers();

    // The tournaments but the World Cups, which have a view of their own.
    for (const QString& name : views::readTournamentList(db))
        tournaments->lstTournaments->AddItem(name);

    // The host filter; an older database without a host column cannot
    // filter by host.
    ui::ComboBox* filter = tournaments->cmbTournamentFilter;
    filter->Clear();
    if (const std::optional<QStringList> hosts = views::readHostCountries(db)) {
        filter->AddItem(QStringLiteral("<all>"));
        for (const QString& host : *hosts) filter->AddItem(host);
        filter->AddItem(QLatin1String(views::kNewentItem));
    } else {
        filter->AddItem(QStringLiteral("<not supported>"));
        filter->setEnabled(false);
    }
    filter->setListIndex(0);

    // The placeholders of the Player Stats and Country Stats views.
    playerStats->Label2_1->setText(QStringLiteral("< no player selected >"));
    countryStats->Label2_4->setText(QStringLiteral("< no country selected >"));
    countryStats->Label2_5->setText(QStringLiteral("< no country selected >"));
}

}  // namespace orvex::mainwindow

// The one-time filling of the views when the main window loads: fixed
// items, grid headers and row labels, the lists that come from the
// database, placeholders and disabled buttons. It runs with ReadyFlag 0, so
// the selection handlers it raises query nothing.

#include <QSignalBlocker>

#include "engine/Queries.h"
#include "engine/RecordStats.h"
#include "engine/Session.h"
#include "engine/TournamentNames.h"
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

bool isWorldCup(const QString& tournament) {
    return tournament.left(9).toUpper() == QLatin1String("WORLD CUP");
}

}  // namespace

void frmMain::InitMainControls() {
    engine::Session& s = engine::session();
    db::Database& conn = s.db();

    // 1. The version line.
    options->lblOpt[2]->setText(QStringLiteral("v") + s.appVersion + QStringLiteral(" - ") +
                                s.appDate);

    // 2. The World Cups, none selected.
    for (const engine::WorldCupInfo& wc : engine::worldCups())
        worldCups->cmbWC[0]->AddItem(QString::fromUtf8(wc.listItem));

    // 3. The rounds of the special tournaments' panels, none selected.
    for (const char* panel : {"fraMilan", "fraHomburgII", "fraMilanV", "fraMilanX", "fraNorw"}) {
        for (size_t i = 0; i < engine::specialTournaments().size(); ++i) {
            const engine::SpecialTournament& t = engine::specialTournaments()[i];
            if (QLatin1String(t.panel) != QLatin1String(panel)) continue;
            for (const engine::SpecialRound& round : t.rounds)
                tournaments->roundPanels[i].rounds->AddItem(QString::fromUtf8(round.item));
        }
    }

    // 4. Grids.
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

    // 5. The fixed items of the filters.
    rankings->cmbRankingFilter->Clear();
    rankings->cmbRankingFilter->AddItem(QStringLiteral("<all>"));
    fantasy->cmbFantasyCountry->Clear();
    fantasy->cmbFantasyCountry->AddItem(QStringLiteral("<all>"));
    fantasy->cmbFantasyType->Clear();
    fantasy->cmbFantasyType->AddItem(QStringLiteral("Play A>B, 2 rounds"));
    fantasy->cmbFantasyType->AddItem(QStringLiteral("Play A=B, 1 round"));
    fantasy->cmbFantasyType->setListIndex(0);
    countryStats->lstCountries->Clear();

    // 6. The countries.
    s.rs = conn.query(QStringLiteral("select distinct country from rankings order by country"));
    while (!s.rs.eof()) {
        const QVariant country = s.rs.field(0);
        if (!country.isNull()) {
            const QString text = country.toString();
            rankings->cmbRankingFilter->AddItem(text);
            fantasy->cmbFantasyCountry->AddItem(text);
            countryStats->lstCountries->AddItem(text);
        }
        s.rs.moveNext();
    }
    s.rs.close();

    // 7, 8.
    for (const char* item : {"- Top 10 -", "- Top 20 -", "- Bottom 10 -", "- Bottom 20 -"})
        fantasy->cmbFantasyCountry->AddItem(QString::fromLatin1(item));
    rankings->cmbRankingFilter->setListIndex(0);
    fantasy->cmbFantasyCountry->setListIndex(0);

    // 9. The months: the columns of the table, read from a query that
    // returns no row.
    s.rs = conn.query(QStringLiteral("select * from rankings where player='0'"));
    QStringList columns;
    for (int i = 0; i < s.rs.fieldCount(); ++i) columns << s.rs.fieldName(i);
    s.rs.close();
    rankings->fillMonths(columns);
    rankings->selectNewestMonth();

    // 10, 11. The label grids of the player and the country.
    statsGrid(playerStats->grdPlayerStats, views::PlayerStatsView::rowLabels(),
              QStringLiteral("<no player>"));
    for (QPushButton* b : {playerStats->chbPlayerGames, playerStats->chbPlayerPositions,
                           playerStats->chbPlayerOpponents, playerStats->chbPlayerRankGraph,
                           playerStats->chbVSTheWorld})
        b->setEnabled(false);
    statsGrid(countryStats->grdCountryStats, views::CountryStatsView::rowLabels(),
              QStringLiteral("<no country>"));
    countryStats->chbCountryGames->setEnabled(false);

    // 12. The player lists, from the query arrPlayers comes from; arrPlayers
    // is taken from this very pass so that item i is always element i.
    s.rs = conn.query(QString::fromLatin1(engine::kPlayerListSql));
    std::vector<db::Row> players = s.rs.fetchAll();
    s.rs.close();
    QStringList names;
    const bool withCountry = s.settings.optShowCountries == 1;
    for (const db::Row& row : players) {
        const QString name = row[0].toString();
        names << name;
        QString text = name;
        if (withCountry) text += QStringLiteral(" (") + row[1].toString() + QLatin1Char(')');
        playerStats->lstPlayers->AddItem(text);
        findPair->lstPair[0]->AddItem(text);
        findPair->lstPair[1]->AddItem(text);
    }
    names << QString();
    s.arrPlayers = names;

    // 13.
    fantasy->FillFantasyPlayers();

    // 14. The tournaments but the World Cups, which have a view of their own.
    s.rs = conn.query(
        QStringLiteral("select tournament from [tournament players] order by chrono, tournament"));
    while (!s.rs.eof()) {
        const QVariant name = s.rs.field(0);
        if (!name.isNull() && !isWorldCup(name.toString()))
            tournaments->lstTournaments->AddItem(name.toString());
        s.rs.moveNext();
    }
    s.rs.close();

    // 15. The host filter; from here on a failing step is skipped.
    ui::ComboBox* filter = tournaments->cmbTournamentFilter;
    filter->Clear();
    filter->AddItem(QStringLiteral("<all>"));
    try {
        s.rs = conn.query(
            QStringLiteral("select distinct country from [tournament players] order by country"));
        QStringList hosts;
        while (!s.rs.eof()) {
            const QVariant country = s.rs.field(0);
            if (!country.isNull() && country.toString() != QLatin1String(engine::kWorldCupHost))
                hosts << country.toString();
            s.rs.moveNext();
        }
        s.rs.close();
        for (const QString& host : hosts) filter->AddItem(host);
        filter->AddItem(QStringLiteral("Newent"));
        filter->setListIndex(0);
    } catch (const std::exception&) {
        // An older database's [tournament players] has no host column.
        try {
            s.rs.close();
        } catch (...) {
        }
        filter->Clear();
        filter->AddItem(QStringLiteral("<not supported>"));
        filter->setListIndex(0);
        filter->setEnabled(false);
    }

    // 16. The placeholders.
    playerStats->Label2_1->setText(QStringLiteral("< no player selected >"));
    countryStats->Label2_4->setText(QStringLiteral("< no country selected >"));
    countryStats->Label2_5->setText(QStringLiteral("< no country selected >"));
}

}  // namespace orvex::mainwindow

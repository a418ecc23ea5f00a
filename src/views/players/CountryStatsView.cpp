/*
 * Shows the figures and the players of one country. Choosing in the list puts a name into the box,
 * and the Go button reads whatever the box then holds, chosen or typed. That read also stores the
 * name in the box's tag, which the Games button uses later. A double-click on a player hands the
 * name over to the Player Stats view.
 */
#include "views/players/CountryStatsView.h"

#include "engine/Session.h"
#include "platform/ui/WaitPanel.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/reads/CountryReads.h"
#include "windows/DetailWindow.h"
#include "windows/frmGames.h"

namespace orvex::views {

namespace {
const QString kNoCountry = QStringLiteral("<no country>");
const QString kNoCountrySelected = QStringLiteral("< no country selected >");

// The games window for a country's games against players of other
// countries, shown modally over the main window. It stays loaded (hidden)
// between uses, shared with the Player Stats view, and is filled anew.
void showCountryGames(QWidget* owner, db::Database& db, const QString& country) {
    // No pointer is kept here: the window is looked up by object name among the owner's direct
    // children at each use.
    auto* games = owner->findChild<windows::frmGames*>(QStringLiteral("frmGames"),
                                                       Qt::FindDirectChildrenOnly);
    if (!games) games = new windows::frmGames(owner);
    games->Init(db, country, windows::kGamesVsOtherCountries);
    windows::showModal(*games);
}
}  // namespace

// A label's position is its grid row: 0 is the player count, 6 the games played. ShowCountryStats
// writes its values by the same rows, so a new label also needs its place in countryStatLines and
// in that loop's bound of 18.
const std::array<const char*, 18>& CountryStatsView::rowLabels() {
    static const std::array<const char*, 18> labels = {"Players",
                                                       "Active players",
                                                       "Players in the Top-10",
                                                       "Highest ranking position",
                                                       "Lowest ranking position",
                                                       "Ranking points average",
                                                       "Games played",
                                                       "Games played *",
                                                       "Games won *",
                                                       "Games drawn *",
                                                       "Games lost *",
                                                       "Goals for *",
                                                       "Goals against *",
                                                       "Points per game *",
                                                       "Total clean sheets *",
                                                       "No goals scored *",
                                                       "Scored double figures *",
                                                       "Conceded double figures *"};
    return labels;
}

CountryStatsView::CountryStatsView(FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, kCountryStats, parent) {
    lstCountries =
        ui::newControl<ui::ListBox>(this, QStringLiteral("lstCountries"), 180, 540, 3580, 4065);
    txtCountry =
        ui::newControl<QLineEdit>(this, QStringLiteral("txtCountry"), 180, 4665, 3080, 285);
    // Ends at the list's right edge: 3445 + 315 = 180 + 3580 = 3760.
    chbCountryGo =
        newButton(this, QStringLiteral("chbCountryGo"), QStringLiteral(">"), 3445, 4665, 315, 285);
    fraCountryStats = newFrame(this, QStringLiteral("fraCountryStats"), 4160, 540, 6420, 7025);
    Label2_4 = newHeaderBar(fraCountryStats, QStringLiteral("Label2"), QStringLiteral("Country"), 0,
                            0, 6420, 285, 4);
    // Lies over the right end of the header bar: 5205 + 1215 = 6420, the bar's width.
    chbCountryVSCountry = newButton(fraCountryStats, QStringLiteral("chbCountryVSCountry"),
                                    QStringLiteral("vs the World!"), 5205, 0, 1215, 285);
    chbCountryVSCountry->hide();
    grdCountryStats = ui::newControl<ui::FlexGrid>(
        fraCountryStats, QStringLiteral("grdCountryStats"), 120, 420, 6180, 6090);
    // Row 0 is a figure like the others, not a heading, and column 1 takes the values.
    grdCountryStats->setFixedRows(0);
    grdCountryStats->setFixedCols(1);
    lblAsterisk1 =
        newLabel(fraCountryStats, QStringLiteral("lblAsterisk1"),
                 QStringLiteral("* only vs players from other countries"), 2685, 6710, 3615, 255);
    lblAsterisk1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    chbCountryGames = newButton(fraCountryStats, QStringLiteral("chbCountryGames"),
                                QStringLiteral("Games"), 120, 6625, 1545, 315);
    lstCountryPlayers = ui::newControl<ui::ListBox>(this, QStringLiteral("lstCountryPlayers"), 180,
                                                    5505, 3580, 2005);
    Label2_5 = newHeaderBar(this, QStringLiteral("Label2"), QStringLiteral("(no country)"), 180,
                            5240, 3580, 285, 5);

    connectChooser(
        chbCountryGo, lstCountries, [this] { lstCountries_Click(); },
        [this] { ShowCountryStats(); });
    // The database is asked for at each call, not captured here, since the frame raises an error
    // once it has been closed.
    openCountryGames = [this](QWidget* owner, const QString& country) {
        showCountryGames(owner, frame_.database(), country);
    };
    connect(lstCountryPlayers, &ui::ListBox::DblClick, this,
            [this] { ui::runHandler([this] { lstCountryPlayers_DblClick(); }); });
    connect(chbCountryGames, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbCountryGames_Click(); }); });
}

// With no row selected the box keeps what it holds.
void CountryStatsView::lstCountries_Click() {
    if (lstCountries->ListIndex() >= 0) txtCountry->setText(lstCountries->Text());
}

void CountryStatsView::lstCountryPlayers_DblClick() {
    if (lstCountryPlayers->ListIndex() < 0) return;
    PlayerStatsView& stats = frame_.playerStatsView();
    stats.txtPlayer->setText(lstCountryPlayers->Text());
    frame_.CurrentFrame = kPlayerStats;
    frame_.ShowCurrentFrame();
    stats.ShowPlayerStats();
}

// Uses the name last asked for, not the box's present text: after a read for Norway, typing Sweden
// without pressing Go still opens Norway's games. The owner is the top-level window, under which
// the games window is looked up.
void CountryStatsView::chbCountryGames_Click() {
    if (openCountryGames) openCountryGames(window(), ui::tag(txtCountry));
}

// The name is copied before the wait panel lets messages run, so an edit of the box meanwhile
// cannot mix two countries in one showing.
void CountryStatsView::ShowCountryStats() {
    const QString X = txtCountry->text();
    ui::setTag(txtCountry, X);
    lstCountryPlayers->Clear();
    // Declared before the transaction, so on every way out the transaction ends first and the
    // panel hides after it.
    ui::WaitPanel::Shown wait(frame_.fraWait());
    if (!databaseStillOpen()) return;

    db::Database& db = frame_.database();
    // The figures and the list of players as of one moment.
    db::ReadTransaction moment(db);
    // The month may be "0000" when there is no ranking column. The last argument is true for
    // ranking filter option 1 and false for any other.
    const CountryFigures f = countryFigures(db, X, frame_.LatestRankMonth,
                                            engine::session().settings.optRankingFilter == 1);
    grdCountryStats->setTextMatrix(0, 1, QString::number(f.players));
    Label2_5->setText(QStringLiteral("Players from ") + X);
    for (const QString& player : countryPlayers(db, X)) lstCountryPlayers->AddItem(player);
    // A count of zero stands for an unknown country; the 0 just written to the first row is
    // overwritten as well.
    if (f.players == 0) {
        showNoCountry();
        return;
    }
    // An earlier name without players may have left the button disabled.
    chbCountryGames->setEnabled(true);
    Label2_4->setText(X);
    const std::array<QString, 18> lines = countryStatLines(f);
    // Starts at 1 because row 0 already holds the player count; lines[0] is passed over.
    for (int r = 1; r < 18; ++r)
        grdCountryStats->setTextMatrix(r, 1, lines[static_cast<size_t>(r)]);
}

// Covers as many rows as the grid has, so no figure of the country shown before remains. The Games
// button is disabled because the tag now names a country without players.
void CountryStatsView::showNoCountry() {
    Label2_4->setText(kNoCountrySelected);
    for (int r = 0; r < grdCountryStats->Rows(); ++r)
        grdCountryStats->setTextMatrix(r, 1, kNoCountry);
    chbCountryGames->setEnabled(false);
}

}  // namespace orvex::views

/*
 * Gives each exportable control a numeric code and turns a menu choice into one exporter call. The
 * constructor fills sources_ with a row per grid and hooks up the mouse presses and the three menu
 * actions. A press leaves its code in the window's ExportSource, and the click handlers read it
 * back from there, so the press has to come first. The results list has no row in sources_, which
 * is why the text and HTML handlers test for its code before they look anything up.
 */
#include "mainwindow/ExportMenu.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "engine/Exporters.h"
#include "mainwindow/frmMain.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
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

// Names for connectGrid's last two arguments. Both are plain bools side by side, so a swapped pair
// would still compile; the names make the order readable at the calls.
constexpr bool kAligned = true;
constexpr bool kPlain = false;
constexpr bool kHeaderRow = true;
constexpr bool kNoHeaderRow = false;

}  // namespace

// Reads the grids, lists and actions through the window's pointers, so the views and the menu must
// be built before this object is. The window is also its QObject parent and so owns it, which
// keeps w_ valid for the handlers.
ExportMenu::ExportMenu(frmMain& window) : QObject(&window), w_(window) {
    popup = [](QMenu& menu) { menu.exec(QCursor::pos()); };

    const views::TournamentsView& t = *w_.tournaments;
    // This grid carries row labels in column 0 and has no header row, so its row 0 is already
    // data.
    connectGrid(w_.playerStats->grdPlayerStats, kExportPlayerStats, kPlain, kNoHeaderRow);
    connectGrid(t.grdTournamentTables, kExportTournamentTables, kAligned, kHeaderRow);
    connectGrid(t.grdTournamentGames, kExportTournamentGames, kAligned, kHeaderRow);
    connectGrid(t.grdTournamentWinners, kExportTournamentWinners, kAligned, kHeaderRow);
    connectGrid(w_.fantasy->grdFantasyGames, kExportFantasyGames, kAligned, kHeaderRow);
    connectGrid(w_.fantasy->grdFantasyTable, kExportFantasyTable, kAligned, kHeaderRow);
    connectGrid(w_.rankings->grdRankings, kExportRankings, kAligned, kHeaderRow);
    // Gives codes 8 and 9 for i = 0 and 1. Code 10 belongs to grdMisc[0], so a third grid here
    // would share it, and find() would return the row added first.
    for (size_t i = 0; i < w_.worldCups->grdWC.size(); ++i)
        connectGrid(w_.worldCups->grdWC[i], static_cast<qint16>(kExportWC + i), kAligned,
                    kHeaderRow);
    // The general figures and the record holders are label grids.
    const auto& misc = w_.miscStats->grdMisc;
    connectGrid(misc[0], kExportMisc + 0, kPlain, kNoHeaderRow);
    connectGrid(misc[1], kExportMisc + 1, kAligned, kHeaderRow);
    connectGrid(misc[2], kExportMisc + 2, kAligned, kHeaderRow);
    connectGrid(misc[3], kExportMisc + 3, kPlain, kNoHeaderRow);
    connectGrid(w_.findPair->grdPairGames, kExportPairGames, kAligned, kHeaderRow);
    // Fixed positions in roundPanels. InitMainControls fills the round lists by pairing
    // roundPanels[i] with specialTournaments()[i], so the two orders have to stay in step with
    // these indexes.
    const views::RoundPanel& milan = w_.tournaments->roundPanels[0];
    const views::RoundPanel& norw = w_.tournaments->roundPanels[1];
    connectGrid(milan.table, kExportMilanTable, kAligned, kHeaderRow);
    connectGrid(milan.games, kExportMilanGames, kAligned, kHeaderRow);
    connectGrid(norw.table, kExportNorwTable, kAligned, kHeaderRow);
    connectGrid(norw.games, kExportNorwGames, kAligned, kHeaderRow);
    // A label grid, yet its HTML export makes row 0 a header row.
    connectGrid(w_.countryStats->grdCountryStats, kExportCountryStats, kPlain, kHeaderRow);

    const auto& results = w_.findPair->lstPairResults;
    for (size_t i = 0; i < results.size(); ++i) {
        // Counts down: i = 0 gives -1, i = 1 gives -2. List codes therefore never meet the grids'
        // codes, which are positive. The index is cast to int first so that the subtraction stays
        // signed.
        const auto code = static_cast<qint16>(kExportPairResults - static_cast<int>(i));
        connect(results[i], &ui::ListBox::MouseDown, this,
                [this, code](int button, int, double, double) { MouseDown(code, button); });
    }

    connect(w_.mnuExportText, &QAction::triggered, this,
            [this] { ui::runHandler([this] { mnuExportText_Click(); }); });
    connect(w_.mnuExportHTML, &QAction::triggered, this,
            [this] { ui::runHandler([this] { mnuExportHTML_Click(); }); });
    connect(w_.mnuExportBBCode, &QAction::triggered, this,
            [this] { ui::runHandler([this] { mnuExportBBCode_Click(); }); });
}

// The handler captures the code by value rather than a pointer to the new row, because later
// push_back calls may move the rows.
void ExportMenu::connectGrid(ui::FlexGrid* grid, qint16 code, bool alignedText, bool htmlHeader) {
    sources_.push_back({code, grid, alignedText, htmlHeader});
    connect(grid, &ui::FlexGrid::MouseDown, this,
            [this, code](int button, int, double, double) { MouseDown(code, button); });
}

// The pointer leads into sources_ and would dangle if a row were added while it was held; rows are
// added only during construction. Code 0, the list's codes and unknown codes give null.
const ExportMenu::Source* ExportMenu::find(qint16 code) const {
    for (const Source& s : sources_)
        if (s.code == code) return &s;
    return nullptr;
}

ui::FlexGrid* ExportMenu::grid(qint16 code) const {
    const Source* s = find(code);
    return s ? s->grid : nullptr;
}

void ExportMenu::MouseDown(qint16 code, int button) {
    // Stored before the menu opens, because the chosen item's handler runs while popup is still
    // active and reads it. A left press stops after this step and just records the control.
    w_.ExportSource = code;
    if (button != 2) return;
    // The BBCode item is shown for the rankings grid alone, and only for as long as the menu is
    // open.
    const bool bbCode = code == kExportRankings;
    if (bbCode) w_.mnuExportBBCode->setVisible(true);
    popup(*w_.mnuExport);
    // Relies on popup returning after the menu has closed; a popup that returned at once would
    // hide the item before it could be chosen.
    if (bbCode) w_.mnuExportBBCode->setVisible(false);
}

QString ExportMenu::rankingsTitle() const {
    const views::RankingsView& r = *w_.rankings;
    QString title = QStringLiteral("Rankings for ") + r.cmbRankMonth->Text();
    // Item 0 is "<all>"; with no item chosen there is no country to name.
    if (r.cmbRankingFilter->ListIndex() > 0)
        title += QStringLiteral(" (for ") + r.cmbRankingFilter->Text() + QLatin1Char(')');
    return title;
}

// An empty title does not stop an export: the handlers pass it on as it is. Grids that show two
// sides of one selection, such as codes 2 and 3 or 8 and 9, share a title.
QString ExportMenu::title(qint16 code) const {
    switch (code) {
        case kExportPlayerStats:
            return QStringLiteral("Stats for ") + w_.playerStats->Label2_1->text();
        case kExportTournamentTables:
        case kExportTournamentGames:
            return w_.tournaments->lblTournamentDate->text();
        case kExportTournamentWinners:
            return QStringLiteral("Tournament winners");
        case kExportFantasyGames:
        case kExportFantasyTable:
            return w_.fantasy->exportTitle();
        case kExportRankings:
            return rankingsTitle();
        case kExportWC:
        case kExportWC + 1:
            return w_.worldCups->cmbWC[0]->Text() + QStringLiteral(" - ") +
                   w_.worldCups->cmbWC[1]->Text();
        case kExportMisc:
            return QStringLiteral("General Stats");
        case kExportMisc + 1:
            return QStringLiteral("Biggest Wins");
        case kExportMisc + 2:
            return QStringLiteral("Most Goals Scored");
        case kExportMisc + 3:
            return QStringLiteral("Individual Records");
        case kExportPairGames:
            return w_.findPair->lblPair->text();
        case kExportCountryStats:
            return w_.countryStats->Label2_4->text();
        case kExportPairResults:
            return w_.findPair->lblPairResults[0]->text();
        default:
            // The Milan and Norwegian champs panels, and codes of no control.
            return {};
    }
}

// Unwanted characters are dropped, not replaced: "A/B: C?" becomes "AB C.html". An empty name, or
// one made only of such characters, gives ".html".
QString ExportMenu::playerStatsFileName(const QString& name) {
    static const QString kNotInFileName = QStringLiteral("\\/:*?\"<>|");
    QString file;
    // The 5 extra places are for ".html", so that appending it needs no second allocation.
    file.reserve(name.size() + 5);
    for (const QChar c : name)
        if (c.unicode() >= 32 && !kNotInFileName.contains(c)) file += c;
    return file + QStringLiteral(".html");
}

void ExportMenu::mnuExportText_Click() {
    const qint16 code = w_.ExportSource;
    // Has to come before the lookup, since find() returns null for the list's code and nothing
    // would be exported.
    if (code == kExportPairResults) {
        engine::ExportListToText(*w_.findPair->lstPairResults[0], title(code), QString());
        return;
    }
    // With no control recorded yet ExportSource matches no row, and the click does nothing. Of a
    // row's two flags only alignedText matters here; htmlHeader is read by the HTML export.
    if (const Source* s = find(code))
        engine::ExportGridToText(*s->grid, title(code), s->alignedText, QString(), false,
                                 engine::kAllColumns);
}

void ExportMenu::mnuExportHTML_Click() {
    const qint16 code = w_.ExportSource;
    if (code == kExportPairResults) {
        // A list has no header item: every result is a row of its own.
        engine::ExportListToHtml(*w_.findPair->lstPairResults[0], title(code), QString());
        return;
    }
    const Source* s = find(code);
    if (!s) return;
    // Named after what the name box holds now, written in the current folder.
    const QString path = code == kExportPlayerStats
                             ? playerStatsFileName(w_.playerStats->txtPlayer->text())
                             : QString();
    engine::ExportGridToHtml(*s->grid, title(code), s->htmlHeader, path, false,
                             engine::kAllColumns);
}

void ExportMenu::mnuExportBBCode_Click() {
    // Hiding the menu item does not by itself tie the action to the rankings, so the code is
    // checked again here. The grid is then taken straight from the view, without a lookup in
    // sources_.
    if (w_.ExportSource != kExportRankings) return;
    engine::ExportGridToBBCode(*w_.rankings->grdRankings, rankingsTitle(), QString(),
                               engine::kAllColumns);
}

}  // namespace orvex::mainwindow

#include "views/players/PlayerStatsView.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>

#include "engine/Queries.h"
#include "engine/Session.h"
#include "platform/text/Numbers.h"
#include "platform/ui/WaitPanel.h"
#include "views/tournaments/TournamentsView.h"
#include "views/tournaments/WorldCupsView.h"
#include "windows/DetailWindow.h"
#include "windows/frmGames.h"
#include "windows/frmOpponents.h"
#include "windows/frmPositions.h"
#include "windows/frmRankGraph.h"
#include "windows/frmVSTheWorld.h"

namespace orvex::views {

namespace {
const QString kNoPlayer = QStringLiteral("<no player>");
const QString kNoPlayerSelected = QStringLiteral("< no player selected >");

QString playersWord(qint16 n) {
    return QString::number(n) + (n == 1 ? QStringLiteral(" player") : QStringLiteral(" players"));
}

// A detail window of the player on show, discarded when it closes.
template <class Window>
QString openDetailWindow(QWidget* owner, const QString& player) {
    Window window(owner);
    window.Init(player);
    windows::showModal(window);
    return ui::tag(&window);
}

// The games window stays loaded (hidden) between uses and is filled anew.
void openGamesWindow(QWidget* owner, const QString& player) {
    auto* games = owner->findChild<windows::frmGames*>(QStringLiteral("frmGames"),
                                                       Qt::FindDirectChildrenOnly);
    if (!games) games = new windows::frmGames(owner);
    games->Init(player, windows::kAllGames);
    windows::showModal(*games);
}

// After the positions window: the tournament double-clicked there opens in
// its view; a name no item matches leaves the view as it was.
void PositionsJump(FrameServices& frame, const QString& t) {
    if (t.isEmpty()) return;
    const QString wanted = t.toUpper();
    if (wanted.left(9) == QStringLiteral("WORLD CUP")) {
        frame.CurrentFrame = kWorldCups;
        frame.ShowCurrentFrame();
        ui::ComboBox* cups = frame.worldCupsView().cmbWC[0];
        for (int i = 0; i < cups->ListCount(); ++i)
            if (cups->List(i).toUpper().contains(wanted)) {
                cups->setListIndex(i);
                return;
            }
        return;
    }
    frame.CurrentFrame = kTournaments;
    frame.ShowCurrentFrame();
    ui::ListBox* list = frame.tournamentsView().lstTournaments;
    for (int i = 0; i < list->ListCount(); ++i)
        if (list->List(i).toUpper() == wanted) {
            list->setListIndex(i);
            return;
        }
}

QString perGame(qint32 goals, qint32 games) {
    return QString::number(goals) + QStringLiteral(" (") +
           text::formatPattern(static_cast<double>(goals) / games, QStringLiteral(".00")) +
           QLatin1Char(')');
}
}  // namespace

const std::array<const char*, 28>& PlayerStatsView::rowLabels() {
    static const std::array<const char*, 28> labels = {"Tournaments played",
                                                       "World cup participations",
                                                       "Tournaments won",
                                                       "Games played",
                                                       "Games won",
                                                       "Games drawn",
                                                       "Games lost",
                                                       "Goals for",
                                                       "Goals against",
                                                       "1st easiest opponent",
                                                       "2nd easiest opponent",
                                                       "3rd easiest opponent",
                                                       "1st hardest opponent",
                                                       "2nd hardest opponent",
                                                       "3rd hardest opponent",
                                                       "Total clean sheets",
                                                       "No goals scored",
                                                       "Different opponents",
                                                       "Opponents' countries",
                                                       "Most frequent opponent",
                                                       "Easiest opponent for",
                                                       "Hardest opponent for",
                                                       "Scored double figures",
                                                       "Conceded double figures",
                                                       "Last tournament",
                                                       "Games per month in the last year",
                                                       "Biggest win",
                                                       "Biggest defeat"};
    return labels;
}

PlayerStatsView::PlayerStatsView(FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, kPlayerStats, parent) {
    lstPlayers =
        ui::newControl<ui::ListBox>(this, QStringLiteral("lstPlayers"), 180, 540, 3540, 6855);
    txtPlayer = ui::newControl<QLineEdit>(this, QStringLiteral("txtPlayer"), 180, 7455, 3040, 285);
    chbPlayerGo =
        newButton(this, QStringLiteral("chbPlayerGo"), QStringLiteral(">"), 3405, 7455, 315, 285);
    fraPlayerStats = newFrame(this, QStringLiteral("fraPlayerStats"), 4120, 540, 6340, 7025);
    Label2_1 = newHeaderBar(fraPlayerStats, QStringLiteral("Label2"), QStringLiteral("Player"), 0,
                            0, 6340, 285, 1);
    chbPlayerRankGraph = newButton(fraPlayerStats, QStringLiteral("chbPlayerRankGraph"),
                                   QStringLiteral("Progress"), 0, 0, 1215, 285);
    chbVSTheWorld = newButton(fraPlayerStats, QStringLiteral("chbVSTheWorld"),
                              QStringLiteral("vs the World!"), 5125, 0, 1215, 285);
    grdPlayerStats = ui::newControl<ui::FlexGrid>(fraPlayerStats, QStringLiteral("grdPlayerStats"),
                                                  120, 420, 6100, 6090);
    grdPlayerStats->setFixedRows(0);
    grdPlayerStats->setFixedCols(1);
    chbPlayerGames = newButton(fraPlayerStats, QStringLiteral("chbPlayerGames"),
                               QStringLiteral("Games"), 120, 6625, 1975, 315);
    chbPlayerPositions = newButton(fraPlayerStats, QStringLiteral("chbPlayerPositions"),
                                   QStringLiteral("Positions"), 2185, 6625, 1975, 315);
    chbPlayerOpponents = newButton(fraPlayerStats, QStringLiteral("chbPlayerOpponents"),
                                   QStringLiteral("Opponents"), 4245, 6625, 1975, 315);

    connectChooser(
        chbPlayerGo, lstPlayers, [this] { lstPlayers_Click(); }, [this] { ShowPlayerStats(); });
    connect(txtPlayer, &QLineEdit::returnPressed, this,
            [this] { ui::runHandler([this] { ShowPlayerStats(); }); });
    connect(lstPlayers, &ui::ListBox::KeyPress, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            ui::runHandler([this] { ShowPlayerStats(); });
    });
    // The detail windows act on the player on show (the Tag), not on what
    // is typed in the box now.
    connect(chbPlayerGames, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { openGamesWindow(window(), ui::tag(txtPlayer)); }); });
    connect(chbPlayerPositions, &QPushButton::clicked, this, [this] {
        ui::runHandler([this] {
            const QString t = openDetailWindow<windows::frmPositions>(window(), ui::tag(txtPlayer));
            PositionsJump(frame_, t);
        });
    });
    connect(chbPlayerOpponents, &QPushButton::clicked, this, [this] {
        ui::runHandler(
            [this] { openDetailWindow<windows::frmOpponents>(window(), ui::tag(txtPlayer)); });
    });
    connect(chbPlayerRankGraph, &QPushButton::clicked, this, [this] {
        ui::runHandler(
            [this] { openDetailWindow<windows::frmRankGraph>(nullptr, ui::tag(txtPlayer)); });
    });
    connect(chbVSTheWorld, &QPushButton::clicked, this, [this] {
        ui::runHandler([this] {
            windows::frmVSTheWorld window(this->window());
            {
                ui::WaitCursor hourglass;
                ui::letPendingMessagesRun();
                ui::letPendingMessagesRun();
                if (!databaseStillOpen()) return;
                window.Init(ui::tag(txtPlayer));
            }
            windows::showModal(window);
        });
    });
    connect(grdPlayerStats, &ui::FlexGrid::KeyDown, this, [this](int key, int shift) {
        if (key == Qt::Key_C && shift == 2) {
            QClipboard* clipboard = QApplication::clipboard();
            clipboard->clear();
            clipboard->setText(clipboardText());
        }
    });
}

void PlayerStatsView::lstPlayers_Click() {
    const int index = lstPlayers->ListIndex();
    const QStringList& players = engine::session().arrPlayers;
    if (index >= 0 && index < players.size()) txtPlayer->setText(players.at(index));
}

QString PlayerStatsView::FormatCountWithPercent(qint32 total, qint32 count) {
    return QString::number(count) + QStringLiteral(" (") +
           text::formatPattern(qint64{count} * 100 / static_cast<double>(total),
                               QStringLiteral("###")) +
           QStringLiteral("%)");
}

engine::PlayerStatsRecord PlayerStatsView::LoadPlayerRecord(const QString& name) {
    db::Database& conn = engine::session().db();
    // A database whose statistics were never computed has no such table;
    // nobody has stored statistics then.
    if (!engine::TableExists(conn, QStringLiteral("added_players"))) return {};
    std::optional<engine::PlayerStatsRecord> stored = engine::readPlayerStatsRecord(conn, name);
    if (!stored) return {};
    engine::PlayerStatsRecord p = *stored;
    // Kept to two decimals as the "00.00" pattern shows it and read back:
    // halves away from zero in the decimal digits the user sees (a stored
    // 0.285 is 0.29, though its binary value lies a little below).
    QString shown = text::formatPattern(p.activityrating, QStringLiteral("00.00"));
    shown.replace(QLocale().decimalPoint(), QStringLiteral("."));
    p.activityrating = text::parseNumber(shown).value_or(0.0);
    p.goldmedals = p.silvermedals = p.bronzemedals = 0;
    return p;
}

QString PlayerStatsView::headerCaption(const engine::PlayerStatsRecord& p,
                                       qint16 optRankingFilter) {
    const qint16 pos = optRankingFilter == 1 ? p.rankposlimit : p.rankpos;
    if (pos != 0)
        return p.name + QStringLiteral(" ( #") + QString::number(pos) + QStringLiteral(" - ") +
               QString::number(p.rankpoints) + QStringLiteral(" pts )");
    if (optRankingFilter == 1)
        return p.name + QStringLiteral(" ( ") + QString::number(p.rankpoints) +
               QStringLiteral(" pts )");
    return p.name;
}

std::array<QString, 28> PlayerStatsView::statLines(const engine::PlayerStatsRecord& p) {
    const qint32 g = p.gamesplayed;
    const auto n = [](qint64 v) { return QString::number(v); };
    QString frequent = p.mostfrequent;
    if (p.mostfrequentgames > 0)
        frequent += QStringLiteral(" (") + n(p.mostfrequentgames) + QStringLiteral(" games)");
    return {n(p.tournplayed),
            n(p.wcplayed),
            n(p.tournwon),
            n(g),
            FormatCountWithPercent(g, p.won),
            FormatCountWithPercent(g, p.drawn),
            FormatCountWithPercent(g, p.lost),
            perGame(p.gfor, g),
            perGame(p.gagainst, g),
            p.easy1,
            p.easy2,
            p.easy3,
            p.hard1,
            p.hard2,
            p.hard3,
            FormatCountWithPercent(g, p.clean),
            FormatCountWithPercent(g, p.nogoal),
            n(p.opponentno),
            n(p.opponentcountryno),
            frequent,
            playersWord(p.easiestfor),
            playersWord(p.hardestfor),
            n(p.doublescored),
            n(p.doubleconceded),
            p.lasttournament,
            QLocale().toString(p.activityrating, 'g', 15),
            p.biggestwin,
            p.biggestdefeat};
}

void PlayerStatsView::ShowPlayerStats() {
    ui::setTag(txtPlayer, txtPlayer->text());
    engine::PlayerStatsRecord p;
    {
        ui::WaitPanel::Shown wait(frame_.fraWait());
        if (!databaseStillOpen()) return;
        p = LoadPlayerRecord(ui::tag(txtPlayer));
        ui::letPendingMessagesRun();
    }
    if (p.gamesplayed == 0) {
        showNoPlayer();
        return;
    }
    Label2_1->setText(headerCaption(p, engine::session().settings.optRankingFilter));
    const std::array<QString, 28> lines = statLines(p);
    for (int r = 0; r < 28; ++r) grdPlayerStats->setTextMatrix(r, 1, lines[static_cast<size_t>(r)]);
    setDetailButtonsEnabled(true);
}

void PlayerStatsView::showNoPlayer() {
    Label2_1->setText(kNoPlayerSelected);
    for (int r = 0; r < grdPlayerStats->Rows(); ++r) grdPlayerStats->setTextMatrix(r, 1, kNoPlayer);
    setDetailButtonsEnabled(false);
}

void PlayerStatsView::setDetailButtonsEnabled(bool enabled) {
    for (QPushButton* b : {chbPlayerOpponents, chbPlayerGames, chbVSTheWorld, chbPlayerPositions,
                           chbPlayerRankGraph})
        b->setEnabled(enabled);
}

QString PlayerStatsView::clipboardText() const {
    QString out;
    for (int r = 0; r < grdPlayerStats->Rows(); ++r)
        out += grdPlayerStats->TextMatrix(r, 0) + QStringLiteral(" : ") +
               grdPlayerStats->TextMatrix(r, 1) + QStringLiteral("\r\n");
    return out;
}

}  // namespace orvex::views

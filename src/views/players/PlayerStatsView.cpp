/*
 * Shows one player's statistics and opens the windows that go deeper into his games. A name
 * reaches txtPlayer from the list or by typing; ShowPlayerStats copies it to that box's tag, loads
 * the record and fills the header and grid, or falls back to showNoPlayer. The detail buttons then
 * read the tag, so they need a ShowPlayerStats first. The positions window can hand back a
 * tournament name, which PositionsJump turns into a switch to another view.
 */
#include "views/players/PlayerStatsView.h"

#include <QApplication>
#include <QClipboard>

#include "engine/Session.h"
#include "platform/text/CaseFold.h"
#include "platform/ui/WaitPanel.h"
#include "views/players/reads/PlayerStatsReads.h"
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

// A detail window of the player on show, discarded when it closes.
template <class Window>
QString openDetailWindow(QWidget* owner, db::Database& db, const QString& player) {
    // Init fills the window before it is shown, and the tag is read after showModal returns but
    // before the local window is destroyed, so the text set there outlives it.
    Window window(owner);
    window.Init(db, player);
    windows::showModal(window);
    return ui::tag(&window);
}

// The games window stays loaded (hidden) between uses and is filled anew.
windows::frmGames* keptGamesWindow(QWidget* owner) {
    // Searches by type and object name and gives null when there is no games window. Callers must
    // pass the same owner each time, or a second window would be made.
    return owner->findChild<windows::frmGames*>(QStringLiteral("frmGames"),
                                                Qt::FindDirectChildrenOnly);
}

void openGamesWindow(QWidget* owner, db::Database& db, const QString& player) {
    windows::frmGames* games = keptGamesWindow(owner);
    // The owner becomes the new window's parent, which lets the next call find it and deletes it
    // along with the owner.
    if (!games) games = new windows::frmGames(owner);
    games->Init(db, player, windows::kAllGames);
    windows::showModal(*games);
}

// Selects the item and loads it once, as a user's click would: selecting
// the item that is current already changes no selection, so it raises no
// Click of its own, yet the user asked for that tournament to be shown
// afresh (its first phase, all its games).
template <class List>
void chooseItem(List* list, int index) {
    if (list->ListIndex() == index)
        emit list->Click();
    else
        list->setListIndex(index);
}

// After the positions window: the tournament double-clicked there opens in
// its view; a name no item matches leaves the view as it was.
void PositionsJump(FrameServices& frame, const QString& t) {
    if (t.isEmpty()) return;
    const QString wanted = text::foldCase(t);
    // The first nine characters of the folded name decide the view: "World Cup 7" is looked up
    // among the cups, a name with another start in the tournament list.
    if (wanted.left(9) == QStringLiteral("world cup")) {
        frame.CurrentFrame = kWorldCups;
        frame.ShowCurrentFrame();
        ui::ComboBox* cups = frame.worldCupsView().cmbWC[0];
        // An item needs only to contain the wanted name, so it may carry more text around it; the
        // first such item wins.
        for (int i = 0; i < cups->ListCount(); ++i)
            if (text::foldCase(cups->List(i)).contains(wanted)) {
                chooseItem(cups, i);
                return;
            }
        return;
    }
    frame.CurrentFrame = kTournaments;
    frame.ShowCurrentFrame();
    ui::ListBox* list = frame.tournamentsView().lstTournaments;
    for (int i = 0; i < list->ListCount(); ++i)
        if (text::sameName(list->List(i), t)) {
            chooseItem(list, i);
            return;
        }
}

}  // namespace

const std::array<const char*, 28>& PlayerStatsView::rowLabels() { return playerStatsLabels(); }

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
    // No row is fixed, so the statistics start in row 0; column 0 is fixed for the labels and
    // column 1 takes the values. ShowPlayerStats, showNoPlayer and clipboardText rely on this.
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
    connect(chbPlayerGames, &QPushButton::clicked, this, [this] {
        ui::runHandler(
            [this] { openGamesWindow(window(), frame_.database(), ui::tag(txtPlayer)); });
    });
    connect(chbPlayerPositions, &QPushButton::clicked, this, [this] {
        ui::runHandler([this] {
            const QString t = openDetailWindow<windows::frmPositions>(window(), frame_.database(),
                                                                      ui::tag(txtPlayer));
            PositionsJump(frame_, t);
        });
    });
    connect(chbPlayerOpponents, &QPushButton::clicked, this, [this] {
        ui::runHandler([this] {
            openDetailWindow<windows::frmOpponents>(window(), frame_.database(),
                                                    ui::tag(txtPlayer));
        });
    });
    connect(chbPlayerRankGraph, &QPushButton::clicked, this, [this] {
        ui::runHandler([this] {
            openDetailWindow<windows::frmRankGraph>(nullptr, frame_.database(), ui::tag(txtPlayer));
        });
    });
    connect(chbVSTheWorld, &QPushButton::clicked, this, [this] {
        ui::runHandler([this] {
            // Built here and not through openDetailWindow, because Init runs under the wait
            // cursor. The inner block ends that cursor before the window is shown.
            windows::frmVSTheWorld window(this->window());
            {
                ui::WaitCursor hourglass;
                ui::letPendingMessagesRun();
                ui::letPendingMessagesRun();
                // Messages handled just above may have closed the database, so the check comes
                // after them and before Init.
                if (!databaseStillOpen()) return;
                window.Init(frame_.database(), ui::tag(txtPlayer));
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

// The list index is used directly in the session's arrPlayers, so both must keep the same order.
// The tag stays as it is: until ShowPlayerStats runs, the detail buttons go on acting on the
// earlier player.
void PlayerStatsView::lstPlayers_Click() {
    const int index = lstPlayers->ListIndex();
    const QStringList& players = engine::session().arrPlayers;
    if (index >= 0 && index < players.size()) txtPlayer->setText(players.at(index));
}

void PlayerStatsView::ShowPlayerStats() {
    // Fixes the name for both the load and the detail buttons; later typing changes neither. The
    // tag holds the new name even when the load finds no games.
    ui::setTag(txtPlayer, txtPlayer->text());
    engine::PlayerStatsRecord p;
    {
        // The panel lives as long as this block, so it is gone before the results are filled in.
        // If the database is no longer open, grid and buttons keep their earlier state.
        ui::WaitPanel::Shown wait(frame_.fraWait());
        if (!databaseStillOpen()) return;
        p = LoadPlayerRecord(frame_.database(), ui::tag(txtPlayer));
        ui::letPendingMessagesRun();
    }
    // Zero games is the whole test for no player, so a record without games gets the placeholders.
    if (p.gamesplayed == 0) {
        showNoPlayer();
        return;
    }
    Label2_1->setText(headerCaption(p, engine::session().settings.optRankingFilter));
    const std::array<QString, kPlayerStatsRows> cells = playerStatsCells(p);
    for (int r = 0; r < kPlayerStatsRows; ++r)
        grdPlayerStats->setTextMatrix(r, 1, cells[static_cast<size_t>(r)]);
    setDetailButtonsEnabled(true);
}

// Overwrites column 1 and leaves the labels alone. The tag is not reset, so it is the disabled
// buttons that keep detail windows from opening for this name.
void PlayerStatsView::showNoPlayer() {
    Label2_1->setText(kNoPlayerSelected);
    for (int r = 0; r < grdPlayerStats->Rows(); ++r) grdPlayerStats->setTextMatrix(r, 1, kNoPlayer);
    setDetailButtonsEnabled(false);
}

// Deleting null does nothing, so this may be called when no games window exists. The next use
// creates a new one.
void PlayerStatsView::unloadGamesWindow() { delete keptGamesWindow(window()); }

void PlayerStatsView::setDetailButtonsEnabled(bool enabled) {
    for (QPushButton* b : {chbPlayerOpponents, chbPlayerGames, chbVSTheWorld, chbPlayerPositions,
                           chbPlayerRankGraph})
        b->setEnabled(enabled);
}

// A row with label "Wins" and value "12" becomes "Wins : 12" plus CR LF. A grid without rows gives
// an empty text.
QString PlayerStatsView::clipboardText() const {
    QString out;
    for (int r = 0; r < grdPlayerStats->Rows(); ++r)
        out += grdPlayerStats->TextMatrix(r, 0) + QStringLiteral(" : ") +
               grdPlayerStats->TextMatrix(r, 1) + QStringLiteral("\r\n");
    return out;
}

}  // namespace orvex::views

/*
 * Builds the view for comparing two players and shows their analysis. Both lists, the button and
 * the keyboard lead to ShowPairAnalysis, and each of these paths requires a choice in both lists.
 * The chosen row numbers are turned into names through the session's player array, analysePair
 * works on the names, and its caption, games and result lines fill the frame on the right.
 */
#include "views/players/FindPairView.h"

#include <cmath>

#include "engine/Session.h"
#include "platform/dialogs/Dialogs.h"
#include "views/players/ResultGrid.h"
#include "views/players/reads/PairReads.h"
#include "views/players/reads/RandomSource.h"

namespace orvex::views {

FindPairView::FindPairView(FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, kFindPair, parent) {
    for (int i = 0; i < 2; ++i)
        lstPair[static_cast<size_t>(i)] = ui::newControl<ui::ListBox>(
            this, QStringLiteral("lstPair"), 180, i == 0 ? 540 : 4545, 3580, 3405, i);
    lblVS = newLabel(this, QStringLiteral("lblVS"), QStringLiteral("VS"), 1602, 4065, 735, 495);
    QFont big = lblVS->font();
    big.setPointSize(24);
    big.setBold(true);
    lblVS->setFont(big);
    lblVS->setAlignment(Qt::AlignCenter);
    chbPair = newButton(this, QStringLiteral("chbPair"), QStringLiteral(">"), 3265, 4102, 495, 285);
    // Stays disabled until a click in one of the lists finds both players chosen.
    chbPair->setEnabled(false);
    fraPair = newFrame(this, QStringLiteral("fraPair"), 3940, 540, 6620, 7330);
    lblPair = newHeaderBar(fraPair, QStringLiteral("lblPair"), QStringLiteral("< no pair >"), 0, 0,
                           6620, 255);
    grdPairGames =
        ui::newControl<ui::FlexGrid>(fraPair, QStringLiteral("grdPairGames"), 120, 320, 6380, 4466);
    grdPairGames->setFixedRows(1);
    grdPairGames->setFixedCols(0);
    lstPairResults[0] = ui::newControl<ui::ListBox>(fraPair, QStringLiteral("lstPairResults"), 120,
                                                    5166, 6380, 1664, 0);
    lblPairResults[0] = newHeaderBar(fraPair, QStringLiteral("lblPairResults"),
                                     QStringLiteral("Results"), 120, 4941, 6380, 255, 0);

    connect(chbPair, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { ShowPairAnalysis(); }); });
    for (ui::ListBox* list : lstPair) {
        // Once both players are chosen the button stays enabled.
        connect(list, &ui::ListBox::Click, this, [this] {
            if (bothChosen()) chbPair->setEnabled(true);
        });
        connect(list, &ui::ListBox::DblClick, this, [this] {
            if (bothChosen()) ui::runHandler([this] { ShowPairAnalysis(); });
        });
        connect(list, &ui::ListBox::KeyPress, this, [this](int key) {
            // Qt reports the main Return key and the keypad's Enter key as different codes, so
            // both are tested.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && bothChosen())
                ui::runHandler([this] { ShowPairAnalysis(); });
        });
    }
}

// A list index of -1 means that no row is chosen; row 0 is a valid choice.
bool FindPairView::bothChosen() const {
    return lstPair[0]->ListIndex() != -1 && lstPair[1]->ListIndex() != -1;
}

void FindPairView::ShowPairAnalysis() {
    const QStringList& players = engine::session().arrPlayers;
    // A list row is used directly as a position in arrPlayers, so both lists must hold the players
    // in that array's order. An index outside the array, -1 included, gives an empty name instead
    // of an invalid access.
    const auto player = [&players](int index) {
        return index >= 0 && index < players.size() ? players.at(index) : QString();
    };
    const QString P1 = player(lstPair[0]->ListIndex());
    const QString P2 = player(lstPair[1]->ListIndex());

    // The old results go before the analysis starts, so neither an exception from it nor the early
    // return for a single player leaves another pair's games on display. One remaining row is the
    // grid's header.
    lstPairResults[0]->Clear();
    lblPairResults[0]->setText(QStringLiteral("Results"));
    grdPairGames->setRows(1);

    const PairAnalysis a = analysePair(frame_.database(), P1, P2, frame_.LatestRankMonth);
    lblPair->setText(a.caption);
    // A player paired with himself gets a randomly picked remark in place of games and results;
    // only the caption is set. The product is rounded down, so 0.5 gives remark 3 and 0.99 gives
    // 6, and the minimum keeps a draw of exactly 1 from giving 7.
    if (a.samePlayer) {
        RandomSource& random = RandomSource::current();
        random.Randomize();
        const int k = std::min(6, static_cast<int>(std::floor(7.0 * random.Rnd())));
        const Remark remark = samePlayerRemark(k, P1);
        Dialogs::current().message(Dialogs::Icon::Information, Dialogs::Buttons::Ok, remark.title,
                                   remark.text);
        return;
    }
    if (!a.games.empty()) {
        // The guard covers just the filling and ends with this block, before the header is
        // selected below.
        ui::FlexGrid::FillGuard fill(*grdPairGames);
        // One row more than there are games, because row 0 is the header: grid row u shows game u
        // - 1.
        grdPairGames->setRows(static_cast<int>(a.games.size()) + 1);
        for (int u = 1; u <= static_cast<int>(a.games.size()); ++u)
            for (int c = 0; c < 6; ++c)
                grdPairGames->setTextMatrix(
                    u, c, a.games[static_cast<size_t>(u - 1)][static_cast<size_t>(c)]);
    }
    // Also runs for a pair without games, when the grid holds nothing but its header.
    selectResultHeader(*grdPairGames);
    for (const QString& line : a.results) lstPairResults[0]->AddItem(line);
}

}  // namespace orvex::views

/*
 * Runs the fantasy league screen: the user gathers participants from a filtered candidate list,
 * and a press of "Start!" predicts a result for each pairing and fills a games grid and a
 * standings grid. Candidates carry an index into the session's arrPlayers, through which
 * ChangeFantasySelection turns a row back into a plain player name. chbFantasyCalc_Click reads the
 * history once, plays from memory and lets window messages run between players, so a league can
 * end early. gamesPlayed_ and gamesInAll_ record how far it got, and both the results caption and
 * the export title draw on them.
 */
#include "views/players/FantasyView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>

#include "engine/Session.h"
#include "platform/ui/WaitPanel.h"
#include "platform/ui/WholeText.h"
#include "views/players/ResultGrid.h"
#include "views/players/reads/FantasyReads.h"
#include "views/players/reads/RandomSource.h"
#include "views/players/reads/ScorePrediction.h"

namespace orvex::views {

FantasyView::FantasyView(FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, kFantasyLeague, parent) {
    lstFantasyPlayers = ui::newControl<ui::ListBox>(this, QStringLiteral("lstFantasyPlayers"), 180,
                                                    540, 2148, 7070);
    lblFantasyFilter = newLabel(this, QStringLiteral("lblFantasyFilter"), QStringLiteral("Filter:"),
                                180, 7790, 885, 255);
    cmbFantasyCountry = ui::newControl<ui::ComboBox>(this, QStringLiteral("cmbFantasyCountry"),
                                                     1143, 7730, 1185, 315);
    lstFantasySelected = ui::newControl<ui::ListBox>(this, QStringLiteral("lstFantasySelected"),
                                                     2928, 2307, 2148, 3535);
    cmbFantasyType =
        ui::newControl<ui::ComboBox>(this, QStringLiteral("cmbFantasyType"), 2928, 1932, 2148, 315);
    const char* captions[] = {">>", "<<", "CLR", "ALL"};
    // The buttons stand 400 apart, at tops 2875, 3275, 3675 and 4075. The loop index is also the
    // index ChangeFantasySelection switches on, so the order of the captions must match its cases.
    for (int i = 0; i < 4; ++i)
        chbFantasyLst[static_cast<size_t>(i)] =
            newButton(this, QStringLiteral("chbFantasyLst"), QString::fromLatin1(captions[i]), 2408,
                      2875 + 400.0 * i, 435, 315, i);
    // Both buttons wait for a row to be chosen; the Click handlers of the two lists below enable
    // them.
    chbFantasyLst[0]->setEnabled(false);
    chbFantasyLst[1]->setEnabled(false);
    chbFantasyCalc = newButton(this, QStringLiteral("chbFantasyCalc"), QStringLiteral("Start!"),
                               3604, 5962, 795, 555);
    chbFantasyCalc->setEnabled(false);
    fraFantasyResults = newFrame(this, QStringLiteral("fraFantasyResults"), 5196, 540, 5424, 7070);
    lblFantasyResults = newHeaderBar(fraFantasyResults, QStringLiteral("lblFantasyResults"),
                                     QString(), 0, 0, 5424, 255);
    // The bar's width can change after a caption is set, so eventFilter watches its resizes and
    // fits the caption anew.
    lblFantasyResults->installEventFilter(this);
    setResultsCaption(QStringLiteral("League Predictions"));
    grdFantasyGames = ui::newControl<ui::FlexGrid>(
        fraFantasyResults, QStringLiteral("grdFantasyGames"), 120, 320, 5184, 3535);
    grdFantasyTable = ui::newControl<ui::FlexGrid>(
        fraFantasyResults, QStringLiteral("grdFantasyTable"), 120, 3975, 5184, 2975);
    for (ui::FlexGrid* g : {grdFantasyGames, grdFantasyTable}) {
        g->setFixedRows(1);
        g->setFixedCols(0);
    }

    // While ReadyFlag is 0 a Click is ignored, so no candidate read starts from here in that
    // state.
    connect(cmbFantasyCountry, &ui::ComboBox::Click, this, [this] {
        if (frame_.ReadyFlag != 0) ui::runHandler([this] { FillFantasyPlayers(); });
    });
    connect(lstFantasyPlayers, &ui::ListBox::Click, this,
            [this] { chbFantasyLst[0]->setEnabled(true); });
    connect(lstFantasySelected, &ui::ListBox::Click, this,
            [this] { chbFantasyLst[1]->setEnabled(true); });
    for (int i = 0; i < 4; ++i)
        connect(chbFantasyLst[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { ChangeFantasySelection(i); });
    // A double-click or Enter acts like a press of ">>" in the candidate list and of "<<" in the
    // participant list. Key_Enter is the keypad's key, Key_Return the main one.
    const auto enterOrDoubleClick = [this](ui::ListBox* list, int index) {
        connect(list, &ui::ListBox::DblClick, this,
                [this, index] { ChangeFantasySelection(index); });
        connect(list, &ui::ListBox::KeyPress, this, [this, index](int key) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) ChangeFantasySelection(index);
        });
    };
    enterOrDoubleClick(lstFantasyPlayers, 0);
    enterOrDoubleClick(lstFantasySelected, 1);
    connect(chbFantasyCalc, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbFantasyCalc_Click(); }); });
}

// Each case edits lstFantasySelected only; the candidate list stays as it is, so a player can be
// removed and added again. A case that finds no chosen row breaks out early and still reaches the
// update of "Start!" at the end.
void FantasyView::ChangeFantasySelection(int index) {
    const QStringList& players = engine::session().arrPlayers;
    // The candidate's item data is its index in arrPlayers.
    const auto playerOf = [&players, this](int candidate) {
        // The range check matters when arrPlayers is empty: FillFantasyPlayers then stores index
        // 0, which names no player, and the result is an empty string.
        const int i = lstFantasyPlayers->ItemData(candidate).toInt();
        return i >= 0 && i < players.size() ? players.at(i) : QString();
    };
    switch (index) {
        case 0: {
            const int candidate = lstFantasyPlayers->ListIndex();
            if (candidate < 0) break;
            // The name comes from arrPlayers and not from the row's text, which may end in a
            // country in parentheses. The participant names are later handed to the history read,
            // so they must be plain.
            const QString name = playerOf(candidate);
            bool present = false;
            // A player takes part at most once by this route: a name already in the list is
            // skipped without a message.
            for (int k = 0; k < lstFantasySelected->ListCount() && !present; ++k)
                present = lstFantasySelected->List(k) == name;
            if (!present) lstFantasySelected->AddItem(name);
            break;
        }
        case 1: {
            // "CLR" and "ALL" leave the state of "<<" alone, so a press can arrive with no row
            // chosen.
            const int chosen = lstFantasySelected->ListIndex();
            if (chosen < 0) break;
            lstFantasySelected->RemoveItem(chosen);
            if (lstFantasySelected->ListCount() > 0) {
                // Choosing the first remaining row lets repeated presses of "<<" empty the list
                // from the top.
                lstFantasySelected->setListIndex(0);
                chbFantasyLst[1]->setEnabled(true);
            } else {
                lstFantasySelected->setListIndex(-1);
                chbFantasyLst[1]->setEnabled(false);
            }
            break;
        }
        case 2:
            lstFantasySelected->Clear();
            break;
        case 3:
            lstFantasySelected->Clear();
            for (int k = 0; k < lstFantasyPlayers->ListCount(); ++k)
                lstFantasySelected->AddItem(playerOf(k));
            break;
        default:
            break;
    }
    // One participant is enough to enable the button, although such a league has no pairings and
    // yields a single row of standings.
    chbFantasyCalc->setEnabled(lstFantasySelected->ListCount() >= 1);
}

// Writes the rows in the order of the vector, below the header in row 0. The grid must already
// have table.size() + 1 rows. The place is simply the position, so players level on points still
// get different numbers.
void FantasyView::showStandings(const std::vector<Standing>& table) {
    const auto n = [](qint32 v) { return QString::number(v); };
    for (int k = 0; k < static_cast<int>(table.size()); ++k) {
        const Standing& t = table[static_cast<size_t>(k)];
        const QString cells[] = {n(k + 1), t.player, n(t.W),  n(t.D),
                                 n(t.L),   n(t.GF),  n(t.GA), n(t.Pts)};
        for (int c = 0; c < 8; ++c) grdFantasyTable->setTextMatrix(k + 1, c, cells[c]);
    }
}

QString FantasyView::stoppedNote() const {
    // Before the first league both counts are 0, which also gives an empty note. The plural
    // follows the total: "stopped after 0 of 1 game", but "stopped after 6 of 12 games".
    if (gamesPlayed_ >= gamesInAll_) return {};
    return QStringLiteral("stopped after %1 of %2 game%3")
        .arg(gamesPlayed_)
        .arg(gamesInAll_)
        .arg(gamesInAll_ == 1 ? QString() : QStringLiteral("s"));
}

QString FantasyView::exportTitle() const {
    const QString stopped = stoppedNote();
    const QString title = QStringLiteral("Fantasy league");
    return stopped.isEmpty() ? title : title + QStringLiteral(", ") + stopped;
}

void FantasyView::setResultsCaption(const QString& caption) {
    // The full text is kept apart from the label, whose own text may be shortened; each new fit
    // starts from caption_, so a bar that grows wider can show the whole again.
    caption_ = caption;
    fitResultsCaption();
}

void FantasyView::fitResultsCaption() {
    QLabel& bar = *lblFantasyResults;
    // Centred where the whole caption fits; otherwise its start, from the
    // bar's left, so that a stopped league's note stays in sight.
    bar.setText(caption_);
    // The full text, the centring and the empty tooltip are put back before measuring, or the
    // result of an earlier fit would decide this one.
    bar.setAlignment(Qt::AlignCenter);
    bar.setToolTip(QString());
    if (ui::cutOffText(&bar).isEmpty()) return;
    bar.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QFontMetrics fm(bar.font());
    // The width QLabel writes a left-aligned text in: inside its frame and
    // margins, less the indent of half an "x" a framed label keeps.
    const int indent = bar.indent() >= 0
                           ? bar.indent()
                           : fm.horizontalAdvance(QLatin1Char('x')) / 2 - bar.margin();
    // With contents 300 wide, no margin, no set indent and an "x" 7 wide, the indent is 3 and the
    // room 297. A margin wider than half an "x" makes the computed indent negative, hence the
    // floor of 0.
    const int room = bar.contentsRect().width() - 2 * bar.margin() - std::max(indent, 0);
    bar.setText(fm.elidedText(caption_, Qt::ElideRight, room));
    bar.setToolTip(ui::plainToolTip(caption_));
}

bool FantasyView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblFantasyResults && event->type() == QEvent::Resize) fitResultsCaption();
    // The resize is only observed, not consumed: the event goes on to the base class in either
    // case.
    return ViewFrame::eventFilter(watched, event);
}

namespace {
// Lets the waiting window messages run, the user's input among them: while
// a league is played the bar and the rest of the window stay usable (a
// press on the view's own controls, which rest disabled, is dropped), and
// no press waits to be replayed once the league is over.
void letMessagesAndInputRun() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
}  // namespace

// Plays the league in a fixed order: clear the grids, rest the controls, read the history, play,
// then fill the grids. An exit on the way leaves through Restore, which also covers an exception
// from the read.
void FantasyView::chbFantasyCalc_Click() {
    const int type = cmbFantasyType->ListIndex();
    QStringList players;
    std::vector<Standing> table;
    for (int k = 0; k < lstFantasySelected->ListCount(); ++k) {
        players << lstFantasySelected->List(k);
        // Entry k of table and entry k of players are the same participant. The games refer to
        // both by this index, which holds until the table is sorted.
        table.push_back({players.last()});
    }
    const int N = static_cast<int>(table.size());

    // Done before the check for no participants, so that an empty league still clears the rows of
    // the one before.
    grdFantasyGames->setRows(1);
    grdFantasyTable->setRows(N + 1);
    if (N == 0) return;
    const QString typeText = QStringLiteral(" (") + cmbFantasyType->Text() + QLatin1Char(')');
    // Four participants make 4 * 3 / 2 = 6 pairs, so 6 games in one round and 12 otherwise. The
    // product is formed in 64 bits.
    const qint64 pairs = static_cast<qint64>(N) * (N - 1) / 2;
    gamesInAll_ = type == kOneRound ? pairs : 2 * pairs;
    gamesPlayed_ = 0;
    setResultsCaption(QStringLiteral("League Predictions") + typeText);
    // A league stopped before its end says so over its games and standings.
    const auto sayWhereItStopped = [&] {
        if (gamesPlayed_ < gamesInAll_)
            setResultsCaption(QStringLiteral("League ") + stoppedNote() + typeText);
    };

    // Messages run between the players' pairings: nothing in the view may
    // change the league meanwhile, so its controls rest until the end.
    std::vector<std::pair<QWidget*, bool>> rested;
    for (QWidget* w :
         std::initializer_list<QWidget*>{lstFantasyPlayers, cmbFantasyCountry, lstFantasySelected,
                                         cmbFantasyType, chbFantasyLst[0], chbFantasyLst[1],
                                         chbFantasyLst[2], chbFantasyLst[3], chbFantasyCalc}) {
        // The earlier state is kept per control, so a button that was disabled before the league,
        // such as "<<" with nothing chosen, is disabled again after it.
        rested.emplace_back(w, w->isEnabled());
        w->setEnabled(false);
    }
    struct Restore {
        std::vector<std::pair<QWidget*, bool>>& controls;
        ui::FlexGrid* games;
        ui::FlexGrid* standings;
        ~Restore() {
            games->show();
            standings->show();
            for (auto& [w, enabled] : controls) w->setEnabled(enabled);
        }
    } restore{rested, grdFantasyGames, grdFantasyTable};

    ui::WaitPanel& wait = frame_.fraWait();
    ui::WaitPanel::Shown shown(wait);
    // Shows the participants in the order of selection before any game; repaint draws at once,
    // without waiting for messages to run.
    showStandings(table);
    grdFantasyTable->repaint();
    grdFantasyGames->hide();
    grdFantasyTable->hide();
    if (!databaseStillOpen()) {
        // No game has been played here, so the caption reads, for example, "League stopped after 0
        // of 12 games".
        sayWhereItStopped();
        return;
    }

    // Everything the predictions need, read at once; the games are then
    // predicted from memory, in the order and with the draws of one
    // prediction after another.
    const LeagueHistory history =
        readLeagueHistory(frame_.database(), players, type, frame_.LatestRankMonth);
    RandomSource& random = RandomSource::current();
    const qint16 viewOnShow = frame_.CurrentFrame;
    struct Game {
        int home, away;
        PredictedScore score;
    };
    std::vector<Game> games;
    games.reserve(static_cast<size_t>(gamesInAll_));
    // Takes indexes into players and table. goalsA belongs to the home player and goalsB to the
    // away player, and tallyGame gets both standings rows. The order of calls decides which random
    // draws a game gets, so reordering the loops changes the results.
    const auto play = [&](int home, int away) {
        const PredictedScore score = PredictScore(history, home, away, random);
        games.push_back({home, away, score});
        tallyGame(table[static_cast<size_t>(home)], table[static_cast<size_t>(away)], score.goalsA,
                  score.goalsB);
    };
    for (int i = 0; i < N; ++i) {
        // Messages run once per player i, not per game, so a league stops only between players.
        // With four participants and two rounds, i = 0, 1 and 2 play 6, 4 and 2 games, and a
        // stopped league has 0, 6 or 10 of 12.
        letMessagesAndInputRun();
        // The window began to close, or the user went to another view:
        // the league ends with the games played so far, and no messages run
        // again here.
        if (frame_.ReadyFlag == 0 || frame_.CurrentFrame != viewOnShow) break;
        for (int j = i + 1; j < N; ++j) {
            wait.txtWait->setText(table[static_cast<size_t>(i)].player + QStringLiteral(" vs ") +
                                  table[static_cast<size_t>(j)].player);
            // No messages run inside this inner loop, so the new text must be painted at once to
            // be seen.
            wait.txtWait->repaint();
            play(i, j);
            if (type != kOneRound) play(j, i);
        }
    }
    gamesPlayed_ = static_cast<qint64>(games.size());
    // Needs gamesPlayed_ from the line before. A league whose games were all played keeps its
    // first caption, even if the user left during the last pass, which has no pairings.
    sayWhereItStopped();
    std::vector<QStringList> lines;
    lines.reserve(games.size());
    for (const Game& g : games)
        lines.push_back({players.at(g.home), players.at(g.away), QString::number(g.score.goalsA),
                         QString::number(g.score.goalsB)});
    grdFantasyGames->setDataRows(lines);
    grdFantasyGames->show();
    grdFantasyTable->show();
    // Sorting breaks the link between table positions and participant indexes, so it comes after
    // the last game is tallied; the places are then numbered from the sorted order.
    sortStandings(table);
    showStandings(table);
    selectResultHeader(*grdFantasyGames);
    selectResultHeader(*grdFantasyTable);
    // Presses that reached the window during the last pairings land on the
    // controls still resting, not on a "Start!" enabled again. Not once the
    // window began to close: it is deleted when messages run again.
    if (frame_.ReadyFlag != 0) letMessagesAndInputRun();
}

// The filter stays unset for the first item or no choice at all, and is otherwise the chosen
// item's text.
void FantasyView::FillFantasyPlayers() {
    const engine::Session& s = engine::session();
    lstFantasyPlayers->Clear();
    std::optional<QString> filter;
    if (cmbFantasyCountry->ListIndex() > 0) filter = cmbFantasyCountry->Text();
    const std::vector<FantasyCandidate> candidates =
        readFantasyCandidates(frame_.database(), filter);

    const QStringList& players = s.arrPlayers;
    QHash<QString, int> firstIndex;
    const int last = std::max(0, static_cast<int>(players.size()) - 1);
    // Walking backwards lets the lowest index overwrite later ones: for A, B, A the map ends with
    // B at 1 and A at 0. The last position is not inserted because it is the default of the lookup
    // below; for A, B, C, the name C gets 2 that way.
    for (int i = last - 1; i >= 0; --i) firstIndex.insert(players.at(i), i);
    const bool countries = s.settings.optShowCountries == 1;
    for (const FantasyCandidate& c : candidates) {
        QString text = c.player;
        if (countries) text += QStringLiteral(" (") + c.country + QLatin1Char(')');
        // The index travels as item data, so the shown text can carry a country without affecting
        // which player is picked.
        lstFantasyPlayers->AddItem(text, firstIndex.value(c.player, last));
    }
}

}  // namespace orvex::views

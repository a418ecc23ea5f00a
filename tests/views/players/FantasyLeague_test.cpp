// The fantasy league: picking the participants with ">>", "<<", "CLR" and
// "ALL", and playing the league with its games in order, the tally, the
// sorted table and the wait panel.
#include "views/players/reads/FantasyLeague.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>

#include "SampleDb.h"
#include "engine/recalc/Recalculation.h"
#include "mainwindow/ExportMenu.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "mainwindow/SizeLimit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/WaitPanel.h"
#include "platform/ui/WholeText.h"
#include "support/ToolTipTestSupport.h"
#include "views/players/ClosingTestSupport.h"
#include "views/players/FantasyView.h"
#include "views/players/PairAndLeagueTestSupport.h"
#include "views/players/reads/RandomSource.h"
#include "views/players/reads/ReadsTestSupport.h"
#include "views/players/reads/ScorePrediction.h"

using namespace orvex;
using views::FantasyView;

namespace {

using test::gridRows;
using test::listItems;

// Players without games or points: every predicted goal is the noise alone.
class FantasyLeagueTest : public test::MainWindowTest {
  protected:
    void SetUp() override {
        open(QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text, activity integer, profile text, address text, R0112 integer);
insert into rankings (player, country, R0112) values
  ('Ann', 'GR', 0), ('Bob', 'GB', 0), ('Cid', 'GR', 0), ('Dan', 'O''Land', 0);
create table tables (tournament text, p integer, player text, chrono integer);
)SQL") + QString::fromUtf8(test::kGamesTables));
        view = window->fantasy;
    }
    void filter(const QString& item) {
        view->cmbFantasyCountry->setListIndex(view->cmbFantasyCountry->findText(item));
    }
    // Adds the candidate whose text starts with name through ">>".
    void add(const QString& name) {
        for (int i = 0; i < view->lstFantasyPlayers->ListCount(); ++i)
            if (view->lstFantasyPlayers->List(i).startsWith(name)) {
                view->lstFantasyPlayers->setListIndex(i);
                break;
            }
        QTest::mouseClick(view->chbFantasyLst[0], Qt::LeftButton);
    }
    // The window on show with the view in front and these participants.
    void showLeagueOf(std::initializer_list<const char*> participants) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->chbBar_Click(7);
        for (const char* p : participants) add(QString::fromLatin1(p));
    }
    // The four draws of a game without history that give home and away
    // goals g (0 to 2) each.
    static void script(views::ScriptedRandom& random, int home, int away) {
        constexpr float first[] = {0.0f, 0.5f, 0.99f};  // 2 x r - 2 x 0
        for (int g : {home, away}) {
            random.values.push_back(first[g]);
            random.values.push_back(0.0f);
        }
    }

    FantasyView* view = nullptr;
};

TEST_F(FantasyLeagueTest, PickingParticipants) {
    EXPECT_FALSE(view->chbFantasyLst[0]->isEnabled());
    EXPECT_FALSE(view->chbFantasyLst[1]->isEnabled());
    EXPECT_FALSE(view->chbFantasyCalc->isEnabled());
    EXPECT_EQ(view->lstFantasyPlayers->List(0), QStringLiteral("Ann (GR)"));
    // ">>" twice on the same candidate adds the bare name once.
    add(QStringLiteral("Bob"));
    EXPECT_TRUE(view->chbFantasyLst[0]->isEnabled());
    add(QStringLiteral("Bob"));
    add(QStringLiteral("Ann"));
    EXPECT_EQ(listItems(view->lstFantasySelected), QStringList({"Bob", "Ann"}));
    EXPECT_EQ(view->lstFantasySelected->ListIndex(), -1);
    EXPECT_TRUE(view->chbFantasyCalc->isEnabled());
    // After a filter change no candidate is chosen: ">>" changes nothing.
    filter(QStringLiteral("O'Land"));
    EXPECT_EQ(listItems(view->lstFantasyPlayers), QStringList({"Dan (O'Land)"}));
    view->ChangeFantasySelection(0);
    EXPECT_EQ(listItems(view->lstFantasySelected), QStringList({"Bob", "Ann"}));
    EXPECT_TRUE(view->chbFantasyLst[0]->isEnabled());
    // "<<" removes the chosen one and chooses the first left.
    view->lstFantasySelected->setListIndex(1);
    EXPECT_TRUE(view->chbFantasyLst[1]->isEnabled());
    QTest::keyClick(view->lstFantasySelected, Qt::Key_Return);
    EXPECT_EQ(listItems(view->lstFantasySelected), QStringList({"Bob"}));
    EXPECT_EQ(view->lstFantasySelected->ListIndex(), 0);
    EXPECT_TRUE(view->chbFantasyLst[1]->isEnabled());
    // ... and on the only one, disables itself and "Start!".
    QTest::mouseClick(view->chbFantasyLst[1], Qt::LeftButton);
    EXPECT_TRUE(listItems(view->lstFantasySelected).isEmpty());
    EXPECT_FALSE(view->chbFantasyLst[1]->isEnabled());
    EXPECT_FALSE(view->chbFantasyCalc->isEnabled());
    // Enter on a candidate adds it.
    view->lstFantasyPlayers->setListIndex(0);
    QTest::keyClick(view->lstFantasyPlayers, Qt::Key_Return);
    EXPECT_EQ(listItems(view->lstFantasySelected), QStringList({"Dan"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FantasyLeagueTest, AllAndClear) {
    add(QStringLiteral("Bob"));
    filter(QStringLiteral("GR"));
    QTest::mouseClick(view->chbFantasyLst[3], Qt::LeftButton);
    // Exactly that country's players in name order; Bob is gone.
    EXPECT_EQ(listItems(view->lstFantasySelected), QStringList({"Ann", "Cid"}));
    EXPECT_TRUE(view->chbFantasyCalc->isEnabled());
    view->lstFantasySelected->setListIndex(0);
    QTest::mouseClick(view->chbFantasyLst[2], Qt::LeftButton);
    EXPECT_TRUE(listItems(view->lstFantasySelected).isEmpty());
    EXPECT_FALSE(view->chbFantasyCalc->isEnabled());
    // "<<" keeps its state after "CLR" and has nothing to remove.
    EXPECT_TRUE(view->chbFantasyLst[1]->isEnabled());
    view->ChangeFantasySelection(1);
    EXPECT_TRUE(listItems(view->lstFantasySelected).isEmpty());
    // "ALL" on an empty candidate list leaves nobody.
    engine::session().db().execute(QStringLiteral("delete from rankings where country = 'GB'"));
    add(QStringLiteral("Ann"));
    filter(QStringLiteral("GB"));
    EXPECT_EQ(view->lstFantasyPlayers->ListCount(), 0);
    view->ChangeFantasySelection(3);
    EXPECT_TRUE(listItems(view->lstFantasySelected).isEmpty());
    EXPECT_FALSE(view->chbFantasyCalc->isEnabled());
}

// Leagues played with "Start!" on the window on show: the games in the
// order played, the table tallied and sorted, the caption, and the view's
// controls as they were.
TEST_F(FantasyLeagueTest, LeaguesInOrderAndTheirTables) {
    struct Case {
        const char* what;
        QStringList participants;
        int type;
        // The scores scripted, in the order played; 0-0 after them.
        std::vector<std::pair<int, int>> scores;
        QStringList games, table;
        QString caption;
        // The last pairing named on the wait panel.
        QString lastPairing;
        int reseeds;
    };
    const Case cases[] = {
        // Bob 7 points (+1), Ann 5 (+1), Cid 4 (-2).
        {"two rounds",
         {"Ann", "Bob", "Cid"},
         0,
         {{2, 0}, {1, 1}, {0, 1}, {0, 0}, {2, 1}, {0, 2}},
         {"Ann|Bob|2|0", "Bob|Ann|1|1", "Ann|Cid|0|1", "Cid|Ann|0|0", "Bob|Cid|2|1", "Cid|Bob|0|2"},
         {"1|Bob|2|1|1|5|4|7", "2|Ann|1|2|1|3|2|5", "3|Cid|1|1|2|2|4|4"},
         "League Predictions (Play A>B, 2 rounds)",
         "Bob vs Cid",
         6},
        // Every game drawn: the table keeps the order of the participants.
        {"one round, every game drawn",
         {"Cid", "Ann", "Bob"},
         1,
         {},
         {"Cid|Ann|0|0", "Cid|Bob|0|0", "Ann|Bob|0|0"},
         {"1|Cid|0|2|0|0|0|2", "2|Ann|0|2|0|0|0|2", "3|Bob|0|2|0|0|0|2"},
         "League Predictions (Play A=B, 1 round)",
         "Ann vs Bob",
         3},
        {"one round of two: one game, the one chosen first at home",
         {"Cid", "Ann"},
         1,
         {{1, 2}},
         {"Cid|Ann|1|2"},
         {"1|Ann|1|0|0|2|1|3", "2|Cid|0|0|1|1|2|0"},
         "League Predictions (Play A=B, 1 round)",
         "Cid vs Ann",
         1},
        // No pairing to play: the wait panel names none.
        {"one participant",
         {"Dan"},
         0,
         {},
         {},
         {"1|Dan|0|0|0|0|0|0"},
         "League Predictions (Play A>B, 2 rounds)",
         "",
         0},
    };
    showLeagueOf({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mouseClick(view->chbFantasyLst[2], Qt::LeftButton);  // "CLR"
        for (const QString& p : c.participants) add(p);
        view->cmbFantasyType->setListIndex(c.type);
        views::ScriptedRandom random;
        for (const auto& [h, a] : c.scores) script(random, h, a);
        QTest::mouseClick(view->chbFantasyCalc, Qt::LeftButton);
        EXPECT_EQ(random.reseeds, c.reseeds);
        EXPECT_EQ(gridRows(view->grdFantasyGames), c.games);
        EXPECT_EQ(gridRows(view->grdFantasyTable), c.table);
        EXPECT_EQ(view->lblFantasyResults->text(), c.caption);
        EXPECT_EQ(view->resultsCaption(), c.caption);
        EXPECT_EQ(window->exportMenu->title(mainwindow::kExportFantasyGames),
                  QStringLiteral("Fantasy league"));
        EXPECT_EQ(window->fraWait().txtWait->text(), c.lastPairing);
        EXPECT_FALSE(window->fraWait().isVisible());
        EXPECT_TRUE(view->grdFantasyGames->isVisible());
        EXPECT_TRUE(view->grdFantasyTable->isVisible());
        // No data row highlighted.
        for (const ui::FlexGrid* g : {view->grdFantasyGames, view->grdFantasyTable})
            EXPECT_EQ(std::make_pair(g->Row(), g->RowSel()), std::make_pair(0, 0));
        // The view's controls are back as they were.
        EXPECT_TRUE(view->chbFantasyCalc->isEnabled());
        EXPECT_TRUE(view->chbFantasyLst[0]->isEnabled());
        EXPECT_FALSE(view->chbFantasyLst[1]->isEnabled());
        EXPECT_TRUE(view->cmbFantasyCountry->isEnabled());
        EXPECT_TRUE(view->lstFantasySelected->isEnabled());
        EXPECT_EQ(listItems(view->lstFantasySelected), c.participants);
        EXPECT_EQ(view->cmbFantasyType->ListIndex(), c.type);
    }
    EXPECT_TRUE(test::noStatementOpen(engine::session().db()));
    EXPECT_TRUE(dialogs.messages.empty());
}

// Looks at the window at every draw of the prediction.
class WatchingRandom : public views::ScriptedRandom {
  public:
    std::function<void()> onDraw;
    float Rnd() override {
        if (onDraw) onDraw();
        return views::ScriptedRandom::Rnd();
    }
};

TEST_F(FantasyLeagueTest, WhileTheLeagueIsPlayed) {
    for (const char* p : {"Ann", "Bob", "Cid"}) add(QString::fromLatin1(p));
    WatchingRandom random;
    QStringList pairings;
    bool consistent = true;
    random.onDraw = [&] {
        // The panel names the pairing; the grids are hidden, and nothing of
        // the view can start another league or change the participants.
        const QString shown = window->fraWait().txtWait->text();
        if (pairings.isEmpty() || pairings.last() != shown) pairings << shown;
        consistent = consistent && !window->fraWait().isHidden() &&
                     view->grdFantasyGames->isHidden() && view->grdFantasyTable->isHidden() &&
                     !view->chbFantasyCalc->isEnabled() && !view->lstFantasySelected->isEnabled() &&
                     !view->cmbFantasyCountry->isEnabled() && !view->cmbFantasyType->isEnabled();
        for (QPushButton* b : view->chbFantasyLst) consistent = consistent && !b->isEnabled();
    };
    view->chbFantasyCalc_Click();
    EXPECT_TRUE(consistent);
    EXPECT_EQ(pairings, QStringList({"Ann vs Bob", "Ann vs Cid", "Bob vs Cid"}));
    EXPECT_TRUE(window->fraWait().isHidden());
    EXPECT_TRUE(view->chbFantasyCalc->isEnabled());

    // The window begins to close while messages run: the league stops
    // after the pairings under way, and the view is left usable.
    random.onDraw = [&] { window->ReadyFlag = 0; };
    view->chbFantasyCalc_Click();
    EXPECT_EQ(gridRows(view->grdFantasyGames),
              QStringList({"Ann|Bob|0|0", "Bob|Ann|0|0", "Ann|Cid|0|0", "Cid|Ann|0|0"}));
    EXPECT_EQ(view->resultsCaption(),
              QStringLiteral("League stopped after 4 of 6 games (Play A>B, 2 rounds)"));
    EXPECT_TRUE(window->fraWait().isHidden());
    EXPECT_FALSE(view->grdFantasyGames->isHidden());
    EXPECT_TRUE(view->chbFantasyCalc->isEnabled());
    window->ReadyFlag = 1;
}

// While a league is played the user's presses reach the window: a bar
// button leaves the view, and the league ends there with the games played
// so far. (The presses come through timers, as the messages let run
// between the pairings deliver them.)
TEST_F(FantasyLeagueTest, ABarButtonLeavesTheViewAndEndsTheLeague) {
    showLeagueOf({"Ann", "Bob", "Cid", "Dan"});
    WatchingRandom random;
    random.onDraw = [&] {
        if (random.draws == 0)
            QTimer::singleShot(0, window.get(), [this] {
                QTest::mouseClick(window->chbBar[views::kWorldRankings], Qt::LeftButton);
            });
    };
    QTest::mouseClick(view->chbFantasyCalc, Qt::LeftButton);
    EXPECT_EQ(window->CurrentFrame, views::kWorldRankings);
    EXPECT_TRUE(view->isHidden());
    // Ann's pairings were under way: they count, and nothing after them.
    EXPECT_EQ(gridRows(view->grdFantasyGames),
              QStringList({"Ann|Bob|0|0", "Bob|Ann|0|0", "Ann|Cid|0|0", "Cid|Ann|0|0",
                           "Ann|Dan|0|0", "Dan|Ann|0|0"}));
    EXPECT_EQ(gridRows(view->grdFantasyTable),
              QStringList({"1|Ann|0|6|0|0|0|6", "2|Bob|0|2|0|0|0|2", "3|Cid|0|2|0|0|0|2",
                           "4|Dan|0|2|0|0|0|2"}));
    EXPECT_EQ(random.reseeds, 6);
    EXPECT_TRUE(window->fraWait().isHidden());
    EXPECT_TRUE(view->chbFantasyCalc->isEnabled());
    EXPECT_TRUE(view->lstFantasySelected->isEnabled());
    QTest::qWait(20);
    EXPECT_EQ(random.reseeds, 6);
    EXPECT_TRUE(dialogs.messages.empty());

    // Back in the view, the half-played league says so over its grids, and
    // in the title its exports carry.
    window->chbBar_Click(views::kFantasyLeague);
    const QString stopped =
        QStringLiteral("League stopped after 6 of 12 games (Play A>B, 2 rounds)");
    EXPECT_EQ(view->resultsCaption(), stopped);
    EXPECT_EQ(view->lblFantasyResults->text(), stopped);
    EXPECT_TRUE(ui::cutOffText(view->lblFantasyResults).isEmpty());
    for (const auto code : {mainwindow::kExportFantasyGames, mainwindow::kExportFantasyTable})
        EXPECT_EQ(window->exportMenu->title(code),
                  QStringLiteral("Fantasy league, stopped after 6 of 12 games"));

    // A bar too narrow for the caption shows its start, the note first,
    // ended by an ellipsis, and the whole caption on hover.
    QLabel* bar = view->lblFantasyResults;
    const int wide = bar->width();
    bar->resize(160, bar->height());
    const QString shown = bar->text();
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("League stopped after"))) << shown.toStdString();
    EXPECT_TRUE(stopped.startsWith(shown.chopped(1)));
    EXPECT_TRUE(ui::cutOffText(bar).isEmpty());
    EXPECT_EQ(test::hoverToolTip(bar), stopped);
    EXPECT_EQ(view->resultsCaption(), stopped);
    bar->resize(wide, bar->height());
    EXPECT_EQ(bar->text(), stopped);
    EXPECT_EQ(test::hoverToolTip(bar), QString());
    // The smallest window holds the caption whole or shows its start.
    mainwindow::setOuterSize(*window, mainwindow::kMinimumOuterSize);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui::cutOffText(bar).isEmpty());
    EXPECT_TRUE(bar->text().startsWith(QStringLiteral("League stopped after")));

    // A league played to its end reads as one again.
    random.onDraw = {};
    QTest::mouseClick(view->chbFantasyCalc, Qt::LeftButton);
    EXPECT_EQ(view->grdFantasyGames->Rows(), 13);
    EXPECT_EQ(view->resultsCaption(), QStringLiteral("League Predictions (Play A>B, 2 rounds)"));
    EXPECT_EQ(window->exportMenu->title(mainwindow::kExportFantasyTable),
              QStringLiteral("Fantasy league"));
}

// Leaving the view once the last pairings are played stops nothing: the
// league is whole and reads as one played to its end.
TEST_F(FantasyLeagueTest, LeavingAfterTheLastPairingKeepsTheLeagueWhole) {
    showLeagueOf({"Ann", "Bob", "Cid"});
    view->cmbFantasyType->setListIndex(1);
    WatchingRandom random;
    bool left = false;
    random.onDraw = [&] {
        if (left || window->fraWait().txtWait->text() != QStringLiteral("Bob vs Cid")) return;
        left = true;
        QTimer::singleShot(0, window.get(), [this] {
            QTest::mouseClick(window->chbBar[views::kWorldRankings], Qt::LeftButton);
        });
    };
    QTest::mouseClick(view->chbFantasyCalc, Qt::LeftButton);
    EXPECT_TRUE(left);
    EXPECT_EQ(window->CurrentFrame, views::kWorldRankings);
    EXPECT_EQ(gridRows(view->grdFantasyGames),
              QStringList({"Ann|Bob|0|0", "Ann|Cid|0|0", "Bob|Cid|0|0"}));
    EXPECT_EQ(view->resultsCaption(), QStringLiteral("League Predictions (Play A=B, 1 round)"));
    EXPECT_EQ(window->exportMenu->title(mainwindow::kExportFantasyGames),
              QStringLiteral("Fantasy league"));
}

// Sets off a function when a widget is shown.
class OnShow : public QObject {
  public:
    OnShow(QWidget* widget, std::function<void()> f) : f_(std::move(f)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && f_) f_();
        return false;
    }

  private:
    std::function<void()> f_;
};

// A press on "Start!" while the league is played, in its midst or while its
// grids are being filled at the end, starts no other league afterwards.
TEST_F(FantasyLeagueTest, PressesDuringTheLeagueAreNotReplayedAfterIt) {
    showLeagueOf({"Ann", "Bob", "Cid"});
    const auto pressStart = [this] {
        QTimer::singleShot(0, window.get(),
                           [this] { QTest::mouseClick(view->chbFantasyCalc, Qt::LeftButton); });
    };
    WatchingRandom random;
    random.onDraw = [&] {
        if (random.draws == 0) pressStart();
    };
    const OnShow atTheEnd(view->grdFantasyTable, pressStart);
    QTest::mouseClick(view->chbFantasyCalc, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(random.reseeds, 6);
    EXPECT_EQ(view->grdFantasyGames->Rows(), 7);
    EXPECT_EQ(window->CurrentFrame, views::kFantasyLeague);
    EXPECT_TRUE(view->chbFantasyCalc->isEnabled());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FantasyLeagueTest, AWindowClosedDuringTheLeague) {
    showLeagueOf({"Ann", "Bob", "Cid", "Dan"});
    mainwindow::frmMain* w = window.get();
    WatchingRandom random;
    random.onDraw = [&] {
        if (random.draws == 0) QTimer::singleShot(0, w, [w] { w->close(); });
    };
    test::DeletedOnClose closing(window);
    // The league ends with the pairings under way, and the window goes only
    // after it.
    EXPECT_TRUE(closing.outlives([&] { QTest::mouseClick(view->chbFantasyCalc, Qt::LeftButton); }));
    EXPECT_TRUE(w->isUnloaded());
    EXPECT_FALSE(engine::session().conn);
    EXPECT_EQ(random.reseeds, 6);
    EXPECT_TRUE(w->fraWait().isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.deleted());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(FantasyStandings, PointsThenGoalDifference) {
    using views::Standing;
    std::vector<Standing> table = {{"A", 0, 0, 0, 9, 9, 3}, {"B", 0, 0, 0, 2, 0, 3},
                                   {"C", 0, 0, 0, 1, 5, 6}, {"D", 0, 0, 0, 5, 3, 3},
                                   {"E", 0, 0, 0, 0, 0, 3}, {"F", 0, 0, 0, 4, 2, 3}};
    views::sortStandings(table);
    QStringList order;
    for (const Standing& s : table) order << s.player;
    // C on points; B, D and F share +2 in their order, goals scored aside;
    // A and E share 0.
    EXPECT_EQ(order, QStringList({"C", "B", "D", "F", "A", "E"}));

    Standing h{"H"}, a{"A"};
    views::tallyGame(h, a, 3, 1);
    views::tallyGame(h, a, 0, 0);
    views::tallyGame(h, a, 1, 2);
    EXPECT_EQ(std::make_tuple(h.W, h.D, h.L, h.GF, h.GA, h.Pts), std::make_tuple(1, 1, 1, 4, 3, 4));
    EXPECT_EQ(std::make_tuple(a.W, a.D, a.L, a.GF, a.GA, a.Pts), std::make_tuple(1, 1, 1, 3, 4, 4));
}

}  // namespace

// A loaded window on a generated sample (statistics computed, the clock in
// its newest month) with its top 20 chosen as the league's participants.
static std::unique_ptr<mainwindow::frmMain> topTwentyOfASample(const test::TempDir& dir) {
    test::useSample(dir, sample::Options{1.0, 5, 2012, 6});
    engine::Session& s = engine::session();
    const auto clock = [] { return QDateTime(QDate(2012, 6, 20), QTime(12, 0)); };
    s.db().setClock(clock);
    s.clock = clock;
    engine::recalculateStatistics(s.db(), s.arrPlayers, 30);
    auto window = test::loadMainWindow();
    FantasyView* view = window->fantasy;
    view->cmbFantasyCountry->setListIndex(
        view->cmbFantasyCountry->findText(QStringLiteral("- Top 20 -")));
    view->ChangeFantasySelection(3);
    return window;
}

// A league of the top 20 of a generated sample in both types: every game
// listed once, and the table adding up to the games.
TEST(FantasyLeagueSample, TopTwentyInEitherType) {
    test::TempDir dir;
    RecordingDialogs dialogs;
    const auto window = topTwentyOfASample(dir);
    FantasyView* view = window->fantasy;
    const int N = view->lstFantasySelected->ListCount();
    ASSERT_GE(N, 20);
    for (int type : {0, 1}) {
        view->cmbFantasyType->setListIndex(type);
        view->chbFantasyCalc_Click();
        const ui::FlexGrid* games = view->grdFantasyGames;
        ASSERT_EQ(games->Rows() - 1, type == 0 ? N * (N - 1) : N * (N - 1) / 2);
        qint64 goals = 0;
        for (int r = 1; r < games->Rows(); ++r)
            goals += games->TextMatrix(r, 2).toInt() + games->TextMatrix(r, 3).toInt();
        const ui::FlexGrid* table = view->grdFantasyTable;
        ASSERT_EQ(table->Rows(), N + 1);
        qint64 w = 0, d = 0, l = 0, gf = 0, ga = 0;
        int previousPts = 1 << 30;
        for (int r = 1; r <= N; ++r) {
            const auto v = [&](int c) { return table->TextMatrix(r, c).toInt(); };
            EXPECT_EQ(v(0), r);
            EXPECT_EQ(v(7), 3 * v(2) + v(3));
            EXPECT_EQ(v(2) + v(3) + v(4), type == 0 ? 2 * (N - 1) : N - 1);
            EXPECT_LE(v(7), previousPts);
            previousPts = v(7);
            w += v(2);
            d += v(3);
            l += v(4);
            gf += v(5);
            ga += v(6);
        }
        EXPECT_EQ(w, l);
        EXPECT_EQ(d % 2, 0);
        EXPECT_EQ(gf, goals);
        EXPECT_EQ(ga, goals);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// One random source gives one league: predicting its games from the league's
// history gives the scores that predicting them one after another, each from
// its two players' games, gives.
TEST(FantasyLeagueSample, TheSameLeagueAsOnePredictionAfterAnother) {
    test::TempDir dir;
    RecordingDialogs dialogs;
    const auto window = topTwentyOfASample(dir);
    FantasyView* view = window->fantasy;
    const QStringList players = listItems(view->lstFantasySelected);
    ASSERT_GE(players.size(), 20);

    // A fixed sequence of draws, the same for each source made.
    class Sequence : public views::ScriptedRandom {
      public:
        float Rnd() override {
            ++draws;
            state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
            return static_cast<float>(state_ >> 40) * (1.0f / 16777216.0f);
        }

      private:
        quint64 state_ = 2012;
    };
    for (int type : {views::kTwoRounds, views::kOneRound}) {
        SCOPED_TRACE(type);
        view->cmbFantasyType->setListIndex(type);
        QStringList league;
        {
            Sequence random;
            view->chbFantasyCalc_Click();
            league = gridRows(view->grdFantasyGames);
        }
        Sequence random;
        QStringList oneByOne;
        const auto play = [&](const QString& home, const QString& away) {
            const views::PredictedScore score = views::PredictScore(
                engine::session().db(), home, away, type, window->LatestRankMonth, random);
            oneByOne << QStringList{home, away, QString::number(score.goalsA),
                                    QString::number(score.goalsB)}
                            .join(QLatin1Char('|'));
        };
        for (int i = 0; i < players.size(); ++i)
            for (int j = i + 1; j < players.size(); ++j) {
                play(players[i], players[j]);
                if (type == views::kTwoRounds) play(players[j], players[i]);
            }
        EXPECT_EQ(league, oneByOne);
        // Not all games alike: the history and the draws made a difference.
        EXPECT_GT(QSet<QString>(league.begin(), league.end()).size(), league.size() / 2);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

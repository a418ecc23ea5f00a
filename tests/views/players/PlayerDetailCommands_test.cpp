// The Player Stats view's five detail buttons: each opens its window for the
// player on show (the name as typed when he was shown), the games window
// stays loaded between uses, and a tournament double-clicked in the
// positions window opens in its view.
#include <gtest/gtest.h>

#include <QApplication>

#include "mainwindow/MainWindowTestSupport.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Twips.h"
#include "views/players/PlayerStatsView.h"
#include "views/tournaments/TournamentsView.h"
#include "views/tournaments/WorldCupsView.h"
#include "windows/DetailWindow.h"
#include "windows/frmGames.h"
#include "windows/frmOpponents.h"
#include "windows/frmPositions.h"
#include "windows/frmRankGraph.h"
#include "windows/frmVSTheWorld.h"

using namespace orvex;

namespace {

struct Shown {
    QString window;
    QString caption;
    QWidget* owner;
};

class PlayerDetailCommandsTest : public test::MainWindowTest {
  protected:
    void SetUp() override {
        ui::setTwipsPerPixel(15);
        open(test::smallTournamentDatabase());
        view = window->playerStats;
        // In place of the modal wait: note the window, and for the positions
        // window answer as the user's double-click would.
        windows::setModalRunner([this](QDialog& w) {
            shown.push_back({w.objectName(), w.windowTitle(), w.parentWidget()});
            if (auto* positions = qobject_cast<windows::frmPositions*>(&w))
                ui::setTag(positions, positionsAnswer);
        });
        view->txtPlayer->setText(QStringLiteral("ann"));
        view->ShowPlayerStats();
        // What is typed after the player was shown does not count.
        view->txtPlayer->setText(QStringLiteral("Bob"));
    }
    void TearDown() override {
        windows::setModalRunner({});
        MainWindowTest::TearDown();
    }

    views::PlayerStatsView* view = nullptr;
    std::vector<Shown> shown;
    QString positionsAnswer;
};

TEST_F(PlayerDetailCommandsTest, EachButtonOpensItsWindowForThePlayerOnShow) {
    const qint16 frameBefore = window->CurrentFrame;
    view->chbPlayerOpponents->click();
    view->chbPlayerRankGraph->click();
    view->chbVSTheWorld->click();
    view->chbPlayerPositions->click();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].window, QStringLiteral("frmOpponents"));
    EXPECT_EQ(shown[0].caption, QStringLiteral("ann: Opponents (with more than 2 games in total)"));
    EXPECT_EQ(shown[0].owner, window.get());
    EXPECT_EQ(shown[1].window, QStringLiteral("frmRankGraph"));
    EXPECT_EQ(shown[1].owner, nullptr);
    EXPECT_EQ(shown[2].caption, QStringLiteral("ann VS The World!"));
    EXPECT_EQ(shown[3].caption, QStringLiteral("ann: Tournament positions"));
    // Discarded after use; the hourglass is gone.
    EXPECT_EQ(window->findChild<windows::frmOpponents*>(), nullptr);
    EXPECT_EQ(window->findChild<windows::frmVSTheWorld*>(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Closed without a double-click: the view stays.
    EXPECT_EQ(window->CurrentFrame, frameBefore);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PlayerDetailCommandsTest, TheGamesWindowStaysLoaded) {
    view->chbPlayerGames->click();
    auto* games = window->findChild<windows::frmGames*>();
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(games->windowTitle(), QStringLiteral("ann:  all games"));
    EXPECT_EQ(games->GamesMode, windows::kAllGames);
    EXPECT_EQ(games->grdGames->Rows(), 2);

    view->txtPlayer->setText(QStringLiteral("Ann"));
    view->ShowPlayerStats();
    view->chbPlayerGames->click();
    EXPECT_EQ(window->findChildren<windows::frmGames*>().size(), 1);
    EXPECT_EQ(games->windowTitle(), QStringLiteral("Ann:  all games"));
    EXPECT_EQ(shown.size(), 2u);

    // A player without games: the buttons are off and open nothing.
    view->txtPlayer->setText(QStringLiteral("Bob"));
    view->ShowPlayerStats();
    view->chbPlayerGames->click();
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(PlayerDetailCommandsTest, PositionsJumpToAWorldCup) {
    positionsAnswer = QStringLiteral("World Cup I");
    view->chbPlayerPositions->click();
    EXPECT_EQ(window->CurrentFrame, views::kWorldCups);
    EXPECT_EQ(window->worldCups->cmbWC[0]->ListIndex(), 0);
    EXPECT_EQ(window->worldCups->cmbWC[0]->Text(), QStringLiteral("World Cup I (Dartford)"));
}

TEST_F(PlayerDetailCommandsTest, PositionsJumpToATournamentInAnyLetterCase) {
    ui::ListBox* list = window->tournaments->lstTournaments;
    int athens = -1;
    for (int i = 0; i < list->ListCount(); ++i)
        if (list->List(i) == QStringLiteral("Athens Open")) athens = i;
    ASSERT_GE(athens, 0);
    positionsAnswer = QStringLiteral("ATHENS OPEN");
    view->chbPlayerPositions->click();
    EXPECT_EQ(window->CurrentFrame, views::kTournaments);
    EXPECT_EQ(list->ListIndex(), athens);

    // A name that no item holds: the view opens and keeps its selection.
    window->CurrentFrame = views::kPlayerStats;
    window->ShowCurrentFrame();
    positionsAnswer = QStringLiteral("Nowhere Cup");
    view->chbPlayerPositions->click();
    EXPECT_EQ(window->CurrentFrame, views::kTournaments);
    EXPECT_EQ(list->ListIndex(), athens);
}

// The jump loads the item it selects exactly once, as a user's click would,
// also when that item is the current one already: its view then comes back
// to the item's first state (a World Cup's first phase, a tournament's
// games unfiltered), as when the user chooses the item.
TEST_F(PlayerDetailCommandsTest, PositionsJumpLoadsTheItemOnceWhetherOrNotItIsCurrent) {
    // A second game of Athens Open, so that a player filter hides one.
    engine::session().db().execute(QStringLiteral(
        "insert into scores values (2, 'Athens Open', null, 'Dan', 'Bob', 0, 3, null)"));
    ui::ListBox* list = window->tournaments->lstTournaments;
    const int athens = test::listItems(list).indexOf(QStringLiteral("Athens Open"));
    const int milan = test::listItems(list).indexOf(QStringLiteral("Milan Cup"));
    ASSERT_GE(athens, 0);
    ASSERT_GE(milan, 0);
    ui::ComboBox* cups = window->worldCups->cmbWC[0];
    ui::ComboBox* phases = window->worldCups->cmbWC[1];
    ui::ComboBox* playerFilter = window->tournaments->cmbGamesFilter;
    ui::FlexGrid* games = window->tournaments->grdTournamentGames;

    struct Case {
        const char* name;
        QString answer;
        bool worldCup;
        bool current;  // the item is the view's current one before the jump
    };
    const Case cases[] = {
        {"World Cup, another one current", QStringLiteral("World Cup I"), true, false},
        {"World Cup already current", QStringLiteral("World Cup I"), true, true},
        {"tournament, another one current", QStringLiteral("athens open"), false, false},
        {"tournament already current", QStringLiteral("athens open"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int loads = 0;
        if (c.worldCup) {
            cups->setListIndex(c.current ? 0 : 1);
            // The user moves on to the second phase of what is shown.
            phases->setListIndex(1);
            ASSERT_EQ(phases->ListIndex(), 1);
        } else {
            list->setListIndex(c.current ? athens : milan);
            if (c.current) {
                // The user filters the games shown down to one player's.
                playerFilter->setListIndex(
                    test::listItems(playerFilter).indexOf(QStringLiteral("Ann")));
                ASSERT_EQ(games->Rows(), 2);
            }
        }
        const QMetaObject::Connection counting =
            c.worldCup ? QObject::connect(cups, &ui::ComboBox::Click, [&] { ++loads; })
                       : QObject::connect(list, &ui::ListBox::Click, [&] { ++loads; });
        window->CurrentFrame = views::kPlayerStats;
        window->ShowCurrentFrame();
        positionsAnswer = c.answer;
        view->chbPlayerPositions->click();
        QObject::disconnect(counting);

        EXPECT_EQ(loads, 1);
        if (c.worldCup) {
            EXPECT_EQ(window->CurrentFrame, views::kWorldCups);
            EXPECT_EQ(cups->ListIndex(), 0);
            EXPECT_EQ(phases->ListIndex(), 0);
        } else {
            EXPECT_EQ(window->CurrentFrame, views::kTournaments);
            EXPECT_EQ(list->ListIndex(), athens);
            EXPECT_EQ(playerFilter->ListIndex(), 0);
            EXPECT_EQ(test::gridRows(games), QStringList({"Ann|Bob|2|1|", "Dan|Bob|0|3|"}));
        }
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace

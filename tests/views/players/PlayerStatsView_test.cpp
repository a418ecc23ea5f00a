// The Player Stats view: the 28 value cells, the header, the no-player
// state, the list and name box, and Ctrl+C.
#include "views/players/PlayerStatsView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "mainwindow/MainWindowTestSupport.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitPanel.h"
#include "views/players/reads/PlayerStatsReads.h"

using namespace orvex;
using views::PlayerStatsView;

namespace {

// Drives the view inside a main window opened on the small tournament database and compares what
// it displays with fixed texts. Most tests put a name into the box and call ShowPlayerStats, then
// read the value column of the grid, the header label, the detail buttons and the tag on the name
// box. The formatting functions are also called directly with hand-filled records, for cases the
// database does not hold.
class PlayerStatsViewTest : public test::MainWindowTest {
  protected:
    void SetUp() override {
        open(test::smallTournamentDatabase());
        view = window->playerStats;
    }
    void show(const QString& name) {
        view->txtPlayer->setText(name);
        view->ShowPlayerStats();
    }
    QString cell(int row) const { return view->grdPlayerStats->TextMatrix(row, 1); }
    // True only when all five buttons are in the given state. Passing false therefore proves that
    // every one is off, which negating a call with true would not.
    bool detailButtonsEnabled(bool enabled) const {
        for (QPushButton* b :
             {view->chbPlayerGames, view->chbPlayerPositions, view->chbPlayerOpponents,
              view->chbPlayerRankGraph, view->chbVSTheWorld})
            if (b->isEnabled() != enabled) return false;
        return true;
    }

    PlayerStatsView* view = nullptr;
};

TEST_F(PlayerStatsViewTest, KnownPlayer) {
    show(QStringLiteral("Ann"));
    // In row order. The percentages are of 120 games: 30 is 25%, 40 is 33% and 50 is 42%. The
    // goals are averages over the same games: 150 / 120 = 1.25, and 100 / 120 = .83 without a
    // leading zero. A share of zero leaves no digit before the percent sign.
    const QStringList expected = {"5",         "1",         "2",           "120",
                                  "30 (25%)",  "40 (33%)",  "50 (42%)",    "150 (1.25)",
                                  "100 (.83)", "Cid",       "Dan",         "-",
                                  "Bob",       "-",         "-",           "0 (%)",
                                  "1 (1%)",    "4",         "2",           "Bob (7 games)",
                                  "1 player",  "0 players", "3",           "0",
                                  "Milan Cup", "0.33",      "Ann 9-1 Dan", "Bob 5-0 Ann"};
    for (int r = 0; r < 28; ++r) EXPECT_EQ(cell(r), expected[r]) << r;
    EXPECT_EQ(view->Label2_1->text(), QStringLiteral("Ann ( #2 - 120 pts )"));
    EXPECT_TRUE(detailButtonsEnabled(true));
    EXPECT_EQ(ui::tag(view->txtPlayer), QStringLiteral("Ann"));
    EXPECT_TRUE(window->fraWait().isHidden());
}

TEST_F(PlayerStatsViewTest, HeaderFollowsTheRankingFilter) {
    // Set before the player is shown, because the header is built then. Ann's position moves from
    // 2 to 1 while her points stay the same.
    engine::session().settings.optRankingFilter = 1;
    show(QStringLiteral("ann"));  // any letter case finds him
    EXPECT_EQ(view->Label2_1->text(), QStringLiteral("Ann ( #1 - 120 pts )"));
    // The tag keeps the name as typed, while the header above has the stored spelling.
    EXPECT_EQ(ui::tag(view->txtPlayer), QStringLiteral("ann"));

    // Without a position the filter decides: 1 still gives the points, 0 leaves the bare name.
    // Once rankpos is 12, filter 0 gives position and points.
    engine::PlayerStatsRecord p;
    p.name = QStringLiteral("Zed");
    p.rankpoints = 40;
    EXPECT_EQ(views::headerCaption(p, 1), QStringLiteral("Zed ( 40 pts )"));
    EXPECT_EQ(views::headerCaption(p, 0), QStringLiteral("Zed"));
    p.rankpos = 12;
    EXPECT_EQ(views::headerCaption(p, 0), QStringLiteral("Zed ( #12 - 40 pts )"));
}

TEST_F(PlayerStatsViewTest, UnknownNameOrNoGamesShowsNoPlayer) {
    // A real player comes first, so that values left over from her would be noticed in the loop
    // below.
    show(QStringLiteral("Ann"));
    for (const QString& name :
         {QStringLiteral("Nobody"), QString(), QStringLiteral("Bob"), QStringLiteral("O'Brien")}) {
        show(name);
        EXPECT_EQ(view->Label2_1->text(), QStringLiteral("< no player selected >"))
            << name.toStdString();
        for (int r = 0; r < 28; ++r) EXPECT_EQ(cell(r), QStringLiteral("<no player>"));
        EXPECT_TRUE(detailButtonsEnabled(false));
        // The tag follows the request even when nobody was found, so it does not tell whether a
        // player is on show; the buttons do.
        EXPECT_EQ(ui::tag(view->txtPlayer), name);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// A missing statistics table counts as an ordinary state: the view falls back to no player and
// raises no message.
TEST_F(PlayerStatsViewTest, StatisticsNeverComputed) {
    engine::session().db().execute(QStringLiteral("drop table added_players"));
    show(QStringLiteral("Ann"));
    EXPECT_EQ(view->Label2_1->text(), QStringLiteral("< no player selected >"));
    EXPECT_TRUE(detailButtonsEnabled(false));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PlayerStatsViewTest, ValueFormats) {
    // Halves round up: 1 of 8 is 12.5% and shows 13%. A share that rounds to zero loses its digit,
    // so 1 of 300 shows (%) just as 0 of 1 does.
    const std::tuple<qint32, qint32, const char*> percents[] = {
        {120, 30, "30 (25%)"}, {300, 1, "1 (%)"}, {3, 2, "2 (67%)"},
        {8, 1, "1 (13%)"},     {1, 0, "0 (%)"},   {400, 400, "400 (100%)"}};
    for (const auto& [total, count, text] : percents)
        EXPECT_EQ(views::FormatCountWithPercent(total, count), QString::fromLatin1(text));

    // Only the arithmetic matters here, so 400 may exceed the 20 games: 400 * 100 / 20 = 2000%,
    // where the product 40000 no longer fits 16 bits. The goals give 50 / 20 = 2.50 and 10 / 20 =
    // .50.
    engine::PlayerStatsRecord p;
    p.won = 20;
    p.gamesplayed = 20;
    p.gfor = 50;
    p.gagainst = 10;
    p.clean = 400;  // more than 327: the percentage needs 32 bits
    p.mostfrequent = QStringLiteral("<none>");
    const std::pair<double, const char*> ratings[] = {
        {2, "2"}, {0.5, "0.5"}, {1.25, "1.25"}, {0, "0"}};
    for (const auto& [rating, text] : ratings) {
        p.activityrating = rating;
        const auto lines = views::statLines(p);
        // The rating drops trailing zeros and a bare decimal point but keeps its leading zero,
        // unlike the goal averages in rows 7 and 8.
        EXPECT_EQ(lines[25], QString::fromLatin1(text));
        EXPECT_EQ(lines[7], QStringLiteral("50 (2.50)"));
        EXPECT_EQ(lines[8], QStringLiteral("10 (.50)"));
        EXPECT_EQ(lines[15], QStringLiteral("400 (2000%)"));
        // The placeholder stands alone, without the games count that follows a real name, as in
        // "Bob (7 games)".
        EXPECT_EQ(lines[19], QStringLiteral("<none>"));
    }
}

TEST_F(PlayerStatsViewTest, GamesPerMonthRoundsAsTheTwoDecimalPatternShowsIt) {
    // Stored halves at the third decimal whose binary values lie just below
    // them still round up, as the pattern rounds what the user reads.
    const std::pair<double, const char*> ratings[] = {
        {0.285, "0.29"}, {1.005, "1.01"}, {0.333, "0.33"}, {2.675, "2.68"}, {12.5, "12.5"}};
    for (const auto& [rating, text] : ratings) {
        // Seventeen significant digits carry a double through the SQL text unchanged. With fewer,
        // 1.005 could arrive as a different value and the case would lose its point.
        engine::session().db().execute(
            QStringLiteral("update added_players set activityrating = %1 where name = 'Ann'")
                .arg(rating, 0, 'g', 17));
        show(QStringLiteral("Ann"));
        EXPECT_EQ(cell(25), QString::fromLatin1(text)) << rating;
    }
}

TEST_F(PlayerStatsViewTest, ListAndNameBox) {
    // Arrow keys and clicks put the bare name into the box.
    view->lstPlayers->setListIndex(0);
    // The list item carries the country in brackets, which must be gone in the box because the box
    // is what the lookup uses.
    EXPECT_EQ(view->lstPlayers->List(0), QStringLiteral("Ann (GR)"));
    EXPECT_EQ(view->txtPlayer->text(), QStringLiteral("Ann"));
    QTest::keyClick(view->lstPlayers, Qt::Key_Return);
    EXPECT_EQ(view->Label2_1->text(), QStringLiteral("Ann ( #2 - 120 pts )"));

    view->txtPlayer->setText(QStringLiteral("Nobody"));
    QTest::keyClick(view->txtPlayer, Qt::Key_Return);
    EXPECT_EQ(view->Label2_1->text(), QStringLiteral("< no player selected >"));
    view->chbPlayerGo->click();
    EXPECT_EQ(ui::tag(view->txtPlayer), QStringLiteral("Nobody"));
}

TEST_F(PlayerStatsViewTest, CtrlCCopiesTheTwentyEightLines) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    // An extra Shift must not copy; the marker text put on the clipboard shows that it was left
    // alone.
    QTest::keyClick(view->grdPlayerStats, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));

    QTest::keyClick(view->grdPlayerStats, Qt::Key_C, Qt::ControlModifier);
    QString text = clipboard->text();
    ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Each line ends in a line break, the last one too, so splitting leaves one empty piece at the
    // end.
    lines.removeLast();
    ASSERT_EQ(lines.size(), 28);
    EXPECT_EQ(lines[0], QStringLiteral("Tournaments played : <no player>"));

    show(QStringLiteral("Ann"));
    QTest::keyClick(view->grdPlayerStats, Qt::Key_C, Qt::ControlModifier);
    text = clipboard->text();
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("Tournaments played : 5\r\nWorld cup participations : 1\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Biggest defeat : Bob 5-0 Ann\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 28);
}

}  // namespace

/*
 * Runs the statistics recalculation on a small SQLite database with one tournament and one game,
 * once with success and once after a table it needs has been renamed. The fixture puts the
 * connection and the player names into the shared session, where RecalculateStatistics() finds
 * them, and the tests then read the derived tables back through the same connection. A separate
 * test feeds the wait window counters and seconds and checks its texts and bar width.
 */
#include "engine/ui/RecalculateStatistics.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "engine/Queries.h"
#include "engine/Session.h"
#include "engine/ui/frmWait.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Twips.h"
#include "support/TestSupport.h"

using namespace orvex;
using namespace orvex::engine;

namespace {

const char* const kDatabase = R"(
create table rankings (r INTEGER, player TEXT COLLATE NOCASE, country TEXT COLLATE NOCASE,
  firstplayed TEXT COLLATE NOCASE, activity INTEGER, profile TEXT COLLATE NOCASE,
  address TEXT COLLATE NOCASE, R1211 INTEGER, R0112 INTEGER);
create table tables (tournament TEXT COLLATE NOCASE, p INTEGER, player TEXT COLLATE NOCASE);
create table scores (id INTEGER PRIMARY KEY, tournament TEXT COLLATE NOCASE, [TEAM A] TEXT COLLATE NOCASE,
  [TEAM B] TEXT COLLATE NOCASE, A INTEGER, B INTEGER);
create table [tournament players] (tournament TEXT COLLATE NOCASE, [date] TEXT);
insert into rankings (player, country, activity, R1211, R0112) values ('Ann', 'N', 1, 5, 6), ('Bob', 'E', 1, 4, 7);
insert into [tournament players] values ('T', '2011-06-01');
insert into scores (id, tournament, [TEAM A], [TEAM B], A, B) values (1, 'T', 'Ann', 'Bob', 2, 1);
insert into tables values ('T', 1, 'Ann'), ('T', 2, 'Bob');
)";

// Looks for the window's existence, not its visibility, so a wait window that was hidden but not
// destroyed still counts as open.
bool waitWindowOpen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmWait")) return true;
    return false;
}

class RecalculateStatisticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSession();
        session().conn = test::makeDatabase(dir.file(QStringLiteral("t.sqlite")),
                                            QString::fromLatin1(kDatabase));
        // The names come from the rankings table, so the connection has to be in the session
        // first.
        LoadPlayerNames(session());
    }
    void TearDown() override { resetSession(); }

    test::TempDir dir;
    RecordingDialogs dialogs;
};

TEST_F(RecalculateStatisticsTest, RecalculatesOnTheSessionAndClosesItsWindow) {
    session().settings.gameLimit = -3;  // counts as 0
    ASSERT_TRUE(RecalculateStatistics());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(waitWindowOpen());
    db::Database& conn = session().db();
    // One row for Ann and one for Bob.
    EXPECT_EQ(conn.scalar(QStringLiteral("select count(*) from added_players")).toInt(), 2);
    // Ann won the only game 2-1, so one win out of one game gives 100.0%. That single game is
    // enough because the limit counts as 0.
    EXPECT_EQ(conn.scalar(QStringLiteral("select s18 from added_misc")).toString(),
              QStringLiteral("Ann (100.0%)"));
}

TEST_F(RecalculateStatisticsTest, AFailureSaysWhatFailedAndKeepsThePreviousTables) {
    ASSERT_TRUE(RecalculateStatistics());
    db::Database& conn = session().db();
    const QVariant before = conn.scalar(QStringLiteral("select s00 from added_misc"));
    // The second run now fails when it reads scores, and the message must contain that name.
    conn.execute(QStringLiteral("alter table scores rename to scores_gone"));

    EXPECT_FALSE(RecalculateStatistics());
    EXPECT_FALSE(waitWindowOpen());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Critical error!"));
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("scores")))
        << dialogs.messages[0].text.toStdString();
    // The old tables are still there to read, yet the session must not call them current after the
    // failure.
    EXPECT_FALSE(session().statsCurrent);
    EXPECT_EQ(conn.scalar(QStringLiteral("select s00 from added_misc")), before);
    EXPECT_EQ(conn.scalar(QStringLiteral("select count(*) from added_players")).toInt(), 2);
}

TEST(frmWait, ShowsBarPercentageAndSeconds) {
    // At 15 twips per pixel, 2925 x 2430 twips become 195 x 162 pixels.
    ui::setTwipsPerPixel(15);
    frmWait w;
    EXPECT_EQ(w.size(), QSize(195, 162));  // 2925 x 2430 twips
    EXPECT_EQ(w.lblCounter->text(), QStringLiteral("00%"));
    EXPECT_EQ(w.lblSecs->text(), QStringLiteral("00''"));
    EXPECT_EQ(w.Label1[0]->text(), QStringLiteral("Please wait..."));
    EXPECT_EQ(w.Label1[1]->text(),
              QStringLiteral("A new version of the OrvexTDB was found and is being processed."));
    EXPECT_EQ(w.picProgress->width(), 199);  // 2985 twips

    struct Case {
        int counter, denominator;
        double seconds;
        const char* percent;
        const char* secs;
        int barTwips;
    };
    // The bar is 2985 twips times counter over denominator, rounded. For 3 of 8 that is 1119.375,
    // so 1119, and 37.5 per cent shows as 38%.
    const Case cases[] = {
        {1, 802, 0.4, "00%", "0.40''", 4},     // below one half per cent
        {3, 8, -0.4, "38%", "-0.40''", 1119},  // the start was rounded up
        {6, 8, 12.345, "75%", "12.35''", 2239},
        {600, 600, 1234.5, "100%", "1234.50''", 2985},
    };
    for (const Case& c : cases) {
        w.showProgress(c.counter, c.denominator, c.seconds);
        EXPECT_EQ(w.lblCounter->text(), QString::fromLatin1(c.percent));
        EXPECT_EQ(w.lblSecs->text(), QString::fromLatin1(c.secs));
        EXPECT_EQ(w.lblProgress->width(), ui::twipsToPixels(c.barTwips)) << c.counter;
    }
    w.setBarColour(frmWait::kPass2Colour);
    EXPECT_EQ(w.lblProgress->palette().color(QPalette::Window), QColor(0, 0x80, 0));
    // The scale outlives the window, so it goes back to 0 before other tests run.
    ui::setTwipsPerPixel(0);
}

}  // namespace

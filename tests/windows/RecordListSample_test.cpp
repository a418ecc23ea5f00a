// The record lists on a generated sample: the figures read in grouped
// queries agree, player by player, with the per-player queries that define
// them; and every code fills the window in order and numbered.
#include <gtest/gtest.h>

#include "SampleDb.h"
#include "engine/recalc/Recalculation.h"
#include "platform/text/Numbers.h"
#include "windows/WindowsTestSupport.h"
#include "windows/frmTop.h"
#include "windows/reads/RecordListReads.h"

using namespace orvex;

namespace {

// Checks the record lists against a generated database that is built once and shared by both tests
// through the engine's session, so a test must leave the data as it found it. The first test
// compares lists read straight from recordListRows with plain counts and sums for one player at a
// time. The second goes through the window, fills it for the codes 0 to 24 with and without the
// game limit, and checks the numbering and the order of the rows.
class RecordListSample : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir = new test::TempDir;
        const QString path = dir->file(QStringLiteral("sample.sqlite"));
        test::useRecalculatedSample(path, sample::Options{0.05, 11, 2012, 6});
    }
    static void TearDownTestSuite() {
        // The session works on the database inside this folder, so it is reset before the folder
        // is deleted.
        engine::resetSession();
        delete dir;
    }
    // A pointer, so that the folder is made and removed with the suite and not with the program's
    // static objects.
    static test::TempDir* dir;
};
test::TempDir* RecordListSample::dir = nullptr;

// The statement must hold exactly one placeholder, which takes the player's name.
qint64 perPlayer(const char* sql, const QString& player) {
    return engine::QueryLong(engine::session().db(), QString::fromLatin1(sql), {player});
}

TEST_F(RecordListSample, GroupedFiguresAgreeWithThePerPlayerQueries) {
    const QStringList& players = engine::session().arrPlayers;
    // Code 0 gives its figure in the games cell, the other lists used here in the value cell. A
    // limit of 0 keeps players with few games in, so row i is the same player in these lists; the
    // tournaments won are the exception.
    const auto games =
        windows::recordListRows(engine::session().db(), engine::session().arrPlayers, 0, 0);
    const auto goals =
        windows::recordListRows(engine::session().db(), engine::session().arrPlayers, 5, 0);
    const auto against =
        windows::recordListRows(engine::session().db(), engine::session().arrPlayers, 6, 0);
    const auto wins =
        windows::recordListRows(engine::session().db(), engine::session().arrPlayers, 7, 0);
    const auto draws =
        windows::recordListRows(engine::session().db(), engine::session().arrPlayers, 8, 0);
    const auto losses =
        windows::recordListRows(engine::session().db(), engine::session().arrPlayers, 9, 0);
    const auto titles =
        windows::recordListRows(engine::session().db(), engine::session().arrPlayers, 13, 0);
    // arrPlayers has one entry more than there are rows; the loop runs over the rows and so leaves
    // the last entry out.
    ASSERT_EQ(games.size(), static_cast<size_t>(players.size() - 1));
    // The list of code 13 holds winners alone, so its rows do not line up with the others and are
    // looked up by name; a missing name counts as 0.
    QHash<QString, QString> won;
    for (const auto& r : titles) won.insert(r.player, r.value);
    int checked = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        const QString& p = players.at(static_cast<qsizetype>(i));
        ASSERT_EQ(games[i].player, p);
        const qint64 g = perPlayer("select count(*) from scores where \"TEAM A\" = ?", p) +
                         perPlayer("select count(*) from scores where \"TEAM B\" = ?", p);
        EXPECT_EQ(games[i].games.toLongLong(), g) << p.toStdString();
        // Players without games are left out of the comparisons below and of the count.
        if (g < 1) continue;
        ++checked;
        // A is the goals of TEAM A and B those of TEAM B, so a player's own goals are A at home
        // and B away; the goals against are the reverse.
        EXPECT_EQ(goals[i].value.toLongLong(),
                  perPlayer("select sum(A) from scores where \"TEAM A\" = ?", p) +
                      perPlayer("select sum(B) from scores where \"TEAM B\" = ?", p));
        EXPECT_EQ(against[i].value.toLongLong(),
                  perPlayer("select sum(B) from scores where \"TEAM A\" = ?", p) +
                      perPlayer("select sum(A) from scores where \"TEAM B\" = ?", p));
        EXPECT_EQ(wins[i].value.toLongLong(),
                  perPlayer("select count(*) from scores where \"TEAM A\" = ? and A > B", p) +
                      perPlayer("select count(*) from scores where \"TEAM B\" = ? and B > A", p));
        EXPECT_EQ(draws[i].value.toLongLong(),
                  perPlayer("select count(*) from scores where \"TEAM A\" = ? and A = B", p) +
                      perPlayer("select count(*) from scores where \"TEAM B\" = ? and B = A", p));
        EXPECT_EQ(losses[i].value.toLongLong(),
                  perPlayer("select count(*) from scores where \"TEAM A\" = ? and A < B", p) +
                      perPlayer("select count(*) from scores where \"TEAM B\" = ? and B < A", p));
        const qint64 t = perPlayer("select count(*) from tables where player = ? and p = 1", p);
        EXPECT_EQ(won.value(p, QStringLiteral("0")).toLongLong(), t) << p.toStdString();
    }
    // Without this the test would pass on a sample in which hardly anyone has played.
    EXPECT_GT(checked, 20);
}

TEST_F(RecordListSample, EveryCodeFillsInOrderAndNumbered) {
    // Put back to 0 at the end, as the setting lives outside the window and would carry over into
    // later tests.
    ui::setTwipsPerPixel(15);
    for (int code = 0; code < 25; ++code) {
        windows::frmTop w;
        w.Init(engine::session().db(), static_cast<qint16>(code));
        // The order matters: the first pass reads the window as Init filled it, and the click at
        // its end switches the limit for the second.
        for (const bool limited : {true, false}) {
            const ui::FlexGrid* g = w.grdTop;
            // The sample has few games in double figures, perhaps none.
            static const char* const kStored[] = {"doublescored", "doubleconceded",
                                                  "activityrating"};
            // These codes list stored figures above 0, so the rows below the header must match
            // that count, which may be 0. Code 24 takes kStored[2], activityrating. The same count
            // is expected in both passes, as the limit has no effect here.
            if (code >= 22)
                EXPECT_EQ(g->Rows() - 1,
                          engine::QueryLong(engine::session().db(),
                                            QStringLiteral("select count(*) from added_players "
                                                           "where %1 > 0")
                                                .arg(QString::fromLatin1(kStored[code - 22]))));
            else
                EXPECT_GT(g->Rows(), 1) << code << limited;
            // The most first, but for the lowest averages of the best
            // defence and the worst attack; the games of code 0 stand in
            // column 3.
            const int figure = code == 0 ? 3 : 2;
            const bool ascending = code == 2 || code == 3;
            for (int r = 1; r < g->Rows(); ++r) {
                EXPECT_EQ(g->TextMatrix(r, 0), QString::number(r));
                if (r == 1) continue;
                // Compared as numbers, since as text 9 would come after 10. Equal neighbours are
                // allowed, and a cell that is no number counts as 0.
                const double prev = text::parseNumber(g->TextMatrix(r - 1, figure)).value_or(0);
                const double here = text::parseNumber(g->TextMatrix(r, figure)).value_or(0);
                if (ascending)
                    EXPECT_LE(prev, here) << code;
                else
                    EXPECT_GE(prev, here) << code;
            }
            if (limited) w.chkLimit->click();
        }
    }
    ui::setTwipsPerPixel(0);
}

}  // namespace

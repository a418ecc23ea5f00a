// The detail windows on a generated sample with its statistics computed:
// their lists agree with the stored statistics and with the games.
#include <gtest/gtest.h>

#include "SampleDb.h"
#include "engine/recalc/Recalculation.h"
#include "windows/WindowsTestSupport.h"
#include "windows/frmGames.h"
#include "windows/frmOpponents.h"
#include "windows/frmPositions.h"
#include "windows/frmVSTheWorld.h"

using namespace orvex;

namespace {

// Generates one sample database for the whole suite, then checks the detail windows against SQL
// counts taken straight from that database. The suite's setup writes the file and computes its
// statistics once; before each test the session is reset and the same file opened again. For a
// selection of players, each window is filled through Init and its data rows are compared with
// what the query returns.
class WindowsSampleTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir = new test::TempDir;
        path = dir->file(QStringLiteral("sample.sqlite"));
        test::useRecalculatedSample(path, sample::Options{0.05, 11, 2012, 6});
    }
    static void TearDownTestSuite() {
        // The session goes first, so that its connection is not left on a file in the directory
        // deleted next.
        engine::resetSession();
        delete dir;
    }
    void SetUp() override {
        // Pinned before the test body makes a window, as the other window tests do.
        ui::setTwipsPerPixel(15);
        engine::resetSession();
        // Opening is enough here: the statistics were stored in the file by the suite's setup. The
        // names are loaded from this connection, so it must come first.
        engine::session().conn = db::Database::open(path);
        engine::LoadPlayerNames(engine::session());
    }
    // The players with the most games, and some with few.
    static QStringList players() {
        QStringList names;
        db::Recordset rs = engine::session().db().query(QStringLiteral(
            "select name from added_players order by won + drawn + lost desc, name"));
        // Takes indexes 0 to 4, then 7, 14, 21 and so on; 20 rows give seven names. The name as
        // second sort key keeps the choice the same when players have equally many games.
        for (int i = 0; !rs.eof(); rs.moveNext(), ++i)
            if (i < 5 || i % 7 == 0) names << rs.field(0).toString();
        return names;
    }
    static qint32 count(const QString& sql, const QVariantList& params) {
        return engine::QueryLong(engine::session().db(), sql, params);
    }

    static inline test::TempDir* dir = nullptr;
    static inline QString path;
    RecordingDialogs dialogs;
};

TEST_F(WindowsSampleTest, ListsAgreeWithTheStoredStatisticsAndTheGames) {
    const QStringList names = players();
    // More than five names needs at least eight stored players, as index 7 is the first one taken
    // after the top five.
    ASSERT_GT(names.size(), 5);
    for (const QString& name : names) {
        // A failed EXPECT lets the loop go on, so the trace tells which player it was.
        SCOPED_TRACE(name.toStdString());
        // Easiest and hardest opponent for: the stored counts.
        windows::frmOpponents opponents;
        opponents.Init(engine::session().db(), name);
        opponents.cmbOrder->setListIndex(windows::kEasiestOpponentFor);
        // Row 0 is the header, hence the 1 taken off here and in the counts below.
        EXPECT_EQ(
            opponents.grdOpponents->Rows() - 1,
            count(QStringLiteral("select easiestfor from added_players where name = ?"), {name}));
        opponents.cmbOrder->setListIndex(windows::kHardestOpponentFor);
        EXPECT_EQ(
            opponents.grdOpponents->Rows() - 1,
            count(QStringLiteral("select hardestfor from added_players where name = ?"), {name}));

        // All games: the games of listed tournaments, on either side; home
        // and away together make them up.
        const qint32 listed =
            count(QStringLiteral("select count(*) from scores s join \"tournament players\" tp "
                                 "on tp.tournament = s.tournament "
                                 "where s.\"TEAM A\" = ?1 or s.\"TEAM B\" = ?1"),
                  {name});
        windows::frmGames games;
        games.Init(engine::session().db(), name, windows::kAllGames);
        EXPECT_EQ(games.grdGames->Rows() - 1, listed);
        // Starts below zero so that a first row of 0 passes; equal neighbours are allowed, as
        // games of one tournament share its number.
        int previous = -1;
        for (int r = 1; r < games.grdGames->Rows(); ++r) {
            const int chrono = games.grdGames->TextMatrix(r, 12).toInt();
            EXPECT_GE(chrono, previous);
            previous = chrono;
        }
        games.Init(engine::session().db(), name, windows::kHomeGames);
        // Kept before the next Init, which fills the same grid again with the away games.
        const int home = games.grdGames->Rows() - 1;
        games.Init(engine::session().db(), name, windows::kAwayGames);
        EXPECT_EQ(home + games.grdGames->Rows() - 1, listed);

        // Against the world: every game against a player with a country,
        // in one country's row.
        windows::frmVSTheWorld vs;
        vs.Init(engine::session().db(), name);
        qint32 total = 0;
        for (int r = 1; r < vs.grdTable->Rows(); ++r)
            total += vs.grdTable->TextMatrix(r, 2).toInt();
        EXPECT_EQ(total, count(QStringLiteral("select count(*) from scores s join rankings r on "
                                              "(s.\"TEAM A\" = ?1 and s.\"TEAM B\" = r.player) or "
                                              "(s.\"TEAM B\" = ?1 and s.\"TEAM A\" = r.player) "
                                              "where r.country is not null"),
                               {name}));

        // Positions: one row per tournament of his with a known size.
        windows::frmPositions positions;
        positions.Init(engine::session().db(), name);
        EXPECT_EQ(positions.grdPos->Rows() - 1,
                  count(QStringLiteral("select count(*) from tables t join \"tournament players\" "
                                       "tp on tp.tournament = t.tournament where t.player = ?"),
                        {name}));
    }
}

}  // namespace

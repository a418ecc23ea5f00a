#include "DetailWindows.h"

#include <sqlite3.h>

#include <QTemporaryDir>

#include "engine/Queries.h"
#include "engine/Session.h"
#include "engine/Upkeep.h"
#include "platform/dialogs/Dialogs.h"
#include "windows/frmGames.h"
#include "windows/frmTop.h"

namespace orvex::bench {

namespace {

// One read of every game, the given fields of each as SQLite holds them:
// what the window's read cannot do without.
void readGames(db::Database& db, const char* fields) {
    qint64 bytes = 0;
    db::Statement st =
        db.prepare(QStringLiteral("select %1 from scores").arg(QLatin1String(fields)));
    while (st.step())
        for (int c = 0; c < st.columnCount(); ++c) bytes += sqlite3_column_bytes(st.handle(), c);
}

Row windowRow(const Sample& s, const QString& what, const Paired& p, double boundMs) {
    Row r;
    r.what = what;
    r.scale = QString::number(s.scale);
    r.players = s.summary.players;
    r.games = s.summary.games;
    r.measured = ms(p.a);
    r.floor = ms(p.b);
    r.ratio = times(p.ratio);
    r.bound = QStringLiteral("< %1").arg(ms(boundMs));
    r.within = p.a < boundMs;
    return r;
}

}  // namespace

void detailWindowRows(const std::vector<Sample>& samples, int runs, std::vector<Row>& rows) {
    QTemporaryDir folder;
    engine::session().appFolderOverride = folder.path() + QLatin1Char('/');
    RecordingDialogs dialogs;
    for (const Sample& s : samples) {
        // The sample as the program finds it after its start: the statistics
        // made (by orvex-recalc, so that this process's memory is as a
        // start leaves it, not as a recalculation does) and the players'
        // table kept up, which makes the indexes the reads use.
        const QString copy = copyOf(s.path, QStringLiteral(".windows"));
        if (peakMemoryMiB(QStringLiteral("orvex-recalc"), {copy}) < 0)
            throw std::runtime_error("orvex-recalc failed on the sample");
        engine::resetSession();
        engine::Session& session = engine::session();
        session.appFolderOverride = folder.path() + QLatin1Char('/');
        session.conn = db::Database::open(copy);
        db::Database& db = *session.conn;
        engine::LoadPlayerNames(session);
        if (!engine::RunRankingsUpkeep(db))
            throw std::runtime_error("the upkeep of the players' table failed");

        // The window filled as the Country Stats view fills it: Init reads,
        // fills the grid and numbers it.
        windows::frmGames games;
        const Paired country = pairedMs(
            runs,
            [&] { games.Init(db, QStringLiteral("Germany"), windows::kGamesVsOtherCountries); },
            [&] { readGames(db, "id, \"TEAM A\", \"TEAM B\", A, B, tournament"); });
        rows.push_back(
            windowRow(s, QStringLiteral("Country Stats \"Games\" window, Germany"), country, 100));

        // Every code's list as "List all" opens it; the slowest one counts.
        Paired slowest;
        qint16 slowestCode = 0;
        for (qint16 code = 0; code < 25; ++code) {
            const Paired list = pairedMs(
                runs,
                [&] {
                    windows::frmTop window;
                    window.Init(db, code);
                },
                [&] { readGames(db, "\"TEAM A\", \"TEAM B\", A, B"); });
            if (list.a > slowest.a) {
                slowest = list;
                slowestCode = code;
            }
        }
        rows.push_back(
            windowRow(s, QStringLiteral("record list window, slowest code (%1)").arg(slowestCode),
                      slowest, 50));
    }
    engine::resetSession();
}

}  // namespace orvex::bench

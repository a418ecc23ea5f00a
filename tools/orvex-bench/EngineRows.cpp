// The engine's rows: the statistics recalculation against one plain read of
// every row of the tables it reads, how it grows with the data, the memory
// of the orvex-recalc process, and the start-up work that needs no window
// (opening, Rankings.dat, the player list, the derived tables' check, the
// newest month, the settings file and the players' table upkeep), and the
// making of the small sample the tests use.

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "Bench.h"
#include "engine/Connection.h"
#include "engine/Queries.h"
#include "engine/Recalculation.h"
#include "engine/Session.h"
#include "engine/Settings.h"
#include "engine/Upkeep.h"
#include "platform/db/AccessImport.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Dialogs.h"

namespace orvex::bench {

namespace {

// Every field of every row, as a view reading the table would.
qint64 readAll(db::Database& conn, const QString& table) {
    qint64 cells = 0;
    db::Recordset r = conn.query(QStringLiteral("select * from %1").arg(db::quotedName(table)));
    const int n = r.fieldCount();
    for (; !r.eof(); r.moveNext())
        for (int i = 0; i < n; ++i)
            if (!r.field(i).isNull()) ++cells;
    return cells;
}

void plainRead(db::Database& conn) {
    for (const char* table : {"scores", "tables", "tournament players", "rankings"})
        readAll(conn, QString::fromLatin1(table));
}

// What a start does before the main window: the settings file, the
// database opened, Rankings.dat, the player list, whether the derived
// tables stand, the newest month and the upkeep of the players' table.
void startUp(const QString& path) {
    engine::Session& s = engine::session();
    s.settings.dbPath = path;
    engine::computeStamp(path);
    // Opened as the program opens it: the full check runs only on a file
    // that changed since the program last checked or wrote it.
    engine::OpenDatabase();
    db::Database& conn = s.db();
    engine::WriteRankingsSnapshot(conn);
    s.arrPlayers = engine::readPlayerNames(conn);
    engine::TableExists(conn, QStringLiteral("added_players"));
    engine::TableExists(conn, QStringLiteral("added_misc"));
    engine::SaveSettings();
    engine::GetLatestRankingColumn(conn);
    const bool upkept = engine::RunRankingsUpkeep(conn);
    engine::CloseDatabase();
    if (!upkept) {
        const auto* shown = dynamic_cast<RecordingDialogs*>(&Dialogs::current());
        throw std::runtime_error(shown && !shown->messages.empty()
                                     ? shown->messages.back().text.toStdString()
                                     : std::string("the upkeep of the players' table failed"));
    }
}

QByteArray fileHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

Row row(const Sample& s, const QString& what) {
    Row r;
    r.what = what;
    r.scale = QString::number(s.scale);
    r.players = s.summary.players;
    r.games = s.summary.games;
    return r;
}

// A row of two timings taken in turn, within when their ratio is at most
// `bound`.
Row pairedRow(const Sample& s, const QString& what, const Paired& p, double bound) {
    Row r = row(s, what);
    r.measured = ms(p.a);
    r.floor = ms(p.b);
    r.ratio = times(p.ratio);
    r.bound = QStringLiteral("≤ %1×").arg(bound);
    r.within = p.ratio <= bound;
    return r;
}

}  // namespace

void engineRows(const std::vector<Sample>& samples, int runs, std::vector<Row>& rows) {
    // Rankings.dat and the settings file go to a folder of their own; a
    // failed upkeep's message is kept, not shown.
    QTemporaryDir folder;
    engine::session().appFolderOverride = folder.path() + QLatin1Char('/');
    RecordingDialogs dialogs;

    // Each sample's copy, open, with its player list.
    struct Open {
        QString path;
        std::unique_ptr<db::Database> conn;
        QStringList arrPlayers;
    };
    std::map<double, Open> open;
    for (const Sample& s : samples) {
        Open& o = open[s.scale];
        o.path = copyOf(s.path, QStringLiteral(".recalc"));
        o.conn = db::Database::open(o.path);
        o.arrPlayers = engine::readPlayerNames(*o.conn);
    }
    auto recalculation = [](Open& o) {
        return [&o] { engine::recalculateStatistics(*o.conn, o.arrPlayers, 30); };
    };

    for (const Sample& s : samples) {
        Open& o = open[s.scale];
        rows.push_back(pairedRow(s, QStringLiteral("recalculation against a plain read"),
                                 pairedMs(runs, recalculation(o), [&o] { plainRead(*o.conn); }),
                                 3));
    }
    // Twice the games and players.
    for (const Sample& s : samples) {
        const auto half = open.find(s.scale / 2);
        if (half == open.end()) continue;
        rows.push_back(pairedRow(
            s, QStringLiteral("recalculation, twice the data of scale %1").arg(s.scale / 2),
            pairedMs(runs, recalculation(open[s.scale]), recalculation(half->second)), 2.2));
    }
    for (auto& [scale, o] : open) {
        o.conn.reset();
        QFile::remove(o.path);
    }

    for (const Sample& s : samples) {
        const QString work = copyOf(s.path, QStringLiteral(".process"));
        const double peak = peakMemoryMiB(QStringLiteral("orvex-recalc"), {work});
        QFile::remove(work);
        Row m = row(s, QStringLiteral("orvex-recalc peak memory"));
        m.measured =
            peak < 0 ? QStringLiteral("failed") : QStringLiteral("%1 MiB").arg(peak, 0, 'f', 0);
        m.bound = QStringLiteral("< 100 MiB");
        m.within = peak >= 0 && peak < 100;
        rows.push_back(m);
    }

    for (const Sample& s : samples) {
        const QString work = copyOf(s.path, QStringLiteral(".start"));
        // The first start after the maintainer's changes brings the table
        // up to date; every later start finds nothing to change.
        QElapsedTimer first;
        first.start();
        startUp(work);
        const double firstMs = static_cast<double>(first.nsecsElapsed()) / 1e6;
        const QByteArray before = fileHash(work);
        const double again = medianMs(runs, [&] { startUp(work); });
        const bool unchanged = fileHash(work) == before;

        Row r = row(s, QStringLiteral("start-up without a window, first after a change"));
        r.measured = ms(firstMs);
        r.bound = QStringLiteral("< 500 ms");
        r.within = firstMs < 500;
        rows.push_back(r);
        Row a = row(s, QStringLiteral("start-up without a window, nothing changed"));
        a.measured = ms(again);
        a.bound = QStringLiteral("< 500 ms, file unchanged");
        a.within = again < 500 && unchanged;
        if (!unchanged) a.measured += QStringLiteral(", file written");
        rows.push_back(a);
        QFile::remove(work);
    }
    engine::session().appFolderOverride.clear();

    // The small sample the tests make again and again.
    const QString small = folder.filePath(QStringLiteral("small.sqlite"));
    sample::Summary summary;
    const double make = medianMs(runs, [&] {
        summary = sample::generate(small, sample::Options{0.05, 1, 2012, 1});
    });
    Row r;
    r.what = QStringLiteral("sample database made");
    r.scale = QStringLiteral("0.05");
    r.players = summary.players;
    r.games = summary.games;
    r.measured = ms(make);
    r.bound = QStringLiteral("< 3000 ms");
    r.within = make < 3000;
    rows.push_back(r);
}

}  // namespace orvex::bench

// The engine's rows: the statistics recalculation against one plain read of
// every row of the tables it reads, how it grows with the data, the memory
// of the orvex-recalc process, and the start-up work that needs no window
// (opening, Rankings.dat, the player list, the derived tables' check, the
// newest month, the settings file and the players' table upkeep), and the
// making of the small sample the tests use.

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "Bench.h"
#include "engine/Connection.h"
#include "engine/Queries.h"
#include "engine/Session.h"
#include "engine/Settings.h"
#include "engine/Upkeep.h"
#include "engine/recalc/Recalculation.h"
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

// What a maintainer does between two starts: a game added to the file
// with a tool of his own, which leaves the program no record of the write.
void addGame(const QString& path) {
    const std::unique_ptr<db::Database> conn = db::Database::open(path);
    db::Transaction t(*conn);
    conn->execute(
        QStringLiteral("insert into scores (tournament, phase, [TEAM A], [TEAM B], A, B, EXTRA) "
                       "select tournament, phase, [TEAM A], [TEAM B], A, B, EXTRA from scores "
                       "where id = (select max(id) from scores)"));
    t.commit();
}

// A row of two timings taken in turn, within when their ratio is at most
// `bound`.
Row pairedRow(const Sample& s, const QString& what, const Paired& p, double bound) {
    Row r = sampleRow(s, what);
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
        Row m = sampleRow(s, QStringLiteral("orvex-recalc peak memory"));
        m.measured =
            peak < 0 ? QStringLiteral("failed") : QStringLiteral("%1 MiB").arg(peak, 0, 'f', 0);
        m.bound = QStringLiteral("< 100 MiB");
        m.within = peak >= 0 && peak < 100;
        rows.push_back(m);
    }

    std::vector<std::vector<Row>> starts;
    for (const Sample& s : samples) {
        const QString work = s.path + QStringLiteral(".start");
        // A file the program never opened: its read indexes are built and
        // the full check runs. Each run on a fresh copy.
        const Timing first = timeAction(
            runs, [&] { copyOf(s.path, QStringLiteral(".start")); }, [&] { startUp(work); });
        // The start users make every day: nothing changed since the last.
        const QByteArray before = fileHash(work);
        const double again = medianMs(runs, [&] { startUp(work); });
        const bool unchanged = fileHash(work) == before;
        // The first start after the maintainer's changes: the full check of
        // the changed file, and the players' table brought up to date.
        const Timing changed = timeAction(
            runs, [&] { addGame(work); }, [&] { startUp(work); });

        Row a = sampleRow(s, QStringLiteral("start-up without a window, usual start, nothing "
                                            "changed"));
        a.measured = ms(again);
        a.bound = QStringLiteral("< 500 ms, file unchanged");
        a.within = again < 500 && unchanged;
        if (!unchanged) a.measured += QStringLiteral(", file written");
        const QString checked = QStringLiteral("information (full check of a changed file)");
        starts.push_back(
            {a,
             informationRow(s,
                            QStringLiteral("start-up without a window, first start ever on a "
                                           "file (indexes built)"),
                            ms(first.median), checked),
             informationRow(s,
                            QStringLiteral("start-up without a window, start after a "
                                           "maintainer added games (full check)"),
                            ms(changed.median), checked)});
        QFile::remove(work);
    }
    addByKind(starts, rows);
    engine::session().appFolderOverride.clear();

    // The small sample the tests make again and again.
    const QString small = folder.filePath(QStringLiteral("small.sqlite"));
    sample::Summary summary;
    const double make = medianMs(runs, [&] {
        summary = sample::generate(small, sample::Options{0.05, 1, kSampleYear, kSampleMonth});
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

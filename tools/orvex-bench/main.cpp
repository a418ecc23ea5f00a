// orvex-bench [--runs N] [--scales 1,2,4]
// Generates sample databases at the given scales and times, on each, the
// statistics recalculation against one full read of scores, tables and
// rankings and against the start-up work that needs no window (opening the
// file, the player list, the newest monthly column). Prints a Markdown
// table of the medians.

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "SampleDb.h"
#include "TournamentPages.h"
#include "WindowRows.h"
#include "engine/Queries.h"
#include "engine/Recalculation.h"
#include "engine/Session.h"
#include "platform/db/Database.h"

using namespace orvex;

namespace {

double medianMs(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Every field of every row, as a view reading the table would.
qint64 readAll(db::Database& conn, const QString& table) {
    qint64 cells = 0;
    db::Recordset r = conn.query(QStringLiteral("select * from %1").arg(table));
    const int n = r.fieldCount();
    while (!r.eof()) {
        for (int i = 0; i < n; ++i)
            if (!r.field(i).isNull()) ++cells;
        r.moveNext();
    }
    return cells;
}

}  // namespace

int main(int argc, char** argv) {
    // The window rows run offscreen unless a display is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 5;
    std::vector<double> scales{1, 2, 4};
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size()) {
            runs = std::max(1, args[++i].toInt());
        } else if (args[i] == QLatin1String("--scales") && i + 1 < args.size()) {
            scales.clear();
            for (const QString& s : args[++i].split(QLatin1Char(',')))
                scales.push_back(s.toDouble());
        } else {
            std::fprintf(stderr, "usage: orvex-bench [--runs N] [--scales 1,2,4]\n");
            return 2;
        }
    }

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "orvex-bench: no temporary folder\n");
        return 1;
    }
    std::printf(
        "| scale | players | games | recalculation (ms) | full read of scores, tables, rankings "
        "(ms) | "
        "start-up without window (ms) | recalculation / read |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|\n");
    try {
        for (double scale : scales) {
            const QString path = dir.filePath(QStringLiteral("sample-%1.sqlite").arg(scale));
            const sample::Summary summary =
                sample::generate(path, sample::Options{scale, 1, 2012, 1});
            engine::Session& s = engine::session();

            // Opened as the program opens it: the full check runs once, when
            // the file is new, and not at the starts timed.
            db::OpenOptions opening;
            opening.fullCheck = db::FullCheck::WhenChanged;
            opening.checkRecord = dir.filePath(QStringLiteral("checked"));
            db::Database::open(path, opening);
            const double startup = medianMs(runs, [&] {
                engine::resetSession();
                engine::session().conn = db::Database::open(path, opening);
                engine::LoadPlayerNames(engine::session());
                engine::GetLatestRankingColumn(*engine::session().conn);
            });
            db::Database& conn = *s.conn;
            const double read = medianMs(runs, [&] {
                readAll(conn, QStringLiteral("scores"));
                readAll(conn, QStringLiteral("tables"));
                readAll(conn, QStringLiteral("rankings"));
            });
            const double recalc = medianMs(runs, [&] {
                engine::recalculateStatistics(conn, s.arrPlayers, s.settings.gameLimit);
            });
            std::printf("| %g | %d | %d | %.0f | %.0f | %.0f | %.1f |\n", scale, summary.players,
                        summary.games, recalc, read, startup, recalc / read);
            std::fflush(stdout);
            engine::resetSession();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvex-bench: %s\n", e.what());
        return 1;
    }
    if (!bench::printTournamentPageRows(scales, runs)) return 1;
    return bench::printWindowRows(scales, runs) ? 0 : 1;
}

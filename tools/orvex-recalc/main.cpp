// orvex-recalc [--game-limit N] DBFILE
// Recalculates added_players and added_misc of a tournament database in
// place (an Access file: in its SQLite working copy, made or refreshed
// first), as the program does when its statistics are stale, and prints the
// time it took and the most memory it held. Nothing of the program's start-up runs: no settings
// file, no upkeep of the players' table.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "FileSizeLimit.h"
#include "engine/Queries.h"
#include "engine/recalc/Recalculation.h"
#include "platform/db/AccessImport.h"
#include "platform/db/Database.h"

namespace {

// The most memory the process has held, as the system counts it for this
// program alone; 0 where the system does not tell.
long peakMemoryMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong() / 1024;
    return 0;
}

// The recalculation of path failed for reason; nothing of it was kept.
int failed(const QString& path, const QString& reason) {
    std::fprintf(stderr, "orvex-recalc: %s: the statistics could not be recalculated: %s\n",
                 qPrintable(path), qPrintable(reason));
    return 1;
}

int usage() {
    std::fprintf(stderr, "usage: orvex-recalc [--game-limit N] DBFILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    orvex::tools::reportWritesPastTheFileSizeLimit();
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int gameLimit = 30;
    QString path;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--game-limit")) {
            if (i + 1 >= args.size()) return usage();
            bool ok = false;
            gameLimit = args[++i].toInt(&ok);
            if (!ok || gameLimit > 32767 || gameLimit < -32768) {
                std::fprintf(stderr, "orvex-recalc: --game-limit needs a whole number\n");
                return 2;
            }
        } else if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            usage();
            return 0;
        } else if (a.startsWith(QLatin1Char('-')) || !path.isEmpty()) {
            return usage();
        } else {
            path = a;
        }
    }
    if (path.isEmpty()) return usage();

    using namespace orvex;
    try {
        QElapsedTimer clock;
        clock.start();
        // A SQLite file is recalculated in place, an Access file in its
        // working copy; either is checked whole first, every time.
        db::ImportOptions options;
        options.open.fullCheck = db::FullCheck::Always;
        const std::unique_ptr<db::Database> conn = db::openDatabaseFile(path, options);
        const QStringList arrPlayers = engine::readPlayerNames(*conn);
        const qint64 opened = clock.elapsed();
        engine::recalculateStatistics(*conn, arrPlayers, gameLimit);
        const qint64 total = clock.elapsed();
        std::printf("%s: %lld players recalculated in %.3f s (opening and player list %.3f s)",
                    qPrintable(path), static_cast<long long>(arrPlayers.size() - 1),
                    (total - opened) / 1000.0, opened / 1000.0);
        if (const long peak = peakMemoryMiB()) std::printf(", peak memory %ld MiB", peak);
        std::printf("\n");
    } catch (const db::Error& e) {
        return failed(path, e.message() + tools::fileSizeLimitNote(e.code()));
    } catch (const std::exception& e) {
        return failed(path, QString::fromUtf8(e.what()));
    }
    return 0;
}

#include "DetailWindows.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "Bench.h"
#include "SampleDb.h"
#include "engine/Queries.h"
#include "engine/Recalculation.h"
#include "engine/Session.h"
#include "windows/frmGames.h"
#include "windows/frmTop.h"

namespace orvex::bench {

namespace {

struct WindowFigures {
    int players = 0, games = 0;
    QString biggest;  // the country with the most players
    double germany = 0, biggestCountry = 0;
    int slowestCode = 0;
    double slowestList = 0, fastestList = 0;
};

// The windows filled as the views fill them (Init, which reads, fills the
// grid, sorts and numbers it), on a sample with its statistics made.
WindowFigures measure(const QString& path, int runs) {
    engine::resetSession();
    engine::Session& s = engine::session();
    s.conn = db::Database::open(path);
    engine::LoadPlayerNames(s);
    engine::recalculateStatistics(*s.conn, s.arrPlayers, s.settings.gameLimit);
    db::Database& db = *s.conn;
    WindowFigures f;
    f.players = engine::QueryLong(db, QStringLiteral("select count(*) from rankings"));
    f.games = engine::QueryLong(db, QStringLiteral("select count(*) from scores"));
    f.biggest = db.scalar(QStringLiteral("select country from rankings where country is not "
                                         "null group by country order by count(*) desc"))
                    .toString();
    windows::frmGames games;
    const auto countryGames = [&](const QString& country) {
        return medianMs(runs, [&] { games.Init(db, country, windows::kGamesVsOtherCountries); });
    };
    f.germany = countryGames(QStringLiteral("Germany"));
    f.biggestCountry = countryGames(f.biggest);
    f.fastestList = 1e12;
    for (qint16 code = 0; code < 25; ++code) {
        const double ms = medianMs(runs, [&] {
            windows::frmTop list;
            list.Init(db, code);
        });
        if (ms > f.slowestList) {
            f.slowestList = ms;
            f.slowestCode = code;
        }
        f.fastestList = std::min(f.fastestList, ms);
    }
    engine::resetSession();
    return f;
}

}  // namespace

bool printDetailWindowRows(const std::vector<double>& scales, int runs) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "orvex-bench: no temporary folder\n");
        return false;
    }
    std::printf(
        "\nDetail windows, median ms\n\n| scale | players | games | Country Stats \"Games\", "
        "Germany | the same, largest country | record list, slowest code | record list, "
        "fastest code |\n|---:|---:|---:|---:|---:|---:|---:|\n");
    try {
        for (double scale : scales) {
            const QString path = dir.filePath(QStringLiteral("detail-%1.sqlite").arg(scale));
            sample::generate(path, sample::Options{scale, 1, 2012, 1});
            const WindowFigures f = measure(path, runs);
            std::printf("| %g | %d | %d | %.0f | %.0f (%s) | %.0f (code %d) | %.0f |\n", scale,
                        f.players, f.games, f.germany, f.biggestCountry, qPrintable(f.biggest),
                        f.slowestList, f.slowestCode, f.fastestList);
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvex-bench: %s\n", e.what());
        return false;
    }
    return true;
}

}  // namespace orvex::bench

#include "WindowRows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

#include "SampleDb.h"
#include "engine/Queries.h"
#include "engine/Recalculation.h"
#include "engine/Session.h"
#include "mainwindow/frmMain.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ProgramLook.h"
#include "platform/ui/Twips.h"
#include "views/players/RankingsView.h"

namespace orvex::bench {

namespace {

// The median and the slowest of runs timings, in milliseconds.
struct Timing {
    double median = 0;
    double slowest = 0;
};

Timing timeRuns(int runs, const std::function<void()>& before, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        before();
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

constexpr const char* kViewNames[] = {"Rankings",   "Player Stats", "Tournaments",
                                      "World Cups", "Misc Stats",   "Find Pair",
                                      "Options",    "Fantasy",      "Countries"};

struct WindowSize {
    const char* name;
    double widthTwips, heightTwips;
};
// The design size and the largest the size limit allows (at 15 twips a
// pixel).
constexpr WindowSize kSizes[] = {{"design 10950 x 9690", 10950, 9690},
                                 {"largest 24000 x 18000", 24000, 18000}};

// Prints the slide of every view (the layout, the slide and the parking of
// the other frames; the view's own refresh is not part of it), from the
// view before it, each view already shown once.
// The main window on a sample: its load (the views filled, the upkeep, the
// World Rankings shown) and the newest month's rankings filled again.
struct WindowFigures {
    double load = 0;
    double rankings = 0;
};

WindowFigures measureWindow(double scale, const QString& path, int runs) {
    RecordingDialogs dialogs;
    engine::resetSession();
    engine::Session& s = engine::session();
    s.conn = db::Database::open(path);
    engine::LoadPlayerNames(s);
    engine::recalculateStatistics(*s.conn, s.arrPlayers, s.settings.gameLimit);
    WindowFigures figures;
    mainwindow::frmMain w;
    QElapsedTimer loading;
    loading.start();
    w.Form_Load();
    figures.load = static_cast<double>(loading.nsecsElapsed()) / 1e6;
    w.show();
    figures.rankings = timeRuns(
                           runs, [] {}, [&] { w.rankings->LoadRankings(QString()); })
                           .median;
    for (const WindowSize& size : kSizes) {
        w.setOuterSizeTwips(size.widthTwips, size.heightTwips);
        QCoreApplication::processEvents();
        s.settings.optFrameAnimation = 0;
        for (int v = 0; v < 9; ++v) w.chbBar_Click(v);
        s.settings.optFrameAnimation = 1;
        std::printf("| %g | %s |", scale, size.name);
        double slowest = 0;
        for (int v = 0; v < 9; ++v) {
            const Timing t = timeRuns(
                runs,
                [&] {
                    s.settings.optFrameAnimation = 0;
                    w.chbBar_Click((v + 8) % 9);
                    s.settings.optFrameAnimation = 1;
                    QCoreApplication::processEvents();
                    w.CurrentFrame = static_cast<qint16>(v);
                },
                [&] { w.bringCurrentFrameIn(); });
            slowest = std::max(slowest, t.slowest);
            std::printf(" %.0f |", t.median);
        }
        std::printf(" %.0f |\n", slowest);
        std::fflush(stdout);
    }
    if (!dialogs.messages.empty())
        std::fprintf(stderr, "orvex-bench: the window showed \"%s\"\n",
                     qPrintable(dialogs.messages.front().text));
    w.hide();
    return figures;
}

void printGridFillRows(int runs) {
    constexpr int kRows = 5000;
    constexpr int kCols = 8;
    std::vector<QStringList> rows(kRows);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) rows[static_cast<size_t>(r)] << QString::number(r * c);
    ui::FlexGrid grid;
    grid.setCols(kCols);
    grid.resize(800, 600);
    grid.show();
    const auto cut = [&] { grid.setRows(1); };
    const auto cellByCell = [&] {
        grid.setRows(kRows + 1);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                grid.setTextMatrix(r + 1, c, rows[static_cast<size_t>(r)].at(c));
    };
    const Timing plain = timeRuns(runs, cut, cellByCell);
    const Timing guarded = timeRuns(runs, cut, [&] {
        ui::FlexGrid::FillGuard guard(grid);
        cellByCell();
    });
    const Timing bulk = timeRuns(runs, cut, [&] { grid.setDataRows(rows); });
    std::printf("| one cell at a time | %.0f |\n", plain.median);
    std::printf("| one cell at a time, repainting and events held back | %.0f |\n", guarded.median);
    std::printf("| all rows at once (setDataRows) | %.0f |\n", bulk.median);
    std::fflush(stdout);
}

}  // namespace

bool printWindowRows(const std::vector<double>& scales, int runs) {
    // The program's font: the windows' sizes were made for it.
    QApplication::setFont(ui::programFont());
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "orvex-bench: no temporary folder\n");
        return false;
    }
    try {
        std::printf("\nSlide of each view, median ms (the last column: the slowest run)\n\n");
        std::printf("| scale | window (twips) |");
        for (const char* name : kViewNames) std::printf(" %s |", name);
        std::printf(" slowest |\n|---:|---|");
        for (int v = 0; v < 10; ++v) std::printf("---:|");
        std::printf("\n");
        std::vector<std::pair<double, WindowFigures>> windows;
        for (double scale : scales) {
            const QString path = dir.filePath(QStringLiteral("window-%1.sqlite").arg(scale));
            sample::generate(path, sample::Options{scale, 1, 2012, 1});
            windows.emplace_back(scale, measureWindow(scale, path, runs));
            engine::resetSession();
        }
        std::printf(
            "\nMain window, ms\n\n| scale | load | World Rankings refilled |\n"
            "|---:|---:|---:|\n");
        for (const auto& [scale, figures] : windows)
            std::printf("| %g | %.0f | %.0f |\n", scale, figures.load, figures.rankings);
        std::printf("\nGrid fill of 5,000 x 8 cells, median ms\n\n| fill | ms |\n|---|---:|\n");
        printGridFillRows(runs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvex-bench: %s\n", e.what());
        return false;
    }
    return true;
}

}  // namespace orvex::bench

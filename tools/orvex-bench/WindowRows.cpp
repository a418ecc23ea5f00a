#include "WindowRows.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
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

// The samples' newest month: their games end there.
constexpr int kSampleYear = 2012;
constexpr int kSampleMonth = 1;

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
// World Rankings shown) and the newest month's rankings filled again. The
// clock stands in the sample's newest month, so that its players are active
// and the rankings list them.
struct WindowFigures {
    double load = 0;
    double rankings = 0;
    int ranked = 0;
};

WindowFigures measureWindow(double scale, const QString& path, int runs) {
    RecordingDialogs dialogs;
    engine::resetSession();
    engine::Session& s = engine::session();
    s.conn = db::Database::open(path);
    const auto clock = [] { return QDateTime(QDate(kSampleYear, kSampleMonth, 20), QTime(12, 0)); };
    s.conn->setClock(clock);
    s.clock = clock;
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
    figures.ranked = w.rankings->grdRankings->Rows() - 1;
    if (figures.ranked < 1)
        std::fprintf(stderr, "orvex-bench: the World Rankings of scale %g list no player\n", scale);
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

// The lines of a grid of the Country Stats games window's size at scale 8
// (a game a row, 13 columns of numbers, dates, names and countries), their
// texts made anew: a window fills its grid with the texts its read has just
// made, which nothing else holds, and the fill after it frees them.
std::vector<QStringList> gameLines() {
    constexpr int kRows = 41512;
    std::vector<QStringList> rows(kRows);
    for (int r = 0; r < kRows; ++r) {
        QStringList& line = rows[static_cast<size_t>(r)];
        line << QString::number(r + 1) << QString::number(100000 + r * 7)
             << QDate(2000, 1, 1).addDays(r % 4000).toString(Qt::ISODate)
             << QStringLiteral("Player %1").arg(r % 4800) << QStringLiteral("Germany")
             << QStringLiteral("Player %1").arg((r * 13) % 4800)
             << QStringLiteral("Country %1").arg(r % 60) << QString::number(r % 7)
             << QString::number((r * 3) % 5) << QStringLiteral("Tournament %1").arg(r % 3200)
             << QString::number(r % 9) << QString::number((r * 31) % 1000 / 10.0)
             << (r % 10 == 0 ? QStringLiteral("et") : QString());
    }
    return rows;
}

// That grid filled, refilled and sorted as the window does it, each figure
// with the repaint that follows.
void printLargeGridRows(int runs) {
    ui::FlexGrid grid;
    grid.setCols(13);
    grid.resize(800, 600);
    grid.show();
    std::vector<QStringList> next;
    const auto before = [&](bool filled) {
        return [&grid, &next, filled] {
            if (filled) {
                grid.setDataRows(gameLines());
            } else {
                grid.setRows(1);
            }
            QCoreApplication::processEvents();
            next = gameLines();
        };
    };
    const auto shown = [](std::function<void()> work) {
        return [work = std::move(work)] {
            work();
            QCoreApplication::processEvents();
        };
    };
    const auto fill = shown([&] { grid.setDataRows(std::move(next)); });
    const Timing first = timeRuns(runs, before(false), fill);
    const Timing again = timeRuns(runs, before(true), fill);
    const Timing byNumber =
        timeRuns(runs, before(true), shown([&] { grid.Sort(1, ui::FlexGrid::NumericDescending); }));
    const Timing byText =
        timeRuns(runs, before(true), shown([&] { grid.Sort(3, ui::FlexGrid::TextAscending); }));
    std::printf(
        "\nGrid of 41,512 x 13 cells (the games window's at scale 8), median ms, with "
        "the repaint\n\n| what | ms |\n|---|---:|\n");
    std::printf("| all rows at once, into an empty grid | %.1f |\n", first.median);
    std::printf("| all rows at once, replacing a fill of the same size | %.1f |\n", again.median);
    std::printf("| sorted by a number column | %.1f |\n", byNumber.median);
    std::printf("| sorted by a text column | %.1f |\n", byText.median);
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
            sample::generate(path, sample::Options{scale, 1, kSampleYear, kSampleMonth});
            windows.emplace_back(scale, measureWindow(scale, path, runs));
            engine::resetSession();
        }
        std::printf(
            "\nMain window, ms\n\n| scale | load | World Rankings refilled | players ranked |\n"
            "|---:|---:|---:|---:|\n");
        for (const auto& [scale, figures] : windows)
            std::printf("| %g | %.0f | %.0f | %d |\n", scale, figures.load, figures.rankings,
                        figures.ranked);
        std::printf("\nGrid fill of 5,000 x 8 cells, median ms\n\n| fill | ms |\n|---|---:|\n");
        printGridFillRows(runs);
        printLargeGridRows(runs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvex-bench: %s\n", e.what());
        return false;
    }
    return true;
}

}  // namespace orvex::bench

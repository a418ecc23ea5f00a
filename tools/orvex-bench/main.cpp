// orvex-bench [--runs N] [--scales 1,8,16]
// Generates a sample database at each of the given scales and times on a
// copy of it what the program does: the recalculation and the start-up
// work, the main window's slide to each view, what a user does on the
// player views and the Tournaments view, and a Fantasy League of a small
// sample; then prints one Markdown table of it all: what was measured, at
// which scale, the floor it is compared with and the ratio, the bound and
// whether the figure is within it ("-" where the bound is set for another
// scale or the row is information only). The engine's rows are processor
// time, taken in turn with their floor; what a user does on a window is
// wall-clock time with the repaint that follows. Medians of N runs. Windows
// run offscreen unless a display is chosen.

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Bench.h"
#include "platform/ui/ProgramLook.h"

using namespace orvex;

namespace {

int usage() {
    std::fprintf(stderr, "usage: orvex-bench [--runs N] [--scales 1,8,16]\n");
    return 2;
}

QString cell(const QString& s) { return s.isEmpty() ? QStringLiteral("-") : s; }
QString count(int n) { return n > 0 ? QString::number(n) : QStringLiteral("-"); }

void print(const std::vector<bench::Row>& rows) {
    std::printf("| what | scale | players | games | measured | floor | ratio | bound | within |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---|---|\n");
    for (const bench::Row& r : rows)
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", qPrintable(r.what),
                    qPrintable(r.scale), qPrintable(count(r.players)), qPrintable(count(r.games)),
                    qPrintable(r.measured), qPrintable(cell(r.floor)), qPrintable(cell(r.ratio)),
                    qPrintable(r.bound),
                    !r.judged  ? "-"
                    : r.within ? "yes"
                               : "NO");
}

}  // namespace

int main(int argc, char** argv) {
    // The window rows run offscreen unless a display is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's font: the windows' sizes were made for it.
    QApplication::setFont(ui::programFont());
    int runs = 5;
    std::vector<double> scales{1, 8, 16};
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size()) {
            runs = std::max(1, args[++i].toInt());
        } else if (args[i] == QLatin1String("--scales") && i + 1 < args.size()) {
            scales.clear();
            for (const QString& s : args[++i].split(QLatin1Char(','))) {
                bool ok = false;
                const double scale = s.toDouble(&ok);
                if (!ok || !(scale > 0)) return usage();
                scales.push_back(scale);
            }
        } else {
            return usage();
        }
    }

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "orvex-bench: no temporary folder\n");
        return 1;
    }
    try {
        std::vector<bench::Sample> samples;
        for (double scale : scales) {
            bench::Sample s;
            s.scale = scale;
            s.path = dir.filePath(QStringLiteral("sample-%1.sqlite").arg(scale));
            s.summary = sample::generate(
                s.path, sample::Options{scale, 1, bench::kSampleYear, bench::kSampleMonth});
            samples.push_back(s);
        }
        std::vector<bench::Row> rows;
        bench::engineRows(samples, runs, rows);
        bench::windowRows(samples, runs, rows);
        bench::playerViewRows(samples, runs, rows);
        bench::tournamentPageRows(samples, runs, rows);
        bench::largeGridRows(runs, rows);
        print(rows);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvex-bench: %s\n", e.what());
        return 1;
    }
    return 0;
}

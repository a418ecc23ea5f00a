// orvex-bench [--runs N] [--scales 1,8,16]
// Generates sample databases at the given scales and times what the program
// does on each against its floor or its bound, then prints one Markdown
// table: what was measured, the floor it is compared with, the ratio, the
// bound and whether the figure is within it. Medians of N runs.

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Bench.h"
#include "DetailWindows.h"
#include "PlayerViewRows.h"
#include "TournamentPages.h"
#include "WindowRows.h"

using namespace orvex;

namespace {

int usage() {
    std::fprintf(stderr, "usage: orvex-bench [--runs N] [--scales 1,8,16]\n");
    return 2;
}

QString cell(const QString& s) { return s.isEmpty() ? QStringLiteral("-") : s; }

void print(const std::vector<bench::Row>& rows) {
    std::printf("| what | scale | players | games | measured | floor | ratio | bound | within |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---|---|\n");
    for (const bench::Row& r : rows)
        std::printf("| %s | %s | %d | %d | %s | %s | %s | %s | %s |\n", qPrintable(r.what),
                    qPrintable(r.scale), r.players, r.games, qPrintable(r.measured),
                    qPrintable(cell(r.floor)), qPrintable(cell(r.ratio)), qPrintable(r.bound),
                    r.within ? "yes" : "NO");
}

}  // namespace

int main(int argc, char** argv) {
    // The window rows run offscreen unless a display is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
            s.summary = sample::generate(s.path, sample::Options{scale, 1, 2012, 1});
            samples.push_back(s);
        }
        std::vector<bench::Row> rows;
        bench::engineRows(samples, runs, rows);
        bench::detailWindowRows(samples, runs, rows);
        print(rows);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvex-bench: %s\n", e.what());
        return 1;
    }
    if (!bench::printTournamentPageRows(scales, runs)) return 1;
    if (!bench::printPlayerViewRows(scales, runs)) return 1;
    return bench::printWindowRows(scales, runs) ? 0 : 1;
}

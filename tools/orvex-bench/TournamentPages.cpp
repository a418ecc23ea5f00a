#include "TournamentPages.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "SampleDb.h"
#include "engine/Queries.h"
#include "engine/Session.h"
#include "mainwindow/frmMain.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "views/tournaments/TournamentsView.h"

namespace orvex::bench {

namespace {

double msOf(const std::function<void()>& work) {
    QElapsedTimer t;
    t.start();
    work();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// The median and the slowest of a set of timings.
std::pair<double, double> medianAndSlowest(std::vector<double> times) {
    if (times.empty()) return {0, 0};
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

struct PageFigures {
    int tournaments = 0;
    int hostItems = 0;
    double pageMedian = 0, pageSlowest = 0;
    double winners = 0;
    double hostFilters = 0;
};

// On a sample at path, opened as the program opens its database: about a
// hundred pages spread over the whole list, each chosen once; the winners
// panel and a pass over every host filter, runs times each (medians).
PageFigures measurePages(const QString& path, int runs, RecordingDialogs& dialogs) {
    engine::resetSession();
    engine::Session& s = engine::session();
    s.conn = db::Database::open(path);
    s.settings.dbPath = path;
    s.settings.optFrameAnimation = 0;
    engine::LoadPlayerNames(s);
    auto w = std::make_unique<mainwindow::frmMain>();
    w->Form_Load();
    w->show();
    w->chbBar_Click(views::kTournaments);
    views::TournamentsView& view = *w->tournaments;
    ui::ListBox& list = *view.lstTournaments;

    PageFigures figures;
    figures.tournaments = list.ListCount();
    const int step = std::max(1, list.ListCount() / 100);
    std::vector<double> pages;
    for (int i = 0; i < list.ListCount() && dialogs.messages.empty(); i += step)
        pages.push_back(msOf([&] { list.setListIndex(i); }));
    std::tie(figures.pageMedian, figures.pageSlowest) = medianAndSlowest(pages);

    std::vector<double> winners, filters;
    for (int r = 0; r < runs && dialogs.messages.empty(); ++r) {
        winners.push_back(msOf([&] { view.chbShowTournamentWinners->click(); }));
        ui::ComboBox& hosts = *view.cmbTournamentFilter;
        figures.hostItems = hosts.ListCount();
        filters.push_back(msOf([&] {
            for (int i = 0; i < hosts.ListCount(); ++i) hosts.setListIndex(i);
        }));
        hosts.setListIndex(0);
    }
    figures.winners = medianAndSlowest(winners).first;
    figures.hostFilters = medianAndSlowest(filters).first;
    w.reset();
    engine::resetSession();
    return figures;
}

}  // namespace

bool printTournamentPageRows(const std::vector<double>& scales, int runs) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "orvex-bench: no temporary folder\n");
        return false;
    }
    std::printf(
        "\nTournaments view, ms (a page: one click on the list, over about 100 tournaments)\n\n"
        "| scale | tournaments | page, median | page, slowest | winners panel | host filter "
        "items | all host filters in turn |\n|---:|---:|---:|---:|---:|---:|---:|\n");
    try {
        for (double scale : scales) {
            const QString path = dir.filePath(QStringLiteral("pages-%1.sqlite").arg(scale));
            sample::generate(path, sample::Options{scale, 1, 2012, 1});
            RecordingDialogs dialogs;
            const PageFigures f = measurePages(path, runs, dialogs);
            if (!dialogs.messages.empty()) {
                std::fprintf(stderr, "orvex-bench: the Tournaments view showed \"%s\"\n",
                             qPrintable(dialogs.messages.front().text));
                return false;
            }
            std::printf("| %g | %d | %.1f | %.1f | %.1f | %d | %.1f |\n", scale, f.tournaments,
                        f.pageMedian, f.pageSlowest, f.winners, f.hostItems, f.hostFilters);
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvex-bench: %s\n", e.what());
        engine::resetSession();
        return false;
    }
    return true;
}

}  // namespace orvex::bench

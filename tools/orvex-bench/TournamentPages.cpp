// The rows of the Tournaments view: a tournament's page as a click on the
// list shows it, the winners panel, and a pass over every host filter.

#include <QFile>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "Bench.h"
#include "engine/Queries.h"
#include "engine/Session.h"
#include "mainwindow/frmMain.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "views/tournaments/TournamentsView.h"

namespace orvex::bench {

namespace {

// One timing of a user's action with the repaint that follows.
double msOf(const std::function<void()>& work) { return timeAction(1, work).median; }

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

void tournamentPageRows(const std::vector<Sample>& samples, int runs, std::vector<Row>& rows) {
    std::vector<std::vector<Row>> perSample;
    for (const Sample& s : samples) {
        const QString copy = copyOf(s.path, QStringLiteral(".pages"));
        RecordingDialogs dialogs;
        const PageFigures f = measurePages(copy, runs, dialogs);
        QFile::remove(copy);
        if (!dialogs.messages.empty())
            fail(QStringLiteral("the Tournaments view showed \"%1\"")
                     .arg(dialogs.messages.front().text));
        const QString page = QStringLiteral(
                                 "Tournaments view, a tournament's page (one click on "
                                 "the list, about 100 of the %1 tournaments), ")
                                 .arg(f.tournaments);
        perSample.push_back(
            {informationRow(s, page + QStringLiteral("median"), ms(f.pageMedian)),
             informationRow(s, page + QStringLiteral("slowest"), ms(f.pageSlowest)),
             informationRow(s, QStringLiteral("Tournaments view, winners panel"), ms(f.winners)),
             informationRow(
                 s,
                 QStringLiteral("Tournaments view, all %1 host filters in turn").arg(f.hostItems),
                 ms(f.hostFilters))});
    }
    addByKind(perSample, rows);
}

}  // namespace orvex::bench

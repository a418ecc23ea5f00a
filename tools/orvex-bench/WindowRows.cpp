// The rows that need the main window: its slide to every view at the
// design size and at the largest size, its load and the World Rankings
// filled again; and the fill and sort of a grid of the largest games
// window's size.

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <functional>
#include <utility>

#include "Bench.h"
#include "engine/Queries.h"
#include "engine/Session.h"
#include "engine/recalc/Recalculation.h"
#include "mainwindow/frmMain.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "views/players/RankingsView.h"

namespace orvex::bench {

namespace {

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

// On a sample's copy: the main window's load (the views filled, the
// upkeep, the World Rankings shown) and the newest month's rankings filled
// again; then, at each size, the slide of every view (the layout, the slide
// and the parking of the other frames, with the repaint that follows; the
// view's own refresh is not part of it), from the view before it, each view
// already shown once. The clock stands in the sample's newest month, so
// that its players are active and the rankings list them.
std::vector<Row> measureWindow(const Sample& sample, const QString& path, int runs) {
    RecordingDialogs dialogs;
    engine::resetSession();
    engine::Session& s = engine::session();
    s.conn = db::Database::open(path);
    const auto clock = [] { return QDateTime(QDate(kSampleYear, kSampleMonth, 20), QTime(12, 0)); };
    s.conn->setClock(clock);
    s.clock = clock;
    engine::LoadPlayerNames(s);
    engine::recalculateStatistics(*s.conn, s.arrPlayers, s.settings.gameLimit);
    std::vector<Row> rows;
    mainwindow::frmMain w;
    QElapsedTimer loading;
    loading.start();
    w.Form_Load();
    const double load = static_cast<double>(loading.nsecsElapsed()) / 1e6;
    w.show();
    const Timing rankings = timeAction(runs, [&] { w.rankings->LoadRankings(QString()); });
    const int ranked = w.rankings->grdRankings->Rows() - 1;
    if (ranked < 1) fail(QStringLiteral("the World Rankings list no player"));
    for (const WindowSize& size : kSizes) {
        w.setOuterSizeTwips(size.widthTwips, size.heightTwips);
        QCoreApplication::processEvents();
        s.settings.optFrameAnimation = 0;
        for (int v = 0; v < 9; ++v) w.chbBar_Click(v);
        s.settings.optFrameAnimation = 1;
        Timing slowest;
        int slowestView = 0;
        for (int v = 0; v < 9; ++v) {
            const Timing t = timeAction(
                runs,
                [&] {
                    s.settings.optFrameAnimation = 0;
                    w.chbBar_Click((v + 8) % 9);
                    s.settings.optFrameAnimation = 1;
                    QCoreApplication::processEvents();
                    w.CurrentFrame = static_cast<qint16>(v);
                },
                [&] { w.bringCurrentFrameIn(); });
            if (t.median > slowest.median) {
                slowest = t;
                slowestView = v;
            }
        }
        Row r = sampleRow(
            sample, QStringLiteral("slide of a bar button, animation on, window %1: "
                                   "the slowest view (%2)")
                        .arg(QLatin1String(size.name), QLatin1String(kViewNames[slowestView])));
        r.measured = ms(slowest.median);
        r.bound = QStringLiteral("≤ 150 ms");
        r.within = slowest.median <= 150;
        rows.push_back(r);
    }
    if (!dialogs.messages.empty())
        fail(QStringLiteral("the main window showed \"%1\"").arg(dialogs.messages.front().text));
    w.hide();
    rows.push_back(informationRow(
        sample, QStringLiteral("main window load (views filled, upkeep, World Rankings shown)"),
        ms(load)));
    rows.push_back(informationRow(
        sample,
        QStringLiteral("World Rankings filled again, newest month (%1 players ranked)").arg(ranked),
        ms(rankings.median)));
    return rows;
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

}  // namespace

void windowRows(const std::vector<Sample>& samples, int runs, std::vector<Row>& rows) {
    std::vector<std::vector<Row>> perSample;
    for (const Sample& s : samples) {
        const QString copy = copyOf(s.path, QStringLiteral(".window"));
        perSample.push_back(measureWindow(s, copy, runs));
        engine::resetSession();
        QFile::remove(copy);
    }
    addByKind(perSample, rows);
}

// That grid filled, refilled and sorted as the window does it, each figure
// with the repaint that follows.
void largeGridRows(int runs, std::vector<Row>& rows) {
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
    const auto fill = [&] { grid.setDataRows(std::move(next)); };
    const auto add = [&rows](const char* what, const Timing& t) {
        Row r;
        r.what = QStringLiteral("grid of 41,512 x 13 cells (the games window's at scale 8), %1")
                     .arg(QLatin1String(what));
        r.scale = QStringLiteral("-");
        r.measured = ms(t.median);
        r.bound = QStringLiteral("information");
        r.judged = false;
        rows.push_back(r);
    };
    add("all rows at once, into an empty grid", timeAction(runs, before(false), fill));
    add("all rows at once, replacing a fill of the same size",
        timeAction(runs, before(true), fill));
    add("sorted by a number column",
        timeAction(runs, before(true), [&] { grid.Sort(1, ui::FlexGrid::NumericDescending); }));
    add("sorted by a text column",
        timeAction(runs, before(true), [&] { grid.Sort(3, ui::FlexGrid::TextAscending); }));
}

}  // namespace orvex::bench

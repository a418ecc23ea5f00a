#include "PlayerViewRows.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "SampleDb.h"
#include "engine/Queries.h"
#include "engine/Recalculation.h"
#include "engine/Session.h"
#include "mainwindow/frmMain.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/CaseFold.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ProgramLook.h"
#include "views/players/CountryStatsView.h"
#include "views/players/FantasyView.h"
#include "views/players/FindPairView.h"
#include "views/players/MiscStatsView.h"
#include "views/players/RankingsView.h"
#include "views/players/reads/ScorePrediction.h"
#include "windows/DetailWindow.h"
#include "windows/frmGames.h"
#include "windows/frmTop.h"

namespace orvex::bench {

namespace {

struct Timing {
    double median = 0;
    double slowest = 0;
};

// Runs timings of a user's action, wall-clock milliseconds: the messages it
// leaves behind (the repaint of what it changed) run inside the timing, and
// those that before leaves run outside it.
Timing timeAction(int runs, const std::function<void()>& before,
                  const std::function<void()>& action) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        before();
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        action();
        QCoreApplication::processEvents();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}
Timing timeAction(int runs, const std::function<void()>& action) {
    return timeAction(
        runs, [] {}, action);
}

[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

// The bound holds up to a scale: a row measured at a larger one is printed
// without a verdict.
struct Bound {
    double ms;
    double upToScale;
};

void printRow(const QString& what, double scale, const sample::Summary& made, const Timing& t,
              Bound bound) {
    const char* within = "-";
    if (scale <= bound.upToScale) within = t.median < bound.ms ? "yes" : "NO";
    std::printf("| %s | %g | %d | %d | %.1f | %.1f | under %g ms up to scale %g | %s |\n",
                qPrintable(what), scale, made.players, made.games, t.median, t.slowest, bound.ms,
                bound.upToScale, within);
    std::fflush(stdout);
}

// The samples' newest month: their games end there.
const QDate kSampleMonth(2012, 1, 1);

// The main window on a sample as a user meets it after the start: the
// statistics computed, the window loaded (its upkeep run) and on show; the
// animation is off, so that a bar button times the view's own work. The
// clock stands in the sample's newest month, as a community's own clock
// stands in the month of its latest games, so that its players are active.
class LoadedWindow {
  public:
    explicit LoadedWindow(const QString& path) {
        engine::resetSession();
        engine::Session& s = engine::session();
        s.conn = db::Database::open(path);
        const auto clock = [] { return QDateTime(kSampleMonth.addDays(19), QTime(12, 0)); };
        s.conn->setClock(clock);
        s.clock = clock;
        s.settings.dbPath = path;
        engine::LoadPlayerNames(s);
        engine::recalculateStatistics(*s.conn, s.arrPlayers, s.settings.gameLimit);
        window = std::make_unique<mainwindow::frmMain>();
        window->Form_Load();
        window->show();
        s.settings.optFrameAnimation = 0;
        QCoreApplication::processEvents();
        check(QStringLiteral("the main window"));
    }
    ~LoadedWindow() {
        window.reset();
        engine::resetSession();
    }
    LoadedWindow(const LoadedWindow&) = delete;
    LoadedWindow& operator=(const LoadedWindow&) = delete;

    // A message box is an error that a view caught: the figure would time
    // the error.
    void check(const QString& where) const {
        if (!dialogs.messages.empty())
            fail(QStringLiteral("%1 showed \"%2\"").arg(where, dialogs.messages.front().text));
    }

    RecordingDialogs dialogs;
    std::unique_ptr<mainwindow::frmMain> window;
};

// A detail window's modal showing returns at once, for the life of the
// object; seen is told of each window shown.
class NoModalWait {
  public:
    explicit NoModalWait(std::function<void(QDialog&)> seen) {
        windows::setModalRunner(std::move(seen));
    }
    ~NoModalWait() { windows::setModalRunner({}); }
    NoModalWait(const NoModalWait&) = delete;
    NoModalWait& operator=(const NoModalWait&) = delete;
};

void countryStatsRows(LoadedWindow& loaded, double scale, const sample::Summary& made, int runs) {
    mainwindow::frmMain& w = *loaded.window;
    views::CountryStatsView& view = *w.countryStats;
    w.chbBar_Click(views::kCountryStats);
    const QString germany = QStringLiteral("Germany");
    view.txtCountry->setText(germany);
    const Timing go = timeAction(runs, [&] { view.chbCountryGo->click(); });
    loaded.check(QStringLiteral("Country Stats"));
    if (view.Label2_4->text() != germany) fail(QStringLiteral("Country Stats shows no Germany"));
    printRow(QStringLiteral("Country Stats, \">\" for Germany"), scale, made, go, {50, 8});

    int listed = -1;
    const NoModalWait noWait([&](QDialog& shown) {
        if (auto* games = qobject_cast<windows::frmGames*>(&shown))
            listed = games->grdGames->Rows() - 1;
    });
    const Timing games = timeAction(runs, [&] { view.chbCountryGames->click(); });
    loaded.check(QStringLiteral("Germany's games"));
    if (listed < 1) fail(QStringLiteral("Germany's games window listed none"));
    printRow(QStringLiteral("Country Stats, \"Games\" for Germany (%1 games against other "
                            "countries)")
                 .arg(listed),
             scale, made, games, {100, 8});
}

void miscStatsRows(LoadedWindow& loaded, double scale, const sample::Summary& made, int runs) {
    mainwindow::frmMain& w = *loaded.window;
    views::MiscStatsView& view = *w.miscStats;
    // The first value emptied: the next showing computes the view, as its
    // first showing in a run does.
    const Timing first = timeAction(
        runs,
        [&] {
            w.chbBar_Click(views::kPlayerStats);
            view.grdMisc[0]->setTextMatrix(0, 1, QString());
        },
        [&] { w.chbBar_Click(views::kMiscStats); });
    loaded.check(QStringLiteral("Misc Stats"));
    if (view.grdMisc[0]->TextMatrix(0, 1).isEmpty())
        fail(QStringLiteral("Misc Stats computed nothing"));
    printRow(QStringLiteral("Misc Stats, first showing (bar button)"), scale, made, first, {50, 8});

    // Every record's list, the slowest of them printed.
    int shownCode = -1;
    const NoModalWait noWait([&](QDialog& shown) {
        if (auto* list = qobject_cast<windows::frmTop*>(&shown)) shownCode = list->StatType;
    });
    ui::FlexGrid& records = *view.grdMisc[3];
    Timing slowest;
    QString slowestRecord;
    for (int code = 0; code < records.Rows(); ++code) {
        records.setRow(code);
        shownCode = -1;
        const Timing t = timeAction(runs, [&] { view.chbMiscTop->click(); });
        loaded.check(QStringLiteral("The record list %1").arg(code));
        if (shownCode != code) fail(QStringLiteral("\"List all\" showed no list for %1").arg(code));
        if (t.median >= slowest.median) {
            slowest = t;
            slowestRecord = records.TextMatrix(code, 0);
        }
    }
    printRow(QStringLiteral("Misc Stats, \"List all\": the slowest of the %1 record lists (\"%2\")")
                 .arg(records.Rows())
                 .arg(slowestRecord),
             scale, made, slowest, {50, 8});
}

void rankingsAndPairRows(LoadedWindow& loaded, double scale, const sample::Summary& made,
                         int runs) {
    mainwindow::frmMain& w = *loaded.window;
    const Timing bar = timeAction(
        runs, [&] { w.chbBar_Click(views::kPlayerStats); },
        [&] { w.chbBar_Click(views::kWorldRankings); });
    loaded.check(QStringLiteral("World Rankings"));
    printRow(QStringLiteral("World Rankings, bar button, animation off (%1 players ranked)")
                 .arg(w.rankings->grdRankings->Rows() - 1),
             scale, made, bar, {50, 16});

    // A player whose results some games spell in other letter case, against
    // his most frequent opponent.
    const QString P1 = QStringLiteral("Sean O'Brien");
    QString P2;
    {
        const db::Recordset rs = w.database().query(
            QStringLiteral("select case when [TEAM A]=?1 then [TEAM B] else [TEAM A] end as o, "
                           "count(*) from scores where [TEAM A]=?1 or [TEAM B]=?1 group by o "
                           "order by count(*) desc, o"),
            {P1});
        if (rs.eof()) fail(QStringLiteral("%1 has no games").arg(P1));
        P2 = rs.field(0).toString();
    }
    const QStringList& players = engine::session().arrPlayers;
    const auto indexOf = [&players](const QString& name) {
        for (int i = 0; i < players.size(); ++i)
            if (text::sameName(players.at(i), name)) return i;
        fail(QStringLiteral("%1 is not in the players' list").arg(name));
    };
    views::FindPairView& pair = *w.findPair;
    w.chbBar_Click(views::kFindPair);
    pair.lstPair[0]->setListIndex(indexOf(P1));
    pair.lstPair[1]->setListIndex(indexOf(P2));
    const Timing analysis = timeAction(runs, [&] { pair.chbPair->click(); });
    loaded.check(QStringLiteral("Find Pair"));
    if (pair.lstPairResults[0]->ListCount() != 11)
        fail(QStringLiteral("Find Pair shows no results for %1 and %2").arg(P1, P2));
    printRow(QStringLiteral("Find Pair, \">\" for %1 and his most frequent opponent (%2 games)")
                 .arg(P1)
                 .arg(pair.grdPairGames->Rows() - 1),
             scale, made, analysis, {1000, 16});
}

// Every player of a small sample in a league of two rounds.
void leagueRow(int runs, const QTemporaryDir& dir) {
    constexpr double kScale = 0.3;
    const QString path = dir.filePath(QStringLiteral("league.sqlite"));
    const sample::Summary made = sample::generate(
        path, sample::Options{kScale, 1, kSampleMonth.year(), kSampleMonth.month()});
    LoadedWindow loaded(path);
    mainwindow::frmMain& w = *loaded.window;
    views::FantasyView& view = *w.fantasy;
    w.chbBar_Click(views::kFantasyLeague);
    view.cmbFantasyCountry->setListIndex(view.cmbFantasyCountry->findText(QStringLiteral("<all>")));
    view.ChangeFantasySelection(3);  // "ALL"
    view.cmbFantasyType->setListIndex(views::kTwoRounds);
    const int n = view.lstFantasySelected->ListCount();
    const Timing league = timeAction(runs, [&] { view.chbFantasyCalc->click(); });
    loaded.check(QStringLiteral("Fantasy League"));
    if (view.grdFantasyGames->Rows() - 1 != n * (n - 1))
        fail(QStringLiteral("the league of %1 players played %2 games")
                 .arg(n)
                 .arg(view.grdFantasyGames->Rows() - 1));
    printRow(QStringLiteral("Fantasy League, \"Start!\" for all %1 players, two rounds").arg(n),
             kScale, made, league, {3000, kScale});
}

}  // namespace

bool printPlayerViewRows(const std::vector<double>& scales, int runs) {
    // The program's font, as the views are laid out for it.
    QApplication::setFont(ui::programFont());
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "orvex-bench: no temporary folder\n");
        return false;
    }
    std::printf(
        "\nPlayer views on a loaded window, ms (a user's action and the repaint it causes)\n\n"
        "| what | scale | players | games | median | slowest | bound | within |\n"
        "|---|---:|---:|---:|---:|---:|---|---|\n");
    try {
        for (double scale : scales) {
            const QString path = dir.filePath(QStringLiteral("players-%1.sqlite").arg(scale));
            const sample::Summary made = sample::generate(
                path, sample::Options{scale, 1, kSampleMonth.year(), kSampleMonth.month()});
            LoadedWindow loaded(path);
            countryStatsRows(loaded, scale, made, runs);
            miscStatsRows(loaded, scale, made, runs);
            rankingsAndPairRows(loaded, scale, made, runs);
        }
        leagueRow(runs, dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvex-bench: %s\n", e.what());
        return false;
    }
    return true;
}

}  // namespace orvex::bench

// The rows of the player views, as a user meets them on a loaded main
// window: Country Stats' ">" for Germany and its "Games", Misc Stats' first
// showing and the record lists of "List all", the World Rankings' bar button
// with the animation off, a Find Pair analysis, and a Fantasy League of
// every player of a small sample. The games window and the record lists are
// set against one read of the games' fields they need.

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "Bench.h"
#include "engine/Queries.h"
#include "engine/Session.h"
#include "engine/recalc/Recalculation.h"
#include "mainwindow/frmMain.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/CaseFold.h"
#include "platform/ui/FlexGrid.h"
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

// A bound in milliseconds, set for the scale atScale (judged there only,
// printed for information elsewhere) or, with kEveryScale, for all.
struct Bound {
    double ms;
    double atScale;
};
constexpr double kEveryScale = -1;

Row timedRow(const Sample& s, const QString& what, const Timing& t, Bound bound) {
    Row r = sampleRow(s, what);
    r.measured = ms(t.median);
    r.bound = QStringLiteral("< %1 ms").arg(bound.ms);
    if (bound.atScale == kEveryScale) {
        r.judged = true;
    } else {
        r.bound += QStringLiteral(" at scale %1").arg(bound.atScale);
        r.judged = s.scale == bound.atScale;
    }
    r.within = t.median < bound.ms;
    return r;
}

// A row against its floor: what the same data costs at the least.
Row flooredRow(const Sample& s, const QString& what, const Timing& t, const Timing& floor,
               Bound bound) {
    Row r = timedRow(s, what, t, bound);
    r.floor = ms(floor.median);
    r.ratio = times(t.median / floor.median);
    return r;
}

// One read of every game, the given fields of each as SQLite holds them:
// what a window's read of the games cannot do without.
void readGames(db::Database& db, const char* fields) {
    qint64 bytes = 0;
    db::Statement st =
        db.prepare(QStringLiteral("select %1 from scores").arg(QLatin1String(fields)));
    while (st.step())
        for (int c = 0; c < st.columnCount(); ++c) bytes += sqlite3_column_bytes(st.handle(), c);
}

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
        const auto clock = [] {
            return QDateTime(QDate(kSampleYear, kSampleMonth, 20), QTime(12, 0));
        };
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

void countryStatsRows(LoadedWindow& loaded, const Sample& s, int runs, std::vector<Row>& rows) {
    mainwindow::frmMain& w = *loaded.window;
    views::CountryStatsView& view = *w.countryStats;
    w.chbBar_Click(views::kCountryStats);
    const QString germany = QStringLiteral("Germany");
    view.txtCountry->setText(germany);
    const Timing go = timeAction(runs, [&] { view.chbCountryGo->click(); });
    loaded.check(QStringLiteral("Country Stats"));
    if (view.Label2_4->text() != germany) fail(QStringLiteral("Country Stats shows no Germany"));
    rows.push_back(timedRow(s, QStringLiteral("Country Stats, \">\" for Germany"), go, {50, 8}));

    int listed = -1;
    const NoModalWait noWait([&](QDialog& shown) {
        if (auto* games = qobject_cast<windows::frmGames*>(&shown))
            listed = games->grdGames->Rows() - 1;
    });
    const Timing games = timeAction(runs, [&] { view.chbCountryGames->click(); });
    loaded.check(QStringLiteral("Germany's games"));
    if (listed < 1) fail(QStringLiteral("Germany's games window listed none"));
    const Timing read = timeAction(
        runs, [&] { readGames(w.database(), "id, \"TEAM A\", \"TEAM B\", A, B, tournament"); });
    rows.push_back(flooredRow(s,
                              QStringLiteral("Country Stats, \"Games\" for Germany (%1 games "
                                             "against other countries)")
                                  .arg(listed),
                              games, read, {100, 8}));
}

void miscStatsRows(LoadedWindow& loaded, const Sample& s, int runs, std::vector<Row>& rows) {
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
    rows.push_back(
        timedRow(s, QStringLiteral("Misc Stats, first showing (bar button)"), first, {50, 8}));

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
    const Timing read =
        timeAction(runs, [&] { readGames(w.database(), "\"TEAM A\", \"TEAM B\", A, B"); });
    rows.push_back(flooredRow(
        s,
        QStringLiteral("Misc Stats, \"List all\": the slowest of the %1 record lists (\"%2\")")
            .arg(records.Rows())
            .arg(slowestRecord),
        slowest, read, {50, 8}));
}

void rankingsAndPairRows(LoadedWindow& loaded, const Sample& s, int runs, std::vector<Row>& rows) {
    mainwindow::frmMain& w = *loaded.window;
    const Timing bar = timeAction(
        runs, [&] { w.chbBar_Click(views::kPlayerStats); },
        [&] { w.chbBar_Click(views::kWorldRankings); });
    loaded.check(QStringLiteral("World Rankings"));
    const int ranked = w.rankings->grdRankings->Rows() - 1;
    if (ranked < 1) fail(QStringLiteral("the World Rankings list no player"));
    rows.push_back(timedRow(
        s,
        QStringLiteral("World Rankings, bar button, animation off (%1 players ranked)").arg(ranked),
        bar, {50, 16}));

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
    rows.push_back(
        timedRow(s,
                 QStringLiteral("Find Pair, \">\" for %1 and his most frequent opponent (%2 games)")
                     .arg(P1)
                     .arg(pair.grdPairGames->Rows() - 1),
                 analysis, {1000, kEveryScale}));
}

// Every player of a small sample in a league of two rounds.
Row leagueRow(int runs, const QTemporaryDir& dir) {
    Sample s;
    s.scale = 0.3;
    s.path = dir.filePath(QStringLiteral("league.sqlite"));
    s.summary = sample::generate(s.path, sample::Options{s.scale, 1, kSampleYear, kSampleMonth});
    LoadedWindow loaded(s.path);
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
    return timedRow(
        s, QStringLiteral("Fantasy League, \"Start!\" for all %1 players, two rounds").arg(n),
        league, {3000, s.scale});
}

}  // namespace

void playerViewRows(const std::vector<Sample>& samples, int runs, std::vector<Row>& rows) {
    QTemporaryDir dir;
    if (!dir.isValid()) fail(QStringLiteral("no temporary folder"));
    std::vector<std::vector<Row>> perSample;
    for (const Sample& s : samples) {
        const QString copy = copyOf(s.path, QStringLiteral(".views"));
        std::vector<Row>& added = perSample.emplace_back();
        {
            LoadedWindow loaded(copy);
            countryStatsRows(loaded, s, runs, added);
            miscStatsRows(loaded, s, runs, added);
            rankingsAndPairRows(loaded, s, runs, added);
        }
        QFile::remove(copy);
    }
    addByKind(perSample, rows);
    rows.push_back(leagueRow(runs, dir));
}

}  // namespace orvex::bench

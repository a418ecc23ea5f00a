// The Misc Stats view: the general figures, the two game lists with their
// ties, the record holders, when showing the view computes, and the record
// list opened from the records grid.
#include "views/players/MiscStatsView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "SampleDb.h"
#include "engine/recalc/Recalculation.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/dialogs/Dialogs.h"
#include "views/players/ClosingTestSupport.h"
#include "views/players/reads/MiscReads.h"
#include "views/players/reads/ReadsTestSupport.h"
#include "windows/DetailWindow.h"
#include "windows/frmTop.h"

using namespace orvex;
using views::MiscStatsView;

namespace {

const QString kSchema = QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text, activity integer, profile text, address text, R1101 integer, R0112 integer);
insert into rankings values (1, 'Ann', 'GR', null, 1, null, null, -1, 100),
  (2, 'Bob', 'GB', null, 1, null, null, -1, 90), (3, 'Cid', 'GR', null, 1, null, null, -1, 80);
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
create table scores (id integer primary key, tournament text collate nocase, phase text collate nocase,
  "TEAM A" text collate nocase, "TEAM B" text collate nocase, A integer, B integer, EXTRA text);
create table "tournament players" (tournament text collate nocase, "date" text, country text collate nocase,
  chrono integer, players integer, equalteams integer, "Cup?" integer);
insert into "tournament players" values ('Open', null, 'GR', 1, 3, 0, 0),
  ('Teams', null, 'GB', 2, 3, -1, 0);
)SQL");

// Six games: won by 14 at home and away, by 13, two of 15 goals and more
// and one of 14, one in a tournament missing from [tournament players].
const QString kGames = QStringLiteral(R"SQL(
insert into scores (tournament, "TEAM A", "TEAM B", A, B) values
  ('Open', 'Ann', 'Bob', 16, 2), ('Open', 'Bob', 'Ann', 15, 2), ('Open', 'Cid', 'Ann', 2, 16),
  ('Teams', 'Ann', 'Cid', 8, 7), ('Teams', 'Bob', 'Cid', 8, 6), ('Lost', 'Ann', 'Bob', 1, 0);
)SQL");

// One game of Ann at home against Bob.
QString gameSql(const QString& tournament, int a, int b) {
    return QStringLiteral(
               "insert into scores (tournament, \"TEAM A\", \"TEAM B\", A, B) values "
               "('%1', 'Ann', 'Bob', %2, %3);\n")
        .arg(tournament)
        .arg(a)
        .arg(b);
}

QStringList rowsOf(const ui::FlexGrid* g) { return test::gridRows(g, -1, g->FixedRows()); }

QStringList values(const ui::FlexGrid* g) { return test::gridColumn(g, 1, 0); }

class MiscStatsViewTest : public test::MainWindowTest {
  protected:
    void open(const QString& sql) {
        MainWindowTest::open(kSchema + sql);
        view = window->miscStats;
    }
    void showView() {
        window->CurrentFrame = views::kMiscStats;
        window->ShowCurrentFrame();
    }

    MiscStatsView* view = nullptr;
};

// The general figures and the two game lists, each case on a database and
// a window of its own.
TEST_F(MiscStatsViewTest, GeneralFiguresAndGameLists) {
    struct Case {
        const char* what;
        QString games;
        QStringList general, biggestWins, mostGoals;
    };
    // 150 games, 75 home goals and 925 away goals: nobody wins by 14 or
    // scores 15.
    QString belowOne;
    for (int i = 0; i < 150; ++i)
        belowOne += gameSql(QStringLiteral("Open"), i % 2, i < 125 ? 6 : 7);
    // 22 games won 20-0 and then three won 19-0, in tournaments missing from
    // [tournament players].
    QString ties;
    QStringList tied;
    for (int i = 0; i < 25; ++i) {
        ties += gameSql(QStringLiteral("T%1").arg(i + 1), i < 22 ? 20 : 19, 0);
        if (i < 22) tied << QStringLiteral("%1|Ann|Bob|20|0|20|T%1").arg(i + 1);
    }
    const Case cases[] = {
        // 83 goals in 6 games; "Open": 33 and 20 goals in 3 games; "Teams":
        // 16 and 13 in 2.
        {"won by 14 at home and away, by 13, 15 goals and 14",
         kGames,
         {"6", "83", "13.83", "11.00 - 6.67", "8.00 - 6.50"},
         {"1|Ann|Bob|16|2|14|Open", "2|Cid|Ann|2|16|-14|Open"},
         {"1|Ann|Bob|16|2|18|Open", "2|Cid|Ann|2|16|18|Open", "3|Bob|Ann|15|2|17|Open",
          "4|Ann|Cid|8|7|15|Teams"}},
        // Only tournaments without equal teams: no average after Team N.
        {"averages below one and no listed game",
         belowOne,
         {"150", "1000", "6.67", ".50 - 6.17", "-"},
         {},
         {}},
        {"ties with the twentieth listed", ties, {"25", "497", "19.88", "-", "-"}, tied, tied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.reset();
        engine::resetSession();
        open(c.games);
        showView();
        EXPECT_EQ(values(view->grdMisc[0]), c.general);
        EXPECT_EQ(rowsOf(view->grdMisc[1]), c.biggestWins);
        EXPECT_EQ(rowsOf(view->grdMisc[2]), c.mostGoals);
        EXPECT_EQ(view->grdMisc[1]->TextMatrix(0, 5), QStringLiteral("Diff"));
        EXPECT_EQ(view->grdMisc[2]->TextMatrix(0, 5), QStringLiteral("Gls"));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // No added_misc table: the records stay empty, without a message.
        EXPECT_EQ(values(view->grdMisc[3]), QStringList(25, QString()));
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_TRUE(test::noStatementOpen(engine::session().db()));
    }
}

TEST_F(MiscStatsViewTest, ComputedOnceUntilTheFirstValueIsEmptied) {
    open(kGames);
    showView();
    engine::session().db().execute(gameSql(QStringLiteral("Open"), 30, 0));
    window->CurrentFrame = views::kWorldRankings;
    window->ShowCurrentFrame();
    showView();
    EXPECT_EQ(view->grdMisc[0]->TextMatrix(0, 1), QStringLiteral("6"));
    EXPECT_EQ(view->grdMisc[1]->Rows(), 3);

    // The Options view's Apply empties the first value when the games limit
    // changes: the next showing computes again.
    view->grdMisc[0]->setTextMatrix(0, 1, QString());
    window->CurrentFrame = views::kWorldRankings;
    window->ShowCurrentFrame();
    showView();
    EXPECT_EQ(view->grdMisc[0]->TextMatrix(0, 1), QStringLiteral("7"));
    EXPECT_EQ(rowsOf(view->grdMisc[1]).first(), QStringLiteral("1|Ann|Bob|30|0|30|Open"));
}

TEST_F(MiscStatsViewTest, AWindowClosedWhileTheFiguresWaitRunsNoQuery) {
    open(kGames);
    engine::session().settings.optFrameAnimation = 0;
    // The close arrives among the messages that the computation lets run.
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    window->chbBar[views::kMiscStats]->click();
    EXPECT_FALSE(engine::session().conn);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(values(view->grdMisc[0]), QStringList(5, QString()));
}

// The window closes at the computation's first wait and is deleted when
// messages next run, as the program's window is: nothing of the computation
// runs after the close, neither a second wait nor a step.
TEST_F(MiscStatsViewTest, AWindowClosedAtTheFirstWaitGoesOnlyAfterTheComputation) {
    open(kGames);
    engine::session().settings.optFrameAnimation = 0;
    mainwindow::frmMain* w = window.get();
    QTimer::singleShot(0, w, [w] { w->close(); });
    QPushButton* bar = w->chbBar[views::kMiscStats];
    test::DeletedOnClose closing(window);
    EXPECT_TRUE(closing.outlives([bar] { bar->click(); }));
    EXPECT_FALSE(engine::session().conn);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.deleted());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MiscStatsViewTest, NoGamesLeavesTheValuesEmpty) {
    open(QString());
    view->grdMisc[0]->setTextMatrix(1, 1, QStringLiteral("old"));
    showView();
    EXPECT_EQ(values(view->grdMisc[0]), QStringList(5, QString()));
    EXPECT_EQ(view->grdMisc[1]->Rows(), 1);
    EXPECT_EQ(view->grdMisc[2]->Rows(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Still empty, so the next showing computes again and finds the game.
    engine::session().db().execute(gameSql(QStringLiteral("Open"), 1, 1));
    window->CurrentFrame = views::kWorldRankings;
    window->ShowCurrentFrame();
    showView();
    // Only tournaments without equal teams: no average after Team N.
    EXPECT_EQ(values(view->grdMisc[0]), QStringList({"1", "2", "2.", "1.00 - 1.00", "-"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MiscStatsViewTest, RecordHolders) {
    open(kGames + engine::addedMiscCreateSql() + QStringLiteral(";"));
    // An empty added_misc: the record cells keep what they hold.
    view->grdMisc[3]->setTextMatrix(5, 1, QStringLiteral("kept"));
    showView();
    EXPECT_EQ(view->grdMisc[3]->TextMatrix(5, 1), QStringLiteral("kept"));

    QStringList columns;
    QVariantList holders;
    for (int i = 0; i < 46; ++i) {
        columns << QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0'));
        holders << QVariant(QStringLiteral("Holder %1 (%2)").arg(i).arg(i * 3));
    }
    holders[14] = QVariant();  // s14: nobody qualified
    holders[29] = QStringLiteral("Sean O'Brien (37.5%)");
    holders[45] = QStringLiteral("Ann (02.50)");
    engine::session().db().execute(
        QStringLiteral("insert into added_misc (%1) values (%2)")
            .arg(columns.join(QLatin1Char(',')), QStringList(46, QStringLiteral("?")).join(',')),
        holders);
    view->grdMisc[0]->setTextMatrix(0, 1, QString());
    view->CalcMiscStats();
    const QStringList expected = {"Holder 0 (0)",
                                  "Holder 1 (3)",
                                  "Holder 2 (6)",
                                  "Holder 3 (9)",
                                  "Holder 4 (12)",
                                  "Holder 13 (39)",
                                  "",
                                  "Holder 15 (45)",
                                  "Holder 16 (48)",
                                  "Holder 17 (51)",
                                  "Holder 18 (54)",
                                  "Holder 19 (57)",
                                  "Holder 20 (60)",
                                  "Holder 27 (81)",
                                  "Holder 28 (84)",
                                  "Sean O'Brien (37.5%)",
                                  "Holder 30 (90)",
                                  "Holder 31 (93)",
                                  "Holder 35 (105)",
                                  "Holder 36 (108)",
                                  "Holder 37 (111)",
                                  "Holder 38 (114)",
                                  "Holder 43 (129)",
                                  "Holder 44 (132)",
                                  "Ann (02.50)"};
    EXPECT_EQ(values(view->grdMisc[3]), expected);
    EXPECT_EQ(view->grdMisc[3]->TextMatrix(10, 0), QStringLiteral("Biggest win %"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MiscStatsViewTest, RecordListForTheSelectedRow) {
    open(kGames);
    std::vector<qint16> opened;
    view->openRecordList = [&](qint16 code) { opened.push_back(code); };
    ui::FlexGrid* records = view->grdMisc[3];

    // At load row 0 is selected: "List all" opens its list.
    view->chbMiscTop->click();
    // Moving the current cell keeps the whole row selected.
    records->setRow(10);
    records->setCol(1);
    EXPECT_EQ(records->Col(), 0);
    EXPECT_EQ(records->ColSel(), 1);
    emit records->DblClick();
    view->chbMiscTop->click();
    // A double-click on the other grids opens nothing.
    for (int i = 0; i < 3; ++i) emit view->grdMisc[static_cast<size_t>(i)]->DblClick();
    EXPECT_EQ(opened, (std::vector<qint16>{0, 10, 10}));
}

TEST_F(MiscStatsViewTest, ListAllOpensTheRecordListWithoutOwner) {
    open(kGames);
    QStringList shown;
    windows::setModalRunner([&](QDialog& w) {
        auto* list = qobject_cast<windows::frmTop*>(&w);
        ASSERT_NE(list, nullptr);
        shown << QString::number(list->StatType) + QLatin1Char('|') + list->Label1->text() +
                     QLatin1Char('|') + QString::number(w.parentWidget() == nullptr);
    });
    view->grdMisc[3]->setRow(7);
    view->chbMiscTop->click();
    windows::setModalRunner({});
    EXPECT_EQ(shown, QStringList({"7|Wins|1"}));
}

// The figures over the default sample's games: every game counted, games of
// tournaments missing from [tournament players] (the special tournaments'
// rounds, friendlies) in neither kind, and each game list holding every game
// that reaches its last figure, largest first.
TEST(MiscStatsSample, FiguresAndListsOfTheDefaultSample) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("sample.sqlite"));
    const sample::Summary made = sample::generate(path, sample::Options{1.0, 5, 2012, 6});
    test::openSession(path);
    db::Database& db = engine::session().db();
    const views::GeneralFigures f = views::generalFigures(db);
    EXPECT_EQ(f.games, made.games);
    const qint32 unlisted =
        engine::QueryLong(db, QStringLiteral("select count(*) from scores where tournament not in "
                                             "(select tournament from [tournament players])"));
    EXPECT_GT(unlisted, 0);
    EXPECT_EQ(f.tournamentGames[0] + f.tournamentGames[1], made.games - unlisted);
    EXPECT_GT(f.tournamentGames[1], 0);

    struct List {
        const char* what;
        std::vector<views::ListedGame> games;
        bool byMargin;  // else by the goals of both sides
        int least;
    };
    const List lists[] = {{"biggest wins", views::biggestWins(db), true, 14},
                          {"most goals", views::mostGoalsGames(db), false, 15}};
    for (const List& list : lists) {
        SCOPED_TRACE(list.what);
        const auto figure = [&list](const views::ListedGame& g) {
            const int a = g[2].toInt(), b = g[3].toInt();
            return list.byMargin ? std::abs(a - b) : a + b;
        };
        const QString sql = list.byMargin ? QStringLiteral("abs(a-b)") : QStringLiteral("a+b");
        const auto gamesReaching = [&](int least) {
            return engine::QueryLong(
                db, QStringLiteral("select count(*) from scores where %1 >= ?").arg(sql), {least});
        };
        ASSERT_FALSE(list.games.empty());
        int previous = INT_MAX;
        for (const views::ListedGame& g : list.games) {
            const int a = g[2].toInt(), b = g[3].toInt();
            EXPECT_EQ(g[4].toInt(), list.byMargin ? a - b : a + b);
            EXPECT_GE(figure(g), list.least);
            EXPECT_LE(figure(g), previous);
            previous = figure(g);
        }
        // Twenty, or all that qualify when fewer do, and every game tied
        // with the twentieth.
        const auto n = static_cast<qint32>(list.games.size());
        EXPECT_EQ(n, gamesReaching(previous));
        EXPECT_GE(n, std::min(20, gamesReaching(list.least)));
        if (n > 20) {
            EXPECT_EQ(figure(list.games[19]), previous);
        }
    }
    engine::resetSession();
}

}  // namespace

// The Country Stats view: the 18 figures with and without the ranking
// filter, the no-country state, the lists and the Games button, and a
// cross-check of every country of a generated sample against its games.
#include "views/players/CountryStatsView.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "SampleDb.h"
#include "engine/recalc/Recalculation.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"
#include "platform/ui/WaitPanel.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/reads/CountryReads.h"
#include "views/players/reads/ReadsTestSupport.h"
#include "windows/DetailWindow.h"
#include "windows/frmGames.h"

using namespace orvex;
using views::CountryStatsView;

namespace {

// GR has Ann and Cid (active), Dan (not played for 30 months) and Gus (one
// tournament only). GR's 40 games against other countries: 22 won, 8 drawn,
// 10 lost, 88 goals for and 70 against; besides them one game between two
// of its players, one against a player missing from rankings and one
// against Fay, whose country is empty.
QString countryDatabase() {
    // The program's own statement creates added_players, so the fixture follows the real columns;
    // the other tables are written out by hand. R1101 is -1 for everyone and R0112 holds the
    // points, so a figure read from the wrong ranking column shows up at once. Rows of tables
    // matter here only by their number per player: Gus has one and therefore does not count as
    // active, however recently he played.
    QString sql = engine::addedPlayersCreateSql() + QStringLiteral(";\n") + QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text, activity integer, profile text, address text,
  R1101 integer, R0112 integer);
insert into rankings values
  (1, 'Ann', 'GR', null, 1, null, null, -1, 120),
  (2, 'Cid', 'GR', null, 3, null, null, -1, 80),
  (3, 'Dan', 'GR', null, 30, null, null, -1, 60),
  (4, 'Gus', 'GR', null, 2, null, null, -1, -1),
  (5, 'Bob', 'GB', null, 1, null, null, -1, 130),
  (6, 'Hal', 'GB', null, 1, null, null, -1, 100),
  (7, 'Eve', 'Côte d''Ivoire', null, 50, null, null, -1, 75),
  (8, 'Ike', 'Norway', null, 1, null, null, -1, 10),
  (9, 'Fay', null, null, 1, null, null, -1, 5);
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
insert into tables (tournament, player) values
  ('T1', 'Ann'), ('T2', 'Ann'), ('T1', 'Cid'), ('T2', 'Cid'), ('T1', 'Dan'), ('T2', 'Dan'),
  ('T1', 'Gus'), ('T1', 'Bob'), ('T2', 'Bob'), ('T1', 'Hal'), ('T2', 'Hal'),
  ('T1', 'Eve'), ('T2', 'Eve'), ('T1', 'Ike'), ('T2', 'Ike');
create table scores (id integer primary key, tournament text collate nocase, phase text collate nocase,
  "TEAM A" text collate nocase, "TEAM B" text collate nocase, A integer, B integer, EXTRA text);
create table "tournament players" (tournament text collate nocase, "date" text, country text collate nocase,
  chrono integer, players integer, equalteams integer, "Cup?" integer);
insert into "tournament players" values ('T1', null, 'GR', 1, 8, 0, 0), ('T2', null, 'GB', 2, 8, 0, 0);
insert into added_players (name, country, rankpos, rankposlimit, won, drawn, lost, rankpoints) values
  ('Ann', 'GR', 2, 2, 10, 5, 5, 120), ('Cid', 'GR', 4, 4, 1, 1, 1, 80), ('Dan', 'GR', 6, 6, 1, 0, 0, 60),
  ('Gus', 'GR', 11, 11, 0, 0, 1, -1), ('Bob', 'GB', 1, 1, 1, 0, 0, 130), ('Eve', 'Côte d''Ivoire', 5, 5, 1, 0, 0, 75),
  ('Ike', 'Norway', 9, 9, 0, 0, 0, 10);
)SQL");
    struct Games {
        int count;
        const char *a, *b;
        int goalsA, goalsB;
    };
    // Each entry is repeated count times. From GR's side the wins are 11 + 1 + 10 = 22, the draws
    // 4 + 4 = 8 and the losses 5 + 4 + 1 = 10. GR stands on either side of the board, so figures
    // that look at TEAM A alone come out wrong. "ann" in small letters must still match Ann.
    const Games games[] = {
        {11, "Ann", "Bob", 3, 1}, {1, "Cid", "Hal", 11, 0}, {4, "Ann", "Hal", 2, 2},
        {5, "Cid", "Bob", 0, 1},  {10, "Bob", "Ann", 0, 2}, {4, "Hal", "Dan", 1, 1},
        {4, "Bob", "Cid", 10, 3}, {1, "Eve", "Gus", 2, 0},  {1, "ann", "Cid", 1, 1},
        {1, "Ann", "Zed", 5, 0},  {1, "Fay", "Ann", 0, 4},
    };
    // The first arg call fills %1 and %2 together, the later ones the lowest marker left, so the
    // order of the calls decides which goals go where. The names are put between quotes as they
    // are, so a name added to the list must not contain an apostrophe.
    for (const Games& g : games)
        for (int i = 0; i < g.count; ++i)
            sql += QStringLiteral(
                       "insert into scores (tournament, \"TEAM A\", \"TEAM B\", A, B) "
                       "values ('T1', '%1', '%2', %3, %4);\n")
                       .arg(QLatin1String(g.a), QLatin1String(g.b))
                       .arg(g.goalsA)
                       .arg(g.goalsB);
    return sql;
}

// The tests drive the real view inside a main window over the small database above. The base class
// supplies the window and the recorded dialogs, and most tests end by checking that no message was
// shown.
class CountryStatsViewTest : public test::MainWindowTest {
  protected:
    // The database is opened before the view is fetched. The view belongs to the window, so the
    // fixture only borrows the pointer and does not delete it.
    void SetUp() override {
        open(countryDatabase());
        view = window->countryStats;
    }
    // The filter must be in the settings before ShowCountryStats runs, because the figures are
    // worked out during that call. A filter changed afterwards would leave the old figures in the
    // grid.
    void show(const QString& country, qint16 filter) {
        engine::session().settings.optRankingFilter = filter;
        view->txtCountry->setText(country);
        view->ShowCountryStats();
    }
    // The value column from the first row down. Comparing it as a whole list also catches a
    // missing or additional row.
    QStringList values() const { return test::gridColumn(view->grdCountryStats, 1, 0); }

    CountryStatsView* view = nullptr;
};

// The first six values are the players, the active ones, those in the top ten, the highest and
// lowest position and the average points; the other twelve come from the games and do not depend
// on the filter.
TEST_F(CountryStatsViewTest, TheEighteenFigures) {
    // The 44 counts players' appearances, not games: the 40 games against others, two for ann
    // against Cid because both are from GR, and one each for the games against Zed and Fay. The 40
    // beside it is the base of the percentages and averages. Points per game are (22 * 3 + 8) / 40
    // = 1.85.
    const QStringList grAgainstOthers = {"44",          "40",         "22 (55.00%)", "8 (20.00%)",
                                         "10 (25.00%)", "88 (02.20)", "70 (01.75)",  "1.85",
                                         "11 (27.50%)", "6 (15.00%)", "1 (02.50%)",  "4 (10.00%)"};
    // Eve's one game, a 2-0 win over Gus.
    const QStringList eveAgainstOthers = {"1",           "1",          "1 (100.00%)", "0 (00.00%)",
                                          "0 (00.00%)",  "2 (02.00)",  "0 (00.00)",   "3.00",
                                          "1 (100.00%)", "0 (00.00%)", "0 (00.00%)",  "0 (00.00%)"};
    struct Case {
        const char* what;
        const char* country;
        qint16 filter;
        QStringList values;
    };
    // The top ten figure uses the stored positions under either filter: GR has 2, 4 and 6 inside
    // and 11 outside, hence 3 in both of its cases. The highest and lowest position and the
    // average do change with the filter.
    const Case cases[] = {
        // Positions 2 to 11 as stored, average (120+80+60-1)/4.
        {"all players", "GR", 0, QStringList({"4", "2", "3", "2", "11", "65"}) + grAgainstOthers},
        // Ann 120 is second behind Bob, Cid 80 fourth behind Bob, Ann and
        // Hal; the average counts the last 24 months (Ann, Cid, Gus): 199 / 3.
        {"active players only, the name typed in other letter case", "gr", 1,
         QStringList({"4", "2", "3", "2", "4", "66"}) + grAgainstOthers},
        // The apostrophe is bound, not spliced; Eve is inactive.
        {"no active players", "Côte d'Ivoire", 1,
         QStringList({"1", "0", "1", "no active players", "no active players", "0"}) +
             eveAgainstOthers},
        {"no active players, all counted", "Côte d'Ivoire", 0,
         QStringList({"1", "0", "1", "5", "5", "75"}) + eveAgainstOthers},
        // Ike has no game: the counts alone, and no points per game.
        {"no games",
         "Norway",
         0,
         {"1", "1", "1", "9", "9", "10", "0", "0", "0", "0", "0", "0", "0", "-", "0", "0", "0",
          "0"}},
    };
    // One view serves all the cases, so each also proves that the figures of the country before it
    // were replaced.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(QString::fromUtf8(c.country), c.filter);
        EXPECT_EQ(values(), c.values);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// Covers what surrounds the grid: the heading, the list of players, the Games button and the tag
// of the name box, which holds the country on show even when the text in the box changes later.
TEST_F(CountryStatsViewTest, TheCountryOnShowAndItsPlayers) {
    show(QStringLiteral("GR"), 0);
    EXPECT_EQ(view->Label2_4->text(), QStringLiteral("GR"));
    EXPECT_EQ(view->Label2_5->text(), QStringLiteral("Players from GR"));
    EXPECT_EQ(test::listItems(view->lstCountryPlayers), QStringList({"Ann", "Cid", "Dan", "Gus"}));
    EXPECT_TRUE(view->chbCountryGames->isEnabled());
    EXPECT_EQ(ui::tag(view->txtCountry), QStringLiteral("GR"));
    EXPECT_TRUE(window->fraWait().isHidden());
    // The name as typed.
    show(QStringLiteral("gr"), 1);
    EXPECT_EQ(view->Label2_4->text(), QStringLiteral("gr"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CountryStatsViewTest, UnknownOrEmptyCountryShowsNoCountry) {
    // Starting from a country with players gives the loop something to clear; on a fresh view the
    // empty list and the disabled button would prove little.
    show(QStringLiteral("GR"), 0);
    // An unknown name, a null string, and an unknown name with an apostrophe, which would end the
    // literal early if it were spliced into the SQL and so bring up an error message.
    for (const QString& country :
         {QStringLiteral("Atlantis"), QString(), QStringLiteral("O'Land")}) {
        show(country, 0);
        EXPECT_EQ(values(), QStringList(18, QStringLiteral("<no country>")));
        EXPECT_EQ(view->Label2_4->text(), QStringLiteral("< no country selected >"));
        // The caption and the tag still follow the text that was typed, although the heading says
        // that no country is selected.
        EXPECT_EQ(view->Label2_5->text(), QStringLiteral("Players from ") + country);
        EXPECT_EQ(view->lstCountryPlayers->ListCount(), 0);
        EXPECT_FALSE(view->chbCountryGames->isEnabled());
        EXPECT_EQ(ui::tag(view->txtCountry), country);
        EXPECT_TRUE(window->fraWait().isHidden());
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// Formats figures set by hand, without a query. They need not agree with each other: 3 won and 1
// drawn of 40 leave lost at 0. Percentages and goal averages are padded to two digits before the
// point, as in 07.50% and 00.03, while points per game are not: (3 * 3 + 1) / 40 gives 0.25.
TEST_F(CountryStatsViewTest, FormsOfTheFigures) {
    views::CountryFigures f;
    f.played = 40;
    f.won = 3;
    f.drawn = 1;
    f.goalsFor = 1;
    f.clean = 40;
    f.noGoals = 1000;  // beyond 16 bits of percent
    const auto lines = views::countryStatLines(f);
    EXPECT_EQ(lines[8], QStringLiteral("3 (07.50%)"));
    EXPECT_EQ(lines[9], QStringLiteral("1 (02.50%)"));
    EXPECT_EQ(lines[10], QStringLiteral("0 (00.00%)"));
    EXPECT_EQ(lines[11], QStringLiteral("1 (00.03)"));  // .025 rounds away from zero
    EXPECT_EQ(lines[13], QStringLiteral("0.25"));
    EXPECT_EQ(lines[14], QStringLiteral("40 (100.00%)"));
    EXPECT_EQ(lines[15], QStringLiteral("1000 (2500.00%)"));
}

TEST_F(CountryStatsViewTest, ListsAndButtons) {
    // The index is looked up by name, so the test does not depend on where GR stands in the list.
    const int gr =
        static_cast<int>(test::listItems(view->lstCountries).indexOf(QStringLiteral("GR")));
    ASSERT_GE(gr, 0);
    // A click only names the country; a double-click shows it.
    view->lstCountries->setListIndex(gr);
    EXPECT_EQ(view->txtCountry->text(), QStringLiteral("GR"));
    EXPECT_EQ(view->Label2_4->text(), QStringLiteral("< no country selected >"));
    // The signal is emitted directly instead of simulating a mouse, so what is tested is the
    // view's reaction to it.
    emit view->lstCountries->DblClick();
    EXPECT_EQ(view->Label2_4->text(), QStringLiteral("GR"));

    // Replacing this hook keeps a games window from opening and records which country the button
    // asked for.
    QStringList opened;
    view->openCountryGames = [&](QWidget* owner, const QString& country) {
        EXPECT_EQ(owner, window.get());
        opened << country;
    };
    view->txtCountry->setText(QStringLiteral("GB"));  // not shown yet: GR stays the one
    view->chbCountryGames->click();
    EXPECT_EQ(opened, QStringList({"GR"}));

    // Enter in the name box does nothing.
    QTest::keyClick(view->txtCountry, Qt::Key_Return);
    // The box still holds GB here, so an Enter that started a lookup would have changed the
    // heading.
    EXPECT_EQ(view->Label2_4->text(), QStringLiteral("GR"));

    // A double-click on a player opens him in the Player Stats view.
    window->CurrentFrame = views::kCountryStats;
    window->ShowCurrentFrame();
    view->lstCountryPlayers->setListIndex(0);
    emit view->lstCountryPlayers->DblClick();
    EXPECT_EQ(window->CurrentFrame, views::kPlayerStats);
    EXPECT_FALSE(window->playerStats->isHidden());
    EXPECT_EQ(window->playerStats->txtPlayer->text(), QStringLiteral("Ann"));
    // Position 2 and 120 points are Ann's stored values, which shows that the player was looked up
    // and not merely named in the box.
    EXPECT_EQ(window->playerStats->Label2_1->text(), QStringLiteral("Ann ( #2 - 120 pts )"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CountryStatsViewTest, GamesWindowOfTheCountryOnShow) {
    std::vector<windows::frmGames*> shown;
    // Stands in for running the dialog modally: it inspects the window and returns at once, so the
    // click does not block. The ASSERT leaves only this lambda, which is why the test checks the
    // size of shown again after each click.
    windows::setModalRunner([&](QDialog& dialog) {
        auto* games = qobject_cast<windows::frmGames*>(&dialog);
        ASSERT_NE(games, nullptr);
        EXPECT_EQ(games->parent(), window.get());
        EXPECT_EQ(games->GamesMode, windows::kGamesVsOtherCountries);
        EXPECT_EQ(games->GamesName, ui::tag(view->txtCountry));
        shown.push_back(games);
    });
    show(QStringLiteral("Côte d'Ivoire"), 0);
    view->chbCountryGames->click();
    // Eve's one game against Gus.
    ASSERT_EQ(shown.size(), 1u);
    // A header row and one game. For GR below, 41 rows mean the 40 games against other countries,
    // so those against Cid's own countryman, Zed and Fay are left out.
    EXPECT_EQ(shown[0]->grdGames->Rows(), 2);
    EXPECT_EQ(shown[0]->grdGames->TextMatrix(1, 1), QStringLiteral("Eve"));
    // The same window, filled again for the next country.
    show(QStringLiteral("GR"), 0);
    view->chbCountryGames->click();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(shown[1]->grdGames->Rows(), 41);
    // The runner refers to the local vector shown, so it is taken out before that vector goes out
    // of scope.
    windows::setModalRunner({});
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CountryStatsViewTest, AFailureLeavesTheWaitPanelHidden) {
    // The table is dropped after the window is ready, so the failure comes from the lookup that
    // the button starts.
    engine::session().db().execute(QStringLiteral("drop table added_players"));
    view->txtCountry->setText(QStringLiteral("GR"));
    view->chbCountryGo->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error!"));
    EXPECT_TRUE(window->fraWait().isHidden());
    // A statement left open by the failed lookup would keep holding on to the database, so the
    // error path has to finish it too.
    EXPECT_TRUE(test::noStatementOpen(engine::session().db()));
}

TEST_F(CountryStatsViewTest, AWindowClosedWhileTheWaitPanelShowsRunsNoQuery) {
    engine::session().settings.optFrameAnimation = 0;
    view->txtCountry->setText(QStringLiteral("GR"));
    // The close arrives among the messages that showing the panel lets run.
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    view->chbCountryGo->click();
    // The connection is gone by the time the click returns. A lookup that carried on after the
    // panel was shown would have had no database to read, and the empty message list shows that
    // none was tried.
    EXPECT_FALSE(engine::session().conn);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(window->fraWait().isHidden());
    EXPECT_EQ(view->Label2_4->text(), QStringLiteral("< no country selected >"));
}

// Every country of a generated sample, against the figures counted here from
// its games one by one.
TEST(CountryStatsSample, EveryCountryAgreesWithItsGames) {
    test::TempDir dir;
    RecordingDialogs dialogs;
    test::useSample(dir, sample::Options{0.05, 7, 2012, 6});
    engine::Session& s = engine::session();
    // This has to run before the comparison, because the stored positions read further down come
    // from added_players.
    engine::recalculateStatistics(s.db(), s.arrPlayers, 30);
    // A column name cannot be bound as a parameter, so M is put into the text of the query.
    const QString M = engine::GetLatestRankingColumn(engine::session().db());

    // isNull is kept apart from the folded country because a player without a country belongs to
    // none and does not count as an opponent from another country either.
    struct Player {
        QString country;
        bool isNull;
        qint64 activity;
        qint64 points;
        int standings = 0;
    };
    // Players by their folded names, countries folded too: the tables and the
    // games name players in any letter case, the rankings countries so, and
    // the database matches them so.
    QHash<QString, Player> players;
    // rows keeps each line of rankings for the counts, while players is the lookup by name for the
    // standings and the games. If two names fold alike, the later one replaces the earlier in the
    // lookup.
    std::vector<std::pair<QString, Player>> rows;
    for (db::Recordset rs = s.db().query(
             QStringLiteral("select player, country, activity, %1 from rankings").arg(M));
         !rs.eof(); rs.moveNext()) {
        Player p{text::foldCase(rs.field(1).toString()), rs.field(1).isNull(),
                 rs.field(2).toLongLong(), rs.field(3).toLongLong()};
        rows.emplace_back(rs.field(0).toString(), p);
    }
    for (const auto& [name, p] : rows) players.insert(text::foldCase(name), p);
    for (db::Recordset rs = s.db().query(QStringLiteral("select player from tables")); !rs.eof();
         rs.moveNext()) {
        auto found = players.find(text::foldCase(rs.field(0).toString()));
        if (found != players.end()) ++found->standings;
    }
    // The hash took copies of the players before their standings were counted, so the totals are
    // carried back to rows, where active() reads them.
    for (auto& [name, p] : rows) p.standings = players.value(text::foldCase(name)).standings;
    struct Game {
        QString a, b;
        qint64 ga, gb;
    };
    std::vector<Game> games;
    for (db::Recordset rs =
             s.db().query(QStringLiteral("select [TEAM A], [TEAM B], a, b from scores"));
         !rs.eof(); rs.moveNext())
        games.push_back({text::foldCase(rs.field(0).toString()),
                         text::foldCase(rs.field(1).toString()), rs.field(2).toLongLong(),
                         rs.field(3).toLongLong()});
    // Both conditions are needed: in the small database above, Gus fails the first with one
    // tournament and Dan the second with 30 months.
    const auto active = [](const Player& p) { return p.standings > 1 && p.activity <= 24; };

    QSet<QString> countries;
    for (const auto& [name, p] : rows)
        if (!p.isNull) countries.insert(p.country);
    // Without enough countries the loop below could pass having compared almost nothing.
    ASSERT_GE(countries.size(), 5);
    for (const QString& X : countries) {
        // Holds the figures that are the same under both filters; the rest are filled into a copy
        // for each filter.
        views::CountryFigures e;
        qint64 sumAll = 0, sumRecent = 0, recent = 0;
        // These extremes remain if the country has no active player, so best and worst are read
        // only when e.active is above zero.
        qint64 best = LLONG_MIN, worst = LLONG_MAX;
        for (const auto& [name, p] : rows) {
            if (p.isNull || p.country != X) continue;
            ++e.players;
            sumAll += p.points;
            // The average under the filter asks only for play within 24 months, not for a second
            // tournament. That is why Gus, who is not active, still counts in the 199 / 3 of the
            // small database.
            if (p.activity <= 24) {
                sumRecent += p.points;
                ++recent;
            }
            if (active(p)) {
                ++e.active;
                best = std::max(best, p.points);
                worst = std::min(worst, p.points);
            }
        }
        const auto isX = [&](const QString& player) {
            auto found = players.constFind(player);
            return found != players.constEnd() && !found->isNull && found->country == X;
        };
        // Not the opposite of isX: both are false for a player missing from rankings and for one
        // without a country, which keeps such games out of the played figures.
        const auto isOther = [&](const QString& player) {
            auto found = players.constFind(player);
            return found != players.constEnd() && !found->isNull && found->country != X;
        };
        for (const Game& g : games) {
            // Counts sides, so a game between two players of the same country adds two.
            e.games += int(isX(g.a)) + int(isX(g.b));
            // Each game is looked at from both sides, but at most one passes the test below, since
            // one player must be from X and the other from elsewhere. No game is counted twice.
            for (int side = 0; side < 2; ++side) {
                const QString& me = side == 0 ? g.a : g.b;
                const QString& him = side == 0 ? g.b : g.a;
                if (!isX(me) || !isOther(him)) continue;
                const qint64 f = side == 0 ? g.ga : g.gb, a = side == 0 ? g.gb : g.ga;
                ++e.played;
                e.won += f > a;
                e.drawn += f == a;
                e.lost += f < a;
                e.goalsFor += static_cast<qint32>(f);
                e.goalsAgainst += static_cast<qint32>(a);
                e.clean += a == 0;
                e.noGoals += f == 0;
                e.scoredDouble += f > 9;
                e.concededDouble += a > 9;
            }
        }
        // One more than the number of active players, of any country, with strictly more points,
        // so equal points share a place. In the small database, 80 points have Bob, Ann and Hal
        // above them and give 4.
        const auto rankOf = [&](qint64 points) {
            int above = 0;
            for (const auto& [name, p] : rows) above += active(p) && p.points > points;
            return QString::number(above + 1);
        };

        for (qint16 filter : {0, 1}) {
            views::CountryFigures expected = e;
            // high doubles as the sign that no position was found: positions below 1 are skipped,
            // so it stays 0 only then, and low is not used in that case.
            qint32 top = 0, low = INT_MAX, high = 0;
            for (db::Recordset rs = s.db().query(
                     QStringLiteral("select rankpos from added_players where country = ?"), {X});
                 !rs.eof(); rs.moveNext()) {
                // A player without games is stored with position 0: no place.
                const auto pos = static_cast<qint32>(rs.field(0).toDouble());
                if (pos < 1) continue;
                top += pos <= 10;
                low = std::min(low, pos);
                high = std::max(high, pos);
            }
            expected.topTen = top;
            if (filter == 0) {
                expected.highest = high == 0 ? QStringLiteral("-") : QString::number(low);
                expected.lowest = high == 0 ? QStringLiteral("-") : QString::number(high);
                // X was taken from a row of rankings, so there is at least one player to divide
                // by. Under the filter nobody may have played recently, and that case is given as
                // 0 below.
                expected.average = QString::number(
                    text::roundHalfEven(static_cast<double>(sumAll) / expected.players));
            } else {
                expected.highest =
                    e.active == 0 ? QStringLiteral("no active players") : rankOf(best);
                expected.lowest =
                    e.active == 0 ? QStringLiteral("no active players") : rankOf(worst);
                expected.average = recent == 0 ? QStringLiteral("0")
                                               : QString::number(text::roundHalfEven(
                                                     static_cast<double>(sumRecent) / recent));
            }
            EXPECT_EQ(views::countryFigures(s.db(), X, M, filter == 1).players, e.players);
            // Both sides go through the same formatting, so a difference here lies in the figures;
            // the formatting has its own test above.
            const auto got =
                views::countryStatLines(views::countryFigures(s.db(), X, M, filter == 1));
            const auto want = views::countryStatLines(expected);
            for (size_t r = 0; r < 18; ++r)
                EXPECT_EQ(got[r], want[r])
                    << X.toStdString() << " filter " << filter << " row " << r;
        }
    }
    // The session is reset at the end of the test, before dir is destroyed.
    engine::resetSession();
}

// A country of the default sample size, whose statistics were never
// computed (an empty added_players of the columns the figures read): every
// player of the country counted, and games against other countries found.
TEST(CountryStatsSample, PlayersAndGamesOfACountryOnTheDefaultSample) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("sample.sqlite"));
    sample::generate(path, sample::Options{1.0, 3, 2012, 6});
    test::openSession(path);
    const QString M = engine::GetLatestRankingColumn(engine::session().db());
    db::Database& db = engine::session().db();
    // The list is checked for being non-empty first, since the count compared with it below would
    // otherwise agree at zero.
    const QStringList players = views::countryPlayers(db, QStringLiteral("Côte d'Ivoire"));
    ASSERT_FALSE(players.isEmpty());
    // The table stays empty, so the number of players found below has to come from somewhere other
    // than added_players.
    db.execute(QStringLiteral(
        "create table added_players (name text collate nocase, country text collate nocase, "
        "rankpos real)"));
    const views::CountryFigures f =
        views::countryFigures(db, QStringLiteral("Côte d'Ivoire"), M, true);
    EXPECT_EQ(f.players, players.size());
    EXPECT_GT(f.played, 0);
    // The session is reset while dir, which holds its database file, still exists.
    engine::resetSession();
}

}  // namespace

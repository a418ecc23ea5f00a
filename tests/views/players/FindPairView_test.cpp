// The Find Pair view: the pair's caption with their positions, their games,
// the eleven result lines, the form verdict, the remark for one player
// against himself, and the lists' commands.
#include "views/players/FindPairView.h"

#include <gtest/gtest.h>

#include <QTest>

#include "SampleDb.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/CaseFold.h"
#include "views/players/PairAndLeagueTestSupport.h"
#include "views/players/reads/PairReads.h"
#include "views/players/reads/RandomSource.h"
#include "views/players/reads/ReadsTestSupport.h"

using namespace orvex;
using views::FindPairView;

namespace {

// Bob 120, Ann 100, Sean O'Brien 90, Cid 80, Dan not ranked: the positions
// 1 to 5 among the players with two standings. Eve has one standing only.
const char* kDatabase = R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text, activity integer, profile text, address text, R0112 integer);
insert into rankings (player, country, activity, R0112) values
  ('Ann', 'GR', 1, 100), ('Bob', 'GB', 1, 120), ('Cid', 'GR', 40, 80), ('Dan', 'GR', 1, -1),
  ('Eve', 'GB', 1, 150), ('Sean O''Brien', 'Ireland', 1, 90);
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
insert into tables (tournament, player) values
  ('Athens Open', 'Ann'), ('Milan Cup', 'Ann'), ('Athens Open', 'Bob'), ('Milan Cup', 'Bob'),
  ('Athens Open', 'Cid'), ('Milan Cup', 'Cid'), ('Athens Open', 'Dan'), ('Milan Cup', 'Dan'),
  ('Athens Open', 'Eve'), ('Athens Open', 'Sean O''Brien'), ('Milan Cup', 'Sean O''Brien');
)SQL";

// Each test gets a fresh window on the same six players. A test enters its games, then calls
// analyse, and reads the caption, the grid and the result list back as plain strings through
// results and gridRows.
class FindPairViewTest : public test::MainWindowTest {
  protected:
    void SetUp() override {
        // The database text here creates only rankings and tables, so the games tables are
        // appended before the window opens; the tests then put their rows into scores.
        open(QString::fromUtf8(kDatabase) + QString::fromUtf8(test::kGamesTables));
        view = window->findPair;
    }
    static void games(const std::vector<test::Game>& g) { test::addGames(g); }
    // A player's index in arrPlayers is used as his row in both lists, so the lists must keep the
    // order of that array. The lookup is by exact spelling, and a name that is not there gives -1
    // instead of a row.
    void choose(const QString& p1, const QString& p2) {
        const QStringList& players = engine::session().arrPlayers;
        view->lstPair[0]->setListIndex(static_cast<int>(players.indexOf(p1)));
        view->lstPair[1]->setListIndex(static_cast<int>(players.indexOf(p2)));
    }
    // Calls the analysis directly, without the button, Enter or double-click, which have a test of
    // their own further down. The choice must come first because ShowPairAnalysis takes no names.
    void analyse(const QString& p1, const QString& p2) {
        choose(p1, p2);
        view->ShowPairAnalysis();
    }
    QStringList results() const { return test::listItems(view->lstPairResults[0]); }
    // One string per game, its cells joined by a bar and the heading row left out, while Rows() on
    // the grid does count the heading: five games give five strings here but Rows() 6.
    QStringList gridRows() const { return test::gridRows(view->grdPairGames); }

    // Borrowed from the window, so it must not be used once the window is gone.
    FindPairView* view = nullptr;
};

TEST_F(FindPairViewTest, HeadToHeadOfTwoPlayers) {
    // Five of the six games are between Ann and Bob. Ann's 5 - 0 over Cid is there to be left out:
    // if it were counted, it would replace 4 - 1 as her biggest win.
    games({{"Ann", "Bob", 2, 1, "Athens Open"},
           {"Bob", "Ann", 3, 0, "Milan Cup"},
           {"Ann", "Cid", 5, 0, "Milan Cup"},
           {"Ann", "Bob", 4, 1, "Milan Cup"},
           {"Bob", "Ann", 1, 1, "Milan Cup"},
           {"Bob", "Ann", 0, 2, "Milan Cup"}});
    analyse(QStringLiteral("Ann"), QStringLiteral("Bob"));
    // The blank at the end belongs to the position: each "(#n)" brings one after it, also when
    // nothing follows.
    EXPECT_EQ(view->lblPair->text(), QStringLiteral("Ann (#2) vs Bob (#1) "));
    EXPECT_EQ(gridRows(), QStringList({"1|Ann|Bob|2|1|Athens Open", "2|Bob|Ann|3|0|Milan Cup",
                                       "3|Ann|Bob|4|1|Milan Cup", "4|Bob|Ann|1|1|Milan Cup",
                                       "5|Bob|Ann|0|2|Milan Cup"}));
    // All figures are from the first player's side. Ann's scores in order are 2-1, 0-3, 4-1, 1-1
    // and 2-0: 9 goals for and 6 against, which over 5 games is 1.8 and 1.2. The letters run
    // latest first, so WDWLW starts with the 2-0. A whole percentage keeps its decimal separator,
    // as in "60.%".
    EXPECT_EQ(results(),
              QStringList({"Ann (#2) vs Bob (#1) ", "Games: 5", "Wins: 3 (60.%)", "Draws: 1 (20.%)",
                           "Losses: 1 (20.%)", "Goals for: 9 (1.8)", "Goals against: 6 (1.2)",
                           "Biggest win for Ann: Ann - Bob : 4 - 1 (Milan Cup)",
                           "Biggest win for Bob: Bob - Ann : 3 - 0 (Milan Cup)",
                           "Last games (up to 10): WDWLW", "Head to head form: Ann"}));
    EXPECT_EQ(view->lblPairResults[0]->text(), QStringLiteral("Results"));
    // The selection rests on the heading row, so no game is highlighted after an analysis.
    EXPECT_EQ(std::make_pair(view->grdPairGames->Row(), view->grdPairGames->RowSel()),
              std::make_pair(0, 0));
    // A query left unfinished by the analysis would show up here.
    EXPECT_TRUE(test::noStatementOpen(engine::session().db()));

    // Seen from the other side, and the panel replaced whole.
    analyse(QStringLiteral("Bob"), QStringLiteral("Ann"));
    // With the sides swapped, wins and losses change places and each W in the letters becomes an
    // L, so WDWLW reads LDLWL. The verdict names the same player from either side.
    const QStringList other = results();
    ASSERT_EQ(other.size(), 11);
    EXPECT_EQ(other[2], QStringLiteral("Wins: 1 (20.%)"));
    EXPECT_EQ(other[4], QStringLiteral("Losses: 3 (60.%)"));
    EXPECT_EQ(other[9], QStringLiteral("Last games (up to 10): LDLWL"));
    EXPECT_EQ(other[10], QStringLiteral("Head to head form: Ann"));
    // The heading and five games. Rows added to those of the first analysis would make 11.
    EXPECT_EQ(view->grdPairGames->Rows(), 6);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FindPairViewTest, CaptionsAndPairsThatNeverMet) {
    games({{"Ann", "Bob", 2, 1, "Athens Open"}});
    // Eve has one standing: no position, and the blank after his goes too.
    analyse(QStringLiteral("Ann"), QStringLiteral("Eve"));
    // Eve has the highest value, 150, but only one row in tables. She takes no place in the order,
    // so Bob stays first and Ann second.
    EXPECT_EQ(view->lblPair->text(), QStringLiteral("Ann (#2) vs Eve"));
    EXPECT_EQ(view->grdPairGames->Rows(), 1);
    EXPECT_TRUE(results().isEmpty());
    analyse(QStringLiteral("Eve"), QStringLiteral("Dan"));
    // Dan is not ranked this month and still has a place, after the others.
    EXPECT_EQ(view->lblPair->text(), QStringLiteral("Eve vs Dan (#5) "));
    // The earlier analysis is gone.
    analyse(QStringLiteral("Ann"), QStringLiteral("Bob"));
    analyse(QStringLiteral("Sean O'Brien"), QStringLiteral("Cid"));
    EXPECT_EQ(view->lblPair->text(), QStringLiteral("Sean O'Brien (#3) vs Cid (#4) "));
    // The Ann and Bob analysis just before filled one game row and the result lines, so a lone
    // heading and an empty list show that a pair without games clears both.
    EXPECT_EQ(view->grdPairGames->Rows(), 1);
    EXPECT_TRUE(results().isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
}

// The eleven result lines of a pair, each case on its own games.
TEST_F(FindPairViewTest, ResultLines) {
    struct Case {
        const char* what;
        QString P1, P2;
        // The games in their order of entry: tournament, home, away, A, B.
        QString games;
        // The expected result list, caption line first, compared whole and in order.
        QStringList lines;
        // The grid's rows, where the case is about them.
        QStringList grid;
    };
    const QString sean = QStringLiteral("Sean O'Brien");
    // A piece of SQL, not a bound value, hence the doubled apostrophes. It has no comma at the
    // end, so the next case can add games by starting with one. The draws 1-1, 0-0 and 3-3 give 4
    // goals a side, or 1.33 a game.
    const QString threeDraws = QStringLiteral(
        "('Athens Open', 'Sean O''Brien', 'Cid', 1, 1), ('Milan Cup', 'Cid', 'Sean O''Brien', 0, "
        "0), "
        "('Milan Cup', 'Sean O''Brien', 'Cid', 3, 3)");
    // Percentages and averages divide by all games of the pair. In the second case Sean has 4
    // goals from the draws plus 2, 0 and 3, so 9 in 6 games is 1.5. In the third, the game with
    // one score missing is still among the 3 games and its 2 goals go into Ann's 7, but it gives
    // no win, draw, loss or letter; so 2 wins are 66.67% and the three percentages do not add up
    // to 100. In the fourth, 9 goals against in 11 games round to 0.82.
    const Case cases[] = {
        {"every game drawn: no biggest win, the separator alone for no wins",
         sean,
         QStringLiteral("Cid"),
         threeDraws,
         {"Sean O'Brien (#3) vs Cid (#4) ", "Games: 3", "Wins: 0 (.%)", "Draws: 3 (100.%)",
          "Losses: 0 (.%)", "Goals for: 4 (1.33)", "Goals against: 4 (1.33)",
          "Biggest win for Sean O'Brien: -", "Biggest win for Cid: -", "Last games (up to 10): DDD",
          "Head to head form: None"},
         {"1|Sean O'Brien|Cid|1|1|Athens Open", "2|Cid|Sean O'Brien|0|0|Milan Cup",
          "3|Sean O'Brien|Cid|3|3|Milan Cup"}},
        // Two wins by the same margin name the earlier; Cid's wins at home
        // are Sean's away losses.
        {"equal margins and wins of the second player at home",
         sean,
         QStringLiteral("Cid"),
         threeDraws + QStringLiteral(", ('Athens Open', 'Sean O''Brien', 'Cid', 2, 0), "
                                     "('Milan Cup', 'Cid', 'Sean O''Brien', 2, 0), "
                                     "('Milan Cup', 'Sean O''Brien', 'Cid', 3, 1)"),
         {"Sean O'Brien (#3) vs Cid (#4) ", "Games: 6", "Wins: 2 (33.33%)", "Draws: 3 (50.%)",
          "Losses: 1 (16.67%)", "Goals for: 9 (1.5)", "Goals against: 7 (1.17)",
          "Biggest win for Sean O'Brien: Sean O'Brien - Cid : 2 - 0 (Athens Open)",
          "Biggest win for Cid: Cid - Sean O'Brien : 2 - 0 (Milan Cup)",
          "Last games (up to 10): WLWDDD", "Head to head form: Sean O'Brien"},
         {}},
        // The maintainer typed "ann" once; a game without its score shows
        // empty cells and counts for nothing.
        {"names in other letter case and a game without its score",
         QStringLiteral("Ann"),
         QStringLiteral("Bob"),
         QStringLiteral("('Athens Open', 'ann', 'BOB', 3, 0), (null, 'Bob', 'Ann', null, 2), "
                        "('Milan Cup', 'Bob', 'Ann', 1, 2)"),
         {"Ann (#2) vs Bob (#1) ", "Games: 3", "Wins: 2 (66.67%)", "Draws: 0 (.%)",
          "Losses: 0 (.%)", "Goals for: 7 (2.33)", "Goals against: 1 (0.33)",
          "Biggest win for Ann: ann - BOB : 3 - 0 (Athens Open)", "Biggest win for Bob: -",
          "Last games (up to 10): WW", "Head to head form: Ann"},
         {"1|ann|BOB|3|0|Athens Open", "2|Bob|Ann||2|", "3|Bob|Ann|1|2|Milan Cup"}},
        // Eleven games: a win of Ann's at the start falls out of the ten.
        {"the last ten games, latest first",
         QStringLiteral("Ann"),
         QStringLiteral("Cid"),
         QStringLiteral("('Athens Open', 'Ann', 'Cid', 1, 0), ") +
             QStringLiteral("('Milan Cup', 'Cid', 'Ann', 1, 1), ").repeated(9) +
             QStringLiteral("('Milan Cup', 'Cid', 'Ann', 0, 1)"),
         {"Ann (#2) vs Cid (#4) ", "Games: 11", "Wins: 2 (18.18%)", "Draws: 9 (81.82%)",
          "Losses: 0 (.%)", "Goals for: 11 (1.)", "Goals against: 9 (0.82)",
          "Biggest win for Ann: Ann - Cid : 1 - 0 (Athens Open)", "Biggest win for Cid: -",
          "Last games (up to 10): WDDDDDDDDD", "Head to head form: Ann"},
         {}},
    };
    db::Database& db = engine::session().db();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database, so the games of the case before must go or they would be
        // counted again.
        db.execute(QStringLiteral("delete from scores"));
        db.execute(
            QStringLiteral("insert into scores (tournament, [TEAM A], [TEAM B], A, B) values ") +
            c.games);
        analyse(c.P1, c.P2);
        EXPECT_EQ(results(), c.lines);
        // An empty grid in a case means that the grid is not checked, not that it should have no
        // rows.
        if (!c.grid.isEmpty()) {
            EXPECT_EQ(gridRows(), c.grid);
        }
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// The form is a sum of weights over the latest ten games: a win at position k from the end adds 10
// - k, a loss takes the same away and a draw adds nothing. A lone win four games back gives 10 - 4
// = 6; at position 10 or 12 it gives 0.
TEST(FindPairForm, LatestGamesWeighMost) {
    // Ten or more games, all drawn but one win, latest first at position k.
    const std::pair<int, int> cases[] = {{1, 9}, {4, 6}, {7, 3}, {10, 0}, {12, 0}};
    for (const auto& [k, expected] : cases) {
        QString latestFirst(12, QLatin1Char('D'));
        latestFirst[k - 1] = QLatin1Char('W');
        // headToHeadForm takes the letters oldest first, the reverse of the order shown in the
        // result line, so the string is turned round before the call.
        QString oldestFirst = latestFirst;
        std::reverse(oldestFirst.begin(), oldestFirst.end());
        EXPECT_EQ(views::headToHeadForm(oldestFirst), expected) << k;
        // The same game lost must weigh exactly as much the other way.
        oldestFirst.replace(QLatin1Char('W'), QLatin1Char('L'));
        EXPECT_EQ(views::headToHeadForm(oldestFirst), -expected) << k;
    }
    EXPECT_EQ(views::headToHeadForm(QString()), 0);
    // The verdict needs a form of at least 4 either way. From -3 to 3 it is "None", so a single
    // win seven games back, worth 3, does not decide it.
    const std::pair<int, const char*> verdicts[] = {{9, "Ann"},  {6, "Ann"},  {4, "Ann"},
                                                    {3, "None"}, {0, "None"}, {-3, "None"},
                                                    {-4, "Bob"}, {-9, "Bob"}};
    for (const auto& [form, verdict] : verdicts)
        EXPECT_EQ(views::headToHeadVerdict(form, QStringLiteral("Ann"), QStringLiteral("Bob")),
                  QString::fromLatin1(verdict));
}

TEST_F(FindPairViewTest, OnePlayerAgainstHimself) {
    games({{"Ann", "Bob", 2, 1, "Athens Open"}});
    // The view is never handed this object, so it has to exist before the first analysis and stay
    // alive until the last one.
    views::ScriptedRandom random;
    // The remark a user sees, its title first, for a draw at either end of
    // each seventh of the draws: each remark has the same chance.
    struct Case {
        float lowest, highest;
        const char* title;
        const char* text;
    };
    // The bounds lie just inside each seventh: 7 * 0.142 is 0.994 and still picks the first
    // remark, while 7 * 0.143 is 1.001 and picks the second. The last bound is the largest float
    // below 1, which must stay with the seventh remark and not run past it.
    const Case cases[] = {
        {0.0f, 0.142f, "Joking?",
         "Yeah, yeah, we know that the hardest opponent for Sean O'Brien is only himself..."},
        {0.143f, 0.285f, "Chinese saying", "Sean O'Brien, you only have to fear one man: yourself"},
        {0.286f, 0.428f, "Just an idea...",
         "Sean O'Brien, there are other things to do when you are bored!"},
        {0.429f, 0.571f, "The Oracle speaks",
         "Well, they never played together, but I guess Sean O'Brien would beat Sean O'Brien "
         "easilly"},
        {0.572f, 0.714f, "Easy guess", "Sean O'Brien is no match for Sean O'Brien"},
        {0.715f, 0.857f, "Playing by himself...", "Oh, the loneliness..."},
        {0.858f, 0.99999994f, "How miserable...",
         "Sean O'Brien vs Sean O'Brien: I wouldn't bet my money on these guys"},
    };
    const QString N = QStringLiteral("Sean O'Brien");
    size_t shown = 0;
    for (const Case& c : cases) {
        for (const float draw : {c.lowest, c.highest}) {
            SCOPED_TRACE(draw);
            random.values = {draw};
            analyse(N, N);
            // Two blanks stand before the star: one comes with the position and one with the
            // remark. Eve, who has no position, gets a single blank below.
            EXPECT_EQ(
                view->lblPair->text(),
                QStringLiteral("Sean O'Brien (#3) vs Sean O'Brien (#3)  * personality crisis *"));
            EXPECT_EQ(view->grdPairGames->Rows(), 1);
            EXPECT_TRUE(results().isEmpty());
            // Each analysis must add exactly one message. The assertion also stops the test before
            // back() could be called on an empty list.
            ASSERT_EQ(dialogs.messages.size(), ++shown);
            const RecordingDialogs::Shown& box = dialogs.messages.back();
            EXPECT_EQ(box.title, QString::fromUtf8(c.title));
            EXPECT_EQ(box.text, QString::fromUtf8(c.text));
            EXPECT_EQ(box.icon, Dialogs::Icon::Information);
            EXPECT_EQ(box.buttons, Dialogs::Buttons::Ok);
        }
    }
    // The generator is reseeded before every draw.
    EXPECT_EQ(random.reseeds, 14);
    // Without a player with two standings there is no position either.
    random.values = {0.6f};
    // 7 * 0.6 is 4.2, which picks the fifth remark, "Easy guess".
    analyse(QStringLiteral("Eve"), QStringLiteral("Eve"));
    EXPECT_EQ(view->lblPair->text(), QStringLiteral("Eve vs Eve * personality crisis *"));
    EXPECT_EQ(dialogs.messages.back().text, QStringLiteral("Eve is no match for Eve"));
}

TEST(FindPairRandom, EveryRemarkTurnsUp) {
    // The program's own generator, reseeded from the timer before each draw.
    views::RandomSource& random = views::RandomSource::current();
    // One counter for each seventh of the range from 0 to 1.
    std::array<int, 7> seen{};
    for (int i = 0; i < 700; ++i) {
        random.Randomize();
        const float r = random.Rnd();
        // These two bounds also protect the index below: a draw of exactly 1 would give 7, one
        // past the last counter.
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ++seen[static_cast<size_t>(std::floor(7.0 * r))];
    }
    // An even spread gives about 100 each in 700 draws. The limit of 50 leaves wide room for
    // chance, yet fails if reseeding keeps bringing back the same few draws.
    for (int k = 0; k < 7; ++k) EXPECT_GT(seen[static_cast<size_t>(k)], 50) << k;
}

TEST_F(FindPairViewTest, ListsEnableAndRunTheAnalysis) {
    games({{"Ann", "Bob", 2, 1, "Athens Open"}});
    window->show();
    // The key presses and clicks below go to real widgets, and the item's rectangle needs a
    // finished layout, so the window must be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->chbBar_Click(5);
    EXPECT_FALSE(view->chbPair->isEnabled());
    EXPECT_EQ(view->lblPair->text(), QStringLiteral("< no pair >"));
    const QStringList& players = engine::session().arrPlayers;
    view->lstPair[0]->setListIndex(static_cast<int>(players.indexOf(QStringLiteral("Ann"))));
    // One list alone is not enough; the button waits for a choice in both.
    EXPECT_FALSE(view->chbPair->isEnabled());
    // Enter with one list chosen does nothing.
    QTest::keyClick(view->lstPair[0], Qt::Key_Return);
    EXPECT_EQ(view->lblPair->text(), QStringLiteral("< no pair >"));
    view->lstPair[1]->setListIndex(static_cast<int>(players.indexOf(QStringLiteral("Bob"))));
    EXPECT_TRUE(view->chbPair->isEnabled());
    QTest::keyClick(view->lstPair[1], Qt::Key_Return);
    EXPECT_EQ(view->lblPair->text(), QStringLiteral("Ann (#2) vs Bob (#1) "));
    // The button, and a double-click on an item.
    view->lstPair[1]->setListIndex(static_cast<int>(players.indexOf(QStringLiteral("Cid"))));
    QTest::mouseClick(view->chbPair, Qt::LeftButton);
    EXPECT_EQ(view->lblPair->text(), QStringLiteral("Ann (#2) vs Cid (#4) "));
    ui::ListBox* second = view->lstPair[1];
    // visualItemRect gives viewport coordinates, so the clicks must be sent to the viewport and
    // not to the list itself.
    const QRect bob = second->visualItemRect(
        second->item(static_cast<int>(players.indexOf(QStringLiteral("Bob")))));
    // The single click moves the choice from Cid to Bob; the double-click at the same point then
    // runs the analysis.
    QTest::mouseClick(second->viewport(), Qt::LeftButton, {}, bob.center());
    QTest::mouseDClick(second->viewport(), Qt::LeftButton, {}, bob.center());
    EXPECT_EQ(view->lblPair->text(), QStringLiteral("Ann (#2) vs Bob (#1) "));
    EXPECT_EQ(view->lstPairResults[0]->ListCount(), 11);
    EXPECT_TRUE(view->chbPair->isEnabled());
    EXPECT_TRUE(dialogs.messages.empty());
}

// On a generated sample: every game of a pair is counted once, also where
// the results spell a name in other letter case.
TEST(FindPairSample, EveryGameCounted) {
    test::TempDir dir;
    // There is no fixture here, so the test keeps its own recorder to show at the end that no
    // message came up.
    RecordingDialogs dialogs;
    test::useSample(dir, sample::Options{0.05, 7, 2012, 6});
    engine::Session& s = engine::session();
    const QString M = engine::GetLatestRankingColumn(engine::session().db());
    for (const char* name : {"Ian McDonald", "Sean O'Brien", "Jörg Müller"}) {
        const QString P1 = QString::fromUtf8(name);
        // His most frequent opponent.
        QString P2;
        {
            // Takes the other side of each of his games and counts by opponent. Ties in the count
            // are settled by name, so the same opponent is chosen on every run. The inner block
            // ends the recordset's life before the analysis starts.
            const db::Recordset rs = s.db().query(
                QStringLiteral("select case when [TEAM A]=?1 then [TEAM B] else [TEAM A] end as o, "
                               "count(*) from scores where [TEAM A]=?1 or [TEAM B]=?1 group by o "
                               "order by count(*) desc, o"),
                {P1});
            ASSERT_FALSE(rs.eof()) << name;
            P2 = rs.field(0).toString();
        }
        // The name read from scores may differ in letter case from the one in the players list, so
        // the list's spelling replaces it. Without a match the spelling from scores stays.
        for (const QString& p : s.arrPlayers)
            if (text::sameName(p, P2)) P2 = p;
        const views::PairAnalysis a = views::analysePair(s.db(), P1, P2, M);
        ASSERT_EQ(a.results.size(), 11) << name;
        const auto number = [&a](int line) {
            const QString t = a.results[line];
            return t.mid(t.indexOf(QLatin1Char(':')) + 2).section(QLatin1Char(' '), 0, 0).toInt();
        };
        const int m = number(1);
        EXPECT_EQ(m, static_cast<int>(a.games.size()));
        // This holds only if every game has both scores, since a game lacking one is counted in
        // the total but is no win, draw or loss.
        EXPECT_EQ(number(2) + number(3) + number(4), m) << name;
        const QString last = a.results[9].mid(QStringLiteral("Last games (up to 10): ").size());
        // One letter for each game up to ten: a pair with 4 games shows 4 letters, one with 25
        // shows 10.
        EXPECT_EQ(last.size(), std::min(m, 10)) << name;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace

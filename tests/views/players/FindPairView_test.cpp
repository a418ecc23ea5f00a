// The Find Pair view: the pair's caption with their positions, their games,
// the eleven result lines, the form verdict, the remark for one player
// against himself, and the lists' commands.
#include "views/players/FindPairView.h"

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>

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

class FindPairViewTest : public test::MainWindowTest {
  protected:
    void SetUp() override {
        open(QString::fromUtf8(kDatabase) + QString::fromUtf8(test::kGamesTables));
        view = window->findPair;
    }
    static void games(const std::vector<test::Game>& g) { test::addGames(g); }
    void choose(const QString& p1, const QString& p2) {
        const QStringList& players = engine::session().arrPlayers;
        view->lstPair[0]->setListIndex(static_cast<int>(players.indexOf(p1)));
        view->lstPair[1]->setListIndex(static_cast<int>(players.indexOf(p2)));
    }
    void analyse(const QString& p1, const QString& p2) {
        choose(p1, p2);
        view->ShowPairAnalysis();
    }
    QStringList results() const { return test::listItems(view->lstPairResults[0]); }
    QStringList gridRows() const { return test::gridRows(view->grdPairGames); }

    FindPairView* view = nullptr;
};

TEST_F(FindPairViewTest, HeadToHeadOfTwoPlayers) {
    games({{"Ann", "Bob", 2, 1, "Athens Open"},
           {"Bob", "Ann", 3, 0, "Milan Cup"},
           {"Ann", "Cid", 5, 0, "Milan Cup"},
           {"Ann", "Bob", 4, 1, "Milan Cup"},
           {"Bob", "Ann", 1, 1, "Milan Cup"},
           {"Bob", "Ann", 0, 2, "Milan Cup"}});
    analyse(QStringLiteral("Ann"), QStringLiteral("Bob"));
    EXPECT_EQ(view->lblPair->text(), QStringLiteral("Ann (#2) vs Bob (#1) "));
    EXPECT_EQ(gridRows(), QStringList({"1|Ann|Bob|2|1|Athens Open", "2|Bob|Ann|3|0|Milan Cup",
                                       "3|Ann|Bob|4|1|Milan Cup", "4|Bob|Ann|1|1|Milan Cup",
                                       "5|Bob|Ann|0|2|Milan Cup"}));
    EXPECT_EQ(results(),
              QStringList({"Ann (#2) vs Bob (#1) ", "Games: 5", "Wins: 3 (60.%)", "Draws: 1 (20.%)",
                           "Losses: 1 (20.%)", "Goals for: 9 (1.8)", "Goals against: 6 (1.2)",
                           "Biggest win for Ann: Ann - Bob : 4 - 1 (Milan Cup)",
                           "Biggest win for Bob: Bob - Ann : 3 - 0 (Milan Cup)",
                           "Last games (up to 10): WDWLW", "Head to head form: Ann"}));
    EXPECT_EQ(view->lblPairResults[0]->text(), QStringLiteral("Results"));
    EXPECT_EQ(std::make_pair(view->grdPairGames->Row(), view->grdPairGames->RowSel()),
              std::make_pair(0, 0));
    EXPECT_TRUE(test::noStatementOpen(engine::session().db()));

    // Seen from the other side, and the panel replaced whole.
    analyse(QStringLiteral("Bob"), QStringLiteral("Ann"));
    const QStringList other = results();
    ASSERT_EQ(other.size(), 11);
    EXPECT_EQ(other[2], QStringLiteral("Wins: 1 (20.%)"));
    EXPECT_EQ(other[4], QStringLiteral("Losses: 3 (60.%)"));
    EXPECT_EQ(other[9], QStringLiteral("Last games (up to 10): LDLWL"));
    EXPECT_EQ(other[10], QStringLiteral("Head to head form: Ann"));
    EXPECT_EQ(view->grdPairGames->Rows(), 6);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FindPairViewTest, CaptionsAndPairsThatNeverMet) {
    games({{"Ann", "Bob", 2, 1, "Athens Open"}});
    // Eve has one standing: no position, and the blank after his goes too.
    analyse(QStringLiteral("Ann"), QStringLiteral("Eve"));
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
    EXPECT_EQ(view->grdPairGames->Rows(), 1);
    EXPECT_TRUE(results().isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FindPairViewTest, DrawsPercentagesAndEqualMargins) {
    games({{"Sean O'Brien", "Cid", 1, 1, "Athens Open"},
           {"Cid", "Sean O'Brien", 0, 0, "Milan Cup"},
           {"Sean O'Brien", "Cid", 3, 3, "Milan Cup"}});
    analyse(QStringLiteral("Sean O'Brien"), QStringLiteral("Cid"));
    QStringList r = results();
    ASSERT_EQ(r.size(), 11);
    EXPECT_EQ(r[2], QStringLiteral("Wins: 0 (.%)"));
    EXPECT_EQ(r[3], QStringLiteral("Draws: 3 (100.%)"));
    EXPECT_EQ(r[5], QStringLiteral("Goals for: 4 (1.33)"));
    EXPECT_EQ(r[7], QStringLiteral("Biggest win for Sean O'Brien: -"));
    EXPECT_EQ(r[8], QStringLiteral("Biggest win for Cid: -"));
    EXPECT_EQ(r[10], QStringLiteral("Head to head form: None"));

    // Two wins by the same margin name the earlier; Cid's wins at home are
    // Sean's away losses.
    games({{"Sean O'Brien", "Cid", 2, 0, "Athens Open"},
           {"Cid", "Sean O'Brien", 2, 0, "Milan Cup"},
           {"Sean O'Brien", "Cid", 3, 1, "Milan Cup"}});
    analyse(QStringLiteral("Sean O'Brien"), QStringLiteral("Cid"));
    r = results();
    EXPECT_EQ(r[1], QStringLiteral("Games: 6"));
    EXPECT_EQ(r[2], QStringLiteral("Wins: 2 (33.33%)"));
    EXPECT_EQ(r[4], QStringLiteral("Losses: 1 (16.67%)"));
    EXPECT_EQ(r[5], QStringLiteral("Goals for: 9 (1.5)"));
    EXPECT_EQ(r[6], QStringLiteral("Goals against: 7 (1.17)"));
    EXPECT_EQ(r[7], QStringLiteral(
                        "Biggest win for Sean O'Brien: Sean O'Brien - Cid : 2 - 0 (Athens Open)"));
    EXPECT_EQ(r[8], QStringLiteral("Biggest win for Cid: Cid - Sean O'Brien : 2 - 0 (Milan Cup)"));
    EXPECT_EQ(r[9], QStringLiteral("Last games (up to 10): WLWDDD"));
    EXPECT_EQ(r[10], QStringLiteral("Head to head form: Sean O'Brien"));
}

TEST_F(FindPairViewTest, SpellingsAndMissingScores) {
    // The maintainer typed "ann" once; a game without its score shows empty
    // cells and counts for nothing.
    engine::session().db().execute(
        QStringLiteral("insert into scores (tournament, [TEAM A], [TEAM B], A, B) values "
                       "('Athens Open', 'ann', 'BOB', 3, 0), (null, 'Bob', 'Ann', null, 2), "
                       "('Milan Cup', 'Bob', 'Ann', 1, 2)"));
    analyse(QStringLiteral("Ann"), QStringLiteral("Bob"));
    EXPECT_EQ(gridRows(), QStringList({"1|ann|BOB|3|0|Athens Open", "2|Bob|Ann||2|",
                                       "3|Bob|Ann|1|2|Milan Cup"}));
    const QStringList r = results();
    ASSERT_EQ(r.size(), 11);
    EXPECT_EQ(r[1], QStringLiteral("Games: 3"));
    EXPECT_EQ(r[2], QStringLiteral("Wins: 2 (66.67%)"));
    EXPECT_EQ(r[5], QStringLiteral("Goals for: 7 (2.33)"));
    EXPECT_EQ(r[7], QStringLiteral("Biggest win for Ann: ann - BOB : 3 - 0 (Athens Open)"));
    EXPECT_EQ(r[9], QStringLiteral("Last games (up to 10): WW"));
}

TEST(FindPairForm, LatestGamesWeighMost) {
    // Ten or more games, all drawn but one win, latest first at position k.
    const std::pair<int, int> cases[] = {{1, 9}, {4, 6}, {7, 3}, {10, 0}, {12, 0}};
    for (const auto& [k, expected] : cases) {
        QString latestFirst(12, QLatin1Char('D'));
        latestFirst[k - 1] = QLatin1Char('W');
        QString oldestFirst = latestFirst;
        std::reverse(oldestFirst.begin(), oldestFirst.end());
        EXPECT_EQ(views::headToHeadForm(oldestFirst), expected) << k;
        oldestFirst.replace(QLatin1Char('W'), QLatin1Char('L'));
        EXPECT_EQ(views::headToHeadForm(oldestFirst), -expected) << k;
    }
    EXPECT_EQ(views::headToHeadForm(QString()), 0);
    const std::pair<int, const char*> verdicts[] = {{9, "Ann"},  {6, "Ann"},  {4, "Ann"},
                                                    {3, "None"}, {0, "None"}, {-3, "None"},
                                                    {-4, "Bob"}, {-9, "Bob"}};
    for (const auto& [form, verdict] : verdicts)
        EXPECT_EQ(views::headToHeadVerdict(form, QStringLiteral("Ann"), QStringLiteral("Bob")),
                  QString::fromLatin1(verdict));
}

TEST_F(FindPairViewTest, LastTenGamesLatestFirst) {
    // Eleven games: a win of Ann's at the start falls out of the ten.
    games({{"Ann", "Cid", 1, 0, "Athens Open"}});
    for (int i = 0; i < 9; ++i) games({{"Cid", "Ann", 1, 1, "Milan Cup"}});
    games({{"Cid", "Ann", 0, 1, "Milan Cup"}});
    analyse(QStringLiteral("Ann"), QStringLiteral("Cid"));
    const QStringList r = results();
    ASSERT_EQ(r.size(), 11);
    EXPECT_EQ(r[9], QStringLiteral("Last games (up to 10): WDDDDDDDDD"));
    EXPECT_EQ(r[10], QStringLiteral("Head to head form: Ann"));
}

TEST_F(FindPairViewTest, OnePlayerAgainstHimself) {
    games({{"Ann", "Bob", 2, 1, "Athens Open"}});
    views::ScriptedRandom random;
    const QString N = QStringLiteral("Sean O'Brien");
    for (int k = 0; k < 7; ++k) {
        // Draw k of seven equal parts.
        random.values = {(static_cast<float>(k) + 0.5f) / 7.0f};
        analyse(N, N);
        EXPECT_EQ(view->lblPair->text(),
                  QStringLiteral("Sean O'Brien (#3) vs Sean O'Brien (#3)  * personality crisis *"));
        EXPECT_EQ(view->grdPairGames->Rows(), 1);
        EXPECT_TRUE(results().isEmpty());
        ASSERT_EQ(dialogs.messages.size(), static_cast<size_t>(k + 1));
        const RecordingDialogs::Shown& box = dialogs.messages.back();
        const views::Remark expected = views::samePlayerRemark(k, N);
        EXPECT_EQ(box.title, expected.title);
        EXPECT_EQ(box.text, expected.text);
        EXPECT_EQ(box.icon, Dialogs::Icon::Information);
        EXPECT_EQ(box.buttons, Dialogs::Buttons::Ok);
    }
    EXPECT_EQ(random.reseeds, 7);
    EXPECT_EQ(dialogs.messages[3].text,
              QStringLiteral("Well, they never played together, but I guess Sean O'Brien would "
                             "beat Sean O'Brien easilly"));
    EXPECT_EQ(dialogs.messages[3].title, QStringLiteral("The Oracle speaks"));
    EXPECT_EQ(dialogs.messages[5].text, QStringLiteral("Oh, the loneliness..."));
    // The highest draw still names the last remark.
    random.values = {0.99999994f};
    analyse(N, N);
    EXPECT_EQ(dialogs.messages.back().title, QStringLiteral("How miserable..."));
    // Without a player with two standings there is no position either.
    analyse(QStringLiteral("Eve"), QStringLiteral("Eve"));
    EXPECT_EQ(view->lblPair->text(), QStringLiteral("Eve vs Eve * personality crisis *"));
}

TEST(FindPairRandom, EveryRemarkTurnsUp) {
    // The program's own generator, reseeded from the timer before each draw.
    views::RandomSource& random = views::RandomSource::current();
    std::array<int, 7> seen{};
    for (int i = 0; i < 700; ++i) {
        random.Randomize();
        const float r = random.Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ++seen[static_cast<size_t>(std::floor(7.0 * r))];
    }
    for (int k = 0; k < 7; ++k) EXPECT_GT(seen[static_cast<size_t>(k)], 50) << k;
}

TEST_F(FindPairViewTest, ListsEnableAndRunTheAnalysis) {
    games({{"Ann", "Bob", 2, 1, "Athens Open"}});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->chbBar_Click(5);
    EXPECT_FALSE(view->chbPair->isEnabled());
    EXPECT_EQ(view->lblPair->text(), QStringLiteral("< no pair >"));
    const QStringList& players = engine::session().arrPlayers;
    view->lstPair[0]->setListIndex(static_cast<int>(players.indexOf(QStringLiteral("Ann"))));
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
    const QRect bob = second->visualItemRect(
        second->item(static_cast<int>(players.indexOf(QStringLiteral("Bob")))));
    QTest::mouseClick(second->viewport(), Qt::LeftButton, {}, bob.center());
    QTest::mouseDClick(second->viewport(), Qt::LeftButton, {}, bob.center());
    EXPECT_EQ(view->lblPair->text(), QStringLiteral("Ann (#2) vs Bob (#1) "));
    EXPECT_EQ(view->lstPairResults[0]->ListCount(), 11);
    EXPECT_TRUE(view->chbPair->isEnabled());
    EXPECT_TRUE(dialogs.messages.empty());
}

// On a generated sample: every game of a pair is counted once, also where
// the results spell a name in other letter case, and the analysis is quick.
TEST(FindPairSample, EveryGameCounted) {
    test::TempDir dir;
    RecordingDialogs dialogs;
    test::useSample(dir, sample::Options{0.05, 7, 2012, 6});
    engine::Session& s = engine::session();
    const QString M = engine::GetLatestRankingColumn(engine::session().db());
    for (const char* name : {"Ian McDonald", "Sean O'Brien", "Jörg Müller"}) {
        const QString P1 = QString::fromUtf8(name);
        // His most frequent opponent.
        QString P2;
        {
            const db::Recordset rs = s.db().query(
                QStringLiteral("select case when [TEAM A]=?1 then [TEAM B] else [TEAM A] end as o, "
                               "count(*) from scores where [TEAM A]=?1 or [TEAM B]=?1 group by o "
                               "order by count(*) desc, o"),
                {P1});
            ASSERT_FALSE(rs.eof()) << name;
            P2 = rs.field(0).toString();
        }
        for (const QString& p : s.arrPlayers)
            if (text::sameName(p, P2)) P2 = p;
        const auto start = std::chrono::steady_clock::now();
        const views::PairAnalysis a = views::analysePair(s.db(), P1, P2, M);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        ASSERT_EQ(a.results.size(), 11) << name;
        const auto number = [&a](int line) {
            const QString t = a.results[line];
            return t.mid(t.indexOf(QLatin1Char(':')) + 2).section(QLatin1Char(' '), 0, 0).toInt();
        };
        const int m = number(1);
        EXPECT_EQ(m, static_cast<int>(a.games.size()));
        EXPECT_EQ(number(2) + number(3) + number(4), m) << name;
        const QString last = a.results[9].mid(QStringLiteral("Last games (up to 10): ").size());
        EXPECT_EQ(last.size(), std::min(m, 10)) << name;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace

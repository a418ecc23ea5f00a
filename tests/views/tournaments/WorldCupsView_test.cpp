// The World Cups view on a small database: the phase lists, a phase's
// table, games and player filter, World Cup V's cup, the whole-World-Cup
// entry, the tree buttons, and every phase of a generated sample.
#include "views/tournaments/WorldCupsView.h"

#include <gtest/gtest.h>

#include "SampleDb.h"
#include "engine/TournamentNames.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Twips.h"
#include "windows/DetailWindow.h"
#include "windows/frmMedals.h"
#include "windows/frmShowPic.h"

using namespace orvex;
using views::WorldCupsView;

namespace {

// World Cup I's groups A and B (a Null in pts, a table stored out of name
// order), World Cup II's quarter finals under the key " Finals", World Cup
// IV's cup inside the World Cup, World Cup V's cup as a tournament of its
// own with a player holding an apostrophe, World Cup VII's Fun Cup. Game
// ids are not in the order the rows were written.
const QString kWorldCups = QStringLiteral(R"SQL(
create table "World Cup I Tables" (tournament text collate nocase, p integer,
  player text collate nocase, g integer, w integer, d integer, l integer, gs integer,
  gc integer, pts integer, chrono integer);
insert into "World Cup I Tables" values
  ('Group A', 1, 'Cid', 2, 1, 1, 0, 4, 2, 4, null), ('Group A', 2, 'Ann', 2, 1, 0, 1, 3, 3, null, null),
  ('Group A', 3, 'Bob', 2, 0, 1, 1, 1, 3, 1, null), ('Group B', 1, 'Dan', 1, 1, 0, 0, 2, 0, 3, null);
create table "World Cup II Tables" as select * from "World Cup I Tables" where 0;
insert into "World Cup II Tables" values ('Group A', 1, 'Bob', 1, 1, 0, 0, 1, 0, 3, null),
  (' Finals', 1, 'Ann', 1, 1, 0, 0, 2, 1, 3, null);
create table "World Cup IV Tables" as select * from "World Cup I Tables" where 0;
create table "World Cup V Tables" as select * from "World Cup I Tables" where 0;
insert into "World Cup V Tables" values ('Group I', 1, 'Eve', 1, 1, 0, 0, 3, 2, 3, null),
  ('Group I', 2, 'Sean O''Brien', 1, 0, 0, 1, 2, 3, 0, null);
create table "World Cup VII Tables" as select * from "World Cup I Tables" where 0;
insert into "World Cup VII Tables" values ('Group 33-40', 1, 'Fay', 1, 1, 0, 0, 5, 0, 3, null),
  ('Group A', 1, 'Cid', 1, 0, 0, 1, 0, 5, 0, null);
insert into tables values
  ('World Cup I', 2, 'Cid', 3, 1, 1, 1, 4, 3, 4, 3), ('World Cup I', 3, 'Bob', 2, 0, 1, 1, 1, 3, 1, 3),
  ('World Cup IV', 1, 'Dan', 2, 2, 0, 0, 4, 0, 6, 4), ('World Cup IV', 2, 'Bob', 2, 0, 0, 2, 0, 4, 0, 4),
  ('World Cup V', 1, 'Ann', 1, 1, 0, 0, 1, 0, 3, 5), ('World Cup V', 2, 'Cid', 1, 0, 0, 1, 0, 1, 0, 5),
  ('World Cup V Orvex Cup', 1, 'Sean O''Brien', 1, 1, 0, 0, 1, 0, 3, 6),
  ('World Cup V Orvex Cup', 2, 'Eve', 1, 0, 0, 1, 0, 1, 0, 6);
insert into scores values
  (12, 'World Cup I', 'Round 1 - Group A', 'Bob', 'Cid', 1, 1, null),
  (10, 'World Cup I', 'Round 1 - Group A', 'Ann', 'Bob', 2, 0, null),
  (11, 'World Cup I', 'Round 1 - Group A', 'Cid', 'Ann', 3, 1, 'aet'),
  (13, 'World Cup I', 'Round 1 - Group B', 'Dan', 'Eve', 2, 0, null),
  (20, 'World Cup II', 'Quarter Finals', 'Ann', 'Dan', 2, 1, null),
  (30, 'World Cup IV', 'Final', 'Dan', 'Bob', 3, 0, null),
  (31, 'World Cup IV', 'Orvex Cup - Round 1', 'Cid', 'Eve', 1, 0, null),
  (40, 'World Cup V', 'Round 1 - Group A', 'Ann', 'Cid', 1, 0, null),
  (41, 'World Cup V Orvex Cup', 'Round 1 - Group I', 'Eve', 'Sean O''Brien', 3, 2, null),
  (42, 'World Cup V Orvex Cup', 'Final', 'Sean O''Brien', 'Eve', 1, 0, 'pens'),
  (43, 'World Cup V Orvex Cup', 'Final', 'Ann', 'Bob', 0, 0, null),
  (50, 'World Cup VII', 'Fun Cup - Group 33-40', 'Fay', 'Cid', 5, 0, null);
)SQL");

class WorldCupsViewTest : public test::MainWindowTest {
  protected:
    WorldCupsViewTest() : MainWindowTest(15) {}
    void SetUp() override {
        open(test::smallTournamentDatabase() + kWorldCups);
        window->chbBar_Click(views::kWorldCups);
        view = window->worldCups;
    }
    // Chooses World Cup number n, then (unless empty) the phase of that label.
    void choose(int n, const QString& label = {}) {
        view->cmbWC[0]->setListIndex(n - 1);
        if (!label.isEmpty()) {
            const int i = view->cmbWC[1]->findText(label);
            ASSERT_GE(i, 0) << label.toStdString();
            view->cmbWC[1]->setListIndex(i);
        }
    }
    void filter(const QString& player) {
        view->cmbWCFilter->setListIndex(view->cmbWCFilter->findText(player));
    }
    ui::FlexGrid* table() const { return view->grdWC[0]; }
    ui::FlexGrid* games() const { return view->grdWC[1]; }

    WorldCupsView* view = nullptr;
};

TEST_F(WorldCupsViewTest, ChoosingAWorldCupOffersItsPhasesAndLoadsTheFirst) {
    EXPECT_EQ(view->cmbWC[0]->ListIndex(), -1);
    EXPECT_EQ(view->cmbWC[1]->ListCount(), 0);
    EXPECT_EQ(table()->Rows(), 1);
    EXPECT_EQ(games()->Rows(), 1);

    const int lengths[] = {9, 17, 19, 26, 48, 49, 36, 35, 27, 27, 25};
    for (int n = 1; n <= 11; ++n) {
        choose(n);
        const QStringList items = test::listItems(view->cmbWC[1]);
        EXPECT_EQ(items, engine::worldCupPhases(n)) << n;
        EXPECT_EQ(items.size(), lengths[n - 1]) << n;
        EXPECT_EQ(items.last(), QStringLiteral("All games (final results)"));
        EXPECT_EQ(view->cmbWC[1]->ListIndex(), 0) << n;
    }
    choose(6);
    EXPECT_EQ(view->cmbWC[1]->Text(), QStringLiteral("Round 1 - Group A"));
    choose(8);
    EXPECT_EQ(view->cmbWC[1]->Text(), QStringLiteral("Round 1 Group A"));
    EXPECT_EQ(view->lblWC[0]->text(), QStringLiteral("Round 1 Group A - No table available"));

    // World Cup I's first phase, loaded without choosing it.
    choose(1);
    EXPECT_EQ(view->lblWC[0]->text(), QStringLiteral("Round 1 - Group A table"));
    EXPECT_EQ(test::gridRows(table()),
              QStringList({"1|Cid|2|1|1|0|4|2|4", "2|Ann|2|1|0|1|3|3|", "3|Bob|2|0|1|1|1|3|1"}));
    EXPECT_FALSE(table()->isHidden());
    EXPECT_EQ(test::gridRows(games()),
              QStringList({"Ann|Bob|2|0|", "Cid|Ann|3|1|aet", "Bob|Cid|1|1|"}));
    EXPECT_EQ(test::listItems(view->cmbWCFilter),
              QStringList({"<all players>", "Ann", "Bob", "Cid"}));
    EXPECT_EQ(view->cmbWCFilter->ListIndex(), 0);
    for (ui::FlexGrid* g : {table(), games()}) {
        EXPECT_EQ(g->Row(), 0);
        EXPECT_EQ(g->Col(), 0);
        EXPECT_EQ(g->ColSel(), g->Cols() - 1);
    }

    // A phase of the same World Cup keeps the list.
    choose(1, QStringLiteral("Round 1 - Group B"));
    EXPECT_EQ(test::listItems(view->cmbWC[1]), engine::worldCupPhases(1));
    EXPECT_EQ(test::gridRows(table()), QStringList({"1|Dan|1|1|0|0|2|0|3"}));
    EXPECT_EQ(test::gridRows(games()), QStringList({"Dan|Eve|2|0|"}));
    // Another World Cup replaces it and starts from its first phase again.
    choose(2);
    EXPECT_EQ(view->cmbWC[1]->ListIndex(), 0);
    EXPECT_EQ(test::gridRows(table()), QStringList({"1|Bob|1|1|0|0|1|0|3"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WorldCupsViewTest, NothingLoadsWhileTheWindowIsBeingFilled) {
    window->ReadyFlag = 0;
    choose(1);
    EXPECT_EQ(view->cmbWC[1]->ListCount(), 0);
    view->LoadWorldCupPhase();
    view->LoadWorldCupGames();
    EXPECT_EQ(table()->Rows(), 1);
    EXPECT_EQ(games()->Rows(), 1);
    EXPECT_EQ(view->cmbWCFilter->ListCount(), 0);
    EXPECT_EQ(view->lblWC[0]->text(), QStringLiteral("Table"));
    EXPECT_FALSE(view->chbWC[0]->isEnabled());

    // Ready again, a World Cup loads; a phase chosen while not ready does not.
    window->ReadyFlag = 1;
    choose(2);
    EXPECT_EQ(view->lblWC[0]->text(), QStringLiteral("Round 1 - Group A table"));
    window->ReadyFlag = 0;
    view->cmbWC[1]->setListIndex(1);
    EXPECT_EQ(view->lblWC[0]->text(), QStringLiteral("Round 1 - Group A table"));
}

TEST_F(WorldCupsViewTest, PlayerFilterListsHisGamesOnEitherSide) {
    choose(1);
    filter(QStringLiteral("Bob"));
    EXPECT_EQ(test::gridRows(games()), QStringList({"Ann|Bob|2|0|", "Bob|Cid|1|1|"}));
    EXPECT_EQ(games()->ColSel(), 4);
    filter(QStringLiteral("<all players>"));
    EXPECT_EQ(games()->Rows(), 4);
    // The phase table is not touched by the filter.
    EXPECT_EQ(table()->Rows(), 4);

    // A player of the World Cup without a game in this phase.
    choose(1, QStringLiteral("Round 1 - Group B"));
    filter(QStringLiteral("Ann"));
    EXPECT_EQ(games()->Rows(), 1);
}

TEST_F(WorldCupsViewTest, PhaseWithoutTableOrGames) {
    choose(1);
    choose(1, QStringLiteral("Round 2 - Group E"));
    EXPECT_TRUE(table()->isHidden());
    EXPECT_EQ(view->lblWC[0]->text(), QStringLiteral("Round 2 - Group E - No table available"));
    // The hidden grid keeps the last table it showed.
    EXPECT_EQ(table()->Rows(), 4);
    EXPECT_EQ(table()->TextMatrix(1, 1), QStringLiteral("Cid"));
    EXPECT_EQ(games()->Rows(), 1);
    EXPECT_EQ(test::listItems(view->cmbWCFilter),
              QStringList({"<all players>", "Ann", "Bob", "Cid"}));
    // A table again shows the grid again.
    choose(1, QStringLiteral("Round 1 - Group B"));
    EXPECT_FALSE(table()->isHidden());

    // A World Cup without final standings has only the filter's first item.
    choose(3);
    EXPECT_EQ(test::listItems(view->cmbWCFilter), QStringList({"<all players>"}));
    // World Cup III has no group table in this database: no table, no error.
    EXPECT_EQ(view->lblWC[0]->text(), QStringLiteral("Round 1 - Group A - No table available"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WorldCupsViewTest, GroupKeysOfTheLabels) {
    // " Finals", with its blank, is the key of every "... Finals" phase.
    choose(2, QStringLiteral("Quarter Finals"));
    EXPECT_EQ(view->lblWC[0]->text(), QStringLiteral("Quarter Finals table"));
    EXPECT_EQ(test::gridRows(table()), QStringList({"1|Ann|1|1|0|0|2|1|3"}));
    EXPECT_EQ(test::gridRows(games()), QStringList({"Ann|Dan|2|1|"}));
    choose(2, QStringLiteral("Semi Finals"));
    EXPECT_EQ(test::gridRows(table()), QStringList({"1|Ann|1|1|0|0|2|1|3"}));
    EXPECT_EQ(games()->Rows(), 1);
    // A label shorter than seven characters is its own key.
    choose(4, QStringLiteral("Final"));
    EXPECT_EQ(view->lblWC[0]->text(), QStringLiteral("Final - No table available"));
    EXPECT_EQ(test::gridRows(games()), QStringList({"Dan|Bob|3|0|"}));
    // The Fun Cup's key is its group, not the label's last seven characters.
    choose(7, QStringLiteral("Fun Cup - Group 33-40"));
    EXPECT_EQ(view->lblWC[0]->text(), QStringLiteral("Fun Cup - Group 33-40 table"));
    EXPECT_EQ(test::gridRows(table()), QStringList({"1|Fay|1|1|0|0|5|0|3"}));
    EXPECT_EQ(test::gridRows(games()), QStringList({"Fay|Cid|5|0|"}));
}

TEST_F(WorldCupsViewTest, WorldCupVsCupIsATournamentOfItsOwn) {
    choose(5, QStringLiteral("Orvex Cup Round 1 - Group I"));
    EXPECT_EQ(view->lblWC[0]->text(), QStringLiteral("Round 1 - Group I table"));
    EXPECT_EQ(test::gridRows(table()),
              QStringList({"1|Eve|1|1|0|0|3|2|3", "2|Sean O'Brien|1|0|0|1|2|3|0"}));
    EXPECT_EQ(test::gridRows(games()), QStringList({"Eve|Sean O'Brien|3|2|"}));
    EXPECT_EQ(test::listItems(view->cmbWCFilter),
              QStringList({"<all players>", "Eve", "Sean O'Brien"}));

    choose(5, QStringLiteral("Orvex Cup Final"));
    EXPECT_EQ(view->lblWC[0]->text(), QStringLiteral("Final - No table available"));
    EXPECT_EQ(test::gridRows(games()), QStringList({"Sean O'Brien|Eve|1|0|pens", "Ann|Bob|0|0|"}));
    filter(QStringLiteral("Sean O'Brien"));
    EXPECT_EQ(test::gridRows(games()), QStringList({"Sean O'Brien|Eve|1|0|pens"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WorldCupsViewTest, AllGamesShowsTheFinalStandingsAndTheWorldCupsGames) {
    choose(1, QStringLiteral("All games (final results)"));
    EXPECT_EQ(view->lblWC[0]->text(), QStringLiteral("All games (final results) table"));
    EXPECT_EQ(test::gridRows(table()),
              QStringList({"1|Ann|3|3|0|0|9|1|9", "2|Cid|3|1|1|1|4|3|4", "3|Bob|2|0|1|1|1|3|1"}));
    EXPECT_EQ(games()->Rows(), 5);
    // World Cup IV's cup was played inside the World Cup.
    choose(4, QStringLiteral("All games (final results)"));
    EXPECT_EQ(test::gridRows(games()), QStringList({"Dan|Bob|3|0|", "Cid|Eve|1|0|"}));
    EXPECT_EQ(test::listItems(view->cmbWCFilter), QStringList({"<all players>", "Bob", "Dan"}));
    // World Cup V's was not.
    choose(5, QStringLiteral("All games (final results)"));
    EXPECT_EQ(test::gridRows(games()), QStringList({"Ann|Cid|1|0|"}));
    EXPECT_EQ(test::listItems(view->cmbWCFilter), QStringList({"<all players>", "Ann", "Cid"}));
}

TEST_F(WorldCupsViewTest, TreeButtonsByWorldCup) {
    EXPECT_FALSE(view->chbWC[0]->isEnabled());
    EXPECT_FALSE(view->chbWC[1]->isEnabled());
    const std::tuple<int, bool, bool> cases[] = {{1, true, false},
                                                 {2, true, true},
                                                 {3, false, false},
                                                 {5, false, false},
                                                 {11, false, false}};
    for (const auto& [n, playoff, playout] : cases) {
        choose(n);
        EXPECT_EQ(view->chbWC[0]->isEnabled(), playoff) << n;
        EXPECT_EQ(view->chbWC[1]->isEnabled(), playout) << n;
    }
    // The tree and the medal table open modally over the main window; each
    // tree is told by its width (World Cup II's playout tree is captioned a
    // playoff tree too).
    QStringList shown;
    windows::setModalRunner([&](QDialog& w) {
        QString what = w.objectName() + QLatin1Char('|') + w.windowTitle() + QLatin1Char('|') +
                       QString::number(w.parentWidget() == window.get());
        if (auto* viewer = qobject_cast<windows::frmShowPic*>(&w))
            what += QLatin1Char('|') + QString::number(viewer->Picture1->width());
        if (auto* medals = qobject_cast<windows::frmMedals*>(&w))
            what += QLatin1Char('|') + medals->grdMedals->TextMatrix(0, 2);
        shown << what;
    });
    choose(2);
    view->chbWC[1]->click();
    choose(1);
    view->chbWC[0]->click();
    view->chbWCMedals->click();
    windows::setModalRunner({});
    EXPECT_EQ(shown, QStringList({"frmShowPic|World Cup 2: Playoff tree|1|932",
                                  "frmShowPic|World Cup 1: Playoff tree|1|930",
                                  "frmMedals|World Cup Medals|1|Gold"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WorldCupsViewTest, ATreeTheDatabaseCannotDrawIsAnErrorNotAPicture) {
    choose(2);
    bool shown = false;
    windows::setModalRunner([&](QDialog&) { shown = true; });
    engine::session().db().execute(QStringLiteral("alter table scores rename to gone"));
    view->chbWC[0]->click();
    windows::setModalRunner({});
    EXPECT_FALSE(shown);
    EXPECT_EQ(test::messageTitles(dialogs), QStringList({"Error!"}));
}

TEST_F(WorldCupsViewTest, ExtraColumnShownOnlyForAPhaseWithExtraTexts) {
    choose(1);  // a game after extra time
    EXPECT_GT(games()->ColWidth(4), 0);
    const int nameWidth = games()->ColWidth(0);
    // The filter leaves the widths as the phase load set them.
    filter(QStringLiteral("Bob"));
    EXPECT_FALSE(games()->LastColHasText());
    EXPECT_GT(games()->ColWidth(4), 0);
    EXPECT_EQ(games()->ColWidth(0), nameWidth);
    choose(1, QStringLiteral("Round 1 - Group B"));
    EXPECT_EQ(games()->ColWidth(4), 0);
    EXPECT_GT(games()->ColWidth(0), nameWidth);
}

// Every phase of every World Cup of a generated sample loads without an
// error; each World Cup's first phase has its table and its games.
TEST(WorldCupsViewSample, EveryPhaseOfASample) {
    ui::setTwipsPerPixel(15);
    test::TempDir dir;
    RecordingDialogs dialogs;
    const QString path = dir.file(QStringLiteral("orvextdb.sqlite"));
    sample::generate(path, sample::Options{0.05, 7, 2012, 6});
    test::openSession(path);
    {
        auto window = test::loadMainWindow();
        window->chbBar_Click(views::kWorldCups);
        WorldCupsView* view = window->worldCups;
        int phasesWithGames = 0;
        for (int n = 1; n <= 11; ++n) {
            view->cmbWC[0]->setListIndex(n - 1);
            EXPECT_FALSE(view->grdWC[0]->isHidden()) << n;
            EXPECT_GT(view->grdWC[1]->Rows(), 1) << n;
            for (int i = 1; i < view->cmbWC[1]->ListCount(); ++i) {
                view->cmbWC[1]->setListIndex(i);
                if (view->grdWC[1]->Rows() > 1) ++phasesWithGames;
            }
            EXPECT_GT(view->cmbWCFilter->ListCount(), 1) << n;
        }
        EXPECT_GT(phasesWithGames, 250);
        EXPECT_TRUE(dialogs.messages.empty());
    }
    engine::resetSession();
    ui::setTwipsPerPixel(0);
}

}  // namespace

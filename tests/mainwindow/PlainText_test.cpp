// Names from the database shown as they are written: a player, a country
// and a tournament whose names look like markup appear in the views' header
// bars and captions letter for letter, never as bold text, a script or a
// picture.
#include <gtest/gtest.h>

#include <QLabel>

#include "MainWindowTestSupport.h"
#include "views/players/CountryStatsView.h"
#include "views/players/FindPairView.h"
#include "views/players/PlayerStatsView.h"
#include "views/tournaments/TournamentsView.h"

using namespace orvex;

namespace {

// Puts markup-like names into a copy of the small database's SQL, opens the window on it and reads
// back what the labels hold. hostileNames() adds the renaming updates, SetUp() opens the result,
// and each header check goes through expectPlain(), which tests the label's format as well as its
// text. The constants have to match the literals in the SQL letter for letter, because players and
// tournaments are looked up by their whole name.
const QString kPlayer = QStringLiteral("Tom & Jerry <b>bold</b>");
const QString kCountry = QStringLiteral("<script>alert(1)</script>");
const QString kTournament = QStringLiteral("<img src=\"/tmp/x.png\"> Open");
const QString kHost = QStringLiteral("<i>Greece</i>");

// The small database with Ann, her country GR and the Athens Open renamed.
QString hostileNames() {
    // The names are stored again in each of these tables, so every rename is repeated per table. A
    // table left out would still say Ann or Athens Open and no longer match the others.
    return test::smallTournamentDatabase() + QStringLiteral(R"SQL(
update rankings set player = 'Tom & Jerry <b>bold</b>' where player = 'Ann';
update rankings set country = '<script>alert(1)</script>' where country = 'GR';
update tables set player = 'Tom & Jerry <b>bold</b>' where player = 'Ann';
update scores set "TEAM A" = 'Tom & Jerry <b>bold</b>' where "TEAM A" = 'Ann';
update added_players set name = 'Tom & Jerry <b>bold</b>', country = '<script>alert(1)</script>'
  where name = 'Ann';
update tables set tournament = '<img src="/tmp/x.png"> Open' where tournament = 'Athens Open';
update scores set tournament = '<img src="/tmp/x.png"> Open' where tournament = 'Athens Open';
update "tournament players" set tournament = '<img src="/tmp/x.png"> Open', country = '<i>Greece</i>'
  where tournament = 'Athens Open';
)SQL");
}

class PlainText : public test::MainWindowTest {
  protected:
    PlainText() : test::MainWindowTest(15) {}
    void SetUp() override { open(hostileNames()); }

    static void expectPlain(const QLabel* label, const QString& shows) {
        // The text alone proves little: text() returns the stored string in any format, so a
        // QLabel left on Qt::AutoText would pass the next check and still draw "<b>bold</b>" in
        // bold.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        EXPECT_TRUE(label->text().contains(shows))
            << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
};

TEST_F(PlainText, HeadersShowNamesAsTheyAreWritten) {
    mainwindow::frmMain& w = *window;
    const QStringList& players = engine::session().arrPlayers;
    // Stops the test here if the rename failed, since indexOf(kPlayer) further down would then
    // give -1 instead of a row.
    ASSERT_TRUE(players.contains(kPlayer));

    w.playerStats->txtPlayer->setText(kPlayer);
    w.playerStats->ShowPlayerStats();
    expectPlain(w.playerStats->Label2_1, kPlayer);

    w.countryStats->txtCountry->setText(kCountry);
    w.countryStats->ShowCountryStats();
    expectPlain(w.countryStats->Label2_4, kCountry);
    expectPlain(w.countryStats->Label2_5, QStringLiteral("Players from ") + kCountry);

    // The pair lists follow the order of arrPlayers, so a player's index there is also the row to
    // select.
    w.findPair->lstPair[0]->setListIndex(static_cast<int>(players.indexOf(kPlayer)));
    w.findPair->lstPair[1]->setListIndex(static_cast<int>(players.indexOf(QStringLiteral("Bob"))));
    w.findPair->ShowPairAnalysis();
    expectPlain(w.findPair->lblPair, kPlayer);

    w.chbBar_Click(views::kTournaments);
    views::TournamentsView* t = w.tournaments;
    const int index = test::listItems(t->lstTournaments).indexOf(kTournament);
    ASSERT_GE(index, 0);
    t->lstTournaments->setListIndex(index);
    // Selecting the row is enough to fill the view. The caption joins two names from the database,
    // here "<img src="/tmp/x.png"> Open - held in <i>Greece</i>", so both parts are checked at
    // once.
    expectPlain(t->lblTournamentDate, kTournament + QStringLiteral(" - held in ") + kHost);
    // The rows are joined into one string so that contains() searches inside them; on the list
    // itself it would compare whole rows.
    EXPECT_TRUE(test::gridRows(t->grdTournamentTables).join(QLatin1Char('\n')).contains(kPlayer));
    EXPECT_TRUE(dialogs.messages.empty());
}

// findChildren() searches the whole widget tree, so labels in views that are still hidden are
// checked too.
TEST_F(PlainText, EveryLabelOfTheWindowIsPlainText) {
    // Whichever label a view fills with a name later, none reads markup.
    for (const QLabel* label : window->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

}  // namespace

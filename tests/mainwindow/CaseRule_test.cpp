// A name and a country that differ only in letter case, beyond A-Z too, are
// one name and one country in every view and window. Each case below shows
// what the user sees for Émile Dupré or for his country on the database
// whose games, standings and countries are stored in other cases (his name
// typed "ÉMILE DUPRÉ", the country "ÖSTERREICH"), and must show the same,
// spellings aside, as on the database where every spelling agrees.
#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>

#include "engine/recalc/Recalculation.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/text/CaseFold.h"
#include "support/CaseRuleDatabase.h"
#include "views/players/CountryStatsView.h"
#include "views/players/FindPairView.h"
#include "views/players/MiscStatsView.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/RankingsView.h"
#include "views/tournaments/TournamentsView.h"
#include "windows/DetailWindow.h"
#include "windows/frmGames.h"
#include "windows/frmOpponents.h"
#include "windows/frmPositions.h"
#include "windows/frmTop.h"
#include "windows/frmVSTheWorld.h"

using namespace orvex;
using test::Spelling;

namespace {

// What the user types: on the agreeing database the names as they stand,
// on the mixed one in other letter cases.
struct Typed {
    QString player;
    QString country;
};

class CaseRuleTest : public test::MainWindowTest {
  public:
    void SetUp() override {
        windows::setModalRunner([this](QDialog& w) {
            if (onModal) onModal(w);
        });
    }
    void TearDown() override {
        windows::setModalRunner({});
        MainWindowTest::TearDown();
    }

    // The main window on the database, its statistics recalculated, on
    // 20 January 2012 (so that players of the last months are active).
    mainwindow::frmMain& load(Spelling spelling) {
        window.reset();
        openDatabase(test::caseRuleDatabase(spelling));
        engine::Session& s = engine::session();
        s.clock = [] { return QDateTime(QDate(2012, 1, 20), QTime(12, 0)); };
        s.settings.gameLimit = 2;
        engine::recalculateStatistics(s.db(), s.arrPlayers, s.settings.gameLimit);
        return loadWindow();
    }

    // What the detail window that open shows holds, read while it is shown.
    template <class Window, class Read>
    QStringList shownIn(const std::function<void()>& open, Read read) {
        QStringList lines;
        bool seen = false;
        onModal = [&](QDialog& d) {
            if (auto* w = qobject_cast<Window*>(&d)) {
                seen = true;
                lines += read(*w);
            }
        };
        open();
        onModal = {};
        EXPECT_TRUE(seen) << "no " << Window::staticMetaObject.className() << " was shown";
        return lines;
    }

    std::function<void(QDialog&)> onModal;
};

// The rows of a label grid (no header row).
QStringList labelRows(const ui::FlexGrid* grid) { return test::gridRows(grid, -1, 0); }

// The rows of a grid after each item of an order list is chosen in turn.
// The orders listed in byRowsOnly are compared by their rows alone (folded,
// without the running number).
QStringList rowsInEveryOrder(ui::ComboBox* order, const ui::FlexGrid* grid,
                             const QList<int>& byRowsOnly = {}) {
    QStringList lines;
    for (int i = 0; i < order->ListCount(); ++i) {
        order->setListIndex(i);
        QStringList rows = test::gridRows(grid);
        if (byRowsOnly.contains(i)) {
            for (QString& row : rows) row = text::foldCase(row.section(QLatin1Char('|'), 1));
            rows.sort();
        }
        lines << order->Text() << rows;
    }
    return lines;
}

void showPlayer(mainwindow::frmMain& w, const Typed& t) {
    w.playerStats->txtPlayer->setText(t.player);
    w.playerStats->ShowPlayerStats();
}

using Shown = std::function<QStringList(CaseRuleTest&, mainwindow::frmMain&, const Typed&)>;

// What the detail window behind one of Player Stats' buttons shows for the
// player typed there.
template <class Window, class Read>
Shown playerWindow(QPushButton* views::PlayerStatsView::*button, Read read) {
    return [button, read](CaseRuleTest& test, mainwindow::frmMain& w, const Typed& t) {
        showPlayer(w, t);
        return test.shownIn<Window>([&w, button] { (w.playerStats->*button)->click(); }, read);
    };
}

struct Case {
    const char* what;
    Shown shown;
    // A line that the view shows on both databases (folded), so that two
    // empty views do not pass for two equal ones.
    const char* mustShow;
};

TEST_F(CaseRuleTest, EveryViewFindsAndCountsANameAndACountryInAnyLetterCase) {
    const std::vector<Case> cases{
        {"World Rankings, country filter",
         [](CaseRuleTest&, mainwindow::frmMain& w, const Typed& t) {
             ui::ComboBox* filter = w.rankings->cmbRankingFilter;
             QStringList lines = test::listItems(filter);
             for (int i = 1; i < filter->ListCount(); ++i)
                 if (text::sameName(filter->List(i), t.country)) filter->setListIndex(i);
             return lines << test::gridRows(w.rankings->grdRankings);
         },
         "1|-|20|émile dupré|österreich|1060"},
        {"Player Stats, name typed in another case",
         [](CaseRuleTest&, mainwindow::frmMain& w, const Typed& t) {
             showPlayer(w, t);
             return labelRows(w.playerStats->grdPlayerStats) << w.playerStats->Label2_1->text();
         },
         "games played|7"},
        {"Country Stats, country typed in capitals",
         [](CaseRuleTest&, mainwindow::frmMain& w, const Typed& t) {
             views::CountryStatsView* v = w.countryStats;
             v->txtCountry->setText(t.country);
             v->ShowCountryStats();
             return test::listItems(v->lstCountries)
                    << labelRows(v->grdCountryStats) << test::listItems(v->lstCountryPlayers);
         },
         "players|3"},
        {"Country Stats, games against other countries",
         [](CaseRuleTest& test, mainwindow::frmMain& w, const Typed& t) {
             views::CountryStatsView* v = w.countryStats;
             v->txtCountry->setText(t.country);
             v->ShowCountryStats();
             return test.shownIn<windows::frmGames>(
                 [v] { v->chbCountryGames->click(); },
                 [](windows::frmGames& g) { return test::gridRows(g.grdGames); });
         },
         "8|ann smith|émile dupré|2|0|2|köln open|émile dupré|ann smith|0|2|-2|3"},
        {"Find Pair",
         [](CaseRuleTest&, mainwindow::frmMain& w, const Typed&) {
             views::FindPairView* v = w.findPair;
             const QStringList& players = engine::session().arrPlayers;
             v->lstPair[0]->setListIndex(
                 static_cast<int>(players.indexOf(QStringLiteral("Émile Dupré"))));
             v->lstPair[1]->setListIndex(
                 static_cast<int>(players.indexOf(QStringLiteral("Jörg Huber"))));
             v->ShowPairAnalysis();
             return test::gridRows(v->grdPairGames)
                    << test::listItems(v->lstPairResults[0]) << v->lblPair->text();
         },
         "games: 2"},
        {"Games window",
         // "Alphabetical by tournament" and "by opponent" sort their names
         // case-sensitively, as the grid's text sort does: one opponent's
         // spellings may stand apart there.
         playerWindow<windows::frmGames>(
             &views::PlayerStatsView::chbPlayerGames,
             [](windows::frmGames& g) {
                 return rowsInEveryOrder(g.cmbOrder, g.grdGames, {1, 2});
             }),
         "4|käthe moser|émile dupré|1|2|1|graz open|émile dupré|käthe moser|2|1|1|2"},
        {"Positions window",
         playerWindow<windows::frmPositions>(
             &views::PlayerStatsView::chbPlayerPositions,
             [](windows::frmPositions& p) { return test::gridRows(p.grdPos); }),
         "köln open|3 / 4|3|4"},
        {"Opponents window",
         playerWindow<windows::frmOpponents>(
             &views::PlayerStatsView::chbPlayerOpponents,
             [](windows::frmOpponents& o) { return rowsInEveryOrder(o.cmbOrder, o.grdOpponents); }),
         "3|jörg huber|österreich|2"},
        {"VS The World window",
         playerWindow<windows::frmVSTheWorld>(&views::PlayerStatsView::chbVSTheWorld,
                                              [](windows::frmVSTheWorld& v) {
                                                  QStringList lines = test::gridRows(v.grdTable);
                                                  for (int r = 1; r < v.grdTable->Rows(); ++r) {
                                                      v.ShowCountryGames(
                                                          v.grdTable->TextMatrix(r, 1));
                                                      lines << test::gridRows(v.grdGames);
                                                  }
                                                  return lines;
                                              }),
         "1|österreich|3|2|1|0|5|3|2|2.33"},
        {"Tournaments view, player filter",
         [](CaseRuleTest&, mainwindow::frmMain& w, const Typed&) {
             views::TournamentsView* v = w.tournaments;
             QStringList lines;
             for (int i = 0; i < v->lstTournaments->ListCount(); ++i) {
                 v->lstTournaments->setListIndex(i);
                 for (int p = 1; p < v->cmbGamesFilter->ListCount(); ++p) {
                     if (!text::sameName(v->cmbGamesFilter->List(p), QStringLiteral("Émile Dupré")))
                         continue;
                     v->cmbGamesFilter->setListIndex(p);
                     lines << v->lstTournaments->Text() << test::gridRows(v->grdTournamentGames);
                 }
             }
             return lines;
         },
         "émile dupré|bob jones|4|4|"},
        {"Misc Stats",
         [](CaseRuleTest&, mainwindow::frmMain& w, const Typed&) {
             views::MiscStatsView* v = w.miscStats;
             v->CalcMiscStats();
             return labelRows(v->grdMisc[0])
                    << test::gridRows(v->grdMisc[1]) << test::gridRows(v->grdMisc[2])
                    << labelRows(v->grdMisc[3]);
         },
         "most tournaments won|émile dupré (2)"},
        {"Record lists",
         [](CaseRuleTest&, mainwindow::frmMain& w, const Typed&) {
             QStringList lines;
             for (qint16 code = 0; code <= 24; ++code) {
                 windows::frmTop top(&w);
                 top.Init(w.database(), code);
                 lines << top.Label1->text() << test::gridRows(top.grdTop);
             }
             return lines;
         },
         "1|émile dupré|2|3"},
    };

    std::map<Spelling, std::vector<QStringList>> shown;
    for (const auto& [spelling, typed] :
         {std::pair{Spelling::Agreeing, Typed{"Émile Dupré", "Österreich"}},
          std::pair{Spelling::Mixed, Typed{"ÉMILE DUPRÉ", "ÖSTERREICH"}}}) {
        for (const Case& c : cases) {
            // Each case on a window of its own, as a user would come to it.
            mainwindow::frmMain& w = load(spelling);
            QStringList lines;
            for (const QString& line : c.shown(*this, w, typed)) lines << text::foldCase(line);
            shown[spelling].push_back(lines);
        }
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const QStringList& agreeing = shown[Spelling::Agreeing][i];
        EXPECT_TRUE(agreeing.contains(QString::fromUtf8(cases[i].mustShow)))
            << agreeing.join(u'\n').toStdString();
        EXPECT_EQ(shown[Spelling::Mixed][i], agreeing);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace

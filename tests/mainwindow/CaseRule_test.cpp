// A name and a country that differ only in letter case, beyond A-Z too, are
// one name and one country in every view and window. Each case below shows
// what the user sees for Émile Dupré or for his country on the database
// whose games, standings and countries are stored in other cases (his name
// typed "ÉMILE DUPRÉ", the country "ÖSTERREICH"), and must show the same,
// spellings aside, as on the database where every spelling agrees; and on a
// copy of that database whose columns and indexes declare no COLLATE NOCASE
// exactly what it shows on the database itself.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <functional>

#include "engine/recalc/Recalculation.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/text/CaseFold.h"
#include "support/CaseRuleDatabase.h"
#include "views/players/CountryStatsView.h"
#include "views/players/FantasyView.h"
#include "views/players/FindPairView.h"
#include "views/players/MiscStatsView.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/RankingsView.h"
#include "views/players/reads/RandomSource.h"
#include "views/tournaments/TournamentsView.h"
#include "views/tournaments/WorldCupsView.h"
#include "windows/DetailWindow.h"
#include "windows/frmGames.h"
#include "windows/frmMedals.h"
#include "windows/frmOpponents.h"
#include "windows/frmPositions.h"
#include "windows/frmShowPic.h"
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
    mainwindow::frmMain& load(Spelling spelling, test::Columns columns = test::Columns::Declared) {
        window.reset();
        const QString path = dir.file(QStringLiteral("orvextdb%1.sqlite").arg(++files_));
        test::writeCaseRuleDatabase(path, spelling, columns);
        engine::session().appFolderOverride = dir.path();
        test::openSession(path);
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

  private:
    int files_ = 0;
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

// What the views and windows show for the player and the country typed.
std::vector<Case> viewCases() {
    return {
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
}

TEST_F(CaseRuleTest, EveryViewFindsAndCountsANameAndACountryInAnyLetterCase) {
    const std::vector<Case> cases = viewCases();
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

// Each item of a filter with the list it fills, the first item chosen at
// the end.
QStringList listForEachItem(ui::ComboBox* filter, const ui::ListBox* list) {
    QStringList lines;
    for (int i = 0; i < filter->ListCount(); ++i) {
        filter->setListIndex(i);
        lines << filter->Text() << test::listItems(list);
    }
    filter->setListIndex(0);
    return lines;
}

// What the views show beyond what is asked of them above: the lists they
// start with, every month and filter of the world rankings, the tournaments'
// pages and the fantasy league.
std::vector<Case> moreViewCases() {
    return {
        {"The player list and the countries",
         [](CaseRuleTest&, mainwindow::frmMain& w, const Typed&) {
             return test::listItems(w.playerStats->lstPlayers)
                    << test::listItems(w.countryStats->lstCountries)
                    << test::listItems(w.rankings->cmbRankingFilter);
         },
         "émile dupré (österreich)"},
        {"World Rankings, every month and country",
         [](CaseRuleTest&, mainwindow::frmMain& w, const Typed&) {
             views::RankingsView* v = w.rankings;
             QStringList lines;
             for (const qint16 filter : {0, 1}) {
                 engine::session().settings.optRankingFilter = filter;
                 for (int m = 0; m < v->cmbRankMonth->ListCount(); ++m) {
                     v->cmbRankMonth->setListIndex(m);
                     for (int c = 0; c < v->cmbRankingFilter->ListCount(); ++c) {
                         v->cmbRankingFilter->setListIndex(c);
                         lines << v->cmbRankMonth->Text() + QLatin1Char(' ') +
                                      v->cmbRankingFilter->Text()
                               << test::gridRows(v->grdRankings);
                     }
                 }
             }
             return lines;
         },
         "1|-|20|émile dupré|österreich|1060"},
        {"Tournaments, every tournament, host and filter",
         [](CaseRuleTest&, mainwindow::frmMain& w, const Typed&) {
             views::TournamentsView* v = w.tournaments;
             QStringList lines = listForEachItem(v->cmbTournamentFilter, v->lstTournaments);
             for (int i = 0; i < v->lstTournaments->ListCount(); ++i) {
                 v->lstTournaments->setListIndex(i);
                 lines << v->lstTournaments->Text() << test::gridRows(v->grdTournamentTables)
                       << test::listItems(v->cmbPhaseFilter) << test::listItems(v->cmbGamesFilter);
                 for (int p = 0; p < v->cmbGamesFilter->ListCount(); ++p) {
                     v->cmbGamesFilter->setListIndex(p);
                     lines << test::gridRows(v->grdTournamentGames);
                 }
                 // A special tournament's rounds.
                 for (views::RoundPanel& panel : v->roundPanels) {
                     if (!panel.frame->isVisibleTo(v)) continue;
                     for (int r = 0; r < panel.rounds->ListCount(); ++r) {
                         panel.rounds->setListIndex(r);
                         lines << panel.rounds->Text() << test::gridRows(panel.games)
                               << test::gridRows(panel.table);
                     }
                 }
             }
             v->chbShowTournamentWinners->click();
             return lines << test::gridRows(v->grdTournamentWinners);
         },
         "1|émile dupré|3|3|0|0|6|1|9"},
        {"Fantasy League, every filter and a league of all",
         [](CaseRuleTest&, mainwindow::frmMain& w, const Typed&) {
             views::FantasyView* v = w.fantasy;
             QStringList lines = listForEachItem(v->cmbFantasyCountry, v->lstFantasyPlayers);
             v->chbFantasyLst[3]->click();  // "ALL"
             for (int type = 0; type < v->cmbFantasyType->ListCount(); ++type) {
                 v->cmbFantasyType->setListIndex(type);
                 const views::ScriptedRandom random;
                 v->chbFantasyCalc->click();
                 lines << v->lblFantasyResults->text() << test::gridRows(v->grdFantasyGames)
                       << test::gridRows(v->grdFantasyTable);
             }
             return lines;
         },
         "émile dupré (österreich)"},
    };
}

TEST_F(CaseRuleTest, AFileWithoutNocaseShowsWhatTheDeclaredFileShows) {
    std::vector<Case> cases = viewCases();
    for (Case& c : moreViewCases()) cases.push_back(std::move(c));
    const Typed typed{"ÉMILE DUPRÉ", "ÖSTERREICH"};
    std::map<test::Columns, std::vector<QStringList>> shown;
    for (const test::Columns columns : {test::Columns::Declared, test::Columns::Undeclared})
        for (const Case& c : cases)
            shown[columns].push_back(c.shown(*this, load(Spelling::Mixed, columns), typed));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const QStringList& declared = shown[test::Columns::Declared][i];
        QStringList folded;
        for (const QString& line : declared) folded << text::foldCase(line);
        EXPECT_TRUE(folded.contains(QString::fromUtf8(cases[i].mustShow)))
            << declared.join(u'\n').toStdString();
        // The same rows in the same order and the same spellings.
        EXPECT_EQ(shown[test::Columns::Undeclared][i].join(u'\n').toStdString(),
                  declared.join(u'\n').toStdString());
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// A generated sample whose names are stored in other letter cases, as a
// file with COLLATE NOCASE and as its copy without: the World Cups, the
// special tournaments, the medal table and the diagrams, which the small
// database lacks, and the views that list everything, show the same on both.
class CaseRuleSampleTest : public CaseRuleTest {
  protected:
    static void SetUpTestSuite() {
        files = new test::TempDir;
        const QString declared = files->file(QStringLiteral("declared.sqlite"));
        sample::generate(declared, sample::Options{0.05, 11, 2012, 6});
        test::respellNames(*db::Database::open(declared));
        test::copyWithoutNocase(declared, files->file(QStringLiteral("undeclared.sqlite")));
    }
    static void TearDownTestSuite() {
        delete files;
        files = nullptr;
    }
    // The main window on a copy of the sample, its statistics recalculated,
    // on 20 June 2012.
    mainwindow::frmMain& loadSample(test::Columns columns) {
        window.reset();
        const QString path = dir.file(QStringLiteral("sample%1.sqlite").arg(++copies_));
        QFile::copy(
            files->file(columns == test::Columns::Declared ? QStringLiteral("declared.sqlite")
                                                           : QStringLiteral("undeclared.sqlite")),
            path);
        engine::session().appFolderOverride = dir.path();
        test::openSession(path);
        engine::Session& s = engine::session();
        s.clock = [] { return QDateTime(QDate(2012, 6, 20), QTime(12, 0)); };
        engine::recalculateStatistics(s.db(), s.arrPlayers, 30);
        return loadWindow();
    }

    static inline test::TempDir* files = nullptr;

  private:
    int copies_ = 0;
};

TEST_F(CaseRuleSampleTest, AFileWithoutNocaseShowsWhatTheDeclaredFileShows) {
    using SampleShown = std::function<QStringList(mainwindow::frmMain&)>;
    const std::vector<std::pair<const char*, SampleShown>> cases{
        {"World Cups, every phase and player",
         [](mainwindow::frmMain& w) {
             views::WorldCupsView* v = w.worldCups;
             QStringList lines;
             for (int n = 0; n < v->cmbWC[0]->ListCount(); ++n) {
                 v->cmbWC[0]->setListIndex(n);
                 for (int p = 0; p < v->cmbWC[1]->ListCount(); ++p) {
                     v->cmbWC[1]->setListIndex(p);
                     lines << v->cmbWC[0]->Text() + QStringLiteral(": ") + v->cmbWC[1]->Text()
                           << test::gridRows(v->grdWC[0]) << test::gridRows(v->grdWC[1])
                           << test::listItems(v->cmbWCFilter);
                     if (v->cmbWCFilter->ListCount() < 2) continue;
                     v->cmbWCFilter->setListIndex(v->cmbWCFilter->ListCount() / 2);
                     lines << test::gridRows(v->grdWC[1]);
                 }
             }
             return lines;
         }},
        {"Medal table",
         [](mainwindow::frmMain& w) {
             windows::frmMedals medals;
             medals.Init(w.database());
             return test::gridRows(medals.grdMedals);
         }},
        {"Diagrams",
         [](mainwindow::frmMain& w) {
             QStringList lines;
             for (const char* name : {"GR7R1", "GR7R2", "GR7OUT", "GR7OFF", "GR7CUP", "WC1PLOFF",
                                      "WC2PLOFF", "WC2PLOUT"}) {
                 windows::frmShowPic pic;
                 pic.Init(w.database(), QLatin1String(name), QStringLiteral("Diagram"));
                 const QImage image = pic.Picture1->pixmap().toImage();
                 lines << QLatin1String(name) + QLatin1Char(' ') +
                              QString::fromLatin1(
                                  QCryptographicHash::hash(
                                      QByteArrayView(image.constBits(), image.sizeInBytes()),
                                      QCryptographicHash::Sha1)
                                      .toHex());
             }
             return lines;
         }},
    };
    const std::vector<Case> listing = moreViewCases();
    std::map<test::Columns, std::vector<QStringList>> shown;
    for (const test::Columns columns : {test::Columns::Declared, test::Columns::Undeclared}) {
        for (const auto& c : cases) shown[columns].push_back(c.second(loadSample(columns)));
        for (const Case& c : listing)
            shown[columns].push_back(c.shown(*this, loadSample(columns), Typed{}));
    }
    std::vector<const char*> names;
    for (const auto& c : cases) names.push_back(c.first);
    for (const Case& c : listing) names.push_back(c.what);
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const QStringList& declared = shown[test::Columns::Declared][i];
        EXPECT_GE(declared.size(), 8);
        EXPECT_EQ(shown[test::Columns::Undeclared][i].join(u'\n').toStdString(),
                  declared.join(u'\n').toStdString());
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace

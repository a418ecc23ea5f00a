// The export menu: which control a press records, the popup's items, the
// titles read at the click and the files the items write.
#include "mainwindow/ExportMenu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "MainWindowTestSupport.h"
#include "engine/Exporters.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/Twips.h"
#include "views/players/CountryStatsView.h"
#include "views/players/FantasyView.h"
#include "views/players/FindPairView.h"
#include "views/players/MiscStatsView.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/RankingsView.h"
#include "views/tournaments/TournamentsView.h"
#include "views/tournaments/WorldCupsView.h"

using namespace orvex;
using mainwindow::ExportMenu;
using mainwindow::frmMain;

namespace {

// The popup as the user meets it: the items it shows, and the one chosen.
struct PopupRecorder {
    // Grows by one with each popup and is not reset between presses, so tests compare running
    // totals: 1 after the first right press, 2 after the second, still 2 after a left press.
    int shown = 0;
    // Describes the latest popup alone, since each call clears it before listing.
    QStringList items;
    QString choose;  // the caption of the item to click; none when empty

    // Stands in for showing the menu. Hidden actions are skipped before the caption is compared,
    // so an item the user could not see can be neither listed nor chosen.
    void operator()(QMenu& menu) {
        ++shown;
        items.clear();
        QAction* chosen = nullptr;
        for (QAction* a : menu.actions()) {
            if (!a->isVisible()) continue;
            items << a->text();
            if (a->text() == choose) chosen = a;
        }
        // Triggered after the loop, so the list is complete before the item's handler runs. The
        // export thus happens inside the simulated press, and its file can be read as soon as the
        // press returns.
        if (chosen) chosen->trigger();
    }
};

// Runs each test with TEMP pointing at a folder of its own and with the popup replaced by the
// recorder, then puts the process-wide settings back.
class ExportMenuTest : public test::MainWindowTest {
  protected:
    ExportMenuTest() : MainWindowTest(15) {}
    void SetUp() override {
        openDatabase(test::smallTournamentDatabase());
        savedTemp = qgetenv("TEMP");
        // Must be asked before TEMP is overwritten below; afterwards the variable would count as
        // set in every case.
        hadTemp = qEnvironmentVariableIsSet("TEMP");
        qputenv("TEMP", temp.path().toLocal8Bit());
        savedCurrent = QDir::currentPath();
        loadWindow();
        // Needs the window to exist, hence after loadWindow. The hook refers to the fixture's own
        // recorder, so a choice made later in a test still takes effect.
        window->exportMenu->popup = [this](QMenu& menu) { popup(menu); };
    }
    // The environment and the current folder belong to the whole process, so a value left behind
    // would reach the tests that run next. An unset TEMP is removed again rather than set to an
    // empty string.
    void TearDown() override {
        MainWindowTest::TearDown();
        QDir::setCurrent(savedCurrent);
        if (hadTemp)
            qputenv("TEMP", savedTemp);
        else
            qunsetenv("TEMP");
    }

    frmMain& w() { return *window; }

    // A press in the middle of the grid's first data row (or of the header
    // when it has no data row).
    static void press(ui::FlexGrid* grid, Qt::MouseButton button) {
        // Used as it stands when the grid has no data cell to aim at; the press then goes to the
        // header's viewport. With one fixed row, the normal target is the cell at row 1, column 0.
        QPoint at(5, 5);
        QWidget* target = grid->viewport();
        if (grid->Rows() > grid->FixedRows() && grid->Cols() > 0)
            at = grid->cellRect(grid->FixedRows(), 0).center();
        else
            target = grid->horizontalHeader()->viewport();
        // Qt's item views get their mouse events through the viewport, so the press is sent there
        // and not to the grid itself.
        QTest::mousePress(target, button, {}, at);
        QTest::mouseRelease(target, button, {}, at);
    }
    static void press(ui::ListBox* list, Qt::MouseButton button) {
        QTest::mousePress(list->viewport(), button, {}, QPoint(5, 5));
        QTest::mouseRelease(list->viewport(), button, {}, QPoint(5, 5));
    }

    // A right press on the grid, choosing the item; the file's bytes.
    QByteArray exportFrom(ui::FlexGrid* grid, const QString& item, const QString& file) {
        // Set before the press because the popup hook runs during it. The choice stays in force
        // for later right presses until another is set.
        popup.choose = item;
        press(grid, Qt::RightButton);
        return test::readAll(file);
    }
    QString tempFile(const QString& name) const { return temp.file(name); }

    test::TempDir temp;
    PopupRecorder popup;
    QByteArray savedTemp;
    bool hadTemp = false;
    QString savedCurrent;
};

TEST_F(ExportMenuTest, RightPressOffersBBCodeOnTheRankingsAloneAndKeepsTheCurrentCell) {
    ui::FlexGrid* rankings = w().rankings->grdRankings;
    // Row 2 must exist besides the pressed row 1, or the check that the current cell stays put
    // would prove nothing.
    ASSERT_GE(rankings->Rows(), 3);
    rankings->setRow(2);
    press(rankings, Qt::RightButton);
    EXPECT_EQ(popup.shown, 1);
    EXPECT_EQ(popup.items, QStringList({"Export to text", "Export to HTML", "Export to BBCode"}));
    EXPECT_EQ(w().ExportSource, mainwindow::kExportRankings);
    EXPECT_EQ(rankings->Row(), 2);  // the press was on row 1
    // The recorder saw the BBCode item during the popup; by now it is hidden again, so the next
    // control's menu does not inherit it.
    EXPECT_FALSE(w().mnuExportBBCode->isVisible());

    press(w().tournaments->grdTournamentTables, Qt::RightButton);
    EXPECT_EQ(popup.shown, 2);
    EXPECT_EQ(popup.items, QStringList({"Export to text", "Export to HTML"}));
    EXPECT_EQ(w().ExportSource, mainwindow::kExportTournamentTables);

    // A left press records the control and shows nothing.
    press(w().findPair->grdPairGames, Qt::LeftButton);
    EXPECT_EQ(popup.shown, 2);
    EXPECT_EQ(w().ExportSource, mainwindow::kExportPairGames);
    EXPECT_TRUE(dialogs.opened.empty());
}

// The codes are written as plain numbers, not through the named constants, so renumbering a
// control shows up here.
TEST_F(ExportMenuTest, EveryControlOfTheTableRecordsItsCode) {
    views::TournamentsView& t = *w().tournaments;
    const std::vector<std::pair<ui::FlexGrid*, int>> grids = {
        {w().playerStats->grdPlayerStats, 1},
        {t.grdTournamentTables, 2},
        {t.grdTournamentGames, 3},
        {t.grdTournamentWinners, 4},
        {w().fantasy->grdFantasyGames, 5},
        {w().fantasy->grdFantasyTable, 6},
        {w().rankings->grdRankings, 7},
        {w().worldCups->grdWC[0], 8},
        {w().worldCups->grdWC[1], 9},
        {w().miscStats->grdMisc[0], 10},
        {w().miscStats->grdMisc[1], 11},
        {w().miscStats->grdMisc[2], 12},
        {w().miscStats->grdMisc[3], 13},
        {w().findPair->grdPairGames, 14},
        {t.fraMilan().table, 15},
        {t.fraMilan().games, 16},
        {t.fraNorw().table, 17},
        {t.fraNorw().games, 18},
        {w().countryStats->grdCountryStats, 19},
    };
    for (const auto& [grid, code] : grids) {
        // Cleared before each press, so a code left by the previous grid cannot pass for this
        // one's.
        w().ExportSource = 0;
        press(grid, Qt::LeftButton);
        EXPECT_EQ(w().ExportSource, code) << grid->objectName().toStdString();
        // The reverse lookup must agree with the recording: the code a press stores has to lead
        // back to the same grid when an item is clicked.
        EXPECT_EQ(w().exportMenu->grid(static_cast<qint16>(code)), grid) << code;
    }
    EXPECT_EQ(t.fraMilan().table->objectName(), QStringLiteral("grdMilanTable"));
    EXPECT_EQ(t.fraNorw().games->objectName(), QStringLiteral("grdNorwGames"));

    w().ExportSource = 0;
    press(w().findPair->lstPairResults[0], Qt::LeftButton);
    // The list is told apart from the grids by a negative code.
    EXPECT_EQ(w().ExportSource, -1);

    // The Milan V, Homburg II and Milan X panels offer no export.
    w().ExportSource = 5;
    for (views::RoundPanel* p : {&t.fraMilanV(), &t.fraHomburgII(), &t.fraMilanX()}) {
        press(p->table, Qt::RightButton);
        press(p->games, Qt::RightButton);
    }
    // Still the 5 set before the loop: the presses neither recorded a code nor cleared the old
    // one.
    EXPECT_EQ(w().ExportSource, 5);
    // Covers the whole test: the left presses above opened no popup either.
    EXPECT_EQ(popup.shown, 0);
}

TEST_F(ExportMenuTest, RankingsTitleCarriesTheMonthAndTheCountry) {
    views::RankingsView& r = *w().rankings;
    // The titles expected below spell out this month, so the test stops here if the database leads
    // to another one.
    ASSERT_EQ(r.cmbRankMonth->Text(), QStringLiteral("January 2012"));
    const QString txt = tempFile(QStringLiteral("TempStats.txt"));

    // BBCode is written to the same TempStats.txt as the text export. The text export further down
    // must therefore replace the content, as its startsWith check shows.
    QByteArray bb = exportFrom(r.grdRankings, QStringLiteral("Export to BBCode"), txt);
    EXPECT_TRUE(bb.startsWith("[size=150]Rankings for January 2012[/size]\r\n[code]")) << bb.data();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened.back(), txt);

    // A country chosen: its name, and only its players.
    r.cmbRankingFilter->setListIndex(2);
    ASSERT_EQ(r.cmbRankingFilter->Text(), QStringLiteral("GR"));
    const QByteArray text = exportFrom(r.grdRankings, QStringLiteral("Export to text"), txt);
    EXPECT_TRUE(text.startsWith("Rankings for January 2012 (for GR)\r\n\r\n")) << text.data();
    EXPECT_FALSE(text.contains("Bob"));
    EXPECT_TRUE(text.contains("Ann"));

    const QByteArray html = exportFrom(r.grdRankings, QStringLiteral("Export to HTML"),
                                       tempFile(QStringLiteral("TempStats.html")));
    EXPECT_TRUE(
        html.startsWith("<html><head>Rankings for January 2012 (for GR)</head><body><p>"
                        "<table><tr><td><b>"))
        << html.data();
    EXPECT_EQ(dialogs.opened.size(), 3u);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ExportMenuTest, PlayerStatsHtmlIsNamedAfterTheNameBoxInTheCurrentFolder) {
    test::TempDir here;
    // Comes before the export because the HTML file is expected in whatever folder is current at
    // the click.
    ASSERT_TRUE(QDir::setCurrent(here.path()));
    views::PlayerStatsView& p = *w().playerStats;
    p.txtPlayer->setText(QStringLiteral("Ann"));
    p.ShowPlayerStats();
    // Taken while Ann is on show. The title comes from this label, whereas the file name comes
    // from the name box, which is changed next: "A/n:n?" loses "/", ":" and "?" and gives
    // Ann.html.
    const QString caption = p.Label2_1->text();
    // What the box holds at the click counts, not the player on show.
    p.txtPlayer->setText(QStringLiteral("A/n:n?"));

    const QByteArray html =
        exportFrom(p.grdPlayerStats, QStringLiteral("Export to HTML"), here.file("Ann.html"));
    // Row 0 is expected in ordinary cells without bold, unlike the rankings' first row.
    const QByteArray head =
        ("<html><head>Stats for " + caption + "</head><body><p><table><tr><td>" +
         p.grdPlayerStats->TextMatrix(0, 0) + "</td><td>" + p.grdPlayerStats->TextMatrix(0, 1) +
         "</td></tr>")
            .toLatin1();
    EXPECT_TRUE(html.startsWith(head)) << html.data();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened.back(), here.file("Ann.html"));
    EXPECT_FALSE(QFile::exists(tempFile(QStringLiteral("TempStats.html"))));

    // Its text export goes to the fixed file, plain.
    const QByteArray text = exportFrom(p.grdPlayerStats, QStringLiteral("Export to text"),
                                       tempFile(QStringLiteral("TempStats.txt")));
    EXPECT_TRUE(text.startsWith(
        ("Stats for " + caption + "\r\n\r\n" + p.grdPlayerStats->TextMatrix(0, 0) + " ")
            .toLatin1()))
        << text.data();

    // Both characters are dropped, which leaves an empty stem; the export still goes ahead and
    // writes ".html".
    p.txtPlayer->setText(QStringLiteral("<>"));
    exportFrom(p.grdPlayerStats, QStringLiteral("Export to HTML"), {});
    EXPECT_TRUE(QFile::exists(here.file(".html")));
}

TEST(ExportMenuFileName, CharactersAFileNameMayNotHoldAreRemoved) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"Ann", "Ann.html"},
        {"a\\b/c:d*e?f\"g<h>i|j", "abcdefghij.html"},
        {QString::fromUtf8("Zo\xc3\xab O'Neil"), QString::fromUtf8("Zo\xc3\xab O'Neil.html")},
        {QStringLiteral("\t\x01\x1f"), ".html"},
        {"", ".html"},
        {"..", "...html"},
    };
    // In the second case nine forbidden characters go and the letters a to j remain. Control
    // characters go too, while spaces, apostrophes, accented letters and dots stay, so ".." plus
    // ".html" gives three dots.
    for (const auto& [name, file] : cases) EXPECT_EQ(ExportMenu::playerStatsFileName(name), file);
}

TEST_F(ExportMenuTest, PairResultsListExportsEveryItemAsARowAndKeepsItsSelection) {
    views::FindPairView& f = *w().findPair;
    f.lblPairResults[0]->setText(QStringLiteral("Ann vs Bob"));
    ui::ListBox* list = f.lstPairResults[0];
    list->Clear();
    list->AddItem(QStringLiteral("Games: 3"));
    // The angle brackets show the difference between the formats: escaped in the HTML file,
    // unchanged in the text file.
    list->AddItem(QStringLiteral("Ann won <2>"));

    popup.choose = QStringLiteral("Export to HTML");
    press(list, Qt::RightButton);
    EXPECT_EQ(popup.items, QStringList({"Export to text", "Export to HTML"}));
    // The right press landed inside the list, yet no item became selected.
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(test::readAll(tempFile(QStringLiteral("TempStats.html"))),
              QByteArray("<html><head>Ann vs Bob</head><body><p><table><tr><td>Games: 3</td></tr>"
                         "<tr><td>Ann won &lt;2&gt;</td></tr></table></body></html>\r\n"));

    popup.choose = QStringLiteral("Export to text");
    press(list, Qt::RightButton);
    // The items follow the title directly, without the blank line that the grids' text exports put
    // there, and an empty line ends the file.
    EXPECT_EQ(test::readAll(tempFile(QStringLiteral("TempStats.txt"))),
              QByteArray("Ann vs Bob\r\nGames: 3\r\nAnn won <2>\r\n\r\n"));
    EXPECT_EQ(dialogs.opened.size(), 2u);
}

TEST_F(ExportMenuTest, EachControlExportsWithItsOwnFlagsAndTitle) {
    const QString txt = tempFile(QStringLiteral("TempStats.txt"));
    const QString html = tempFile(QStringLiteral("TempStats.html"));

    // Country Stats: plain text, yet a header row in HTML.
    ui::FlexGrid* country = w().countryStats->grdCountryStats;
    w().countryStats->Label2_4->setText(QStringLiteral("GR"));
    const QString r0 = country->TextMatrix(0, 0) + QLatin1Char(' ') + country->TextMatrix(0, 1);
    // Plain text means one space after each cell and no padding, hence the space before the line
    // end.
    EXPECT_TRUE(exportFrom(country, QStringLiteral("Export to text"), txt)
                    .startsWith(("GR\r\n\r\n" + r0 + " \r\n").toLatin1()));
    EXPECT_TRUE(exportFrom(country, QStringLiteral("Export to HTML"), html)
                    .startsWith(("<html><head>GR</head><body><p><table><tr><td><b>" +
                                 country->TextMatrix(0, 0) + "</b></td>")
                                    .toLatin1()));

    // A Milan panel grid: aligned, with an empty title.
    ui::FlexGrid* milan = w().tournaments->fraMilan().table;
    milan->setCols(2);
    milan->setRows(2);
    milan->setTextMatrix(0, 0, QStringLiteral("P"));
    milan->setTextMatrix(1, 0, QStringLiteral("1"));
    // The expected text is built with the exporter's own gridText, so this checks which title and
    // alignment flag the menu passes, not the layout itself.
    EXPECT_EQ(exportFrom(milan, QStringLiteral("Export to text"), txt),
              (engine::gridText(*milan, QString(), true, engine::kAllColumns) + "\r\n").toLatin1());

    // The World Cups games carry both selectors' texts.
    views::WorldCupsView& wc = *w().worldCups;
    const QString wcTitle = wc.cmbWC[0]->Text() + QStringLiteral(" - ") + wc.cmbWC[1]->Text();
    // Asked by code without a press: 9 is the second World Cups grid and 13 the fourth Misc Stats
    // grid.
    EXPECT_EQ(w().exportMenu->title(9), wcTitle);
    EXPECT_EQ(w().exportMenu->title(13), QStringLiteral("Individual Records"));
    EXPECT_TRUE(dialogs.messages.empty());

    // Nothing pressed yet (or a code of no control): the items do nothing.
    QFile::remove(txt);
    QFile::remove(html);
    const size_t opened = dialogs.opened.size();
    // 0 is the state before any press, 20 lies just past the last grid's 19, and -2 just below the
    // list's -1.
    for (qint16 code : {qint16(0), qint16(20), qint16(-2)}) {
        w().ExportSource = code;
        w().mnuExportText->trigger();
        w().mnuExportHTML->trigger();
        w().mnuExportBBCode->trigger();
    }
    // A valid code with a grid behind it, so here it is the BBCode item itself that must refuse.
    w().ExportSource = mainwindow::kExportCountryStats;
    w().mnuExportBBCode->trigger();  // the rankings' alone
    EXPECT_FALSE(QFile::exists(txt));
    EXPECT_FALSE(QFile::exists(html));
    EXPECT_EQ(dialogs.opened.size(), opened);
}

}  // namespace

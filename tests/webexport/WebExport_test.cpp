// The web export and the database copy command run from the main window's
// hidden bar buttons on a hand-made database and on a generated sample:
// the files, their order of rows, the player pages made from the Player
// Stats view and the positions and games windows, and the failures.
#include "webexport/WebExport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTimer>
#include <map>

#include "SampleDb.h"
#include "engine/ReadIndexes.h"
#include "engine/recalc/Recalculation.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Controls.h"
#include "support/CaseRuleDatabase.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/reads/PlayerStatsReads.h"
#include "views/players/reads/ReadsTestSupport.h"
#include "webexport/WebPages.h"
#include "windows/DetailWindow.h"
#include "windows/frmGames.h"
#include "windows/frmPositions.h"

using namespace orvex;

namespace {

// The players linked from a page, in its order.
QStringList linkedPlayers(const QString& page) {
    // The names come from the link text, so they are still escaped as the page has them: a player
    // "Tom & Jerry" would be returned as "Tom &amp; Jerry".
    QStringList names;
    const QString marker = QStringLiteral("<a href=\"players/");
    // Searching again from at + 1 steps past the link just read; indexOf gives -1 after the last
    // one, which ends the loop, and a page without links gives an empty list.
    for (qsizetype at = page.indexOf(marker); at >= 0; at = page.indexOf(marker, at + 1)) {
        // The 7 is the length of .html"> so that start lands on the first character of the link
        // text.
        const qsizetype start = page.indexOf(QStringLiteral(".html\">"), at) + 7;
        names << page.mid(start, page.indexOf(QStringLiteral("</a>"), start) - start);
    }
    return names;
}

// Each test gets a temporary folder, a session on the small database (Ann, Bob, Cid, Dan, Eve,
// Fay) and a loaded main window. The session is global, so whatever a test sets there has to be
// undone in TearDown.
class WebExportTest : public ::testing::Test {
  protected:
    void SetUp() override { open(test::smallTournamentDatabase()); }
    void open(const QString& sql) {
        // Tests call open() a second time with other SQL after SetUp has run, so the window built
        // on the former database must be gone before the session's database is exchanged.
        window.reset();
        test::useDatabase(dir, sql);
        // A fixed clock makes the pages repeatable: their footer then reads "Exported on
        // 01/06/2012" on whatever day the tests run.
        engine::session().clock = [] { return QDateTime(QDate(2012, 6, 1), QTime(12, 0)); };
        window = std::make_unique<mainwindow::frmMain>();
        window->Form_Load();
    }
    void TearDown() override {
        // The order matters: the runner that a test may have installed is dropped first, then the
        // window goes while the session it works on still exists, and the session is reset last.
        windows::setModalRunner({});
        window.reset();
        engine::session().clock = {};
        engine::resetSession();
    }
    // An empty name gives the site folder itself with a slash at its end, the form in which the
    // tests hand it to playerPagePath().
    QString site(const QString& name) const { return dir.file(QStringLiteral("web/") + name); }
    // A page as the browser reads it: Windows-1252, one line ended by CR LF.
    QString page(const QString& name) const {
        // Both checks together say that the single line feed of a page is the one in its closing
        // CR LF. The two bytes are cut off before decoding, so callers can match the end of a page
        // with endsWith("</body></html>").
        const QByteArray bytes = test::readAll(site(name));
        EXPECT_TRUE(bytes.endsWith("</body></html>\r\n")) << name.toStdString();
        EXPECT_EQ(bytes.count('\n'), 1) << name.toStdString();
        return text::fromCp1252(bytes.chopped(2));
    }

    // Members are destroyed in reverse order, so the window would go before the dialogs and the
    // folder even if TearDown had not released it.
    test::TempDir dir;
    RecordingDialogs dialogs;
    std::unique_ptr<mainwindow::frmMain> window;
};

TEST_F(WebExportTest, IndexPagesListEveryPlayerInTheirOrder) {
    // Button 9 of the bar runs the web export, button 10 the copy command.
    window->chbBar_Click(9);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.opened.empty());
    // This is name order, compared with indexn.html below; the two other index pages need orders
    // of their own.
    const QStringList all = {"Ann", "Bob", "Cid", "Dan", "Eve", "Fay"};
    // Newest column R0112: Bob 130, Ann 120, Cid 80, Eve 75, Dan 60, Fay -1.
    EXPECT_EQ(linkedPlayers(page(QStringLiteral("index.html"))),
              QStringList({"Bob", "Ann", "Cid", "Eve", "Dan", "Fay"}));
    EXPECT_EQ(linkedPlayers(page(QStringLiteral("indexn.html"))), all);
    // Fay has no country (Null sorts first): an empty flag name.
    const QString byCountry = page(QStringLiteral("indexc.html"));
    // Eve closes the list because her country, O'Land, sorts after the others.
    EXPECT_EQ(linkedPlayers(byCountry), QStringList({"Fay", "Bob", "Ann", "Cid", "Dan", "Eve"}));
    EXPECT_TRUE(byCountry.contains(QStringLiteral(
        "<tr><td>1</td><td><img width=24 height=16 src=\"flags/.jpg\" alt=\"\"></td><td><a "
        "href=\"players/Fay.html\">Fay</a></td><td>-1</td></tr>")));
    // In name order the first row is 1 whatever his points.
    EXPECT_TRUE(page(QStringLiteral("indexn.html"))
                    .contains(QStringLiteral(
                        "<tr><td>1</td><td><img width=24 height=16 src=\"flags/GR.jpg\" "
                        "alt=\"GR\"></td><td><a href=\"players/Ann.html\">Ann</a></td><td>120</"
                        "td></tr>")));
    // The apostrophe in the country stands unescaped, which is allowed because the attribute is
    // enclosed in double quotes.
    EXPECT_TRUE(page(QStringLiteral("index.html"))
                    .contains(QStringLiteral("alt=\"O'Land\"></td><td><a "
                                             "href=\"players/Eve.html\">Eve</a></td><td>75</td>")));
    // The date is written as day/month/year, and endsWith proves that nothing follows the footer.
    EXPECT_TRUE(page(QStringLiteral("index.html"))
                    .endsWith(QStringLiteral("<div>Exported on 01/06/2012</div><div>Created by "
                                             "<a href=\"") +
                              webexport::kAuthorAddress + QStringLiteral("\">") +
                              webexport::kAuthorName +
                              QStringLiteral("</a></div></div></body></html>")));
}

TEST_F(WebExportTest, RankPageListsActivePlayersWithMoreThanOneStanding) {
    // Cid has one standing; Eve and Fay none. Dan's activity makes him
    // inactive in the second run.
    window->chbBar_Click(9);
    // Cid's 80 points would put him between Ann and Dan, but he is left out and takes no number:
    // Dan, fifth in index.html, is 3 here.
    const QString rank = page(QStringLiteral("rank.html"));
    EXPECT_EQ(linkedPlayers(rank), QStringList({"Bob", "Ann", "Dan"}));
    EXPECT_TRUE(rank.contains(QStringLiteral(
        "<tr><td>3</td><td><img width=24 height=16 src=\"flags/GR.jpg\" alt=\"GR\"></td><td><a "
        "href=\"players/Dan.html\">Dan</a></td><td>60</td></tr></table>")));

    // The two updates stand on either side of the limit: a player with activity 25 drops out of
    // the ranking, one with 24 stays in.
    engine::session().db().execute(
        QStringLiteral("update rankings set activity = 25 where player = 'Dan'"));
    engine::session().db().execute(
        QStringLiteral("update rankings set activity = 24 where player = 'Bob'"));
    // The second run writes into the same folder, so the rank page read below is also proof that
    // the earlier one was replaced.
    window->chbBar_Click(9);
    EXPECT_EQ(linkedPlayers(page(QStringLiteral("rank.html"))), QStringList({"Bob", "Ann"}));
}

TEST_F(WebExportTest, PlayerPagesCopyTheViewAndTheWindows) {
    // A games window that the Player Stats view kept loaded goes with the
    // export.
    windows::setModalRunner([](QDialog&) {});
    // The runner set above returns at once, so the games window opened further down does not hold
    // up the test in a modal loop.
    views::PlayerStatsView& view = *window->playerStats;
    view.txtPlayer->setText(QStringLiteral("Ann"));
    view.ShowPlayerStats();
    // The click leaves a loaded frmGames as a child of the main window. The assertion after it
    // makes sure of that, since otherwise the later check that the export removed the window would
    // prove nothing.
    view.chbPlayerGames->click();
    ASSERT_NE(window->findChild<windows::frmGames*>(QStringLiteral("frmGames")), nullptr);

    // The export opens positions and games windows for its pages too, so the two searches below
    // cover its own windows as well as the one left from the click.
    window->chbBar_Click(9);
    EXPECT_EQ(window->findChild<windows::frmGames*>(), nullptr);
    EXPECT_EQ(window->findChild<windows::frmPositions*>(), nullptr);
    for (const char* name : {"Ann", "Bob", "Cid", "Dan", "Eve", "Fay"})
        EXPECT_TRUE(QFile::exists(site(QStringLiteral("players/%1.html").arg(QLatin1String(name)))))
            << name;

    const QString ann = page(QStringLiteral("players/Ann.html"));
    EXPECT_TRUE(ann.contains(QStringLiteral(
        "<h1>Player stats</h1><table style=\"width: 420px;\"><tr><td><b>Country</b></td><td>GR</"
        "td></tr><tr><td><b>Rankings Points</b></td><td>120</td></tr>")));
    // Every row of the stats grid, as the view showed Ann.
    views::PlayerStatsView fresh(*window, nullptr);
    // The expected grid is built from the view's own labels and readers, so the page is held to
    // what the view shows and not to a second list of numbers kept here.
    const auto labels = views::PlayerStatsView::rowLabels();
    const auto values =
        views::statLines(views::LoadPlayerRecord(engine::session().db(), QStringLiteral("Ann")));
    // The rows are joined without anything between them and matched as one piece, from the points
    // row to the end of the table. A missing, extra or misplaced row therefore fails the check.
    QString rows;
    for (size_t k = 0; k < labels.size(); ++k)
        rows += QStringLiteral("<tr><td><b>") +
                webexport::webEscape(QString::fromLatin1(labels[k])) +
                QStringLiteral("</b></td><td>") + webexport::webEscape(values[k]) +
                QStringLiteral("</td></tr>");
    EXPECT_TRUE(
        ann.contains(QStringLiteral("<td>120</td></tr>") + rows + QStringLiteral("</table>")));
    // Country and Rankings Points make 2 rows and the stats grid 28, which gives 30; the tables
    // further down have no bold first cell and do not count.
    EXPECT_EQ(ann.count(QStringLiteral("<tr><td><b>")), 30);
    EXPECT_TRUE(ann.contains(QStringLiteral(
        "<h1>Ranking points progress</h1><img src=\"Ann.gif\" > <h1>Tournaments played</h1><table "
        "style=\"width: 300px;\"><tr><th>Tournament</th><th>Position</th></tr><tr><td>Athens "
        "Open</td><td>1 / 3</td></tr><tr><td>Milan Cup</td><td>2 / 4</td></tr><tr><td>World Cup "
        "I</td><td>1 / 16</td></tr></table>")));
    // The text starts with the closing </h1> so that it can be appended to any of the three games
    // headings, and it is used again below to count empty tables.
    const QString header = QStringLiteral(
        "</h1><table style=\"width: 520px;\"><tr><th>Tournament</th><th>Team A</th><th>Team "
        "B</th><th>A</th><th>B</th></tr>");
    // One game serves two pages: it stands under Team A on Ann's page and, with the same cells,
    // under Team B on Bob's.
    const QString game =
        QStringLiteral("<tr><td>Athens Open</td><td>Ann</td><td>Bob</td><td>2</td><td>1</td></tr>");
    // The match runs from the first games heading to the footer, so it also proves that Ann's Team
    // B and Team N tables hold no rows.
    EXPECT_TRUE(ann.contains(QStringLiteral("<h1>Team A games") + header + game +
                             QStringLiteral("</table><h1>Team B games") + header +
                             QStringLiteral("</table><h1>Team N games") + header +
                             QStringLiteral("</table><div id=\"footer\">")));
    const QString bob = page(QStringLiteral("players/Bob.html"));
    EXPECT_TRUE(bob.contains(QStringLiteral("<h1>Team B games") + header + game +
                             QStringLiteral("</table>")));
    // A player without statistics gets what the view shows for him, and
    // empty tables under their headers.
    const QString eve = page(QStringLiteral("players/Eve.html"));
    // The 28 cells are the whole stats grid, that is the 30 rows of the first table less Country
    // and Rankings Points. The angle brackets of the view's text arrive escaped.
    EXPECT_EQ(eve.count(QStringLiteral("<td>&lt;no player&gt;</td>")), 28);
    EXPECT_TRUE(eve.contains(QStringLiteral("<th>Position</th></tr></table>")));
    // The count of 3 stands for the Team A, Team B and Team N tables, each closed right after its
    // header row.
    EXPECT_EQ(eve.count(header + QStringLiteral("</table>")), 3);

    // The view shows the last player of the stored order.
    EXPECT_EQ(view.txtPlayer->text(), QStringLiteral("Fay"));
    EXPECT_EQ(ui::tag(view.txtPlayer), QStringLiteral("Fay"));
    EXPECT_EQ(view.Label2_1->text(), QStringLiteral("< no player selected >"));
    // A statement left open by one of the many reads behind the pages would show up here.
    EXPECT_TRUE(test::noStatementOpen(engine::session().db()));
}

TEST_F(WebExportTest, NamesWithBlanksAndMarkupShareFilesAndAreEscaped) {
    // Blanks are dropped from file names, so "Tom & Jerry" and "Tom &Jerry" both become
    // Tom&Jerry.html while they remain two players in the lists.
    open(test::smallTournamentDatabase() + QStringLiteral(R"SQL(
insert into rankings values
  (7, 'Tom & Jerry', 'A<B', null, 1, null, null, -1, -1, -1, 10),
  (8, 'Tom &Jerry', 'GR', null, 1, null, null, -1, -1, -1, 11);
insert into tables values ('Athens Open', 4, 'Tom & Jerry', 3, 0, 0, 3, 0, 9, 0, 1);
)SQL"));
    window->chbBar_Click(9);
    const QString index = page(QStringLiteral("indexn.html"));
    // Markup characters are escaped in the image source, the alternative text, the link and the
    // name alike; the file on disk keeps the plain ampersand.
    EXPECT_TRUE(index.contains(QStringLiteral(
        "<img width=24 height=16 src=\"flags/A&lt;B.jpg\" alt=\"A&lt;B\"></td><td><a "
        "href=\"players/Tom&amp;Jerry.html\">Tom &amp; Jerry</a>")));
    EXPECT_TRUE(index.contains(
        QStringLiteral("<a href=\"players/Tom&amp;Jerry.html\">Tom &amp;Jerry</a>")));
    // One file, written for the later of the two in stored order.
    const QString shared = page(QStringLiteral("players/Tom&Jerry.html"));
    // The title and the country GR belong to the player with r 8; the page of the other one, whose
    // country is A<B, was overwritten.
    EXPECT_TRUE(shared.contains(QStringLiteral("<title>Stats for Tom &amp;Jerry</title>")));
    EXPECT_TRUE(shared.contains(QStringLiteral("<td><b>Country</b></td><td>GR</td>")));
    // Eight players give seven files, because two of them share one.
    EXPECT_EQ(QDir(site(QStringLiteral("players"))).entryList(QDir::Files).size(), 7);
}

TEST_F(WebExportTest, NoMonthlyColumnLeavesThePointsEmpty) {
    // This rankings table has no column like R0112, so there is no newest month to take points
    // from. The other tables exist but are empty, so the queries on them still run.
    open(QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text, activity integer, profile text, address text);
insert into rankings values (1, 'Zed', 'GR', null, 1, null, null), (2, 'Abe', 'GB', null, 1, null, null);
create table tables (tournament text, p integer, player text, g integer, w integer, d integer,
  l integer, gs integer, gc integer, pts integer, chrono integer);
create table scores (id integer primary key, tournament text, phase text, "TEAM A" text,
  "TEAM B" text, A integer, B integer, EXTRA text);
create table "tournament players" (tournament text, "date" text, country text, chrono integer,
  players integer, equalteams integer, "Cup?" integer);
)SQL"));
    // Both commands have to cope with the missing column, and neither may raise a message.
    window->chbBar_Click(9);
    window->chbBar_Click(10);
    EXPECT_TRUE(dialogs.messages.empty());
    const QString index = page(QStringLiteral("index.html"));
    // Zed is stored first, yet Abe leads: without points to sort by, the names decide.
    EXPECT_EQ(linkedPlayers(index), QStringList({"Abe", "Zed"}));
    EXPECT_TRUE(index.contains(QStringLiteral("Zed</a></td><td></td></tr>")));
    // Nobody has a standing in the empty tables, so the rank page is written without a single
    // player in it.
    EXPECT_EQ(linkedPlayers(page(QStringLiteral("rank.html"))), QStringList());
    EXPECT_TRUE(QFile::exists(site(QStringLiteral("players/Zed.html"))));
}

TEST_F(WebExportTest, APageThatCannotBeWrittenStopsTheExport) {
    // A folder in the place of Cid's page: Ann's and Bob's pages are
    // written, the export stops at Cid's with a message.
    ASSERT_TRUE(QDir().mkpath(site(QStringLiteral("players/Cid.html"))));
    window->chbBar_Click(9);
    // An assertion and not an expectation, because the lines below read messages[0].
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error!"));
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("Cid.html")));
    EXPECT_TRUE(QFile::exists(site(QStringLiteral("players/Bob.html"))));
    // Dan comes after Cid in stored order. The rank page exists because the list pages are written
    // before the players' pages.
    EXPECT_FALSE(QFile::exists(site(QStringLiteral("players/Dan.html"))));
    EXPECT_TRUE(QFile::exists(site(QStringLiteral("rank.html"))));
    // The view is left on the player whose page failed.
    EXPECT_EQ(window->playerStats->txtPlayer->text(), QStringLiteral("Cid"));
}

// Rankings rows stored before Ann's, each a player with a name of its own.
QString playersFirst(const QStringList& names) {
    // Negative row ids put these players ahead of the others in stored order: the first gets rowid
    // -100 and r 10, the second -99 and 11. The name is filled in last, so a percent sign in it
    // cannot be taken for a place marker, and its apostrophes are doubled for SQL.
    QString sql;
    for (qsizetype i = 0; i < names.size(); ++i)
        sql += QStringLiteral(
                   "insert into rankings (rowid, r, player, country, activity, R0112) "
                   "values (%1, %2, '%3', 'GR', 1, 10);\n")
                   .arg(-100 + i)
                   .arg(10 + i)
                   .arg(QString(names[i]).replace(QLatin1Char('\''), QStringLiteral("''")));
    return sql;
}

TEST_F(WebExportTest, ALongNameGetsAShortenedPageAndThePlayersAfterItTheirs) {
    // Two names too long for a file name, with the same start, stored
    // before every other player.
    const QStringList longNames = {QString(300, u'L'), QString(300, u'L') + QStringLiteral("ong"),
                                   QStringLiteral("\u00c9\u00e9/").repeated(120)};
    // The third name, 360 characters long, adds letters outside ASCII and slashes, which cannot
    // stand in a file name.
    open(test::smallTournamentDatabase() + playersFirst(longNames));
    window->chbBar_Click(9);
    // The text after << is evaluated only when the check fails, that is when there is a message to
    // read.
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text.toStdString();

    const QString index = page(QStringLiteral("indexn.html"));
    QStringList files;
    for (const QString& name : longNames) {
        SCOPED_TRACE(name.left(20).toStdString());
        // The path and the link are worked out with the export's own functions, so the test shows
        // that file and link agree without fixing how a name is shortened.
        const QString path = webexport::playerPagePath(site(QString()), name);
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_TRUE(index.contains(QStringLiteral("<a href=\"players/") +
                                   webexport::webLinkName(webexport::webFileName(name)) +
                                   QStringLiteral(".html\">") + webexport::webEscape(name) +
                                   QStringLiteral("</a>")));
        files << QFileInfo(path).fileName();
    }
    // Three names must leave three different files. The first two share 300 characters, so a page
    // name made by cutting alone would bring them together.
    files.removeDuplicates();
    EXPECT_EQ(files.size(), longNames.size());
    for (const char* name : {"Ann", "Bob", "Cid", "Dan", "Eve", "Fay"})
        EXPECT_TRUE(QFile::exists(site(QStringLiteral("players/%1.html").arg(QLatin1String(name)))))
            << name;

    // Run again: the same files, none more.
    const QStringList before = QDir(site(QStringLiteral("players"))).entryList(QDir::Files);
    window->chbBar_Click(9);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(QDir(site(QStringLiteral("players"))).entryList(QDir::Files), before);
    // Six short names and three long ones make 9 files.
    EXPECT_EQ(before.size(), 6 + longNames.size());
}

TEST_F(WebExportTest, APageThatCannotBeWrittenIsNamedOnceAndShortly) {
    const QString name(100000, u'x');
    open(test::smallTournamentDatabase() + playersFirst({name}));
    const QString path = webexport::playerPagePath(site(QString()), name);
    // As with Cid's page above, a folder at the page's path makes the write fail, here for the
    // first player in stored order.
    ASSERT_TRUE(QDir().mkpath(path));
    window->chbBar_Click(9);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const QString text = dialogs.messages[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("The web export stopped: the page ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" could not be written ("))) << text.toStdString();
    // Its end, which tells it from other pages, stands in the message once.
    EXPECT_EQ(text.count(QFileInfo(path).fileName().right(20)), 1) << text.toStdString();
    // The name has 100000 characters, so the limit of 300 holds only if the message uses a
    // shortened form.
    EXPECT_LT(text.size(), 300) << text.toStdString();
}

TEST_F(WebExportTest, ASiteFolderThatCannotBeMadeWritesNothing) {
    // Cutting the final slash gives the path of the site folder, where an ordinary file now
    // stands, so the folder cannot be created.
    QFile blocker(site(QString()).chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    window->chbBar_Click(9);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("could not be created")));
    // The field is still empty: the export gave up before it put the first player into the view.
    EXPECT_EQ(window->playerStats->txtPlayer->text(), QString());
}

TEST_F(WebExportTest, ClosingTheWindowDuringTheExportEndsIt) {
    // The close arrives while the first player's statistics let messages run.
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    // The click handler is called directly, so the waiting timer can fire only when the export
    // itself processes events; the close therefore arrives in the middle of the run.
    window->chbBar_Click(9);
    EXPECT_TRUE(window->isUnloaded());
    // Closing the window counts as an end and not as a failure, so no message appears. The list
    // pages were already written by then, Ann's page was not.
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(QFile::exists(site(QStringLiteral("players/Ann.html"))));
    EXPECT_TRUE(QFile::exists(site(QStringLiteral("rank.html"))));
}

TEST_F(WebExportTest, OldPagesAreReplaced) {
    ASSERT_TRUE(QDir().mkpath(site(QStringLiteral("players"))));
    QFile old(site(QStringLiteral("players/Ann.html")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is meant to be longer than the new page, so that writing over it without
    // cutting it off would leave a tail of x's.
    old.write(QByteArray(100000, 'x'));
    old.close();
    window->chbBar_Click(9);
    // The search is for eleven x's in a row, which only the old content can supply.
    EXPECT_FALSE(test::readAll(site(QStringLiteral("players/Ann.html")))
                     .contains('x' + QByteArray(10, 'x')));
}

TEST_F(WebExportTest, APageIsReplacedUnlessItHoldsItsTextAndALinkIsNeverFollowed) {
    const QString folder = dir.file(QStringLiteral("site"));
    // This test calls writeWebSite() without the window, so the folder and the day come from the
    // options and not from the session.
    const webexport::WebSiteOptions options{folder, QStringLiteral("3.4"), QDate(2012, 6, 1)};
    ASSERT_TRUE(webexport::writeWebSite(engine::session().db(), options).failure.isEmpty());
    const QString ann = folder + QStringLiteral("/players/Ann.html");
    const QString bob = folder + QStringLiteral("/players/Bob.html");
    const QByteArray annPage = test::readAll(ann);
    const QByteArray bobPage = test::readAll(bob);
    // lstat describes the link itself and not its target. An unchanged inode number means that the
    // file was left in place, while equal bytes alone could also come from a rewrite; 0 stands for
    // a failed call.
    const auto inode = [](const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
    };
    const auto annBefore = inode(ann);

    // Links planted at two pages' names: one to a file that holds the
    // page's text already, one to a file that holds something else.
    const QString same = dir.file(QStringLiteral("same.html"));
    const QString other = dir.file(QStringLiteral("other.html"));
    // Each file is closed when f goes out of scope at the end of its turn, so its bytes are on
    // disk before a link leads to them.
    for (const auto& [target, bytes] : {std::pair{same, bobPage}, std::pair{other, annPage}}) {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QString cid = folder + QStringLiteral("/players/Cid.html");
    // Bob's link is the harder case: a comparison that read through it would find the right text
    // and leave the link standing.
    ASSERT_TRUE(QFile::remove(bob) && QFile::link(same, bob));
    ASSERT_TRUE(QFile::remove(cid) && QFile::link(other, cid));

    const webexport::WebSiteResult again = webexport::writeWebSite(engine::session().db(), options);
    EXPECT_TRUE(again.failure.isEmpty());
    // Four list pages and six players make 10, so a page left as it was, like Ann's, is counted
    // too.
    EXPECT_EQ(again.pages, 10);
    // Ann's page held its text: left as it was.
    EXPECT_EQ(inode(ann), annBefore);
    EXPECT_EQ(test::readAll(ann), annPage);
    // The links are replaced by pages; what they pointed to is untouched.
    for (const QString& page : {bob, cid}) EXPECT_FALSE(QFileInfo(page).isSymLink());
    EXPECT_EQ(test::readAll(bob), bobPage);
    // Writing through Cid's link would have put his page into other.html; comparing both targets
    // rules that out.
    EXPECT_EQ(test::readAll(same), bobPage);
    EXPECT_EQ(test::readAll(other), annPage);

    // Another day: every page changes, Ann's is replaced.
    ASSERT_TRUE(webexport::writeWebSite(engine::session().db(),
                                        {folder, QStringLiteral("3.4"), QDate(2012, 6, 2)})
                    .failure.isEmpty());
    EXPECT_NE(test::readAll(ann), annPage);
    EXPECT_TRUE(test::readAll(ann).contains("Exported on 02/06/2012"));
}

TEST_F(WebExportTest, CopyCommandRunsItsQueryAndWritesNothing) {
    window->chbBar_Click(10);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(test::noStatementOpen(engine::session().db()));
    // The copy command leaves no site folder behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(site(QString())));
    // A rejected query reaches the bar's handler like any other failure.
    window->LatestRankMonth = QStringLiteral("R9999");
    // A real click is used here in place of a direct call to chbBar_Click, so that the failure
    // passes through the handler that turns it into a message.
    window->chbBar[10]->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error!"));
    // The refused query must not leave a statement open either.
    EXPECT_TRUE(test::noStatementOpen(engine::session().db()));
}

// This test does not use the fixture, so it sets up the session and window itself and releases
// them at its end.
TEST(WebExportSample, SampleSiteIsWhole) {
    test::TempDir dir;
    RecordingDialogs dialogs;
    const QString path = dir.file(QStringLiteral("sample.sqlite"));
    sample::generate(path, sample::Options{0.05, 7, 2012, 6});
    // The override directs the export into the temporary folder, where the web pages are looked
    // for below.
    engine::session().appFolderOverride = dir.path();
    test::openSession(path);
    // The player pages show stored statistics, so these are calculated before the export reads
    // them.
    engine::recalculateStatistics(engine::session().db(), engine::session().arrPlayers, 30);
    auto window = std::make_unique<mainwindow::frmMain>();
    window->Form_Load();
    const int players =
        engine::QueryLong(engine::session().db(), QStringLiteral("select count(*) from rankings"));

    window->chbBar_Click(9);
    EXPECT_TRUE(dialogs.messages.empty());
    // The number of players goes into the test report only; nothing is compared with it.
    RecordProperty("players", players);

    const QDir playersDir(dir.file(QStringLiteral("web/players")));
    // Names that differ only in blanks share a page, so the files are compared with the names
    // counted after their blanks are removed, not with the number of players.
    const int distinct = engine::QueryLong(
        engine::session().db(),
        QStringLiteral("select count(distinct replace(player, ' ', '')) from rankings"));
    EXPECT_EQ(playersDir.entryList(QDir::Files).size(), distinct);
    // Names outside ASCII are single bytes of Windows-1252 in the page.
    const QByteArray jorg =
        test::readAll(playersDir.filePath(QStringLiteral("J\u00f6rgM\u00fcller.html")));
    EXPECT_TRUE(jorg.contains("<title>Stats for J\xf6rg M\xfcller</title>"));
    // His statistics as the view shows them, and every standing of his.
    const QString jorgName = QStringLiteral("J\u00f6rg M\u00fcller");
    const auto values = views::statLines(views::LoadPlayerRecord(engine::session().db(), jorgName));
    const QString jorgPage = text::fromCp1252(jorg);
    // A player without games would let the next check pass on a bare 0, so the sample has to give
    // him some.
    EXPECT_NE(values[3], QStringLiteral("0"));
    EXPECT_TRUE(jorgPage.contains(QStringLiteral("<tr><td><b>Games played</b></td><td>") +
                                  values[3] + QStringLiteral("</td></tr>")));
    // Only the part between the two headings is counted, which keeps the rows of the games tables
    // out; the header row uses <th> and does not match.
    const qsizetype from = jorgPage.indexOf(QStringLiteral("<h1>Tournaments played</h1>"));
    const qsizetype to = jorgPage.indexOf(QStringLiteral("<h1>Team A games</h1>"));
    EXPECT_EQ(jorgPage.mid(from, to - from).count(QStringLiteral("<tr><td>")),
              engine::QueryLong(engine::session().db(),
                                QStringLiteral("select count(*) from tables t join \"tournament "
                                               "players\" tp on tp.tournament = t.tournament "
                                               "where t.player = ?"),
                                {jorgName}));
    // The blank is dropped from the link but kept in the shown name, and the apostrophe stays in
    // both.
    EXPECT_TRUE(test::readAll(dir.file(QStringLiteral("web/index.html")))
                    .contains("<a href=\"players/SeanO'Brien.html\">Sean O'Brien</a>"));
    // The window goes before the session it uses, as in the fixture's TearDown.
    window.reset();
    engine::resetSession();
}

// Every file of a site folder and what it holds, by its path in the folder.
std::map<QString, QByteArray> siteFiles(const QString& folder) {
    // Keys look like "./index.html" and "players/Ann.html". Only these two levels are read, and
    // entryList(QDir::Files) leaves out the players folder itself in the first pass.
    std::map<QString, QByteArray> files;
    const QDir root(folder);
    for (const QString& name : {QStringLiteral("."), QStringLiteral("players")})
        for (const QString& file : QDir(root.filePath(name)).entryList(QDir::Files))
            files[name + QLatin1Char('/') + file] =
                test::readAll(root.filePath(name + QLatin1Char('/') + file));
    return files;
}

// The site of a file whose columns and indexes declare no COLLATE NOCASE is
// the declared file's, page for page and byte for byte: a sample whose names
// are stored in other letter cases, and the case rule's small database.
TEST(WebExportUndeclared, TheSiteOfAFileWithoutNocaseIsTheDeclaredFilesSite) {
    test::TempDir dir;
    const QString sample = dir.file(QStringLiteral("sample.sqlite"));
    sample::generate(sample, sample::Options{0.05, 7, 2012, 6});
    // The names are respelled before the copy is made below, so both files hold the same mixed
    // spellings and differ only in their declarations.
    test::respellNames(*db::Database::open(sample));
    const QString small = dir.file(QStringLiteral("small.sqlite"));
    test::writeCaseRuleDatabase(small, test::Spelling::Mixed, test::Columns::Declared);
    for (const QString& declared : {sample, small}) {
        SCOPED_TRACE(declared.toStdString());
        const QString undeclared = declared + QStringLiteral(".undeclared");
        test::copyWithoutNocase(declared, undeclared);
        std::map<QString, QByteArray> sites[2];
        // Turn 0 takes the declared file and turn 1 its copy. The steps, the arguments and the day
        // are the same for both, so a difference in the pages can come only from the missing
        // collation.
        for (int k = 0; k < 2; ++k) {
            auto db = db::Database::open(k == 0 ? declared : undeclared);
            {
                // The block ends the transaction before the recalculation starts on the same
                // connection.
                db::Transaction tx(*db);
                engine::CreateReadIndexes(*db);
                tx.commit();
            }
            engine::recalculateStatistics(*db, engine::readPlayerNames(*db), 2);
            const QString folder = dir.file(QStringLiteral("web%1").arg(k));
            // web0 and web1 are used again for the second database; pages left from the first
            // would otherwise be read as part of its site.
            QDir(folder).removeRecursively();
            const webexport::WebSiteResult result = webexport::writeWebSite(
                *db, {folder, QStringLiteral("3.4"), QDate(2012, 6, 20)}, {});
            EXPECT_TRUE(result.failure.isEmpty()) << result.failure.toStdString();
            sites[k] = siteFiles(folder);
        }
        // Two empty sites would be equal as well, so the declared one must hold the four list
        // pages and more than four players' pages.
        EXPECT_GT(sites[0].size(), 8u);
        QStringList differing;
        // This loop finds pages that are missing from the undeclared site or have other bytes; the
        // one after it finds pages that exist only there. Collecting the names lets a failure list
        // them together.
        for (const auto& [file, bytes] : sites[0]) {
            const auto other = sites[1].find(file);
            if (other == sites[1].end() || other->second != bytes) differing << file;
        }
        for (const auto& entry : sites[1])
            if (!sites[0].count(entry.first)) differing << entry.first;
        EXPECT_TRUE(differing.isEmpty()) << differing.join(u' ').toStdString();
    }
}

}  // namespace

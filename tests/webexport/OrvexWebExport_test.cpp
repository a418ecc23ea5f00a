// The command orvex-webexport: its site equals the bar's Web Export, file
// for file and byte for byte; --today is the day of the activity and of the
// footer; no player's name puts a page outside the folder; and every
// failure ends with status 1 and a message.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include "SampleDb.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/db/AccessImport.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/TextFile.h"
#include "webexport/WebExport.h"
#include "webexport/WebPages.h"

using namespace orvex;

namespace {

using test::ToolRun;

// The command with the locale the tests' own pages are written in, so
// that both write the same dates and decimal separators.
ToolRun webexportTool(const QStringList& args) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_GB.UTF-8"));
    return test::runTool(QStringLiteral("orvex-webexport"), args, env);
}

// Every file below folder, by its path inside it.
QMap<QString, QByteArray> tree(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), test::readAll(path));
    }
    return files;
}

const QStringList kDay = {QStringLiteral("--today"), QStringLiteral("2012-06-01")};

TEST(OrvexWebExport, WritesTheSiteTheBarCommandWrites) {
    test::TempDir dir;
    RecordingDialogs dialogs;
    const QString path = dir.file(QStringLiteral("sample.sqlite"));
    sample::generate(path, sample::Options{0.05, 7, 2012, 6});
    const QString site = dir.file(QStringLiteral("site"));

    // The command first: it brings the players' table up to date and makes
    // the statistics, which the program then reads as they stand.
    const ToolRun run = webexportTool(kDay + QStringList{path, site});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QMap<QString, QByteArray> written = tree(site);
    EXPECT_TRUE(run.out.contains(QStringLiteral("%1 pages written").arg(written.size())))
        << run.out.toStdString();

    // The program on the same file, the same day.
    const QString app = dir.file(QStringLiteral("app"));
    ASSERT_TRUE(QDir().mkpath(app));
    engine::session().clock = [] { return QDateTime(QDate(2012, 6, 1), QTime(9, 30)); };
    engine::session().appFolderOverride = app;
    test::openSession(path);
    auto window = test::loadMainWindow();
    window->chbBar_Click(9);
    EXPECT_TRUE(dialogs.messages.empty());
    const QMap<QString, QByteArray> fromBar = tree(app + QStringLiteral("/web"));
    window.reset();
    engine::resetSession();
    engine::session().clock = {};

    EXPECT_EQ(written.keys(), fromBar.keys());
    int differing = 0;
    for (auto it = written.constBegin(); it != written.constEnd(); ++it)
        if (fromBar.value(it.key()) != it.value()) ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_GT(written.size(), 30);
    EXPECT_TRUE(
        written.value(QStringLiteral("index.html")).contains("<div>Exported on 01/06/2012</div>"));
}

// A database of four players, two of them active on 2012-06-01 (their
// latest tournament in May 2012), none in 2030.
const QString kActivity = QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text, activity integer, profile text, address text, R0512 integer);
insert into rankings values (1, 'Ann', 'GR', null, 99, null, null, 120),
  (2, 'Bob', 'GB', null, 99, null, null, 110), (3, 'Cid', 'GR', null, 0, null, null, 100),
  (4, 'Dan', 'IT', null, 0, null, null, 90);
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
insert into tables (tournament, p, player) values ('Old', 1, 'Cid'), ('Older', 2, 'Cid'),
  ('Old', 2, 'Dan'), ('Older', 1, 'Dan'), ('May', 1, 'Ann'), ('April', 1, 'Ann'),
  ('May', 2, 'Bob'), ('April', 2, 'Bob');
create table scores (id integer primary key, tournament text collate nocase,
  phase text collate nocase, "TEAM A" text collate nocase, "TEAM B" text collate nocase,
  A integer, B integer, EXTRA text);
insert into scores values (1, 'May', null, 'Ann', 'Bob', 2, 0, null);
create table "tournament players" (tournament text collate nocase, "date" text,
  country text collate nocase, chrono integer, players integer, equalteams integer, "Cup?" integer);
insert into "tournament players" values ('Older', '2008-03-01', 'GR', 1, 2, 0, 0),
  ('Old', '2009-01-10', 'GR', 2, 2, 0, 0), ('April', '2012-04-14', 'GR', 3, 2, 0, 0),
  ('May', '2012-05-19', 'GR', 4, 2, 0, 0);
)SQL");

TEST(OrvexWebExport, TodayIsTheDayOfTheActivityAndOfTheFooter) {
    const struct {
        const char* today;
        QStringList active;
        const char* footer;
    } cases[] = {
        {"2012-06-01", {"Ann", "Bob"}, "<div>Exported on 01/06/2012</div>"},
        {"2030-01-31", {}, "<div>Exported on 31/01/2030</div>"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        const QString path = dir.file(QStringLiteral("db.sqlite"));
        test::makeDatabase(path, kActivity);
        const QString site = dir.file(QStringLiteral("site"));
        const ToolRun run =
            webexportTool({QStringLiteral("--today"), QString::fromLatin1(c.today), path, site});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QString rank = text::fromCp1252(test::readAll(site + QStringLiteral("/rank.html")));
        QStringList linked;
        for (const char* name : {"Ann", "Bob", "Cid", "Dan"})
            if (rank.contains(QStringLiteral(".html\">%1</a>").arg(QLatin1String(name))))
                linked << QString::fromLatin1(name);
        EXPECT_EQ(linked, c.active) << c.today;
        EXPECT_TRUE(rank.contains(QLatin1String(c.footer))) << c.today;
        // The statistics were made for the page.
        EXPECT_TRUE(text::fromCp1252(test::readAll(site + QStringLiteral("/players/Ann.html")))
                        .contains(QStringLiteral("<td><b>Games played</b></td><td>1</td>")));
    }
}

TEST(OrvexWebExport, NoNameMakesAPageLandOutsideTheFolder) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("db.sqlite"));
    const QString site = dir.file(QStringLiteral("outer/site"));
    // Names that, used as a path, would climb out of the players folder,
    // start at the root (here: a folder of this test), or name the folder
    // itself.
    const QStringList names = {QStringLiteral("../../escaped"),
                               QStringLiteral("../index"),
                               QStringLiteral(".."),
                               QStringLiteral("."),
                               dir.file(QStringLiteral("absolute")),
                               QStringLiteral("a/../../../b"),
                               QStringLiteral("..\\..\\back"),
                               QStringLiteral("%2e%2e%2fencoded"),
                               QStringLiteral("~"),
                               QStringLiteral("tab\there")};
    {
        auto db = test::makeDatabase(path, kActivity);
        for (int i = 0; i < names.size(); ++i)
            db->execute(QStringLiteral("insert into rankings values (?, ?, 'GR', null, 0, null, "
                                       "null, 50)"),
                        {10 + i, names[i]});
    }
    const ToolRun run = webexportTool(kDay + QStringList{path, site});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    // Nothing but the site's pages under the site, and nothing new beside
    // it: the folder of the test holds the database, its journal at most,
    // and the site.
    QStringList outside;
    QDirIterator all(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString f = all.next();
        if (!f.startsWith(site + QLatin1Char('/')) && !f.startsWith(path)) outside << f;
    }
    EXPECT_EQ(outside, QStringList());
    const QDir players(site + QStringLiteral("/players"));
    EXPECT_EQ(players.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    // Each name has its page in the players folder, and the index links it.
    const QString index = text::fromCp1252(test::readAll(site + QStringLiteral("/indexn.html")));
    for (const QString& name : names) {
        const QString page = webexport::playerPagePath(site, name);
        EXPECT_EQ(QFileInfo(page).absolutePath(), players.absolutePath()) << name.toStdString();
        EXPECT_TRUE(QFile::exists(page)) << name.toStdString();
        EXPECT_TRUE(index.contains(QStringLiteral("<a href=\"players/") +
                                   webexport::webLinkName(webexport::webFileName(name)) +
                                   QStringLiteral(".html\">") + webexport::webEscape(name) +
                                   QStringLiteral("</a>")))
            << name.toStdString();
    }
    // Hidden ones too: "." and ".." make "..html" and "...html", and no
    // half-written page is left.
    EXPECT_EQ(players.entryList(QDir::Files | QDir::Hidden).size(), names.size() + 4);
}

TEST(OrvexWebExport, FailuresEndWithStatusOneAndAMessage) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("db.sqlite"));
    test::makeDatabase(path, kActivity);
    const QString site = dir.file(QStringLiteral("site"));

    // A database that is not there, or is no database: no folder is made,
    // not even the ones above the site's.
    const QString deeper = dir.file(QStringLiteral("new/deeper/site"));
    ToolRun r = webexportTool(kDay + QStringList{dir.file(QStringLiteral("none.sqlite")), deeper});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("does not exist"))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("new"))));
    QFile junk(dir.file(QStringLiteral("junk.sqlite")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no database at all");
    junk.close();
    r = webexportTool(kDay + QStringList{junk.fileName(), deeper});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("neither a SQLite nor an Access database")))
        << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("new"))));

    // A folder that cannot be made (a file stands in its way): the database
    // is left as it was.
    QFile blocker(dir.file(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    r = webexportTool(kDay + QStringList{path, blocker.fileName() + QStringLiteral("/site")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("could not be created"))) << r.err.toStdString();
    EXPECT_FALSE(db::Database::open(path)->tableExists(QStringLiteral("added_players")));

    // A page that cannot be written stops the site at it.
    ASSERT_TRUE(QDir().mkpath(site + QStringLiteral("/players/Bob.html")));
    r = webexportTool(kDay + QStringList{path, site});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Bob.html could not be written")))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());

    // A database without the players' table: the folders made for the
    // site are taken away again.
    const QString other = dir.file(QStringLiteral("other.sqlite"));
    test::makeDatabase(other, QStringLiteral("create table x (y integer)"));
    r = webexportTool(kDay + QStringList{other, deeper});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("could not be brought up to date")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("rankings"))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("new"))));
    // A site folder that was there stays.
    r = webexportTool(kDay + QStringList{other, site});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/players")).isDir());

    // A command line it cannot take.
    for (const QStringList& args :
         {QStringList{path},
          QStringList{QStringLiteral("--today"), QStringLiteral("1/6/2012"), path, site},
          QStringList{QStringLiteral("--today"), QStringLiteral("2012-02-30"), path, site},
          QStringList{QStringLiteral("--game-limit"), QStringLiteral("x"), path, site},
          QStringList{QStringLiteral("--fast"), path, site}})
        EXPECT_EQ(webexportTool(args).exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
}

// The address of every link and image of a page, as the page holds it
// (character references resolved).
QStringList addresses(const QString& page) {
    static const QRegularExpression attribute(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    QStringList out;
    for (auto it = attribute.globalMatch(page); it.hasNext();) {
        QString value = it.next().captured(1);
        value.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        out << value;
    }
    return out;
}

TEST(OrvexWebExport, LongNamesAndStrangeCountriesLeaveNoLinkBrokenAndNoFlagOutside) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("db.sqlite"));
    const QString site = dir.file(QStringLiteral("site"));
    // Stored before the other players, so that the pages after theirs show
    // that the export goes on.
    const struct {
        QString player;
        QString country;
    } rows[] = {
        {QString(300, u'L'), QStringLiteral("../../../../../etc/passwd")},
        {QString(299, u'L') + u'M', QStringLiteral("/etc/passwd")},
        {QStringLiteral("\u00c9/").repeated(150), QString(300, u'C')},
        {QStringLiteral("50% & <more>"), QStringLiteral("..\\..\\x")},
    };
    {
        auto db = test::makeDatabase(path, kActivity);
        int at = -100;
        for (const auto& row : rows)
            db->execute(QStringLiteral("insert into rankings (rowid, r, player, country, activity, "
                                       "R0512) values (?, ?, ?, ?, 0, 50)"),
                        {at, at + 200, row.player, row.country}),
                ++at;
    }
    const ToolRun run = webexportTool(kDay + QStringList{path, site});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    // Every link of the index pages leads to a page that is there, every
    // flag into the flags folder.
    const QUrl base = QUrl::fromLocalFile(site + QStringLiteral("/index.html"));
    int players = 0;
    int flags = 0;
    for (const char* name : {"index.html", "indexn.html", "indexc.html", "rank.html"}) {
        const QString page =
            text::fromCp1252(test::readAll(site + QLatin1Char('/') + QLatin1String(name)));
        for (const QString& address : addresses(page)) {
            const QString file = base.resolved(QUrl(address)).toLocalFile();
            if (address.startsWith(QLatin1String("players/"))) {
                EXPECT_TRUE(QFileInfo(file).isFile()) << name << ": " << address.toStdString();
                ++players;
            } else if (address.startsWith(QLatin1String("flags/"))) {
                EXPECT_EQ(QFileInfo(file).absolutePath(), site + QStringLiteral("/flags"))
                    << name << ": " << address.toStdString();
                ++flags;
            }
        }
    }
    EXPECT_EQ(players, 3 * 8 + 2);  // the index pages list all, rank.html the active two
    EXPECT_EQ(flags, players);

    // The next run makes the same files under the same names.
    const QMap<QString, QByteArray> first = tree(site);
    const ToolRun again = webexportTool(kDay + QStringList{path, site});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(tree(site), first);
    EXPECT_EQ(first.size(), 4 + 8);
}

// The command under a limit on the size of the files it may write, as
// `prlimit --fsize` sets it: each failed write is reported, and ends the
// command with status 1, never by the system's signal.
TEST(OrvexWebExport, AWritePastTheFileSizeLimitIsReported) {
    test::TempDir dir;
    // A tournament whose name, escaped, makes Ann's and Bob's pages larger
    // than the whole database.
    const QString tournament(300, u'"');
    const QString path = dir.file(QStringLiteral("db.sqlite"));
    {
        auto db = test::makeDatabase(path, kActivity);
        db->execute(QStringLiteral("insert into \"tournament players\" values (?, '2012-05-26', "
                                   "'GR', 5, 2, -1, 0)"),
                    {tournament});
        db->execute(QStringLiteral("insert into tables (tournament, p, player) values (?, 1, "
                                   "'Ann'), (?, 2, 'Bob')"),
                    {tournament, tournament});
        for (int game = 0; game < 100; ++game)
            db->execute(QStringLiteral("insert into scores values (?, ?, null, 'Ann', 'Bob', 1, 0, "
                                       "null)"),
                        {100 + game, tournament});
    }
    const QString copy = dir.file(QStringLiteral("copy.sqlite"));
    ASSERT_TRUE(QFile::copy(path, copy));
    const ToolRun whole =
        webexportTool(kDay + QStringList{copy, dir.file(QStringLiteral("whole"))});
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    const qint64 database = QFileInfo(copy).size();
    const qint64 page = QFileInfo(dir.file(QStringLiteral("whole/players/Ann.html"))).size();
    ASSERT_GT(page, database + 20000) << "the pages no longer outgrow the database";

    // Room for the database, not for Ann's page: the export stops at it.
    const QString site = dir.file(QStringLiteral("site"));
    ToolRun r = test::runTool(QStringLiteral("orvex-webexport"), kDay + QStringList{path, site}, {},
                              120000, (database + page) / 2);
    EXPECT_EQ(r.exitCode, 1) << "ended by a signal?";
    EXPECT_TRUE(r.err.contains(QStringLiteral("Ann.html could not be written")))
        << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("/rank.html")));
    EXPECT_EQ(QDir(site + QStringLiteral("/players")).entryList(QDir::Files | QDir::Hidden),
              QStringList());

    // No room for the database: it is not brought up to date, or its
    // statistics are not made; what it held stays, and no folder is made.
    const auto statistics = [&path] {
        QStringList rows;
        for (const db::Row& row : db::Database::open(path)
                                      ->query(QStringLiteral("select * from added_players"))
                                      .fetchAll())
            for (const QVariant& v : row) rows << v.toString();
        return rows;
    };
    const QStringList before = statistics();
    ASSERT_FALSE(before.isEmpty());
    const QString none = dir.file(QStringLiteral("none"));
    r = test::runTool(QStringLiteral("orvex-webexport"), kDay + QStringList{path, none}, {}, 120000,
                      QFileInfo(path).size() / 2);
    EXPECT_EQ(r.exitCode, 1) << "ended by a signal?";
    EXPECT_TRUE(r.err.contains(QStringLiteral("No page was written")) ||
                r.err.contains(QStringLiteral("file-size limit")))
        << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(none));
    // Opened as the program opens it, checked whole.
    EXPECT_EQ(statistics(), before);
}

TEST(OrvexWebExport, AnAccessFileGoesThroughItsWorkingCopy) {
    const QString fixture = test::fixturesDir() + QStringLiteral("/mdb/nwind.mdb");
    if (!QFile::exists(fixture)) {
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "fixture missing: " << fixture.toStdString();
        GTEST_SKIP() << "fixture missing: " << fixture.toStdString();
    }
    // A copy of its own, so that the working copy is made beside it in the
    // test's folder.
    test::TempDir dir;
    const QString source = dir.file(QStringLiteral("nwind.mdb"));
    ASSERT_TRUE(QFile::copy(fixture, source));
    const ToolRun r = webexportTool(kDay + QStringList{source, dir.file(QStringLiteral("site"))});
    // Read as the program reads it, and found to hold no tournament data.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("rankings"))) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(db::workingCopyPath(source))) << r.err.toStdString();
}

}  // namespace

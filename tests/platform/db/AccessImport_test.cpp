// Opening a file by its kind, and the import of Access files into their
// SQLite working copies: the two public Access files read in place, the
// copy reused or made again, damaged sources and a misbehaving import tool
// refused with the previous copy left as it was.

#include "platform/db/AccessImport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <map>
#include <optional>
#include <ostream>

#include "support/TestSupport.h"

using namespace orvex;
using orvex::test::TempDir;

// Paths named in failures as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A public Access file; the tests reading one begin with ORVEX_REQUIRE_FIXTURE.
QString fixture(const char* name) {
    // The prefix is added here, so callers pass the bare file name, while ORVEX_REQUIRE_FIXTURE is
    // given the path with "mdb/" in front.
    return test::fixturePath(QStringLiteral("mdb/") + QString::fromLatin1(name));
}

QString importTool() { return test::binDir() + QStringLiteral("/orvex-import"); }

// Sets copyFolder to a temporary folder, so that importing a fixture writes nothing beside the
// fixture itself. Tests of the copy beside its source leave copyFolder unset and work on a source
// placed in a temporary folder.
db::ImportOptions into(const TempDir& dir) {
    db::ImportOptions o;
    o.toolPath = importTool();
    o.copyFolder = dir.path();
    return o;
}

// Returns nothing because gtest's ASSERT macros need a void function. Truncate matters where one
// source path is written again with fewer bytes: without it the tail of the longer content would
// remain. The file is closed on return, so the bytes are on disk for a tool started next.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Turns a refused open into its message, and a successful one into an empty text. A check such as
// contains(path) therefore fails as well when the open wrongly succeeds. Only db::Error is caught;
// another exception reaches gtest and fails the test.
QString messageOfOpen(const QString& path, const db::ImportOptions& options) {
    try {
        db::openDatabaseFile(path, options);
    } catch (const db::Error& e) {
        return e.message();
    }
    return {};
}

// Hidden entries and folders are listed too, so that a left-over temporary file of whatever name
// shows up. The fixed sorting by name lets callers compare the result with a written list.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// A small shell script standing in for the import tool.
QString fakeTool(const TempDir& dir, const char* name, const QByteArray& body) {
    const QString path = dir.file(QString::fromLatin1(name));
    QFile f(path);
    // WriteOnly alone truncates, so a test may make the same script name again with another body.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body + "\n");
    // The script must be closed before it is run: its bytes may still be buffered until then, and
    // Linux refuses to execute a file that is open for writing.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Moves the time relative to the one now on disk, so a call after writeFile counts from that fresh
// write. ReadWrite leaves the content alone, and setFileTime needs the file open.
void shiftModificationTime(const QString& path, int seconds) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QDateTime t = QFileInfo(path).lastModified().addSecs(seconds);
    ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
}

}  // namespace

// The names are chosen to mislead: a SQLite database is called players.mdb and a text file
// notes.sqlite. An existing folder gives NotAFile, which is kept apart from Missing for a path
// with nothing there. The checks that need no Access file come before the fixture macros.
TEST(FileKind, IsToldByContentNotByName) {
    TempDir dir;
    test::makeDatabase(dir.file(QStringLiteral("players.mdb")),
                       QStringLiteral("CREATE TABLE t (x);"));
    writeFile(dir.file(QStringLiteral("notes.sqlite")), "just some text\r\n");
    writeFile(dir.file(QStringLiteral("empty.mdb")), QByteArray());
    QDir(dir.path()).mkdir(QStringLiteral("folder.mdb"));
    EXPECT_EQ(db::fileKind(dir.file(QStringLiteral("players.mdb"))), db::FileKind::SQLite);
    EXPECT_EQ(db::fileKind(dir.file(QStringLiteral("notes.sqlite"))), db::FileKind::Unknown);
    EXPECT_EQ(db::fileKind(dir.file(QStringLiteral("empty.mdb"))), db::FileKind::Empty);
    EXPECT_EQ(db::fileKind(dir.file(QStringLiteral("folder.mdb"))), db::FileKind::NotAFile);
    EXPECT_EQ(db::fileKind(dir.file(QStringLiteral("gone.mdb"))), db::FileKind::Missing);
    ORVEX_REQUIRE_FIXTURE("mdb/nwind.mdb");
    ORVEX_REQUIRE_FIXTURE("mdb/DateTestDatabase.mdb");
    EXPECT_EQ(db::fileKind(fixture("nwind.mdb")), db::FileKind::Access);             // Jet 3
    EXPECT_EQ(db::fileKind(fixture("DateTestDatabase.mdb")), db::FileKind::Access);  // Jet 4
}

// A SQLite file is opened under its own path, without a working copy. The refused files must each
// give an error naming the path, and the folder listing taken before them must be unchanged after
// them.
TEST(OpenDatabaseFile, OpensSqliteInPlaceAndRefusesOtherFilesWithoutWriting) {
    TempDir dir;
    const QString sqlite =
        dir.file(QStringLiteral("orvextdb.mdb"));  // a SQLite file, whatever its name
    test::makeDatabase(
        sqlite, QStringLiteral(
                    "CREATE TABLE rankings (player TEXT); INSERT INTO rankings VALUES ('Anna');"));
    {
        // The inner scope drops the connection before the folder is listed, so the listing is of
        // files at rest.
        auto db = db::openDatabaseFile(sqlite, into(dir));
        EXPECT_EQ(db->path(), sqlite);
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT player FROM rankings")).toString(),
                  QStringLiteral("Anna"));
    }
    writeFile(dir.file(QStringLiteral("empty.mdb")), QByteArray());
    writeFile(dir.file(QStringLiteral("notes.txt")), "player;country\n");
    // Taken once everything is in place. Comparing it at the end also shows that missing.mdb was
    // not created, which SQLite does by default when it opens a path with no file.
    const QStringList before = entries(dir.path());
    for (const char* name : {"empty.mdb", "notes.txt", "missing.mdb"}) {
        SCOPED_TRACE(name);
        const QString path = dir.file(QString::fromLatin1(name));
        const QString message = messageOfOpen(path, into(dir));
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
    }
    // An empty path gives no name to look for in the message, so the check is only that an error
    // with some text is raised.
    EXPECT_FALSE(messageOfOpen(QString(), into(dir)).isEmpty());
    EXPECT_EQ(entries(dir.path()), before);
}

// One import is checked for table names and order, row counts, column order, accented text and the
// mapping of each kind of value. The expected numbers belong to this fixture, so another edition
// of the file would need new ones.
TEST(OpenDatabaseFile, ImportsEveryTableOfNorthwindWhole) {
    ORVEX_REQUIRE_FIXTURE("mdb/nwind.mdb");
    TempDir dir;
    const QString source = fixture("nwind.mdb");
    const QFileInfo sourceBefore(source);
    auto db = db::openDatabaseFile(source, into(dir));
    // The copy keeps the source's whole name, extension included, and adds its own suffix:
    // nwind.mdb becomes nwind.mdb.orvex.sqlite.
    EXPECT_EQ(db->path(), dir.file(QStringLiteral("nwind.mdb.orvex.sqlite")));

    // The counts mdb-count gives.
    const std::vector<std::pair<QString, int>> counts = {
        {QStringLiteral("Order Details"), 2155}, {QStringLiteral("Orders"), 830},
        {QStringLiteral("Products"), 77},        {QStringLiteral("Shippers"), 3},
        {QStringLiteral("Categories"), 8},       {QStringLiteral("Customers"), 91},
        {QStringLiteral("Employees"), 9},        {QStringLiteral("Suppliers"), 29},
        {QStringLiteral("Umsätze"), 830},
    };
    // Filled in the order of the counts above and later compared as an ordered list, so those
    // entries must stay in the order of the file.
    QStringList expectedTables;
    for (const auto& [table, n] : counts) {
        SCOPED_TRACE(table.toStdString());
        expectedTables << table;
        QString q = table;
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(q)).toInt(), n);
    }
    QStringList tables = db->tables();
    // The copy also holds a table recording its source, which tables() lists with the rest. It is
    // no table of the Access file, so it is taken out before comparing.
    tables.removeAll(QLatin1String(db::kSourceTable));
    EXPECT_EQ(tables, expectedTables);  // every user table, no system table, in the file's order

    // Columns in their order.
    EXPECT_EQ(db->columns(QStringLiteral("Order Details")),
              (QStringList{"OrderID", "ProductID", "UnitPrice", "Quantity", "Discount"}));
    // Accented text arrives as it was typed.
    auto city = [&](const char* id) {
        return db
            ->scalar(QStringLiteral("SELECT City FROM Customers WHERE CustomerID = ?"),
                     {QString::fromLatin1(id)})
            .toString();
    };
    EXPECT_EQ(city("FRANK"), QStringLiteral("München"));
    EXPECT_EQ(city("BERGS"), QStringLiteral("Luleå"));
    EXPECT_EQ(city("COMMI"), QStringLiteral("São Paulo"));
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT ContactName FROM Customers WHERE CustomerID = 'blonp'"))
            .toString(),
        QStringLiteral("Frédérique Citeaux"));  // and text compares without regard to case
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT ShipCity FROM \"Umsätze\" WHERE OrderID = 10330"))
                  .toString(),
              QStringLiteral("Barquisimeto"));

    // The type mapping: yes/no as -1/0, fractions kept as typed, dates as
    // text, Null kept, pictures as bytes.
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT count(*) FROM Products WHERE Discontinued <> 0")).toInt(),
        8);
    // Yes is stored as -1, so a condition has to read "<> 0"; "= 1" would match no yes at all.
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT Discontinued FROM Products WHERE ProductID = 5")).toInt(),
        -1);
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT Discontinued FROM Products WHERE ProductID = 1")).toInt(),
        0);
    // Exact equality needs the double nearest to 0.15 in the copy. A single-precision 0.15 merely
    // widened to double is about 0.150000006 and would match no row.
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT count(*) FROM \"Order Details\" WHERE Discount = 0.15"))
            .toInt(),
        157);
    EXPECT_DOUBLE_EQ(
        db->scalar(QStringLiteral("SELECT Freight FROM Orders WHERE OrderID = 10330")).toDouble(),
        12.75);
    // A date at midnight is stored as the day alone, with no "00:00:00" after it.
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT OrderDate FROM Orders WHERE OrderID = 10330")).toString(),
        QStringLiteral("1994-11-16"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT BirthDate FROM Employees WHERE EmployeeID = 1"))
                  .toString(),
              QStringLiteral("1948-12-08"));
    // Null must not arrive as an empty text: queries using IS NULL would then miss the row.
    EXPECT_TRUE(
        db->scalar(QStringLiteral("SELECT ShipRegion FROM Orders WHERE OrderID = 10331")).isNull());
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT typeof(Picture) FROM Categories WHERE CategoryID = 1"))
            .toString(),
        QStringLiteral("blob"));
    // Both types are read in one query: "integer" and "real" joined give "integerreal".
    EXPECT_EQ(
        db
            ->scalar(QStringLiteral(
                "SELECT typeof(Quantity) || typeof(UnitPrice) FROM \"Order Details\" LIMIT 1"))
            .toString(),
        QStringLiteral("integerreal"));

    // The source was only read.
    const QFileInfo sourceAfter(source);
    EXPECT_EQ(sourceAfter.size(), sourceBefore.size());
    EXPECT_EQ(sourceAfter.lastModified(), sourceBefore.lastModified());
}

// Covers years far from the present, line breaks in text, and the program's datediff on imported
// dates. That last check goes from 2021-12-02 to 2022-01-01, which is 30 days but crosses one
// month boundary, so the answer in months is 1.
TEST(OpenDatabaseFile, KeepsTheDatesOfDateTestDatabase) {
    ORVEX_REQUIRE_FIXTURE("mdb/DateTestDatabase.mdb");
    TempDir dir;
    auto db = db::openDatabaseFile(fixture("DateTestDatabase.mdb"), into(dir));
    auto rows =
        db->query(QStringLiteral(
                      "SELECT IDCol, DateTimeCol, DateCol, TimeCol, LongTextCol, ShortTextCol "
                      "FROM DateTest ORDER BY rowid"))
            .fetchAll();
    // Years are padded to four digits, as in 0632-01-01, which keeps the order of the text the
    // same as the order of the dates. Row 5 holds a backslash and letters as typed characters,
    // while row 6 holds a real carriage return and line feed that must come through unchanged.
    const std::vector<QStringList> expected = {
        {"1", "2021-12-02", "2021-12-02", "2021-12-02", "Hello", "Hello"},
        {"2", "9999-01-01", "9999-01-01", "9999-01-01", "Year 9999", "Year 1999"},
        {"3", "1898-01-01", "1899-01-01", "1900-01-01", "Pre-1900 years", "Pre-1900 years"},
        {"4", "0632-01-01", "0633-01-01", "0634-01-01", "Pre-1000 years", "Pre-1000 years"},
        {"5", "2021-12-02", "2021-12-02", "2021-12-02", "Escaped new line \\r\\n in field",
         "Escaped new line \\r\\n in field"},
        {"6", "2021-12-02", "2021-12-02", "2021-12-02", "New line\r\nin field", "No new line"},
    };
    // ASSERT stops the test on a wrong row count, since the loops below index expected by the row
    // numbers of the result.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 6; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            EXPECT_EQ(rows[r][static_cast<size_t>(c)].toString(), expected[r][c]);
        }
    // The program's own date functions read the imported dates.
    EXPECT_EQ(
        db->scalar(QStringLiteral(
                       "SELECT datediff('m', DateCol, '2022-01-01') FROM DateTest WHERE IDCol = 1"))
            .toInt(),
        1);
}

TEST(JetDates, BecomeStoredText) {
    struct Case {
        double value;
        const char* text;
    };
    // The whole part counts days from 1899-12-30, so 2.0 is 1900-01-01, and the fraction is a time
    // of day: .75 plus 30 seconds is 18:00:30. 40932.99999999 lies under a thousandth of a second
    // before midnight, so it becomes the next day without a time. For -1.25 the whole part goes
    // back one day and .25 still means 06:00; plain arithmetic would give 18:00 on 1899-12-28.
    const Case cases[] = {
        {0.0, "1899-12-30"},
        {2.0, "1900-01-01"},
        {40932.0, "2012-01-24"},
        {40932.5, "2012-01-24 12:00:00"},
        {40932.75 + 30.0 / 86400, "2012-01-24 18:00:30"},
        {40932.99999999, "2012-01-25"},  // rounds up to the next midnight
        {-1.25, "1899-12-29 06:00:00"},  // before 1899-12-30 the time still counts forward
        {2958465.0, "9999-12-31"},
        {-657434.0, "0100-01-01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::jetDateToText(c.value), QString::fromLatin1(c.text)) << c.value;
}

// Follows one copy through its life: made beside the source, opened again unchanged, replaced when
// the source's time moves, and replaced when the copy itself is broken. The added_players table is
// the marker: it survives exactly as long as the copy is reused.
TEST(OpenDatabaseFile, ReusesTheCopyUntilTheSourceChanges) {
    ORVEX_REQUIRE_FIXTURE("mdb/nwind.mdb");
    TempDir dir;
    const QString source = dir.file(QStringLiteral("orvextdb.mdb"));
    // The test changes the source's time and puts the copy beside it, so it works on its own
    // duplicate of the fixture.
    ASSERT_TRUE(QFile::copy(fixture("nwind.mdb"), source));
    db::ImportOptions options;
    options.toolPath = importTool();  // copy beside the source
    const QString copy = dir.file(QStringLiteral("orvextdb.mdb.orvex.sqlite"));
    EXPECT_EQ(db::workingCopyPath(source, options), copy);
    {
        auto db = db::openDatabaseFile(source, options);
        EXPECT_EQ(db->path(), copy);
        // The program's own tables live in the copy.
        db->execute(QStringLiteral("CREATE TABLE added_players (name TEXT COLLATE NOCASE)"));
    }
    // Both files are read after the scope above has closed the database, so the bytes of the copy
    // are final.
    const QByteArray sourceBytes = test::readAll(source);
    const QByteArray copyBytes = test::readAll(copy);

    // Unchanged source: the copy is opened as it is, no tool runs.
    db::ImportOptions noTool = options;
    // A tool path with nothing behind it makes any attempt to import fail, so a successful open
    // proves that the copy was reused.
    noTool.toolPath = dir.file(QStringLiteral("no-such-tool"));
    {
        auto db = db::openDatabaseFile(source, noTool);
        EXPECT_TRUE(db->tableExists(QStringLiteral("added_players")));
    }
    // Opening an up-to-date copy must not write to it, not even its record of the source.
    EXPECT_EQ(test::readAll(copy), copyBytes);

    // A changed source is imported again.
    shiftModificationTime(source, 3600);
    {
        auto db = db::openDatabaseFile(source, options);
        // A new import replaces the whole copy, so tables the program had added are gone with the
        // old one.
        EXPECT_FALSE(db->tableExists(QStringLiteral("added_players")));
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM \"Order Details\"")).toInt(),
                  2155);
        // The copy records the source's modification time in milliseconds since the epoch. The
        // record must follow the new time, or the copy would look stale at each later open.
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT modified FROM orvex_source")).toLongLong(),
                  QFileInfo(source).lastModified().toMSecsSinceEpoch());
    }
    // A copy that no longer opens is made again.
    writeFile(copy, "SQLite format 3" + QByteArray(1, '\0') + QByteArray(5000, 'x'));
    // The broken copy begins with the correct 16 bytes of a SQLite header, 15 characters and a
    // zero, followed by filler. It passes for SQLite by its first bytes and fails only in use,
    // while the source is unchanged, so it is the damage that leads to the new import.
    EXPECT_EQ(db::openDatabaseFile(source, options)
                  ->scalar(QStringLiteral("SELECT count(*) FROM Shippers"))
                  .toInt(),
              3);
    EXPECT_EQ(test::readAll(source), sourceBytes);  // never written
    // The exact listing also shows that no temporary file of the three imports is left.
    EXPECT_EQ(entries(dir.path()), (QStringList{"orvextdb.mdb", "orvextdb.mdb.orvex.sqlite"}));
}

// Makes a good copy first, then writes one damaged content after another to the same source path.
// Each must be refused with an error naming the source, and the good copy must stay identical to
// the byte.
TEST(OpenDatabaseFile, ADamagedSourceIsRefusedAndThePreviousCopyStays) {
    ORVEX_REQUIRE_FIXTURE("mdb/nwind.mdb");
    TempDir dir;
    const QByteArray good = test::readAll(fixture("nwind.mdb"));
    // Guards the cuts below: with a much smaller file, left(8192) or left(size / 2) would no
    // longer be the damage the cases are named for.
    ASSERT_GT(good.size(), 100000);
    QByteArray flipped = good;
    // The first 4096 bytes, two pages of a Jet 3 file, stay intact and every later byte is
    // inverted, so the file still begins like an Access file.
    for (qsizetype i = 4096; i < flipped.size(); ++i) flipped[i] = static_cast<char>(~flipped[i]);
    QByteArray random(200000, '\0');
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator rng(7);
    for (auto& b : random) b = static_cast<char>(rng.bounded(256));
    // One genuine 2048-byte page comes first, so the file still begins as Access and the nonsense
    // is met only further in.
    QByteArray randomWithHeader = good.left(2048) + random;

    const QString source = dir.file(QStringLiteral("orvextdb.mdb"));
    const QString copy = dir.file(QStringLiteral("orvextdb.mdb.orvex.sqlite"));
    db::ImportOptions options;
    options.toolPath = importTool();
    options.timeoutMs = 30000;
    writeFile(source, good);
    db::openDatabaseFile(source, options);
    const QByteArray copyBytes = test::readAll(copy);
    // An empty result here would let the later comparisons of the copy pass without showing
    // anything.
    ASSERT_FALSE(copyBytes.isEmpty());

    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"truncated", good.left(good.size() / 2)},
        {"cut after the header", good.left(8192)},
        {"bytes flipped", flipped},
        {"random after the header", randomWithHeader},
        {"random bytes", random},
        {"empty", QByteArray()},
    };
    int step = 0;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        writeFile(source, bytes);
        // Writing sets the time to now, and the growing shift of 60, 120, 180 seconds and so on
        // keeps the cases apart even when they are written within one tick of the file system's
        // clock.
        shiftModificationTime(source, ++step * 60);  // surely seen as changed
        const QString message = messageOfOpen(source, options);
        EXPECT_TRUE(message.contains(source)) << message.toStdString();
        // Refused for what the file holds, not for the time limit running out.
        EXPECT_FALSE(message.contains(QLatin1String("longer than"))) << message.toStdString();
        // The failed import may not touch the previous copy even for a while: its half-made result
        // belongs under a name of its own, and only a complete one may take the copy's place.
        EXPECT_EQ(test::readAll(copy), copyBytes);
        EXPECT_EQ(entries(dir.path()), (QStringList{"orvextdb.mdb", "orvextdb.mdb.orvex.sqlite"}));
    }
    // Mended, the file imports again.
    writeFile(source, good);
    // The step goes on counting, 7 * 60 = 420 seconds here, so that the mended source differs in
    // time from each damaged one.
    shiftModificationTime(source, ++step * 60);
    EXPECT_EQ(db::openDatabaseFile(source, options)
                  ->scalar(QStringLiteral("SELECT count(*) FROM Orders"))
                  .toInt(),
              830);
}

// Replaces the import tool by small scripts that fail in different ways. For each, the user must
// get an error naming the source and the cause, and the existing copy must be neither changed nor
// opened in place of a fresh one.
TEST(OpenDatabaseFile, ATroubledImportToolBecomesAnErrorNamingTheFile) {
    ORVEX_REQUIRE_FIXTURE("mdb/nwind.mdb");
    TempDir dir;
    TempDir copies;
    // The messages name the absolute path, so the test must look for that form.
    const QString source = QFileInfo(fixture("nwind.mdb")).absoluteFilePath();
    // The copy lives apart from the folder holding the scripts.
    db::ImportOptions options = into(copies);
    db::openDatabaseFile(source, options);
    const QString copy = db::workingCopyPath(source, options);
    const QByteArray copyBytes = test::readAll(copy);
    // Make the copy stale, so that the next open runs the tool again.
    db::Database::open(copy)->execute(QStringLiteral("UPDATE orvex_source SET size = size + 1"));
    const QByteArray staleBytes = test::readAll(copy);
    // Confirms that the update reached the file. With the recorded size still right, the copy
    // would simply be reused and no script would run.
    ASSERT_NE(staleBytes, copyBytes);

    struct Case {
        const char* name;
        QByteArray script;
        const char* expected;
    };
    // The exec in the first script turns the shell itself into sleep, so ending the tool leaves no
    // child behind. What a script writes to standard error is added after the cause, or stands for
    // it when the tool ends by itself; without such text the exit code is told. The last case
    // exits with 0 but imports nothing, so success is judged by the copy and not by the code
    // alone.
    const Case cases[] = {
        {"hangs", "exec sleep 30", "longer than 0.8 seconds"},
        {"crashes", "kill -SEGV $$", "crashed (Segmentation fault)"},
        {"is killed", "echo 'reading Orders' >&2; kill -KILL $$",
         "crashed (Killed): reading Orders"},
        {"fails", "echo 'The table list cannot be read.' >&2; exit 2",
         "The table list cannot be read."},
        {"fails silently", "exit 5", "ended with code 5"},
        {"makes nothing", "exit 0", "no up-to-date working copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db::ImportOptions o = options;
        o.toolPath = fakeTool(dir, "tool.sh", c.script);
        // Shows as "0.8 seconds" in the message the first case expects. The other scripts must
        // finish within it too.
        o.timeoutMs = 800;
        const QString message = messageOfOpen(source, o);
        EXPECT_TRUE(message.contains(source)) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.expected))) << message.toStdString();
        EXPECT_EQ(test::readAll(copy), staleBytes);
    }
    db::ImportOptions missing = options;
    missing.toolPath = dir.file(QStringLiteral("no-such-tool"));
    // A tool that is not there is told apart from one that starts and fails.
    EXPECT_TRUE(messageOfOpen(source, missing).contains(QLatin1String("missing")));
}

// The path is worked out in three steps: the given copyFolder, else the source's own folder if it
// can be written, else one imports folder of the user. Only in the last does the name carry extra
// digits, since sources from many folders meet there.
TEST(WorkingCopyPath, GoesBesideTheSourceOrToOneFolderOfTheUsers) {
    TempDir dir;
    EXPECT_EQ(db::workingCopyPath(dir.file(QStringLiteral("a b.mdb"))),
              dir.file(QStringLiteral("a b.mdb.orvex.sqlite")));
    db::ImportOptions o;
    o.copyFolder = dir.file(QStringLiteral("copies"));
    // Neither /x/y nor the copies folder exists here: with a copyFolder given, the path is worked
    // out without needing either.
    EXPECT_EQ(db::workingCopyPath(QStringLiteral("/x/y/orvextdb.mdb"), o),
              dir.file(QStringLiteral("copies/orvextdb.mdb.orvex.sqlite")));

    // A folder that cannot be written (here: one that does not exist): the
    // XDG data home, or ~/.local/share when it is unset or not absolute.
    const QString elsewhere = QStringLiteral("/no-such-folder/orvex/nwind.mdb");
    // Twelve hexadecimal digits stand between the source's name and the suffix. They keep apart
    // two files both called nwind.mdb.
    const QRegularExpression copyName(
        QStringLiteral("^nwind\\.mdb-[0-9a-f]{12}\\.orvex\\.sqlite$"));
    const QString home = dir.file(QStringLiteral("home"));
    const QString data = dir.file(QStringLiteral("data"));
    const QString homeData = home + QStringLiteral("/.local/share/OrvexStats/imports");
    struct Case {
        const char* name;
        // An unset variable (nullopt) and one set to nothing (an empty QString) are separate
        // cases, though both must fall back to the folder under HOME.
        std::optional<QString> dataHome;
        QString folder;
    };
    // A slash at the end must not lead to a doubled one or to a second folder. The relative "data"
    // is passed over, since it would mean another place for each current directory.
    const Case cases[] = {
        {"data home set", data, data + QStringLiteral("/OrvexStats/imports")},
        {"data home with a slash", data + QLatin1Char('/'),
         data + QStringLiteral("/OrvexStats/imports")},
        {"data home unset", std::nullopt, homeData},
        {"data home empty", QString(), homeData},
        {"data home relative", QStringLiteral("data"), homeData},
    };
    const test::ScopedEnv homeEnv("HOME", home);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null pointer leaves the variable unset for this case; a pointer to an empty text sets
        // it to nothing.
        const test::ScopedEnv dataEnv("XDG_DATA_HOME", c.dataHome ? &*c.dataHome : nullptr);
        EXPECT_EQ(db::importsFolder(), c.folder);
        const QFileInfo copy(db::workingCopyPath(elsewhere));
        EXPECT_EQ(copy.absolutePath(), c.folder);
        EXPECT_TRUE(copyName.match(copy.fileName()).hasMatch()) << copy.fileName().toStdString();
    }

    // One folder and one name whatever program asks: the program and each
    // of its tools find the same copy.
    const test::ScopedEnv dataEnv("XDG_DATA_HOME", data);
    // The application name is global to the process, so it is kept and put back after the loop for
    // the tests that follow.
    const QString ownName = QCoreApplication::applicationName();
    const QString copy = db::workingCopyPath(elsewhere);
    for (const char* name : {"OrvexStats", "orvex-recalc", "orvex-webexport"}) {
        QCoreApplication::setApplicationName(QString::fromLatin1(name));
        // A path built from the application name, as some of QStandardPaths' locations are, would
        // differ from one program to the next and give each its own copy.
        EXPECT_EQ(db::workingCopyPath(elsewhere), copy) << name;
    }
    QCoreApplication::setApplicationName(ownName);
    // Two sources of one name in different folders get different copies.
    EXPECT_NE(db::workingCopyPath(QStringLiteral("/no-such-folder/other/nwind.mdb")), copy);
}

// The source lies in a folder that cannot be written, so its copy goes to the user's imports
// folder. The test process makes it, then the two real tools open the same source, and in the end
// there must still be one copy, the first one.
TEST(OpenDatabaseFile, AFileInAReadOnlyFolderHasOneCopyForTheProgramAndItsTools) {
    ORVEX_REQUIRE_FIXTURE("mdb/nwind.mdb");
    TempDir home, medium, site;
    const QString source = medium.file(QStringLiteral("orvextdb.mdb"));
    ASSERT_TRUE(QFile::copy(fixture("nwind.mdb"), source));
    // Comes after the source is copied in, since nothing can be added to the folder from here on.
    const test::ReadOnlyFile readOnly(medium.path());
    // Permission bits do not hold back every user, root for one. The folder would then count as
    // writable and the copy would go beside the source.
    if (!readOnly.ok()) GTEST_SKIP() << "cannot make a folder read-only here";
    // Child processes inherit these variables, so the tools started below work out the same folder
    // as the test. With XDG_DATA_HOME unset, the path comes from HOME.
    const test::ScopedEnv homeEnv("HOME", home.path());
    const test::ScopedEnv dataEnv("XDG_DATA_HOME", nullptr);
    const QString folder = home.file(QStringLiteral(".local/share/OrvexStats/imports"));

    db::ImportOptions options;
    options.toolPath = importTool();
    const QString copy = db::workingCopyPath(source, options);
    EXPECT_EQ(QFileInfo(copy).absolutePath(), folder);
    {
        // The scope closes the database before the tools open the same file.
        auto db = db::openDatabaseFile(source, options);
        EXPECT_EQ(db->path(), copy);
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Orders")).toInt(), 830);
        // A table of the program's own: still there at the end only if no
        // tool made a copy again.
        db->execute(QStringLiteral("CREATE TABLE added_misc (x INTEGER)"));
    }
    EXPECT_EQ(entries(medium.path()), QStringList{QStringLiteral("orvextdb.mdb")});

    // The tools open the program's copy, make none of their own, and find no
    // tournament data in it.
    const QStringList tools[] = {
        {QStringLiteral("orvex-recalc"), source},
        {QStringLiteral("orvex-webexport"), source, site.path()},
    };
    for (const QStringList& run : tools) {
        SCOPED_TRACE(run.first().toStdString());
        QProcess p;
        // The first item is the program and the rest are its arguments.
        p.start(test::binDir() + QLatin1Char('/') + run.first(), run.mid(1));
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        // Northwind has no rankings table. An error naming that table shows that the tool got past
        // finding and opening the copy, and failed only on its content.
        EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(QLatin1String("rankings"))) << err.toStdString();
    }
    QStringList copies;
    // Searches all of the home folder, hidden .local included. The star at the end of the pattern
    // also catches temporary and journal files beside a copy.
    for (QDirIterator it(home.path(), {QStringLiteral("*.orvex.sqlite*")},
                         QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        copies << it.next();
    EXPECT_EQ(copies, QStringList{copy});
    // The marker table is still there, so no tool replaced the copy with a new import of its own.
    EXPECT_TRUE(db::openDatabaseFile(source, options)->tableExists(QStringLiteral("added_misc")));
    EXPECT_EQ(entries(medium.path()), QStringList{QStringLiteral("orvextdb.mdb")});
}

// Runs the tool directly with a source and a target. The accented table name in the output checks
// that it is printed as UTF-8.
TEST(ImportTool, ReportsEachTableAndFailsClearlyOnABadSource) {
    ORVEX_REQUIRE_FIXTURE("mdb/nwind.mdb");
    TempDir dir;
    QProcess p;
    p.start(importTool(), {fixture("nwind.mdb"), dir.file(QStringLiteral("out.sqlite"))});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("Table 'Order Details': 2155 rows")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Table 'Umsätze': 830 rows"))) << out.toStdString();
    EXPECT_EQ(db::fileKind(dir.file(QStringLiteral("out.sqlite"))), db::FileKind::SQLite);

    writeFile(dir.file(QStringLiteral("bad.mdb")), "not an Access file at all");
    writeFile(dir.file(QStringLiteral("keep.txt")), "precious");
    struct Case {
        QStringList args;
        int code;
    };
    // The exit codes tell the causes apart: 1 for wrong arguments, 2 for a source that is missing
    // or unreadable as Access, 3 for a target that cannot be written or replaced. Callers and
    // other tests rely on them.
    const std::vector<Case> cases = {
        {{dir.file(QStringLiteral("bad.mdb")), dir.file(QStringLiteral("bad.sqlite"))}, 2},
        {{dir.file(QStringLiteral("gone.mdb")), dir.file(QStringLiteral("gone.sqlite"))}, 2},
        // A target that is no working copy is never replaced.
        {{fixture("nwind.mdb"), dir.file(QStringLiteral("keep.txt"))}, 3},
        {{fixture("nwind.mdb")}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        p.start(importTool(), c.args);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), c.code);
        // Each failure must also give its reason on standard error, as the program passes that
        // text on to the user.
        EXPECT_FALSE(p.readAllStandardError().trimmed().isEmpty());
    }
    EXPECT_EQ(test::readAll(dir.file(QStringLiteral("keep.txt"))), QByteArray("precious"));
    // The failed runs left neither bad.sqlite nor gone.sqlite, nor a temporary file of either.
    EXPECT_EQ(entries(dir.path()), (QStringList{"bad.mdb", "keep.txt", "out.sqlite"}));
}

TEST(WorkingCopy, IndexesTheNameColumnsCaseInsensitively) {
    TempDir dir;
    auto db = test::makeDatabase(
        dir.file(QStringLiteral("copy.sqlite")),
        QStringLiteral(
            "CREATE TABLE Scores (id INTEGER, tournament TEXT COLLATE NOCASE, \"Team A\" TEXT "
            "COLLATE NOCASE,"
            " \"TEAM B\" TEXT COLLATE NOCASE, A INTEGER, B INTEGER);"
            "CREATE TABLE \"Tournament Players\" (tournament TEXT COLLATE NOCASE, \"date\" TEXT);"
            "CREATE TABLE other (player TEXT);"));
    db::indexNameColumns(*db);
    db::indexNameColumns(*db);  // harmless when run again
    // Four columns here are text compared with NOCASE: tournament, Team A and TEAM B in Scores,
    // and tournament in Tournament Players. The count is taken after two calls, so the second one
    // added nothing.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'"))
                  .toInt(),
              4);
    // Joins the last column of each plan row, where SQLite puts the description of the step. The
    // query writes scores and [team a] in lower case, as SQLite matches names without regard to
    // case.
    auto plan = [&](const QString& where) {
        QString text;
        for (const auto& row :
             db->query(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM scores WHERE ") + where)
                 .fetchAll())
            text += row.back().toString();
        return text;
    };
    // SQLite uses an index for a comparison only if both have the same collation. The column
    // compares with NOCASE, so an index made with another collation would leave this a scan of the
    // whole table.
    EXPECT_TRUE(plan(QStringLiteral("[team a] = 'anna'")).contains(QLatin1String("USING INDEX")));
    EXPECT_TRUE(
        plan(QStringLiteral("tournament = 'milan'")).contains(QLatin1String("USING INDEX")));
    // The player column of the third table gets no index.
    EXPECT_EQ(
        db
            ->scalar(QStringLiteral(
                "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'other'"))
            .toInt(),
        0);
}

// A file cut early can look like a valid database with no tables. Accepting it would replace a
// good copy with an empty one, so the tool must end with code 2 and the word "damaged", and leave
// no target.
TEST(ImportTool, AnAccessFileCutShortIsDamagedNotEmpty) {
    TempDir dir;
    ORVEX_REQUIRE_FIXTURE("mdb/nwind.mdb");
    ORVEX_REQUIRE_FIXTURE("mdb/DateTestDatabase.mdb");
    // Lengths within the first pages (the table list then reads as empty, or
    // its pages lie beyond the end), on and off page boundaries, and later.
    struct Case {
        const char* fixture;
        qsizetype length;
    };
    // Jet 3 pages are 2048 bytes and Jet 4 pages 4096. For nwind.mdb, 2048 is one whole page and
    // 3000 ends inside the second, while 102400 is 50 pages and 100000 ends within the 49th. For
    // the other file, 40960 is 10 pages and 150000 ends within the 37th.
    const Case cases[] = {
        {"nwind.mdb", 2048},
        {"nwind.mdb", 3000},
        {"nwind.mdb", 12288},
        {"nwind.mdb", 20480},
        {"nwind.mdb", 40960},
        {"nwind.mdb", 102400},
        {"nwind.mdb", 100000},
        {"nwind.mdb", 2000000},
        {"DateTestDatabase.mdb", 4096},
        {"DateTestDatabase.mdb", 12288},
        {"DateTestDatabase.mdb", 40960},
        {"DateTestDatabase.mdb", 102400},
        {"DateTestDatabase.mdb", 150000},
    };
    const QString source = dir.file(QStringLiteral("cut.mdb"));
    const QString target = dir.file(QStringLiteral("cut.sqlite"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fixture << " cut at " << c.length);
        writeFile(source, test::readAll(fixture(c.fixture)).left(c.length));
        QProcess p;
        p.start(importTool(), {source, target});
        ASSERT_TRUE(p.waitForFinished(60000));
        // Checked apart from the code, because an exit code means nothing after a crash.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 2);
        const QStringList lines = QString::fromUtf8(p.readAllStandardError())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.last().contains(source)) << lines.last().toStdString();
        EXPECT_TRUE(lines.last().contains(QLatin1String("damaged"))) << lines.last().toStdString();
        // Neither the target nor a temporary file remains, so each case starts with the source
        // alone.
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("cut.mdb")});
    }
}

// libmdb prints dumps of the pages it cannot make sense of, and notes of
// its own, on the standard output and error: none of it passes the tool,
// whose standard error holds its own last line only, which the program
// shows.
TEST(ImportTool, ADamagedFileShowsOnlyTheToolsOwnLines) {
    ORVEX_REQUIRE_FIXTURE("mdb/nwind.mdb");
    TempDir dir;
    const QByteArray good = test::readAll(fixture("nwind.mdb"));
    // Fills a stretch with alternating 1 and 2, never zero, so the damaged pages do not look
    // blank. The length of 20480 bytes is ten Jet 3 pages, and the offsets are multiples of 4096,
    // so whole pages are hit.
    const auto overwritten = [&good](qsizetype from, qsizetype length) {
        QByteArray bytes = good;
        for (qsizetype i = from; i < from + length; ++i) bytes[i] = static_cast<char>(i % 2 + 1);
        return bytes;
    };
    // The first length is 488 * 2048 = 999424, an exact page end, so the size alone does not give
    // the cut away.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        // Whole pages, but the table list and the tables point past the end.
        {"cut on a page's end", good.left(999424)},
        {"pages overwritten in the tables", overwritten(400 * 4096, 20480)},
        {"pages overwritten in the table list", overwritten(20 * 4096, 20480)},
        {"pages overwritten early", overwritten(50 * 4096, 20480)},
    };
    const QString source = dir.file(QStringLiteral("damaged.mdb"));
    // The two forms of line the tool prints itself. Anything else on standard output would be the
    // library's and fails the loop below.
    const QRegularExpression ownOutput(
        QStringLiteral("^(Reading '.*': \\d+ tables|Table '.*': \\d+ rows)$"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(source, c.bytes);
        QProcess p;
        p.start(importTool(), {source, dir.file(QStringLiteral("damaged.sqlite"))});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 2);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        const QStringList errLines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Exactly one line is needed, since the program puts the tool's error text into its own
        // message.
        ASSERT_EQ(errLines.size(), 1) << err.toStdString();
        EXPECT_TRUE(errLines[0].contains(QLatin1String("damaged"))) << err.toStdString();
        const QStringList outLines = QString::fromUtf8(p.readAllStandardOutput())
                                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : outLines) {
            EXPECT_TRUE(ownOutput.match(line).hasMatch()) << line.toStdString();
        }

        // The program tells the user that line, after its own words.
        db::ImportOptions options = into(dir);
        const QString message = messageOfOpen(source, options);
        // Compared whole, so stray text before or after the tool's line would be noticed too.
        EXPECT_EQ(message, QStringLiteral("The Access file '%1' could not be imported: %2")
                               .arg(QFileInfo(source).absoluteFilePath(), errLines[0]));
        shiftModificationTime(source, 60);
    }
}

// Under a limit on the size of the files it may write (`prlimit --fsize`)
// the tool says so and leaves nothing behind, instead of being ended by
// the system's signal.
TEST(ImportTool, AWritePastTheFileSizeLimitIsReported) {
    ORVEX_REQUIRE_FIXTURE("mdb/nwind.mdb");
    TempDir dir;
    const test::ToolRun r = test::runTool(
        QStringLiteral("orvex-import"),
        {fixture("nwind.mdb"), dir.file(QStringLiteral("copy.sqlite"))}, {}, 60000, 100000);
    // By default the system ends a process that writes past its limit with SIGXFSZ. Only a tool
    // that does not die of it can see the write fail and end with 3, the code for a target that
    // cannot be written.
    EXPECT_EQ(r.exitCode, 3) << "ended by a signal?";
    const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << r.err.toStdString();
    EXPECT_TRUE(lines[0].contains(QLatin1String("cannot be written"))) << r.err.toStdString();
    EXPECT_TRUE(lines[0].contains(QLatin1String("file-size limit"))) << r.err.toStdString();
    // The part written before the limit was reached must be removed as well.
    EXPECT_EQ(entries(dir.path()), QStringList());
}

// The same damage as in the tests of the tool, now met through openDatabaseFile with a good copy
// already in place.
TEST(OpenDatabaseFile, ACutShortSourceKeepsThePreviousCopy) {
    TempDir dir;
    ORVEX_REQUIRE_FIXTURE("mdb/DateTestDatabase.mdb");
    const QByteArray good = test::readAll(fixture("DateTestDatabase.mdb"));
    const QString source = dir.file(QStringLiteral("orvextdb.mdb"));
    const QString copy = dir.file(QStringLiteral("orvextdb.mdb.orvex.sqlite"));
    db::ImportOptions options;
    options.toolPath = importTool();
    writeFile(source, good);
    db::openDatabaseFile(source, options);
    const QByteArray copyBytes = test::readAll(copy);
    int step = 0;
    // All four lengths are whole Jet 4 pages: 2, 3, 10 and 25 of them. No page is incomplete, so
    // the damage must be found from the pages that are lacking.
    for (qsizetype length : {8192, 12288, 40960, 102400}) {
        SCOPED_TRACE(length);
        writeFile(source, good.left(length));
        shiftModificationTime(source, ++step * 60);
        const QString message = messageOfOpen(source, options);
        EXPECT_TRUE(message.contains(source)) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String("damaged"))) << message.toStdString();
        EXPECT_EQ(test::readAll(copy), copyBytes);
        EXPECT_EQ(entries(dir.path()), (QStringList{"orvextdb.mdb", "orvextdb.mdb.orvex.sqlite"}));
    }
}

// A temporary file carries the process id of its import. The next import removes those of its own
// copy whose id is no longer a running import of that copy, and leaves everything else in the
// folder alone.
TEST(OpenDatabaseFile, TheNextImportRemovesWhatKilledImportsLeftButNotARunningOnesFile) {
    TempDir dir;
    ORVEX_REQUIRE_FIXTURE("mdb/nwind.mdb");
    const QString source = QFileInfo(fixture("nwind.mdb")).absoluteFilePath();
    const db::ImportOptions options = into(dir);
    const QString copy = db::workingCopyPath(source, options);
    const QString copyName = QFileInfo(copy).fileName();

    // A process that has ended: its id names a killed import's file.
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"));
    ASSERT_TRUE(ended.waitForStarted(10000));
    // Read while the process is known: after it has finished, QProcess gives 0. The wait below
    // then makes sure that the id no longer belongs to a live process.
    const qint64 endedPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(10000));
    // A process still running whose arguments name the copy: a running import.
    QProcess running;
    // After the -c script, the next argument becomes $0 and the copy's path $1. The script uses
    // neither; the path is there only to be seen among the arguments.
    running.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("sleep 60"), QStringLiteral("sh"), copy});
    ASSERT_TRUE(running.waitForStarted(10000));

    // Far above 4194304, the highest limit Linux allows for process ids.
    const QString killed = db::importTempPath(copy, 2147483000);  // no such process
    const QStringList leftovers = {
        killed,
        killed + QStringLiteral("-journal"),
        db::importTempPath(copy, endedPid),
        // Our own process is running, but is no import: its id was given again.
        db::importTempPath(copy, QCoreApplication::applicationPid()),
    };
    // Three files that must stay: one of a running import, one of a different copy though its
    // process is gone, and one whose ending is no process id.
    const QStringList kept = {
        db::importTempPath(copy, running.processId()),
        db::importTempPath(dir.file(QStringLiteral("other.sqlite")), 2147483000),
        copy + QStringLiteral(".import-notanumber"),
    };
    for (const QString& path : leftovers + kept) writeFile(path, "half an import");

    // No copy exists yet, so this open does run an import, and the clearing with it.
    auto db = db::openDatabaseFile(source, options);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Shippers")).toInt(), 3);
    QStringList expected = {copyName};
    for (const QString& path : kept) expected << QFileInfo(path).fileName();
    // entries() lists by name, so the expected names need sorting too.
    expected.sort();
    EXPECT_EQ(entries(dir.path()), expected);
    // The process would otherwise sleep on for up to a minute. It may end only after the check,
    // since its file is kept only while it runs.
    running.kill();
    running.waitForFinished(10000);
}

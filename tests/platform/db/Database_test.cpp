// The database layer: what opening accepts and refuses (and that a refusal
// leaves the disk as it was), the Jet functions registered on the
// connection, case-insensitive text, TOP n with ties, recordsets and
// transactions.

#include "platform/db/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <map>

#include "support/TestSupport.h"

using namespace orvex;
using orvex::test::TempDir;

namespace {

// Every file of a folder with its bytes and modification time.
std::map<QString, std::pair<QByteArray, QDateTime>> snapshot(const QString& folder) {
    // Keyed by file name, so two snapshots compare equal whatever order the folder was listed in.
    // A journal SQLite left beside the database would show up as an extra entry. Subfolders are
    // not looked at.
    std::map<QString, std::pair<QByteArray, QDateTime>> out;
    for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        out[fi.fileName()] = {test::readAll(fi.filePath()), fi.lastModified()};
    return out;
}

// Replaces what the file held before. ASSERT_TRUE needs a function returning void and on failure
// leaves just this helper, so the calling test carries on. The QFile closes as it goes out of
// scope, which puts the bytes on disk before the caller opens the path.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A database of several pages, so that cutting or damaging it hits real data.
QByteArray sampleDatabaseBytes(const TempDir& dir) {
    const QString path = dir.file(QStringLiteral("sample.tmp"));
    {
        // The block ends the transaction and closes the connection before the bytes are read
        // below; the transaction refers to the connection and, declared after it, goes first.
        auto db = test::makeDatabase(
            path, QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);"
                                 "CREATE INDEX t_name ON t (name);"));
        // One transaction around the 2000 inserts; without it every insert would be a commit of
        // its own, and slow.
        db::Transaction tx(*db);
        for (int i = 0; i < 2000; ++i)
            db->execute(QStringLiteral("INSERT INTO t (name) VALUES (?)"),
                        {QStringLiteral("player number %1 with a long name").arg(i)});
        tx.commit();
    }
    QByteArray bytes = test::readAll(path);
    // Leaves the folder without the sample, so the callers' snapshots hold just the files they put
    // there.
    QFile::remove(path);
    return bytes;
}

// Tries to open the path and gives back the refusal's text. An empty result means the file was
// opened, so the tests read "not empty" as "refused".
QString messageOfOpen(const QString& path) {
    try {
        // The returned connection is dropped at the end of the statement, so a successful open
        // holds no lock afterwards.
        db::Database::open(path);
    } catch (const db::Error& e) {
        return e.message();
    }
    return {};
}

}  // namespace

TEST(DatabaseOpen, RefusesWhatIsNoUsableDatabaseAndLeavesTheDiskAsItWas) {
    TempDir dir;
    const QByteArray good = sampleDatabaseBytes(dir);
    // Makes sure that there are many pages to cut and damage. A name has up to 35 characters and
    // is stored twice, in the table and in the index: about 2000 * 35 * 2 = 140000 bytes, well
    // over the 65536 asked for.
    ASSERT_GT(good.size(), 64 * 1024);
    // A copy, because the cases below still cut their shortened files out of the intact bytes.
    QByteArray damaged = good;
    // The headers of the b-tree pages after the first: the file keeps its
    // size and its database header, but its pages no longer make sense.
    for (qsizetype page = 4096; page + 16 < damaged.size(); page += 4096)
        for (int i = 0; i < 12; ++i) damaged[page + i] = static_cast<char>(0xA5);

    // A file to write under the given name, and a piece of the text its refusal must contain.
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* expected;  // part of the description
    };
    // From no content to content that is subtly wrong. The first 100 bytes are exactly SQLite's
    // file header, so that file has the right signature but no complete page; the half file has a
    // header that speaks of more pages than follow.
    const std::vector<Case> cases = {
        {"empty.sqlite", QByteArray(), "is empty"},
        {"notes.txt", QByteArray("player;country\r\nAnna;Norway\r\n"), "not a database"},
        {"header-only.sqlite", good.left(100), "could not be opened"},
        {"truncated.sqlite", good.left(good.size() / 2), "could not be opened"},
        {"damaged.sqlite", damaged, "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.file(QString::fromLatin1(c.name));
        writeFile(path, c.bytes);
        // Taken after the file is written, so the comparison below covers the opening alone. The
        // modification times also catch a rewrite with the same bytes.
        auto before = snapshot(dir.path());
        const QString message = messageOfOpen(path);
        EXPECT_TRUE(message.contains(QLatin1String(c.expected))) << message.toStdString();
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        // The path counts towards this length too. The limit keeps a long list of faults found in
        // a damaged file out of the message.
        EXPECT_LT(message.size(), 300) << "a description for a message box";
        EXPECT_EQ(snapshot(dir.path()), before);
        QFile::remove(path);
    }
}

TEST(DatabaseOpen, NeverCreatesAFileAtTheGivenPath) {
    TempDir dir;
    for (const QString& path :
         {dir.file(QStringLiteral("missing.sqlite")),
          dir.file(QStringLiteral("no-such-folder/missing.sqlite")), QString()}) {
        SCOPED_TRACE(path.toStdString());
        const QString message = messageOfOpen(path);
        EXPECT_FALSE(message.isEmpty());
        // Every text contains the empty one, so for the empty path this check would prove nothing.
        if (!path.isEmpty()) {
            EXPECT_TRUE(message.contains(path)) << message.toStdString();
        }
        // Lists folders as well as files, unlike snapshot(), so that creating "no-such-folder" on
        // the way would be noticed.
        EXPECT_TRUE(QDir(dir.path())
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                        .isEmpty());
    }
    // A folder is no database either.
    EXPECT_FALSE(messageOfOpen(dir.path()).isEmpty());
}

TEST(DatabaseOpen, RefusesAFileAnotherWriterHoldsAndChangesNothing) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("held.sqlite"));
    // The returned connection is not kept, so the file is closed before its state is recorded.
    test::makeDatabase(path,
                       QStringLiteral("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1);"));
    auto before = snapshot(dir.path());
    // IMMEDIATE still lets readers in (the write test must catch it);
    // EXCLUSIVE keeps even the probe query out.
    for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(lock);
        {
            // Opened before it takes the lock, and confined to this block so that it is closed
            // again when the folder is compared.
            auto other = db::Database::open(path);
            other->execute(QString::fromLatin1(lock));
            const QString message = messageOfOpen(path);
            EXPECT_TRUE(message.contains(QLatin1String("locked"))) << message.toStdString();
            EXPECT_TRUE(message.contains(path));
            // Ends the lock without having written, so the file must keep its bytes and its time.
            other->execute(QStringLiteral("ROLLBACK"));
        }
        EXPECT_EQ(snapshot(dir.path()), before);
    }
    // Once the other writer is gone the file opens, and opening writes nothing.
    auto db = db::Database::open(path);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT x FROM t")).toInt(), 1);
    // Closed first, so that anything written on closing would be seen as well.
    db.reset();
    EXPECT_EQ(snapshot(dir.path()), before);
}

// The result is 12 times the difference of the years plus the difference of the months; day and
// time play no part. For 2001-11 to 2012-01 that is 12 * 11 + (1 - 11) = 122, and one second from
// January into February already counts as 1.
TEST(DatabaseFunctions, DatediffCountsCalendarMonthBoundaries) {
    TempDir dir;
    auto db = test::makeDatabase(dir.file(QStringLiteral("f.sqlite")));
    struct Case {
        const char* a;
        const char* b;
        int months;
    };
    const Case cases[] = {
        {"2011-01-31", "2011-02-01", 1},  // last day of a month to the first of the next
        {"2011-02-01", "2011-02-28", 0},   {"2010-12-31", "2011-01-01", 1},  // over a year's end
        {"2011-05-10", "2011-03-31", -2},                                    // backwards
        {"2001-11-01", "2012-01-24", 122}, {"2011-01-31 23:59:59", "2011-02-01", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " .. " + c.b);
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT datediff('m', ?, ?)"),
                             {QString::fromLatin1(c.a), QString::fromLatin1(c.b)})
                      .toInt(),
                  c.months);
    }
    // A Null date gives Null, not 0, so an unknown date can't pass for one in the same month.
    EXPECT_TRUE(db->scalar(QStringLiteral("SELECT datediff('m', NULL, '2011-01-01')")).isNull());
    // A unit the function does not support is an error, not a silent count of months.
    EXPECT_THROW(db->scalar(QStringLiteral("SELECT datediff('d', '2011-01-01', '2011-01-02')")),
                 db::Error);
}

TEST(DatabaseFunctions, NowComesFromTheInjectedLocalClock) {
    TempDir dir;
    auto db = test::makeDatabase(dir.file(QStringLiteral("f.sqlite")),
                                 QStringLiteral("CREATE TABLE tp (tournament TEXT, date TEXT);"
                                                "INSERT INTO tp VALUES ('Oslo', '2011-12-31');"
                                                "INSERT INTO tp VALUES ('Milan', '2010-01-01');"));
    // Half past midnight on New Year's Day: on a machine east of Greenwich by an hour or more, a
    // clock read as UTC would still be in 2011 and give a different text and month count.
    db->setClock([] { return QDateTime(QDate(2012, 1, 1), QTime(0, 30)); });
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT now()")).toString(),
              QStringLiteral("2012-01-01 00:30:00"));
    // The use the upkeep makes of it: whole months since a tournament.
    auto rs = db->query(
        QStringLiteral("SELECT tournament, datediff('m', date, now()) FROM tp ORDER BY rowid"));
    auto rows = rs.fetchAll();
    ASSERT_EQ(rows.size(), 2u);
    // A single day lies between the dates, but it crosses from December to January.
    EXPECT_EQ(rows[0][1].toInt(), 1);
    EXPECT_EQ(rows[1][1].toInt(), 24);
}

// Blanks are skipped, even between digits, and reading stops at the first character that can't
// continue the number: " 1 2 3" gives 123, and "1,5" gives 1 since a comma is no decimal point. A
// text without a number gives 0.
TEST(DatabaseFunctions, ValReadsTheNumberAtTheStartOfAText) {
    TempDir dir;
    auto db = test::makeDatabase(dir.file(QStringLiteral("f.sqlite")));
    struct Case {
        QVariant in;
        QVariant out;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("12abc"), 12},      {QStringLiteral(" 1 2 3"), 123},
        {QStringLiteral("abc"), 0},         {QStringLiteral(""), 0},
        {QStringLiteral("3.5 goals"), 3.5}, {QStringLiteral("-2"), -2},
        {QStringLiteral("1e3"), 1000},      {QStringLiteral(".5"), 0.5},
        {QStringLiteral("1,5"), 1},         {7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toString().toStdString());
        QVariant v = db->scalar(QStringLiteral("SELECT val(?)"), {c.in});
        // Compared as doubles, so the test does not settle whether a whole number comes back as an
        // integer or a real.
        EXPECT_DOUBLE_EQ(v.toDouble(), c.out.toDouble());
    }
    // Null stays Null, unlike the empty text, which gives 0.
    EXPECT_TRUE(db->scalar(QStringLiteral("SELECT val(NULL)")).isNull());
}

// SQLite's built-in NOCASE folds only A to Z, so the Zürich checks need the connection's own rule
// under that name. Indexes such as ix are sorted by this rule: changing it would put existing ones
// out of order.
TEST(DatabaseText, NocaseColumnsCompareGroupAndSortWithoutRegardToCase) {
    TempDir dir;
    auto db = test::makeDatabase(
        dir.file(QStringLiteral("t.sqlite")),
        QStringLiteral(
            "CREATE TABLE tables (tournament TEXT COLLATE NOCASE, player TEXT COLLATE NOCASE);"
            "CREATE INDEX ix ON tables (tournament COLLATE NOCASE);"
            "INSERT INTO tables VALUES ('MILAN', 'bob');"
            "INSERT INTO tables VALUES ('Milan', 'Anna');"
            "INSERT INTO tables VALUES ('oslo', 'Carl');"
            "INSERT INTO tables VALUES ('Zürich', 'dora');"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM tables WHERE tournament = ?"),
                         {QStringLiteral("milan")})
                  .toInt(),
              2);
    // MILAN and Milan count once, beside oslo and Zürich.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(DISTINCT tournament) FROM tables")).toInt(),
              3);
    EXPECT_EQ(
        db->scalar(QStringLiteral(
                       "SELECT count(*) FROM (SELECT tournament FROM tables GROUP BY tournament)"))
            .toInt(),
        3);
    auto rs = db->query(QStringLiteral("SELECT player FROM tables ORDER BY player"));
    QStringList order;
    for (const auto& r : rs.fetchAll()) order << r[0].toString();
    // By plain byte order Carl would come before bob.
    EXPECT_EQ(order, (QStringList{"Anna", "bob", "Carl", "dora"}));
    // Case folding covers every letter, as the conventions decide.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM tables WHERE tournament = ?"),
                         {QStringLiteral("ZÜRICH")})
                  .toInt(),
              1);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM tables WHERE tournament = ?"),
                         {QStringLiteral("zürich")})
                  .toInt(),
              1);
}

// Takes n rows, then goes on while the key columns equal those of the nth row. The rows must
// already be sorted by these keys, since a tie is looked for only in the rows that follow
// directly.
TEST(DatabaseHelpers, TopWithTiesKeepsTheRowsTiedWithTheLast) {
    TempDir dir;
    auto db = test::makeDatabase(
        dir.file(QStringLiteral("t.sqlite")),
        QStringLiteral("CREATE TABLE r (player TEXT COLLATE NOCASE, pts INTEGER);"
                       "INSERT INTO r VALUES ('a', 10); INSERT INTO r VALUES ('b', 9); INSERT INTO "
                       "r VALUES ('c', 8);"
                       "INSERT INTO r VALUES ('d', 8); INSERT INTO r VALUES ('e', 7); INSERT INTO "
                       "r VALUES ('f', NULL);"
                       "INSERT INTO r VALUES ('g', NULL);"));
    // Queries anew for every n, because topWithTies reads the recordset forward. Nulls sort last
    // in descending order, and rowid fixes the order among equal points.
    auto top = [&](int n) {
        auto rs = db->query(QStringLiteral("SELECT player, pts FROM r ORDER BY pts DESC, rowid"));
        QString names;
        for (const auto& row : db::topWithTies(rs, n, {1})) names += row[0].toString();
        return names;
    };
    EXPECT_EQ(top(2), QStringLiteral("ab"));
    // The third row, c, has 8 points and so has d, so four rows come back; e with 7 ends the run.
    EXPECT_EQ(top(3), QStringLiteral("abcd"));
    EXPECT_EQ(top(4), QStringLiteral("abcd"));
    EXPECT_EQ(top(6), QStringLiteral("abcdefg"));  // Nulls tie with each other
    EXPECT_EQ(top(20), QStringLiteral("abcdefg"));
    // With n = 0 there is no last row to tie with, so nothing is taken.
    EXPECT_EQ(top(0), QString());
    // Text keys tie without regard to case.
    auto rs =
        db->query(QStringLiteral("SELECT v FROM (SELECT 'X' AS v, 1 AS o UNION ALL SELECT 'x', 2 "
                                 "UNION ALL SELECT 'y', 3) ORDER BY o"));
    // The column v carries no NOCASE rule here, so it is topWithTies itself that treats X and x as
    // equal; y ends the tie.
    EXPECT_EQ(db::topWithTies(rs, 1, {0}).size(), 2u);
}

TEST(DatabaseRecordset, ReadsForwardAndKnowsItsFieldsAlsoWithoutRows) {
    TempDir dir;
    auto db = test::makeDatabase(
        dir.file(QStringLiteral("t.sqlite")),
        QStringLiteral(
            "CREATE TABLE rankings (player TEXT COLLATE NOCASE, country TEXT, R1101 INTEGER);"
            "INSERT INTO rankings VALUES ('Anna', 'Norway', 100);"
            "INSERT INTO rankings VALUES ('Bob', NULL, -1);"
            "INSERT INTO rankings VALUES ('Carl', 'Italy', 50);"));
    {
        auto rs = db->query(QStringLiteral("SELECT * FROM rankings WHERE player = '0'"));
        EXPECT_TRUE(rs.eof());
        ASSERT_EQ(rs.fieldCount(), 3);
        EXPECT_EQ(rs.fieldName(0), QStringLiteral("player"));
        EXPECT_EQ(rs.fieldName(2), QStringLiteral("R1101"));
        // Without a current row, reading and moving on are errors, so a loop must ask eof() first.
        EXPECT_THROW(rs.field(0), db::Error);
        EXPECT_THROW(rs.moveNext(), db::Error);
        rs.moveFirst();  // on an empty result: still at its end, no error
        EXPECT_TRUE(rs.eof());
    }
    {
        auto rs = db->query(QStringLiteral("SELECT player, country FROM rankings ORDER BY player"));
        // Field names are found without regard to case.
        EXPECT_EQ(rs.field(QStringLiteral("PLAYER")).toString(), QStringLiteral("Anna"));
        rs.moveNext();
        // A Null value is read as a null, while a field the query does not have throws, so a
        // misspelt name can't look like missing data.
        EXPECT_TRUE(rs.field(1).isNull());
        EXPECT_THROW(rs.field(QStringLiteral("address")), db::Error);
        rs.moveNext();
        // Stepping off the last row, Carl, is allowed and sets eof.
        rs.moveNext();
        EXPECT_TRUE(rs.eof());
        rs.moveFirst();  // runs the query again
        EXPECT_EQ(rs.field(0).toString(), QStringLiteral("Anna"));
        // The current row is included: standing on Anna, all three rows come back.
        EXPECT_EQ(rs.fetchAll().size(), 3u);
        rs.close();
        EXPECT_FALSE(rs.isOpen());
        // Closing is final; moveFirst does not run the query again after it.
        EXPECT_THROW(rs.moveFirst(), db::Error);
    }
    {
        // MaxRecords cuts the result, also after MoveFirst.
        auto rs = db->query(QStringLiteral("SELECT player FROM rankings ORDER BY player"), {}, 2);
        EXPECT_EQ(rs.fetchAll().size(), 2u);
        rs.moveFirst();
        EXPECT_EQ(rs.fetchAll().size(), 2u);
    }
    // A name with an apostrophe goes in bound, never spliced.
    db->execute(QStringLiteral("INSERT INTO rankings VALUES (?, ?, ?)"),
                {QStringLiteral("O'Neill"), QStringLiteral("Ireland"), 5});
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT country FROM rankings WHERE player = ?"),
                         {QStringLiteral("o'neill")})
                  .toString(),
              QStringLiteral("Ireland"));
}

TEST(DatabaseValues, BindAndReadBackKeepTheirKinds) {
    TempDir dir;
    auto db = test::makeDatabase(
        dir.file(QStringLiteral("t.sqlite")),
        QStringLiteral("CREATE TABLE v (b INTEGER, d TEXT, dt TEXT, bytes BLOB, r REAL);"));
    // The length is given because the first byte is zero and would otherwise end the text at once:
    // 3 bytes and the 7 letters of "picture" make 10.
    const QByteArray bytes("\x00\x01\xFFpicture", 10);
    db->execute(
        QStringLiteral("INSERT INTO v VALUES (?, ?, ?, ?, ?)"),
        {true, QDate(2012, 1, 24), QDateTime(QDate(2012, 1, 24), QTime(13, 5, 9)), bytes, 2.5});
    db->execute(QStringLiteral("INSERT INTO v VALUES (?, ?, ?, NULL, NULL)"),
                {false, QDate(2012, 1, 25), QDateTime(QDate(2012, 1, 25), QTime(0, 0))});
    auto rows = db->query(QStringLiteral("SELECT * FROM v ORDER BY rowid")).fetchAll();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].toInt(), -1);  // Jet's yes
    EXPECT_EQ(rows[1][0].toInt(), 0);
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("2012-01-24"));
    EXPECT_EQ(rows[0][2].toString(), QStringLiteral("2012-01-24 13:05:09"));
    EXPECT_EQ(rows[1][2].toString(), QStringLiteral("2012-01-25"));  // midnight: the day alone
    EXPECT_EQ(rows[0][3].toByteArray(), bytes);
    // Asks SQLite for the stored kind, as reading back alone would not tell a blob from bytes kept
    // as text.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT typeof(bytes) FROM v WHERE rowid = 1")).toString(),
              QStringLiteral("blob"));
    EXPECT_DOUBLE_EQ(rows[0][4].toDouble(), 2.5);
    EXPECT_TRUE(rows[1][3].isNull());
}

TEST(DatabaseTransaction, RollsBackUnlessCommitted) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("t.sqlite"));
    auto db = test::makeDatabase(
        path, QStringLiteral("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1);"));
    // The insert into the missing table throws before commit is reached, so the transaction's
    // destructor takes back x = 2 during unwinding. The empty catch hides nothing: had nothing
    // thrown, x would be 2 and the check below would fail.
    try {
        db::Transaction tx(*db);
        db->execute(QStringLiteral("UPDATE t SET x = 2"));
        db->execute(QStringLiteral("INSERT INTO no_such_table VALUES (3)"));
        tx.commit();
    } catch (const db::Error&) {
    }
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT x FROM t")).toInt(), 1);
    {
        // A second transaction on the same connection also shows that the rollback left it fit for
        // use.
        db::Transaction tx(*db);
        db->execute(QStringLiteral("UPDATE t SET x = 4"));
        tx.commit();
    }
    // Closes the connection and reads through a new one, so the value must have reached the file.
    db.reset();
    EXPECT_EQ(db::Database::open(path)->scalar(QStringLiteral("SELECT x FROM t")).toInt(), 4);
}

TEST(DatabaseSchema, ListsOrdinaryTablesInCreationOrder) {
    TempDir dir;
    auto db = test::makeDatabase(
        dir.file(QStringLiteral("t.sqlite")),
        QStringLiteral("CREATE TABLE rankings (player TEXT, R1101 INTEGER);"
                       "CREATE TABLE \"tournament players\" (tournament TEXT, [Cup?] INTEGER);"
                       "CREATE VIEW v AS SELECT player FROM rankings;"
                       "CREATE TABLE added_players (name TEXT);"));
    // Sorted by name, added_players would come first. Names come back without the quotes or
    // brackets they were declared with, and the view is left out.
    EXPECT_EQ(db->tables(), (QStringList{"rankings", "tournament players", "added_players"}));
    EXPECT_TRUE(db->tableExists(QStringLiteral("Tournament Players")));
    EXPECT_FALSE(db->tableExists(QStringLiteral("v")));  // a view is no table
    EXPECT_FALSE(db->tableExists(QStringLiteral("scores")));
    // The space in the table's name and the question mark in the column's must come through
    // unharmed, the latter not taken for a parameter.
    EXPECT_EQ(db->columns(QStringLiteral("tournament players")),
              (QStringList{"tournament", "Cup?"}));
}

// The full check at opening: an index that disagrees with its table is
// refused though PRAGMA quick_check passes it; name indexes another tool
// built under SQLite's own NOCASE are rebuilt under the program's rule,
// unless the file is read-only or the rule would make a unique name twice;
// and with a record the check runs only when the file changed since the
// program last checked or wrote it.

#include "platform/db/DatabaseCheck.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include "SampleDb.h"
#include "platform/db/Database.h"
#include "support/TestSupport.h"

using namespace orvex;
using orvex::test::TempDir;

namespace {

QString messageOfOpen(const QString& path, const db::OpenOptions& options = {}) {
    try {
        db::Database::open(path, options);
    } catch (const db::Error& e) {
        return e.message();
    }
    return {};
}

// Players whose names differ only in the case of a non-ASCII letter: under
// SQLite's own NOCASE they are different names, in another order.
const char* kPlayersOfAnotherTool =
    "CREATE TABLE rankings (player TEXT COLLATE NOCASE, country TEXT COLLATE NOCASE);"
    "CREATE INDEX rankings_country ON rankings (country COLLATE NOCASE);"
    "CREATE INDEX rankings_player ON rankings (player COLLATE NOCASE);"
    "INSERT INTO rankings VALUES ('Ötz', 'ÖSTERREICH'), ('Anna', 'Norway'), "
    "('öa', 'österreich'), ('Émile', 'Österreich'), ('ÉMILE', 'Ísland'), ('bob', 'ísland');";

TEST(DatabaseCheck, RebuildsTheNameIndexesAnotherToolBuiltUnderItsOwnNocase) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("other.sqlite"));
    test::writeWithSqlitesOwnRule(path, QString::fromUtf8(kPlayersOfAnotherTool));
    const int checks = db::fullChecksRun();
    {
        auto db = db::Database::open(path);
        EXPECT_EQ(db::fullChecksRun(), checks + 1);
        // Through the rebuilt indexes every spelling is found.
        for (const auto& [sql, value, n] :
             {std::tuple{"SELECT count(*) FROM rankings WHERE country = ?", "ÖSTERREICH", 3},
              std::tuple{"SELECT count(*) FROM rankings WHERE player = ?", "émile", 2},
              std::tuple{"SELECT count(*) FROM rankings WHERE country = ?", "ÍSLAND", 2}}) {
            SCOPED_TRACE(value);
            EXPECT_EQ(db->scalar(QString::fromLatin1(sql), {QString::fromUtf8(value)}).toInt(), n);
        }
        EXPECT_EQ(db->scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                  QStringLiteral("ok"));
    }
    // Another tool still reads the file.
    sqlite3* raw = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT count(*) FROM rankings", -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 6);
    sqlite3_finalize(st);
    sqlite3_close(raw);
}

TEST(DatabaseCheck, AnIndexThatDisagreesWithItsTableIsRefusedAndNothingIsWritten) {
    struct Case {
        const char* name;
        const char* schema;  // rankings with one index, ix
        bool ownRule;        // written by the program rather than another tool
    };
    const Case cases[] = {
        {"name index of the program",
         "CREATE TABLE rankings (player TEXT COLLATE NOCASE, points INTEGER);"
         "CREATE INDEX ix ON rankings (player COLLATE NOCASE);",
         true},
        {"name index of another tool",
         "CREATE TABLE rankings (player TEXT COLLATE NOCASE, points INTEGER);"
         "CREATE INDEX ix ON rankings (player COLLATE NOCASE);",
         false},
        {"index of numbers",
         "CREATE TABLE rankings (player TEXT COLLATE NOCASE, points INTEGER);"
         "CREATE INDEX ix ON rankings (points);",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString path = dir.file(QStringLiteral("damaged.sqlite"));
        const QString rows = QStringLiteral(
            "INSERT INTO rankings VALUES ('Ötz', 10), ('öa', 20), ('Anna', 30), ('bob', 40);");
        if (c.ownRule)
            test::makeDatabase(path, QString::fromLatin1(c.schema) + rows);
        else
            test::writeWithSqlitesOwnRule(path, QString::fromLatin1(c.schema) + rows);
        test::changeBehindTheIndex(path, QStringLiteral("ix"),
                                   QStringLiteral("UPDATE rankings SET player = 'Zed', points = 50 "
                                                  "WHERE player = 'Anna'"));
        // The quick check compares no index with its table.
        {
            auto quick = test::makeDatabase(dir.file(QStringLiteral("unused.sqlite")));
            quick->execute(QStringLiteral("ATTACH ? AS d"), {path});
            EXPECT_EQ(quick->scalar(QStringLiteral("PRAGMA d.quick_check")).toString(),
                      QStringLiteral("ok"));
        }
        QFile::remove(dir.file(QStringLiteral("unused.sqlite")));
        const QByteArray before = test::readAll(path);
        const QString message = messageOfOpen(path);
        EXPECT_TRUE(message.contains(QLatin1String("damaged"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String("ix"))) << message.toStdString();
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_EQ(test::readAll(path), before);
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
    }
}

TEST(DatabaseCheck, RefusesARebuildThatWouldMakeAUniqueNameTwice) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("unique.sqlite"));
    test::writeWithSqlitesOwnRule(
        path,
        QStringLiteral("CREATE TABLE rankings (player TEXT COLLATE NOCASE);"
                       "CREATE UNIQUE INDEX rankings_player ON rankings (player COLLATE NOCASE);"
                       "INSERT INTO rankings VALUES ('Anna'), ('Émile'), ('öa'), ('émile');"));
    const QByteArray before = test::readAll(path);
    const QString message = messageOfOpen(path);
    EXPECT_TRUE(message.contains(QStringLiteral("'Émile' and 'émile'")) ||
                message.contains(QStringLiteral("'émile' and 'Émile'")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String("rankings_player"))) << message.toStdString();
    EXPECT_EQ(test::readAll(path), before);
}

TEST(DatabaseCheck, AReadOnlyFileWhoseIndexesNeedARebuildIsRefusedWithTheReason) {
    TempDir dir;
    const QString needsRebuild = dir.file(QStringLiteral("other.sqlite"));
    test::writeWithSqlitesOwnRule(needsRebuild, QString::fromUtf8(kPlayersOfAnotherTool));
    const QString fine = dir.file(QStringLiteral("own.sqlite"));
    test::makeDatabase(fine, QString::fromUtf8(kPlayersOfAnotherTool));
    test::ReadOnlyFile lockedA(needsRebuild), lockedB(fine);
    if (!lockedA.ok() || !lockedB.ok()) GTEST_SKIP() << "cannot make a file read-only here";
    const QString message = messageOfOpen(needsRebuild);
    EXPECT_TRUE(message.contains(QLatin1String("read-only"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String("rankings_country"))) << message.toStdString();
    // A read-only file whose indexes hold the rule already opens for reading.
    auto db = db::Database::open(fine);
    EXPECT_TRUE(db->isReadOnly());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM rankings WHERE country = ?"),
                         {QStringLiteral("ÖSTERREICH")})
                  .toInt(),
              3);
}

class CheckRecordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::makeDatabase(path, QStringLiteral("CREATE TABLE t (x INTEGER);"
                                                "CREATE INDEX t_x ON t (x);"
                                                "INSERT INTO t VALUES (1);"));
        options.fullCheck = db::FullCheck::WhenChanged;
        options.checkRecord = dir.file(QStringLiteral("record/checked"));
    }
    // Whether opening ran the full check.
    bool openChecks(const std::function<void(db::Database&)>& use = {}) {
        const int before = db::fullChecksRun();
        auto db = db::Database::open(path, options);
        if (use) use(*db);
        return db::fullChecksRun() > before;
    }

    TempDir dir;
    const QString path = dir.file(QStringLiteral("orvextdb.sqlite"));
    db::OpenOptions options;
};

TEST_F(CheckRecordTest, TheFullCheckRunsOnlyWhenTheFileChangedSinceTheProgramCheckedOrWroteIt) {
    EXPECT_TRUE(openChecks());   // never checked
    EXPECT_FALSE(openChecks());  // unchanged
    // The program's own writes, in a transaction and outside one, are recorded.
    EXPECT_FALSE(openChecks([](db::Database& db) {
        db::Transaction tx(db);
        db.execute(QStringLiteral("INSERT INTO t VALUES (2)"));
        tx.commit();
    }));
    EXPECT_FALSE(openChecks(
        [](db::Database& db) { db.execute(QStringLiteral("UPDATE t SET x = x + 10")); }));
    EXPECT_FALSE(openChecks());

    // Another program's write, even one that keeps the size and the
    // modification time, is a change.
    const QDateTime modified = QFileInfo(path).lastModified();
    test::writeWithSqlitesOwnRule(path, QStringLiteral("UPDATE t SET x = 7 WHERE x = 11"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(openChecks());
    EXPECT_FALSE(openChecks());

    // Another connection writing while the program has the file open: the
    // program's own later write does not vouch for it.
    EXPECT_FALSE(openChecks([this](db::Database& db) {
        test::writeWithSqlitesOwnRule(path, QStringLiteral("INSERT INTO t VALUES (3)"));
        db::Transaction tx(db);
        db.execute(QStringLiteral("INSERT INTO t VALUES (4)"));
        tx.commit();
    }));
    EXPECT_TRUE(openChecks());

    // Without a record, and for the tools, every opening checks.
    options.fullCheck = db::FullCheck::Always;
    EXPECT_TRUE(openChecks());
    EXPECT_TRUE(openChecks());
}

TEST_F(CheckRecordTest, AnUnreadableRecordMeansCheckingAgainAndADamagedFileIsNotRecorded) {
    EXPECT_TRUE(openChecks());
    QFile::remove(options.checkRecord);
    {
        QFile f(options.checkRecord);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{ not a record");
    }
    EXPECT_TRUE(openChecks());
    EXPECT_FALSE(openChecks());

    test::changeBehindTheIndex(path, QStringLiteral("t_x"), QStringLiteral("UPDATE t SET x = 99"));
    for (int i = 0; i < 2; ++i) {
        const int before = db::fullChecksRun();
        EXPECT_TRUE(messageOfOpen(path, options).contains(QLatin1String("damaged")));
        EXPECT_EQ(db::fullChecksRun(), before + 1);
    }
}

// A named pipe, a link to an endless device, a folder or a huge file at the
// record's name holds nothing: the opening checks, at once, and (but for the
// folder, which no file replaces) the record written then stands in its place.
TEST_F(CheckRecordTest, WhatStandsAtTheNameInPlaceOfTheRecordHoldsNothing) {
    for (test::HostileFile kind : test::kHostileFiles) {
        SCOPED_TRACE(test::hostileFileName(kind));
        options.checkRecord = dir.file(QStringLiteral("hostile-%1").arg(static_cast<int>(kind)));
        ASSERT_TRUE(test::makeHostileFile(options.checkRecord, kind));
        EXPECT_TRUE(openChecks());
        EXPECT_EQ(openChecks(), kind == test::HostileFile::Folder);
        EXPECT_EQ(QFileInfo(options.checkRecord).isDir(), kind == test::HostileFile::Folder);
        EXPECT_FALSE(QFileInfo(options.checkRecord).isSymLink());
    }
}

// The record replaces a link at its name; the file the link named is left alone.
TEST_F(CheckRecordTest, ALinkAtTheRecordsNameIsReplacedNotWrittenThrough) {
    const QString precious = dir.file(QStringLiteral("precious.txt"));
    {
        QFile f(precious);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    ASSERT_TRUE(QDir().mkpath(QFileInfo(options.checkRecord).absolutePath()));
    ASSERT_TRUE(QFile::link(precious, options.checkRecord));
    EXPECT_TRUE(openChecks());
    EXPECT_FALSE(openChecks());
    EXPECT_EQ(test::readAll(precious), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo(options.checkRecord).isSymLink());
}

TEST(DatabaseCheck, AFlippedBitIsRefusedOrLeavesAFileThatPassesTheCheckUnrepaired) {
    TempDir dir;
    const QString original = dir.file(QStringLiteral("sample.sqlite"));
    sample::generate(original, sample::Options{0.05, 4, 2012, 1});
    const QByteArray good = test::readAll(original);
    QRandomGenerator rng(76);
    int refused = 0;
    for (int sampleNo = 0; sampleNo < 76; ++sampleNo) {
        QByteArray flipped = good;
        // Past the file header, which opening reads first anyway.
        const auto at = static_cast<qsizetype>(rng.bounded(100, static_cast<int>(good.size())));
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << rng.bounded(8)));
        SCOPED_TRACE(testing::Message() << "bit flipped at byte " << at);
        const QString path = dir.file(QStringLiteral("flipped.sqlite"));
        QFile::remove(path);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(flipped);
        }
        try {
            auto db = db::Database::open(path);
            // The program built every index under its own rule: opening
            // that rebuilt one would have mended damage without a word.
            EXPECT_EQ(test::readAll(path), flipped);
            EXPECT_EQ(db->scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                      QStringLiteral("ok"));
        } catch (const db::Error&) {
            ++refused;
            EXPECT_EQ(test::readAll(path), flipped);
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(DatabaseCheck, OrvexRecalcRefusesAFileWhoseIndexDisagreesWithItsTable) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("s.sqlite"));
    sample::generate(path, sample::Options{0.05, 3, 2012, 1});
    // The index by which the statistics find a player's home games.
    QString index;
    {
        auto db = db::Database::open(path);
        index = db->scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' "
                                          "AND tbl_name = 'scores' AND sql LIKE '%TEAM A%'"))
                    .toString();
    }
    ASSERT_FALSE(index.isEmpty());
    // Only [TEAM A] changes: SQLite's own rule could not keep the other name
    // indexes right where names differ in the case of a letter beyond A-Z.
    test::changeBehindTheIndex(
        path, index, QStringLiteral("UPDATE scores SET [TEAM A] = [TEAM B] WHERE id % 7 = 0"));
    const QByteArray before = test::readAll(path);
    QProcess p;
    p.start(test::binDir() + QStringLiteral("/orvex-recalc"), {path});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_NE(p.exitCode(), 0);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(err.contains(QLatin1String("damaged"))) << err.toStdString();
    EXPECT_TRUE(err.contains(index)) << err.toStdString();
    EXPECT_EQ(test::readAll(path), before);
}

}  // namespace

// A kept read gives its result again only while the file is as it was when
// it was read: a write of this connection or of another program, a change
// of the tables, or a transaction rolled back after the read make it read
// again; what it keeps belongs to its connection.

#include "reads/KeptRead.h"

#include <gtest/gtest.h>

#include <variant>

#include "platform/db/Database.h"
#include "support/TestSupport.h"

using namespace orvex;

namespace {

struct KeptSum : reads::KeptRead<std::monostate, qint64> {};
struct KeptCount : reads::KeptRead<std::monostate, qint64> {};

// The sum of t through the connection's kept read, and how many times it
// was read from the file.
struct Reader {
    int reads = 0;
    qint64 sum(db::Database& db) {
        return db.kept<KeptSum>().get(db, {}, [&] {
            ++reads;
            return db.scalar(QStringLiteral("SELECT coalesce(sum(n), 0) FROM t")).toLongLong();
        });
    }
};

}  // namespace

TEST(KeptRead, ReadsAgainOnlyWhenTheFileMayHaveChanged) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("k.sqlite"));
    auto db = test::makeDatabase(
        path, QStringLiteral("CREATE TABLE t (n INTEGER); INSERT INTO t VALUES (1), (2)"));
    Reader r;
    EXPECT_EQ(r.sum(*db), 3);
    EXPECT_EQ(r.sum(*db), 3);
    EXPECT_EQ(r.reads, 1);

    // This connection writes.
    db->execute(QStringLiteral("INSERT INTO t VALUES (4)"));
    EXPECT_EQ(r.sum(*db), 7);
    EXPECT_EQ(r.reads, 2);

    // Another program writes.
    {
        auto other = db::Database::open(path);
        other->execute(QStringLiteral("INSERT INTO t VALUES (8)"));
    }
    EXPECT_EQ(r.sum(*db), 15);
    EXPECT_EQ(r.reads, 3);

    // The tables change, the rows do not.
    db->execute(QStringLiteral("CREATE TABLE u (x)"));
    EXPECT_EQ(r.sum(*db), 15);
    EXPECT_EQ(r.reads, 4);

    // Another kept read of the same kind keeps its own result.
    EXPECT_EQ(db->kept<KeptCount>().get(*db, {}, [] { return qint64{-1}; }), -1);
    EXPECT_EQ(r.sum(*db), 15);
    EXPECT_EQ(r.reads, 4);
}

// A result read inside a transaction that then rolled back held rows that
// never came to be: it is read again. One read inside a transaction that
// commits stays good.
TEST(KeptRead, AResultReadInsideARolledBackTransactionIsReadAgain) {
    test::TempDir dir;
    auto db =
        test::makeDatabase(dir.file(QStringLiteral("k.sqlite")),
                           QStringLiteral("CREATE TABLE t (n INTEGER); INSERT INTO t VALUES (1)"));
    Reader r;
    {
        db::Transaction tx(*db);
        db->execute(QStringLiteral("INSERT INTO t VALUES (100)"));
        EXPECT_EQ(r.sum(*db), 101);
    }
    EXPECT_EQ(r.sum(*db), 1);
    EXPECT_EQ(r.reads, 2);
    {
        db::Transaction tx(*db);
        db->execute(QStringLiteral("INSERT INTO t VALUES (10)"));
        EXPECT_EQ(r.sum(*db), 11);
        tx.commit();
    }
    EXPECT_EQ(r.sum(*db), 11);
    EXPECT_EQ(r.reads, 3);
}

// What a connection keeps goes with it: the next connection to the file
// reads for itself.
TEST(KeptRead, BelongsToItsConnection) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("k.sqlite"));
    test::makeDatabase(path,
                       QStringLiteral("CREATE TABLE t (n INTEGER); INSERT INTO t VALUES (5)"));
    Reader r;
    for (int i = 0; i < 3; ++i) {
        auto db = db::Database::open(path);
        EXPECT_EQ(r.sum(*db), 5);
    }
    EXPECT_EQ(r.reads, 3);
}

// Transactions beside another program that writes to the same file: the
// reads of one moment see one state of the file while the other program's
// commit waits its turn; the program's writes wait behind the other's short
// commits instead of failing at once; a lock held past the busy timeout
// fails clearly and leaves the file as it was. The other program is a
// connection of its own on a thread of its own, with a busy timeout as most
// programs have.

#include "platform/db/Transaction.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/db/Database.h"
#include "support/OtherProgram.h"
#include "support/TestSupport.h"

using namespace orvex;

namespace {

constexpr int kOthersBusyTimeoutMs = test::OtherProgram::kBusyTimeoutMs;

// The numbers 1 to 2000 in table t.
QString numbersFile(const test::TempDir& dir) {
    const QString path = dir.file(QStringLiteral("n.sqlite"));
    auto db = test::makeDatabase(path, QStringLiteral("CREATE TABLE t (n INTEGER)"));
    db::Transaction tx(*db);
    for (int n = 1; n <= 2000; ++n) db->execute(QStringLiteral("INSERT INTO t VALUES (?)"), {n});
    tx.commit();
    return path;
}

// Another program on the file: its own connection, used on its own thread.
std::unique_ptr<db::Database> otherProgram(const QString& path) {
    auto other = db::Database::open(path);
    sqlite3_busy_timeout(other->handle(), kOthersBusyTimeoutMs);
    return other;
}

qint64 count(db::Database& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM t")).toLongLong();
}

}  // namespace

// A writer that starts while a long read runs waits for it: the read
// succeeds and sees the file as it was, and the writer commits after it.
// The reads of one moment all see that same state.
TEST(ReadTransaction, ReadsOneStateWhileAWriterWaitsItsTurn) {
    test::TempDir dir;
    const QString path = numbersFile(dir);
    auto db = db::Database::open(path);
    auto other = otherProgram(path);

    std::atomic<bool> started{false}, committed{false};
    QString failure;
    std::thread writer;
    {
        db::ReadTransaction moment(*db);
        writer = std::thread([&] {
            started = true;
            try {
                other->execute(QStringLiteral("INSERT INTO t VALUES (5000)"));
                committed = true;
            } catch (const db::Error& e) {
                failure = e.message();
            }
        });
        while (!started) std::this_thread::yield();
        // A long read, and another after it, inside the moment.
        const qint64 before = count(*db);
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(db->scalar(QStringLiteral("SELECT sum(a.n) FROM t a, "
                                                "(SELECT n FROM t LIMIT 20) b"))
                          .toLongLong(),
                      20LL * 2001000);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(count(*db), before);
        EXPECT_EQ(before, 2000);
        EXPECT_FALSE(committed) << "the writer committed inside the moment";
    }
    writer.join();
    EXPECT_TRUE(committed) << failure.toStdString();
    EXPECT_EQ(count(*db), 2001);
    EXPECT_TRUE(sqlite3_get_autocommit(db->handle()));
}

// Inside a transaction already open a moment adds nothing: the write's rows
// are read, and its rollback still takes them away; an enclosing moment
// stays open when an inner one ends.
TEST(ReadTransaction, InsideAnOpenTransactionItAddsNothing) {
    test::TempDir dir;
    auto db = db::Database::open(numbersFile(dir));
    {
        db::Transaction write(*db);
        db->execute(QStringLiteral("DELETE FROM t WHERE n > 1000"));
        {
            db::ReadTransaction moment(*db);
            EXPECT_EQ(count(*db), 1000);
        }
        EXPECT_FALSE(sqlite3_get_autocommit(db->handle()));
    }
    EXPECT_EQ(count(*db), 2000);
    {
        db::ReadTransaction outer(*db);
        { db::ReadTransaction inner(*db); }
        EXPECT_FALSE(sqlite3_get_autocommit(db->handle()));
    }
    EXPECT_TRUE(sqlite3_get_autocommit(db->handle()));
}

// The program's write reads first and then writes, beside another program
// that commits a small change every few milliseconds: it waits its turn,
// every time, rather than failing the moment its read should become a
// write.
TEST(Transaction, WaitsBehindAnotherProgramsShortCommits) {
    test::TempDir dir;
    const QString path = numbersFile(dir);
    auto db = db::Database::open(path);
    test::OtherProgram other(path, {QStringLiteral("UPDATE t SET n = n WHERE n = 1")},
                             std::chrono::milliseconds(2));
    int failures = 0;
    QString firstFailure;
    for (int i = 0; i < 60; ++i) {
        try {
            db::Transaction tx(*db);
            // A read, some work, then the write, as the recalculation does.
            const qint64 n = count(*db);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            db->execute(QStringLiteral("INSERT INTO t VALUES (?)"), {n + 1});
            tx.commit();
        } catch (const db::Error& e) {
            if (failures++ == 0) firstFailure = e.message();
        }
    }
    other.finish();
    EXPECT_EQ(failures, 0) << firstFailure.toStdString();
    EXPECT_EQ(count(*db), 2060);
    EXPECT_GT(other.commits(), 0);
    EXPECT_TRUE(other.failure().isEmpty()) << other.failure().toStdString();
}

// Another program that holds its write past the busy timeout: the
// program's write fails with SQLite's "database is locked", having changed
// nothing, and succeeds once the other has committed.
TEST(Transaction, ALockHeldPastTheTimeoutFailsAndChangesNothing) {
    test::TempDir dir;
    const QString path = numbersFile(dir);
    auto db = db::Database::open(path);
    // The program waits for kBusyTimeoutMs; this test need not.
    sqlite3_busy_timeout(db->handle(), 200);
    auto other = otherProgram(path);
    other->execute(QStringLiteral("BEGIN IMMEDIATE"));
    const auto write = [&] {
        db::Transaction tx(*db);
        db->execute(QStringLiteral("DELETE FROM t"));
        tx.commit();
    };
    try {
        write();
        ADD_FAILURE() << "the write went through another program's lock";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.code() & 0xff, SQLITE_BUSY);
        EXPECT_TRUE(e.message().contains(QStringLiteral("database is locked")))
            << e.message().toStdString();
    }
    other->execute(QStringLiteral("COMMIT"));
    EXPECT_EQ(count(*db), 2000);
    write();
    EXPECT_EQ(count(*db), 0);
}

#include "platform/db/Transaction.h"

#include <sqlite3.h>

#include "platform/db/Database.h"

namespace orvex::db {


Transaction::Transaction(Database& db) : db_(db) {
    db_.execute(QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction() {
    if (!done_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    db_.execute(QStringLiteral("COMMIT"));
    done_ = true;
    db_.recordOwnWrites();
}

ReadTransaction::ReadTransaction(Database& db) {
    if (!sqlite3_get_autocommit(db.handle())) return;
    db.execute(QStringLiteral("BEGIN"));
    try {
        // A deferred transaction takes its lock (or its snapshot of a
        // write-ahead log) at its first read: taken here, so that the moment
        // is this one, not the first read of the showing.
        db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (...) {
        sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    db_ = &db;
}

ReadTransaction::~ReadTransaction() {
    if (!db_ || sqlite3_get_autocommit(db_->handle())) return;
    if (sqlite3_exec(db_->handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace orvex::db

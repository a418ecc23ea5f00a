#include "platform/db/Transaction.h"

#include <sqlite3.h>

#include "platform/db/Database.h"

namespace orvex::db {


Transaction::Transaction(Database& db) : db_(db) { db_.execute(QStringLiteral("BEGIN")); }

Transaction::~Transaction() {
    if (!done_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    db_.execute(QStringLiteral("COMMIT"));
    done_ = true;
    db_.recordOwnWrites();
}

}  // namespace orvex::db

/*
 * Prefers the connection's error text, which carries detail the bare code lacks.
 */
#include "platform/db/Error.h"

#include <sqlite3.h>

namespace orvex::db {

QString sqliteMessage(sqlite3* db, int rc) {
    if (db) return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}

}  // namespace orvex::db

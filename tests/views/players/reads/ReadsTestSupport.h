#pragma once
// What the tests of the player and ranking reads share: whether a read left
// a statement open behind it.

#include <sqlite3.h>

#include "platform/db/Database.h"

namespace orvex::test {

// True when no statement is open on the connection: a read closes what it
// opened on every way out, so that the next one finds the connection as it
// was.
inline bool noStatementOpen(db::Database& db) {
    return sqlite3_next_stmt(db.handle(), nullptr) == nullptr;
}

}  // namespace orvex::test

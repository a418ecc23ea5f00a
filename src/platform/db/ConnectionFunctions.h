#pragma once
// What the program registers on every connection: its case rule (the NOCASE
// collation and LIKE) and the Jet functions its queries call, datediff('m',
// a, b), val(x) and now().

struct sqlite3;

namespace orvex::db {

class Database;

// Registers them on db; now() reads owner's clock. Raises Error when the
// case rule cannot be set up: the connection could not compare names.
void registerConnectionFunctions(sqlite3* db, Database& owner);

}  // namespace orvex::db

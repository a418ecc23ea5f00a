#pragma once
// Reads many rows straight from SQLite: the recalculation and the upkeep read
// whole tables, and a QVariant for each of their values would cost more than
// all they compute from them. Values come out as every other read of the
// program takes them (db::Statement).

#include <sqlite3.h>

#include <QString>
#include <QVariant>
#include <optional>

#include "engine/KeyTable.h"
#include "platform/db/Database.h"

namespace orvex::engine {

class RowReader {
  public:
    // Prepares sql on the connection; raises db::Error when it cannot.
    RowReader(db::Database& conn, const char* sql);
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // The first parameter, bound before the first row is read.
    void bind(const QString& text);
    // The next row; false after the last. A failure raises db::Error.
    bool next();

    bool isNull(int i) const { return sqlite3_column_type(stmt_, i) == SQLITE_NULL; }
    QVariant value(int i) const;
    qint64 integer(int i) const { return sqlite3_column_int64(stmt_, i); }
    // A number as the statistics take one: Null, or a text that is not a
    // number, gives nullopt.
    std::optional<double> number(int i) const;
    // A name or tournament; a text is interned from its bytes as they stand.
    KeyTable::Interned intern(KeyTable& table, int i) const;

  private:
    const char* utf8(int i) const {
        return reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    }
    [[noreturn]] void fail() const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// A value as the statistics take a number (a numeric text counts).
std::optional<double> numberOf(const QVariant& v);

}  // namespace orvex::engine

#pragma once
// Statements and forward-only results on a connection (Database.h), and
// Jet's TOP n over a result. Every read of the program runs through them and
// closes its statement when it ends.

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/db/Error.h"

struct sqlite3_stmt;

namespace orvex::db {

class Database;

using Row = std::vector<QVariant>;

// A prepared statement. Parameters bind by position from 1 (QVariant Null,
// integers, doubles, bools, text, QDate/QDateTime as 'YYYY-MM-DD[ HH:MM:SS]').
class Statement {
  public:
    Statement(Database& db, const QString& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const QVariant& value);
    void bindAll(const QVariantList& values);
    // Advances; true when a row is available.
    bool step();
    void reset();
    // step() to the end, for statements that return no rows.
    void run();

    int columnCount() const;
    QString columnName(int i) const;
    int columnIndex(const QString& name) const;  // -1 when absent; case-insensitive
    QVariant value(int i) const;
    QVariant value(const QString& name) const;
    QString sql() const { return sql_; }
    // For readers that take the values as SQLite holds them.
    sqlite3_stmt* handle() const { return stmt_; }

  private:
    [[noreturn]] void fail(int rc) const;
    Database* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
};

// A forward-only result read row by row as ADO's recordsets are: eof(),
// fields by position or name (their names known also for a result with no
// rows), moveNext(), moveFirst() (runs the query again), close().
class Recordset {
  public:
    Recordset() = default;
    Recordset(Database& db, const QString& sql, const QVariantList& params, int maxRecords);
    Recordset(Recordset&&) noexcept = default;
    Recordset& operator=(Recordset&&) noexcept = default;

    bool isOpen() const { return stmt_ != nullptr; }
    bool eof() const { return eof_; }
    void moveNext();
    void moveFirst();
    void close();

    int fieldCount() const;
    QString fieldName(int i) const;
    QVariant field(int i) const;
    QVariant field(const QString& name) const;  // raises Error for an unknown name
    Row row() const;

    // All remaining rows (the recordset is at its end afterwards).
    std::vector<Row> fetchAll();

  private:
    void load();
    std::unique_ptr<Statement> stmt_;
    QVariantList params_;
    int maxRecords_ = 0;
    int read_ = 0;
    bool eof_ = true;
};

// The value of column i of a statement's current row: Null, an integer, a
// double, bytes, or text. Every read of the program takes its values so.
QVariant columnValue(sqlite3_stmt* stmt, int i);

// Jet's TOP n: the first n rows of an ordered result and every further row
// that ties with the n-th on the key columns (positions in the row).
std::vector<Row> topWithTies(Recordset& rs, int n, const std::vector<int>& keyColumns);

}  // namespace orvex::db

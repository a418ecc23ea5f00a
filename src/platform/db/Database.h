#pragma once
// The one connection to the tournament database: a SQLite file opened in place,
// or the SQLite working copy of an Access file (see AccessImport.h).
//
// Text columns are declared COLLATE NOCASE, and every connection puts the
// program's own NOCASE collation and LIKE in place of SQLite's, so that
// names compare without regard to the case of any letter by the one rule of
// platform/text/CaseFold. The Jet functions the queries need are registered
// on the connection: datediff('m', a, b), val(x) and now(), the last from an
// injectable local clock.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace orvex::db {

// A failure of the database; what() is a readable description for the user.
class Error : public std::runtime_error {
  public:
    explicit Error(const QString& message, int code = 0)
        : std::runtime_error(message.toStdString()), code_(code) {}
    QString message() const { return QString::fromStdString(what()); }
    // SQLite's extended result code when SQLite reported the failure, else 0.
    int code() const { return code_; }

  private:
    int code_ = 0;
};

using Clock = std::function<QDateTime()>;
using Row = std::vector<QVariant>;

class Statement;
class Recordset;
class CheckRecord;
struct FileState;

// When opening runs the full check (PRAGMA integrity_check, DatabaseCheck.h).
enum class FullCheck {
    // At every opening: the command-line tools, which run once on a file.
    Always,
    // When the file is not as the record says the program last checked or
    // wrote it: the program's own start, which the upkeep follows with a
    // write at every start.
    WhenChanged,
};

struct OpenOptions {
    FullCheck fullCheck = FullCheck::Always;
    // The record of checked files WhenChanged reads and keeps up to date;
    // without one every opening checks.
    QString checkRecord;
};

class Database {
  public:
    // Opens an existing SQLite file read-write. Never creates a file: a
    // missing, empty, foreign, damaged or locked file raises Error with a
    // description, and nothing is written to it. The full check may rebuild
    // indexes that another tool built under another case rule (that is the
    // one write an opening makes). Access files are not opened here:
    // openDatabaseFile() (AccessImport.h) imports them first.
    static std::unique_ptr<Database> open(const QString& path, const OpenOptions& options = {});

    // Creates a new, empty database file (the sample generator and tests).
    // Fails when a file is already at the path.
    static std::unique_ptr<Database> create(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString path() const { return path_; }
    sqlite3* handle() const { return db_; }

    // The local clock behind now() and datediff(..., now()). Defaults to the
    // system's local time.
    void setClock(Clock clock);
    QDateTime now() const;

    Statement prepare(const QString& sql);
    // Runs one statement (or several separated by ';' when params is empty).
    void execute(const QString& sql, const QVariantList& params = {});
    // Forward-only read of a query; maxRecords 0 means no limit.
    Recordset query(const QString& sql, const QVariantList& params = {}, int maxRecords = 0);
    // The first column of the first row, or a Null QVariant with no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    // Ordinary tables (no views, no SQLite internals), in creation order.
    QStringList tables();
    bool tableExists(const QString& name);
    // Column names of a table in their order.
    QStringList columns(const QString& table);

    // True when the file could be opened for reading only.
    bool isReadOnly() const;
    qint64 lastInsertRowId() const;
    int changes() const;

    // After the program's own writes (Transaction::commit calls it; closing
    // does too): the record of checked files learns the file's new state,
    // unless another connection wrote to the file since it was checked.
    void recordOwnWrites();

    // What a read compares to know whether the file's content may have
    // changed since it last looked: equal versions, nothing was written in
    // between, neither by this connection nor by another. Versions of two
    // connections are never equal.
    struct ContentVersion {
        quint64 connection = 0;
        qint64 ownChanges = 0;
        qint64 othersCommits = 0;
        qint64 schema = 0;  // tables and columns added, altered or dropped
        bool operator==(const ContentVersion&) const = default;
    };
    ContentVersion contentVersion();

  private:
    Database(sqlite3* db, QString path);
    void registerFunctions();
    // Whether every change to the file since the check came from here.
    bool onlyOwnWrites();
    void storeState(const FileState& state);
    // SQLite's file change counter, from the database header.
    std::optional<quint32> changeCounter() const;
    FileState fileState() const;

    sqlite3* db_ = nullptr;
    QString path_;
    Clock clock_;
    // Set by an opening with FullCheck::WhenChanged; dropped once another
    // connection wrote to the file.
    std::unique_ptr<CheckRecord> record_;
    QString recordKey_;
    qint64 dataVersion_ = 0;
    quint64 serial_ = 0;
};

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

// Rolls back unless committed.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Database& db_;
    bool done_ = false;
};

// Jet's TOP n: the first n rows of an ordered result and every further row
// that ties with the n-th on the key columns (positions in the row).
std::vector<Row> topWithTies(Recordset& rs, int n, const std::vector<int>& keyColumns);

// A LIKE pattern that matches text starting with prefix, with '%', '_' and
// the escape character '\' escaped; use with "LIKE ? ESCAPE '\'".
QString likePrefix(const QString& prefix);

// A condition on a text column with its bound values in order, in
// parentheses, to join into a WHERE clause.
struct Condition {
    QString sql;
    QVariantList params;
};

// "column LIKE pattern [ESCAPE escape]" under the program's case rule,
// written so that SQLite can read an index on the column. The program's own
// LIKE is a function SQLite knows nothing of, so a LIKE alone scans the whole
// table; the literal start of the pattern (its characters before the first
// '%' or '_') bounds an index range under the NOCASE collation, and the LIKE
// stays as the filter within it, so that exactly the rows the LIKE takes
// match. Meant for columns of text (TEXT affinity, as every name column
// is): a BLOB, which LIKE reads as text, sorts above every text and so
// outside a range with an upper end. column is SQL text ("tournament",
// "[TEAM A]"); a null escape means none.
Condition likeMatch(const QString& column, const QString& pattern, QChar escape = QChar());
// The column's texts that begin with prefix, in any case; the prefix's own
// '%', '_' and '\' stand for themselves.
Condition prefixMatch(const QString& column, const QString& prefix);

// A table or column name as a quoted SQL identifier ("Order Details").
QString quotedName(const QString& name);

// True when name is a monthly ranking column ('R' and four digits, any case).
bool isMonthColumn(const QString& name);

// Dates as stored: 'YYYY-MM-DD', with ' HH:MM:SS' when the time is not midnight.
QString toStoredDate(const QDateTime& dt);
QDateTime fromStoredDate(const QString& text);

}  // namespace orvex::db

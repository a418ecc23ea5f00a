/*
 * Runs SQL through prepared SQLite statements and offers the results as a forward cursor over
 * rows. A statement is prepared on construction, bound from index 1, then stepped; an SQLite
 * failure in preparing, binding or stepping leaves as an Error through one function. The cursor
 * owns its statement and its parameters, so it can rewind by running the query again, and it
 * stands on the first row as soon as it is built. The helpers at the end read a whole result, or
 * its first rows with their ties, through that cursor.
 */
#include "platform/db/Statement.h"

#include <sqlite3.h>

#include "platform/db/Database.h"
#include "platform/text/CaseFold.h"

namespace orvex::db {


Statement::Statement(Database& db, const QString& sql) : db_(&db), sql_(sql) {
    QByteArray utf8 = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db.handle(), utf8.constData(), static_cast<int>(utf8.size()),
                                &stmt_, nullptr);
    // A failed prepare leaves stmt_ null, so nothing leaks although the destructor does not run
    // after this throw.
    if (rc != SQLITE_OK) fail(rc);
}

Statement::~Statement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), sql_(std::move(other.sql_)) {
    // Only one object may finalize the handle; the emptied one skips it in its destructor.
    other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        if (stmt_) sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = other.stmt_;
        sql_ = std::move(other.sql_);
        other.stmt_ = nullptr;
    }
    return *this;
}

// The message is the connection's latest, so this must run before any other SQLite call on it.
void Statement::fail(int rc) const { throw Error(sqliteMessage(db_->handle(), rc), rc); }

// The variant's type picks the storage class, and so how SQLite compares the value: the number 5
// binds as an integer, the string "5" as text.
void Statement::bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (value.typeId()) {
            case QMetaType::Bool:
                // Jet's yes/no: -1 and 0.
                rc = sqlite3_bind_int(stmt_, index, value.toBool() ? -1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Long:
                rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt_, index, value.toDouble());
                break;
            case QMetaType::QDate:
                // The encoded text is a temporary that dies with this call, so SQLITE_TRANSIENT
                // makes SQLite copy it first; -1 means the length runs to the terminating zero.
                rc = sqlite3_bind_text(
                    stmt_, index,
                    value.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8().constData(), -1,
                    SQLITE_TRANSIENT);
                break;
            case QMetaType::QDateTime:
                rc = sqlite3_bind_text(stmt_, index,
                                       toStoredDate(value.toDateTime()).toUtf8().constData(), -1,
                                       SQLITE_TRANSIENT);
                break;
            case QMetaType::QByteArray: {
                // Bytes stay bytes (value() reads a BLOB back as QByteArray).
                QByteArray bytes = value.toByteArray();
                rc = sqlite3_bind_blob64(stmt_, index, bytes.constData(),
                                         static_cast<sqlite3_uint64>(bytes.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            default: {
                QByteArray text = value.toString().toUtf8();
                rc = sqlite3_bind_text(stmt_, index, text.constData(),
                                       static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
        }
    }
    if (rc != SQLITE_OK) fail(rc);
}

// SQLite numbers parameters from 1, the list from 0. Parameters beyond the list's end keep what
// they had.
void Statement::bindAll(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) bind(i + 1, values[i]);
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(rc);
}

// Bindings survive a reset. The return code is left aside because it only repeats the failure of
// the last step.
void Statement::reset() { sqlite3_reset(stmt_); }

void Statement::run() {
    while (step()) {
    }
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

QString Statement::columnName(int i) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, i));
}

int Statement::columnIndex(const QString& name) const {
    const int n = columnCount();
    // Names compare without regard to case, and of two columns with the same name the first wins.
    for (int i = 0; i < n; ++i)
        if (columnName(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant columnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, i)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(stmt, i));
        case SQLITE_BLOB:
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                                       sqlite3_column_bytes(stmt, i)));
        default:
            return QVariant(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                  sqlite3_column_bytes(stmt, i)));
    }
}

QVariant Statement::value(int i) const { return columnValue(stmt_, i); }

QVariant Statement::value(const QString& name) const {
    int i = columnIndex(name);
    if (i < 0) throw Error(QStringLiteral("The result has no field '%1'.").arg(name));
    return value(i);
}


Recordset::Recordset(Database& db, const QString& sql, const QVariantList& params, int maxRecords)
    : stmt_(std::make_unique<Statement>(db, sql)), params_(params), maxRecords_(maxRecords) {
    load();
}

// SQLite refuses to bind on a statement that is still running, so the reset comes first. Stepping
// at once tells an empty result from the start: eof_ is then true and read_ stays 0.
void Recordset::load() {
    stmt_->reset();
    stmt_->bindAll(params_);
    read_ = 0;
    eof_ = !stmt_->step();
    if (!eof_) read_ = 1;
}

void Recordset::moveNext() {
    if (!stmt_) throw Error(QStringLiteral("The recordset is closed."));
    if (eof_) throw Error(QStringLiteral("Either BOF or EOF is True."));
    // read_ counts the current row too. With a limit of 2, the first move steps to row 2 and the
    // second ends here without stepping. A limit of 0 or less means none.
    if (maxRecords_ > 0 && read_ >= maxRecords_) {
        eof_ = true;
        return;
    }
    eof_ = !stmt_->step();
    if (!eof_) ++read_;
}

void Recordset::moveFirst() {
    if (!stmt_) throw Error(QStringLiteral("The recordset is closed."));
    load();
}

// Ends the query; afterwards moves and field reads throw, while the field count is 0.
void Recordset::close() {
    stmt_.reset();
    eof_ = true;
}

int Recordset::fieldCount() const { return stmt_ ? stmt_->columnCount() : 0; }

QString Recordset::fieldName(int i) const { return stmt_ ? stmt_->columnName(i) : QString(); }

QVariant Recordset::field(int i) const {
    if (!stmt_ || eof_) throw Error(QStringLiteral("Either BOF or EOF is True."));
    return stmt_->value(i);
}

QVariant Recordset::field(const QString& name) const {
    if (!stmt_ || eof_) throw Error(QStringLiteral("Either BOF or EOF is True."));
    return stmt_->value(name);
}

Row Recordset::row() const {
    Row out;
    const int n = fieldCount();
    out.reserve(n);
    for (int i = 0; i < n; ++i) out.push_back(field(i));
    return out;
}

// Starts at the current row, not the first, and leaves the cursor at the end, so a second call
// returns nothing until moveFirst().
std::vector<Row> Recordset::fetchAll() {
    std::vector<Row> rows;
    while (!eof()) {
        rows.push_back(row());
        moveNext();
    }
    return rows;
}

namespace {
bool sameKey(const Row& a, const Row& b, const std::vector<int>& keys) {
    for (int k : keys) {
        const QVariant& x = a[static_cast<size_t>(k)];
        const QVariant& y = b[static_cast<size_t>(k)];
        // Two nulls count as equal here, unlike in SQL's =, so rows without a key value tie with
        // each other.
        if (x.isNull() != y.isNull()) return false;
        if (x.isNull()) continue;
        // One text side is enough to compare both as names under the program's case rule;
        // otherwise numbers compare as doubles, so 3 and 3.0 tie.
        if (x.typeId() == QMetaType::QString || y.typeId() == QMetaType::QString) {
            if (!text::sameName(x.toString(), y.toString())) return false;
        } else if (x.toDouble() != y.toDouble()) {
            return false;
        }
    }
    return true;
}
}  // namespace

// Rows must arrive sorted by the key columns, since ties are sought only next to the last row
// kept. With n = 2 and keys 9, 7, 7, 5 the result is 9, 7, 7: the third row equals the second, and
// 5 ends the loop, with the cursor left on it. Without key columns every row ties.
std::vector<Row> topWithTies(Recordset& rs, int n, const std::vector<int>& keyColumns) {
    std::vector<Row> rows;
    if (n <= 0) return rows;
    while (!rs.eof()) {
        Row r = rs.row();
        if (static_cast<int>(rows.size()) >= n && !sameKey(rows.back(), r, keyColumns)) break;
        rows.push_back(std::move(r));
        rs.moveNext();
    }
    return rows;
}

}  // namespace orvex::db

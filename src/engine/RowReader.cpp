/*
 * Steps one prepared statement through its result and turns columns into numbers or interned keys,
 * branching on the type SQLite reports so that common types need no QVariant. A reader is
 * constructed, bound if its SQL has a parameter, then advanced with next() before each row's
 * columns are read.
 */
#include "engine/RowReader.h"

#include "platform/text/Numbers.h"

namespace orvex::engine {

std::optional<double> numberOf(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::QString) return text::parseNumber(v.toString());
    bool ok = false;
    double d = v.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

RowReader::RowReader(db::Database& conn, const char* sql) : db_(conn.handle()) {
    // A constructor that throws gets no destructor call; nothing leaks, because a failed prepare
    // leaves stmt_ null.
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) fail();
}

RowReader::~RowReader() { sqlite3_finalize(stmt_); }

void RowReader::bind(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // bind() returns.
    if (sqlite3_bind_text(stmt_, 1, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        fail();
}

bool RowReader::next() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail();
    return false;
}

QVariant RowReader::value(int i) const { return db::columnValue(stmt_, i); }

std::optional<double> RowReader::number(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_column_int64(stmt_, i));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt_, i);
        default:
            // Text takes the slower way through numberOf, so a numeric text still counts.
            return numberOf(value(i));
    }
}

KeyTable::Interned RowReader::intern(KeyTable& table, int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_TEXT:
            return table.intern(utf8(i), sqlite3_column_bytes(stmt_, i));
        default:
            return table.intern(value(i).toString());
    }
}

void RowReader::fail() const { throw db::Error(QString::fromUtf8(sqlite3_errmsg(db_))); }

}  // namespace orvex::engine

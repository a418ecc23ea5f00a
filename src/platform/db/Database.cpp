#include "platform/db/Database.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <string>

#include "platform/db/DatabaseCheck.h"
#include "platform/text/CaseFold.h"

namespace orvex::db {

namespace {

QString sqliteMessage(sqlite3* db, int rc) {
    if (db) return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}

// --- Jet functions ---------------------------------------------------------

// Months between two dates as Jet's datediff('m', a, b) counts them: the
// number of month boundaries crossed, so the last day of a month and the
// first of the next are one month apart.
int monthIndex(const QString& text, bool* ok) {
    // 'YYYY-MM-DD...' as stored; anything else is not a date.
    static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{2})"));
    auto m = re.match(text.trimmed());
    if (!m.hasMatch()) {
        *ok = false;
        return 0;
    }
    *ok = true;
    return m.captured(1).toInt() * 12 + m.captured(2).toInt() - 1;
}

void fnDatediff(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 3) return sqlite3_result_error(ctx, "datediff takes 3 arguments", -1);
    for (int i = 0; i < 3; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const char* interval = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    if (!interval || (std::strcmp(interval, "m") != 0 && std::strcmp(interval, "M") != 0))
        return sqlite3_result_error(ctx, "datediff supports the interval 'm' only", -1);
    bool okA = false, okB = false;
    int a = monthIndex(
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[1]))), &okA);
    int b = monthIndex(
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[2]))), &okB);
    if (!okA || !okB) return sqlite3_result_error(ctx, "datediff: not a date", -1);
    sqlite3_result_int(ctx, b - a);
}

// Jet's val(): the number at the start of a text, 0 when there is none.
void fnVal(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 1) return sqlite3_result_error(ctx, "val takes 1 argument", -1);
    switch (sqlite3_value_type(argv[0])) {
        case SQLITE_NULL:
            return sqlite3_result_null(ctx);
        case SQLITE_INTEGER:
            return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
        case SQLITE_FLOAT:
            return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
        default:
            break;
    }
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    static const QRegularExpression re(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    auto m = re.match(text);
    if (!m.hasMatch()) return sqlite3_result_int(ctx, 0);
    double v = m.captured(0).toDouble();
    if (v == std::floor(v) && std::fabs(v) < 9.0e15)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(v));
    else
        sqlite3_result_double(ctx, v);
}

// --- The case rule ----------------------------------------------------------

int collateNames(void*, int aSize, const void* a, int bSize, const void* b) {
    return text::compareNamesUtf8(static_cast<const char*>(a), aSize, static_cast<const char*>(b),
                                  bSize);
}

// like(pattern, text[, escape]): SQLite's LIKE under the program's rule.
void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int patternSize = sqlite3_value_bytes(argv[0]);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const int textSize = sqlite3_value_bytes(argv[1]);
    if (patternSize >
        sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1))
        return sqlite3_result_error(ctx, "LIKE or GLOB pattern too complex", -1);
    char32_t escape = 0;
    if (argc == 3) {
        // One character, as SQLite requires of ESCAPE; nearly always one
        // ASCII byte, which needs no decoding.
        const auto* e = reinterpret_cast<const char*>(sqlite3_value_text(argv[2]));
        const int eSize = sqlite3_value_bytes(argv[2]);
        if (eSize == 1 && static_cast<unsigned char>(e[0]) < 0x80) {
            escape = static_cast<unsigned char>(e[0]);
        } else {
            const QList<uint> characters = QString::fromUtf8(e, eSize).toUcs4();
            if (characters.size() != 1)
                return sqlite3_result_error(ctx, "ESCAPE expression must be a single character",
                                            -1);
            escape = characters.front();
        }
    }
    sqlite3_result_int(ctx, text::likeUtf8(pattern, patternSize, text, textSize, escape) ? 1 : 0);
}

void fnNow(sqlite3_context* ctx, int, sqlite3_value**) {
    auto* db = static_cast<Database*>(sqlite3_user_data(ctx));
    QByteArray text = db->now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    sqlite3_result_text(ctx, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// --- Opening -----------------------------------------------------------------

// The program, and each tool, uses its one connection on one thread: SQLite
// need not lock the connection around every call (its "serialized" mode),
// which costs a plain read of the tables a sixth of its time.
constexpr int kOneThread = SQLITE_OPEN_NOMUTEX;

// The page cache of the work after opening, in KiB. SQLite's default of
// 2 MiB no longer holds added_players at 10,000 players, and the record
// holders' ordered reads then read its pages again from the file for every
// record; 16 MiB holds it and the rankings with their index for twice that
// many players, and keeps the recalculation of 10,000 players well under
// 100 MiB. The opening's full check runs with the default: reading every
// page once, it gains nothing from a larger cache and runs slower with one.
constexpr int kWorkingCacheKiB = 16 * 1024;

void useWorkingCache(Database& db) {
    db.execute(QStringLiteral("PRAGMA cache_size = -%1").arg(kWorkingCacheKiB));
}

// Before SQLite's first use in the process: no count of the memory it
// uses, which the program never asks for and which SQLite keeps under a
// lock around every allocation. Called before every opening; it takes
// effect once, before SQLite starts (later calls change nothing).
void setUpSqlite() {
    static const bool done = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)done;
}

bool hasSqliteHeader(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray head = f.read(16);
    return head == QByteArray("SQLite format 3\0", 16);
}

}  // namespace

// --- Database ----------------------------------------------------------------

Database::Database(sqlite3* db, QString path) : db_(db), path_(std::move(path)) {
    static std::atomic<quint64> opened{0};
    serial_ = ++opened;
    try {
        registerFunctions();
    } catch (...) {
        sqlite3_close_v2(db_);
        throw;
    }
    sqlite3_busy_timeout(db_, 1500);
    sqlite3_extended_result_codes(db_, 1);
}

Database::~Database() {
    if (!db_) return;
    // Closing may still write (a checkpoint of a write-ahead log): the
    // state recorded is the one the file keeps once closed.
    const bool own = record_ && onlyOwnWrites();
    // The change counter stays as it is when the file is closed.
    const std::optional<quint32> counter = own ? changeCounter() : std::nullopt;
    sqlite3_close_v2(db_);
    if (own) storeState(FileState::of(path_, counter));
}

std::optional<quint32> Database::changeCounter() const {
    // Read through SQLite's own handle of the file (see FileState::of).
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return std::nullopt;
    unsigned char bytes[4] = {};
    if (file->pMethods->xRead(file, bytes, 4, 24) != SQLITE_OK) return std::nullopt;
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 |
           quint32(bytes[3]);
}

FileState Database::fileState() const { return FileState::of(path_, changeCounter()); }

void Database::storeState(const FileState& state) {
    if (!record_->holds(recordKey_, state)) record_->store(recordKey_, state);
}

bool Database::onlyOwnWrites() {
    // data_version changes when another connection, of this process or
    // another, commits to the file; never for this connection's own writes.
    try {
        return scalar(QStringLiteral("PRAGMA data_version")).toLongLong() == dataVersion_;
    } catch (const Error&) {
        return false;
    }
}

Database::ContentVersion Database::contentVersion() {
    // data_version moves with the commits of other connections, the count
    // of changes with the rows this one wrote, the schema's version with
    // any change of tables or columns (which the count of rows misses).
    return {serial_, static_cast<qint64>(sqlite3_total_changes64(db_)),
            scalar(QStringLiteral("PRAGMA data_version")).toLongLong(),
            scalar(QStringLiteral("PRAGMA schema_version")).toLongLong()};
}

void Database::recordOwnWrites() {
    if (!record_) return;
    // The state first: a write that lands between the two is then seen by
    // the question that follows, and the record is left alone.
    const FileState state = fileState();
    if (!onlyOwnWrites()) {
        record_.reset();
        return;
    }
    storeState(state);
}

std::unique_ptr<Database> Database::open(const QString& path, const OpenOptions& options) {
    if (path.isEmpty()) throw Error(QStringLiteral("No database file was given."));
    QFileInfo info(path);
    if (!info.exists()) throw Error(QStringLiteral("The file '%1' does not exist.").arg(path));
    if (!info.isFile()) throw Error(QStringLiteral("'%1' is not a file.").arg(path));
    if (!info.isReadable()) throw Error(QStringLiteral("The file '%1' cannot be read.").arg(path));
    if (info.size() == 0) throw Error(QStringLiteral("The file '%1' is empty.").arg(path));
    if (!hasSqliteHeader(path))
        throw Error(
            QStringLiteral("The file '%1' is not a database this program can read.").arg(path));

    setUpSqlite();
    sqlite3* raw = nullptr;
    // No SQLITE_OPEN_CREATE: a path that vanished meanwhile is an error, never a new file.
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                             SQLITE_OPEN_READWRITE | kOneThread, nullptr);
    if (rc != SQLITE_OK) {
        QString msg = sqliteMessage(raw, rc);
        sqlite3_close_v2(raw);
        throw Error(QStringLiteral("The database '%1' could not be opened: %2").arg(path, msg));
    }
    std::unique_ptr<Database> db(new Database(raw, path));
    try {
        // A file that is no database, or whose schema cannot be read, fails
        // here rather than in the middle of a view.
        db->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        // Another program holding a write lock would make every later write
        // fail; find out now. BEGIN IMMEDIATE writes nothing to the file. A
        // read-only file opens (for reading) and its writers report it later.
        if (!db->isReadOnly()) {
            db->execute(QStringLiteral("BEGIN IMMEDIATE"));
            db->execute(QStringLiteral("ROLLBACK"));
        }
        std::unique_ptr<CheckRecord> record;
        if (options.fullCheck == FullCheck::WhenChanged && !options.checkRecord.isEmpty())
            record = std::make_unique<CheckRecord>(options.checkRecord);
        const QString key = QFileInfo(path).canonicalFilePath();
        db->dataVersion_ = db->scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
        if (!record || !record->holds(key, db->fileState())) {
            checkWholeDatabase(*db);
            if (record) {
                db->record_ = std::move(record);
                db->recordKey_ = key;
                db->recordOwnWrites();
            }
        } else {
            db->record_ = std::move(record);
            db->recordKey_ = key;
        }
        useWorkingCache(*db);
        } catch (const Error& e) {
        throw Error(
            QStringLiteral("The database '%1' could not be opened: %2").arg(path, e.message()),
            e.code());
    }
    return db;
}

std::unique_ptr<Database> Database::create(const QString& path) {
    if (QFileInfo::exists(path))
        throw Error(QStringLiteral("The file '%1' already exists.").arg(path));
    setUpSqlite();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOneThread, nullptr);
    if (rc != SQLITE_OK) {
        QString msg = sqliteMessage(raw, rc);
        sqlite3_close_v2(raw);
        throw Error(QStringLiteral("The database '%1' could not be created: %2").arg(path, msg));
    }
    std::unique_ptr<Database> db(new Database(raw, path));
    useWorkingCache(*db);
    return db;
}

void Database::registerFunctions() {
    const int flags = SQLITE_UTF8;
    // Names, countries and tournaments compare without regard to the case of
    // any letter, by the one rule of platform/text/CaseFold: every character
    // replaced by its simple Unicode case fold, then ordered by code point.
    // It takes the place of SQLite's own NOCASE (A-Z only) for every column
    // and index declared COLLATE NOCASE, and of its LIKE (ASCII only). The
    // name stays NOCASE so that the sqlite3 command line and other tools
    // still read the file, with their own NOCASE; indexes they build or
    // change are rebuilt under this rule when the file is next checked
    // (DatabaseCheck.h).
    int rc =
        sqlite3_create_collation_v2(db_, "NOCASE", SQLITE_UTF8, nullptr, collateNames, nullptr);
    for (int args : {2, 3})
        if (rc == SQLITE_OK)
            rc = sqlite3_create_function_v2(db_, "like", args,
                                            flags | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                            nullptr, fnLike, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw Error(QStringLiteral("The letter-case rule cannot be set up: %1")
                        .arg(sqliteMessage(db_, rc)));
    sqlite3_create_function_v2(db_, "datediff", 3, flags | SQLITE_DETERMINISTIC, this, fnDatediff,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db_, "val", 1, flags | SQLITE_DETERMINISTIC, this, fnVal, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(db_, "now", 0, flags, this, fnNow, nullptr, nullptr, nullptr);
}

void Database::setClock(Clock clock) { clock_ = std::move(clock); }

QDateTime Database::now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }

Statement Database::prepare(const QString& sql) { return Statement(*this, sql); }

void Database::execute(const QString& sql, const QVariantList& params) {
    if (params.isEmpty() && sql.contains(QLatin1Char(';'))) {
        char* err = nullptr;
        int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            QString msg = err ? QString::fromUtf8(err) : sqliteMessage(db_, rc);
            sqlite3_free(err);
            throw Error(msg, sqlite3_extended_errcode(db_));
        }
        return;
    }
    Statement st(*this, sql);
    st.bindAll(params);
    st.run();
}

Recordset Database::query(const QString& sql, const QVariantList& params, int maxRecords) {
    return Recordset(*this, sql, params, maxRecords);
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) {
    Statement st(*this, sql);
    st.bindAll(params);
    if (!st.step()) return {};
    return st.value(0);
}

QStringList Database::tables() {
    QStringList out;
    Statement st(*this,
                 QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' "
                                "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    while (st.step()) out << st.value(0).toString();
    return out;
}

bool Database::tableExists(const QString& name) {
    Statement st(
        *this,
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"));
    st.bind(1, name);
    return st.step();
}

QStringList Database::columns(const QString& table) {
    Statement st(*this, QStringLiteral("SELECT * FROM %1 WHERE 0").arg(quotedName(table)));
    QStringList out;
    for (int i = 0; i < st.columnCount(); ++i) out << st.columnName(i);
    return out;
}

bool Database::isReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

qint64 Database::lastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

int Database::changes() const { return sqlite3_changes(db_); }

// --- Statement ---------------------------------------------------------------

Statement::Statement(Database& db, const QString& sql) : db_(&db), sql_(sql) {
    QByteArray utf8 = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db.handle(), utf8.constData(), static_cast<int>(utf8.size()),
                                &stmt_, nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

Statement::~Statement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), sql_(std::move(other.sql_)) {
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

void Statement::fail(int rc) const { throw Error(sqliteMessage(db_->handle(), rc), rc); }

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

void Statement::bindAll(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) bind(i + 1, values[i]);
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(rc);
}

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

// --- Recordset ---------------------------------------------------------------

Recordset::Recordset(Database& db, const QString& sql, const QVariantList& params, int maxRecords)
    : stmt_(std::make_unique<Statement>(db, sql)), params_(params), maxRecords_(maxRecords) {
    load();
}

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

std::vector<Row> Recordset::fetchAll() {
    std::vector<Row> rows;
    while (!eof()) {
        rows.push_back(row());
        moveNext();
    }
    return rows;
}

// --- Transaction ---------------------------------------------------------------

Transaction::Transaction(Database& db) : db_(db) { db_.execute(QStringLiteral("BEGIN")); }

Transaction::~Transaction() {
    if (!done_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    db_.execute(QStringLiteral("COMMIT"));
    done_ = true;
    db_.recordOwnWrites();
}

// --- helpers -------------------------------------------------------------------

namespace {
bool sameKey(const Row& a, const Row& b, const std::vector<int>& keys) {
    for (int k : keys) {
        const QVariant& x = a[static_cast<size_t>(k)];
        const QVariant& y = b[static_cast<size_t>(k)];
        if (x.isNull() != y.isNull()) return false;
        if (x.isNull()) continue;
        if (x.typeId() == QMetaType::QString || y.typeId() == QMetaType::QString) {
            if (!text::sameName(x.toString(), y.toString())) return false;
        } else if (x.toDouble() != y.toDouble()) {
            return false;
        }
    }
    return true;
}
}  // namespace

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

QString likePrefix(const QString& prefix) {
    QString out;
    out.reserve(prefix.size() + 1);
    for (QChar c : prefix) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('%');
    return out;
}

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

// The least character above the folded character c that the collation reads
// as itself, 0 when there is none. The collation orders texts by their
// folded characters, and reads bytes that are no UTF-8 above every
// character, so a text that begins with the folded c sorts below every text
// whose character there is this one or greater.
char32_t nextFoldedCharacter(char32_t c) {
    for (char32_t next = c + 1; next <= kLastCodePoint; ++next) {
        if (QChar::isSurrogate(next)) continue;
        if (text::foldCodePoint(next) == next) return next;
    }
    return 0;
}

}  // namespace

Condition likeMatch(const QString& column, const QString& pattern, QChar escape) {
    Condition c{column + QStringLiteral(" like ?"), {pattern}};
    if (!escape.isNull()) {
        c.sql += QStringLiteral(" escape ?");
        c.params << QString(escape);
    }
    // The pattern's characters as the LIKE reads them: its UTF-8 bytes as
    // bound, decoded. Its literal start runs to the first wildcard that is
    // not escaped.
    const QList<uint> characters = QString::fromUtf8(pattern.toUtf8()).toUcs4();
    std::u32string start;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        char32_t ch = characters[i];
        if (!escape.isNull() && ch == escape.unicode()) {
            if (++i == characters.size()) break;
            ch = characters[i];
        } else if (ch == U'%' || ch == U'_') {
            break;
        }
        start += ch;
    }
    if (start.empty()) return {QLatin1Char('(') + c.sql + QLatin1Char(')'), c.params};

    // Every text that begins with start (its folded characters) lies from
    // start itself up to, not including, start with its last character
    // replaced by the next folded one; when that character has no next one
    // (the greatest code point), the one before it is raised instead. A start
    // of greatest code points alone has no upper end.
    std::u32string end = start;
    while (!end.empty()) {
        const char32_t next = nextFoldedCharacter(text::foldCodePoint(end.back()));
        if (next != 0) {
            end.back() = next;
            break;
        }
        end.pop_back();
    }
    // The explicit collation keeps the range under the case rule also on a
    // column declared without it (no index serves it there).
    QString sql = QLatin1Char('(') + column + QStringLiteral(" >= ? collate nocase and ");
    QVariantList params{QString::fromStdU32String(start)};
    if (!end.empty()) {
        sql += column + QStringLiteral(" < ? collate nocase and ");
        params << QString::fromStdU32String(end);
    }
    return {sql + c.sql + QLatin1Char(')'), params + c.params};
}

Condition prefixMatch(const QString& column, const QString& prefix) {
    return likeMatch(column, likePrefix(prefix), QLatin1Char('\\'));
}

QString quotedName(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool isMonthColumn(const QString& name) {
    if (name.size() != 5) return false;
    if (name[0] != QLatin1Char('R') && name[0] != QLatin1Char('r')) return false;
    for (int i = 1; i < 5; ++i)
        if (name[i] < QLatin1Char('0') || name[i] > QLatin1Char('9')) return false;
    return true;
}

QString toStoredDate(const QDateTime& dt) {
    if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime fromStoredDate(const QString& text) {
    QString t = text.trimmed();
    QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return dt;
}

}  // namespace orvex::db

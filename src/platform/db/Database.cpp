#include "platform/db/Database.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <atomic>

#include "platform/db/ConnectionFunctions.h"
#include "platform/db/DatabaseCheck.h"

namespace orvex::db {

namespace {

// The program, and each tool, uses its one connection on one thread: SQLite
// need not lock the connection around every call (its "serialized" mode),
// which costs a plain read of the tables a sixth of its time.
constexpr int kOneThread = SQLITE_OPEN_NOMUTEX;

// The page cache of the work after opening, in KiB. SQLite's default of
// 2 MiB does not hold added_players at 10,000 players, and the record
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


Database::Database(sqlite3* db, QString path) : db_(db), path_(std::move(path)) {
    static std::atomic<quint64> opened{0};
    serial_ = ++opened;
    try {
        registerConnectionFunctions(db_, *this);
    } catch (...) {
        sqlite3_close_v2(db_);
        throw;
    }
    sqlite3_rollback_hook(
        db_, [](void* self) { ++static_cast<Database*>(self)->rollbacks_; }, this);
    // Another program's commit, or its read, holds the file for a moment:
    // a read or a write waits for it up to the busy timeout, and fails with
    // "database is locked" only past it. A commit on a busy disk can take a
    // second or more.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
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
            scalar(QStringLiteral("PRAGMA schema_version")).toLongLong(), rollbacks_};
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

}  // namespace orvex::db

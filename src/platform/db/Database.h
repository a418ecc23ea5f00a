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
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/db/Error.h"
#include "platform/db/PrefixMatch.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/db/Values.h"

struct sqlite3;

namespace orvex::db {

using Clock = std::function<QDateTime()>;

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

    // How long a read or a write waits for another program's lock on the
    // file before it fails.
    static constexpr int kBusyTimeoutMs = 5000;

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
        // Transactions rolled back: what was read inside one may hold rows
        // that never came to be.
        quint64 rollbacks = 0;
        bool operator==(const ContentVersion&) const = default;
    };
    ContentVersion contentVersion();

    // What reads keep of their results while the file stays as it was
    // (reads/KeptRead.h): one T for each type T asked for, made the first
    // time. It belongs to this connection and goes with it, so nothing kept
    // outlives the connection it was read on.
    template <class T>
    T& kept() {
        std::shared_ptr<void>& slot = kept_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

  private:
    Database(sqlite3* db, QString path);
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
    quint64 rollbacks_ = 0;
    std::unordered_map<std::type_index, std::shared_ptr<void>> kept_;
};

}  // namespace orvex::db

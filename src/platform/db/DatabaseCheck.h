#pragma once
// The full check of a database file, and the record that spares it when
// the file has not changed.
//
// PRAGMA integrity_check reads every page and compares every index with its
// table, which takes a while on a large file. The program runs it when the
// file is not as it last checked or wrote it: the record holds, for each
// database, the state of the file at that moment (size, modification and
// status-change times to the nanosecond, inode, SQLite's file change
// counter, and the write-ahead log beside it, if any). The settings stamp's
// day cannot serve: the upkeep writes the file at every start.
//
// The check is made under the program's case rule (platform/text/CaseFold).
// An index on a NOCASE column built by another tool, under SQLite's own
// NOCASE, may look out of order under that rule without being damaged: such
// an index is compared with its table independently of order, and rebuilt
// (REINDEX) when it holds exactly the table's entries; one that disagrees
// with its table is damage. A read-only file cannot be rebuilt: it is
// refused with a message that says so, rather than read through indexes
// that would miss names.

#include <QString>
#include <optional>

namespace orvex::db {

class Database;

// What tells a database file apart from its earlier self.
struct FileState {
    qint64 size = -1;  // -1: the file cannot be read
    qint64 modifiedNs = 0;
    qint64 statusChangedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    quint32 changeCounter = 0;  // bytes 24 to 27 of the database header
    qint64 walSize = -1;        // -1: no "<file>-wal"
    qint64 walModifiedNs = 0;
    bool operator==(const FileState&) const = default;

    // The state of the file at path with the change counter read by the
    // connection (Database::fileState), no state (size -1) without one. The
    // file is looked at with stat() alone: opening and closing a descriptor
    // of its own would drop the locks SQLite holds on it.
    static FileState of(const QString& path, std::optional<quint32> changeCounter);
};

// The states of the database files the program checked or wrote last,
// kept in one small file of the program's own (replaced whole when it
// changes, so a link or a named pipe at its name is replaced, never written
// through). Only a regular file of a sane size is read: a record that
// cannot be read (a named pipe, a device, a huge or damaged file) holds
// nothing, one that cannot be written is left as it was; either way the
// next opening checks again.
class CheckRecord {
  public:
    explicit CheckRecord(QString file);
    QString file() const { return file_; }
    bool holds(const QString& database, const FileState& state) const;
    void store(const QString& database, const FileState& state);

  private:
    QString file_;
};

// Runs the full check on db and rebuilds the NOCASE indexes that another
// rule built; raises Error with the damage found (nothing written then).
void checkWholeDatabase(Database& db);

// How many full checks this process ran (a test sees from it whether an
// opening checked).
int fullChecksRun();

}  // namespace orvex::db

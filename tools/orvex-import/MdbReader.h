#pragma once
// Reads the user tables of a Jet/ACE (Access) file through mdbtools' libmdb,
// one row at a time, as the values the SQLite working copy stores.
//
// libmdb trusts the file: a damaged one can make it crash or loop. That is
// why only this tool links it, and the program runs the tool in a child
// process under a time limit.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace orvex::mdbimport {

class ReadError : public std::runtime_error {
  public:
    explicit ReadError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// How a column is stored in the copy.
enum class Storage { Integer, Real, Text, Date, Blob };

struct Column {
    QString name;
    Storage storage = Storage::Text;
};

struct Table {
    QString name;
    std::vector<Column> columns;
    long long rowCount = 0;  // as the file's table definition gives it
};

class MdbReader {
  public:
    // Opens the file read-only; raises ReadError when it is not a readable
    // Jet/ACE file, or is damaged: cut short, its catalogue empty or
    // unreadable, or a page libmdb reports it cannot read.
    explicit MdbReader(const QString& path);
    ~MdbReader();
    MdbReader(const MdbReader&) = delete;
    MdbReader& operator=(const MdbReader&) = delete;

    // The user tables (no system tables, no linked tables), in catalogue order.
    QStringList tableNames() const { return tables_; }

    // Reads one table whole: first its definition, then every row in stored
    // order, each as one QVariant per column (Null for a missing value).
    // Raises ReadError when the table cannot be read, when libmdb reports a
    // page or row of it it cannot read, or when fewer or more rows arrive
    // than its definition counts.
    void readTable(const QString& name, const std::function<void(const Table&)>& onDefinition,
                   const std::function<void(const std::vector<QVariant>&)>& onRow);

  private:
    // Raises ReadError when libmdb reported a page or row it could not read.
    void failOnDamage();

    class Reports;
    std::unique_ptr<Reports> reports_;  // outlives the handle: libmdb may report when closing
    struct Handle;
    std::unique_ptr<Handle> h_;
    QString path_;
    QStringList tables_;
};

}  // namespace orvex::mdbimport

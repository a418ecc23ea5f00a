#pragma once
// Helpers shared by the tests: fresh temporary folders, the fixtures folder,
// the tools' folder, a small database built from SQL, and the titles of
// the messages shown.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "platform/db/Database.h"
#include "platform/dialogs/Dialogs.h"

namespace orvex::test {

// The public fixtures (../shared/fixtures), read in place, never copied.
QString fixturesDir();
// Where the build puts the program and its tools.
QString binDir();

// A fresh, removed-afterwards folder.
class TempDir {
  public:
    TempDir();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

  private:
    QTemporaryDir dir_;
};

// A new SQLite database at path, with the statements of sql run on it.
std::unique_ptr<db::Database> makeDatabase(const QString& path, const QString& sql = {});

QByteArray readAll(const QString& path);

// Runs sql on the file as another tool would: SQLite alone, with its own
// NOCASE and LIKE, none of the program's.
void writeWithSqlitesOwnRule(const QString& path, const QString& sql);
// Runs change on the file behind the back of one of its indexes, as a
// flipped bit in an index page would leave it: the index keeps the entries
// it had, and disagrees with its table.
void changeBehindTheIndex(const QString& path, const QString& index, const QString& change);

// Makes a file read-only for this process, also for root (which ignores the
// permission bits): the immutable attribute, taken off again at the end.
class ReadOnlyFile {
  public:
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    bool ok() const { return ok_; }

  private:
    QByteArray path_;
    bool ok_ = false;
    bool immutable_ = false;
};

// The titles of the messages shown so far, in their order.
inline QStringList messageTitles(const RecordingDialogs& dialogs) {
    QStringList titles;
    for (const auto& m : dialogs.messages) titles << m.title;
    return titles;
}

}  // namespace orvex::test

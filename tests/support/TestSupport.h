#pragma once
// Helpers shared by the tests: fresh temporary folders, the public fixtures,
// the tools' folder, a small database built from SQL, environment variables
// set for a scope, read-only files and folders, the titles of the messages
// shown, and file kinds named in failures.

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "platform/db/AccessImport.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Dialogs.h"

namespace orvex::test {

// The public fixtures, read in place and never copied into the project: the
// folder named by ORVEX_FIXTURES when it is set, otherwise shared/fixtures
// beside the project's top folder. Every test that reads a fixture finds it
// through here.
QString fixturesDir();
// The fixture at relative ("mdb/nwind.mdb") inside fixturesDir().
QString fixturePath(const QString& relative);
// One line saying why a test that reads the fixture at relative cannot run
// and how to run it; empty when the fixture is there.
QString missingFixture(const QString& relative);
// Whether a missing fixture fails its test instead of skipping it: on a CI
// machine (CI set), where a quiet skip would hide that nothing was tested.
bool fixturesRequired();
// Where the build puts the program and its tools.
QString binDir();

// What a run of one of the program's command-line tools gave: its exit
// code (-1 when it crashed or did not end in time) and what it printed.
struct ToolRun {
    int exitCode;
    QString out;
    QString err;
};
// Runs the tool of binDir() with args, its environment the tests' own with
// env's variables put in, and waits up to timeoutMs for it to end. With a
// fileSizeLimit of 0 or more the tool may write no file beyond that many
// bytes, as under `prlimit --fsize` or `ulimit -f`.
ToolRun runTool(const QString& tool, const QStringList& args, const QProcessEnvironment& env = {},
                int timeoutMs = 120000, qint64 fileSizeLimit = -1);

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
// A copy at to of the database file at from in which every table and index
// is made again without its COLLATE NOCASE (same columns, types, rows and
// rowids), as a file that another tool converted would be: its name columns
// then compare under BINARY unless a comparison states NOCASE. SQLite alone
// writes it; raises std::runtime_error when the copy fails or keeps a NOCASE.
void copyWithoutNocase(const QString& from, const QString& to);
// Runs change on the file behind the back of one of its indexes, as a
// flipped bit in an index page would leave it: the index keeps the entries
// it had, and disagrees with its table.
void changeBehindTheIndex(const QString& path, const QString& index, const QString& change);

// Sets (or, with no value, removes) an environment variable for a scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const QString* value);
    ScopedEnv(const char* name, const QString& value) : ScopedEnv(name, &value) {}
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Makes a file, or a folder (no file can be made in it), read-only for this
// process and the ones it starts, also for root (which ignores the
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
    bool folder_ = false;
    bool ok_ = false;
    bool immutable_ = false;
};

// What may stand at the name of one of the program's small files instead of
// the file: a named pipe (opened for reading, it waits for a writer for
// good), a link to /dev/zero (endless), a folder, and a file of 1 GiB (a
// sparse one, which takes no room on the disk).
enum class HostileFile { NamedPipe, LinkToDevZero, Folder, HugeFile };
inline constexpr HostileFile kHostileFiles[] = {HostileFile::NamedPipe, HostileFile::LinkToDevZero,
                                                HostileFile::Folder, HostileFile::HugeFile};
const char* hostileFileName(HostileFile kind);
// Puts kind at path; false when this system cannot make it.
bool makeHostileFile(const QString& path, HostileFile kind);

// The titles of the messages shown so far, in their order.
inline QStringList messageTitles(const RecordingDialogs& dialogs) {
    QStringList titles;
    for (const auto& m : dialogs.messages) titles << m.title;
    return titles;
}

}  // namespace orvex::test

namespace orvex::db {

// A failed comparison of file kinds names them.
inline const char* fileKindName(FileKind kind) {
    switch (kind) {
        case FileKind::Missing:
            return "Missing";
        case FileKind::NotAFile:
            return "NotAFile";
        case FileKind::Empty:
            return "Empty";
        case FileKind::Unreadable:
            return "Unreadable";
        case FileKind::SQLite:
            return "SQLite";
        case FileKind::Access:
            return "Access";
        case FileKind::Unknown:
            return "Unknown";
    }
    return nullptr;
}

inline void PrintTo(FileKind kind, std::ostream* os) {
    if (const char* name = fileKindName(kind))
        *os << "FileKind::" << name;
    else
        *os << "FileKind(" << static_cast<int>(kind) << ')';
}

}  // namespace orvex::db

// Stated by a test before it reads the public fixture at relative
// ("intl/results.csv"): without the fixture the test is skipped with one line
// naming the missing file and how to run the test, or fails when CI is set.
#define ORVEX_REQUIRE_FIXTURE(relative)                                                        \
    do {                                                                                       \
        const QString orvexMissing_ = ::orvex::test::missingFixture(QStringLiteral(relative)); \
        if (!orvexMissing_.isEmpty()) {                                                        \
            if (::orvex::test::fixturesRequired())                                             \
                FAIL() << orvexMissing_.toStdString() << " (CI is set: not skipped)";          \
            GTEST_SKIP() << orvexMissing_.toStdString();                                       \
        }                                                                                      \
    } while (false)

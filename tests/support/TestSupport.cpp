/*
 * Finds fixtures and tools, runs the tools as child processes, and prepares databases, odd files
 * and environment states for tests. Databases are written in two ways: makeDatabase goes through
 * the program's own connection, while the copying and damaging helpers go through RawConnection,
 * which calls SQLite directly. ScopedEnv and ReadOnlyFile change state outside themselves and undo
 * it in their destructors, so objects on the same variable or path must end in reverse order.
 * Setup failures show differently: the folder and raw SQLite helpers throw, the file makers report
 * false, and runTool records a test failure.
 */
#include "support/TestSupport.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <stdexcept>
#include <vector>

namespace orvex::test {

QString fixturesDir() {
    QString dir = qEnvironmentVariable("ORVEX_FIXTURES");
    // An empty variable counts as unset. The fallback is joined at compile time, so
    // ORVEX_SOURCE_DIR must be a string literal; cleanPath then folds the "..", so
    // /a/b/../shared/fixtures becomes /a/shared/fixtures.
    if (dir.isEmpty()) dir = QStringLiteral(ORVEX_SOURCE_DIR "/../shared/fixtures");
    return QDir::cleanPath(QDir(dir).absolutePath());
}

QString fixturePath(const QString& relative) { return QDir(fixturesDir()).filePath(relative); }

QString missingFixture(const QString& relative) {
    const QString path = fixturePath(relative);
    // A folder standing at the path counts as missing too.
    if (QFileInfo(path).isFile()) return {};
    return QStringLiteral(
               "the public fixture %1 is missing: set ORVEX_FIXTURES to the folder holding "
               "mdb/ and intl/ to run this test")
        .arg(path);
}

// Only the variable's presence counts: CI set to 0 or to nothing still requires the fixtures.
bool fixturesRequired() { return qEnvironmentVariableIsSet("CI"); }

QString binDir() {
    QString env = qEnvironmentVariable("ORVEX_BIN");
    if (!env.isEmpty()) return env;
    // The path is relative to the running test executable and needs a QCoreApplication to exist.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
}

ToolRun runTool(const QString& tool, const QStringList& args, const QProcessEnvironment& env,
                int timeoutMs, qint64 fileSizeLimit) {
    QProcess p;
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    // Variables of the same name are replaced; env can add or change a variable but not remove
    // one.
    all.insert(env);
    p.setProcessEnvironment(all);
    // The modifier runs in the child before the tool is started, so the limit never applies to the
    // test process itself.
    if (fileSizeLimit >= 0)
        p.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{static_cast<rlim_t>(fileSizeLimit),
                               static_cast<rlim_t>(fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    p.start(binDir() + QLatin1Char('/') + tool, args);
    // This is also false when the tool could not be started, so a missing executable fails here as
    // well.
    const bool ended = p.waitForFinished(timeoutMs);
    EXPECT_TRUE(ended) << tool.toStdString() << " did not end in time";
    if (!ended) {
        p.kill();
        // Waits for the killed process to be gone, so that p is not destroyed while it still runs.
        p.waitForFinished();
    }
    return {ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TempDir::TempDir() {
    // QTemporaryDir reports failure only through isValid; throwing keeps a test from going on
    // without a folder.
    if (!dir_.isValid()) throw std::runtime_error("cannot make a temporary folder");
}

std::unique_ptr<db::Database> makeDatabase(const QString& path, const QString& sql) {
    auto db = db::Database::create(path);
    if (!sql.isEmpty()) db->execute(sql);
    return db;
}

const char* hostileFileName(HostileFile kind) {
    switch (kind) {
        case HostileFile::NamedPipe:
            return "a named pipe";
        case HostileFile::LinkToDevZero:
            return "a link to /dev/zero";
        case HostileFile::Folder:
            return "a folder";
        case HostileFile::HugeFile:
            return "a file of 1 GiB";
    }
    return "?";
}

bool makeHostileFile(const QString& path, HostileFile kind) {
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
        case HostileFile::NamedPipe:
            // mkfifo, symlink and mkdir all fail when something already stands at the path, so it
            // must be free; the huge file instead replaces an ordinary file.
            return ::mkfifo(name.constData(), 0600) == 0;
        case HostileFile::LinkToDevZero:
            return ::symlink("/dev/zero", name.constData()) == 0;
        case HostileFile::Folder:
            return QDir().mkdir(path);
        case HostileFile::HugeFile: {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.resize(qint64{1} << 30);
        }
    }
    return false;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened and an empty one give the same empty result.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

namespace {

// A connection of SQLite's own on a file, closed at the end of its scope.
class RawConnection {
  public:
    explicit RawConnection(const QString& path) {
        if (sqlite3_open(QFile::encodeName(path).constData(), &db_) != SQLITE_OK) {
            // SQLite usually hands out a handle even when opening fails, and the destructor does
            // not run for a constructor that throws, so it is closed here.
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + path.toStdString());
        }
    }
    ~RawConnection() { sqlite3_close(db_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // The rows of sql, every value as text (Null as a null QString).
    std::vector<QStringList> rows(const QString& sql, const QStringList& params = {}) {
        // Only the first statement of sql is prepared and run; use script for several. Params fill
        // the placeholders by position, as text.
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            fail(sql);
        for (int i = 0; i < params.size(); ++i) {
            const QByteArray value = params[i].toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy, since value is gone before the
            // statement is stepped.
            sqlite3_bind_text(st, i + 1, value.constData(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT);
        }
        std::vector<QStringList> out;
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // The pointer is valid only until the next step, so the text is copied into the
                // row at once.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                row << (text ? QString::fromUtf8(text) : QString());
            }
            out.push_back(row);
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) fail(sql);
        return out;
    }
    void execute(const QString& sql, const QStringList& params = {}) { rows(sql, params); }
    // Statements separated by ';', with no parameters.
    void script(const QString& sql) {
        char* err = nullptr;
        const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
        const std::string message = err ? err : "";
        sqlite3_free(err);
        if (rc != SQLITE_OK) throw std::runtime_error(message);
    }

  private:
    [[noreturn]] void fail(const QString& sql) {
        throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in " + sql.toStdString());
    }
    sqlite3* db_ = nullptr;
};

}  // namespace

void writeWithSqlitesOwnRule(const QString& path, const QString& sql) {
    // The temporary connection closes at the end of this statement, so each call reads the schema
    // afresh.
    RawConnection(path).script(sql);
}

void copyWithoutNocase(const QString& from, const QString& to) {
    // For example, "player text collate nocase, g integer" becomes "player text, g integer".
    static const QRegularExpression nocase(
        QStringLiteral(R"(\s+COLLATE\s+("NOCASE"|'NOCASE'|\[NOCASE\]|`NOCASE`|NOCASE)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QFile::remove(to);
    RawConnection db(to);
    db.execute(QStringLiteral("ATTACH DATABASE ? AS source"), {from});
    // The tables first, filled, then their indexes, then the rest.
    const std::vector<QStringList> schema = db.rows(QStringLiteral(
        "select type, name, sql from source.sqlite_schema where sql is not null and name not "
        "like 'sqlite\\_%' escape '\\' order by case type when 'table' then 0 when 'index' "
        "then 1 else 2 end, rowid"));
    db.execute(QStringLiteral("BEGIN"));
    // Triggers are made after all rows are in, so none fires during the copy.
    for (const QStringList& entry : schema) {
        db.execute(QString(entry[2]).remove(nocase));
        if (entry[0] != QLatin1String("table")) continue;
        // An INTEGER PRIMARY KEY is the rowid: copied with the columns.
        QStringList columns;
        int keys = 0;
        bool integerKey = false;
        for (const QStringList& column :
             db.rows(QStringLiteral("select name, type, pk from pragma_table_info(?, 'source')"),
                     {entry[1]})) {
            columns << db::quotedName(column[0]);
            if (column[2].toInt() > 0) {
                ++keys;
                // This holds the type of the last key column seen; it is used only when keys is 1,
                // where that is the sole key column.
                integerKey = column[1].compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            }
        }
        // A table with "id integer primary key" is copied by its columns alone, as id carries the
        // rowid. A table without a key, or with a key of two columns, gets rowid listed first, so
        // its row numbers survive.
        const QString list = (keys == 1 && integerKey ? QString() : QStringLiteral("rowid, ")) +
                             columns.join(QStringLiteral(", "));
        // The two-argument arg replaces all markers in one pass, so a percent sign in a name is
        // not taken for a marker.
        db.execute(QStringLiteral("insert into main.%1 (%2) select %2 from source.%1")
                       .arg(db::quotedName(entry[1]), list));
    }
    db.execute(QStringLiteral("COMMIT"));
    // Must follow COMMIT: the source stays locked while the transaction that read it is open.
    db.execute(QStringLiteral("DETACH DATABASE source"));
    // Checks the result rather than trusting the pattern. LIKE ignores ASCII case, and any
    // "nocase" in the schema text counts, even inside a name.
    const std::vector<QStringList> left =
        db.rows(QStringLiteral("select name from sqlite_schema where sql like '%nocase%'"));
    if (!left.empty())
        throw std::runtime_error("COLLATE NOCASE left in " + left.front().front().toStdString());
}

// Works in three connections. The first saves the index's schema row in the table kept and deletes
// it, leaving the index's pages alone; the second loads a schema without the index and runs
// change; the third puts the row back, pointing at the old pages. The database must have no table
// named kept.
void changeBehindTheIndex(const QString& path, const QString& index, const QString& change) {
    // Out of the schema, the index is not kept up to date by the change.
    writeWithSqlitesOwnRule(
        path, QStringLiteral("PRAGMA writable_schema=ON;"
                             "CREATE TABLE kept AS SELECT * FROM sqlite_master WHERE name='%1';"
                             "DELETE FROM sqlite_master WHERE name='%1';")
                  .arg(index));
    writeWithSqlitesOwnRule(path, change);
    writeWithSqlitesOwnRule(path, QStringLiteral("PRAGMA writable_schema=ON;"
                                                 "INSERT INTO sqlite_master SELECT * FROM kept;"
                                                 "DROP TABLE kept;"));
}

ScopedEnv::ScopedEnv(const char* name, const QString* value)
    : name_(name), had_(qEnvironmentVariableIsSet(name)) {
    // had_ keeps an unset variable apart from an empty one, so the destructor can restore either.
    // Only the name's pointer is stored, so the name must outlive the object.
    if (had_) old_ = qgetenv(name);
    if (value)
        qputenv(name, QFile::encodeName(*value));
    else
        qunsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (had_)
        qputenv(name_, old_);
    else
        qunsetenv(name_);
}

ReadOnlyFile::ReadOnlyFile(const QString& path)
    : path_(QFile::encodeName(path)), folder_(QFileInfo(path).isDir()) {
    // A folder keeps the right to be searched, or its files could not be read.
    ::chmod(path_.constData(), folder_ ? 0555 : 0444);
    // Access refused means the permission bits are enough. Root still passes this check and goes
    // on to the immutable attribute.
    if (::access(path_.constData(), W_OK) != 0) {
        ok_ = true;
        return;
    }
    int fd = ::open(path_.constData(), O_RDONLY);
    if (fd < 0) return;
    int flags = 0;
    // The present flags are read first so that the file's other attributes are kept. Where the
    // file system or the process's rights do not allow the change, ok_ stays false.
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags |= FS_IMMUTABLE_FL;
        immutable_ = ok_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
}

ReadOnlyFile::~ReadOnlyFile() {
    // The attribute has to come off before the chmod below, which an immutable file refuses. The
    // mode ends as 0755 or 0644, whatever it was before.
    if (immutable_) {
        int fd = ::open(path_.constData(), O_RDONLY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0) ::close(fd);
    }
    ::chmod(path_.constData(), folder_ ? 0755 : 0644);
}

}  // namespace orvex::test

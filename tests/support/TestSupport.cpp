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
#include <stdexcept>

namespace orvex::test {

QString fixturesDir() {
    QString dir = qEnvironmentVariable("ORVEX_FIXTURES");
    if (dir.isEmpty()) dir = QStringLiteral(ORVEX_SOURCE_DIR "/../shared/fixtures");
    return QDir::cleanPath(QDir(dir).absolutePath());
}

QString fixturePath(const QString& relative) { return QDir(fixturesDir()).filePath(relative); }

QString missingFixture(const QString& relative) {
    const QString path = fixturePath(relative);
    if (QFileInfo(path).isFile()) return {};
    return QStringLiteral(
               "the public fixture %1 is missing: set ORVEX_FIXTURES to the folder holding "
               "mdb/ and intl/ to run this test")
        .arg(path);
}

bool fixturesRequired() { return qEnvironmentVariableIsSet("CI"); }

QString binDir() {
    QString env = qEnvironmentVariable("ORVEX_BIN");
    if (!env.isEmpty()) return env;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
}

ToolRun runTool(const QString& tool, const QStringList& args, const QProcessEnvironment& env,
                int timeoutMs, qint64 fileSizeLimit) {
    QProcess p;
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    all.insert(env);
    p.setProcessEnvironment(all);
    if (fileSizeLimit >= 0)
        p.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{static_cast<rlim_t>(fileSizeLimit),
                               static_cast<rlim_t>(fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    p.start(binDir() + QLatin1Char('/') + tool, args);
    const bool ended = p.waitForFinished(timeoutMs);
    EXPECT_TRUE(ended) << tool.toStdString() << " did not end in time";
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    return {ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TempDir::TempDir() {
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
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeWithSqlitesOwnRule(const QString& path, const QString& sql) {
    sqlite3* raw = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &raw) != SQLITE_OK) {
        sqlite3_close(raw);
        throw std::runtime_error("cannot open " + path.toStdString());
    }
    char* err = nullptr;
    const int rc = sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, &err);
    const std::string message = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(raw);
    if (rc != SQLITE_OK) throw std::runtime_error(message);
}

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
    if (::access(path_.constData(), W_OK) != 0) {
        ok_ = true;
        return;
    }
    int fd = ::open(path_.constData(), O_RDONLY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags |= FS_IMMUTABLE_FL;
        immutable_ = ok_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
}

ReadOnlyFile::~ReadOnlyFile() {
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

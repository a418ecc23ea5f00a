/*
 * Opens a database file by what its first bytes say it is, whatever its extension.
 * openDatabaseFile opens a SQLite file directly; for an Access file it works on a SQLite copy,
 * which a separate tool process makes through importAccessFile. The copy holds a row naming its
 * source's path, size, modification time and import format. recordSource writes that row and
 * copyMatchesSource compares it, so an unchanged source is imported once and a changed one again.
 */
#include "platform/db/AccessImport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>

namespace orvex::db {

namespace {

// Raised when the import's mapping changes, so that old copies are made again.
constexpr int kImportFormat = 1;

QString toolMessage(QProcess& p) {
    // The tool says what went wrong on its last line of the standard
    // error, which carries its own lines only (libmdb's are kept from it).
    const QStringList lines =
        QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

// Whether process pid is an import into a file named targetName. A process
// id is given again once its process ended, so a living process counts
// only when its arguments name the target; one whose arguments cannot be
// read counts, to be safe.
bool importRunning(qint64 pid, const QString& targetName) {
    // Zero and negative numbers must not reach kill, which takes them for process groups, and a
    // number too large for pid_t would be cut to some other process's id.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    // Signal 0 sends nothing and only tests for the process. A process of another user fails with
    // EPERM but is alive, so ESRCH alone means that it is gone.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly)) return true;
    // The arguments in cmdline are separated by zero bytes. importAccessFile passes the target as
    // one of them; comparing file names alone makes relative and absolute spellings count alike.
    for (const QByteArray& arg : cmdline.readAll().split('\0'))
        if (!arg.isEmpty() && QFileInfo(QFile::decodeName(arg)).fileName() == targetName)
            return true;
    return false;
}

}  // namespace

// For target stats.mdb.orvex.sqlite and process 4711 this gives
// stats.mdb.orvex.sqlite.import-4711. The pattern in removeImportLeftovers has to stay in step
// with this form.
QString importTempPath(const QString& target, qint64 pid) {
    return QStringLiteral("%1.import-%2").arg(target).arg(pid);
}

void removeImportLeftovers(const QString& target) {
    const QFileInfo info(target);
    // Also matches the journal, wal and shm files that SQLite puts beside a database. The target's
    // name is escaped because its dots would otherwise match any character.
    const QRegularExpression leftover(QStringLiteral("^%1\\.import-(\\d+)(?:-journal|-wal|-shm)?$")
                                          .arg(QRegularExpression::escape(info.fileName())));
    const QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const auto m = leftover.match(name);
        if (!m.hasMatch()) continue;
        bool ok = false;
        const qint64 pid = m.captured(1).toLongLong(&ok);
        // A number too long for 64 bits leaves ok false and the file in place. One that fits but
        // exceeds pid_t cannot belong to a process, so its file is removed.
        if (ok && !importRunning(pid, info.fileName())) QFile::remove(folder.filePath(name));
    }
}

FileKind fileKind(const QString& path) {
    QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return FileKind::Missing;
    if (!info.isFile()) return FileKind::NotAFile;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return FileKind::Unreadable;
    // Twenty bytes cover both signatures: SQLite's takes the first 16, and the Access one is 15
    // characters from offset 4, ending with byte 18. A shorter file matches neither and is
    // Unknown.
    QByteArray head = f.read(20);
    if (head.isEmpty()) return FileKind::Empty;
    // The length is given because the signature ends in a zero byte, at which a plain C string
    // would stop.
    if (head.startsWith(QByteArray("SQLite format 3\0", 16))) return FileKind::SQLite;
    QByteArray sig = head.mid(4, 15);
    if (sig == "Standard Jet DB" || sig == "Standard ACE DB") return FileKind::Access;
    return FileKind::Unknown;
}

// The copy goes to the first of three places that applies: the folder set in the options, the
// source's own folder if it is writable, or importsFolder.
QString workingCopyPath(const QString& source, const ImportOptions& options) {
    QFileInfo info(source);
    // The source's extension stays in the name, so stats.mdb and stats.accdb in one folder get
    // separate copies.
    const QString name = info.fileName() + QStringLiteral(".orvex.sqlite");
    if (!options.copyFolder.isEmpty()) return QDir(options.copyFolder).filePath(name);
    if (QFileInfo(info.absolutePath()).isWritable())
        return QDir(info.absolutePath()).filePath(name);
    // A file on a read-only medium or in someone else's folder: the copy
    // goes to the user's own folder, named after the source's full path so
    // that two files of one name never share a copy.
    const QByteArray key =
        QCryptographicHash::hash(info.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(12);
    // The two-argument form of arg fills both places at once, so a %2 in the file name is not
    // taken for a place to fill. The folder may not exist yet; importAccessFile makes it.
    return QDir(importsFolder())
        .filePath(
            QStringLiteral("%1-%2.orvex.sqlite").arg(info.fileName(), QString::fromLatin1(key)));
}

QString importsFolder() {
    // Not Qt's application data folder: it is named after the running
    // executable, so the program and each tool would make a copy of their
    // own of one file. The XDG rule: a data home that is not an absolute
    // path is ignored.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset variable reads as an empty string, which is not absolute either, so it takes the
    // default too.
    if (!QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome + QStringLiteral("/OrvexStats/imports"));
}

// Meant for a copy that has no such table yet, since CREATE TABLE fails on an existing one. The
// table gets a single row, the one copyMatchesSource reads.
void recordSource(Database& copy, const QFileInfo& source) {
    copy.execute(QStringLiteral(
                     "CREATE TABLE %1 (path TEXT, size INTEGER, modified INTEGER, format INTEGER)")
                     .arg(QLatin1String(kSourceTable)));
    copy.execute(QStringLiteral("INSERT INTO %1 (path, size, modified, format) VALUES (?, ?, ?, ?)")
                     .arg(QLatin1String(kSourceTable)),
                 {source.absoluteFilePath(), source.size(),
                  source.lastModified().toMSecsSinceEpoch(), kImportFormat});
}

// A missing table, a missing row and a failing query all count as no match, so the caller makes
// the copy again instead of failing.
bool copyMatchesSource(Database& copy, const QFileInfo& source) {
    try {
        if (!copy.tableExists(QLatin1String(kSourceTable))) return false;
        Recordset rs = copy.query(QStringLiteral("SELECT path, size, modified, format FROM %1")
                                      .arg(QLatin1String(kSourceTable)));
        if (rs.eof()) return false;
        // The path matters when a copy folder is set: /a/stats.mdb and /b/stats.mdb then share one
        // copy name, and the differing path makes the second import afresh instead of showing the
        // first one's data.
        return rs.field(0).toString() == source.absoluteFilePath() &&
               rs.field(1).toLongLong() == source.size() &&
               rs.field(2).toLongLong() == source.lastModified().toMSecsSinceEpoch() &&
               rs.field(3).toInt() == kImportFormat;
    } catch (const Error&) {
        return false;
    }
}

// Runs the tool and returns only when target is a SQLite file; every failure throws an Error that
// names the source.
void importAccessFile(const QString& source, const QString& target, const ImportOptions& options) {
    const QString tool =
        options.toolPath.isEmpty()
            ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orvex-import"))
            : options.toolPath;
    const QString what = QStringLiteral("The Access file '%1' could not be imported: ").arg(source);
    if (!QFileInfo(tool).isExecutable())
        throw Error(what + QStringLiteral("the import tool '%1' is missing.").arg(tool));
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        throw Error(what + QStringLiteral("the folder '%1' cannot be made.").arg(folder));

    QProcess p;
    p.setProgram(tool);
    p.setArguments({source, target});
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    if (!p.waitForStarted(30000))
        throw Error(what + QStringLiteral("the import tool '%1' could not be started (%2).")
                               .arg(tool, p.errorString()));
    // Kept now, because processId gives 0 once the process has ended, and the temporary file's
    // name needs the number.
    const qint64 pid = p.processId();

    // Wait in short steps so that the windows already shown keep painting.
    QElapsedTimer clock;
    clock.start();
    bool finished = false;
    while (!(finished = p.waitForFinished(50)) && clock.elapsed() < options.timeoutMs) {
        // processEvents may notice the end of the process itself. waitForFinished then returns
        // false for a process no longer running, so without this test the loop would go on until
        // the timeout.
        if (p.state() == QProcess::NotRunning) break;
        // User input stays queued meanwhile, so no click can start another action inside this
        // wait.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // finished can be false although the tool has ended, as after the break above, so the state
    // decides whether this is a timeout.
    if (!finished && p.state() != QProcess::NotRunning) {
        // A killed tool cannot remove its temporary file, so that is done here, after waiting for
        // the process to be gone.
        p.kill();
        p.waitForFinished(10000);
        QFile::remove(importTempPath(target, pid));
        throw Error(what + QStringLiteral("the import took longer than %1 seconds and was stopped.")
                               .arg(options.timeoutMs / 1000.0));
    }
    // Read once for all the branches below, since reading empties the buffer.
    const QString message = toolMessage(p);
    if (p.exitStatus() == QProcess::CrashExit || p.exitCode() != 0) {
        QFile::remove(importTempPath(target, pid));
        if (p.exitStatus() == QProcess::CrashExit) {
            // After a crash exitCode is taken as the signal's number: 11 gives the words for a
            // segmentation fault.
            QString reason = QStringLiteral("the import tool crashed (%1)")
                                 .arg(QString::fromLocal8Bit(strsignal(p.exitCode())));
            throw Error(
                what +
                (message.isEmpty() ? reason : QStringLiteral("%1: %2").arg(reason, message)) +
                QLatin1Char('.'));
        }
        throw Error(what +
                    (message.isEmpty()
                         ? QStringLiteral("the import tool ended with code %1.").arg(p.exitCode())
                         : message));
    }
    // An exit code of 0 is not taken as proof; the target must also start with SQLite's signature.
    if (fileKind(target) != FileKind::SQLite)
        throw Error(what + QStringLiteral("the import tool made no working copy."));
}

std::unique_ptr<Database> openDatabaseFile(const QString& path, const ImportOptions& options) {
    switch (fileKind(path)) {
        case FileKind::Missing:
            if (path.isEmpty()) throw Error(QStringLiteral("No database file was given."));
            throw Error(QStringLiteral("The file '%1' does not exist.").arg(path));
        case FileKind::NotAFile:
            throw Error(QStringLiteral("'%1' is not a file.").arg(path));
        case FileKind::Unreadable:
            throw Error(QStringLiteral("The file '%1' cannot be read.").arg(path));
        case FileKind::Empty:
            throw Error(QStringLiteral("The file '%1' is empty.").arg(path));
        case FileKind::Unknown:
            throw Error(QStringLiteral("The file '%1' is neither a SQLite nor an Access database.")
                            .arg(path));
        case FileKind::SQLite:
            return Database::open(path, options.open);
        case FileKind::Access:
            break;
    }

    QFileInfo source(path);
    const QString absolute = source.absoluteFilePath();
    const QString copy = workingCopyPath(absolute, options);
    if (fileKind(copy) == FileKind::SQLite) {
        try {
            auto db = Database::open(copy, options.open);
            // A copy that does not match is closed when db leaves this block, before the import
            // below replaces the file.
            if (copyMatchesSource(*db, source)) return db;
        } catch (const Error&) {
            // A copy that cannot be opened is made again.
        }
    }
    importAccessFile(absolute, copy, options);
    auto db = Database::open(copy, options.open);
    // A new QFileInfo is needed, because source keeps the size and time it has already read and
    // would hide a change made during the import.
    if (!copyMatchesSource(*db, QFileInfo(absolute)))
        throw Error(QStringLiteral(
                        "The Access file '%1' could not be imported: the import made no up-to-date "
                        "working copy (was the file changed meanwhile?).")
                        .arg(absolute));
    return db;
}

// Adds indexes that ignore case, which SQLite can use for comparisons under the same NOCASE
// collation. Tables or columns that a copy lacks are passed over.
void indexNameColumns(Database& copy) {
    struct NameColumn {
        const char* table;
        const char* column;
    };
    static constexpr NameColumn kNameColumns[] = {
        {"scores", "TEAM A"},
        {"scores", "TEAM B"},
        {"scores", "tournament"},
        {"tables", "player"},
        {"tables", "tournament"},
        {"rankings", "player"},
        {"tournament players", "tournament"},
    };
    int n = 0;
    for (const NameColumn& nc : kNameColumns) {
        const QString table = QLatin1String(nc.table);
        if (!copy.tableExists(table)) continue;
        for (const QString& column : copy.columns(table)) {
            if (column.compare(QLatin1String(nc.column), Qt::CaseInsensitive) != 0) continue;
            // The number rises only when a column is found: without the table tables, the index on
            // rankings is orvex_index_4 instead of 6. The column goes in with the table's own
            // spelling.
            copy.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3 COLLATE NOCASE)")
                             .arg(quotedName(QStringLiteral("orvex_index_%1").arg(++n)),
                                  quotedName(table), quotedName(column)));
        }
    }
}

QString jetDateToText(double value) {
    const double whole = std::trunc(value);
    qint64 seconds = std::llround(std::fabs(value - whole) * 86400.0);
    QDate day = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    // 40932.999999 rounds to 86400 seconds. QTime would wrap that to 00:00 of the same day, almost
    // a day too early.
    if (seconds >= 86400) {
        // Rounded up to the next midnight.
        day = day.addDays(1);
        seconds = 0;
    }
    // UTC has no daylight saving gap, so every time of day exists and none is shifted.
    return toStoredDate(QDateTime(day, QTime(0, 0).addSecs(static_cast<int>(seconds)), Qt::UTC));
}

}  // namespace orvex::db

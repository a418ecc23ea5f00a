// orvex-import SOURCE.mdb TARGET.sqlite
//
// Imports every user table of an Access (Jet/ACE) file whole into a new
// SQLite file: column order and stored row order kept, text columns
// COLLATE NOCASE, yes/no as -1/0, dates as 'YYYY-MM-DD[ HH:MM:SS]'. The file
// is built under a temporary name beside TARGET and renamed over it only when
// the whole import succeeded. The source is opened for reading only.
//
// Exit codes: 0 done, 1 wrong arguments, 2 the source cannot be read,
// 3 the target cannot be written.
//
// Only the tool's own lines reach its standard output and error: libmdb's
// dumps and notes, and glib's, go nowhere, so that the last line on the
// standard error of a failed import says what went wrong.

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "FileSizeLimit.h"
#include "MdbReader.h"
#include "platform/db/AccessImport.h"
#include "platform/db/Database.h"

using namespace orvex;

namespace {

// Where the tool's own lines go: copies of the standard output and error
// made before those are pointed at /dev/null for what else prints there.
FILE* toolOut = stdout;
FILE* toolErr = stderr;

// A copy of descriptor fd to write the tool's lines to (fallback when it
// cannot be made: the descriptor was not open), written through at once,
// so that a crash in libmdb loses none of them.
FILE* keptStream(int fd, FILE* fallback) {
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    FILE* stream = copy >= 0 ? ::fdopen(copy, "w") : nullptr;
    if (!stream) {
        if (copy >= 0) ::close(copy);
        return fallback;
    }
    std::setvbuf(stream, nullptr, _IONBF, 0);
    return stream;
}

void keepOwnOutputOnly() {
    toolOut = keptStream(STDOUT_FILENO, stdout);
    toolErr = keptStream(STDERR_FILENO, stderr);
    // A descriptor that was not open is taken too, so that no file the
    // tool opens later becomes its standard output or error.
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    for (int fd : {STDOUT_FILENO, STDERR_FILENO})
        if (fd != nowhere) ::dup2(nowhere, fd);
    if (nowhere > STDERR_FILENO) ::close(nowhere);
}

struct TargetError : std::runtime_error {
    explicit TargetError(const QString& m) : std::runtime_error(m.toStdString()) {}
};

QString sqlType(mdbimport::Storage s) {
    switch (s) {
        case mdbimport::Storage::Integer:
            return QStringLiteral("INTEGER");
        case mdbimport::Storage::Real:
            return QStringLiteral("REAL");
        case mdbimport::Storage::Text:
            return QStringLiteral("TEXT COLLATE NOCASE");
        case mdbimport::Storage::Date:
            return QStringLiteral("TEXT");
        case mdbimport::Storage::Blob:
            return QStringLiteral("BLOB");
    }
    return QStringLiteral("BLOB");
}

void import(const QString& source, const QString& temp) {
    const QFileInfo sourceInfo(source);  // as it was before reading
    mdbimport::MdbReader reader(source);
    const QStringList names = reader.tableNames();
    std::fprintf(toolOut, "Reading '%s': %lld tables\n", qPrintable(source),
                 static_cast<long long>(names.size()));
    std::fflush(toolOut);

    std::unique_ptr<db::Database> out;
    try {
        out = db::Database::create(temp);
        // The file is new and is thrown away on any failure, so nothing
        // needs to survive a crash before the rename.
        out->execute(QStringLiteral("PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF;"));
    } catch (const db::Error& e) {
        throw TargetError(e.message());
    }
    db::Transaction tx(*out);
    for (const QString& name : names) {
        if (name.compare(QLatin1String(db::kSourceTable), Qt::CaseInsensitive) == 0)
            throw mdbimport::ReadError(
                QStringLiteral("The table name '%1' is reserved for the working copy.").arg(name));
        std::unique_ptr<db::Statement> insert;
        long long rows = 0;
        reader.readTable(
            name,
            [&](const mdbimport::Table& t) {
                QStringList cols, marks;
                for (const auto& c : t.columns) {
                    cols << db::quotedName(c.name) + QLatin1Char(' ') + sqlType(c.storage);
                    marks << QStringLiteral("?");
                }
                out->execute(QStringLiteral("CREATE TABLE %1 (%2)")
                                 .arg(db::quotedName(t.name), cols.join(QStringLiteral(", "))));
                insert = std::make_unique<db::Statement>(
                    *out, QStringLiteral("INSERT INTO %1 VALUES (%2)")
                              .arg(db::quotedName(t.name), marks.join(QLatin1Char(','))));
            },
            [&](const std::vector<QVariant>& row) {
                insert->reset();
                for (size_t i = 0; i < row.size(); ++i)
                    insert->bind(static_cast<int>(i) + 1, row[i]);
                insert->run();
                ++rows;
            });
        std::fprintf(toolOut, "Table '%s': %lld rows\n", qPrintable(name), rows);
        std::fflush(toolOut);
    }
    db::indexNameColumns(*out);
    db::recordSource(*out, sourceInfo);
    tx.commit();
}

}  // namespace

int main(int argc, char** argv) {
    tools::reportWritesPastTheFileSizeLimit();
    keepOwnOutputOnly();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(toolErr, "Usage: orvex-import SOURCE.mdb TARGET.sqlite\n");
        return 1;
    }
    const QString source = QFileInfo(args[1]).absoluteFilePath();
    const QString target = QFileInfo(args[2]).absoluteFilePath();

    if (!QFileInfo(source).isFile()) {
        std::fprintf(toolErr, "The file '%s' does not exist.\n", qPrintable(source));
        return 2;
    }
    if (db::fileKind(source) != db::FileKind::Access) {
        std::fprintf(toolErr, "The file '%s' is not an Access database.\n", qPrintable(source));
        return 2;
    }
    QFileInfo targetInfo(target);
    if (targetInfo.exists()) {
        // Never replace the source, nor a file that is no working copy.
        if (targetInfo.canonicalFilePath() == QFileInfo(source).canonicalFilePath() ||
            db::fileKind(target) != db::FileKind::SQLite) {
            std::fprintf(toolErr,
                         "The file '%s' exists and is not a SQLite database; it is left alone.\n",
                         qPrintable(target));
            return 3;
        }
    }

    // What killed imports into this target left behind goes first.
    db::removeImportLeftovers(target);
    const QString temp = db::importTempPath(target, ::getpid());
    QFile::remove(temp);
    int code = 0;
    try {
        import(source, temp);
        // The copy must be whole on disk before it takes the old one's place.
        QFile f(temp);
        if (!f.open(QIODevice::ReadOnly) || ::fsync(f.handle()) != 0)
            throw TargetError(QStringLiteral("'%1' cannot be written.").arg(temp));
        f.close();
        if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) !=
            0)
            throw TargetError(QStringLiteral("'%1' cannot be replaced.").arg(target));
        std::fprintf(toolOut, "Imported into '%s'\n", qPrintable(target));
        return 0;
    } catch (const mdbimport::ReadError& e) {
        std::fprintf(toolErr, "%s\n", e.what());
        code = 2;
    } catch (const TargetError& e) {
        std::fprintf(toolErr, "%s\n", e.what());
        code = 3;
    } catch (const db::Error& e) {
        std::fprintf(toolErr, "The working copy '%s' cannot be written: %s\n", qPrintable(target),
                     qPrintable(e.message() + tools::fileSizeLimitNote(e.code())));
        code = 3;
    }
    QFile::remove(temp);
    QFile::remove(temp + QStringLiteral("-journal"));
    return code;
}

#pragma once
// Opening the database file the user chose, whatever its kind: a SQLite file
// is used in place; an Access (Jet/ACE) file is never written, but imported
// whole into a SQLite working copy that the program then reads and writes.
//
// The import runs the tool orvex-import in a child process under a time
// limit, so that a damaged Access file can never crash or hang the program.
// The tool builds the copy under a temporary name and renames it into place
// only when it succeeded: a failed or interrupted import leaves the previous
// copy as it was.

#include <QFileInfo>
#include <QString>
#include <memory>

#include "platform/db/Database.h"

namespace orvex::db {

// The kind of a file, told by its first bytes, never by its name.
enum class FileKind { Missing, NotAFile, Empty, Unreadable, SQLite, Access, Unknown };

FileKind fileKind(const QString& path);

struct ImportOptions {
    // The import tool; empty: orvex-import beside the running executable.
    QString toolPath;
    // The longest an import may take before it counts as hanging.
    int timeoutMs = 120000;
    // Where the working copy goes; empty: beside the Access file, or
    // importsFolder() when that folder cannot be written.
    QString copyFolder;
    // How the SQLite file, or the working copy, is opened and checked.
    OpenOptions open;
};

// Opens path for the program. A SQLite file opens in place
// (Database::open); an Access file opens through its working copy, made or
// refreshed first when the file changed since the copy was made. Anything
// else, and every failure of the import (a damaged file, the tool crashing,
// being killed or running out of time), raises Error with a description
// that names the file.
std::unique_ptr<Database> openDatabaseFile(const QString& path, const ImportOptions& options = {});

// Where the working copy of the Access file source goes: "<file>.orvex.sqlite"
// in options.copyFolder or beside the source; when the source's folder
// cannot be written, "<file>-<hash>.orvex.sqlite" in importsFolder(), the
// hash (12 hexadecimal digits of the SHA-1 of the source's absolute path)
// telling sources of one name in different folders apart.
QString workingCopyPath(const QString& source, const ImportOptions& options = {});

// The user's folder for the working copies of Access files in folders that
// cannot be written: "OrvexStats/imports" in the XDG data home
// ($XDG_DATA_HOME when it is an absolute path, else ~/.local/share). It is
// the same for the program and every tool, so that they all open one copy
// of a file.
QString importsFolder();

// Runs the import tool for source into target (replaced only on success).
void importAccessFile(const QString& source, const QString& target,
                      const ImportOptions& options = {});

// The file an import into target builds before it renames it into place:
// "<target>.import-<the tool's process id>".
QString importTempPath(const QString& target, qint64 pid);

// Removes the files that imports into target left behind when they were
// killed ("<target>.import-<pid>" and SQLite's files beside it), but never
// one of an import still running: a process of that id that is an import
// into a file of target's name.
void removeImportLeftovers(const QString& target);

// The working copy's record of its source (path, size, modification time and
// the import's format), in a table of its own that no query of the program
// reads. The tool writes it; the program compares it with the source.
inline constexpr const char* kSourceTable = "orvex_source";
void recordSource(Database& copy, const QFileInfo& source);
bool copyMatchesSource(Database& copy, const QFileInfo& source);

// Indexes (COLLATE NOCASE) on the name columns that the program's queries
// join and filter on: the players and tournament of scores, tables and
// rankings and [tournament players], where the table and column exist.
void indexNameColumns(Database& copy);

// An Access date value (days since 1899-12-30, the time of day as the
// fraction, of the absolute value for days before 1899-12-30) as stored:
// 'YYYY-MM-DD', with ' HH:MM:SS' only when the time is not midnight.
QString jetDateToText(double value);

}  // namespace orvex::db

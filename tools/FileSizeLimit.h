#pragma once
// The command-line tools under a limit on the size of the files they may
// write (ulimit -f, prlimit --fsize): a write past it fails and is reported
// as a full disk is, instead of the system's signal ending the tool without
// a word, and the report says that the limit is in force.

#include <sqlite3.h>
#include <sys/resource.h>

#include <QString>
#include <csignal>

namespace orvex::tools {

// Called first in a tool's main: a write past the limit then fails with
// EFBIG ("File too large"), which the tool reports; SQLite rolls its
// transaction back.
inline void reportWritesPastTheFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

// For a failure that SQLite reported with code (its extended result code):
// when it is a failed write and the tool runs under a file-size limit, the
// words that say so, to put after SQLite's own ("disk I/O error"); else
// empty.
inline QString fileSizeLimitNote(int code) {
    const int primary = code & 0xff;
    if (primary != SQLITE_IOERR && primary != SQLITE_FULL) return {};
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return {};
    return QStringLiteral(
               " (this command may write files of at most %1 bytes: the file-size "
               "limit it was started under)")
        .arg(static_cast<qulonglong>(limit.rlim_cur));
}

}  // namespace orvex::tools

/*
 * Converts text to and from Windows-1252, reads files up to a size limit, and replaces files in
 * one step. A replacement is written in full to a temporary file beside its target and only then
 * renamed over it, so a failure before the rename leaves the old contents in place. Failures come
 * back as return values, with a message where the caller passes a place for one.
 */
#include "platform/text/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace orvex::text {

namespace {
// Windows-1252's 0x80..0x9F; 0 where the code page has no character.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Gives the byte for a character, or -1 when the code page has none. The table index is the offset
// from 0x80: U+20AC at index 0 gives 0x80, U+0178 at index 31 gives 0x9F.
int encodeOne(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return 0x80 + i;
    return -1;
}
}  // namespace

QByteArray toCp1252(const QString& text, Unmappable mode) {
    // Plain ASCII, as most pages and files are, is its own bytes.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    std::string out;
    out.reserve(static_cast<size_t>(text.size()) + 16);
    const QChar* s = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = s[i].unicode();
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        // A valid pair is joined and its second unit skipped, so it yields one entity or one '?',
        // not two: U+1F600 becomes "&#128512;".
        if (s[i].isHighSurrogate() && i + 1 < size && s[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(s[i], s[i + 1]), ++i;
        else if (s[i].isSurrogate())
            c = QChar::ReplacementCharacter;  // half a pair is no character
        const int b = encodeOne(c);
        if (b >= 0) {
            out.push_back(static_cast<char>(b));
        } else if (mode == Unmappable::HtmlEntity) {
            out += "&#";
            out += std::to_string(static_cast<quint32>(c));
            out += ';';
        } else {
            out.push_back('?');
        }
    }
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

QString fromCp1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        // Each byte gives exactly one character. One whose table entry is 0 keeps its own number,
        // so 0x81 becomes U+0081.
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0)
            out += QChar(kHigh[b - 0x80]);
        else
            out += QChar(b);
    }
    return out;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    // A first look spares opening what is no regular file at all (opening
    // a device can do something of its own); the descriptor's own look
    // below is the one that counts.
    struct stat st {};
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // The path may name something else by now: O_NONBLOCK keeps the open from waiting on a pipe
    // without a writer, and O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes) return std::nullopt;
    // The file may grow while it is read: one byte past the limit says so.
    QByteArray bytes(static_cast<qsizetype>(std::min<qint64>(st.st_size, maxBytes) + 1),
                     Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        // With a limit of 100 and a file first seen at 10 bytes, the buffer grows 11, 22, 44, 88,
        // 101; filling the 101st byte proves the file too long. It starts with at least one byte,
        // so doubling also works for a reported size of 0.
        if (got == bytes.size()) {
            if (got > maxBytes) return std::nullopt;
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(2 * got, maxBytes + 1)));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        // The buffer has room at each read, so 0 means the end of the file and not an empty
        // request.
        if (n == 0) break;
        got += n;
    }
    if (got > maxBytes) return std::nullopt;
    bytes.resize(static_cast<qsizetype>(got));
    return bytes;
}

bool replaceFileWhole(const QString& path, const QByteArray& bytes, QString* error, Sync sync) {
    auto failWith = [&](const QString& what) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, what);
        return false;
    };
    QFileInfo info(path);
    // The temporary file shares the target's folder because rename() cannot move a file between
    // file systems.
    const QString dir = info.absolutePath();
    QByteArray tmpl =
        QFile::encodeName(QDir(dir).filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return failWith(QString::fromLocal8Bit(std::strerror(errno)));
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            // The message is taken first, since close() and unlink() may overwrite errno.
            QString msg = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            ::unlink(tmpl.constData());
            return failWith(msg);
        }
        p += n;
        left -= n;
    }
    // mkstemp makes the file private; give it the usual permissions.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    // The file is closed whether or not the flush failed.
    const int syncError = sync == Sync::Now && ::fsync(fd) != 0 ? errno : 0;
    // close() can report a write error that was held back, so its failure also keeps the old file.
    const int closeError = ::close(fd) != 0 ? errno : 0;
    if (syncError != 0 || closeError != 0) {
        ::unlink(tmpl.constData());
        return failWith(QString::fromLocal8Bit(std::strerror(syncError ? syncError : closeError)));
    }
    // rename() replaces a symbolic link at the target itself; it never writes through it.
    if (::rename(tmpl.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        QString msg = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(tmpl.constData());
        return failWith(msg);
    }
    return true;
}

// syncfs() flushes the whole file system that holds the folder, so one call covers earlier renames
// and files replaced without an fsync of their own.
bool syncFolder(const QString& folder, QString* error) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || ::syncfs(fd) != 0) {
        if (error)
            *error =
                QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        // Closed only after the message is built from errno, and only if the open succeeded.
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

QString joinLinesCrLf(const QStringList& lines) {
    QString out;
    // The last line gets its line end too; an empty list gives empty text.
    for (const QString& l : lines) {
        out += l;
        out += QLatin1String("\r\n");
    }
    return out;
}

QString tempFolder() {
    QString t = qEnvironmentVariable("TEMP");
    if (t.isEmpty()) t = QDir::tempPath();
    // The result ends in a slash, so a file name can be appended directly.
    if (!t.endsWith(QLatin1Char('/'))) t += QLatin1Char('/');
    return t;
}

QString pathIn(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('/'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}

}  // namespace orvex::text

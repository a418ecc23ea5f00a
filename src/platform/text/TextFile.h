#pragma once
// Text files as the program writes and reads them. Files for other programs
// (the settings file, Rankings.dat, HTML pages) are Windows-1252 bytes; the
// text a user opens and pastes is UTF-8. Either way CR LF line ends, no
// byte-order mark, and the old file replaced whole (the new one is written
// beside it and renamed over it, so a reader never sees half a file and a
// link planted at the name is replaced, not followed).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvex::text {

enum class Unmappable {
    Question,   // plain text: a character outside Windows-1252 becomes '?'
    HtmlEntity  // HTML: it becomes "&#N;"
};

QByteArray toCp1252(const QString& text, Unmappable mode = Unmappable::Question);
QString fromCp1252(const QByteArray& bytes);

// The bytes of the file at path when it is a regular file (or a link to
// one) of at most maxBytes; nullopt for anything else: no file, a folder, a
// named pipe, a device, a larger file, or a failed read. A named pipe or a
// device is never opened for waiting: the file is opened without blocking
// and judged by that descriptor, so a file swapped in between the look and
// the read is judged too.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);

// When a replaced file is made durable: before replaceFileWhole returns,
// or by one syncFolder() after a whole set of files (a web site's pages)
// has been written, which costs one flush in place of one per file.
enum class Sync { Now, Later };

// Replaces the file at path with bytes. Returns false and sets *error (a
// readable description) when it fails; the old file is then untouched.
bool replaceFileWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                      Sync sync = Sync::Now);
// Makes everything written under folder durable (the file system that
// holds it is flushed once). Returns false and sets *error when it fails.
bool syncFolder(const QString& folder, QString* error = nullptr);

// Lines joined with CR LF, each line ended by CR LF.
QString joinLinesCrLf(const QStringList& lines);

// The folder for temporary exports: TEMP when set, otherwise the system's
// temporary folder; with a trailing separator.
QString tempFolder();

// A path inside folder (which may or may not end with a separator).
QString pathIn(const QString& folder, const QString& name);

}  // namespace orvex::text

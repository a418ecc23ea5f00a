#include "engine/Settings.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringList>

#include "platform/dialogs/Dialogs.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextFile.h"

namespace orvex::engine {

namespace {

const QString kReadError = QStringLiteral(
    "The OrvexStats ini file could not be read. This can happen when updating from an older "
    "version - if this is the case, this message won't appear again.");
const QString kWriteError = QStringLiteral("The OrvexStats ini file could not be written");

// The seven lines hold two paths (the database's, and again in the stamp)
// and five short numbers: a few KiB at most, even for paths as long as the
// system allows. Anything larger is no settings file of this program, and
// is not read into memory.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

// The file's lines as a line-by-line reader meets them: LF or CR LF ends a
// line, and a final line end opens no further line.
QStringList splitLines(const QString& content) {
    QStringList lines = content.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return lines;
}

// The file is Windows-1252, the code page of the settings files already on
// users' disks. A database path that code
// page cannot hold (a folder named in Polish or Greek, say) would come back
// with question marks and be lost at every start, so such a file is written
// in UTF-8, which the reader tells apart: Windows-1252 text with letters
// beyond ASCII is practically never valid UTF-8.
QString decodeSettings(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8(bytes);
    if (!utf8.hasError()) return asUtf8;
    return text::fromCp1252(bytes);
}

QByteArray encodeSettings(const QString& content) {
    const QByteArray cp1252 = text::toCp1252(content);
    if (text::fromCp1252(cp1252) == content) return cp1252;
    return content.toUtf8();
}

std::optional<qint16> readNumber(const QString& line) {
    auto value = text::parseNumber(line);
    if (!value) return std::nullopt;
    return text::toInt16(*value);
}

}  // namespace

QString settingsFilePath() { return GetAppFolder() + QLatin1String(kSettingsFileName); }

void setBuiltInValues() {
    Session& s = session();
    s.appVersion = QStringLiteral("3.4");
    s.appDate = QStringLiteral("24/1/2012");
}

void setDefaultSettings() {
    Settings& st = session().settings;
    st.gameLimit = 30;
    st.optFrameAnimation = 1;
    st.optShowCountries = 1;
    st.optRankingFilter = 1;
    st.timesRan = 0;
}

QString stampFor(const QString& version, const QString& date, const QDateTime& modified,
                 const QString& path) {
    return version + date + modified.toString(QStringLiteral("ddMMyy")) + path;
}

std::optional<QString> computeStamp(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    const Session& s = session();
    return stampFor(s.appVersion, s.appDate, info.lastModified().toLocalTime(), path);
}

bool LoadSettings() {
    Session& s = session();
    Settings& st = s.settings;
    auto failed = [] {
        Dialogs::current().info(QStringLiteral("Error!"), kReadError);
        return false;
    };

    // A named pipe, a device or a huge file at the name is a file that
    // cannot be read, never one to wait on or to read until memory runs out.
    const std::optional<QByteArray> bytes =
        text::readRegularFile(settingsFilePath(), kMaxSettingsBytes);
    if (!bytes) return failed();
    const QStringList lines = splitLines(decodeSettings(*bytes));

    // Each value is kept as soon as its line is read, so a damaged file
    // still gives the values in front of the damage.
    if (lines.size() < 1) return failed();
    st.dbPath = lines[0];
    qint16* numbers[] = {&st.optFrameAnimation, &st.gameLimit, &st.optRankingFilter, &st.timesRan,
                         &st.optShowCountries};
    for (int i = 0; i < 5; ++i) {
        if (lines.size() < i + 2) return failed();
        auto value = readNumber(lines[i + 1]);
        if (!value) return failed();
        *numbers[i] = *value;
    }
    auto stamp = computeStamp(st.dbPath);
    if (!stamp) return failed();
    st.dbStamp = *stamp;
    if (lines.size() < 7) return failed();
    if (lines[6] != st.dbStamp) s.statsCurrent = false;
    return true;
}

QByteArray settingsFileBytes(const Settings& st) {
    const QStringList lines = {st.dbPath,
                               text::numberWithBlanks(st.optFrameAnimation),
                               text::numberWithBlanks(st.gameLimit),
                               text::numberWithBlanks(st.optRankingFilter),
                               text::numberWithBlanks(st.timesRan),
                               text::numberWithBlanks(st.optShowCountries),
                               st.dbStamp};
    return encodeSettings(text::joinLinesCrLf(lines));
}

bool SaveSettings() {
    if (text::replaceFileWhole(settingsFilePath(), settingsFileBytes(session().settings)))
        return true;
    Dialogs::current().info(QStringLiteral("Error!"), kWriteError);
    return false;
}

QString GetDatabaseFileDate() {
    QFileInfo info(session().settings.dbPath);
    if (session().settings.dbPath.isEmpty() || !info.exists()) return {};
    return QLocale().toString(info.lastModified().toLocalTime(), QLocale::ShortFormat);
}

}  // namespace orvex::engine

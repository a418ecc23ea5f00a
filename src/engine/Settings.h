#pragma once
// The settings file "OrvexStats.ini" and the stamp that tells whether the
// statistics stored in the database were made for this database file and
// this version of the program.
//
// The file has seven lines and no keys: database path, frame animation,
// minimum games, ranking filter, times ran, show countries, stamp. Numbers
// are written " 30 " (a blank or the minus sign, the digits, a blank) and
// read as signed 16-bit values, fractions rounded halves to even.

#include <QDateTime>
#include <QString>
#include <optional>

#include "engine/Session.h"

namespace orvex::engine {

inline constexpr const char* kSettingsFileName = "OrvexStats.ini";
inline constexpr const char* kDefaultDatabaseName = "orvextdb.mdb";

// GetAppFolder() & "OrvexStats.ini".
QString settingsFilePath();

// appVersion "3.4" and appDate "24/1/2012", set at every start.
void setBuiltInValues();
// The settings' defaults: the database beside the program, animation,
// ranking filter and countries on, 30 games, no runs yet. dbPath and
// dbStamp are left as they are.
void setDefaultSettings();

// version & date & the file's modification day "ddmmyy" (local time) & path.
QString stampFor(const QString& version, const QString& date, const QDateTime& modified,
                 const QString& path);
// The stamp of the database file at path with the session's built-in
// values; nullopt when no file stands there.
std::optional<QString> computeStamp(const QString& path);

// Reads the settings file into session().settings, computes dbStamp and
// clears statsCurrent when line 7 differs from it. Values read before a
// failure stay; on failure the "could not be read" box is shown and false
// returned.
bool LoadSettings();
// Writes the seven values, replacing the file whole; on failure the "could
// not be written" box is shown, the old file is left as it was and false
// returned.
bool SaveSettings();
// The bytes SaveSettings writes: Windows-1252, CR LF after each line; UTF-8
// when the path holds a character Windows-1252 has not.
QByteArray settingsFileBytes(const Settings& settings);

// The modification date and time of the file dbPath in the locale's short
// format, for the main window's caption; empty when there is no such file.
QString GetDatabaseFileDate();

}  // namespace orvex::engine

#pragma once
// How names and dates are written in the program's SQL and stored in the
// tournament database.

#include <QDateTime>
#include <QString>

namespace orvex::db {

// A table or column name as a quoted SQL identifier ("Order Details").
QString quotedName(const QString& name);

// True when name is a monthly ranking column ('R' and four digits, any case).
bool isMonthColumn(const QString& name);

// Dates as stored: 'YYYY-MM-DD', with ' HH:MM:SS' when the time is not midnight.
QString toStoredDate(const QDateTime& dt);
QDateTime fromStoredDate(const QString& text);

}  // namespace orvex::db

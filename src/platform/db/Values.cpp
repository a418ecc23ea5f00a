/*
 * Quotes SQL identifiers, recognises ranking columns by their form, and turns dates into text and
 * back.
 */
#include "platform/db/Values.h"

namespace orvex::db {

QString quotedName(const QString& name) {
    QString q = name;
    // An inner quote is doubled, so it cannot end the identifier early.
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool isMonthColumn(const QString& name) {
    if (name.size() != 5) return false;
    if (name[0] != QLatin1Char('R') && name[0] != QLatin1Char('r')) return false;
    for (int i = 1; i < 5; ++i)
        if (name[i] < QLatin1Char('0') || name[i] > QLatin1Char('9')) return false;
    return true;
}

QString toStoredDate(const QDateTime& dt) {
    if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime fromStoredDate(const QString& text) {
    QString t = text.trimmed();
    QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Text without a time falls back to its first ten characters at midnight; without a date
    // there, the result is invalid.
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return dt;
}

}  // namespace orvex::db

#include "platform/text/CaseFold.h"

namespace orvex::text {

// ASCII letters fold, every other character stays as it is: SQLite's own
// NOCASE, which the database compares with.
QString foldCase(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return out;
}

bool sameName(const QString& a, const QString& b) { return foldCase(a) == foldCase(b); }

// NOCASE orders by the folded UTF-8 bytes, which is the order of the code
// points.
int compareNames(const QString& a, const QString& b) {
    const QByteArray x = foldCase(a).toUtf8(), y = foldCase(b).toUtf8();
    return x < y ? -1 : (y < x ? 1 : 0);
}

}  // namespace orvex::text

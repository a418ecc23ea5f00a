#include "platform/db/PrefixMatch.h"

#include "platform/text/CaseFold.h"

namespace orvex::db {

QString likePrefix(const QString& prefix) {
    QString out;
    out.reserve(prefix.size() + 1);
    for (QChar c : prefix) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('%');
    return out;
}

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

// The least character above the folded character c that the collation reads
// as itself, 0 when there is none. The collation orders texts by their
// folded characters, and reads bytes that are no UTF-8 above every
// character, so a text that begins with the folded c sorts below every text
// whose character there is this one or greater.
char32_t nextFoldedCharacter(char32_t c) {
    for (char32_t next = c + 1; next <= kLastCodePoint; ++next) {
        if (QChar::isSurrogate(next)) continue;
        if (text::foldCodePoint(next) == next) return next;
    }
    return 0;
}

}  // namespace

Condition likeMatch(const QString& column, const QString& pattern, QChar escape) {
    Condition c{column + QStringLiteral(" like ?"), {pattern}};
    if (!escape.isNull()) {
        c.sql += QStringLiteral(" escape ?");
        c.params << QString(escape);
    }
    // The pattern's characters as the LIKE reads them: its UTF-8 bytes as
    // bound, decoded. Its literal start runs to the first wildcard that is
    // not escaped.
    const QList<uint> characters = QString::fromUtf8(pattern.toUtf8()).toUcs4();
    std::u32string start;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        char32_t ch = characters[i];
        if (!escape.isNull() && ch == escape.unicode()) {
            if (++i == characters.size()) break;
            ch = characters[i];
        } else if (ch == U'%' || ch == U'_') {
            break;
        }
        start += ch;
    }
    if (start.empty()) return {QLatin1Char('(') + c.sql + QLatin1Char(')'), c.params};

    // Every text that begins with start (its folded characters) lies from
    // start itself up to, not including, start with its last character
    // replaced by the next folded one; when that character has no next one
    // (the greatest code point), the one before it is raised instead. A start
    // of greatest code points alone has no upper end.
    std::u32string end = start;
    while (!end.empty()) {
        const char32_t next = nextFoldedCharacter(text::foldCodePoint(end.back()));
        if (next != 0) {
            end.back() = next;
            break;
        }
        end.pop_back();
    }
    // The explicit collation keeps the range under the case rule also on a
    // column declared without it, where an index of the column under NOCASE
    // (one the upkeep makes) serves it as on a declared column.
    QString sql = QLatin1Char('(') + column + QStringLiteral(" >= ? collate nocase and ");
    QVariantList params{QString::fromStdU32String(start)};
    if (!end.empty()) {
        sql += column + QStringLiteral(" < ? collate nocase and ");
        params << QString::fromStdU32String(end);
    }
    return {sql + c.sql + QLatin1Char(')'), params + c.params};
}

Condition prefixMatch(const QString& column, const QString& prefix) {
    return likeMatch(column, likePrefix(prefix), QLatin1Char('\\'));
}

}  // namespace orvex::db

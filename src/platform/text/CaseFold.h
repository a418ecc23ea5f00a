#pragma once
// The one rule by which the program compares names, countries and
// tournaments without regard to letter case. The database's NOCASE
// collation and LIKE (registered on every connection, platform/db) and every
// comparison of names in C++ go through it, so that a name the database
// finds is the name the program counts, and the reverse.
//
// The rule: every character is replaced by its simple Unicode case fold (one
// character for one, the fold Unicode's CaseFolding.txt gives with status C
// and S), so that "ÖSTERREICH" is "Österreich" and "ÉMILE" is "Émile" as
// "MILAN" is "Milan". Names are then ordered by the folded characters' code
// points; for ASCII that is the order of SQLite's built-in NOCASE, which
// folds A-Z to a-z and compares bytes. Two names that fold alike are equal:
// neither comes first. A byte sequence that is not UTF-8 compares by its
// bytes, after every character.

#include <QString>
#include <QStringView>

namespace orvex::text {

// The name with every letter folded to one case.
QString foldCase(QStringView s);
inline QString foldCase(const QString& s) { return foldCase(QStringView(s)); }
// Whether two names are the same name.
bool sameName(QStringView a, QStringView b);
inline bool sameName(const QString& a, const QString& b) {
    return sameName(QStringView(a), QStringView(b));
}
// The order of the database's NOCASE collation: <0, 0 or >0.
int compareNames(QStringView a, QStringView b);
inline int compareNames(const QString& a, const QString& b) {
    return compareNames(QStringView(a), QStringView(b));
}

// The fold of one character.
char32_t foldCodePoint(char32_t c);

// The same rule over UTF-8 bytes, for the database's collation: no
// allocation, and ASCII bytes take a short way.
int compareNamesUtf8(const char* a, qsizetype aSize, const char* b, qsizetype bSize);

// text LIKE pattern under the rule: '%' stands for any run of characters,
// '_' for one character, and the escape character (0: none) makes the
// character after it stand for itself. A pattern that ends in the escape
// character matches nothing.
bool likeUtf8(const char* pattern, qsizetype patternSize, const char* text, qsizetype textSize,
              char32_t escape = 0);

}  // namespace orvex::text

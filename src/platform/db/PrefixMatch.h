#pragma once
// LIKE patterns and the ranges that let SQLite read an index for them under
// the program's case rule.

#include <QChar>
#include <QString>
#include <QVariantList>

namespace orvex::db {

// A LIKE pattern that matches text starting with prefix, with '%', '_' and
// the escape character '\' escaped; use with "LIKE ? ESCAPE '\'".
QString likePrefix(const QString& prefix);

// A condition on a text column with its bound values in order, in
// parentheses, to join into a WHERE clause.
struct Condition {
    QString sql;
    QVariantList params;
};

// "column LIKE pattern [ESCAPE escape]" under the program's case rule,
// written so that SQLite can read an index on the column. The program's own
// LIKE is a function SQLite knows nothing of, so a LIKE alone scans the whole
// table; the literal start of the pattern (its characters before the first
// '%' or '_') bounds an index range under the NOCASE collation, and the LIKE
// stays as the filter within it, so that exactly the rows the LIKE takes
// match. Meant for columns of text (TEXT affinity, as every name column
// is): a BLOB, which LIKE reads as text, sorts above every text and so
// outside a range with an upper end. column is SQL text ("tournament",
// "[TEAM A]"); a null escape means none.
Condition likeMatch(const QString& column, const QString& pattern, QChar escape = QChar());
// The column's texts that begin with prefix, in any case; the prefix's own
// '%', '_' and '\' stand for themselves.
Condition prefixMatch(const QString& column, const QString& prefix);

}  // namespace orvex::db

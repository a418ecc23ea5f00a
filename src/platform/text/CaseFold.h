#pragma once
// The one rule by which the program compares names, countries and
// tournaments without regard to letter case. The database's NOCASE
// collation and every comparison of names in C++ go through it, so that a
// name the database finds is the name the program counts, and the reverse.

#include <QString>

namespace orvex::text {

// The name with its letters folded to one case.
QString foldCase(const QString& s);
// Whether two names are the same name.
bool sameName(const QString& a, const QString& b);
// The order of the database's NOCASE collation: <0, 0 or >0.
int compareNames(const QString& a, const QString& b);

}  // namespace orvex::text

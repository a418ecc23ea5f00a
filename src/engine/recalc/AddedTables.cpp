/*
 * Builds the create and insert statements of both tables from the column lists and returns them as
 * text without running them. Whoever runs an insert must bind one value per column, in list order.
 */
#include "engine/recalc/AddedTables.h"

#include <QStringList>

namespace orvex::engine {

// Stops the build when an entry of kMiscColumns is out of step with the enum. Row values are
// placed by miscIndex() but columns are created in list order, so with s05 and s06 swapped each
// value would land under the other's name.
static_assert(
    [] {
        for (std::size_t i = 0; i < kMiscColumns.size(); ++i)
            if (miscIndex(kMiscColumns[i].record) != i) return false;
        return true;
    }(),
    "each added_misc column stands at its record's number");

namespace {

QString createSql(const char* table, const QStringList& columns) {
    return QStringLiteral("Create table %1 (").arg(QLatin1String(table)) +
           columns.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The statement names no columns, so values go in by position; three columns give "values
// (?,?,?)".
QString insertSql(const char* table, std::size_t columns) {
    QStringList marks;
    for (std::size_t i = 0; i < columns; ++i) marks << QStringLiteral("?");
    return QStringLiteral("insert into %1 values (").arg(QLatin1String(table)) +
           marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

}  // namespace

QString addedPlayersCreateSql() {
    QStringList cols;
    for (const AddedPlayersColumn& c : kAddedPlayersColumns)
        cols << QString::fromLatin1(c.name) +
                    (c.text ? QStringLiteral(" TEXT COLLATE NOCASE") : QStringLiteral(" REAL"));
    return createSql("added_players", cols);
}

QString addedMiscCreateSql() {
    QStringList cols;
    for (const MiscColumn& c : kMiscColumns)
        cols << QString::fromLatin1(c.name) + QStringLiteral(" TEXT COLLATE NOCASE");
    return createSql("added_misc", cols);
}

QString addedPlayersInsertSql() { return insertSql("added_players", kAddedPlayersColumns.size()); }

QString addedMiscInsertSql() { return insertSql("added_misc", kMiscColumns.size()); }

}  // namespace orvex::engine

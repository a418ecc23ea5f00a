#pragma once
// The query helpers every part of the program uses, on the session's `conn`
// and shared recordset `rs`.

#include <QString>
#include <QVariant>

#include "platform/db/Database.h"

namespace orvex::engine {

// The first field of the first row through NullToZero; 0 with no row.
// Errors reach the caller.
qint32 QueryLong(const QString& sql, const QVariantList& params = {});
// 0 for Null; otherwise the value as a 32-bit integer, halves to even. A
// value that cannot be converted raises db::Error.
qint32 NullToZero(const QVariant& value);
// Rows of an open recordset, which is left on its first row. Errors end the
// count; it stops at 32767.
qint16 CountRecords(db::Recordset& rs);
// Rows of a query on a recordset of its own; 0 when the query cannot run.
qint16 CountQueryRows(const QString& sql, const QVariantList& params = {});
// Whether the database holds an ordinary table of that name; false on any error.
bool TableExists(db::Database& conn, const QString& name);
// The newest monthly ranking column of `rankings` in upper case, "0000" when none.
QString GetLatestRankingColumn();
// The same on a connection of the caller's (the headless recalculation).
QString GetLatestRankingColumn(db::Database& conn);
// The players in name order, case-insensitively whatever the column's
// declaration, ties in stored order: arrPlayers and every player list are
// read with this one query, so that a list index always names the right
// player.
inline constexpr const char* kPlayerListSql =
    "select player, country from rankings order by player collate nocase, rowid";
// Fills arrPlayers in name order, with the final empty element.
void LoadPlayerNames();

// The key by which monthly columns order: year * 12 + month ("0000" is 0).
int monthKey(const QString& column);

}  // namespace orvex::engine

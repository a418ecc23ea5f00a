#pragma once
// The query helpers every part of the program uses. Each takes the database
// it reads and runs its query on a statement of its own that closes itself,
// so that no read leaves state behind for the next one. A query that fails
// raises db::Error: a failure is never read as an empty table.

#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/db/Database.h"

namespace orvex::engine {

struct Session;

// The first field of the first row through NullToZero; 0 with no row.
qint32 QueryLong(db::Database& conn, const QString& sql, const QVariantList& params = {});
// 0 for Null; otherwise the value as a 32-bit integer, halves to even. A
// value that cannot be converted raises db::Error.
qint32 NullToZero(const QVariant& value);
// Rows of an open recordset, which is left on its first row; a closed one
// counts 0. The count stops at 32767; a failure while counting raises
// db::Error.
qint16 CountRecords(db::Recordset& rs);
// Rows of a query, stopping at 32767.
qint16 CountQueryRows(db::Database& conn, const QString& sql, const QVariantList& params = {});
// Whether the database holds an ordinary table of that name (in any case).
bool TableExists(db::Database& conn, const QString& name);
// The newest monthly ranking column of `rankings` in upper case, "0000" when none.
QString GetLatestRankingColumn(db::Database& conn);
// The players in name order, case-insensitively whatever the column's
// declaration, ties in stored order: arrPlayers and every player list are
// read with this one query, so that a list index always names the right
// player.
// Half of the test of an active player: more than one final standing in
// `tables`. A condition on a row of `rankings`, written so that the
// database stops looking at his second standing, however many he has;
// callers put the cheaper "activity<=24" before it.
inline constexpr const char* kMoreThanOneStandingSql =
    "exists (select 1 from tables where player collate nocase = rankings.player limit 1 offset 1)";
inline constexpr const char* kPlayerListSql =
    "select player, country from rankings order by player collate nocase, rowid";
// The player names in that order, with the final empty element arrPlayers keeps.
QStringList readPlayerNames(db::Database& conn);
// Fills the session's arrPlayers from its connection.
void LoadPlayerNames(Session& s);

// The key by which monthly columns order: year * 12 + month ("0000" is 0).
int monthKey(const QString& column);

}  // namespace orvex::engine

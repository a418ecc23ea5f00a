/*
 * Runs one query per function on the caller's database and copies the rows or column names into a
 * list the caller owns.
 */
#include "mainwindow/MainListReads.h"

#include "engine/Queries.h"

namespace orvex::mainwindow {

QStringList readRankingCountries(db::Database& db) {
    QStringList countries;
    // The nocase collation governs both distinct and the sort, so "Peru" and "PERU" give one
    // entry.
    for (db::Recordset rs = db.query(
             QStringLiteral("select distinct country collate nocase from rankings order by 1"));
         !rs.eof(); rs.moveNext()) {
        const QVariant country = rs.field(0);
        // Only Null is dropped; an empty text stays in the list.
        if (!country.isNull()) countries << country.toString();
    }
    return countries;
}

QStringList readRankingColumns(db::Database& db) {
    // A query that returns no row still names its columns.
    const db::Recordset rs =
        db.query(QStringLiteral("select * from rankings where player collate nocase = '0'"));
    QStringList columns;
    for (int i = 0; i < rs.fieldCount(); ++i) columns << rs.fieldName(i);
    return columns;
}

std::vector<ListedPlayer> readListedPlayers(db::Database& db) {
    std::vector<ListedPlayer> players;
    // Fields are taken by position, so kPlayerListSql must select name, then country.
    for (db::Recordset rs = db.query(QString::fromLatin1(engine::kPlayerListSql)); !rs.eof();
         rs.moveNext())
        players.push_back({rs.field(0).toString(), rs.field(1).toString()});
    return players;
}

}  // namespace orvex::mainwindow

/*
 * Fetches a player's first rankings row with select *, pairing names and values by position, so a
 * column added to the table comes through unasked.
 */
#include "windows/reads/RankGraphReads.h"

namespace orvex::windows {

std::optional<PlayerRankingsRow> playerRankingsRow(db::Database& db, const QString& player) {
    db::Recordset rs = db.query(
        QStringLiteral("select * from rankings where player collate nocase = ? order by rowid"),
        {player});
    if (rs.eof()) return std::nullopt;
    PlayerRankingsRow row;
    for (int i = 0; i < rs.fieldCount(); ++i) row.columns << rs.fieldName(i);
    row.values = rs.row();
    return row;
}

}  // namespace orvex::windows

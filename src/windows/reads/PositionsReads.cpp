/*
 * Joins a player's standings to their tournaments and shapes each record into four texts. The
 * method reuses its cached statement across calls and leaves any transaction to the caller, while
 * positionRows() opens one and builds a reader for a single call.
 */
#include "windows/reads/PositionsReads.h"

#include "reads/CellText.h"
#include "reads/StatementCache.h"

namespace orvex::windows {

std::vector<QStringList> PositionsReads::rows(const QString& player) {
    reads::StatementCache::Run run =
        statements_.run(QStringLiteral("select t.p, t.tournament, tp.players from tables t "
                                       "join \"tournament players\" tp "
                                       "on t.tournament collate nocase = tp.tournament "
                                       "where t.player collate nocase = ? "
                                       "order by tp.chrono, t.rowid"),
                        {player});
    std::vector<QStringList> rows;
    while (run.next()) {
        const QString p = reads::cellText(run.value(0));
        const QString players = reads::cellText(run.value(2));
        // Place 3 among 16 gives "3 / 16"; a Null place leaves " / 16".
        rows.push_back(
            {reads::cellText(run.value(1)), p + QStringLiteral(" / ") + players, p, players});
    }
    return rows;
}

std::vector<QStringList> positionRows(db::Database& db, const QString& player) {
    db::ReadTransaction moment(db);
    return PositionsReads(db).rows(player);
}

}  // namespace orvex::windows

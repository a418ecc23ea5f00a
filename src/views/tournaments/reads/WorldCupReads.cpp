/*
 * Turns a World Cup number and phase label into bound queries, then runs them for the view.
 * worldCupPhaseReads only builds text and values; its result feeds readPhaseTable, while the games
 * selection in it goes to worldCupGamesQuery and filterTournament to readFilterPlayers. No state
 * is kept between calls, so the caller holds the selection and can apply another player without
 * loading the phase again.
 */
#include "views/tournaments/reads/WorldCupReads.h"

#include "engine/Queries.h"
#include "engine/TournamentNames.h"

namespace orvex::views {

namespace {
// Shared by the final standings and the group tables, so both must have columns of these names,
// and both give rows of the same shape.
const QString kTableColumns = QStringLiteral("p, player, g, w, d, l, gs, gc, pts");
}

WorldCupPhaseReads worldCupPhaseReads(int number, const QString& label) {
    WorldCupPhaseReads reads;
    const QString name = engine::worldCupName(number);
    if (label == QLatin1String(engine::kAllGamesPhase)) {
        // groupTable stays empty on this path, which tells readPhaseTable to skip its existence
        // check.
        reads.table = {QStringLiteral("select %1 from tables where tournament collate nocase = ? "
                                      "order by rowid")
                           .arg(kTableColumns),
                       {name}};
        reads.games = {QStringLiteral("tournament collate nocase = ?"), {name}};
        reads.filterTournament = name;
        reads.shownPhase = label;
        return reads;
    }
    // The group table's name is one of the eleven fixed ones; the key, like
    // every other value, is bound. The key comes from the full label, also
    // for World Cup V's cup phases, whose groups stand in the same table.
    reads.groupTable =
        QString::fromUtf8(engine::worldCups()[static_cast<size_t>(number - 1)].groupTable);
    reads.table = {QStringLiteral("select %1 from %2 where tournament collate nocase = ? "
                                  "order by rowid")
                       .arg(kTableColumns, db::quotedName(reads.groupTable)),
                   {engine::worldCupGroupKey(label)}};
    // The tournament and phase searched for can differ from the cup's name and the label, so the
    // filter and the title below take them from here too.
    const engine::PhaseGames where = engine::worldCupPhaseGames(number, label);
    reads.games = {QStringLiteral("tournament collate nocase = ? and phase collate nocase = ?"),
                   {where.tournament, where.phase}};
    reads.filterTournament = where.tournament;
    reads.shownPhase = where.phase;
    return reads;
}

std::vector<db::Row> readPhaseTable(db::Database& db, const WorldCupPhaseReads& reads) {
    // Checked before the query runs, since selecting from an absent table would raise db::Error
    // instead of giving no rows.
    if (!reads.groupTable.isEmpty() && !engine::TableExists(db, reads.groupTable)) return {};
    return readRows(db, reads.table);
}

BoundQuery worldCupGamesQuery(const WorldCupGamesSelection& games, const QString& player) {
    // The selection must not be empty here, or the where would have no condition after it.
    BoundQuery q{
        QStringLiteral("select [TEAM A], [TEAM B], A, B, EXTRA from scores where ") + games.where,
        games.params};
    playedByInOrder(q, player);
    return q;
}

std::vector<db::Row> readWorldCupGames(db::Database& db, const WorldCupGamesSelection& games,
                                       const QString& player) {
    return readRows(db, worldCupGamesQuery(games, player));
}

BoundQuery worldCupFilterPlayersQuery(const QString& tournament) {
    // The rowid settles the order of names that differ only in case.
    return {QStringLiteral("select player from tables where tournament collate nocase = ? "
                           "order by player collate nocase, rowid"),
            {tournament}};
}

QStringList readFilterPlayers(db::Database& db, const QString& tournament) {
    const BoundQuery q = worldCupFilterPlayersQuery(tournament);
    QStringList players;
    for (db::Recordset rs = db.query(q.sql, q.params); !rs.eof(); rs.moveNext())
        players << rs.field(0).toString();
    return players;
}

bool worldCupHasTree(int number, int button) { return number == 2 || (number == 1 && button == 0); }

QString worldCupTreeResource(int number, int button) {
    // Any button other than 0 gives the second picture, and worldCupHasTree is not consulted: 1
    // and 1 give "wc1plout" although that cup has no such button.
    return QStringLiteral("wc") + QString::number(number) +
           (button == 0 ? QStringLiteral("ploff") : QStringLiteral("plout"));
}

QString worldCupTreeCaption(int number) {
    return QStringLiteral("World Cup ") + QString::number(number) +
           QStringLiteral(": Playoff tree");
}

}  // namespace orvex::views

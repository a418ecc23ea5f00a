#include "engine/recalc/Recalculation.h"

#include <QHash>
#include <vector>

#include "engine/Queries.h"
#include "engine/recalc/PlayerStats.h"
#include "engine/recalc/StatsSnapshot.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"

namespace orvex::engine {

RecalcProgress& RecalcProgress::none() {
    static RecalcProgress idle;
    return idle;
}

namespace {

// One added_players row waiting to be written.
struct PlayerRow {
    PlayerStatsRecord record;
    const RankingsRow* row;  // country and address come from it
};

// The values of a row in the order of kAddedPlayersColumns.
QVariantList rowValues(const PlayerStatsRecord& p, const RankingsRow& r) {
    auto n = [](qint64 v) { return QVariant(v); };
    return {p.name,
            r.country,
            r.address,
            n(p.tournplayed),
            n(p.tournwon),
            n(p.wcplayed),
            n(p.won),
            n(p.drawn),
            n(p.lost),
            n(p.gfor),
            n(p.gagainst),
            p.easy1,
            p.easy2,
            p.easy3,
            p.hard1,
            p.hard2,
            p.hard3,
            p.results,
            n(p.opponentno),
            n(p.opponentcountryno),
            p.mostfrequent,
            n(p.mostfrequentgames),
            n(p.clean),
            n(p.nogoal),
            n(p.easiestfor),
            n(p.hardestfor),
            n(p.doublescored),
            n(p.doubleconceded),
            n(p.rankpos),
            n(p.rankpoints),
            n(p.rankposlimit),
            p.lasttournament,
            QVariant(p.activityrating),
            n(p.goldmedals),
            n(p.silvermedals),
            n(p.bronzemedals),
            p.biggestwin,
            p.biggestdefeat};
}

void recreateTables(db::Database& conn) {
    if (TableExists(conn, QStringLiteral("added_players")))
        conn.execute(QStringLiteral("drop table added_players"));
    if (TableExists(conn, QStringLiteral("added_misc")))
        conn.execute(QStringLiteral("drop table added_misc"));
    conn.execute(addedPlayersCreateSql());
    conn.execute(addedMiscCreateSql());
}

// Pass 1: a record per rankings row. A name that stands twice (in any
// letter case) makes one row, in the place of its first occurrence, with
// the values of its last.
std::vector<PlayerRow> computePlayerRows(const StatsSnapshot& data, int total,
                                         RecalcProgress& progress) {
    const std::vector<RankingsRow>& rows = data.rankings;
    std::vector<PlayerRow> out;
    out.reserve(rows.size());
    QHash<QString, size_t> rowOf;  // folded name -> its row in out
    rowOf.reserve(static_cast<qsizetype>(rows.size()));
    progress.begin(RecalcPhase::Players, total);
    for (size_t i = 0; i < rows.size(); ++i) {
        progress.step(RecalcPhase::Players, static_cast<int>(i) + 1, total);
        const RankingsRow& r = rows[i];
        const QString k = text::foldCase(r.player);
        auto at = rowOf.constFind(k);
        if (at == rowOf.constEnd()) {
            rowOf.insert(k, out.size());
            out.push_back({ComputePlayerStats(data, r.player), &r});
        } else {
            // The same name has the same figures: only the spelling changes.
            PlayerRow& row = out[*at];
            row.record.name = r.player;
            row.row = &r;
        }
    }
    return out;
}

// Pass 2: how many rows name the player among their easiest (hardest)
// opponents, each row counted once.
void countEasiestAndHardestFor(const StatsSnapshot& data, int total, std::vector<PlayerRow>& rows,
                               RecalcProgress& progress) {
    QHash<QString, int> easiest, hardest;
    auto tally = [](QHash<QString, int>& counts, const QString& a, const QString& b,
                    const QString& c) {
        QStringList names{text::foldCase(a), text::foldCase(b), text::foldCase(c)};
        names.removeDuplicates();
        for (const QString& n : names) ++counts[n];
    };
    for (const PlayerRow& p : rows) {
        tally(easiest, p.record.easy1, p.record.easy2, p.record.easy3);
        tally(hardest, p.record.hard1, p.record.hard2, p.record.hard3);
    }
    progress.begin(RecalcPhase::Opponents, total);
    for (size_t i = 0; i < data.rankings.size(); ++i)
        progress.step(RecalcPhase::Opponents, static_cast<int>(i) + 1, total);
    for (PlayerRow& p : rows) {
        const QString k = text::foldCase(p.record.name);
        p.record.easiestfor = text::clampInt16(easiest.value(k));
        p.record.hardestfor = text::clampInt16(hardest.value(k));
    }
}

void writePlayerRows(db::Database& conn, const std::vector<PlayerRow>& rows) {
    db::Statement insert = conn.prepare(addedPlayersInsertSql());
    for (const PlayerRow& p : rows) {
        insert.reset();
        insert.bindAll(rowValues(p.record, *p.row));
        insert.run();
    }
}

}  // namespace

void recalculateStatistics(db::Database& conn, const QStringList& arrPlayers, int gameLimit,
                           RecalcProgress& progress) {
    // Statements are declared after the transaction so that they are gone
    // before a rollback runs.
    db::Transaction transaction(conn);

    const StatsSnapshot data(conn, arrPlayers);
    recreateTables(conn);
    const int total = static_cast<int>(data.rankings.size()) + 2;
    std::vector<PlayerRow> rows = computePlayerRows(data, total, progress);
    countEasiestAndHardestFor(data, total, rows, progress);
    writePlayerRows(conn, rows);

    const MiscRecords misc = ComputeMiscRecords(conn, data, gameLimit, progress);
    conn.execute(addedMiscInsertSql(), QVariantList(misc.begin(), misc.end()));
    transaction.commit();
}

}  // namespace orvex::engine

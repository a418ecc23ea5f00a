/*
 * Tallies each player's places across the World Cups into five counts, then sorts the rows by a
 * weighted score. medalTable() fills the counts, and points() works the score out from them at
 * each call, for the sort and for the last cell, so no stored total can fall out of step.
 */
#include "windows/reads/MedalsReads.h"

#include <QHash>
#include <algorithm>

#include "engine/Queries.h"
#include "engine/TournamentNames.h"

namespace orvex::windows {

namespace {
// Entry i weighs counts[i], so both must keep the same order: one gold and two bronzes give 100 +
// 2 * 15 = 130.
constexpr std::array<qint32, 5> kWeights{100, 40, 15, 4, 1};
}  // namespace

qint32 MedalRow::points() const {
    qint32 sum = 0;
    for (size_t i = 0; i < counts.size(); ++i) sum += kWeights[i] * counts[i];
    return sum;
}

QStringList MedalRow::cells() const {
    QStringList out{QString(), player};
    for (const qint32 n : counts) out << (n >= 1 ? QString::number(n) : QString());
    out << QString::number(points());
    return out;
}

std::vector<MedalRow> medalTable(db::Database& db) {
    db::ReadTransaction moment(db);
    std::vector<MedalRow> rows;
    QHash<QString, size_t> index;  // exact spelling
    for (const engine::WorldCupInfo& wc : engine::worldCups()) {
        db::Recordset rs = db.query(QStringLiteral("select p, player from tables where "
                                                   "tournament collate nocase = ? and p < 9 "
                                                   "order by rowid"),
                                    {QString::fromLatin1(wc.name)});
        for (; !rs.eof(); rs.moveNext()) {
            const QVariant player = rs.field(1);
            if (player.isNull()) continue;
            const QString name = player.toString();
            auto found = index.constFind(name);
            if (found == index.constEnd()) {
                // The index holds positions, not pointers, because push_back may move the rows.
                found = index.insert(name, rows.size());
                rows.push_back(MedalRow{name});
            }
            const qint32 p = engine::NullToZero(rs.field(0));
            MedalRow& row = rows[*found];
            // A place of 0 or less passes the query's p < 9: the player gets a row, but no count
            // grows.
            if (p >= 1 && p <= 4)
                ++row.counts[static_cast<size_t>(p - 1)];
            else if (p > 4)
                ++row.counts[4];
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MedalRow& a, const MedalRow& b) { return a.points() > b.points(); });
    return rows;
}

}  // namespace orvex::windows

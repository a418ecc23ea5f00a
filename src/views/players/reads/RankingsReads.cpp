#include "views/players/reads/RankingsReads.h"

#include <QHash>
#include <QStringList>

#include "engine/Queries.h"
#include "reads/KeptRead.h"

namespace orvex::views {

namespace {

const QString kActiveFilter =
    QStringLiteral(" and activity<=24 and %1 ").arg(QLatin1String(engine::kMoreThanOneStandingSql));

// Whether the rankings table has the monthly column P. Column names are
// told apart by their digits alone: a column may be stored as "r1211".
bool hasMonthColumn(db::Database& db, const QString& P) {
    const QStringList columns = db.columns(QStringLiteral("rankings"));
    for (const QString& column : columns)
        if (db::isMonthColumn(column) && column.mid(1) == P.mid(1)) return true;
    return false;
}

}  // namespace

QString previousMonthColumn(const QString& column) {
    if (!db::isMonthColumn(column)) return {};
    int month = column.mid(1, 2).toInt();
    int year = column.mid(3, 2).toInt();
    if (--month == 0) {
        month = 12;
        year = (year + 99) % 100;
    }
    const QString previous = QStringLiteral("R%1%2")
                                 .arg(month, 2, 10, QLatin1Char('0'))
                                 .arg(year, 2, 10, QLatin1Char('0'));
    return previous == QLatin1String("R1001") ? QString() : previous;
}

namespace {

MonthRanking rankingFromDatabase(db::Database& db, const QString& month,
                                 const RankingFilter& filter) {
    MonthRanking out;
    // Without a monthly column ("0000") there is nothing to rank.
    if (!db::isMonthColumn(month)) return out;
    const QString& M = month;
    QString P = previousMonthColumn(M);
    if (!P.isEmpty() && !hasMonthColumn(db, P)) P.clear();

    QString F;
    QVariantList params;
    if (filter.activeOnly) F = kActiveFilter;
    if (filter.country) {
        F += QStringLiteral(" and country collate nocase = ? ");
        params << *filter.country;
    }

    // One read for both months: each row's place in the month before comes
    // with it, counted over this month's players alone and ranked by their
    // points then (equal points in stored order, as this month's). Equal
    // points now keep the table's stored order.
    const QString previousPlace =
        P.isEmpty() ? QStringLiteral("null, null")
                    : QStringLiteral("%1, row_number() over (order by %1 desc, rowid)").arg(P);
    const std::vector<db::Row> rows =
        db.query(QStringLiteral("select player, %1, country, %2 from rankings where %1 <>-1 %3 "
                                "order by %1 desc, rowid")
                     .arg(M, previousPlace, F),
                 params)
            .fetchAll();
    out.players.reserve(rows.size());
    for (const db::Row& r : rows)
        out.players.push_back({r[0].toString(), r[2].toString(), r[1].toString(), {}, {}});
    if (P.isEmpty()) return out;
    out.comparedWithMonthBefore = true;

    // A name listed twice takes the place of its first row in the month
    // before.
    struct Previous {
        qint64 place = 0;
        int position = 0;  // 0: not ranked then
        qint32 points = 0;
    };
    QHash<QString, Previous> previous;
    for (const db::Row& r : rows) {
        const qint64 place = r[4].toLongLong();
        auto found = previous.find(r[0].toString());
        if (found != previous.end() && found->place < place) continue;
        // A Null counts as not ranked. Not ranked players sort last, so
        // they take no place from anyone.
        const QVariant& points = r[3];
        const bool ranked = !points.isNull() && points.toString() != QLatin1String("-1");
        previous.insert(r[0].toString(), {place, ranked ? static_cast<int>(place) : 0,
                                          ranked ? engine::NullToZero(points) : 0});
    }
    for (size_t k = 0; k < out.players.size(); ++k) {
        RankedPlayer& p = out.players[k];
        const Previous& found = previous[p.player];
        if (found.position == 0) {
            p.previous = QStringLiteral("New");
            continue;
        }
        const qint64 change = found.position - static_cast<qint64>(k + 1);
        p.previous = change == 0 ? QStringLiteral("-") : QString::number(change);
        p.pointsChange = QString::number(qint64{engine::NullToZero(rows[k][1])} - found.points);
    }
    return out;
}

}  // namespace

MonthRanking readMonthRanking(db::Database& db, const QString& month, const RankingFilter& filter) {
    db::ReadTransaction moment(db);
    // The ranking last read is kept while the database stays as it was: the
    // bar button reads the newest month's ranking at every showing.
    struct Asked {
        QString month;
        bool activeOnly;
        std::optional<QString> country;
        bool operator==(const Asked&) const = default;
    };
    struct KeptRanking : reads::KeptRead<Asked, MonthRanking> {};
    return db.kept<KeptRanking>().get(db, {month, filter.activeOnly, filter.country},
                    [&] { return rankingFromDatabase(db, month, filter); });
}

}  // namespace orvex::views

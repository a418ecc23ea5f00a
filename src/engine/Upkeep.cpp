#include "engine/Upkeep.h"

#include <QDateTime>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Queries.h"
#include "engine/ReadIndexes.h"
#include "engine/Session.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/TextFile.h"

namespace orvex::engine {

const QStringList alwaysInactivePlayers = {};

namespace {

// The first-played test orders months as the four-digit number yymm (R0305
// is 503), not by the year * 12 + month key of the newest column; both order
// the years 2000 to 2099 alike.
int monthNumber(const QString& column) { return (column.mid(3, 2) + column.mid(1, 2)).toInt(); }

// The same number for the `firstplayed` text of each row, read as Val()
// reads a number: by its leading digits, 0 without any, Null for Null.
const QString kFirstPlayedNumber =
    QStringLiteral("val(substr(firstplayed, 4, 2) || substr(firstplayed, 2, 2))");

// The points as a plain decimal whole number; a stored fraction is written
// as it stands rather than silently cut.
QString pointsText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        if (d == std::floor(d) && std::fabs(d) < 9.0e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 15);
    }
    return value.toString();
}

QString quoted(const QString& monthColumn) {
    return QLatin1Char('"') + monthColumn + QLatin1Char('"');
}

}  // namespace

void WriteRankingsSnapshot() {
    Session& s = session();
    QStringList lines;
    try {
        const QString newest = GetLatestRankingColumn(s.db());
        // Without a monthly column there are no points to give: the field
        // stays empty rather than showing a made-up 0.
        const bool hasMonth = db::isMonthColumn(newest);
        const QString points = hasMonth ? quoted(newest) : QStringLiteral("NULL");
        s.rs = s.db().query(QStringLiteral("select player, %1, country from rankings "
                                           "order by player collate nocase")
                                .arg(points));
        while (!s.rs.eof()) {
            lines << s.rs.field(0).toString() + QLatin1Char(',') + s.rs.field(2).toString() +
                         QLatin1Char(',') + pointsText(s.rs.field(1));
            s.rs.moveNext();
        }
        s.rs.close();
    } catch (const db::Error&) {
        // Nothing reads the file inside the program; a failed query keeps
        // the previous snapshot rather than leaving half of one.
        s.rs.close();
        return;
    }
    text::replaceFileWhole(text::pathIn(GetAppFolder(), QStringLiteral("Rankings.dat")),
                           text::toCp1252(text::joinLinesCrLf(lines)));
}

void MarkRankingsBeforeFirstPlayed() {
    db::Database& conn = session().db();
    QStringList sets;
    int earliest = std::numeric_limits<int>::max();
    for (const QString& column : conn.columns(QStringLiteral("rankings"))) {
        if (!db::isMonthColumn(column)) continue;
        const int m = monthNumber(column);
        earliest = std::min(earliest, m);
        sets << QStringLiteral("%1 = case when k.f > %2 then -1 else rankings.%1 end")
                    .arg(quoted(column))
                    .arg(m);
    }
    if (sets.isEmpty()) return;
    // One statement for the whole table; the month number of each row is
    // worked out once, not once per cell.
    conn.execute(QStringLiteral("with k(rid, f) as materialized "
                                "(select rowid, %1 from rankings) "
                                "update rankings set %2 from k "
                                "where rankings.rowid = k.rid and k.f > %3")
                     .arg(kFirstPlayedNumber, sets.join(QStringLiteral(", ")))
                     .arg(earliest));
}

void UpdatePlayerActivity() { UpdatePlayerActivity(alwaysInactivePlayers); }

void UpdatePlayerActivity(const QStringList& inactivePlayers) {
    Session& s = session();
    db::Database& conn = s.db();
    // One moment for the whole table, so that a run across midnight at the
    // end of a month cannot give two players' counts from different months.
    const QDateTime today = s.clock ? s.clock() : conn.now();
    // Names and tournaments match in any letter case, as everywhere else,
    // also in a table that was not declared so.
    conn.execute(
        QStringLiteral("update rankings set activity = a.months from "
                       "(select t.player as player, min(datediff('m', tp.\"date\", ?)) as months "
                       " from tables as t, \"tournament players\" as tp "
                       " where t.tournament = tp.tournament collate nocase "
                       " group by t.player collate nocase) as a "
                       "where rankings.player = a.player collate nocase and a.months is not null"),
        {db::toStoredDate(today)});
    for (const QString& name : inactivePlayers)
        conn.execute(
            QStringLiteral("update rankings set activity = 99 where player = ? collate nocase"),
            {name});
}

bool RunRankingsUpkeep() {
    QString reason;
    try {
        db::Database& conn = session().db();
        if (conn.isReadOnly()) {
            reason = QStringLiteral("the database file is read-only");
        } else {
            db::Transaction tx(conn);
            MarkRankingsBeforeFirstPlayed();
            UpdatePlayerActivity();
            CreateReadIndexes(conn);
            tx.commit();
            return true;
        }
    } catch (const db::Error& e) {
        reason = e.message();
    }
    Dialogs::current().error(
        QStringLiteral("The players' table could not be brought up to date (%1).\n"
                       "The program goes on with the rankings and activity stored before.")
            .arg(reason));
    return false;
}

}  // namespace orvex::engine

#include "engine/Upkeep.h"

#include <QDateTime>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/KeyTable.h"
#include "engine/Queries.h"
#include "engine/ReadIndexes.h"
#include "engine/RowReader.h"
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

// The terms joined by "or" as a balanced tree: a table of hundreds of
// monthly columns would nest a chain of them deeper than SQLite allows.
QString anyOf(const QStringList& terms, qsizetype from, qsizetype to) {
    if (to - from == 1) return terms[from];
    const qsizetype middle = from + (to - from) / 2;
    return QLatin1Char('(') + anyOf(terms, from, middle) + QStringLiteral(" or ") +
           anyOf(terms, middle, to) + QLatin1Char(')');
}

}  // namespace

void WriteRankingsSnapshot(db::Database& conn) {
    db::ReadTransaction moment(conn);
    QStringList lines;
    try {
        const QString newest = GetLatestRankingColumn(conn);
        // Without a monthly column there are no points to give: the field
        // stays empty rather than showing a made-up 0.
        const bool hasMonth = db::isMonthColumn(newest);
        const QString points = hasMonth ? quoted(newest) : QStringLiteral("NULL");
        for (db::Recordset r = conn.query(QStringLiteral("select player, %1, country from rankings "
                                                         "order by player collate nocase")
                                              .arg(points));
             !r.eof(); r.moveNext())
            lines << r.field(0).toString() + QLatin1Char(',') + r.field(2).toString() +
                         QLatin1Char(',') + pointsText(r.field(1));
    } catch (const db::Error&) {
        // Nothing reads the file inside the program; a failed query keeps
        // the previous snapshot rather than leaving half of one.
        return;
    }
    text::replaceFileWhole(text::pathIn(GetAppFolder(), QStringLiteral("Rankings.dat")),
                           text::toCp1252(text::joinLinesCrLf(lines)));
}

void MarkRankingsBeforeFirstPlayed(db::Database& conn) {
    QStringList sets, stale;
    int earliest = std::numeric_limits<int>::max();
    for (const QString& column : conn.columns(QStringLiteral("rankings"))) {
        if (!db::isMonthColumn(column)) continue;
        const int m = monthNumber(column);
        earliest = std::min(earliest, m);
        sets << QStringLiteral("%1 = case when k.f > %2 then -1 else rankings.%1 end")
                    .arg(quoted(column))
                    .arg(m);
        stale << QStringLiteral("(k.f > %2 and rankings.%1 is not -1)").arg(quoted(column)).arg(m);
    }
    if (sets.isEmpty()) return;
    // One statement for the whole table; the month number of each row is
    // worked out once, not once per cell. Only the rows that hold a value
    // to mark are written: on most starts there is none, and the file is
    // then left as it was.
    conn.execute(QStringLiteral("with k(rid, f) as materialized "
                                "(select rowid, %1 from rankings) "
                                "update rankings set %2 from k "
                                "where rankings.rowid = k.rid and k.f > %3 and %4")
                     .arg(kFirstPlayedNumber, sets.join(QStringLiteral(", ")))
                     .arg(earliest)
                     .arg(anyOf(stale, 0, stale.size())));
}

void UpdatePlayerActivity(db::Database& conn, const QDateTime& today,
                          const QStringList& inactivePlayers) {
    // Names and tournaments match in any letter case, as everywhere else,
    // also in a table not declared so: they are keys of a KeyTable.
    KeyTable tournaments, players;
    auto lowerTo = [](std::vector<std::optional<int>>& fewest, int key, int months) {
        if (static_cast<int>(fewest.size()) <= key) fewest.resize(static_cast<size_t>(key) + 1);
        std::optional<int>& f = fewest[static_cast<size_t>(key)];
        if (!f || months < *f) f = months;
    };

    // Whole months since each listed tournament that has standings: counted
    // once per tournament, from one moment for the whole table, so that a
    // run across midnight at the end of a month cannot give two players'
    // counts from different months.
    std::vector<std::optional<int>> sinceTournament;
    {
        RowReader r(conn,
                    "select tournament, datediff('m', \"date\", ?) from \"tournament players\" "
                    "where tournament collate nocase in (select tournament from tables)");
        r.bind(db::toStoredDate(today));
        while (r.next())
            if (!r.isNull(0) && !r.isNull(1))
                lowerTo(sinceTournament, r.intern(tournaments, 0).key,
                        static_cast<int>(r.integer(1)));
    }
    // Each player's latest: the fewest months over his standings.
    std::vector<std::optional<int>> sincePlayed;
    {
        RowReader r(conn, "select player, tournament from tables");
        while (r.next()) {
            if (r.isNull(0) || r.isNull(1)) continue;
            const int t = r.intern(tournaments, 1).key;
            if (t >= static_cast<int>(sinceTournament.size()) ||
                !sinceTournament[static_cast<size_t>(t)])
                continue;
            lowerTo(sincePlayed, r.intern(players, 0).key,
                    *sinceTournament[static_cast<size_t>(t)]);
        }
    }
    std::vector<char> inactive;
    for (const QString& name : inactivePlayers) {
        const int key = players.intern(name).key;
        if (static_cast<int>(inactive.size()) <= key) inactive.resize(static_cast<size_t>(key) + 1);
        inactive[static_cast<size_t>(key)] = 1;
    }

    // A row is written only when its value changes, and an inactive
    // player's only once, with 99. The test here spares the statement for
    // the rows that plainly hold their value already; the statement's own
    // test decides.
    std::vector<std::pair<qint64, int>> changes;  // rowid, activity
    {
        RowReader r(conn, "select rowid, player, activity from rankings");
        while (r.next()) {
            if (r.isNull(1)) continue;
            const int key = r.intern(players, 1).key;
            if (key < static_cast<int>(inactive.size()) && inactive[static_cast<size_t>(key)])
                continue;
            if (key >= static_cast<int>(sincePlayed.size()) ||
                !sincePlayed[static_cast<size_t>(key)])
                continue;
            const int months = *sincePlayed[static_cast<size_t>(key)];
            const QVariant stored = r.value(2);
            const bool held =
                (stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Double) &&
                stored.toDouble() == months;
            if (!held) changes.emplace_back(r.integer(0), months);
        }
    }
    db::Statement update = conn.prepare(QStringLiteral(
        "update rankings set activity = ?1 where rowid = ?2 and activity is not ?1"));
    for (const auto& [rowid, months] : changes) {
        update.reset();
        update.bindAll({months, rowid});
        update.run();
    }
    for (const QString& name : inactivePlayers)
        conn.execute(QStringLiteral("update rankings set activity = 99 "
                                    "where player = ? collate nocase and activity is not 99"),
                     {name});
}

bool RunRankingsUpkeep(db::Database& conn) {
    QString reason;
    try {
        if (conn.isReadOnly()) {
            reason = QStringLiteral("the database file is read-only");
        } else {
            const Session& s = session();
            const QDateTime today = s.clock ? s.clock() : conn.now();
            db::Transaction tx(conn);
            MarkRankingsBeforeFirstPlayed(conn);
            UpdatePlayerActivity(conn, today);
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

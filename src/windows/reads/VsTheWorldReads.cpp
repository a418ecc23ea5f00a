/*
 * Works out one player's results against the players of each country, and lists his games against
 * one country, by joining each game to the rankings row of his opponent. vsCountryTable takes the
 * country list from its caller, tallies both sides' games into one row per country, then filters
 * and sorts the rows. The rows themselves hold counts only; their ppg and cells turn these into
 * display text on demand. The table and the game list each read inside their own read transaction
 * and share no state between calls.
 */
#include "windows/reads/VsTheWorldReads.h"

#include <QHash>
#include <algorithm>

#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"
#include "reads/CellText.h"

namespace orvex::windows {

namespace {
// Needs at least one game: 0 points over 0 games would be NaN, which breaks the ordering the sort
// relies on. Two wins and a draw in 4 games give 7 / 4 = 1.75.
double pointsPerGame(const VsCountryRow& row) {
    return static_cast<double>(3 * row.won + row.drawn) / row.games;
}
}  // namespace

QString VsCountryRow::ppg() const {
    return text::formatPattern(pointsPerGame(*this), QStringLiteral("0.00"));
}

// The goal difference is taken in 64 bits, so subtracting two 32-bit totals cannot overflow.
QStringList VsCountryRow::cells() const {
    const auto n = [](qint64 v) { return QString::number(v); };
    return {QString(),   country,         n(games),
            n(won),      n(drawn),        n(lost),
            n(goalsFor), n(goalsAgainst), n(qint64{goalsFor} - goalsAgainst),
            ppg()};
}

QStringList vsCountries(db::Database& db) {
    QStringList countries;
    for (db::Recordset rs =
             db.query(QStringLiteral("select country from rankings where country is not null "
                                     "group by country collate nocase order by min(rowid)"));
         !rs.eof(); rs.moveNext())
        countries << rs.field(0).toString();
    return countries;
}

std::vector<VsCountryRow> vsCountryTable(db::Database& db, const QString& player,
                                         const QStringList& countries) {
    // Holds one state of the database across the home and the away query, so a game changed
    // between them cannot be half counted.
    db::ReadTransaction moment(db);
    std::vector<VsCountryRow> rows;
    // Countries compare as the database compares them, without regard to case.
    QHash<QString, size_t> index;
    for (const QString& country : countries) {
        // Maps the folded name to a position in rows, so rows must keep its order until both
        // queries are done. If two names fold alike, the later position wins; the earlier row then
        // stays at 0 games and is dropped below.
        index.insert(text::foldCase(country), rows.size());
        rows.push_back(VsCountryRow{country});
    }
    // Both sides' games in two queries: the country of each opponent decides
    // the row, as one query per country and side would.
    for (const bool home : {true, false}) {
        // The away query selects B before A, so field 1 is the player's own score on either side
        // and field 2 his opponent's: an away game stored as 1-3 arrives as 3, 1.
        db::Recordset rs = db.query(
            home ? QStringLiteral("select r.country, s.A, s.B from scores s join rankings r "
                                  "on s.\"TEAM B\" collate nocase = r.player "
                                  "where s.\"TEAM A\" collate nocase = ? "
                                  "and r.country is not null")
                 : QStringLiteral("select r.country, s.B, s.A from scores s join rankings r "
                                  "on s.\"TEAM A\" collate nocase = r.player "
                                  "where s.\"TEAM B\" collate nocase = ? "
                                  "and r.country is not null"),
            {player});
        for (; !rs.eof(); rs.moveNext()) {
            const auto found = index.constFind(text::foldCase(rs.field(0).toString()));
            // An opponent from a country the caller did not list adds nothing.
            if (found == index.constEnd()) continue;
            VsCountryRow& row = rows[*found];
            ++row.games;
            const QVariant own = rs.field(1);
            const QVariant other = rs.field(2);
            // A game without its score counts as played, and for nothing else.
            if (own.isNull() || other.isNull()) continue;
            const qint64 f = own.toLongLong();
            const qint64 a = other.toLongLong();
            if (f > a)
                ++row.won;
            else if (f == a)
                ++row.drawn;
            else
                ++row.lost;
            row.goalsFor += static_cast<qint32>(f);
            row.goalsAgainst += static_cast<qint32>(a);
        }
    }
    // Must come before the sort, whose comparison divides by the games.
    std::erase_if(rows, [](const VsCountryRow& row) { return row.games == 0; });
    // Sorted as the grid sorts its "ppg" texts: by the value shown.
    std::stable_sort(rows.begin(), rows.end(), [](const VsCountryRow& a, const VsCountryRow& b) {
        // Compares whole hundredths, so rows that show the same text tie: 5 points in 3 games and
        // 167 in 100 both give 167 and keep the countries' order.
        return text::roundHalfEven(pointsPerGame(a) * 100) >
               text::roundHalfEven(pointsPerGame(b) * 100);
    });
    return rows;
}

std::vector<QStringList> vsCountryGames(db::Database& db, const QString& player,
                                        const QString& country) {
    db::ReadTransaction moment(db);
    std::vector<QStringList> rows;
    // One query covers both sides, ?1 being bound once and used in either branch. The join gives a
    // row for each matching rankings row, which is why r.rowid follows the game's id in the order.
    for (db::Recordset rs = db.query(
             QStringLiteral("select s.\"TEAM A\", s.\"TEAM B\", s.A, s.B, s.tournament from "
                            "scores s join rankings r "
                            "on (s.\"TEAM A\" collate nocase = ?1 and "
                            "s.\"TEAM B\" collate nocase = r.player) "
                            "or (s.\"TEAM B\" collate nocase = ?1 and "
                            "s.\"TEAM A\" collate nocase = r.player) "
                            "where r.country collate nocase = ?2 order by s.id, r.rowid"),
             {player, country});
         !rs.eof(); rs.moveNext()) {
        QStringList row;
        for (int c = 0; c < 5; ++c) row << reads::cellText(rs.field(c));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace orvex::windows

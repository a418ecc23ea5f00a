/*
 * Loads the statistics' input tables in one pass each and turns names and tournaments into small
 * integer keys that index the snapshot's vectors. The constructor finds the newest ranking month,
 * then reads listed tournaments, games, standings and rankings in turn, and last derives the
 * lookups for the player list and the World Cups. The readers share the snapshot's key tables, so
 * a later one can add keys that earlier vectors do not cover yet; the constructor evens out the
 * sizes once all four have run.
 */
#include "engine/StatsSnapshot.h"

#include <QDate>
#include <algorithm>

#include "engine/Queries.h"
#include "engine/RowReader.h"
#include "engine/TournamentNames.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"

namespace orvex::engine {

qint32 wholeSum(double sum) {
    auto whole = text::toInt32(sum);
    // The lower end is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would not be an int either. A sum of 3e9 gives 2147483647, one of -3e9 gives
    // -2147483648.
    return whole ? *whole : (sum > 0 ? 2147483647 : -2147483647 - 1);
}

namespace {

// Never shrinks, so it may be called for each row with whatever key came up. A Null key of -1 asks
// for size 0 and changes nothing.
template <typename T>
void growTo(std::vector<T>& v, int size) {
    if (static_cast<int>(v.size()) < size) v.resize(static_cast<size_t>(size));
}

// Day 1 of the month thirteen months before the newest month, as stored
// dates are written: games after it are the last year's.
QString cutoffDay(const QString& newest) {
    int month = newest.mid(1, 2).toInt();
    int year = 2000 + newest.mid(3, 2).toInt();
    // Counting months from year 0 lets the subtraction cross year ends. R0305 gives 2005 * 12 + 2
    // - 13 = 24049, which is year 2004, remainder 1, hence 2004-02-01.
    int index = year * 12 + (month - 1) - 13;
    return QDate(index / 12, index % 12 + 1, 1).toString(QStringLiteral("yyyy-MM-dd"));
}

void readListedTournaments(db::Database& conn, const QString& cutoff, StatsSnapshot& s) {
    RowReader r(conn, "select tournament, [date] from [tournament players] order by rowid");
    while (r.next()) {
        if (r.isNull(0)) continue;
        const KeyTable::Interned t = r.intern(s.tournaments, 0);
        growTo(s.listedCounts, t.key + 1);
        growTo(s.recentCounts, t.key + 1);
        growTo(s.listed, t.key + 1);
        const QVariant date = r.value(1);
        ListedTournament lt{s.tournaments.spelling(t.spelling),
                            date.isNull() ? QString() : date.toString(), !date.isNull()};
        ++s.listedCounts[static_cast<size_t>(t.key)];
        // Dates are stored as 'YYYY-MM-DD[ HH:MM:SS]': text order is date order.
        if (s.hasMonth && lt.hasDate && lt.date > cutoff)
            ++s.recentCounts[static_cast<size_t>(t.key)];
        // The row is moved away here, so the date test has to come before it.
        s.listed[static_cast<size_t>(t.key)].push_back(std::move(lt));
    }
}

// The games in the order they were entered.
void readGames(db::Database& conn, StatsSnapshot& s) {
    RowReader r(conn, "select tournament, [TEAM A], [TEAM B], A, B from scores order by id, rowid");
    while (r.next()) {
        Game g;
        GameSpellings spelt;
        const KeyTable::Interned t = r.intern(s.tournaments, 0);
        g.tournament = t.key;
        spelt.tournament = t.spelling;
        const KeyTable::Interned a = r.intern(s.names, 1), b = r.intern(s.names, 2);
        g.teamA = a.key;
        spelt.teamA = a.spelling;
        g.teamB = b.key;
        spelt.teamB = b.spelling;
        if (const auto goals = r.number(3)) g.hasA = true, g.a = *goals;
        if (const auto goals = r.number(4)) g.hasB = true, g.b = *goals;
        // Taken before the push below, so it is the position this game will get.
        const int index = static_cast<int>(s.games.size());
        // With both names Null this asks for size 0, and neither list below is touched.
        growTo(s.players, std::max(g.teamA, g.teamB) + 1);
        if (g.teamA >= 0) s.players[static_cast<size_t>(g.teamA)].asA.push_back(index);
        if (g.teamB >= 0) s.players[static_cast<size_t>(g.teamB)].asB.push_back(index);
        // Both vectors must grow together: spellingsOf() finds a game's spellings by its position
        // in games.
        s.games.push_back(g);
        s.gameSpellings.push_back(spelt);
    }
}

// The standings; returns each name key's number of rows, which the active
// test needs.
std::vector<int> readStandings(db::Database& conn, StatsSnapshot& s) {
    std::vector<int> standingsCount;
    RowReader r(conn, "select player, tournament, p from tables order by rowid");
    while (r.next()) {
        const int key = r.intern(s.names, 0).key;
        if (key < 0) continue;
        growTo(s.players, key + 1);
        growTo(standingsCount, key + 1);
        Standing st;
        // May bring in a tournament that is not listed, whose key then lies beyond listedCounts
        // until the constructor grows it.
        st.tournament = r.intern(s.tournaments, 1).key;
        st.p = r.number(2);
        s.players[static_cast<size_t>(key)].standings.push_back(st);
        ++standingsCount[static_cast<size_t>(key)];
    }
    return standingsCount;
}

void readRankings(db::Database& conn, const QString& newest, const std::vector<int>& standingsCount,
                  StatsSnapshot& s) {
    QString sql = QStringLiteral("select player, country, address, activity");
    // The month becomes field 4, which exists only when hasMonth is set; the loop reads it under
    // the same condition.
    if (s.hasMonth) sql += QStringLiteral(", [%1]").arg(newest);
    sql += QStringLiteral(" from rankings order by rowid");
    db::Recordset r = conn.query(sql);
    for (; !r.eof(); r.moveNext()) {
        RankingsRow row;
        QVariant player = r.field(0);
        row.player = player.toString();
        row.key = s.names.intern(player);
        row.country = r.field(1);
        row.address = r.field(2);
        if (row.key >= 0) {
            growTo(s.countries, row.key + 1);
            growTo(s.points, row.key + 1);
            s.countries[static_cast<size_t>(row.key)].push_back(s.countryKeys.intern(row.country));
        }
        if (s.hasMonth) {
            QVariant value = r.field(4);
            // The first row wins even when its value is Null, since the optional is then filled; a
            // second row for the same player changes nothing here, though its number still enters
            // allPoints.
            if (row.key >= 0 && !s.points[static_cast<size_t>(row.key)])
                s.points[static_cast<size_t>(row.key)] = value;
            if (auto v = numberOf(value)) {
                s.allPoints.push_back(*v);
                // Active: more than one row in tables and at most 24 months since the last
                // tournament.
                int rows = row.key >= 0 && row.key < static_cast<int>(standingsCount.size())
                               ? standingsCount[static_cast<size_t>(row.key)]
                               : 0;
                // A Null activity counts as not active, as does the 99 that UpdatePlayerActivity
                // stores for inactive players.
                auto activity = numberOf(r.field(3));
                if (rows > 1 && activity && *activity <= 24) s.activePoints.push_back(*v);
            }
        }
        s.rankings.push_back(std::move(row));
    }
    std::sort(s.allPoints.begin(), s.allPoints.end());
    std::sort(s.activePoints.begin(), s.activePoints.end());
}

}  // namespace

StatsSnapshot::StatsSnapshot(db::Database& conn, const QStringList& playerList)
    : arrPlayers(playerList) {
    const QString newest = GetLatestRankingColumn(conn);
    hasMonth = db::isMonthColumn(newest);
    const QString cutoff = hasMonth ? cutoffDay(newest) : QString();

    readListedTournaments(conn, cutoff, *this);
    readGames(conn, *this);
    // Must precede readRankings, which tests these counts to tell active players.
    const std::vector<int> standingsCount = readStandings(conn, *this);
    readRankings(conn, newest, standingsCount, *this);

    // Every key gets its (possibly empty) entry, so that lookups need no bounds.
    growTo(players, names.size());
    growTo(countries, names.size());
    growTo(points, names.size());
    growTo(listedCounts, tournaments.size());
    growTo(recentCounts, tournaments.size());
    growTo(listed, tournaments.size());

    // Looks names up without adding them, so the key count the vectors were just sized to stays
    // valid.
    for (const QString& p : arrPlayers) arrKeys.push_back(names.find(p));
    arrPositions.resize(static_cast<size_t>(names.size()));
    // Stops before the final empty element; writing the bound as i + 1 also copes with an empty
    // list. A name listed twice gets both positions.
    for (int i = 0; i + 1 < static_cast<int>(arrKeys.size()); ++i)
        if (arrKeys[static_cast<size_t>(i)] >= 0)
            arrPositions[static_cast<size_t>(arrKeys[static_cast<size_t>(i)])].push_back(i);
    for (int n = 1; n <= 6; ++n) worldCupKeys.push_back(tournaments.find(worldCupName(n)));
    const QString prefix = text::foldCase(QStringLiteral("World Cup "));
    // Every spelling of a tournament folds alike: one of them tells.
    worldCupNamed.resize(static_cast<size_t>(tournaments.size()));
    // Marks tournaments already decided, so each name is folded once, at its first game. A
    // tournament without games keeps 0 in worldCupNamed.
    std::vector<char> told(worldCupNamed.size());
    // The reference matters: tournamentName() works out the position from the game's address
    // inside games, which a copy would not have.
    for (const Game& g : games) {
        if (g.tournament < 0 || told[static_cast<size_t>(g.tournament)]) continue;
        told[static_cast<size_t>(g.tournament)] = 1;
        worldCupNamed[static_cast<size_t>(g.tournament)] =
            text::foldCase(tournamentName(g)).startsWith(prefix);
    }
    orvexCupKey = tournaments.find(QString::fromLatin1(kWorldCupVCupTournament));
}

}  // namespace orvex::engine

/*
 * Loads the tournament database into a StatsSnapshot in one pass per table, so that later figures
 * come from vectors indexed by small integer keys. The constructor first settles the newest month
 * column, because the readers of listed tournaments and rankings depend on it. The readers then
 * fill the same snapshot in turn: listed tournaments, games, standings, rankings. Each interns
 * names into the shared key tables, so a vector sized in one step may be too short after the next;
 * the constructor pads them at the end and then builds the lookups by key.
 */
#include "engine/recalc/StatsSnapshot.h"

#include <QDate>
#include <algorithm>

#include "engine/Queries.h"
#include "engine/RowReader.h"
#include "engine/TournamentNames.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"

namespace orvex::engine {

// A counting sort that keeps the order of the pairs within a key. Every key must lie in 0 to keys
// - 1, since it indexes start_ unchecked. With keys = 2 and the pairs (1,7), (0,5), (1,9), start_
// becomes {0, 1, 3} and values_ {5, 7, 9}.
KeyedLists::KeyedLists(int keys, const std::vector<std::pair<int, int>>& pairs)
    : start_(static_cast<size_t>(keys) + 1), values_(pairs.size()) {
    // Counts are stored one place to the right, so that the running sum turns start_[k] into the
    // beginning of key k and start_[k + 1] into its end.
    for (const auto& [key, value] : pairs) ++start_[static_cast<size_t>(key) + 1];
    for (size_t k = 1; k < start_.size(); ++k) start_[k] += start_[k - 1];
    // Write positions are a copy, because of() still needs start_ unmoved.
    std::vector<size_t> next(start_.begin(), start_.end() - 1);
    for (const auto& [key, value] : pairs) values_[next[static_cast<size_t>(key)]++] = value;
}

qint32 wholeSum(double sum) {
    auto whole = text::toInt32(sum);
    // The lower end is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would not be an int constant.
    return whole ? *whole : (sum > 0 ? 2147483647 : -2147483647 - 1);
}

namespace {

template <typename T>
void growTo(std::vector<T>& v, int size) {
    // Never shrinks: a key interned earlier may come up again after higher ones. New elements are
    // zero or empty.
    if (static_cast<int>(v.size()) < size) v.resize(static_cast<size_t>(size));
}

// Day 1 of the month thirteen months before the newest month, as stored
// dates are written: games after it are the last year's.
QString cutoffDay(const QString& newest) {
    int month = newest.mid(1, 2).toInt();
    int year = 2000 + newest.mid(3, 2).toInt();
    // Months are counted from year 0 so that the subtraction carries across years. For month 3 of
    // 24: 2024 * 12 + 2 - 13 = 24277, which is year 2023, remainder 1, so 2023-02-01.
    int index = year * 12 + (month - 1) - 13;
    return QDate(index / 12, index % 12 + 1, 1).toString(QStringLiteral("yyyy-MM-dd"));
}

void readListedTournaments(db::Database& conn, const QString& cutoff, StatsSnapshot& s) {
    RowReader r(conn, "select tournament, [date] from [tournament players] order by rowid");
    while (r.next()) {
        if (r.isNull(0)) continue;
        const KeyTable::Interned t = r.intern(s.tournaments, 0);
        // A new name can take a key past the end of all three vectors, so they grow together
        // before being indexed.
        growTo(s.listedCounts, t.key + 1);
        growTo(s.recentCounts, t.key + 1);
        growTo(s.listed, t.key + 1);
        const QVariant date = r.value(1);
        ListedTournament lt{s.tournaments.spelling(t.spelling),
                            date.isNull() ? QString() : date.toString(), !date.isNull()};
        // Counts rows, not distinct names: a tournament listed twice gives 2, whatever its dates.
        ++s.listedCounts[static_cast<size_t>(t.key)];
        // Dates are stored as 'YYYY-MM-DD[ HH:MM:SS]': text order is date order.
        if (s.hasMonth && lt.hasDate && lt.date > cutoff)
            ++s.recentCounts[static_cast<size_t>(t.key)];
        s.listed[static_cast<size_t>(t.key)].push_back(std::move(lt));
    }
}

// The games in the order they were entered, each given to its two players:
// every player's games as Team A, then as Team B, stand together.
void readGames(db::Database& conn, StatsSnapshot& s) {
    // Holds a game with both sides until the size of each player's range is known; played can be
    // laid out only after that.
    struct ReadGame {
        int teamA, teamB, tournament;
        bool hasA, hasB;
        double a, b;
    };
    // Counted first, so that the games are not copied as they grow.
    const auto count =
        static_cast<size_t>(QueryLong(conn, QStringLiteral("select count(*) from scores")));
    std::vector<ReadGame> games;
    games.reserve(count);
    s.gameSpellings.reserve(count);
    RowReader r(conn, "select tournament, [TEAM A], [TEAM B], A, B from scores order by id, rowid");
    while (r.next()) {
        const KeyTable::Interned t = r.intern(s.tournaments, 0);
        const KeyTable::Interned a = r.intern(s.names, 1), b = r.intern(s.names, 2);
        const std::optional<double> goalsA = r.number(3), goalsB = r.number(4);
        // An unknown score is kept as 0 with its flag false, so the flag must be tested before the
        // number is used.
        games.push_back({a.key, b.key, t.key, goalsA.has_value(), goalsB.has_value(),
                         goalsA.value_or(0), goalsB.value_or(0)});
        s.gameSpellings.push_back({a.spelling, b.spelling, t.spelling});
    }

    // Sized by all names interned so far, so that each team key of a game indexes players, asA and
    // asB.
    growTo(s.players, s.names.size());
    std::vector<size_t> asA(s.players.size()), asB(s.players.size());
    for (const ReadGame& g : games) {
        if (g.teamA >= 0) ++asA[static_cast<size_t>(g.teamA)];
        if (g.teamB >= 0) ++asB[static_cast<size_t>(g.teamB)];
    }
    // Lays the ranges end to end. A player with two games as Team A and one as Team B, placed
    // after five entries, gets first 5, middle 7, end 8.
    size_t at = 0;
    for (size_t key = 0; key < s.players.size(); ++key) {
        PlayerData& d = s.players[key];
        d.first = at;
        d.middle = d.first + asA[key];
        d.end = d.middle + asB[key];
        asA[key] = d.first;  // from here on: where his next game goes
        asB[key] = d.middle;
        at = d.end;
    }
    s.played.resize(at);
    for (size_t i = 0; i < games.size(); ++i) {
        const ReadGame& g = games[i];
        const int game = static_cast<int>(i);
        // A Null team has no range and gets no entry, while its opponent still gets one with
        // opponent -1. Walking the games in read order keeps both halves of a range in id order.
        if (g.teamA >= 0)
            s.played[asA[static_cast<size_t>(g.teamA)]++] = {game,   g.teamB, g.tournament, g.hasA,
                                                             g.hasB, g.a,     g.b};
        if (g.teamB >= 0)
            s.played[asB[static_cast<size_t>(g.teamB)]++] = {game,   g.teamA, g.tournament, g.hasB,
                                                             g.hasA, g.b,     g.a};
    }
}

// The standings; returns each name key's number of rows, which the active
// test needs.
std::vector<int> readStandings(db::Database& conn, StatsSnapshot& s) {
    std::vector<int> standingsCount;
    RowReader r(conn, "select player, tournament, p from tables order by rowid");
    while (r.next()) {
        const int key = r.intern(s.names, 0).key;
        // A row without a player has no slot to go to. Its tournament is not interned either.
        if (key < 0) continue;
        growTo(s.players, key + 1);
        // Reaches just to the highest key met in this table, which is why readRankings checks the
        // bound before looking a name up.
        growTo(standingsCount, key + 1);
        Standing st;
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
    // The month's value becomes field 4, and is read below under the same condition.
    if (s.hasMonth) sql += QStringLiteral(", [%1]").arg(newest);
    sql += QStringLiteral(" from rankings order by rowid");
    db::Recordset r = conn.query(sql);
    std::vector<std::pair<int, int>> countries;  // name key, country key
    for (; !r.eof(); r.moveNext()) {
        RankingsRow row;
        QVariant player = r.field(0);
        row.player = player.toString();
        row.key = s.names.intern(player);
        row.country = r.field(1);
        row.address = r.field(2);
        if (row.key >= 0) {
            growTo(s.points, row.key + 1);
            countries.emplace_back(row.key, s.countryKeys.intern(row.country));
        }
        if (s.hasMonth) {
            QVariant value = r.field(4);
            // The first row of a name wins even when its value is Null: the optional is then
            // engaged and a later row does not replace it.
            if (row.key >= 0 && !s.points[static_cast<size_t>(row.key)])
                s.points[static_cast<size_t>(row.key)] = value;
            if (auto v = numberOf(value)) {
                s.allPoints.push_back(*v);
                // Active: more than one row in tables and at most 24 months since the last
                // tournament.
                int rows = row.key >= 0 && row.key < static_cast<int>(standingsCount.size())
                               ? standingsCount[static_cast<size_t>(row.key)]
                               : 0;
                auto activity = numberOf(r.field(3));
                // A rankings row without a numeric activity counts as not active, though its value
                // still stands in allPoints.
                if (rows > 1 && activity && *activity <= 24) s.activePoints.push_back(*v);
            }
        }
        s.rankings.push_back(std::move(row));
    }
    std::sort(s.allPoints.begin(), s.allPoints.end());
    std::sort(s.activePoints.begin(), s.activePoints.end());
    // Built after the loop, since the rankings may have added names and the list needs room for
    // the highest key.
    s.countries = KeyedLists(s.names.size(), countries);
}

}  // namespace

StatsSnapshot::StatsSnapshot(db::Database& conn, const QStringList& playerList)
    : arrPlayers(playerList) {
    const QString newest = GetLatestRankingColumn(conn);
    hasMonth = db::isMonthColumn(newest);
    const QString cutoff = hasMonth ? cutoffDay(newest) : QString();

    readListedTournaments(conn, cutoff, *this);
    readGames(conn, *this);
    const std::vector<int> standingsCount = readStandings(conn, *this);
    // Must follow readStandings, whose row counts decide who is active.
    readRankings(conn, newest, standingsCount, *this);

    // Every key gets its (possibly empty) entry, so that lookups need no bounds.
    growTo(players, names.size());
    // A name without a rankings row gets an empty optional here, which stays distinct from a row
    // holding Null.
    growTo(points, names.size());
    growTo(listedCounts, tournaments.size());
    growTo(recentCounts, tournaments.size());
    growTo(listed, tournaments.size());

    // Looks names up without interning them, so the vectors just padded still match the key
    // tables.
    for (const QString& p : arrPlayers) arrKeys.push_back(names.find(p));
    std::vector<std::pair<int, int>> positions;  // name key, element of arrPlayers
    // Stops one short to leave out the final empty element: with three elements, positions 0 and 1
    // are taken.
    for (int i = 0; i + 1 < static_cast<int>(arrKeys.size()); ++i)
        if (arrKeys[static_cast<size_t>(i)] >= 0)
            positions.emplace_back(arrKeys[static_cast<size_t>(i)], i);
    arrPositions = KeyedLists(names.size(), positions);
    for (int n = 1; n <= 6; ++n) worldCupKeys.push_back(tournaments.find(worldCupName(n)));
    const QString prefix = text::foldCase(QStringLiteral("World Cup "));
    // Every spelling of a tournament folds alike: one of them tells.
    worldCupNamed.resize(static_cast<size_t>(tournaments.size()));
    // Walks spellings rather than keys, because the text is stored per spelling; a key met again
    // is simply given the same answer.
    for (int i = 0; i < tournaments.spellingCount(); ++i)
        worldCupNamed[static_cast<size_t>(tournaments.keyOfSpelling(i))] =
            text::foldCase(tournaments.spelling(i)).startsWith(prefix);
    orvexCupKey = tournaments.find(QString::fromLatin1(kWorldCupVCupTournament));
}

}  // namespace orvex::engine

#include "engine/StatsSnapshot.h"

#include <QDate>
#include <algorithm>

#include "engine/Queries.h"
#include "engine/TournamentNames.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"

namespace orvex::engine {

int KeyTable::intern(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return -1;
    return intern(v.toString());
}

int KeyTable::intern(const QString& s) {
    // The same spelling comes back thousands of times: no folding then.
    auto known = spellings_.constFind(s);
    if (known != spellings_.constEnd()) return *known;
    QString k = text::foldCase(s);
    auto it = ids_.constFind(k);
    int id = it != ids_.constEnd() ? *it : static_cast<int>(ids_.size());
    if (it == ids_.constEnd()) ids_.insert(k, id);
    spellings_.insert(s, id);
    return id;
}

int KeyTable::find(const QString& s) const { return ids_.value(text::foldCase(s), -1); }

qint32 wholeSum(double sum) {
    auto whole = text::toInt32(sum);
    return whole ? *whole : (sum > 0 ? 2147483647 : -2147483647 - 1);
}

namespace {

std::optional<double> numberOf(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::QString) return text::parseNumber(v.toString());
    bool ok = false;
    double d = v.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

template <typename T>
void growTo(std::vector<T>& v, int size) {
    if (static_cast<int>(v.size()) < size) v.resize(static_cast<size_t>(size));
}

// Day 1 of the month thirteen months before the newest month, as stored
// dates are written: games after it are the last year's.
QString cutoffDay(const QString& newest) {
    int month = newest.mid(1, 2).toInt();
    int year = 2000 + newest.mid(3, 2).toInt();
    int index = year * 12 + (month - 1) - 13;
    return QDate(index / 12, index % 12 + 1, 1).toString(QStringLiteral("yyyy-MM-dd"));
}

void readListedTournaments(db::Database& conn, const QString& cutoff, StatsSnapshot& s) {
    db::Recordset r = conn.query(
        QStringLiteral("select tournament, [date] from [tournament players] order by rowid"));
    for (; !r.eof(); r.moveNext()) {
        QVariant name = r.field(0);
        if (name.isNull()) continue;
        int t = s.tournaments.intern(name);
        growTo(s.listedCounts, t + 1);
        growTo(s.recentCounts, t + 1);
        growTo(s.listed, t + 1);
        QVariant date = r.field(1);
        ListedTournament lt{name.toString(), date.isNull() ? QString() : date.toString(),
                            !date.isNull()};
        ++s.listedCounts[static_cast<size_t>(t)];
        // Dates are stored as 'YYYY-MM-DD[ HH:MM:SS]': text order is date order.
        if (s.hasMonth && lt.hasDate && lt.date > cutoff) ++s.recentCounts[static_cast<size_t>(t)];
        s.listed[static_cast<size_t>(t)].push_back(std::move(lt));
    }
}

// The games in the order they were entered.
void readGames(db::Database& conn, StatsSnapshot& s) {
    db::Recordset r = conn.query(QStringLiteral(
        "select tournament, [TEAM A], [TEAM B], A, B from scores order by id, rowid"));
    for (; !r.eof(); r.moveNext()) {
        Game g;
        QVariant t = r.field(0);
        if (!t.isNull()) {
            g.tournament = s.tournaments.intern(t);
            g.tournamentName = t.toString();
        }
        QVariant a = r.field(1), b = r.field(2);
        g.teamA = s.names.intern(a);
        g.teamB = s.names.intern(b);
        g.nameA = a.toString();
        g.nameB = b.toString();
        g.a = numberOf(r.field(3));
        g.b = numberOf(r.field(4));
        int index = static_cast<int>(s.games.size());
        growTo(s.players, std::max(g.teamA, g.teamB) + 1);
        if (g.teamA >= 0) s.players[static_cast<size_t>(g.teamA)].asA.push_back(index);
        if (g.teamB >= 0) s.players[static_cast<size_t>(g.teamB)].asB.push_back(index);
        s.games.push_back(std::move(g));
    }
}

// The standings; returns each name key's number of rows, which the active
// test needs.
std::vector<int> readStandings(db::Database& conn, StatsSnapshot& s) {
    std::vector<int> standingsCount;
    db::Recordset r =
        conn.query(QStringLiteral("select player, tournament, p from tables order by rowid"));
    for (; !r.eof(); r.moveNext()) {
        int key = s.names.intern(r.field(0));
        if (key < 0) continue;
        growTo(s.players, key + 1);
        growTo(standingsCount, key + 1);
        Standing st;
        QVariant t = r.field(1);
        st.tournament = t.isNull() ? -1 : s.tournaments.intern(t);
        st.p = numberOf(r.field(2));
        s.players[static_cast<size_t>(key)].standings.push_back(st);
        ++standingsCount[static_cast<size_t>(key)];
    }
    return standingsCount;
}

void readRankings(db::Database& conn, const QString& newest, const std::vector<int>& standingsCount,
                  StatsSnapshot& s) {
    QString sql = QStringLiteral("select player, country, address, activity");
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
    const std::vector<int> standingsCount = readStandings(conn, *this);
    readRankings(conn, newest, standingsCount, *this);

    // Every key gets its (possibly empty) entry, so that lookups need no bounds.
    growTo(players, names.size());
    growTo(countries, names.size());
    growTo(points, names.size());
    growTo(listedCounts, tournaments.size());
    growTo(recentCounts, tournaments.size());
    growTo(listed, tournaments.size());

    for (const QString& p : arrPlayers) arrKeys.push_back(names.find(p));
    for (int n = 1; n <= 6; ++n) worldCupKeys.push_back(tournaments.find(worldCupName(n)));
    orvexCupKey = tournaments.find(QString::fromLatin1(kWorldCupVCupTournament));
}

}  // namespace orvex::engine

/*
 * Stores the finished sample in a new SQLite database. The tables are created first, then filled
 * from the generator's lists, then indexed, all in one transaction. The monthly columns depend on
 * the newest month, so the statements for rankings are put together at run time and must agree on
 * the number and order of columns. A tournament's position in tps, plus one, is the chrono number
 * that links its row to its standings.
 */
#include <QStringList>
#include <algorithm>

#include "SampleModel.h"
#include "engine/TournamentNames.h"
#include "platform/db/Database.h"

namespace orvex::sample::detail {

using engine::SpecialTournament;
using engine::WorldCupInfo;

// An empty string is bound as an empty QVariant, so that the column holds Null and not a text of
// no length.
QVariant nullable(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

Summary Generator::write(const QString& path) const {
    auto db = db::Database::create(path);
    db::Transaction tx(*db);
    // Month 0 has a column too, so an untilIndex_ of 2 makes three: R1101, R1201 and R0102.
    const int months = untilIndex_ + 1;

    QString rankings = QStringLiteral(
        "CREATE TABLE rankings (r INTEGER, player TEXT COLLATE NOCASE, country TEXT COLLATE "
        "NOCASE, "
        "firstplayed TEXT COLLATE NOCASE, activity INTEGER, profile TEXT COLLATE NOCASE, "
        "address TEXT COLLATE NOCASE");
    for (int m = 0; m < months; ++m) rankings += QStringLiteral(", %1 INTEGER").arg(monthColumn(m));
    rankings += QLatin1Char(')');
    db->execute(rankings);
    // Shared by tables and the group tables, so that one binding routine serves both; tables adds
    // chrono as an eleventh column.
    const QString standingColumns = QStringLiteral(
        "tournament TEXT COLLATE NOCASE, p INTEGER, player TEXT COLLATE NOCASE, g INTEGER, "
        "w INTEGER, d INTEGER, l INTEGER, gs INTEGER, gc INTEGER, pts INTEGER");
    db->execute(QStringLiteral("CREATE TABLE tables (%1, chrono INTEGER)").arg(standingColumns));
    db->execute(QStringLiteral(
        "CREATE TABLE scores (id INTEGER PRIMARY KEY, tournament TEXT COLLATE NOCASE, "
        "phase TEXT COLLATE NOCASE, [TEAM A] TEXT COLLATE NOCASE, [TEAM B] TEXT COLLATE NOCASE, "
        "A INTEGER, B INTEGER, EXTRA TEXT COLLATE NOCASE)"));
    db->execute(QStringLiteral(
        "CREATE TABLE [tournament players] (tournament TEXT COLLATE NOCASE, [date] TEXT, "
        "country TEXT COLLATE NOCASE, chrono INTEGER, players INTEGER, equalteams INTEGER, "
        "[Cup?] INTEGER)"));
    // Both lists get their tables in full, even where the sample has no rows for one. The inserts
    // further down create nothing, so a name in groupTables must be among these.
    QStringList groupNames;
    for (const WorldCupInfo& wc : engine::worldCups())
        groupNames << QString::fromLatin1(wc.groupTable);
    for (const SpecialTournament& t : engine::specialTournaments())
        groupNames << QString::fromLatin1(t.groupTable);
    for (const QString& g : groupNames)
        db->execute(QStringLiteral("CREATE TABLE [%1] (%2)").arg(g, standingColumns));

    // Players in the order the maintainer added them: by their first tournament.
    std::vector<size_t> playerOrder(players.size());
    for (size_t i = 0; i < players.size(); ++i) playerOrder[i] = i;
    // Players who never entered a tournament have firstMonth -1 and would sort first; 1 << 20 lies
    // beyond the highest possible index, 1177 for December 2099, and puts them last. The stable
    // sort keeps players of the same month in their order in players, so equal options give equal
    // rows.
    std::stable_sort(playerOrder.begin(), playerOrder.end(), [this](size_t a, size_t b) {
        const int fa = players[a].firstMonth < 0 ? 1 << 20 : players[a].firstMonth;
        const int fb = players[b].firstMonth < 0 ? 1 << 20 : players[b].firstMonth;
        return fa < fb;
    });
    {
        // Seven fixed values, then one per month; parameter 8 + m belongs to the column of month
        // m.
        QString sql = QStringLiteral("INSERT INTO rankings VALUES (?, ?, ?, ?, ?, ?, ?");
        for (int m = 0; m < months; ++m) sql += QStringLiteral(", ?");
        sql += QLatin1Char(')');
        db::Statement st = db->prepare(sql);
        int r = 0;
        for (size_t idx : playerOrder) {
            const Player& p = players[idx];
            st.bind(1, ++r);
            st.bind(2, p.name);
            // The spelling kept for the rankings row wins over the player's usual country; with
            // both empty the column is Null.
            st.bind(3, nullable(p.storedCountry.isEmpty() ? p.country : p.storedCountry));
            st.bind(4, p.firstMonth < 0 ? QVariant() : QVariant(monthColumn(p.firstMonth)));
            // Months between the player's lastMonth and the newest column: 290 - 287 gives 3. A
            // player without a tournament gets 99.
            st.bind(5, p.firstMonth < 0 ? 99 : untilIndex_ - p.lastMonth);
            st.bind(6, QVariant());
            QString address;
            // Rows 1, 5, 9 and so on get an address, the others Null. Spaces become dots, and
            // characters other than ASCII letters are dropped: "Zoë Ash" gives "zo.ash" before the
            // at sign.
            if (r % 4 == 1) {
                for (QChar c : p.name)
                    if (c.unicode() < 128 && (c.isLetter() || c == QLatin1Char(' ')))
                        address += c == QLatin1Char(' ') ? QLatin1Char('.') : c.toLower();
                address += QStringLiteral("@example.org");
            }
            st.bind(7, nullable(address));
            // The index is not checked, so a player's months must hold at least as many entries as
            // there are columns.
            for (int m = 0; m < months; ++m)
                st.bind(8 + m, static_cast<int>(p.months[static_cast<size_t>(m)]));
            st.run();
            st.reset();
        }
    }
    {
        db::Statement st = db->prepare(
            QStringLiteral("INSERT INTO [tournament players] VALUES (?, ?, ?, ?, ?, ?, ?)"));
        for (size_t i = 0; i < tps.size(); ++i) {
            const TpRow& t = tps[i];
            // Chrono counts from 1 in the order of tps. True is stored as -1, as Access stores its
            // Yes/No values.
            st.bindAll({t.tournament, t.date.toString(QStringLiteral("yyyy-MM-dd")), t.country,
                        static_cast<int>(i) + 1, t.players, t.equalTeams ? -1 : 0, t.cup ? -1 : 0});
            st.run();
            st.reset();
        }
    }
    // Fills parameters 1 to 10. Points are worked out from the totals, 4 wins and 1 draw giving
    // 13, unless the row asks for Null.
    auto bindStanding = [](db::Statement& st, const Standing& s) {
        st.bindAll({s.tournament, s.p, s.player, s.t.g, s.t.w, s.t.d, s.t.l, s.t.gs, s.t.gc,
                    s.ptsNull ? QVariant() : QVariant(s.t.pts())});
    };
    {
        db::Statement st = db->prepare(
            QStringLiteral("INSERT INTO tables VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const Standing& s : tables) {
            bindStanding(st, s);
            // Gives the chrono of the tournament's own row, so tp must be its index in tps; the
            // default of -1 would give 0, which no tournament has.
            st.bind(11, s.tp + 1);
            st.run();
            st.reset();
        }
    }
    {
        db::Statement st =
            db->prepare(QStringLiteral("INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        // Ids run from 1 in the order the games were recorded, so sorting by id restores that
        // order.
        int id = 0;
        for (const GameRow& g : games) {
            st.bindAll({++id, g.tournament, g.phase, g.a, g.b, g.ga, g.gb, g.extra});
            st.run();
            st.reset();
        }
    }
    for (const GroupTable& g : groupTables) {
        db::Statement st = db->prepare(
            QStringLiteral("INSERT INTO [%1] VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(g.name));
        for (const Standing& s : g.rows) {
            bindStanding(st, s);
            st.run();
            st.reset();
        }
    }
    // Built after the rows are in, which is cheaper than updating the indexes with each insert.
    // The two unique ones also guard the data: two players or tournaments whose names differ only
    // in the case of ASCII letters make the write fail here.
    db->execute(
        QStringLiteral("CREATE UNIQUE INDEX rankings_player ON rankings (player COLLATE NOCASE);"
                       "CREATE INDEX tables_player ON tables (player COLLATE NOCASE);"
                       "CREATE INDEX tables_tournament ON tables (tournament COLLATE NOCASE);"
                       "CREATE INDEX scores_tournament ON scores (tournament COLLATE NOCASE);"
                       "CREATE INDEX scores_team_a ON scores ([TEAM A] COLLATE NOCASE);"
                       "CREATE INDEX scores_team_b ON scores ([TEAM B] COLLATE NOCASE);"
                       "CREATE UNIQUE INDEX tournament_players_tournament ON [tournament players] "
                       "(tournament COLLATE NOCASE);"));
    tx.commit();
    // Players are counted whether or not they played, matching the rows of rankings.
    return {static_cast<int>(players.size()), static_cast<int>(tps.size()),
            static_cast<int>(games.size()), months};
}

}  // namespace orvex::sample::detail

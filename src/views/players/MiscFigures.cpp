/*
 * Reads the figures of the game history and the record holders from the database and turns them
 * into display text. The queries share the session's one recordset, so each result must be copied
 * out before the next query replaces it; a ClosedAfter accompanies every read. The general figures
 * travel as numbers in GeneralFigures and become text in generalStatLines, while the game lists
 * and the holders leave as strings.
 */
#include "views/players/MiscFigures.h"

#include "engine/Queries.h"
#include "engine/Session.h"
#include "platform/text/Numbers.h"
#include "views/players/ClosedAfter.h"

namespace orvex::views {

namespace {

// The games of one list: the condition a game must meet and the figure it
// is ordered by, largest first; the figure's column is the last, the key of
// the ties.
std::vector<ListedGame> listedGames(const QString& figure, const QString& key,
                                    const QString& condition) {
    engine::Session& s = engine::session();
    // The arguments go into the statement as SQL expressions, and the key is used twice, as the
    // last column and for the order. The id makes the order of games with equal keys definite.
    s.rs = s.db().query(QStringLiteral("select [TEAM A], [TEAM B], a, b, %1, tournament, %2 "
                                       "from scores where %3 order by %2 desc, id")
                            .arg(figure, key, condition));
    std::vector<db::Row> rows;
    {
        ClosedAfter closed(s.rs);
        // Column 6, counted from 0, is the key: two teams, two scores, figure and tournament come
        // before it.
        rows = db::topWithTies(s.rs, 20, {6});
    }
    std::vector<ListedGame> games;
    games.reserve(rows.size());
    for (const db::Row& r : rows) {
        ListedGame g;
        // Copies as many leading columns as a ListedGame holds; a null becomes an empty string.
        for (size_t c = 0; c < g.size(); ++c) g[c] = r[c].isNull() ? QString() : r[c].toString();
        games.push_back(g);
    }
    return games;
}

// Without games a dash stands in for the average, which also avoids a division by zero. For
// example, 30 and 20 goals in 8 games give "3.75 - 2.50".
QString averageScore(qint32 home, qint32 away, qint32 games) {
    if (games < 1) return QStringLiteral("-");
    const QString pattern = QStringLiteral("##.00");
    return text::formatPattern(static_cast<double>(home) / games, pattern) + QStringLiteral(" - ") +
           text::formatPattern(static_cast<double>(away) / games, pattern);
}

}  // namespace

GeneralFigures generalFigures() {
    GeneralFigures f;
    engine::Session& s = engine::session();
    // Reads from whatever result the recordset holds at the time of the call, so it serves both
    // queries below. The sums are null when they have no rows to add, hence the conversion to
    // zero.
    const auto number = [&s](int i) { return engine::NullToZero(s.rs.field(i)); };
    {
        s.rs = s.db().query(QStringLiteral("select count(*), sum(a+b) from scores"));
        ClosedAfter closed(s.rs);
        f.games = number(0);
        f.goals = number(1);
    }
    // The remaining figures keep their initial values here; callers have to check games before
    // they form averages.
    if (f.games == 0) return f;

    // Yes/No is -1 or 0; a game whose tournament is listed twice counts
    // twice, as the join gives it.
    s.rs = s.db().query(
        QStringLiteral("select sum(t.equalteams = 0), sum(t.equalteams <> 0), "
                       "sum(case when t.equalteams = 0 then s.a end), "
                       "sum(case when t.equalteams <> 0 then s.a end), "
                       "sum(case when t.equalteams = 0 then s.b end), "
                       "sum(case when t.equalteams <> 0 then s.b end) "
                       "from scores s join [tournament players] t on s.tournament = t.tournament"));
    ClosedAfter closed(s.rs);
    // The columns come in pairs, with index 0 for equalteams = 0 and index 1 for the other value:
    // counts in 0 and 1, home goals in 2 and 3, away goals in 4 and 5. Games whose tournament has
    // no entry are dropped by the join, so the two counts need not add up to f.games.
    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<size_t>(k);
        f.tournamentGames[i] = number(k);
        f.homeGoals[i] = number(2 + k);
        f.awayGoals[i] = number(4 + k);
    }
    return f;
}

// Requires f.games to be above zero, since the goals are divided by it unchecked. The order of the
// lines is that of MiscStatsView::generalLabels.
std::array<QString, 5> generalStatLines(const GeneralFigures& f) {
    return {QString::number(f.games), QString::number(f.goals),
            text::formatPattern(static_cast<double>(f.goals) / f.games, QStringLiteral("###.##")),
            averageScore(f.homeGoals[0], f.awayGoals[0], f.tournamentGames[0]),
            averageScore(f.homeGoals[1], f.awayGoals[1], f.tournamentGames[1])};
}

// The figure shown keeps its sign while order and condition ignore it: a 2-16 game shows -14 and
// ranks as 14. A difference of 13 is not enough.
std::vector<ListedGame> biggestWins() {
    return listedGames(QStringLiteral("a-b"), QStringLiteral("abs(a-b)"),
                       QStringLiteral("abs(a-b)>13"));
}

// Here the figure is its own key; the list starts at 15 goals in a game.
std::vector<ListedGame> mostGoalsGames() {
    return listedGames(QStringLiteral("a+b"), QStringLiteral("a+b"), QStringLiteral("a+b>14"));
}

std::optional<std::array<QString, engine::kRecordStatCount>> recordHolders() {
    engine::Session& s = engine::session();
    // Before the first recalculation there is no table: no holders yet.
    if (!engine::TableExists(s.db(), QStringLiteral("added_misc"))) return std::nullopt;
    s.rs = s.db().query(QStringLiteral("select * from added_misc"));
    ClosedAfter closed(s.rs);
    // A table without a row counts as no holders, just like a missing table.
    if (s.rs.eof()) return std::nullopt;
    std::array<QString, engine::kRecordStatCount> holders;
    // Each holder is stored at its statistic's code, not in the order of kRecordStats, so the
    // codes must stay below kRecordStatCount. The view relies on this when it uses positions as
    // grid rows.
    for (const engine::RecordStat& stat : engine::kRecordStats) {
        const QVariant v = s.rs.field(QString::fromLatin1(stat.column));
        holders[static_cast<size_t>(stat.code)] = v.isNull() ? QString() : v.toString();
    }
    return holders;
}

}  // namespace orvex::views

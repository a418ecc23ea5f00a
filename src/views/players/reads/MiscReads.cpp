#include "views/players/reads/MiscReads.h"

#include <QHash>

#include "engine/Queries.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"
#include "windows/reads/ReadSupport.h"

namespace orvex::views {

namespace {

// The games of one list: the condition a game must meet and the figure it
// is ordered by, largest first; the figure's column is the last, the key of
// the ties.
std::vector<ListedGame> listedGames(db::Database& db, const QString& figure, const QString& key,
                                    const QString& condition) {
    db::Recordset rs =
        db.query(QStringLiteral("select [TEAM A], [TEAM B], a, b, %1, tournament, %2 "
                                "from scores where %3 order by %2 desc, id")
                     .arg(figure, key, condition));
    const std::vector<db::Row> rows = db::topWithTies(rs, 20, {6});
    std::vector<ListedGame> games;
    games.reserve(rows.size());
    for (const db::Row& r : rows) {
        ListedGame g;
        for (size_t c = 0; c < g.size(); ++c) g[c] = r[c].isNull() ? QString() : r[c].toString();
        games.push_back(g);
    }
    return games;
}

QString averageScore(qint32 home, qint32 away, qint32 games) {
    if (games < 1) return QStringLiteral("-");
    const QString pattern = QStringLiteral("##.00");
    return text::formatPattern(static_cast<double>(home) / games, pattern) + QStringLiteral(" - ") +
           text::formatPattern(static_cast<double>(away) / games, pattern);
}

}  // namespace

namespace {

// The general figures as the database works them out.
GeneralFigures groupedGeneralFigures(db::Database& db) {
    GeneralFigures f;
    // One pass over the games, grouped by tournament; the groups then meet
    // their tournament's row. Yes/No is -1 or 0; a game whose tournament is
    // listed twice counts twice, as a join of the games with the tournaments
    // gives it. The goals of all games are the groups' home and away goals
    // but for a game that lacks one of its scores, which counts no goal.
    const db::Recordset rs = db.query(QStringLiteral(
        "with g as (select tournament, count(*) as n, sum(a) as sa, sum(b) as sb from scores "
        "group by tournament) "
        "select (select sum(n) from g), "
        "(select coalesce(sum(sa), 0) + coalesce(sum(sb), 0) from g) - "
        "coalesce((select sum(coalesce(a, 0) + coalesce(b, 0)) from scores "
        "where a is null or b is null), 0), "
        "sum(case when t.equalteams = 0 then g.n end), "
        "sum(case when t.equalteams <> 0 then g.n end), "
        "sum(case when t.equalteams = 0 then g.sa end), "
        "sum(case when t.equalteams <> 0 then g.sa end), "
        "sum(case when t.equalteams = 0 then g.sb end), "
        "sum(case when t.equalteams <> 0 then g.sb end) "
        "from g join [tournament players] t on g.tournament = t.tournament"));
    const auto number = [&rs](int i) { return engine::NullToZero(rs.field(i)); };
    f.games = number(0);
    f.goals = number(1);
    if (f.games == 0) return f;
    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<size_t>(k);
        f.tournamentGames[i] = number(2 + k);
        f.homeGoals[i] = number(4 + k);
        f.awayGoals[i] = number(6 + k);
    }
    return f;
}

// The games and goals of one tournament, its case variants together.
struct TournamentGames {
    qint64 games = 0, home = 0, away = 0;
};

}  // namespace

GeneralFigures generalFigures(db::Database& db) {
    // The games are read once in the order of their tournaments (through
    // the index the upkeep makes, where it is there), so that a tournament's
    // spelling is looked up once for its run of games rather than compared
    // by the database's collation for every game. Scores that are not whole
    // numbers, and tournaments that are not text, are left to the
    // database's own sums.
    std::vector<TournamentGames> byTournament;
    QHash<QString, int> tournaments;  // folded name -> byTournament
    windows::SpellingCache<int> spelling(
        [&](const QString& name) {
            const QString key = text::foldCase(name);
            const auto known = tournaments.constFind(key);
            if (known != tournaments.cend()) return *known;
            byTournament.emplace_back();
            return *tournaments.insert(key, static_cast<int>(byTournament.size()) - 1);
        },
        -1);
    qint64 games = 0, goals = 0;
    db::Statement st =
        db.prepare(QStringLiteral("select tournament, a, b from scores order by tournament"));
    sqlite3_stmt* row = st.handle();
    while (st.step()) {
        const int typeT = sqlite3_column_type(row, 0);
        const int typeA = sqlite3_column_type(row, 1);
        const int typeB = sqlite3_column_type(row, 2);
        if ((typeT != SQLITE_TEXT && typeT != SQLITE_NULL) ||
            (typeA != SQLITE_INTEGER && typeA != SQLITE_NULL) ||
            (typeB != SQLITE_INTEGER && typeB != SQLITE_NULL))
            return groupedGeneralFigures(db);
        const qint64 a = sqlite3_column_int64(row, 1);
        const qint64 b = sqlite3_column_int64(row, 2);
        ++games;
        if (typeA != SQLITE_NULL && typeB != SQLITE_NULL) goals += a + b;
        const int t = spelling.at(st, 0);
        if (t < 0) continue;
        TournamentGames& g = byTournament[static_cast<size_t>(t)];
        ++g.games;
        g.home += a;  // a Null reads as 0
        g.away += b;
    }
    GeneralFigures f;
    f.games = static_cast<qint32>(games);
    f.goals = static_cast<qint32>(goals);
    if (f.games == 0) return f;
    // Each row of [tournament players] adds its tournament's games to its
    // kind, so that a tournament listed twice counts twice; a row without a
    // kind adds to neither.
    db::Statement kinds = db.prepare(QStringLiteral(
        "select tournament, equalteams <> 0 from [tournament players] where typeof(tournament) = "
        "'text' and equalteams is not null"));
    while (kinds.step()) {
        const auto found = tournaments.constFind(text::foldCase(kinds.value(0).toString()));
        if (found == tournaments.cend()) continue;
        const TournamentGames& g = byTournament[static_cast<size_t>(*found)];
        const auto i = static_cast<size_t>(sqlite3_column_int(kinds.handle(), 1) != 0 ? 1 : 0);
        f.tournamentGames[i] += static_cast<qint32>(g.games);
        f.homeGoals[i] += static_cast<qint32>(g.home);
        f.awayGoals[i] += static_cast<qint32>(g.away);
    }
    return f;
}

std::array<QString, 5> generalStatLines(const GeneralFigures& f) {
    return {QString::number(f.games), QString::number(f.goals),
            text::formatPattern(static_cast<double>(f.goals) / f.games, QStringLiteral("###.##")),
            averageScore(f.homeGoals[0], f.awayGoals[0], f.tournamentGames[0]),
            averageScore(f.homeGoals[1], f.awayGoals[1], f.tournamentGames[1])};
}

std::vector<ListedGame> biggestWins(db::Database& db) {
    return listedGames(db, QStringLiteral("a-b"), QStringLiteral("abs(a-b)"),
                       QStringLiteral("abs(a-b)>13"));
}

std::vector<ListedGame> mostGoalsGames(db::Database& db) {
    return listedGames(db, QStringLiteral("a+b"), QStringLiteral("a+b"), QStringLiteral("a+b>14"));
}

std::optional<std::array<QString, engine::kRecordStatCount>> recordHolders(db::Database& db) {
    // Before the first recalculation there is no table: no holders yet.
    if (!engine::TableExists(db, QStringLiteral("added_misc"))) return std::nullopt;
    const db::Recordset rs = db.query(QStringLiteral("select * from added_misc"));
    if (rs.eof()) return std::nullopt;
    std::array<QString, engine::kRecordStatCount> holders;
    for (const engine::RecordStat& stat : engine::kRecordStats) {
        const QVariant v = rs.field(QString::fromLatin1(stat.column));
        holders[static_cast<size_t>(stat.code)] = v.isNull() ? QString() : v.toString();
    }
    return holders;
}

}  // namespace orvex::views

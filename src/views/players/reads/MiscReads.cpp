#include "views/players/reads/MiscReads.h"

#include "engine/Queries.h"
#include "platform/text/Numbers.h"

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

GeneralFigures generalFigures(db::Database& db) {
    db::ReadTransaction moment(db);
    GeneralFigures f;
    // One pass over the games, grouped by tournament; the groups then meet
    // their tournament's row. Yes/No is -1 or 0; a game whose tournament is
    // listed twice counts twice, as a join of the games with the tournaments
    // gives it. The goals of all games are the groups' home and away goals
    // but for a game that lacks one of its scores, which counts no goal.
    const db::Recordset rs = db.query(QStringLiteral(
        "with g as (select tournament, count(*) as n, sum(a) as sa, sum(b) as sb from scores "
        "group by tournament collate nocase) "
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
        "from g join [tournament players] t on g.tournament collate nocase = t.tournament"));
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
    db::ReadTransaction moment(db);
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

#include "views/players/reads/MiscReads.h"

#include <algorithm>
#include <utility>

#include "engine/Queries.h"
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

// The figures of the games whose tournament lies in one range of names
// (under the names' case rule), grouped by tournament; the groups then meet
// their tournament's row. Yes/No is -1 or 0; a game whose tournament is
// listed twice counts twice, as a join of the games with the tournaments
// gives it. Goals are the groups' home and away goals: a game that lacks one
// of its scores is set right once, over all games. The sums are kept as
// SQLite gives them, as numbers (whole sums stay exact), and the totals are
// turned into whole numbers once, as a single query's sums would be.
struct RangeFigures {
    double games = 0, goals = 0;
    std::array<double, 2> tournamentGames{}, homeGoals{}, awayGoals{};

    void add(const RangeFigures& o) {
        games += o.games;
        goals += o.goals;
        for (size_t k = 0; k < 2; ++k) {
            tournamentGames[k] += o.tournamentGames[k];
            homeGoals[k] += o.homeGoals[k];
            awayGoals[k] += o.awayGoals[k];
        }
    }
};

// where: the condition on scores.tournament that makes the range, with its
// bound values.
RangeFigures rangeFigures(db::Database& db, const QString& where, const QVariantList& params) {
    const db::Recordset rs = db.query(
        QStringLiteral(
            "with g as (select tournament, count(*) as n, sum(a) as sa, sum(b) as sb from scores "
            "where %1 group by tournament) "
            "select (select sum(n) from g), "
            "(select coalesce(sum(sa), 0) + coalesce(sum(sb), 0) from g), "
            "sum(case when t.equalteams = 0 then g.n end), "
            "sum(case when t.equalteams <> 0 then g.n end), "
            "sum(case when t.equalteams = 0 then g.sa end), "
            "sum(case when t.equalteams <> 0 then g.sa end), "
            "sum(case when t.equalteams = 0 then g.sb end), "
            "sum(case when t.equalteams <> 0 then g.sb end) "
            "from g join [tournament players] t on g.tournament = t.tournament")
            .arg(where),
        params);
    const auto number = [&rs](int i) {
        const QVariant v = rs.field(i);
        return v.isNull() ? 0.0 : v.toDouble();
    };
    RangeFigures f;
    f.games = number(0);
    f.goals = number(1);
    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<size_t>(k);
        f.tournamentGames[i] = number(2 + k);
        f.homeGoals[i] = number(4 + k);
        f.awayGoals[i] = number(6 + k);
    }
    return f;
}

// The games are read in tournament order through an index on the column
// under the names' case rule; without one, a range would read every game.
bool tournamentOrderIndexed(db::Database& db) {
    return db
               .scalar(QStringLiteral(
                   "select count(*) from pragma_index_list('scores') l, "
                   "pragma_index_xinfo(l.name) i where l.partial = 0 and i.seqno = 0 and "
                   "i.name = 'tournament' collate nocase and i.coll = 'NOCASE' collate nocase"))
               .toLongLong() > 0;
}

// The ranges the games are read in at once, one a part: the games without a
// tournament, then ranges of the tournaments' names. Together they take
// every game exactly once.
std::vector<db::Condition> tournamentRanges(db::Database& db) {
    QStringList names;
    if (tournamentOrderIndexed(db))
        for (db::Recordset rs =
                 db.query(QStringLiteral("select tournament from [tournament players] where "
                                         "typeof(tournament) = 'text' order by tournament"));
             !rs.eof(); rs.moveNext())
            names << rs.field(0).toString();
    std::vector<db::Condition> ranges{{QStringLiteral("tournament is null"), {}}};
    for (db::Condition& range :
         windows::nameRanges(QStringLiteral("tournament"), names, db::Database::kReadParts))
        ranges.push_back(std::move(range));
    return ranges;
}

}  // namespace

GeneralFigures generalFigures(db::Database& db) {
    // One pass over the games in tournament order, in ranges of names read
    // at once on the machine's cores.
    const std::vector<db::Condition> ranges = tournamentRanges(db);
    RangeFigures all;
    for (const RangeFigures& f :
         db::readEachInParts(db, ranges.size(), [&ranges](db::Database&reader, size_t i) {
             return rangeFigures(reader, ranges[i].sql, ranges[i].params);
         }))
        all.add(f);
    all.goals -= db.scalar(QStringLiteral("select coalesce(sum(coalesce(a, 0) + coalesce(b, 0)), "
                                          "0) from scores where a is null or b is null"))
                     .toDouble();

    const auto whole = [](double sum) { return engine::NullToZero(QVariant(sum)); };
    GeneralFigures f;
    f.games = whole(all.games);
    f.goals = whole(all.goals);
    if (f.games == 0) return f;
    for (size_t k = 0; k < 2; ++k) {
        f.tournamentGames[k] = whole(all.tournamentGames[k]);
        f.homeGoals[k] = whole(all.homeGoals[k]);
        f.awayGoals[k] = whole(all.awayGoals[k]);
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

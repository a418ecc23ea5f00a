#include "windows/reads/GamesReads.h"

#include <cmath>

namespace orvex::windows {

namespace {

const char* const kGamesSelect =
    "select s.\"TEAM A\", s.\"TEAM B\", s.A, s.B, s.tournament, tp.chrono";
const char* const kGamesFrom =
    " from scores s join \"tournament players\" tp on tp.tournament = s.tournament ";

// The SQL order of one pass of modes 1 to 3: home is whether the listed side
// is Team A. "Chronological" is the tournaments' order, then the order of
// entry.
QString passOrder(int order, bool home) {
    const QString own = home ? QStringLiteral("s.A") : QStringLiteral("s.B");
    const QString other = home ? QStringLiteral("s.B") : QStringLiteral("s.A");
    switch (order) {
        case 1:
            return QStringLiteral(" order by s.tournament, s.id");
        case 2:
            return home ? QStringLiteral(" order by s.\"TEAM B\", s.id")
                        : QStringLiteral(" order by s.\"TEAM A\", s.id");
        case 3:
            return QStringLiteral(" order by ") + own + QStringLiteral(" desc, s.id");
        case 4:
            return QStringLiteral(" order by ") + other + QStringLiteral(" desc, s.id");
        case 5:
            return QStringLiteral(" order by ") + own + QStringLiteral(" - ") + other +
                   QStringLiteral(" desc, s.id");
        default:
            return QStringLiteral(" order by tp.chrono, s.id");
    }
}

// Columns 0 to 6 of a game, as every mode shows them (the number is
// written by the window).
QStringList shownCells(const QVariant& teamA, const QVariant& teamB, const QVariant& a,
                       const QVariant& b, const QVariant& tournament) {
    const bool scored = !a.isNull() && !b.isNull();
    QStringList row;
    row.reserve(kGamesColumns);
    row << QString() << cellText(teamA) << cellText(teamB) << cellText(a) << cellText(b)
        << (scored ? QString::number(std::llabs(a.toLongLong() - b.toLongLong())) : QString())
        << cellText(tournament);
    return row;
}

}  // namespace

std::vector<GamesReads::SideGame> GamesReads::side(const QString& name, bool home, int order) {
    StatementCache::Run run =
        statements_.run(QLatin1String(kGamesSelect) + QStringLiteral(", tp.equalteams <> 0") +
                            QLatin1String(kGamesFrom) +
                            (home ? QStringLiteral("where s.\"TEAM A\" = ?")
                                  : QStringLiteral("where s.\"TEAM B\" = ?")) +
                            passOrder(order, home),
                        {name});
    std::vector<SideGame> games;
    while (run.next()) {
        QStringList row =
            shownCells(run.value(0), run.value(1), run.value(2), run.value(3), run.value(4));
        for (int c = 7; c < kGamesColumns; ++c) row << QString();
        // As "where equalteams <> 0" takes it: a Null flag is no.
        games.push_back({std::move(row), run.value(6).toLongLong() == 1});
    }
    return games;
}

// Appends the rows of one pass of modes 4 and 5 with their sort keys in
// columns 7 to 12; home: the listed side is Team A.
void GamesReads::appendPass(std::vector<QStringList>& rows, const QString& sql,
                            const QVariantList& params, bool home) {
    StatementCache::Run run = statements_.run(sql, params);
    while (run.next()) {
        const QVariant a = run.value(2);
        const QVariant b = run.value(3);
        QStringList row = shownCells(run.value(0), run.value(1), a, b, run.value(4));
        const QVariant own = home ? a : b;
        const QVariant other = home ? b : a;
        const bool scored = !a.isNull() && !b.isNull();
        row << cellText(run.value(home ? 0 : 1)) << cellText(run.value(home ? 1 : 0))
            << cellText(own) << cellText(other)
            << (scored ? QString::number(own.toLongLong() - other.toLongLong()) : QString())
            << cellText(run.value(5));
        rows.push_back(std::move(row));
    }
}

PlayerGames GamesReads::playerGames(const QString& name, int order) {
    PlayerGames out;
    for (const bool home : {true, false}) {
        std::vector<QStringList>& all = home ? out.home : out.away;
        for (SideGame& g : side(name, home, order)) {
            if (g.equalTeams) out.equalTeams.push_back(g.row);
            all.push_back(std::move(g.row));
        }
    }
    return out;
}

std::vector<QStringList> GamesReads::rows(const QString& name, qint16 mode, int order) {
    const QString select = QLatin1String(kGamesSelect) + QLatin1String(kGamesFrom);
    std::vector<QStringList> rows;
    switch (mode) {
        case kHomeGames:
        case kAwayGames:
            for (SideGame& g : side(name, mode == kHomeGames, order))
                rows.push_back(std::move(g.row));
            break;
        case kEqualTeamsGames:
            // The home games first, then the away games, each in its order.
            for (const bool home : {true, false})
                for (SideGame& g : side(name, home, order))
                    if (g.equalTeams) rows.push_back(std::move(g.row));
            break;
        case kAllGames:
            appendPass(rows, select + QStringLiteral("where s.\"TEAM A\" = ? order by s.id"),
                       {name}, true);
            appendPass(rows, select + QStringLiteral("where s.\"TEAM B\" = ? order by s.id"),
                       {name}, false);
            break;
        case kGamesVsOtherCountries: {
            // c1 the country's player, c2 his opponent from another country.
            const QString vs =
                select + QStringLiteral(
                             "join rankings c1 on c1.player = s.\"TEAM %1\" "
                             "join rankings c2 on c2.player = s.\"TEAM %2\" "
                             "where c1.country = ? and c2.country <> ? order by s.id, c1.rowid, "
                             "c2.rowid");
            appendPass(rows, vs.arg(QStringLiteral("A"), QStringLiteral("B")), {name, name}, true);
            appendPass(rows, vs.arg(QStringLiteral("B"), QStringLiteral("A")), {name, name}, false);
            break;
        }
        default:
            break;
    }
    return rows;
}

std::vector<QStringList> gamesRows(db::Database& db, const QString& name, qint16 mode, int order) {
    return GamesReads(db).rows(name, mode, order);
}

}  // namespace orvex::windows

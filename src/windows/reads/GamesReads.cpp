#include "windows/reads/GamesReads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"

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
QStringList shownCells(const QString& teamA, const QString& teamB, const QVariant& a,
                       const QVariant& b, const QString& tournament) {
    const bool scored = !a.isNull() && !b.isNull();
    QStringList row;
    row.reserve(kGamesColumns);
    row << QString() << teamA << teamB << cellText(a) << cellText(b)
        << (scored ? QString::number(std::llabs(a.toLongLong() - b.toLongLong())) : QString())
        << tournament;
    return row;
}

// A row of modes 4 and 5 with its sort keys in columns 7 to 12, from Team A,
// Team B, A, B, the tournament and its chrono; home: the listed side is
// Team A.
QStringList sortedModeRow(const QString& teamA, const QString& teamB, const QVariant& a,
                          const QVariant& b, const QString& tournament, const QString& chrono,
                          bool home) {
    QStringList row = shownCells(teamA, teamB, a, b, tournament);
    const QVariant own = home ? a : b;
    const QVariant other = home ? b : a;
    const bool scored = !a.isNull() && !b.isNull();
    row << (home ? teamA : teamB) << (home ? teamB : teamA) << cellText(own) << cellText(other)
        << (scored ? QString::number(own.toLongLong() - other.toLongLong()) : QString()) << chrono;
    return row;
}

// One rankings row of a player as a game's side meets it: the row's place
// in the table and whether his country is the one listed (a row with a
// Null country is of no country, and not kept).
struct CountryPlayer {
    qint64 row;
    bool ofCountry;
};
using CountryPlayers = std::vector<CountryPlayer>;

// A name as a game stores it: what it matches of a table read beforehand
// (nullptr for nothing), and its text for the cells.
template <class Matches>
struct Named {
    const Matches* matches;
    QString text;
};

// Where a game stands in the list before the window sorts it: by its id
// (as SQLite orders values: Null, then numbers, then text and blobs by
// their bytes), then by the rankings rows of its two sides.
struct GameOrder {
    int kind = 0;  // 0 Null, 1 a whole number, 2 another number, 3 text, 4 a blob
    qint64 whole = 0;
    double number = 0;
    QByteArray bytes;
    qint64 country = 0, opponent = 0;

    static GameOrder of(const db::Statement& st, int c) {
        GameOrder key;
        sqlite3_stmt* stmt = st.handle();
        switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_NULL:
                break;
            case SQLITE_INTEGER:
                key.kind = 1;
                key.whole = sqlite3_column_int64(stmt, c);
                key.number = static_cast<double>(key.whole);
                break;
            case SQLITE_FLOAT:
                key.kind = 2;
                key.number = sqlite3_column_double(stmt, c);
                break;
            default: {
                key.kind = sqlite3_column_type(stmt, c) == SQLITE_TEXT ? 3 : 4;
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, c));
                key.bytes = QByteArray(bytes, sqlite3_column_bytes(stmt, c));
            }
        }
        return key;
    }
    bool operator<(const GameOrder& o) const {
        // Whole and other numbers compare with each other as numbers.
        const auto rank = [](int k) { return k == 2 ? 1 : (k > 2 ? k - 1 : k); };
        if (rank(kind) != rank(o.kind)) return rank(kind) < rank(o.kind);
        if (kind == 1 && o.kind == 1) {
            if (whole != o.whole) return whole < o.whole;
        } else if (rank(kind) == 1) {
            if (number != o.number) return number < o.number;
        } else if (bytes != o.bytes) {
            return bytes < o.bytes;
        }
        return std::tie(country, opponent) < std::tie(o.country, o.opponent);
    }
};

// The sort of modes 4 and 5 by the order's key column: stable, numbers
// (a text that is no number counting as 0) ascending or descending, or
// text with letter case counting, as the window's grid sorts.
void sortByOrder(std::vector<QStringList>& rows, int order) {
    enum class Key { Ascending, Descending, Text };
    static constexpr struct {
        int column;
        Key key;
    } kSorts[] = {{12, Key::Ascending}, {6, Key::Text},        {8, Key::Text},
                  {9, Key::Descending}, {10, Key::Descending}, {11, Key::Descending}};
    const auto& sort = kSorts[order >= 1 && order <= 5 ? order : 0];
    const auto cell = [&](const QStringList& row) { return row.at(sort.column); };
    if (sort.key == Key::Text) {
        std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
            return QString::compare(cell(a), cell(b), Qt::CaseSensitive) < 0;
        });
        return;
    }
    std::vector<std::pair<double, size_t>> keys;
    keys.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        keys.emplace_back(text::parseNumber(cell(rows[i])).value_or(0.0), i);
    const bool up = sort.key == Key::Ascending;
    std::stable_sort(keys.begin(), keys.end(), [up](const auto& a, const auto& b) {
        return up ? a.first < b.first : a.first > b.first;
    });
    std::vector<QStringList> sorted;
    sorted.reserve(rows.size());
    for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
    rows = std::move(sorted);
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
        QStringList row = shownCells(cellText(run.value(0)), cellText(run.value(1)), run.value(2),
                                     run.value(3), cellText(run.value(4)));
        for (int c = 7; c < kGamesColumns; ++c) row << QString();
        // As "where equalteams <> 0" takes it: a Null flag is no.
        games.push_back({std::move(row), run.value(6).toLongLong() == 1});
    }
    return games;
}

// Appends the rows of one pass of mode 4; home: the listed side is Team A.
void GamesReads::appendPass(std::vector<QStringList>& rows, const QString& sql,
                            const QVariantList& params, bool home) {
    StatementCache::Run run = statements_.run(sql, params);
    while (run.next())
        rows.push_back(sortedModeRow(cellText(run.value(0)), cellText(run.value(1)), run.value(2),
                                     run.value(3), cellText(run.value(4)), cellText(run.value(5)),
                                     home));
}

std::vector<QStringList> GamesReads::countryRows(const QString& country) {
    db::Database& db = statements_.database();
    // The players' rows and the tournaments are a few thousand; the games
    // a hundred times more. So both are read into memory first, and the
    // games once, each spelling of a name looked up once: no probe of
    // rankings for every game. Names, countries and tournaments match as
    // the database's "=" matches them.
    QHash<QString, CountryPlayers> players;
    for (db::Recordset rs = db.query(QStringLiteral(
             "select rowid, player, country from rankings where player is not null and "
             "country is not null order by rowid"));
         !rs.eof(); rs.moveNext())
        players[text::foldCase(rs.field(1).toString())].push_back(
            {rs.field(0).toLongLong(), text::sameName(rs.field(2).toString(), country)});
    QHash<QString, QStringList> chronos;
    for (db::Recordset rs =
             db.query(QStringLiteral("select tournament, chrono from \"tournament players\" where "
                                     "tournament is not null order by rowid"));
         !rs.eof(); rs.moveNext())
        chronos[text::foldCase(rs.field(0).toString())].push_back(cellText(rs.field(1)));

    const auto lookUp = [](const auto& table) {
        return [&table](const QString& name) {
            const auto found = table.constFind(text::foldCase(name));
            return Named{found == table.cend() ? nullptr : &*found, name};
        };
    };
    SpellingCache<Named<CountryPlayers>> sides(lookUp(players), {});
    SpellingCache<Named<QStringList>> tournaments(lookUp(chronos), {});

    // Whether some row of the side is of the country (or of another).
    const auto listed = [](const CountryPlayers& side, bool ofCountry) {
        return std::any_of(side.begin(), side.end(),
                           [&](const CountryPlayer& p) { return p.ofCountry == ofCountry; });
    };
    // The country's player as Team A first, then as Team B.
    std::array<std::vector<std::pair<GameOrder, QStringList>>, 2> passes;
    db::Statement st = db.prepare(QStringLiteral(
        "select id, \"TEAM A\", \"TEAM B\", A, B, tournament from scores order by rowid"));
    while (st.step()) {
        const Named<CountryPlayers> a = sides.at(st, 1);
        const Named<CountryPlayers> b = sides.at(st, 2);
        if (!a.matches || !b.matches) continue;
        const CountryPlayers* teamA = a.matches;
        const CountryPlayers* teamB = b.matches;
        // Most games are between players of other countries: the tournament
        // is looked up only for a game that is listed.
        const bool asTeamA = listed(*teamA, true) && listed(*teamB, false);
        const bool asTeamB = listed(*teamB, true) && listed(*teamA, false);
        if (!asTeamA && !asTeamB) continue;
        const Named<QStringList> tournament = tournaments.at(st, 5);
        if (!tournament.matches) continue;
        const QVariant goalsA = st.value(3);
        const QVariant goalsB = st.value(4);
        for (const bool home : {true, false}) {
            if (!(home ? asTeamA : asTeamB)) continue;
            for (const CountryPlayer& c1 : home ? *teamA : *teamB) {
                if (!c1.ofCountry) continue;
                for (const CountryPlayer& c2 : home ? *teamB : *teamA) {
                    if (c2.ofCountry) continue;
                    GameOrder key = GameOrder::of(st, 0);
                    key.country = c1.row;
                    key.opponent = c2.row;
                    for (const QString& chrono : *tournament.matches)
                        passes[home ? 0 : 1].emplace_back(
                            key, sortedModeRow(a.text, b.text, goalsA, goalsB, tournament.text,
                                               chrono, home));
                }
            }
        }
    }
    std::vector<QStringList> rows;
    for (auto& pass : passes) {
        std::stable_sort(pass.begin(), pass.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (auto& [key, row] : pass) rows.push_back(std::move(row));
    }
    return rows;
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
            sortByOrder(rows, order);
            break;
        case kGamesVsOtherCountries:
            rows = countryRows(name);
            sortByOrder(rows, order);
            break;
        default:
            break;
    }
    return rows;
}

std::vector<QStringList> gamesRows(db::Database& db, const QString& name, qint16 mode, int order) {
    return GamesReads(db).rows(name, mode, order);
}

}  // namespace orvex::windows

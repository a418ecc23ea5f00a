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

// One side's goals as a game stores them: the cell's text, and the number
// the differences are worked out from (a fraction counts as the nearest
// whole number, halves away from zero; a text that is no number as 0).
// Null shows empty and leaves the differences empty.
struct Goals {
    bool null = true;
    qint64 number = 0;
    QString text;

    static Goals of(const QVariant& value) {
        if (value.isNull()) return {};
        if (value.typeId() == QMetaType::LongLong) return whole(value.toLongLong());
        return {false, value.toLongLong(), value.toString()};
    }
    static Goals of(const db::Statement& st, int c) {
        const int type = sqlite3_column_type(st.handle(), c);
        if (type == SQLITE_NULL) return {};
        if (type == SQLITE_INTEGER) return whole(sqlite3_column_int64(st.handle(), c));
        return of(st.value(c));
    }
    static Goals whole(qint64 n) { return {false, n, numberText(n)}; }
};

// The difference of two scores as its cell shows it; empty when either is
// missing.
QString differenceText(const Goals& a, const Goals& b, bool absolute) {
    if (a.null || b.null) return {};
    const qint64 d = a.number - b.number;
    return numberText(absolute ? std::llabs(d) : d);
}

// A row of modes 1 to 3: columns 0 to 6 as every mode shows them (the
// number is written by the window), the sort keys of modes 4 and 5 empty.
QStringList shownCells(const QString& teamA, const QString& teamB, const Goals& a, const Goals& b,
                       const QString& tournament) {
    return {QString(),  teamA,     teamB,     a.text,    b.text,    differenceText(a, b, true),
            tournament, QString(), QString(), QString(), QString(), QString(),
            QString()};
}

// A row of modes 4 and 5 with its sort keys in columns 7 to 12, from Team A,
// Team B, A, B, the tournament and its chrono; home: the listed side is
// Team A.
QStringList sortedModeRow(const QString& teamA, const QString& teamB, const Goals& a,
                          const Goals& b, const QString& tournament, const QString& chrono,
                          bool home) {
    const Goals& own = home ? a : b;
    const Goals& other = home ? b : a;
    return {QString(),
            teamA,
            teamB,
            a.text,
            b.text,
            differenceText(a, b, true),
            tournament,
            home ? teamA : teamB,
            home ? teamB : teamA,
            own.text,
            other.text,
            differenceText(own, other, false),
            chrono};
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
// their bytes), then by the rankings rows of its two sides, then in the
// order of entry.
struct GameOrder {
    int kind = 0;  // 0 Null, 1 a whole number, 2 another number, 3 text, 4 a blob
    qint64 whole = 0;
    double number = 0;
    QByteArray bytes;
    qint64 country = 0, opponent = 0, entry = 0;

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
        return std::tie(country, opponent, entry) < std::tie(o.country, o.opponent, o.entry);
    }
};

// The sort of modes 4 and 5 by the order's key column: stable, numbers
// ascending or descending, or text with letter case counting, as the
// window's grid sorts.
void sortByOrder(std::vector<QStringList>& rows, int order) {
    enum class Key { Ascending, Descending, Text };
    static constexpr struct {
        int column;
        Key key;
    } kSorts[] = {{12, Key::Ascending}, {6, Key::Text},        {8, Key::Text},
                  {9, Key::Descending}, {10, Key::Descending}, {11, Key::Descending}};
    const auto& sort = kSorts[order >= 1 && order <= 5 ? order : 0];
    const auto cell = [&](const QStringList& row) -> const QString& { return row.at(sort.column); };
    if (sort.key == Key::Text) {
        std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
            return QString::compare(cell(a), cell(b), Qt::CaseSensitive) < 0;
        });
        return;
    }
    sortByNumber(rows, cell, sort.key == Key::Descending);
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
            shownCells(cellText(run.value(0)), cellText(run.value(1)), Goals::of(run.value(2)),
                       Goals::of(run.value(3)), cellText(run.value(4)));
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
        rows.push_back(sortedModeRow(cellText(run.value(0)), cellText(run.value(1)),
                                     Goals::of(run.value(2)), Goals::of(run.value(3)),
                                     cellText(run.value(4)), cellText(run.value(5)), home));
}

std::vector<QStringList> GamesReads::countryRows(const QString& country) {
    db::Database& db = statements_.database();
    // The players' rows and the tournaments are a few thousand: both are
    // read into memory first, and each spelling of a name in the games is
    // looked up once. Names, countries and tournaments match as the
    // database's "=" matches them.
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
    // The country's player as Team A first, then as Team B. A country's
    // games are a small part of all games: they are read by its players'
    // names, through the index of each side, which holds all a row needs.
    std::vector<QStringList> rows;
    for (const bool home : {true, false}) {
        const int ownColumn = home ? 2 : 3;
        const int otherColumn = home ? 3 : 2;
        db::Statement st = db.prepare(
            QStringLiteral("select rowid, id, \"TEAM A\", \"TEAM B\", A, B, tournament from "
                           "scores where \"%1\" collate nocase in (select player from rankings "
                           "where country = ? collate nocase)")
                .arg(home ? QStringLiteral("TEAM A") : QStringLiteral("TEAM B")));
        st.bind(1, country);
        std::vector<QStringList> pass;
        std::vector<std::pair<GameOrder, size_t>> order;
        while (st.step()) {
            const Named<CountryPlayers>& own = sides.at(st, ownColumn);
            const Named<CountryPlayers>& other = sides.at(st, otherColumn);
            if (!own.matches || !other.matches) continue;
            if (!listed(*own.matches, true) || !listed(*other.matches, false)) continue;
            const Named<QStringList>& tournament = tournaments.at(st, 6);
            if (!tournament.matches) continue;
            // Each game comes once, however many of the country's rows name
            // its player: "in" is a test of the game's row.
            const qint64 entry = sqlite3_column_int64(st.handle(), 0);
            const QString& teamA = home ? own.text : other.text;
            const QString& teamB = home ? other.text : own.text;
            const Goals goalsA = Goals::of(st, 4);
            const Goals goalsB = Goals::of(st, 5);
            GameOrder key = GameOrder::of(st, 1);
            key.entry = entry;
            for (const CountryPlayer& c1 : *own.matches) {
                if (!c1.ofCountry) continue;
                for (const CountryPlayer& c2 : *other.matches) {
                    if (c2.ofCountry) continue;
                    key.country = c1.row;
                    key.opponent = c2.row;
                    for (const QString& chrono : *tournament.matches) {
                        order.emplace_back(key, pass.size());
                        pass.push_back(sortedModeRow(teamA, teamB, goalsA, goalsB, tournament.text,
                                                     chrono, home));
                    }
                }
            }
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        rows.reserve(rows.size() + pass.size());
        for (const auto& place : order) rows.push_back(std::move(pass[place.second]));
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

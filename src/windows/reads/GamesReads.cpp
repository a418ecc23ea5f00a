#include "windows/reads/GamesReads.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"
#include "reads/CellText.h"
#include "reads/SpellingCache.h"
#include "reads/StatementCache.h"

namespace orvex::windows {

namespace {

const char* const kGamesSelect =
    "select s.\"TEAM A\", s.\"TEAM B\", s.A, s.B, s.tournament, tp.chrono";
const char* const kGamesFrom =
    " from scores s join \"tournament players\" tp on tp.tournament collate nocase = s.tournament ";

// The SQL order of one pass of modes 1 to 3: home is whether the listed side
// is Team A. "Chronological" is the tournaments' order, then the order of
// entry.
QString passOrder(int order, bool home) {
    const QString own = home ? QStringLiteral("s.A") : QStringLiteral("s.B");
    const QString other = home ? QStringLiteral("s.B") : QStringLiteral("s.A");
    switch (order) {
        case 1:
            return QStringLiteral(" order by s.tournament collate nocase, s.id");
        case 2:
            return home ? QStringLiteral(" order by s.\"TEAM B\" collate nocase, s.id")
                        : QStringLiteral(" order by s.\"TEAM A\" collate nocase, s.id");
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
    static Goals whole(qint64 n) { return {false, n, reads::numberText(n)}; }
};

// The difference of two scores as its cell shows it; empty when either is
// missing.
QString differenceText(const Goals& a, const Goals& b, bool absolute) {
    if (a.null || b.null) return {};
    const qint64 d = a.number - b.number;
    return reads::numberText(absolute ? std::llabs(d) : d);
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

// The key column of the window's order of modes 4 and 5 and how the grid
// sorts it: numbers ascending or descending, or text with letter case
// counting.
struct OrderKey {
    enum Kind { Ascending, Descending, Text };
    int column;
    Kind key;
};

OrderKey orderKey(int order) {
    static constexpr OrderKey kSorts[] = {{12, OrderKey::Ascending},  {6, OrderKey::Text},
                                          {8, OrderKey::Text},        {9, OrderKey::Descending},
                                          {10, OrderKey::Descending}, {11, OrderKey::Descending}};
    return kSorts[order >= 1 && order <= 5 ? order : 0];
}

// The sort of modes 4 and 5 by the order's key column, stable, as the
// window's grid sorts.
void sortByOrder(std::vector<QStringList>& rows, int order) {
    const OrderKey sort = orderKey(order);
    const auto cell = [&](const QStringList& row) -> const QString& { return row.at(sort.column); };
    if (sort.key == OrderKey::Text) {
        std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
            return QString::compare(cell(a), cell(b), Qt::CaseSensitive) < 0;
        });
        return;
    }
    reads::sortByNumber(rows, cell, sort.key == OrderKey::Descending);
}

}  // namespace

std::vector<GamesReads::SideGame> GamesReads::side(const QString& name, bool home, int order) {
    reads::StatementCache::Run run =
        statements_.run(QLatin1String(kGamesSelect) + QStringLiteral(", tp.equalteams <> 0") +
                            QLatin1String(kGamesFrom) +
                            (home ? QStringLiteral("where s.\"TEAM A\" collate nocase = ?")
                                  : QStringLiteral("where s.\"TEAM B\" collate nocase = ?")) +
                            passOrder(order, home),
                        {name});
    std::vector<SideGame> games;
    while (run.next()) {
        QStringList row = shownCells(reads::cellText(run.value(0)), reads::cellText(run.value(1)),
                                     Goals::of(run.value(2)), Goals::of(run.value(3)),
                                     reads::cellText(run.value(4)));
        // As "where equalteams <> 0" takes it: a Null flag is no.
        games.push_back({std::move(row), run.value(6).toLongLong() == 1});
    }
    return games;
}

// Appends the rows of one pass of mode 4; home: the listed side is Team A.
void GamesReads::appendPass(std::vector<QStringList>& rows, const QString& sql,
                            const QVariantList& params, bool home) {
    reads::StatementCache::Run run = statements_.run(sql, params);
    while (run.next())
        rows.push_back(sortedModeRow(reads::cellText(run.value(0)), reads::cellText(run.value(1)),
                                     Goals::of(run.value(2)), Goals::of(run.value(3)),
                                     reads::cellText(run.value(4)), reads::cellText(run.value(5)),
                                     home));
}

namespace {

// One pass of mode 5 before the window's order: its rows and, beside each,
// where the game stands in the pass (GameOrder).
struct CountryPass {
    std::vector<QStringList> rows;
    std::vector<GameOrder> keys;
    // The number of each row's cell in the key column of a window order by
    // number (as the grid reads it), worked out while the row is at hand.
    std::vector<double> numbers;
};

// The players' rankings rows and the tournaments' chronos by folded name.
struct CountryTables {
    QHash<QString, CountryPlayers> players;
    QHash<QString, QStringList> chronos;
};

// The games in which a player of country is Team A (home) or Team B, and
// his opponent a player of another country. A country's games are a small
// part of all games: they are read by its players' names, through the index
// of each side, which holds all a row needs.
CountryPass countryPass(db::Database& db, const CountryTables& tables, const QString& country,
                        bool home, const OrderKey& sort) {
    const reads::CellNumbers number;
    const auto lookUp = [](const auto& table) {
        return [&table](const QString& name) {
            const auto found = table.constFind(text::foldCase(name));
            return Named{found == table.cend() ? nullptr : &*found, name};
        };
    };
    reads::SpellingCache<Named<CountryPlayers>> sides(lookUp(tables.players), {});
    reads::SpellingCache<Named<QStringList>> tournaments(lookUp(tables.chronos), {});
    // Whether some row of the side is of the country (or of another).
    const auto listed = [](const CountryPlayers& side, bool ofCountry) {
        return std::any_of(side.begin(), side.end(),
                           [&](const CountryPlayer& p) { return p.ofCountry == ofCountry; });
    };

    const int ownColumn = home ? 2 : 3;
    const int otherColumn = home ? 3 : 2;
    db::Statement st = db.prepare(
        QStringLiteral("select rowid, id, \"TEAM A\", \"TEAM B\", A, B, tournament from "
                       "scores where \"%1\" collate nocase in (select player from rankings "
                       "where country = ? collate nocase)")
            .arg(home ? QStringLiteral("TEAM A") : QStringLiteral("TEAM B")));
    st.bind(1, country);
    CountryPass pass;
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
                    pass.keys.push_back(key);
                    pass.rows.push_back(
                        sortedModeRow(teamA, teamB, goalsA, goalsB, tournament.text, chrono, home));
                    if (sort.key != OrderKey::Text)
                        pass.numbers.push_back(number(pass.rows.back().at(sort.column)));
                }
            }
        }
    }
    return pass;
}

}  // namespace

std::vector<QStringList> GamesReads::countryRows(const QString& country, int order) {
    db::Database& db = statements_.database();
    // The players' rows and the tournaments are a few thousand: both are
    // read into memory first, and each spelling of a name in the games is
    // looked up once. Names, countries and tournaments match as the
    // database's "=" matches them.
    CountryTables tables;
    {
        // A player's rows may come in any order: a game lists each pair of
        // them, and the pair's rows order those lines. The index of names
        // holds all this needs; the table holds every month besides.
        db::Statement st = db.prepare(
            QStringLiteral("select rowid, player, country from rankings where player is not "
                           "null and country is not null"));
        while (st.step())
            tables.players[text::foldCase(st.value(1).toString())].push_back(
                {sqlite3_column_int64(st.handle(), 0),
                 text::sameName(st.value(2).toString(), country)});
    }
    for (db::Recordset rs =
             db.query(QStringLiteral("select tournament, chrono from \"tournament players\" where "
                                     "tournament is not null order by rowid"));
         !rs.eof(); rs.moveNext())
        tables.chronos[text::foldCase(rs.field(0).toString())].push_back(
            reads::cellText(rs.field(1)));

    // The country's player as Team A, then as Team B.
    const OrderKey sort = orderKey(order);
    std::array<CountryPass, 2> passes = {countryPass(db, tables, country, true, sort),
                                         countryPass(db, tables, country, false, sort)};

    // The window lists each pass in the games' order (GameOrder), the home
    // pass first, the whole then ordered stably by the order's key column:
    // one sort by the key column, then the pass, then the game's order, then
    // the row's place in its pass (the rows of one game follow each other).
    struct Place {
        // The key column as a number: its value, negated for a descending
        // order, or the text's rank among the texts of the column.
        double key;
        quint32 pass;
        // The game's order (GameOrder) when every id is a whole number, as
        // ids are: the sort then compares it here, reading no game's key.
        qint64 whole, country, opponent, entry;
        quint32 row;
    };
    bool wholeIds = true;
    std::vector<Place> places;
    places.reserve(passes[0].rows.size() + passes[1].rows.size());
    for (quint32 p = 0; p < passes.size(); ++p) {
        const CountryPass& pass = passes[p];
        for (size_t r = 0; r < pass.rows.size(); ++r) {
            const GameOrder& g = pass.keys[r];
            wholeIds = wholeIds && g.kind == 1;
            double key = 0;
            if (sort.key != OrderKey::Text)
                key = sort.key == OrderKey::Descending ? -pass.numbers[r] : pass.numbers[r];
            places.push_back(
                {key, p, g.whole, g.country, g.opponent, g.entry, static_cast<quint32>(r)});
        }
    }
    if (sort.key == OrderKey::Text) {
        // Texts as the grid compares them, letter case counting; equal texts
        // share a rank.
        std::vector<std::pair<const QString*, Place*>> texts;
        texts.reserve(places.size());
        for (Place& p : places) texts.emplace_back(&passes[p.pass].rows[p.row].at(sort.column), &p);
        std::sort(texts.begin(), texts.end(), [](const auto& x, const auto& y) {
            return QString::compare(*x.first, *y.first, Qt::CaseSensitive) < 0;
        });
        double rank = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            if (i > 0 &&
                QString::compare(*texts[i - 1].first, *texts[i].first, Qt::CaseSensitive) != 0)
                ++rank;
            texts[i].second->key = rank;
        }
    }
    if (wholeIds) {
        std::sort(places.begin(), places.end(), [](const Place& x, const Place& y) {
            return std::tie(x.key, x.pass, x.whole, x.country, x.opponent, x.entry, x.row) <
                   std::tie(y.key, y.pass, y.whole, y.country, y.opponent, y.entry, y.row);
        });
    } else {
        std::sort(places.begin(), places.end(), [&](const Place& x, const Place& y) {
            if (std::tie(x.key, x.pass) != std::tie(y.key, y.pass))
                return std::tie(x.key, x.pass) < std::tie(y.key, y.pass);
            const GameOrder& gx = passes[x.pass].keys[x.row];
            const GameOrder& gy = passes[y.pass].keys[y.row];
            if (gx < gy) return true;
            if (gy < gx) return false;
            return x.row < y.row;
        });
    }
    std::vector<QStringList> rows;
    rows.reserve(places.size());
    for (const Place& place : places) rows.push_back(std::move(passes[place.pass].rows[place.row]));
    return rows;
}

PlayerGames GamesReads::playerGames(const QString& name, int order) {
    db::ReadTransaction moment(statements_.database());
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
    db::ReadTransaction moment(statements_.database());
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
            appendPass(
                rows,
                select + QStringLiteral("where s.\"TEAM A\" collate nocase = ? order by s.id"),
                {name}, true);
            appendPass(
                rows,
                select + QStringLiteral("where s.\"TEAM B\" collate nocase = ? order by s.id"),
                {name}, false);
            sortByOrder(rows, order);
            break;
        case kGamesVsOtherCountries:
            rows = countryRows(name, order);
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

#include "windows/reads/RecordListReads.h"

#include <QHash>
#include <QLocale>
#include <array>
#include <functional>
#include <variant>

#include "engine/Queries.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"
#include "reads/CellText.h"
#include "reads/KeptRead.h"
#include "reads/SpellingCache.h"

namespace orvex::windows {

namespace {

struct CodeText {
    const char* title;
    const char* valueHeader;
    const char* gamesHeader;
};

constexpr std::array<CodeText, 25> kCodeTexts{{
    {"Most games played", "", "Games"},
    {"Attack Average", "Avg", "Games"},
    {"Defense Average", "Avg", "Games"},
    {"Attack Average", "Avg", "Games"},
    {"Defense Average", "Avg", "Games"},
    {"Goals scored", "Goals", "Games"},
    {"Goals conceded", "Goals", "Games"},
    {"Wins", "Wins", "Games"},
    {"Draws", "Draws", "Games"},
    {"Losses", "Losses", "Games"},
    {"Win Percentage", "Win %", "Games"},
    {"Draw Percentage", "Draw %", "Games"},
    {"Loss Percentage", "Loss %", "Games"},
    {"Tournaments Won", "Won", "Part."},
    {"Total Clean Sheets", "No", "Games"},
    {"Clean Sheet Percentage", "No goals %", "Games"},
    {"Games with no goals scored", "No goals", "Games"},
    {"Games with no goals scored %", "%", "Games"},
    {"Games against unique players", "Games", ""},
    {"Games against players from unique countries", "Games", ""},
    {"Easiest opponent for other players", "Players", ""},
    {"Hardest opponent for other players", "Players", ""},
    {"Most games scored double figures", "Games", ""},
    {"Most games conceded double figures", "Games", ""},
    {"Most games per month in the last year", "Games/month", ""},
}};

const QString kTwoDecimals = QStringLiteral("#0.00");

// Names match as the database's "=" matches them, without regard to case.
QString nameKey(const QString& name) { return text::foldCase(name); }

// Runs a read whose first field is a player's name and hands each row to
// take with the name's key.
void readByName(db::Database& db, const QString& sql,
                const std::function<void(const QString&, db::Recordset&)>& take) {
    for (db::Recordset rs = db.query(sql); !rs.eof(); rs.moveNext())
        take(nameKey(rs.field(0).toString()), rs);
}

qint64 field(const db::Recordset& rs, int i) { return engine::NullToZero(rs.field(i)); }

// One player's figures from the games: his home rows and his away rows
// added, as the per-player queries add them.
struct GameFigures {
    qint64 games = 0;
    qint64 goalsFor = 0;
    qint64 goalsAgainst = 0;
    qint64 wins = 0;
    qint64 draws = 0;
    qint64 losses = 0;
};

// Every player's figures as two grouped reads give them, one grouping the
// games by Team A and one by Team B: a sum over no rows, or over Nulls
// only, counts 0, as QueryLong reads it.
QHash<QString, GameFigures> groupedGameFigures(db::Database& db) {
    QHash<QString, GameFigures> figures;
    for (const bool home : {true, false}) {
        const QString side = home ? QStringLiteral("\"TEAM A\"") : QStringLiteral("\"TEAM B\"");
        const QString own = home ? QStringLiteral("A") : QStringLiteral("B");
        const QString other = home ? QStringLiteral("B") : QStringLiteral("A");
        readByName(db,
                   QStringLiteral("select %1, count(*), sum(%2), sum(%3), sum(%2 > %3), "
                                  "sum(%2 = %3), sum(%2 < %3) from scores "
                                  "where %1 is not null group by %1 collate nocase")
                       .arg(side, own, other),
                   [&](const QString& key, db::Recordset& rs) {
                       GameFigures& f = figures[key];
                       f.games += field(rs, 1);
                       f.goalsFor += field(rs, 2);
                       f.goalsAgainst += field(rs, 3);
                       f.wins += field(rs, 4);
                       f.draws += field(rs, 5);
                       f.losses += field(rs, 6);
                   });
    }
    return figures;
}

// The same figures in one pass over the games, without their grouping by
// each side (which walks an index and fetches every game's row from it,
// one by one): each side's figures are added to the spelling of his name
// as stored, and the spellings of one name are added together at the end.
// A score that is no whole number (nor Null) is summed and compared by the
// database's own rules, which the grouped reads then apply.
QHash<QString, GameFigures> gameFigures(db::Database& db) {
    std::vector<GameFigures> bySpelling;
    QStringList spellings;
    reads::SpellingCache<int> spelling(
        [&](const QString& name) {
            spellings << name;
            bySpelling.emplace_back();
            return static_cast<int>(bySpelling.size()) - 1;
        },
        -1);
    db::Statement st =
        db.prepare(QStringLiteral("select \"TEAM A\", \"TEAM B\", A, B from scores"));
    sqlite3_stmt* row = st.handle();
    while (st.step()) {
        const int typeA = sqlite3_column_type(row, 2);
        const int typeB = sqlite3_column_type(row, 3);
        if ((typeA != SQLITE_INTEGER && typeA != SQLITE_NULL) ||
            (typeB != SQLITE_INTEGER && typeB != SQLITE_NULL))
            return groupedGameFigures(db);
        const qint64 a = sqlite3_column_int64(row, 2);
        const qint64 b = sqlite3_column_int64(row, 3);
        const bool scored = typeA != SQLITE_NULL && typeB != SQLITE_NULL;
        for (const bool home : {true, false}) {
            const int k = spelling.at(st, home ? 0 : 1);
            if (k < 0) continue;
            GameFigures& f = bySpelling[static_cast<size_t>(k)];
            const bool ownScored = (home ? typeA : typeB) != SQLITE_NULL;
            const bool otherScored = (home ? typeB : typeA) != SQLITE_NULL;
            const qint64 own = home ? a : b;
            const qint64 other = home ? b : a;
            ++f.games;
            if (ownScored) f.goalsFor += own;
            if (otherScored) f.goalsAgainst += other;
            if (!scored) continue;
            f.wins += own > other;
            f.draws += own == other;
            f.losses += own < other;
        }
    }
    QHash<QString, GameFigures> figures;
    for (qsizetype k = 0; k < spellings.size(); ++k) {
        const GameFigures& from = bySpelling[static_cast<size_t>(k)];
        GameFigures& f = figures[nameKey(spellings.at(k))];
        f.games += from.games;
        f.goalsFor += from.goalsFor;
        f.goalsAgainst += from.goalsAgainst;
        f.wins += from.wins;
        f.draws += from.draws;
        f.losses += from.losses;
    }
    return figures;
}

// The figures of the last pass, kept while the database stays as it was:
// the lists of codes 1 to 12, opened one after another or refilled by the
// check box, read the games once.
const QHash<QString, GameFigures>& keptGameFigures(db::Database& db) {
    struct KeptFigures : reads::KeptRead<std::monostate, QHash<QString, GameFigures>> {};
    return db.kept<KeptFigures>().get(db, {}, [&db] { return gameFigures(db); });
}

struct Tournaments {
    qint64 won = 0;
    qint64 played = 0;
};

QHash<QString, Tournaments> tournamentFigures(db::Database& db) {
    QHash<QString, Tournaments> figures;
    readByName(db,
               QStringLiteral("select player, sum(p = 1), count(*) from tables "
                              "where player is not null group by player collate nocase"),
               [&](const QString& key, db::Recordset& rs) {
                   Tournaments& t = figures[key];
                   t.won += field(rs, 1);
                   t.played += field(rs, 2);
               });
    return figures;
}

struct Stored {
    qint64 value = 0;
    qint64 games = 0;
};

// The stored figure and games of each player's first added_players row; a
// player without a row (or a database without the table) has 0 and 0.
QHash<QString, Stored> storedFigures(db::Database& db, const QString& column) {
    QHash<QString, Stored> figures;
    if (!engine::TableExists(db, QStringLiteral("added_players"))) return figures;
    readByName(db,
               QStringLiteral("select name, %1, won + drawn + lost from added_players "
                              "where name is not null order by rowid")
                   .arg(column),
               [&](const QString& key, db::Recordset& rs) {
                   if (!figures.contains(key))
                       figures.insert(key, Stored{field(rs, 1), field(rs, 2)});
               });
    return figures;
}

// What codes 1 to 12 list: the figure's ratio to the games times factor,
// or (factor 0) the figure itself, "0" for a player without games.
struct GameCode {
    qint64 GameFigures::*figure;
    double factor;
};

constexpr std::array<GameCode, 12> kGameCodes{{
    {&GameFigures::goalsFor, 1},
    {&GameFigures::goalsAgainst, 1},
    {&GameFigures::goalsFor, 1},
    {&GameFigures::goalsAgainst, 1},
    {&GameFigures::goalsFor, 0},
    {&GameFigures::goalsAgainst, 0},
    {&GameFigures::wins, 0},
    {&GameFigures::draws, 0},
    {&GameFigures::losses, 0},
    {&GameFigures::wins, 100},
    {&GameFigures::draws, 100},
    {&GameFigures::losses, 100},
}};

QString whole(qint64 n) { return reads::numberText(n); }

// A percentage or an average, "0" when there is nothing to divide by.
QString ratio(qint64 part, qint64 whole, double factor) {
    if (whole < 1) return QStringLiteral("0");
    return text::formatPattern(static_cast<double>(part) * factor / static_cast<double>(whole),
                               kTwoDecimals);
}

// A stored number as text: whole numbers without a fraction.
QString storedNumber(const QVariant& value) {
    if (value.isNull()) return QString();
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value.toDouble(), 'g', 15);
}

std::vector<RecordListRow> queryRows(db::Database& db, int code) {
    std::vector<RecordListRow> rows;
    if (!engine::TableExists(db, QStringLiteral("added_players"))) return rows;
    static const char* const kQueries[] = {
        "select name, doublescored from added_players where doublescored>0 "
        "order by doublescored desc, (won+drawn+lost) asc, rowid",
        "select name, doubleconceded from added_players where doubleconceded>0 "
        "order by doubleconceded desc, (won+drawn+lost) asc, rowid",
        "select name, activityrating from added_players where activityrating>0 "
        "order by activityrating desc, rowid",
    };
    for (db::Recordset rs = db.query(QString::fromLatin1(kQueries[code - 22])); !rs.eof();
         rs.moveNext()) {
        const QVariant value = rs.field(1);
        rows.push_back({rs.field(0).toString(),
                        code == 24 ? text::formatPattern(value.toDouble(), QStringLiteral("00.00"))
                                   : storedNumber(value),
                        QString()});
    }
    return rows;
}

}  // namespace

RecordListSpec recordListSpec(int code) {
    RecordListSpec spec;
    if (code < 0 || code >= static_cast<int>(kCodeTexts.size())) return spec;
    const CodeText& t = kCodeTexts[static_cast<size_t>(code)];
    spec.title = QString::fromLatin1(t.title);
    spec.valueHeader = QString::fromLatin1(t.valueHeader);
    spec.gamesHeader = QString::fromLatin1(t.gamesHeader);
    spec.sortColumn = code == 0 ? 3 : 2;
    if (code == 2 || code == 3)
        spec.order = RecordOrder::ValueAscending;
    else if (code >= 22)
        spec.order = RecordOrder::QueryOrder;
    return spec;
}

void sortRecordList(std::vector<RecordListRow>& rows, const RecordListSpec& spec) {
    if (spec.order == RecordOrder::QueryOrder) return;
    const bool byGames = spec.sortColumn == 3;
    reads::sortByNumber(
        rows,
        [byGames](const RecordListRow& row) -> const QString& {
            return byGames ? row.games : row.value;
        },
        spec.order == RecordOrder::ValueDescending);
}

bool recordListHidesAColumn(int code) { return code == 0 || (code >= 18 && code <= 24); }

std::vector<RecordListRow> recordListRows(db::Database& db, const QStringList& players, int code,
                                          int limit) {
    db::ReadTransaction moment(db);
    std::vector<RecordListRow> rows;
    if (code < 0 || code > 24) return rows;
    if (code >= 22) return queryRows(db, code);
    const QStringList& names = players;
    // Every element but the last, which is empty.
    const qsizetype count = names.isEmpty() ? 0 : names.size() - 1;

    if (code <= 12) {
        const QHash<QString, GameFigures>& figures = keptGameFigures(db);
        for (qsizetype i = 0; i < count; ++i) {
            const QString& name = names.at(i);
            const GameFigures f = figures.value(nameKey(name));
            const bool always = code == 0 || code == 5 || code == 6;
            if (!always && f.games < limit) continue;
            QString value;  // code 0 lists the games alone
            if (code > 0) {
                const GameCode& c = kGameCodes[static_cast<size_t>(code - 1)];
                const qint64 n = f.*c.figure;
                if (c.factor > 0)
                    value = ratio(n, f.games, c.factor);
                else
                    value = f.games < 1 ? QStringLiteral("0") : whole(n);
            }
            rows.push_back({name, value, whole(f.games)});
        }
        return rows;
    }

    if (code == 13) {
        const QHash<QString, Tournaments> figures = tournamentFigures(db);
        for (qsizetype i = 0; i < count; ++i) {
            const Tournaments t = figures.value(nameKey(names.at(i)));
            if (t.won > 0) rows.push_back({names.at(i), whole(t.won), whole(t.played)});
        }
        return rows;
    }

    static const char* const kColumns[] = {"clean",      "clean",      "nogoal",
                                           "nogoal",     "opponentno", "opponentcountryno",
                                           "easiestfor", "hardestfor"};
    const QHash<QString, Stored> figures =
        storedFigures(db, QString::fromLatin1(kColumns[code - 14]));
    for (qsizetype i = 0; i < count; ++i) {
        const Stored f = figures.value(nameKey(names.at(i)));
        if (f.games < limit) continue;
        if ((code == 20 || code == 21) && f.value <= 0) continue;
        QString value;
        if (code == 15)
            value = ratio(f.value, f.games, 100);
        else if (code == 17)
            value = f.value < 1 ? QStringLiteral("0") : ratio(f.value, f.games, 100);
        else
            value = whole(f.value);
        rows.push_back({names.at(i), value, whole(f.games)});
    }
    return rows;
}

}  // namespace orvex::windows

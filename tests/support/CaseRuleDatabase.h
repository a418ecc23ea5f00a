#pragma once
// A small tournament database in two spellings, for the tests of the case
// rule: "agreeing", where each player, country and tournament is written
// alike wherever it stands, and "mixed", where the games, standings and
// countries are stored as maintainers type them, in other letter cases of
// letters beyond A-Z too. A program that compares names by the one rule
// shows and counts the same in both.
//
// Five players play three tournaments (every figure below is the same in
// both spellings):
// - Émile Dupré (rankings "Émile Dupré", country "österreich" when mixed):
//   games and standings as "émile duprÉ" and "Émile DuprÉ", which differ
//   from his name in the case of É and é alone. 7 games, 4 won, 2 drawn,
//   1 lost, 13 goals for, 9 against; first in Wien Open and Graz Open,
//   third in Köln Open (his latest, December 2011).
// - Jörg Huber ("Österreich"), in Köln Open as "JÖrg Huber"; Käthe Moser
//   ("ÖSTERREICH" when mixed), her games as "KÄTHE MOSER"; Ann Smith and
//   Bob Jones ("England").
// - Köln Open's games are stored as "KÖLN OPEN", its standings as
//   "kÖln Open"; Wien Open is held in "ÖSTERREICH" when mixed.
// - Åsa Berg and ådne Lie have no games; in the rule's order ådne Lie comes
//   before Åsa Berg and both after Käthe Moser and before Émile Dupré.
// The newest month is R0112 (January 2012).
//
// Either spelling comes with its text columns and name indexes declared
// COLLATE NOCASE, as the program's import writes them, or without, as a file
// converted by another tool may come: the program shows the same on both.
// respellNames stores part of the names of any database (a generated
// sample, say) in other letter cases in the same way.

#include <QFile>
#include <QString>
#include <map>

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/text/CaseFold.h"
#include "support/TestSupport.h"

namespace orvex::test {

enum class Spelling { Agreeing, Mixed };
enum class Columns { Declared, Undeclared };

inline QString caseRuleDatabase(Spelling spelling) {
    QString sql = QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text collate nocase, activity integer, profile text collate nocase,
  address text collate nocase, R1111 integer, R1211 integer, R0112 integer);
create unique index rankings_player on rankings (player collate nocase);
insert into rankings values
  (1, 'Jörg Huber', 'Österreich', 'R1111', 50, null, null, 1010, 1030, 1050),
  (2, 'Émile Dupré', '{EMILE_COUNTRY}', 'R1111', 50, null, null, 1000, 1040, 1060),
  (3, 'Ann Smith', 'England', 'R1111', 50, null, null, 990, 1000, 1010),
  (4, 'Bob Jones', 'England', 'R1111', 50, null, null, 980, 960, 950),
  (5, 'Käthe Moser', '{KAETHE_COUNTRY}', 'R1211', 50, null, null, -1, 990, 985),
  (6, 'Åsa Berg', 'Sverige', null, 99, null, null, -1, -1, -1),
  (7, 'ådne Lie', 'Norge', null, 99, null, null, -1, -1, -1);
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
create index tables_player on tables (player collate nocase);
insert into tables values
  ('Wien Open', 1, '{EMILE_1}', 3, 3, 0, 0, 6, 1, 9, 1),
  ('Wien Open', 2, 'Jörg Huber', 3, 1, 1, 1, 6, 4, 4, 1),
  ('Wien Open', 3, 'Ann Smith', 3, 0, 2, 1, 3, 4, 2, 1),
  ('Wien Open', 4, 'Bob Jones', 3, 0, 1, 2, 1, 7, 1, 1),
  ('Graz Open', 1, '{EMILE_1}', 1, 1, 0, 0, 2, 1, 3, 2),
  ('Graz Open', 2, 'Ann Smith', 1, 0, 1, 0, 0, 0, 1, 2),
  ('Graz Open', 3, '{KAETHE}', 2, 0, 1, 1, 1, 2, 1, 2),
  ('{KOELN_TABLES}', 1, '{JOERG}', 3, 2, 1, 0, 3, 1, 7, 3),
  ('{KOELN_TABLES}', 2, 'Ann Smith', 3, 2, 0, 1, 4, 1, 6, 3),
  ('{KOELN_TABLES}', 3, '{EMILE_2}', 3, 0, 2, 1, 5, 7, 2, 3),
  ('{KOELN_TABLES}', 4, 'Bob Jones', 3, 0, 1, 2, 4, 7, 1, 3);
create table scores (id integer primary key, tournament text collate nocase,
  phase text collate nocase, "TEAM A" text collate nocase, "TEAM B" text collate nocase,
  A integer, B integer, EXTRA text collate nocase);
create index scores_team_a on scores ("TEAM A" collate nocase);
create index scores_team_b on scores ("TEAM B" collate nocase);
insert into scores values
  (1, 'Wien Open', null, '{EMILE_1}', 'Jörg Huber', 2, 1, null),
  (2, 'Wien Open', null, 'Ann Smith', 'Bob Jones', 1, 1, null),
  (3, 'Wien Open', null, 'Bob Jones', '{EMILE_1}', 0, 3, null),
  (4, 'Wien Open', null, 'Jörg Huber', 'Ann Smith', 2, 2, null),
  (5, 'Wien Open', null, '{EMILE_1}', 'Ann Smith', 1, 0, null),
  (6, 'Wien Open', null, 'Jörg Huber', 'Bob Jones', 3, 0, null),
  (7, '{KOELN_GAMES}', null, 'Ann Smith', '{EMILE_2}', 2, 0, null),
  (8, '{KOELN_GAMES}', null, '{JOERG}', 'Bob Jones', 1, 0, null),
  (9, '{KOELN_GAMES}', null, '{EMILE_2}', 'Bob Jones', 4, 4, null),
  (10, '{KOELN_GAMES}', null, 'Ann Smith', '{JOERG}', 0, 1, null),
  (11, '{KOELN_GAMES}', null, 'Bob Jones', 'Ann Smith', 0, 2, null),
  (12, '{KOELN_GAMES}', null, '{JOERG}', '{EMILE_2}', 1, 1, null),
  (13, 'Graz Open', null, '{KAETHE}', '{EMILE_1}', 1, 2, null),
  (14, 'Graz Open', null, 'Ann Smith', '{KAETHE}', 0, 0, null);
create table "tournament players" (tournament text collate nocase, "date" text,
  country text collate nocase, chrono integer, players integer, equalteams integer,
  "Cup?" integer);
insert into "tournament players" values
  ('Wien Open', '2011-10-15', '{WIEN_HOST}', 1, 4, 0, 0),
  ('Graz Open', '2011-11-19', 'Österreich', 2, 3, 0, 0),
  ('Köln Open', '2011-12-17', 'Deutschland', 3, 4, 0, 0);
)SQL");
    const bool mixed = spelling == Spelling::Mixed;
    const std::map<QString, std::pair<const char*, const char*>> words{
        // token: agreeing, mixed
        {QStringLiteral("EMILE_COUNTRY"), {"Österreich", "österreich"}},
        {QStringLiteral("KAETHE_COUNTRY"), {"Österreich", "ÖSTERREICH"}},
        {QStringLiteral("WIEN_HOST"), {"Österreich", "ÖSTERREICH"}},
        {QStringLiteral("EMILE_1"), {"Émile Dupré", "émile duprÉ"}},
        {QStringLiteral("EMILE_2"), {"Émile Dupré", "Émile DuprÉ"}},
        {QStringLiteral("JOERG"), {"Jörg Huber", "JÖrg Huber"}},
        {QStringLiteral("KAETHE"), {"Käthe Moser", "KÄTHE MOSER"}},
        {QStringLiteral("KOELN_GAMES"), {"Köln Open", "KÖLN OPEN"}},
        {QStringLiteral("KOELN_TABLES"), {"Köln Open", "kÖln Open"}},
    };
    for (const auto& [token, forms] : words)
        sql.replace(QLatin1Char('{') + token + QLatin1Char('}'),
                    QString::fromUtf8(mixed ? forms.second : forms.first));
    return sql;
}

// The database written to path, closed.
inline void writeCaseRuleDatabase(const QString& path, Spelling spelling, Columns columns) {
    if (columns == Columns::Declared) {
        makeDatabase(path, caseRuleDatabase(spelling));
        return;
    }
    const QString declared = path + QStringLiteral(".declared");
    makeDatabase(declared, caseRuleDatabase(spelling));
    copyWithoutNocase(declared, path);
    QFile::remove(declared);
}

// Stores every fourth name of the games' sides and tournaments, the
// standings' players and tournaments and the countries of rankings and of
// the tournaments in capitals or in small letters (beyond A-Z too), by a
// rule of the row and the column, so that the same database respelled twice
// is the same. Through the program's connection, in one transaction, so that
// its indexes stay in the order of the program's rule.
inline void respellNames(db::Database& db) {
    const struct {
        const char* table;
        const char* column;
    } names[] = {{"scores", "TEAM A"},
                 {"scores", "TEAM B"},
                 {"scores", "tournament"},
                 {"tables", "player"},
                 {"tables", "tournament"},
                 {"rankings", "country"},
                 {"tournament players", "country"}};
    db::Transaction tx(db);
    int k = 0;
    for (const auto& n : names) {
        const QString table = db::quotedName(QLatin1String(n.table));
        const QString column = db::quotedName(QLatin1String(n.column));
        db::Statement update =
            db.prepare(QStringLiteral("update %1 set %2 = ? where rowid = ?").arg(table, column));
        for (const db::Row& row :
             db.query(QStringLiteral("select rowid, %1 from %2 where rowid % 4 = %3")
                          .arg(column, table)
                          .arg(k++ % 4))
                 .fetchAll()) {
            const QString name = row[1].toString();
            const QString other =
                row[0].toLongLong() / 4 % 2 == 0 ? name.toUpper() : name.toLower();
            if (row[1].isNull() || other == name || !text::sameName(other, name)) continue;
            update.reset();
            update.bindAll({other, row[0]});
            update.run();
        }
    }
    tx.commit();
}

}  // namespace orvex::test

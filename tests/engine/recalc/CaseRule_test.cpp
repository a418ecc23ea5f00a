// The engine under the case rule: on a database whose games, standings,
// tournaments and countries are stored in other letter cases, beyond A-Z
// too, the recalculation counts, the upkeep dates and Rankings.dat lists
// what they do where every spelling agrees; and on a file whose columns do
// not declare COLLATE NOCASE exactly what they do on the declared file.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>
#include <map>

#include "engine/Queries.h"
#include "engine/ReadIndexes.h"
#include "engine/Session.h"
#include "engine/Upkeep.h"
#include "engine/recalc/Recalculation.h"
#include "platform/text/CaseFold.h"
#include "platform/text/TextFile.h"
#include "support/CaseRuleDatabase.h"
#include "support/TestSupport.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace orvex;
using test::Spelling;

namespace {

struct CaseRuleFile {
    explicit CaseRuleFile(Spelling spelling, test::Columns columns = test::Columns::Declared)
        : db(open(dir.file(QStringLiteral("orvextdb.sqlite")), spelling, columns)),
          players(engine::readPlayerNames(*db)) {}
    static std::unique_ptr<db::Database> open(const QString& path, Spelling spelling,
                                              test::Columns columns) {
        test::writeCaseRuleDatabase(path, spelling, columns);
        return db::Database::open(path);
    }
    test::TempDir dir;
    std::unique_ptr<db::Database> db;
    QStringList players;
};

// Every row of a table with its texts folded: what it holds, whatever the
// spellings.
QStringList foldedRows(db::Database& db, const QString& table) {
    QStringList rows;
    db::Recordset rs = db.query(QStringLiteral("select * from %1 order by rowid").arg(table));
    for (const db::Row& row : rs.fetchAll()) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << (v.isNull() ? QStringLiteral("<null>") : text::foldCase(v.toString()));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

TEST(CaseRule, TheRecalculationCountsEverySpellingOfANameAsThatName) {
    CaseRuleFile agreeing(Spelling::Agreeing), mixed(Spelling::Mixed);
    for (CaseRuleFile* f : {&agreeing, &mixed})
        engine::recalculateStatistics(*f->db, f->players, 2);

    for (const char* table : {"added_players", "added_misc"})
        EXPECT_EQ(foldedRows(*mixed.db, QLatin1String(table)),
                  foldedRows(*agreeing.db, QLatin1String(table)))
            << table;

    // His games, results, goals, tournaments, opponents and their countries
    // ("Österreich" and "ÖSTERREICH" one country, England the other).
    db::Recordset r = mixed.db->query(
        QStringLiteral("select won + drawn + lost, won, drawn, lost, gfor, gagainst, "
                       "tournplayed, tournwon, opponentno, opponentcountryno, lasttournament "
                       "from added_players where name = ?"),
        {QStringLiteral("ÉMILE DUPRÉ")});
    ASSERT_FALSE(r.eof());
    QStringList figures;
    for (int i = 0; i < 10; ++i) figures << r.field(i).toString();
    EXPECT_EQ(figures.join(QLatin1Char(' ')), QStringLiteral("7 4 2 1 13 9 3 2 4 2"));
    EXPECT_TRUE(text::sameName(r.field(10).toString(), QStringLiteral("Köln Open (17/12/2011)")))
        << r.field(10).toString().toStdString();
}

TEST(CaseRule, TheUpkeepAndRankingsDatFindEveryPlayerUnderEverySpelling) {
    const QDateTime today(QDate(2012, 1, 20), QTime(12, 0));
    for (const Spelling spelling : {Spelling::Agreeing, Spelling::Mixed}) {
        SCOPED_TRACE(spelling == Spelling::Mixed ? "mixed" : "agreeing");
        CaseRuleFile f(spelling);
        engine::UpdatePlayerActivity(*f.db, today);
        // The latest tournament through standings of any spelling, in a
        // tournament of any spelling: Köln Open for all but Käthe Moser,
        // whose latest is Graz Open; no standings keep the stored 99.
        QStringList activity;
        for (const db::Row& row :
             f.db->query(QStringLiteral("select player, activity from rankings order by rowid"))
                 .fetchAll())
            activity << row[0].toString() + QLatin1Char(' ') + row[1].toString();
        EXPECT_EQ(activity,
                  QStringList({"Jörg Huber 1", "Émile Dupré 1", "Ann Smith 1", "Bob Jones 1",
                               "Käthe Moser 2", "Åsa Berg 99", "ådne Lie 99"}));

        // Rankings.dat and the player list in the rule's order: å and Å
        // fold alike, before é.
        const bool mixed = spelling == Spelling::Mixed;
        engine::session().appFolderOverride = f.dir.path();
        engine::WriteRankingsSnapshot(*f.db);
        const QString file =
            text::fromCp1252(test::readAll(f.dir.file(QStringLiteral("Rankings.dat"))));
        ASSERT_TRUE(file.endsWith(QStringLiteral("\r\n")));
        const QStringList lines = file.chopped(2).split(QStringLiteral("\r\n"));
        EXPECT_EQ(
            lines,
            QStringList({"Ann Smith,England,1010", "Bob Jones,England,950",
                         "Jörg Huber,Österreich,1050",
                         mixed ? "Käthe Moser,ÖSTERREICH,985" : "Käthe Moser,Österreich,985",
                         "ådne Lie,Norge,-1", "Åsa Berg,Sverige,-1",
                         mixed ? "Émile Dupré,österreich,1060" : "Émile Dupré,Österreich,1060"}));
        QStringList names;
        for (const QString& line : lines) names << line.section(QLatin1Char(','), 0, 0);
        EXPECT_EQ(f.players, names + QStringList{QString()});
    }
    engine::resetSession();
}

// Every row of a table as stored, in stored order.
QStringList storedRows(db::Database& db, const QString& table) {
    QStringList rows;
    for (const db::Row& row :
         db.query(QStringLiteral("select * from %1 order by rowid").arg(table)).fetchAll()) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

TEST(CaseRule, AFileWithoutNocaseIsKeptAndCountedAsTheDeclaredFile) {
    const QDateTime today(QDate(2012, 1, 20), QTime(12, 0));
    struct Outcome {
        QSet<QString> indexes;
        QStringList players, rankings, addedPlayers, addedMisc;
        QByteArray rankingsDat;
    };
    std::map<test::Columns, Outcome> outcomes;
    for (const test::Columns columns : {test::Columns::Declared, test::Columns::Undeclared}) {
        CaseRuleFile f(Spelling::Mixed, columns);
        Outcome& o = outcomes[columns];
        o.players = f.players;
        // The upkeep's writes, then the recalculation and the snapshot.
        {
            db::Transaction tx(*f.db);
            engine::MarkRankingsBeforeFirstPlayed(*f.db);
            engine::UpdatePlayerActivity(*f.db, today);
            for (const QString& name : engine::CreateReadIndexes(*f.db)) o.indexes.insert(name);
            tx.commit();
        }
        engine::recalculateStatistics(*f.db, f.players, 2);
        engine::session().appFolderOverride = f.dir.path();
        engine::WriteRankingsSnapshot(*f.db);
        o.rankingsDat = test::readAll(f.dir.file(QStringLiteral("Rankings.dat")));
        o.rankings = storedRows(*f.db, QStringLiteral("rankings"));
        o.addedPlayers = storedRows(*f.db, QStringLiteral("added_players"));
        o.addedMisc = storedRows(*f.db, QStringLiteral("added_misc"));
    }
    engine::resetSession();
    const Outcome& declared = outcomes[test::Columns::Declared];
    const Outcome& undeclared = outcomes[test::Columns::Undeclared];
    EXPECT_EQ(undeclared.players, declared.players);
    EXPECT_EQ(undeclared.rankings, declared.rankings);
    EXPECT_EQ(undeclared.addedPlayers, declared.addedPlayers);
    EXPECT_EQ(undeclared.addedMisc, declared.addedMisc);
    EXPECT_EQ(undeclared.rankingsDat, declared.rankingsDat);
    ASSERT_EQ(declared.addedPlayers.size(), 7);
    // The declared file's index of the standings' players serves the reads;
    // the same index under BINARY does not, and the reads' own is made.
    EXPECT_FALSE(declared.indexes.contains(QStringLiteral("orvex_read_tables_player")));
    EXPECT_EQ(undeclared.indexes,
              declared.indexes + QSet<QString>{QStringLiteral("orvex_read_tables_player")});
}

}  // namespace

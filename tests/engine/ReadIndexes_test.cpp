// The indexes the reads need: made where missing, under the names' NOCASE
// collation, also on a file whose columns do not declare it, used by the
// reads they are for (the statements the views' and windows' reads run, on
// files with and without COLLATE NOCASE), never made twice, and saved or
// dropped with the rest of the upkeep.
#include "engine/ReadIndexes.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <map>

#include "engine/Queries.h"
#include "engine/recalc/Recalculation.h"
#include "engine/Session.h"
#include "engine/Upkeep.h"
#include "platform/dialogs/Dialogs.h"
#include "support/TestSupport.h"
#include "views/players/reads/CountryReads.h"
#include "views/players/reads/FantasyReads.h"
#include "views/players/reads/MiscReads.h"
#include "views/players/reads/PairReads.h"
#include "views/players/reads/RankingsReads.h"
#include "views/players/reads/ScorePrediction.h"
#include "views/tournaments/reads/TournamentReads.h"
#include "windows/reads/GamesReads.h"
#include "windows/reads/OpponentsReads.h"
#include "windows/reads/PositionsReads.h"
#include "windows/reads/RankGraphReads.h"
#include "windows/reads/RecordListReads.h"
#include "windows/reads/VsTheWorldReads.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace orvex::engine {
namespace {

// The program's tables, declared as the import declares them, with two
// players, a game and a tournament.
const QString kTables = QStringLiteral(R"SQL(
create table rankings (r integer, player text collate nocase, country text collate nocase,
  firstplayed text collate nocase, activity integer, profile text, address text, R0112 integer);
create table tables (tournament text collate nocase, p integer, player text collate nocase,
  g integer, w integer, d integer, l integer, gs integer, gc integer, pts integer, chrono integer);
create table scores (id integer primary key, tournament text collate nocase,
  phase text collate nocase, "TEAM A" text collate nocase, "TEAM B" text collate nocase,
  A integer, B integer, EXTRA text collate nocase);
create table "tournament players" (tournament text collate nocase, "date" text,
  country text collate nocase, chrono integer, players integer, equalteams integer,
  "Cup?" integer);
insert into rankings (player, country, activity, R0112) values ('Ann', 'GR', 50, 100),
  ('Bob', 'GB', 50, 90);
insert into tables (tournament, player) values ('T', 'Ann'), ('T', 'Bob');
insert into scores values (1, 'T', null, 'Ann', 'Bob', 16, 1, null);
insert into "tournament players" (tournament, "date", chrono) values ('T', '2012-01-10', 1);
)SQL");

QSet<QString> allNames() {
    QSet<QString> names{QString::fromLatin1(kNewestMonthIndex)};
    for (const ReadIndex& index : kReadIndexes) names.insert(QString::fromLatin1(index.name));
    return names;
}

QSet<QString> made(db::Database& db) {
    QSet<QString> names;
    for (const QString& name : CreateReadIndexes(db)) names.insert(name);
    return names;
}

// The plan of a query, its lines joined.
QString plan(db::Database& db, const QString& sql) {
    QStringList lines;
    for (db::Recordset rs = db.query(QStringLiteral("explain query plan ") + sql); !rs.eof();
         rs.moveNext())
        lines << rs.field(QStringLiteral("detail")).toString();
    return lines.join(QLatin1Char('\n'));
}

class ReadIndexesTest : public ::testing::Test {
  protected:
    db::Database& open(const QString& sql) {
        db_ = test::makeDatabase(dir.file(QStringLiteral("orvextdb.sqlite")), sql);
        return *db_;
    }
    test::TempDir dir;
    std::unique_ptr<db::Database> db_;
};

TEST_F(ReadIndexesTest, MadeOnceWithNameColumnsUnderNocase) {
    db::Database& db = open(kTables);
    EXPECT_EQ(made(db), allNames());
    EXPECT_TRUE(made(db).isEmpty());
    // A name column of a key compares as the names do, a goal column as it is.
    const QVariant coll = db.scalar(QStringLiteral(
        "select group_concat(coll, ' ') from (select coll from "
        "pragma_index_xinfo('orvex_read_scores_by_team_a') where key = 1 order by seqno)"));
    EXPECT_EQ(coll.toString(), QStringLiteral("NOCASE NOCASE BINARY BINARY BINARY NOCASE"));
}

// The statements a connection runs while the object lives, each once, in
// the order of their first run, as the program wrote them (parameters
// unbound).
class StatementLog {
  public:
    explicit StatementLog(db::Database& db) : db_(db) {
        sqlite3_trace_v2(db_.handle(), SQLITE_TRACE_STMT, &StatementLog::traced, this);
    }
    ~StatementLog() { sqlite3_trace_v2(db_.handle(), 0, nullptr, nullptr); }
    StatementLog(const StatementLog&) = delete;
    StatementLog& operator=(const StatementLog&) = delete;
    QStringList statements() const { return statements_; }

  private:
    static int traced(unsigned, void* self, void* statement, void*) {
        auto* log = static_cast<StatementLog*>(self);
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        // The log's own reads of the schema are not the program's.
        const QString text = QString::fromUtf8(sql ? sql : "");
        if (!text.startsWith(QLatin1String("PRAGMA"), Qt::CaseInsensitive) &&
            !log->statements_.contains(text))
            log->statements_ << text;
        return 0;
    }
    db::Database& db_;
    QStringList statements_;
};

// The reads of the views and windows, each with the indexes that some
// statement of it reads.
struct Read {
    const char* what;
    std::function<void(db::Database&)> run;
    std::vector<const char*> uses;
};

std::vector<Read> viewAndWindowReads() {
    using namespace views;
    using namespace windows;
    const QString ann = QStringLiteral("ANN"), bob = QStringLiteral("bob");
    const QString gr = QStringLiteral("gr"), gb = QStringLiteral("gb");
    const QString month = QStringLiteral("R0112");
    return {
        {"Country Stats",
         [=](db::Database& db) {
             for (const bool active : {false, true}) countryFigures(db, gr, month, active);
             countryPlayers(db, gr);
         },
         {"orvex_read_rankings_country", "orvex_read_rankings_player",
          "orvex_read_scores_by_team_a", "orvex_read_scores_by_team_b",
          "orvex_read_rankings_newest", "orvex_read_tables_player"}},
        {"A country's games against other countries",
         [=](db::Database& db) {
             for (int order = 0; order <= 5; ++order)
                 gamesRows(db, gr, kGamesVsOtherCountries, order);
         },
         {"orvex_read_scores_by_team_a", "orvex_read_scores_by_team_b",
          "orvex_read_rankings_country"}},
        {"A player's games",
         [=](db::Database& db) {
             for (const GamesMode mode : {kHomeGames, kAwayGames, kEqualTeamsGames, kAllGames})
                 for (int order = 0; order <= 5; ++order) gamesRows(db, ann, mode, order);
         },
         {"orvex_read_scores_by_team_a", "orvex_read_scores_by_team_b",
          "orvex_read_tournament_players"}},
        {"Positions",
         [=](db::Database& db) { positionRows(db, ann); },
         {"orvex_read_tables_player", "orvex_read_tournament_players"}},
        {"Opponents",
         [=](db::Database& db) {
             for (int type = kOpponentsByName; type <= kHardestOpponentFor; ++type)
                 opponentRows(db, ann, type);
         },
         {"orvex_read_scores_by_team_a", "orvex_read_scores_by_team_b",
          "orvex_read_rankings_player"}},
        {"VS The World",
         [=](db::Database& db) {
             vsCountryTable(db, ann, vsCountries(db));
             vsCountryGames(db, ann, gb);
         },
         {"orvex_read_scores_by_team_a", "orvex_read_scores_by_team_b",
          "orvex_read_rankings_player"}},
        {"Rank graph",
         [=](db::Database& db) { playerRankingsRow(db, ann); },
         {"orvex_read_rankings_player"}},
        {"Find Pair",
         [=](db::Database& db) { analysePair(db, ann, bob, month); },
         {"orvex_read_scores_by_team_b", "orvex_read_rankings_newest", "orvex_read_tables_player"}},
        {"World Rankings",
         [=](db::Database& db) {
             readMonthRanking(db, month, {true, std::nullopt});
             readMonthRanking(db, month, {false, gr});
         },
         {"orvex_read_rankings_newest", "orvex_read_tables_player"}},
        {"Fantasy League",
         [=](db::Database& db) {
             readFantasyCandidates(db, QStringLiteral("- Top 10"));
             readFantasyCandidates(db, gr);
             readLeagueHistory(db, {ann, bob}, kTwoRounds, month);
             readLeagueHistory(db, {ann, bob}, kOneRound, month);
         },
         {"orvex_read_rankings_newest", "orvex_read_rankings_country",
          "orvex_read_scores_by_team_a", "orvex_read_tournament_players"}},
        {"Misc Stats",
         [](db::Database& db) {
             generalFigures(db);
             biggestWins(db);
             mostGoalsGames(db);
         },
         {"orvex_read_scores_tournament", "orvex_read_scores_margin", "orvex_read_scores_goals",
          "orvex_read_scores_unscored"}},
        {"Record lists",
         [](db::Database& db) {
             const QStringList players = engine::readPlayerNames(db);
             for (int code = 0; code <= 24; ++code) recordListRows(db, players, code, 0);
         },
         {"orvex_read_scores_by_team_a", "orvex_read_scores_by_team_b",
          "orvex_read_tables_player"}},
        {"Tournaments",
         [](db::Database& db) {
             const QString t = QStringLiteral("t");
             readTournamentRow(db, t);
             readTournamentGames(db, t, QStringLiteral("ann"), QString());
             readFilterLists(db, t, QDateTime());
         },
         {"orvex_read_scores_tournament", "orvex_read_tournament_players"}},
    };
}

// The indexes a plan reads, by name.
QStringList indexesIn(const QString& plan) {
    static const QRegularExpression index(QStringLiteral("INDEX (\\w+)"));
    QStringList names;
    for (const QRegularExpressionMatch& m : index.globalMatch(plan)) names << m.captured(1);
    return names;
}

// A plan with its searches bounded by "column > ?" alone written as walks of
// the same index: a condition "column is not null" bounds a search of an
// index of the column where the column is declared under the index's
// collation, and the same index is walked whole where it is not.
QString servedPlan(QString plan) {
    static const QRegularExpression lowerBound(QStringLiteral(" AND [^()=<>]+>\\?\\)$"),
                                               QRegularExpression::MultilineOption);
    static const QRegularExpression onlyLowerBound(
        QStringLiteral("^SEARCH (.*) \\([^()=<>]+>\\?\\)$"), QRegularExpression::MultilineOption);
    plan.replace(lowerBound, QStringLiteral(")"));
    plan.replace(onlyLowerBound, QStringLiteral("SCAN \\1"));
    return plan;
}

TEST_F(ReadIndexesTest, TheReadsUseThemOnFilesWithAndWithoutNocase) {
    // A score that is no whole number, so that the record lists group the
    // games by each side in the database; both players active, so that
    // Country Stats ranks its active players.
    const QString sql =
        kTables + QStringLiteral(
                      "insert into scores values (100, 'T', null, 'bob', 'ann', "
                      "2.5, 1, null);"
                      "insert into tables (tournament, player) values ('U', 'ann'), "
                      "('U', 'BOB');"
                      "update rankings set activity = 1;");
    const QString declaredPath = dir.file(QStringLiteral("declared.sqlite"));
    const QString undeclaredPath = dir.file(QStringLiteral("undeclared.sqlite"));
    {
        // With its statistics, which the record lists and Opponents read.
        auto db = test::makeDatabase(declaredPath, sql);
        recalculateStatistics(*db, readPlayerNames(*db), 1);
    }
    test::copyWithoutNocase(declaredPath, undeclaredPath);
    // Every read's statements and their plans, on each file.
    std::map<QString, std::vector<std::pair<QStringList, QStringList>>> runs;
    for (const QString& path : {declaredPath, undeclaredPath}) {
        auto db = db::Database::open(path);
        CreateReadIndexes(*db);
        for (const Read& read : viewAndWindowReads()) {
            QStringList statements;
            {
                const StatementLog log(*db);
                read.run(*db);
                statements = log.statements();
            }
            QStringList plans;
            for (const QString& statement : statements) plans << plan(*db, statement);
            runs[path].emplace_back(statements, plans);
        }
    }
    const std::vector<Read> reads = viewAndWindowReads();
    for (size_t i = 0; i < reads.size(); ++i) {
        SCOPED_TRACE(reads[i].what);
        const auto& [statements, plans] = runs[declaredPath][i];
        ASSERT_FALSE(statements.isEmpty());
        QStringList used;
        for (const QString& p : plans) used << indexesIn(p);
        QStringList shown;
        for (qsizetype k = 0; k < statements.size(); ++k)
            shown << statements[k] + QStringLiteral("\n  ") + plans[k];
        for (const char* index : reads[i].uses)
            EXPECT_TRUE(used.contains(QLatin1String(index))) << index << " unused by\n"
                                                             << shown.join(u'\n').toStdString();
        // The same statements read the same indexes in the same way where
        // the columns declare no collation.
        const auto& [undeclaredStatements, undeclaredPlans] = runs[undeclaredPath][i];
        ASSERT_EQ(undeclaredStatements, statements);
        for (qsizetype k = 0; k < statements.size(); ++k)
            EXPECT_EQ(servedPlan(undeclaredPlans[k]), servedPlan(plans[k]))
                << statements[k].toStdString() << "\n  " << plans[k].toStdString() << "\nand\n  "
                << undeclaredPlans[k].toStdString();
    }
}

TEST_F(ReadIndexesTest, AnOpponentGroupedIsNamedAsInHisFirstGame) {
    // Cid typed three ways; his first game on each side has the most goals.
    db::Database& db = open(
        kTables + QStringLiteral("insert into scores values (2, 'T', null, 'cid', "
                                 "'Ann', 9, 9, null), (3, 'T', null, 'CID', 'Ann', 0, 0, null), "
                                 "(4, 'T', null, 'Cid', 'Ann', 1, 1, null), "
                                 "(5, 'T', null, 'Ann', 'CID', 5, 5, null), "
                                 "(6, 'T', null, 'Ann', 'cid', 0, 0, null);"));
    CreateReadIndexes(db);
    const QString home = QStringLiteral(
        "select [TEAM A] from scores where [TEAM B] = 'ann' group by [TEAM A] order by 1");
    const QString away = QStringLiteral(
        "select [TEAM B] from scores where [TEAM A] = 'ann' group by [TEAM B] order by 1");
    ASSERT_TRUE(plan(db, home).contains(QLatin1String("orvex_read_scores_by_team_b")));
    ASSERT_TRUE(plan(db, away).contains(QLatin1String("orvex_read_scores_by_team_a")));
    EXPECT_EQ(db.scalar(home).toString(), QStringLiteral("cid"));
    EXPECT_EQ(db.query(away).fetchAll().back().front().toString(), QStringLiteral("CID"));
}

TEST_F(ReadIndexesTest, TheNewestMonthsIndexFollowsTheNewestMonth) {
    db::Database& db = open(kTables);
    const auto key = [&db] {
        return db
            .scalar(QStringLiteral("select group_concat(name, ' ') from (select name from "
                                   "pragma_index_xinfo('orvex_read_rankings_newest') "
                                   "where key = 1 order by seqno)"))
            .toString();
    };
    CreateReadIndexes(db);
    EXPECT_EQ(key(), QStringLiteral("R0112 player country activity"));
    // A newer month, stored after the other columns: the two newest, newest
    // first.
    db.execute(QStringLiteral("alter table rankings add column r0212 integer"));
    EXPECT_EQ(made(db), QSet<QString>({"orvex_read_rankings_newest"}));
    EXPECT_EQ(key(), QStringLiteral("r0212 R0112 player country activity"));
    EXPECT_TRUE(made(db).isEmpty());
}

TEST_F(ReadIndexesTest, AnIndexThatServesAlreadyIsKept) {
    struct Case {
        const char* existing;
        bool serves;  // orvex_read_tables_player is then not made
    };
    const Case cases[] = {
        {"create index mine on tables (player collate nocase)", true},
        {"create index mine on tables (player, tournament)", true},  // declared NOCASE
        {"create index mine on tables (player collate binary)", false},
        {"create index mine on tables (tournament, player)", false},
        {"create index mine on tables (player) where p = 1", false},
        // An index of its name that holds another key, or the same columns
        // under another collation, is made anew.
        {"create index orvex_read_tables_player on tables (tournament)", false},
        {"create index orvex_read_tables_player on tables (player collate binary)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.existing);
        db::Database& db = open(kTables + QString::fromLatin1(c.existing));
        EXPECT_EQ(made(db).contains(QStringLiteral("orvex_read_tables_player")), !c.serves);
        db_.reset();
        QFile::remove(dir.file(QStringLiteral("orvextdb.sqlite")));
    }
    // A shorter index of its first column does not cover the goals.
    db::Database& db =
        open(kTables + QStringLiteral("create index a on scores ([TEAM A] collate nocase)"));
    EXPECT_TRUE(made(db).contains(QStringLiteral("orvex_read_scores_by_team_a")));
}

TEST_F(ReadIndexesTest, MissingTablesAndColumnsArePassedOver) {
    db::Database& db = open(QStringLiteral(
        "create table rankings (player text collate nocase, R0112 integer);"
        "create table Scores (id integer primary key, \"team a\" text collate nocase, "
        "\"team b\" text collate nocase, a integer, b integer);"));
    // No country column, no tournament column, no tables: the rest is made,
    // under the table's own spelling.
    EXPECT_EQ(made(db), QSet<QString>({"orvex_read_scores_by_team_a", "orvex_read_scores_by_team_b",
                                       "orvex_read_scores_margin", "orvex_read_scores_goals",
                                       "orvex_read_scores_unscored"}));
}

TEST_F(ReadIndexesTest, TheIndexesOfEarlierVersionsAreDropped) {
    db::Database& db =
        open(kTables + QStringLiteral("create index orvex_read_scores_team_a on scores ([TEAM A]);"
                                      "create index orvex_read_scores_team_b on scores ([TEAM B]);"
                                      "create index mine on scores ([TEAM A], A);"));
    EXPECT_EQ(made(db), allNames());
    const QVariant left = db.scalar(QStringLiteral(
        "select group_concat(name, ' ') from (select name from pragma_index_list('scores') "
        "where name not like 'orvex_read%' or name like 'orvex_read_scores_team%' order by 1)"));
    EXPECT_EQ(left.toString(), QStringLiteral("mine"));
}

// The upkeep makes them in its transaction: saved with it, or gone with it.
class ReadIndexesUpkeepTest : public ReadIndexesTest {
  protected:
    void SetUp() override {
        resetSession();
        session().appFolderOverride = dir.path() + QLatin1Char('/');
        session().clock = [] { return QDateTime(QDate(2012, 3, 5), QTime(12, 0)); };
        open(kTables);
        session().conn = std::move(db_);
    }
    void TearDown() override { resetSession(); }
    // Through a connection of its own, so that only what was saved counts.
    QSet<QString> savedIndexes() {
        auto other = db::Database::open(session().db().path());
        QSet<QString> names;
        for (db::Recordset rs =
                 other->query(QStringLiteral("select name from sqlite_schema where type = 'index' "
                                             "and name like 'orvex_read%'"));
             !rs.eof(); rs.moveNext())
            names.insert(rs.field(0).toString());
        return names;
    }
    qlonglong savedActivity() {
        auto other = db::Database::open(session().db().path());
        return other->scalar(QStringLiteral("select activity from rankings where player = 'Ann'"))
            .toLongLong();
    }
    RecordingDialogs dialogs;
};

TEST_F(ReadIndexesUpkeepTest, SavedWithTheUpkeep) {
    EXPECT_TRUE(RunRankingsUpkeep(session().db()));
    EXPECT_EQ(savedIndexes(), allNames());
    EXPECT_EQ(savedActivity(), 2);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ReadIndexesUpkeepTest, AFailedIndexUndoesTheUpkeep) {
    // A table holds the name one of the indexes needs.
    session().db().execute(QStringLiteral("create table orvex_read_scores_goals (x integer)"));
    EXPECT_FALSE(RunRankingsUpkeep(session().db()));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error!"));
    EXPECT_TRUE(savedIndexes().isEmpty());
    EXPECT_EQ(savedActivity(), 50);
}

}  // namespace
}  // namespace orvex::engine

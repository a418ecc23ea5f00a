/*
 * Generates sample databases and checks that what they store agrees with itself. The fixture makes
 * one full-size database for its whole suite, reads the scores table into memory and groups the
 * games by tournament. Its tests then recompute standings, places, months and activity from those
 * games and dates, and compare the results with the stored rows. Names are folded before they are
 * compared, because the samples deliberately spell some of them in different letter case. The
 * plain tests after the fixture generate databases of their own in temporary folders, for
 * repeatability, small sizes, early end months, refused options and the command-line tool.
 */
#include "SampleDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <functional>
#include <map>
#include <memory>

#include "engine/TournamentNames.h"
#include "platform/db/Database.h"
#include "support/TestSupport.h"

using namespace orvex;
using engine::SpecialTournament;

namespace {

// Pinned so that the month columns and the activity figures of the shared sample don't depend on
// the day the tests run. The newest column is therefore R0626.
constexpr int kUntilYear = 2026, kUntilMonth = 6;

// One row of scores. The phase and the extra note stay QVariants so that a NULL can be told from
// an empty text; several tests require a phase that is NULL.
struct Game {
    QString tournament;
    QVariant phase;
    QString a, b;
    int ga, gb;
    QVariant extra;
};

// A player's record over a set of games. The fields stand in the order g, w, d, l, gs, gc because
// expectAgrees fills one by position from a standings row; reordering them would silently mix up
// the columns there.
struct Acc {
    int g = 0, w = 0, d = 0, l = 0, gs = 0, gc = 0;
    bool operator==(const Acc&) const = default;
};

// GoogleTest prints both records through this when they differ. It has to stay in the namespace of
// Acc, where argument-dependent lookup finds it; otherwise a failure would show raw bytes.
std::ostream& operator<<(std::ostream& os, const Acc& a) {
    return os << "g" << a.g << " w" << a.w << " d" << a.d << " l" << a.l << " gs" << a.gs << " gc"
              << a.gc;
}

// Folds letters beyond A-Z too, so "JÖRG MÜLLER" and "Jörg Müller" get the same key. Every map
// keyed by a name here must be filled and searched through this function.
QString key(const QString& s) { return s.toLower(); }

// The fold of SQLite's own NOCASE, A-Z only.
QString asciiFold(QString s) {
    // Characters from 128 up are left alone: "JÖRG" becomes "jÖrg" while "Jörg" becomes "jörg", so
    // the two still differ. That difference is what the spelling test counts.
    for (QChar& c : s)
        if (c.unicode() < 128) c = c.toLower();
    return s;
}

// The active-player test as the program's queries write it.
const char* const kActivePlayers =
    "SELECT count(*) FROM rankings WHERE (SELECT count(player) FROM tables "
    "WHERE player=rankings.player) > 1 AND activity <= 24";

// A small sample, as other tests use.
sample::Options smallSample(int untilYear = 0, int untilMonth = 0) {
    // With year and month left at 0 the newest month comes from the options' own day instead of
    // being fixed here. The seed keeps its default, so callers that need another one set it
    // afterwards.
    sample::Options o;
    o.scale = 0.05;
    o.untilYear = untilYear;
    o.untilMonth = untilMonth;
    return o;
}

// Each player's games, wins, draws, losses and goals over a set of games,
// names compared without regard to case as the database compares them.
std::map<QString, Acc> accumulate(const std::vector<const Game*>& games) {
    std::map<QString, Acc> acc;
    // Credits one side of a game, which is why it runs twice per game with the goals swapped. A
    // 2-1 game gives the first player a win with gs 2, gc 1 and the second a loss with gs 1, gc 2.
    auto add = [&acc](const QString& player, int scored, int conceded) {
        // The first game of a player inserts a zeroed record. Players without games get no entry,
        // and expectAgrees relies on that when it compares the number of rows with the size of the
        // map.
        Acc& a = acc[key(player)];
        ++a.g;
        a.gs += scored;
        a.gc += conceded;
        (scored > conceded ? a.w : scored == conceded ? a.d : a.l) += 1;
    };
    for (const Game* g : games) {
        add(g->a, g->ga, g->gb);
        add(g->b, g->gb, g->ga);
    }
    return acc;
}

// The name of a month's column in rankings: the month first, then the last two digits of the year,
// both padded with zeros. June 2003 gives R0603 and November 2001 gives R1101.
QString monthName(int year, int month) {
    return QStringLiteral("R%1%2")
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year % 100, 2, 10, QLatin1Char('0'));
}

// Every row of every table, as text: two databases with the same dump hold
// the same data.
QString dump(db::Database& db) {
    // Rows are read in rowid order, so two databases that hold equal rows stored in a different
    // order give different dumps.
    QString out;
    for (const QString& t : db.tables()) {
        out += QStringLiteral("== %1\n").arg(t);
        db::Recordset rs = db.query(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(t));
        for (const db::Row& row : rs.fetchAll()) {
            for (const QVariant& v : row)
                out += (v.isNull() ? QStringLiteral("<null>") : v.toString()) + u'|';
            // The bar after each value and the line end after each row keep neighbours apart:
            // without them 1 and 23 would read the same as 12 and 3. NULL has its own mark, so it
            // differs from an empty text.
            out += u'\n';
        }
    }
    return out;
}

// Everything is static because generating the full sample is shared by the suite. The tests only
// read from the database; one that wrote to it would change what the tests after it see.
class SampleDbTest : public ::testing::Test {
  protected:
    // The order matters: the file must exist before it is opened, and the games must all be loaded
    // before pointers to them are taken.
    static void SetUpTestSuite() {
        dir_ = new test::TempDir;
        path_ = new QString(dir_->file(QStringLiteral("sample.sqlite")));
        sample::Options o;
        o.untilYear = kUntilYear;
        o.untilMonth = kUntilMonth;
        summary_ = sample::generate(*path_, o);
        // The unique_ptr gives up the connection to a raw static pointer, so TearDownTestSuite has
        // to delete it.
        db_ = db::Database::open(*path_).release();
        // The columns are picked up by index below and go into Game by position, so this list, the
        // indexes 0 to 6 and the fields of Game must change together.
        db::Recordset rs = db_->query(QStringLiteral(
            "SELECT tournament, phase, [TEAM A], [TEAM B], A, B, EXTRA FROM scores ORDER BY id"));
        games_ = new std::vector<Game>;
        for (const db::Row& r : rs.fetchAll())
            games_->push_back({r[0].toString(), r[1], r[2].toString(), r[3].toString(),
                               r[4].toInt(), r[5].toInt(), r[6]});
        byTournament_ = new std::map<QString, std::vector<const Game*>>;
        // The map stores addresses of elements of *games_. They hold only while the vector doesn't
        // grow, so nothing may be added to it after this line.
        for (const Game& g : *games_) (*byTournament_)[key(g.tournament)].push_back(&g);
    }
    static void TearDownTestSuite() {
        // Taken down in the reverse order of setup: the pointers go before the games they point
        // to, and the connection is closed before the temporary folder goes.
        delete byTournament_;
        delete games_;
        delete db_;
        delete path_;
        delete dir_;
    }

    // The result points into *games_ and keeps the order of the game ids. It owns nothing and is
    // valid until the suite is taken down.
    static std::vector<const Game*> gamesWhere(const std::function<bool(const Game&)>& pred) {
        std::vector<const Game*> out;
        for (const Game& g : *games_)
            if (pred(g)) out.push_back(&g);
        return out;
    }
    // An empty phase means the games of every phase, those with a NULL phase included. The
    // tournament is matched without regard to case, the phase exactly; an unknown tournament gives
    // an empty list rather than a failure.
    static std::vector<const Game*> gamesOf(const QString& tournament, const QString& phase = {}) {
        std::vector<const Game*> out;
        auto it = byTournament_->find(key(tournament));
        if (it == byTournament_->end()) return out;
        for (const Game* g : it->second)
            if (phase.isEmpty() || g->phase.toString() == phase) out.push_back(g);
        return out;
    }
    static qint64 count(const QString& sql, const QVariantList& params = {}) {
        return db_->scalar(sql, params).toLongLong();
    }

    // Compares each row of a standings table with the games that decide it.
    static void expectAgrees(const QString& table, const QString& where,
                             const std::vector<const Game*>& games, const QString& what) {
        // The check runs both ways. Each stored row must find its player among the games, and the
        // final count reveals players who have games but no row.
        const std::map<QString, Acc> acc = accumulate(games);
        // A table name can't be bound as a parameter, so it is put into the text, in brackets
        // because these names contain spaces. The tournament is a value and is bound, which also
        // copes with apostrophes.
        db::Recordset rs = db_->query(QStringLiteral("SELECT player, g, w, d, l, gs, gc, pts FROM "
                                                     "[%1] WHERE tournament = ? ORDER BY rowid")
                                          .arg(table),
                                      {where});
        int rows = 0;
        for (const db::Row& r : rs.fetchAll()) {
            ++rows;
            const Acc stored{r[1].toInt(), r[2].toInt(), r[3].toInt(),
                             r[4].toInt(), r[5].toInt(), r[6].toInt()};
            // The standings may spell a player in another letter case than the games do, so the
            // lookup goes through the same fold that built the map.
            auto it = acc.find(key(r[0].toString()));
            // Must be an ASSERT, since the next check dereferences the iterator. It leaves only
            // this function; the calling test carries on with its next table.
            ASSERT_NE(it, acc.end())
                << qPrintable(what) << ": " << qPrintable(r[0].toString()) << " has no games";
            EXPECT_EQ(stored, it->second)
                << qPrintable(what) << ": " << qPrintable(r[0].toString());
            // Cup standings store no points, so NULL is passed over. Otherwise a win counts three
            // and a draw one: 4 wins and 2 draws must give 14.
            if (!r[7].isNull()) {
                EXPECT_EQ(r[7].toInt(), 3 * stored.w + stored.d) << qPrintable(what);
            }
        }
        EXPECT_EQ(rows, static_cast<int>(acc.size()))
            << qPrintable(what) << ": every player of the games has a row";
    }

    // Plain pointers, so that the objects are destroyed in TearDownTestSuite at a chosen moment
    // and not during the exit of the program, when the order across source files isn't fixed.
    static test::TempDir* dir_;
    static QString* path_;
    static sample::Summary summary_;
    static db::Database* db_;
    static std::vector<Game>* games_;
    static std::map<QString, std::vector<const Game*>>* byTournament_;
};

test::TempDir* SampleDbTest::dir_ = nullptr;
QString* SampleDbTest::path_ = nullptr;
sample::Summary SampleDbTest::summary_;
db::Database* SampleDbTest::db_ = nullptr;
std::vector<Game>* SampleDbTest::games_ = nullptr;
std::map<QString, std::vector<const Game*>>* SampleDbTest::byTournament_ = nullptr;

TEST_F(SampleDbTest, DefaultSizeIsARealisticCommunityDatabase) {
    EXPECT_EQ(db_->scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
              QLatin1String("ok"));
    EXPECT_EQ(summary_.players, 600);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rankings")), 600);
    // The summary that the generator returns is held against the stored rows, so a miscount in
    // either one shows up.
    EXPECT_EQ(summary_.tournaments,
              count(QStringLiteral("SELECT count(*) FROM [tournament players]")));
    EXPECT_GE(summary_.tournaments, 400);
    EXPECT_LE(summary_.tournaments, 440);
    EXPECT_EQ(summary_.games, static_cast<int>(games_->size()));
    EXPECT_GT(summary_.games, 24000);
    EXPECT_LT(summary_.games, 36000);
}

TEST_F(SampleDbTest, EveryTableHasItsColumnsWithTextComparedWithoutCase) {
    // The ten columns that the main standings table and all the group tables share, in stored
    // order. The comparison below is of whole lists, so an added or moved column fails it.
    const QStringList standing{"tournament", "p", "player", "g", "w", "d", "l", "gs", "gc", "pts"};
    std::vector<std::pair<QString, QStringList>> expected{
        {"tables", standing + QStringList{"chrono"}},
        {"scores", {"id", "tournament", "phase", "TEAM A", "TEAM B", "A", "B", "EXTRA"}},
        {"tournament players",
         {"tournament", "date", "country", "chrono", "players", "equalteams", "Cup?"}},
    };
    for (const engine::WorldCupInfo& wc : engine::worldCups())
        expected.emplace_back(QString::fromLatin1(wc.groupTable), standing);
    for (const SpecialTournament& t : engine::specialTournaments())
        expected.emplace_back(QString::fromLatin1(t.groupTable), standing);
    ASSERT_EQ(expected.size(), 19u);  // the three base tables but rankings, and 16 group tables
    for (const auto& [table, columns] : expected)
        EXPECT_EQ(db_->columns(table), columns) << qPrintable(table);
    // Only the fixed columns are compared here. The monthly columns that follow depend on the
    // newest month and have a test of their own.
    EXPECT_EQ(
        db_->columns(QStringLiteral("rankings")).mid(0, 7),
        (QStringList{"r", "player", "country", "firstplayed", "activity", "profile", "address"}));
    EXPECT_TRUE(db_->tableExists(QStringLiteral("World Cup XI Tables")));
    // This table comes from the recalculation, so a freshly generated sample must not contain it
    // yet.
    EXPECT_FALSE(db_->tableExists(QStringLiteral("added_players")));

    // Every text column compares without regard to case.
    expected.emplace_back(QStringLiteral("rankings"),
                          QStringList{"player", "country", "firstplayed", "address"});
    for (const auto& [table, columns] : expected)
        for (const QString& column : columns) {
            // SQLite owns the texts these two are set to, and a later SQLite call may invalidate
            // them. They have to be read within the same pass of the loop.
            const char* type = nullptr;
            const char* collation = nullptr;
            // The call also fails for a column that doesn't exist, so this asserts the presence of
            // the column before its collation is judged. The temporary UTF-8 copies live until the
            // whole expression ends, which covers the call.
            ASSERT_EQ(
                sqlite3_table_column_metadata(db_->handle(), nullptr, table.toUtf8().constData(),
                                              column.toUtf8().constData(), &type, &collation,
                                              nullptr, nullptr, nullptr),
                SQLITE_OK);
            // The date column is exempt: it holds digits and hyphens such as 2003-06-01, for which
            // letter case means nothing.
            if (QByteArray(type) == "TEXT" && column != QLatin1String("date")) {
                EXPECT_STREQ(collation, "NOCASE") << qPrintable(table) << "." << qPrintable(column);
            }
        }
    // Declaring the collation is one thing; this shows that a plain = in a query really follows
    // it.
    EXPECT_EQ(
        count(QStringLiteral("SELECT count(*) FROM scores WHERE tournament = 'WORLD CUP I'")),
        count(QStringLiteral("SELECT count(*) FROM scores WHERE tournament = 'World Cup I'")));

    // The name columns are indexed.
    QSet<QString> indexed;
    for (const QString& table : {QStringLiteral("rankings"), QStringLiteral("tables"),
                                 QStringLiteral("scores"), QStringLiteral("tournament players")}) {
        db::Recordset list =
            db_->query(QStringLiteral("SELECT name FROM pragma_index_list(?)"), {table});
        for (const db::Row& index : list.fetchAll()) {
            db::Recordset info =
                db_->query(QStringLiteral("SELECT name FROM pragma_index_info(?)"), {index[0]});
            for (const db::Row& col : info.fetchAll()) indexed << table + u'.' + col[0].toString();
        }
    }
    for (const char* c :
         {"rankings.player", "tables.player", "tables.tournament", "scores.tournament",
          "scores.TEAM A", "scores.TEAM B", "tournament players.tournament"})
        EXPECT_TRUE(indexed.contains(QString::fromLatin1(c))) << c;
}

TEST_F(SampleDbTest, MonthlyColumnsRunFromNovember2001ToTheNewestMonthWithoutGaps) {
    QStringList months;
    // Year times 12 plus month makes months comparable as single numbers: November 2001 is 24023
    // and June 2026 is 24318, which gives 296 columns. A month of 13 reaches this condition before
    // it is wrapped, but 12y + 13 equals 12(y + 1) + 1, so the test is right either way.
    for (int y = 2001, m = 11; y * 12 + m <= kUntilYear * 12 + kUntilMonth; ++m) {
        if (m > 12) {
            m = 1;
            ++y;
        }
        months << monthName(y, m);
    }
    const QStringList columns = db_->columns(QStringLiteral("rankings"));
    // The seven fixed columns are skipped; the rest must be exactly these months in this order, so
    // a gap, a duplicate or an extra column at the end fails.
    EXPECT_EQ(columns.mid(7), months);
    EXPECT_EQ(summary_.months, months.size());
    EXPECT_EQ(months.last(), QLatin1String("R0626"));

    // -1 before the first ranked month; a value in the first one.
    db::Recordset rs = db_->query(QStringLiteral("SELECT * FROM rankings"));
    int ranked = 0, neverPlayed = 0;
    for (const db::Row& row : rs.fetchAll()) {
        const QVariant first = row[3];
        // firstplayed holds the name of a month column. A player who never played gets an index
        // past the last month, so every month counts as "before the first" and must be -1. An
        // unknown name gives -1 from indexOf, which the assertion below catches.
        const qsizetype firstIndex =
            first.isNull() ? months.size() : months.indexOf(first.toString());
        ASSERT_GE(firstIndex, 0) << qPrintable(row[1].toString());
        neverPlayed += first.isNull() ? 1 : 0;
        for (qsizetype m = 0; m < months.size(); ++m) {
            const int v = row[7 + static_cast<size_t>(m)].toInt();
            ASSERT_GE(v, -1);
            ASSERT_LE(v, 32767);
            if (m < firstIndex) {
                ASSERT_EQ(v, -1) << qPrintable(row[1].toString()) << " " << qPrintable(months[m]);
            } else if (m == firstIndex) {
                // The first month must carry a real value. For the months after it only the range
                // is checked, so a later -1 is accepted.
                ASSERT_NE(v, -1) << qPrintable(row[1].toString());
            }
            // Counts the players who have a value in the newest month, one at most for each row.
            ranked += (m == months.size() - 1 && v != -1) ? 1 : 0;
        }
    }
    EXPECT_GT(ranked, 50);
    EXPECT_GT(neverPlayed, 0);
}

TEST_F(SampleDbTest, StandingsAgreeWithTheGames) {
    // Tables under a special tournament's own name sum its per-phase games.
    std::map<QString, const SpecialTournament*> specials;
    for (const SpecialTournament& t : engine::specialTournaments())
        specials[key(QString::fromLatin1(t.tablesName))] = &t;

    db::Recordset rs = db_->query(QStringLiteral("SELECT DISTINCT tournament FROM tables"));
    int checked = 0;
    for (const db::Row& r : rs.fetchAll()) {
        const QString t = r[0].toString();
        std::vector<const Game*> games;
        auto special = specials.find(key(t));
        // A special tournament's games are stored in one of two ways: all under a single
        // tournament name, or spread over several names, one for each entry of its list. The first
        // is compared without regard to case, the second exactly.
        if (special != specials.end()) {
            const SpecialTournament& s = *special->second;
            games = gamesWhere([&s](const Game& g) {
                if (s.gamesTournament)
                    return key(g.tournament) == key(QString::fromLatin1(s.gamesTournament));
                for (const char* name : s.games)
                    if (g.tournament == QLatin1String(name)) return true;
                return false;
            });
        } else {
            games = gamesOf(t);
        }
        ASSERT_FALSE(games.empty()) << qPrintable(t);
        expectAgrees(QStringLiteral("tables"), t, games, t);
        ++checked;
    }
    // The loop went over the distinct names in the standings; an equal count here means that no
    // registered tournament lacks its standings.
    EXPECT_EQ(checked, count(QStringLiteral("SELECT count(*) FROM [tournament players]")));
}

TEST_F(SampleDbTest, GroupTablesAgreeWithTheirPhases) {
    for (int n = 1; n <= 11; ++n) {
        const QString table =
            QString::fromLatin1(engine::worldCups()[static_cast<size_t>(n - 1)].groupTable);
        int groups = 0;
        for (const QString& label : engine::worldCupPhases(n)) {
            if (!label.contains(QLatin1String("Group"))) continue;
            // A label isn't always the phase stored with the game, and the games may even stand
            // under another tournament, as with World Cup V's cup. This call translates the label
            // into both, while the group key is the name used inside the group table.
            const engine::PhaseGames where = engine::worldCupPhaseGames(n, label);
            expectAgrees(table, engine::worldCupGroupKey(label),
                         gamesOf(where.tournament, where.phase), label);
            ++groups;
        }
        // Every group was checked by its label above; the count makes sure the table holds no
        // group that the labels don't know.
        EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT tournament) FROM [%1]").arg(table)),
                  groups)
            << n;
    }
    EXPECT_GT(count(QStringLiteral(
                  "SELECT count(*) FROM [World Cup VII Tables] WHERE tournament = 'Group 33-40'")),
              0);
    EXPECT_GT(count(QStringLiteral(
                  "SELECT count(*) FROM [World Cup V Tables] WHERE tournament = 'Group I'")),
              0);

    for (const SpecialTournament& t : engine::specialTournaments()) {
        int groups = 0;
        // The first round is left out, so each special tournament needs at least one round for
        // this span to be valid. Rounds without a table have no standings to compare.
        for (const engine::SpecialRound& r : t.rounds.subspan(1)) {
            if (!r.table) continue;
            const QString gamesKey = QString::fromLatin1(r.gamesKey);
            // The key of a round means two things: a phase within the tournament that holds the
            // games, or the name of a tournament of its own.
            const auto games = r.match == engine::GamesMatch::Phase
                                   ? gamesOf(QString::fromLatin1(t.gamesTournament), gamesKey)
                                   : gamesOf(gamesKey);
            expectAgrees(QString::fromLatin1(r.table), QString::fromLatin1(r.tableKey), games,
                         gamesKey);
            ++groups;
        }
        EXPECT_EQ(
            count(QStringLiteral("SELECT count(DISTINCT tournament) FROM [%1]").arg(t.groupTable)),
            groups);
    }

    // A group's rows are stored in order of position.
    db::Recordset rs = db_->query(
        QStringLiteral("SELECT tournament, p FROM [World Cup VIII Tables] ORDER BY rowid"));
    std::map<QString, int> last;
    // A group met for the first time starts at 0, so its first row must be at place 1, the next at
    // 2 and so on. The count is kept per group, so groups may follow each other in any order.
    for (const db::Row& r : rs.fetchAll()) EXPECT_EQ(r[1].toInt(), ++last[r[0].toString()]);
}

TEST_F(SampleDbTest, WorldCupGamesCarryExactlyThePhaseLabels) {
    for (int n = 1; n <= 11; ++n) {
        QStringList labels = engine::worldCupPhases(n);
        // This label isn't expected on any stored game, so it has to go before the two sets are
        // compared.
        labels.removeAll(QString::fromLatin1(engine::kAllGamesPhase));
        QSet<QString> stored;
        for (const Game* g : gamesOf(engine::worldCupName(n))) stored << g->phase.toString();
        // World Cup V's cup stands under its own tournament with bare phases, so the prefix is put
        // back first: "Final" becomes "Orvex Cup Final". Without this the sets would differ for n
        // = 5.
        if (n == 5)
            for (const Game* g : gamesOf(QString::fromLatin1(engine::kWorldCupVCupTournament)))
                stored << QStringLiteral("Orvex Cup ") + g->phase.toString();
        EXPECT_EQ(stored, QSet<QString>(labels.begin(), labels.end())) << n;

        // The final standings: every player once, places 1 to n.
        db::Recordset rs =
            db_->query(QStringLiteral("SELECT p FROM tables WHERE tournament = ? ORDER BY rowid"),
                       {engine::worldCupName(n)});
        int place = 0;
        for (const db::Row& r : rs.fetchAll()) EXPECT_EQ(r[0].toInt(), ++place);
        // After the loop place equals the number of rows, so this demands at least 16 players in
        // the final standings.
        EXPECT_GE(place, 16);
        EXPECT_EQ(db_->scalar(QStringLiteral(
                                  "SELECT country FROM [tournament players] WHERE tournament = ?"),
                              {engine::worldCupName(n)})
                      .toString(),
                  QLatin1String("WC"));
    }
    // World Cup IV's cup belongs to World Cup IV; World Cup V's is its own tournament.
    EXPECT_FALSE(
        gamesOf(QStringLiteral("World Cup IV"), QStringLiteral("Orvex Cup - Final")).empty());
    EXPECT_EQ(gamesOf(QStringLiteral("World Cup V Orvex Cup"), QStringLiteral("Final")).size(), 1u);
    EXPECT_GT(count(QStringLiteral(
                  "SELECT count(*) FROM tables WHERE tournament = 'World Cup V Orvex Cup'")),
              0);
}

TEST_F(SampleDbTest, SpecialTournamentsStandOnTheirDaysWithTheirGameNames) {
    for (const SpecialTournament& t : engine::specialTournaments()) {
        db::Recordset rs = db_->query(
            QStringLiteral(
                "SELECT tournament, [date] FROM [tournament players] WHERE upper(tournament) = ?"),
            {QString::fromLatin1(t.upperName)});
        // The lines below read the current row, so the test has to stop here if there is none.
        ASSERT_FALSE(rs.eof()) << t.upperName;
        // Compares addresses, not contents: the lookup by name and day has to return the very
        // entry of the list that is being visited.
        EXPECT_EQ(engine::findSpecialTournament(rs.field(0).toString(),
                                                db::fromStoredDate(rs.field(1).toString())),
                  &t);
        // With a common games tournament these names are phases of it. Without one each name is a
        // tournament in its own right, and its games must then have no phase.
        for (const char* name : t.games) {
            const auto games = t.gamesTournament ? gamesOf(QString::fromLatin1(t.gamesTournament),
                                                           QString::fromLatin1(name))
                                                 : gamesOf(QString::fromLatin1(name));
            EXPECT_FALSE(games.empty()) << name;
            if (!t.gamesTournament) {
                for (const Game* g : games) EXPECT_TRUE(g->phase.isNull()) << name;
            }
        }
    }
    // Stored under "MILAN", registered as "Milan": the names match without regard to case.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tables t, [tournament players] tp "
                                   "WHERE t.tournament = tp.tournament AND t.tournament = 'MILAN' "
                                   "AND tp.tournament <> t.tournament COLLATE BINARY")),
              10);
    EXPECT_TRUE(engine::isGroningen(
        db_
            ->scalar(QStringLiteral(
                "SELECT tournament FROM [tournament players] WHERE tournament = 'groningen vii'"))
            .toString()));
    EXPECT_GT(
        count(QStringLiteral("SELECT count(*) FROM scores WHERE tournament = 'Groningen VII Cup'")),
        0);
    EXPECT_GT(count(QStringLiteral("SELECT count(*) FROM scores WHERE tournament = 'Groningen VII' "
                                   "AND phase = 'League Playoffs'")),
              0);
}

TEST_F(SampleDbTest, OrdinaryTournamentsFollowTheMaintainersConventions) {
    // Leagues: places by points, then goal difference; no phases.
    db::Recordset rs = db_->query(QStringLiteral(
        "SELECT t.tournament, t.p, t.pts, t.gs - t.gc, tp.chrono, t.chrono FROM tables t "
        "JOIN [tournament players] tp ON tp.tournament = t.tournament "
        "WHERE tp.[Cup?] = 0 AND tp.country <> 'WC' AND t.tournament NOT IN "
        "('MILAN', 'NORWEGIAN CHAMPS', 'Milan V', 'Homburg II', 'Milan X', 'Groningen VII') "
        "ORDER BY t.rowid"));
    QString previous;
    int lastP = 0, lastPts = 0, lastDiff = 0, leagues = 0;
    for (const db::Row& r : rs.fetchAll()) {
        const QString t = r[0].toString();
        const int p = r[1].toInt(), pts = r[2].toInt(), diff = r[3].toInt();
        EXPECT_EQ(r[4], r[5]) << qPrintable(t);
        if (t != previous) {
            ++leagues;
            EXPECT_EQ(p, 1) << qPrintable(t);
            for (const Game* g : gamesOf(t)) EXPECT_TRUE(g->phase.isNull()) << qPrintable(t);
        } else {
            EXPECT_EQ(p, lastP + 1) << qPrintable(t);
            // Equal points and equal goal difference may stand in either order. After a row with
            // 10 points and +6, a row with 10 and +4 passes while 10 and +7 fails.
            EXPECT_TRUE(pts < lastPts || (pts == lastPts && diff <= lastDiff))
                << qPrintable(t) << " p" << p;
        }
        previous = t;
        lastP = p;
        lastPts = pts;
        lastDiff = diff;
    }
    EXPECT_GT(leagues, 300);

    // Cups: no points; the losers of a round share its place.
    EXPECT_GT(count(QStringLiteral("SELECT count(*) FROM [tournament players] WHERE [Cup?] <> 0")),
              20);
    // The other side of the NULL check in expectAgrees: a cup row that carried points would
    // otherwise be judged there as a league row.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT count(*) FROM tables t JOIN [tournament players] tp ON tp.tournament = "
                  "t.tournament WHERE tp.[Cup?] <> 0 AND t.pts IS NOT NULL")),
              0);
    // Places 1 to 4 come first, then the four players who went out one round earlier all stand at
    // 5.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT count(*) FROM tables WHERE tournament = 'Groningen VII Cup' AND p = 5")),
              4);
    EXPECT_GT(
        count(QStringLiteral("SELECT count(*) FROM [tournament players] WHERE equalteams <> 0")),
        10);
    EXPECT_GT(count(QStringLiteral(
                  "SELECT count(*) FROM [tournament players] WHERE tournament LIKE 'Newent %'")),
              0);

    // chrono follows the dates.
    db::Recordset chrono = db_->query(
        QStringLiteral("SELECT [date], chrono FROM [tournament players] ORDER BY chrono"));
    QString lastDate;
    int lastChrono = 0;
    for (const db::Row& r : chrono.fetchAll()) {
        // Dates are stored as year, month, day, so their texts sort like the days themselves. Two
        // tournaments may share a day, but chrono must still rise from one to the next, and its
        // first value must be above 0.
        EXPECT_GE(r[0].toString(), lastDate);
        EXPECT_GT(r[1].toInt(), lastChrono);
        lastDate = r[0].toString();
        lastChrono = r[1].toInt();
    }
}

TEST_F(SampleDbTest, NamesAndValuesThatQueriesMustSurvive) {
    // Inside an SQL text a doubled apostrophe stands for one, so the pattern finds names that
    // contain an apostrophe. Such names break a query that pastes them in unescaped.
    EXPECT_GT(count(QStringLiteral("SELECT count(*) FROM rankings WHERE player LIKE '%''%'")), 0);
    EXPECT_GT(count(QStringLiteral("SELECT count(*) FROM rankings WHERE country LIKE '%''%'")), 0);
    EXPECT_GT(count(QStringLiteral("SELECT count(*) FROM rankings WHERE country IS NULL")), 0);
    EXPECT_GT(count(QStringLiteral(
                  "SELECT count(*) FROM [tournament players] WHERE tournament LIKE '%''%'")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rankings WHERE player = 'IAN MCDONALD'")),
              1);
    // Names and countries stored in another letter case than elsewhere, some
    // of them in letters beyond A-Z ("JÖRG MÜLLER" for "Jörg Müller"), which
    // SQLite's own NOCASE would not take for the same name. (DISTINCT would
    // fold the spellings into one but for BINARY.)
    const std::vector<std::pair<const char*, QString>> spellings{
        {"tables.player",
         "SELECT DISTINCT t.player COLLATE BINARY, r.player COLLATE BINARY FROM tables t JOIN "
         "rankings r "
         "ON r.player = t.player"},
        {"scores.TEAM A",
         "SELECT DISTINCT s.[TEAM A] COLLATE BINARY, r.player COLLATE BINARY FROM scores s JOIN "
         "rankings r "
         "ON r.player = s.[TEAM A]"},
        {"scores.TEAM B",
         "SELECT DISTINCT s.[TEAM B] COLLATE BINARY, r.player COLLATE BINARY FROM scores s JOIN "
         "rankings r "
         "ON r.player = s.[TEAM B]"},
        {"rankings.country",
         "SELECT DISTINCT a.country COLLATE BINARY, b.country COLLATE BINARY FROM rankings a JOIN "
         "rankings "
         "b ON b.country = a.country"},
        {"tournament players.country",
         "SELECT DISTINCT tp.country COLLATE BINARY, r.country COLLATE BINARY FROM [tournament "
         "players] tp JOIN rankings r "
         "ON r.country = tp.country"},
    };
    for (const auto& [what, sql] : spellings) {
        // The joins have already matched each pair as the same name. A pair that agrees after
        // folding A-Z only, such as "IAN MCDONALD" and "Ian McDonald", counts as the first kind;
        // "JÖRG MÜLLER" and "Jörg Müller" still differ and count as the second.
        int asciiOnly = 0, beyondAscii = 0;
        db::Recordset rs = db_->query(sql);
        for (const db::Row& r : rs.fetchAll()) {
            const QString a = r[0].toString(), b = r[1].toString();
            if (a == b) continue;
            (asciiFold(a) == asciiFold(b) ? asciiOnly : beyondAscii) += 1;
        }
        EXPECT_GT(asciiOnly, 0) << what;
        EXPECT_GT(beyondAscii, 0) << what;
    }
    // The first condition uses the column's comparison, the second the exact bytes, so a row
    // counts only if the country is stored in another letter case and still found.
    EXPECT_GT(count(QStringLiteral(
                  "SELECT count(*) FROM rankings WHERE country = 'ÖSTERREICH' AND country <> "
                  "'ÖSTERREICH' COLLATE BINARY")),
              0);
    // Games of a tournament that has no row in [tournament players].
    EXPECT_GT(count(QStringLiteral(
                  "SELECT count(*) FROM scores WHERE tournament NOT IN "
                  "(SELECT tournament FROM [tournament players]) "
                  "AND tournament NOT LIKE 'Milan %' AND tournament NOT LIKE 'Norw. Champs %'")),
              0);
    EXPECT_GT(count(QStringLiteral("SELECT count(*) FROM scores WHERE EXTRA = 'aet'")), 0);
    EXPECT_GT(count(QStringLiteral("SELECT count(*) FROM scores WHERE EXTRA LIKE 'pen %-%'")), 0);
    EXPECT_GT(count(QStringLiteral("SELECT count(*) FROM scores WHERE A >= 10 OR B >= 10")), 0);
}

TEST_F(SampleDbTest, ActivityCountsMonthsSinceTheLatestTournament) {
    // The joins leave out players without a tournament, who have no latest date to count from.
    // max() works on the date text because its order is the order of the days.
    db::Recordset rs =
        db_->query(QStringLiteral("SELECT r.player, r.activity, max(tp.[date]) FROM rankings r "
                                  "JOIN tables t ON t.player = r.player JOIN [tournament players] "
                                  "tp ON tp.tournament = t.tournament "
                                  "GROUP BY r.player"));
    int players = 0;
    for (const db::Row& r : rs.fetchAll()) {
        const QDate latest = QDate::fromString(r[2].toString(), QStringLiteral("yyyy-MM-dd"));
        // Only calendar months count, not days. With June 2026 as the newest month, a latest
        // tournament in March 2024 gives 24318 - 24291 = 27, and any day in June 2026 gives 0.
        EXPECT_EQ(r[1].toInt(),
                  (kUntilYear * 12 + kUntilMonth) - (latest.year() * 12 + latest.month()))
            << qPrintable(r[0].toString());
        ++players;
    }
    EXPECT_GT(players, 500);
    // Active players: more than one tournament and at most 24 months since the latest.
    const qint64 active = count(QString::fromLatin1(kActivePlayers));
    EXPECT_GT(active, 40);
    EXPECT_LT(active, 400);
}

TEST(SampleDb, SameSeedSameDatabaseOtherSeedAnother) {
    test::TempDir dir;
    sample::Options o = smallSample(2015, 3);
    o.seed = 7;
    sample::generate(dir.file("a.sqlite"), o);
    sample::generate(dir.file("b.sqlite"), o);
    o.seed = 8;
    sample::generate(dir.file("c.sqlite"), o);
    auto a = db::Database::open(dir.file("a.sqlite"));
    auto b = db::Database::open(dir.file("b.sqlite"));
    auto c = db::Database::open(dir.file("c.sqlite"));
    const QString dumpA = dump(*a);
    EXPECT_EQ(dumpA, dump(*b));
    EXPECT_NE(dumpA, dump(*c));
    // Stricter than the dumps: equal rows could still lie differently in the file, and this
    // requires every byte to be the same.
    EXPECT_EQ(test::readAll(dir.file("a.sqlite")), test::readAll(dir.file("b.sqlite")));
}

// (How quickly it is made is measured by the benchmark.)
TEST(SampleDb, SmallScaleIsSmallAndStillComplete) {
    test::TempDir dir;
    sample::Options o = smallSample();
    // Made on 3 January 2027: the newest month is that month.
    o.today = QDate(2027, 1, 3);
    const sample::Summary s = sample::generate(dir.file("small.sqlite"), o);
    EXPECT_LT(s.games, 7000);
    EXPECT_LT(s.players, 100);
    EXPECT_LT(s.tournaments, 45);

    auto db = db::Database::open(dir.file("small.sqlite"));
    EXPECT_EQ(db->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QLatin1String("ok"));
    // Without --until the newest column is the month of the day it is made
    // on, and no tournament is held after that day.
    EXPECT_EQ(db->columns(QStringLiteral("rankings")).last(), monthName(2027, 1));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM [tournament players] "
                                        "WHERE [date] > '2027-01-03'"))
                  .toInt(),
              0);
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT count(*) FROM [tournament players] WHERE country = 'WC'"))
            .toInt(),
        12);
    EXPECT_GT(db->scalar(QStringLiteral("SELECT count(*) FROM [World Cup VI Tables]")).toInt(), 0);
    EXPECT_GT(db->scalar(QString::fromLatin1(kActivePlayers)).toInt(), 0);
}

TEST(SampleDb, AnEarlyNewestMonthLeavesOutWhatCameLater) {
    test::TempDir dir;
    const sample::Options o = smallSample(2003, 6);
    sample::generate(dir.file("early.sqlite"), o);
    auto db = db::Database::open(dir.file("early.sqlite"));
    EXPECT_EQ(db->columns(QStringLiteral("rankings")).last(), QLatin1String("R0603"));
    // The newest column is June 2003, yet every tournament lies before the first of that month.
    // SQLite returns the comparison as 1 or 0, hence the number expected.
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT max([date]) < '2003-06-01' FROM [tournament players]"))
            .toInt(),
        1);
    // World Cups I and II, Groningen VII and Milan were held by then.
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT count(*) FROM [tournament players] WHERE country = 'WC'"))
            .toInt(),
        2);
    // Three names are asked for and two expected: the Norwegian Champs must be missing from so
    // early a sample.
    EXPECT_EQ(
        db->scalar(QStringLiteral("SELECT count(*) FROM [tournament players] WHERE tournament IN "
                                  "('Milan', 'Groningen VII', 'Norwegian Champs')"))
            .toInt(),
        2);
    // The group table has to be there even in so early a sample, so that a query naming it finds
    // at worst no rows instead of failing.
    EXPECT_TRUE(db->tableExists(QStringLiteral("Milan X Tables")));
}

TEST(SampleDb, BadOptionsAndUnwritablePlacesFailWithoutLeavingFiles) {
    test::TempDir dir;
    sample::Options o;
    // The same options are changed step by step, each time wrong in one way. Bad values must raise
    // invalid_argument and bad places runtime_error; neither type derives from the other, so one
    // can't pass for the other.
    o.scale = 0;
    EXPECT_THROW(sample::generate(dir.file("x.sqlite"), o), std::invalid_argument);
    o.scale = 0.05;
    o.untilYear = 2001;
    // October 2001 is one month before the first monthly column, R1101, so it is the latest month
    // that has to be refused as too early.
    o.untilMonth = 10;
    EXPECT_THROW(sample::generate(dir.file("x.sqlite"), o), std::invalid_argument);
    o.untilMonth = 13;
    EXPECT_THROW(sample::generate(dir.file("x.sqlite"), o), std::invalid_argument);
    // Back to valid options, so that the two failures that follow can come only from the place: a
    // folder that doesn't exist, and a path that is itself a folder.
    o.untilYear = 0;
    o.untilMonth = 0;
    EXPECT_THROW(sample::generate(dir.file("no/such/folder/x.sqlite"), o), std::runtime_error);
    EXPECT_THROW(sample::generate(dir.path(), o), std::runtime_error);
    // Hidden entries are listed too, so a half-written file with a leading dot would also be
    // noticed.
    EXPECT_TRUE(QDir(dir.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());

    // An existing file is replaced whole.
    QFile old(dir.file("x.sqlite"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a database");
    old.close();
    sample::generate(dir.file("x.sqlite"), o);
    // Every SQLite file starts with this text, so the old content is gone from the front and not
    // merely added to.
    EXPECT_TRUE(test::readAll(dir.file("x.sqlite")).startsWith("SQLite format 3"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"x.sqlite"});
}

TEST(SampleDb, ToolKeepsAnExistingFileUnlessForced) {
    const QString tool = test::binDir() + QStringLiteral("/orvex-sampledb");
    // The tool is a separate program that may not be part of the build; the test is then skipped
    // instead of failing.
    if (!QFile::exists(tool)) GTEST_SKIP() << "orvex-sampledb is not built";
    test::TempDir dir;
    const QString file = dir.file("orvextdb.sqlite");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the user's data");
    f.close();

    // A crash comes back as -1, which no expectation below accepts, so it can't be mistaken for an
    // orderly refusal. The check inside is an EXPECT because an ASSERT can't be used in a function
    // that returns a value.
    auto run = [&tool](const QStringList& args) {
        QProcess p;
        p.start(tool, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    EXPECT_EQ(run({"--scale", "0.05", file}), 1);
    EXPECT_EQ(test::readAll(file), QByteArray("the user's data"));
    // Month 13 has the right form but is refused when the sample is to be made, hence 1. The two
    // calls after it can't be read as options at all and end with 2.
    EXPECT_EQ(run({"--scale", "0.05", "--until", "2010-13", "--force", file}), 1);
    EXPECT_EQ(run({"--scale", "none", file}), 2);
    EXPECT_EQ(run({"--until", "2010", file}), 2);
    // Checked again after the failed run with --force: permission to overwrite must not cost the
    // old file when no new one is made.
    EXPECT_EQ(test::readAll(file), QByteArray("the user's data"));
    // Only now, with valid options and --force, may the file be replaced; the newest column,
    // R0112, shows that the month given to the tool reached the generator.
    EXPECT_EQ(run({"--scale", "0.05", "--seed", "3", "--until", "2012-01", "--force", file}), 0);
    auto db = db::Database::open(file);
    EXPECT_EQ(db->columns(QStringLiteral("rankings")).last(), QLatin1String("R0112"));
}

}  // namespace

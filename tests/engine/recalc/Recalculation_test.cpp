/*
 * Runs the recalculation on throwaway SQLite databases and compares the two tables it writes,
 * added_players and added_misc, with values got in other ways. For a small hand-made set of games
 * these are numbers worked out by hand; for that set and for larger data they come from Reference,
 * which asks one plain query per field, player or pair. The data go from scores, tables, rankings
 * and [tournament players] through recalculateStatistics into the two tables, and come back
 * through readPlayerStatsRecord or a dump of the rows. Further tests cover progress calls,
 * failures midway, missing rank columns, large goal totals and empty input. The list of players is
 * read from rankings just before each run, so rows must be inserted first.
 */
#include "engine/recalc/Recalculation.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <stdexcept>

#include "SampleDb.h"
#include "engine/Queries.h"
#include "engine/Session.h"
#include "engine/recalc/PlayerStatsRecord.h"
#include "support/TestSupport.h"

// Texts in failure messages as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to stand in the
// namespace of QString itself.
QT_END_NAMESPACE

using namespace orvex;
using namespace orvex::engine;

namespace {

// The tables as the import and the sample generator declare them.
const char* const kSchema = R"(
create table rankings (r INTEGER, player TEXT COLLATE NOCASE, country TEXT COLLATE NOCASE,
  firstplayed TEXT COLLATE NOCASE, activity INTEGER, profile TEXT COLLATE NOCASE,
  address TEXT COLLATE NOCASE, R1111 INTEGER, R1211 INTEGER, R0112 INTEGER);
create table tables (tournament TEXT COLLATE NOCASE, p INTEGER, player TEXT COLLATE NOCASE, g INTEGER,
  w INTEGER, d INTEGER, l INTEGER, gs INTEGER, gc INTEGER, pts INTEGER, chrono INTEGER);
create table scores (id INTEGER PRIMARY KEY, tournament TEXT COLLATE NOCASE, phase TEXT COLLATE NOCASE,
  [TEAM A] TEXT COLLATE NOCASE, [TEAM B] TEXT COLLATE NOCASE, A INTEGER, B INTEGER, EXTRA TEXT COLLATE NOCASE);
create table [tournament players] (tournament TEXT COLLATE NOCASE, [date] TEXT, country TEXT COLLATE NOCASE,
  chrono INTEGER, players INTEGER, equalteams INTEGER, [Cup?] INTEGER);
)";

// Six players, stored out of name order. Eve has no game; Fay never lost;
// "bob" and "ann" are case variants; game 13 has no away score; Ghost Games
// has no row in [tournament players]; Beta Open was held on the cutoff day
// of R0112 (1 December 2010) and so is not in the last year.
const char* const kFixture = R"(
insert into rankings (player, country, activity, address, R1111, R1211, R0112) values
  ('Bob', 'England', 2, 'b@x', 780, 790, 800),
  ('Ann', 'Norway', 1, null, 880, 890, 900),
  ('D''Arcy', 'Ireland', 1, null, 700, 700, 700),
  ('Cid', 'Spain', 30, null, 800, 800, 800),
  ('Eve', 'Norway', 99, null, -1, -1, -1),
  ('Fay', null, 3, null, 990, 995, 1000);
insert into [tournament players] (tournament, [date], country, chrono) values
  ('Alpha Cup', '2011-03-05', 'England', 3),
  ('Beta Open', '2010-12-01', 'Norway', 2),
  ('World Cup I', '2010-06-10', 'WC', 1);
insert into scores (id, tournament, [TEAM A], [TEAM B], A, B) values
  (1, 'Alpha Cup', 'Ann', 'Bob', 3, 1),
  (2, 'Alpha Cup', 'Bob', 'Cid', 2, 2),
  (3, 'Alpha Cup', 'Cid', 'Ann', 0, 1),
  (4, 'Alpha Cup', 'D''Arcy', 'Ann', 2, 0),
  (5, 'Alpha Cup', 'Fay', 'Bob', 1, 0),
  (6, 'Beta Open', 'bob', 'D''Arcy', 4, 0),
  (7, 'Beta Open', 'Ann', 'Cid', 2, 2),
  (8, 'Beta Open', 'Cid', 'Fay', 1, 1),
  (9, 'Beta Open', 'D''Arcy', 'Cid', 1, 3),
  (10, 'World Cup I', 'Ann', 'D''Arcy', 5, 0),
  (11, 'World Cup I', 'Bob', 'Ann', 0, 2),
  (12, 'World Cup I', 'Fay', 'Ann', 0, 0),
  (13, 'World Cup I', 'Cid', 'Bob', 1, null),
  (14, 'Ghost Games', 'Ann', 'Bob', 10, 0),
  (15, 'Ghost Games', 'Bob', 'Cid', 1, 0);
insert into tables (tournament, p, player) values
  ('Alpha Cup', 1, 'Ann'), ('Alpha Cup', 2, 'Fay'), ('Alpha Cup', 3, 'Bob'), ('Alpha Cup', 4, 'D''Arcy'),
  ('Alpha Cup', 5, 'Cid'),
  ('Beta Open', 1, 'Bob'), ('Beta Open', 2, 'Cid'), ('Beta Open', 3, 'ann'), ('Beta Open', 4, 'Fay'),
  ('Beta Open', 5, 'D''Arcy'),
  ('World Cup I', 1, 'Ann'), ('World Cup I', 2, 'Fay'), ('World Cup I', 3, 'Cid'), ('World Cup I', 4, 'Bob'),
  ('World Cup I', 5, 'D''Arcy'),
  ('World Cup V Orvex Cup', 1, 'Bob');
)";

// Gives the list of players the recalculation expects, in name order. That order matters to the
// results: it decides who keeps a tied record and where equally rated opponents end up.
QStringList playerNames(db::Database& conn) {
    QStringList names;
    db::Recordset r = conn.query(QStringLiteral("select player from rankings order by player"));
    while (!r.eof()) {
        names << r.field(0).toString();
        r.moveNext();
    }
    // One extra entry closes the list. Reference takes size() - 1 as the number of players, and
    // its loops over the players stop before the last entry, so without it the last player would
    // be dropped.
    names << QString();
    return names;
}

// Reads a whole table in rowid order, so two dumps are equal only if rows, values and order all
// agree. The table name goes into the SQL as it stands; one with a space would need its brackets.
std::vector<db::Row> dump(db::Database& conn, const QString& table) {
    db::Recordset r = conn.query(QStringLiteral("select * from %1 order by rowid").arg(table));
    return r.fetchAll();
}

// Uses EXPECT throughout, so one run reports every differing field of a player and not just the
// first. A field added to the record must be added here by hand, or a difference in it goes
// unnoticed.
void expectSameRecord(const PlayerStatsRecord& want, const PlayerStatsRecord& got) {
    SCOPED_TRACE(want.name.toStdString());
// Writes a field once for both records and puts its name into the failure message.
#define ORVEX_FIELD(f) EXPECT_EQ(want.f, got.f) << #f
    ORVEX_FIELD(name);
    ORVEX_FIELD(tournplayed);
    ORVEX_FIELD(wcplayed);
    ORVEX_FIELD(gamesplayed);
    ORVEX_FIELD(won);
    ORVEX_FIELD(drawn);
    ORVEX_FIELD(lost);
    ORVEX_FIELD(gfor);
    ORVEX_FIELD(gagainst);
    ORVEX_FIELD(tournwon);
    ORVEX_FIELD(rankpoints);
    ORVEX_FIELD(rankpos);
    ORVEX_FIELD(rankposlimit);
    ORVEX_FIELD(easy1);
    ORVEX_FIELD(easy2);
    ORVEX_FIELD(easy3);
    ORVEX_FIELD(hard1);
    ORVEX_FIELD(hard2);
    ORVEX_FIELD(hard3);
    ORVEX_FIELD(opponentno);
    ORVEX_FIELD(opponentcountryno);
    ORVEX_FIELD(mostfrequent);
    ORVEX_FIELD(mostfrequentgames);
    ORVEX_FIELD(clean);
    ORVEX_FIELD(nogoal);
    ORVEX_FIELD(results);
    ORVEX_FIELD(easiestfor);
    ORVEX_FIELD(hardestfor);
    ORVEX_FIELD(doublescored);
    ORVEX_FIELD(doubleconceded);
    ORVEX_FIELD(lasttournament);
    ORVEX_FIELD(goldmedals);
    ORVEX_FIELD(silvermedals);
    ORVEX_FIELD(bronzemedals);
    ORVEX_FIELD(biggestwin);
    ORVEX_FIELD(biggestdefeat);
#undef ORVEX_FIELD
    // A quotient by 12 that has been through the database, so it is compared within a few units in
    // the last place and not bit for bit.
    EXPECT_DOUBLE_EQ(want.activityrating, got.activityrating) << "activityrating";
}

// Throws at the given step of a phase.
class FailingProgress : public RecalcProgress {
  public:
    // The step is compared with the done value of the callback, which counts from 1. A step beyond
    // the last one would throw nothing, and the EXPECT_THROW around the run would then fail.
    FailingProgress(RecalcPhase phase, int at) : phase_(phase), at_(at) {}
    void step(RecalcPhase phase, int done, int) override {
        // The exception starts inside the callback and passes out through recalculateStatistics,
        // so it interrupts the work between two players.
        if (phase == phase_ && done == at_) throw std::runtime_error("interrupted");
    }

  private:
    RecalcPhase phase_;
    int at_;
};

// Records what the progress window would show.
class RecordingProgress : public RecalcProgress {
  public:
    struct Event {
        RecalcPhase phase;
        int done;  // -1 for begin
        int total;
    };
    // Begin and step go into one list, so the test can check their order across the phases as well
    // as their numbers.
    void begin(RecalcPhase phase, int total) override { events.push_back({phase, -1, total}); }
    void step(RecalcPhase phase, int done, int total) override {
        events.push_back({phase, done, total});
    }
    std::vector<Event> events;
};

// Each test gets a temporary directory and a database with the schema but no rows; tests that want
// the hand-made games call fill() first.
class RecalculationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        conn =
            test::makeDatabase(dir.file(QStringLiteral("t.sqlite")), QString::fromLatin1(kSchema));
    }
    void fill(const char* sql = kFixture) { conn->execute(QString::fromLatin1(sql)); }
    // Reads the names again on each call, so a test may change rankings between two runs. The
    // limit of 6 lets Ann (8 games), Bob (8) and Cid (7) into the averages and keeps D'Arcy (4)
    // and Fay (3) out.
    void recalc(int gameLimit = 6, RecalcProgress& progress = RecalcProgress::none()) {
        recalculateStatistics(*conn, playerNames(*conn), gameLimit, progress);
    }
    // Columns are numbered with two digits: 5 reads s05, 13 reads s13.
    QVariant misc(int column) {
        return conn->scalar(
            QStringLiteral("select s%1 from added_misc").arg(column, 2, 10, QLatin1Char('0')));
    }

    // Declared before conn on purpose: members are destroyed in reverse order, so the database is
    // closed before its directory goes.
    test::TempDir dir;
    std::unique_ptr<db::Database> conn;
};

// --- the hand-made fixture ----------------------------------------------------

PlayerStatsRecord expected(const QString& name) {
    const QString dash = QStringLiteral("-");
    // The date part is in the short format of the default locale, the same one Reference uses, so
    // this text needs a locale that writes day, month and four-digit year.
    const QString last = QStringLiteral("Alpha Cup (05/03/2011)");
    PlayerStatsRecord r;
    r.name = name;
    r.easy1 = r.easy2 = r.easy3 = r.hard1 = r.hard2 = r.hard3 = dash;
    r.lasttournament = r.biggestwin = r.biggestdefeat = dash;
    r.mostfrequent = QStringLiteral("<none>");
    if (name == QLatin1String("Ann")) {
        // Games 1, 3, 4, 7, 10, 11 and 12 give 4 wins, 2 draws and 1 defeat, with 3+1+0+2+5+2+0 =
        // 13 goals for. The 10 - 0 of game 14 is left out, as Ghost Games has no row in
        // [tournament players]. The three tournaments include Beta Open, where the final table
        // spells her "ann".
        r.tournplayed = 3, r.wcplayed = 1, r.won = 4, r.drawn = 2, r.lost = 1, r.gfor = 13,
        r.gagainst = 5;
        r.tournwon = 2, r.rankpoints = 900, r.rankpos = 2, r.rankposlimit = 2;
        // A game rates as the goal margin plus 6 for a win or minus 6 for a defeat. Bob gives
        // (8+8+16)/3 = 10.67, Cid (7+0)/2 = 3.5, D'Arcy (-8+11)/2 = 1.5 and Fay 0. Easy opponents
        // must be above -2, hard ones below 2.
        r.easy1 = QStringLiteral("Bob"), r.easy2 = QStringLiteral("Cid"),
        r.easy3 = QStringLiteral("D'Arcy");
        // Read from the low end: Fay 0 and D'Arcy 1.5 are below 2, Cid with 3.5 is not, so the
        // third slot keeps its dash.
        r.hard1 = QStringLiteral("Fay"), r.hard2 = QStringLiteral("D'Arcy");
        // Fay has no country, and that Null counts as one country of its own beside England, Spain
        // and Ireland, which makes 4.
        r.opponentno = 4, r.opponentcountryno = 4, r.mostfrequent = QStringLiteral("Bob"),
        r.mostfrequentgames = 3;
        // Clean sheets are games 3, 10, 11 and 12; the one in game 14 does not count. The
        // double-figure score of that same game does, because that count asks for no row in
        // [tournament players].
        r.clean = 4, r.nogoal = 2, r.easiestfor = 2, r.hardestfor = 4, r.doublescored = 1;
        // Three of her games, 1, 3 and 4, are later than the cutoff day, hence 3 / 12. The gold
        // medal is first place in World Cup I.
        r.lasttournament = last, r.activityrating = 3 / 12.0, r.goldmedals = 1;
        r.biggestwin = QStringLiteral("Ann - Bob: 10 - 0"),
        r.biggestdefeat = QStringLiteral("D'Arcy - Ann: 2 - 0");
    } else if (name == QLatin1String("Bob")) {
        // Game 13 has no result and so is neither won, drawn nor lost, but its one known goal
        // still counts against him: 3+2+1+0+2 from the other games plus 1 gives 9.
        r.tournplayed = 3, r.wcplayed = 1, r.won = 1, r.drawn = 1, r.lost = 3, r.gfor = 7,
        r.gagainst = 9;
        // One of the two titles is World Cup V Orvex Cup, which counts as won but not as played
        // and brings no gold medal. With Fay and Ann above him, Bob shares third place with Cid on
        // 800 points.
        r.tournwon = 2, r.rankpoints = 800, r.rankpos = 3, r.rankposlimit = 3;
        // D'Arcy rates 10, Cid (0+7)/2 = 3.5, Fay -7 and Ann -10.67. Game 13 is skipped here,
        // since half a result gives no margin.
        r.easy1 = QStringLiteral("D'Arcy"), r.easy2 = QStringLiteral("Cid");
        r.hard1 = QStringLiteral("Ann"), r.hard2 = QStringLiteral("Fay");
        // Ann and Cid both met three times: the first in name order.
        r.opponentno = 4, r.opponentcountryno = 4, r.mostfrequent = QStringLiteral("Ann"),
        r.mostfrequentgames = 3;
        r.clean = 1, r.nogoal = 2, r.easiestfor = 2, r.hardestfor = 2, r.doubleconceded = 1;
        r.lasttournament = last, r.activityrating = 3 / 12.0;
        // The text takes the names as the game row spells them, hence the small "bob".
        r.biggestwin = QStringLiteral("bob - D'Arcy: 4 - 0"),
        r.biggestdefeat = QStringLiteral("Ann - Bob: 10 - 0");
    } else if (name == QLatin1String("Cid")) {
        // Game 13 adds its one goal here as well: 2+0+2+1+3 plus 1 gives 9, although that game is
        // missing from the 5 results.
        r.tournplayed = 3, r.wcplayed = 1, r.won = 1, r.drawn = 3, r.lost = 1, r.gfor = 9,
        r.gagainst = 7;
        r.rankpoints = 800, r.rankpos = 3, r.rankposlimit = 3;
        r.easy1 = QStringLiteral("D'Arcy"), r.easy2 = QStringLiteral("Fay");
        // Ann and Bob are both rated -3.5: the exchange sort leaves Bob before Ann.
        r.hard1 = QStringLiteral("Ann"), r.hard2 = QStringLiteral("Bob"),
        r.hard3 = QStringLiteral("Fay");
        // Games 2, 13 and 15. A meeting counts without a full result and without a listed
        // tournament.
        r.opponentno = 4, r.opponentcountryno = 4, r.mostfrequent = QStringLiteral("Bob"),
        r.mostfrequentgames = 3;
        r.clean = 0, r.nogoal = 1, r.easiestfor = 3, r.hardestfor = 2;
        r.lasttournament = last, r.activityrating = 2 / 12.0, r.bronzemedals = 1;
        r.biggestwin = QStringLiteral("D'Arcy - Cid: 1 - 3"),
        r.biggestdefeat = QStringLiteral("Cid - Ann: 0 - 1");
    } else if (name == QLatin1String("D'Arcy")) {
        r.tournplayed = 3, r.wcplayed = 1, r.won = 1, r.drawn = 0, r.lost = 3, r.gfor = 3,
        r.gagainst = 12;
        // Four players have more than 700 points, so he is fifth. Cid, with an activity of 30, is
        // above the bound of 24 and drops out of the limited position, which becomes 4.
        r.rankpoints = 700, r.rankpos = 5, r.rankposlimit = 4;
        // Ann (-1.5) is easy and hard at once.
        r.easy1 = QStringLiteral("Ann");
        // Bob rates -10, Cid (-8) and Ann (8-11)/2 = -1.5. All three are below 2, and only Ann is
        // above -2.
        r.hard1 = QStringLiteral("Bob"), r.hard2 = QStringLiteral("Cid"),
        r.hard3 = QStringLiteral("Ann");
        r.opponentno = 3, r.opponentcountryno = 3, r.mostfrequent = QStringLiteral("Ann"),
        r.mostfrequentgames = 2;
        r.clean = 1, r.nogoal = 2, r.easiestfor = 3, r.hardestfor = 1;
        r.lasttournament = last, r.activityrating = 1 / 12.0;
        r.biggestwin = QStringLiteral("D'Arcy - Ann: 2 - 0"),
        r.biggestdefeat = QStringLiteral("Ann - D'Arcy: 5 - 0");
    } else if (name == QLatin1String("Fay")) {
        r.tournplayed = 3, r.wcplayed = 1, r.won = 1, r.drawn = 2, r.lost = 0, r.gfor = 2,
        r.gagainst = 1;
        r.rankpoints = 1000, r.rankpos = 1, r.rankposlimit = 1;
        // Cid and Ann both rated 0: Cid first.
        r.easy1 = QStringLiteral("Bob"), r.easy2 = QStringLiteral("Cid"),
        r.easy3 = QStringLiteral("Ann");
        // Ann starts at place 0 of the name order and the first round exchanges her with D'Arcy at
        // place 3, who was never met. That puts her behind Cid at place 2, so of the two rated 0
        // she comes last and is read first as the hardest.
        r.hard1 = QStringLiteral("Ann"), r.hard2 = QStringLiteral("Cid");
        // Cid met only away, Bob and Ann only at home.
        r.opponentno = 3, r.opponentcountryno = 3;
        r.clean = 2, r.nogoal = 1, r.easiestfor = 1, r.hardestfor = 3;
        r.lasttournament = last, r.activityrating = 1 / 12.0, r.silvermedals = 1;
        // Never lost: no biggest defeat.
        r.biggestwin = QStringLiteral("Fay - Bob: 1 - 0");
    }
    // Derived from the three results and not from the rows in scores: Bob appears in 8 rows but
    // has 5 games here, without game 13 and the two Ghost Games.
    r.gamesplayed = r.won + r.drawn + r.lost;
    return r;
}

// Checks the whole of added_players for the hand-made games: row order, column order, number type,
// and then every compared field of each player.
TEST_F(RecalculationTest, FixturePlayersRowsHoldEveryFieldAsDefined) {
    fill();
    recalc();

    // One row per player in the order of rankings, columns and types in their order.
    std::vector<db::Row> rows = dump(*conn, QStringLiteral("added_players"));
    // Fatal, because the lines below index the rows.
    ASSERT_EQ(rows.size(), 6u);
    const char* order[] = {"Bob", "Ann", "D'Arcy", "Cid", "Eve", "Fay"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(rows[i][0].toString(), QString::fromUtf8(order[i]));
    const QStringList columns = conn->columns(QStringLiteral("added_players"));
    EXPECT_EQ(columns.join(QLatin1Char(',')),
              QStringLiteral(
                  "name,country,address,tournplayed,tournwon,wcplayed,won,drawn,lost,gfor,gagainst,"
                  "easy1,easy2,easy3,hard1,hard2,hard3,results,opponentno,opponentcountryno,"
                  "mostfrequent,mostfrequentgames,clean,nogoal,easiestfor,hardestfor,doublescored,"
                  "doubleconceded,rankpos,rankpoints,rankposlimit,lasttournament,activityrating,"
                  "goldmedals,silvermedals,bronzemedals,biggestwin,biggestdefeat"));
    // Stored numbers are floating point: divisions of them are fractions.
    EXPECT_DOUBLE_EQ(
        conn->scalar(
                QStringLiteral("select clean/(won+drawn+lost) from added_players where name='Ann'"))
            .toDouble(),
        4.0 / 7.0);

    // Reads each record back by name, so this covers readPlayerStatsRecord as well as the stored
    // row.
    for (const char* name : order) {
        auto got = readPlayerStatsRecord(*conn, QString::fromUtf8(name));
        ASSERT_TRUE(got.has_value()) << name;
        expectSameRecord(expected(QString::fromUtf8(name)), *got);
    }
    // Country and address are copied, Null staying Null.
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("England"));
    EXPECT_EQ(rows[0][2].toString(), QStringLiteral("b@x"));
    // Row 5 is Fay, who has no country; row 1 is Ann, who has no address.
    EXPECT_TRUE(rows[5][1].isNull());
    EXPECT_TRUE(rows[1][2].isNull());
    // The name is matched without regard to case and bound as a parameter.
    EXPECT_EQ(readPlayerStatsRecord(*conn, QStringLiteral("d'arcy"))->name,
              QStringLiteral("D'Arcy"));
    EXPECT_FALSE(readPlayerStatsRecord(*conn, QStringLiteral("' or 1=1 --")).has_value());
}

TEST_F(RecalculationTest, FixtureRecordHolders) {
    fill();
    recalc(6);
    // Columns missing from this map must be Null. Two bases are in use: the columns up to s27
    // count every row in scores, so Ann's average is 23/8 = 2.88 and her share of wins 5/8 =
    // 62.5%. Clean sheets in s29 use the stored record instead, 4/7 = 57.14%.
    const std::map<int, const char*> want = {
        // Ann and Bob both played 8 games: the first in name order keeps the record.
        {0, "Ann (8)"},
        {1, "Ann (2.88)"},
        {2, "Ann (0.63)"},
        {3, "Bob (1.0)"},
        {4, "Bob (2.38)"},
        {5, "Ann (5.0)"},
        {6, "Ann (0.75)"},
        {7, "Bob (1.75)"},
        {8, "Bob (1.0)"},
        {9, "Cid (1.75)"},
        {10, "Ann (0.5)"},
        {11, "Bob (0.25)"},
        {12, "Bob (3.75)"},
        {13, "Ann (23)"},
        {14, "Bob (19)"},
        {15, "Ann (5)"},
        {16, "Cid (3)"},
        {17, "Bob (4)"},
        {18, "Ann (62.5%)"},
        {19, "Cid (42.86%)"},
        {20, "Bob (50.0%)"},
        {21, "Ann (75.0%)"},
        {22, "Ann (25.0%)"},
        {23, "Bob (25.0%)"},
        {24, "Ann (50.0%)"},
        {25, "Cid (50.0%)"},
        {26, "Bob (75.0%)"},
        {27, "Ann (2)"},
        {28, "Ann (4)"},
        {29, "Ann (57.14%)"},
        {30, "Ann (2)"},
        {31, "Ann (28.57%)"},
        {35, "Ann (4)"},
        {36, "Ann (4)"},
        // Cid and D'Arcy are the easiest opponent for three: D'Arcy has fewer games.
        {37, "D'Arcy (3)"},
        {38, "Ann (4)"},
        {43, "Ann (1)"},
        {44, "Bob (1)"},
        {45, "Ann (00.25)"},
    };
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from added_misc")).toInt(), 1);
    // Goes over all columns s00 to s45, not just over the map, so a record that turns up where
    // none is expected fails too.
    for (int c = 0; c < 46; ++c) {
        auto it = want.find(c);
        if (it == want.end())
            EXPECT_TRUE(misc(c).isNull()) << "s" << c << " " << misc(c).toString().toStdString();
        else
            EXPECT_EQ(misc(c).toString(), QString::fromUtf8(it->second)) << "s" << c;
    }
}

TEST_F(RecalculationTest, NegativeGameLimitCountsAsZero) {
    fill();
    recalc(0);
    // The table for a limit of 0 is the yardstick; the run with -5 replaces it in the database and
    // must give the same row.
    std::vector<db::Row> atZero = dump(*conn, QStringLiteral("added_misc"));
    recalc(-5);
    EXPECT_EQ(dump(*conn, QStringLiteral("added_misc")), atZero);
    // Every player with a game takes part (Eve, without one, is never divided by).
    EXPECT_EQ(misc(2).toString(), QStringLiteral("Fay (0.33)"));
    // Fay conceded 1 goal in 3 games, hence 0.33, and kept 2 clean sheets in 3, hence 66.67%.
    EXPECT_EQ(misc(29).toString(), QStringLiteral("Fay (66.67%)"));
    // Fay has 3 games: with the limit 3 she is out, with 2 she is in.
    recalc(3);
    // The comparison is strict: 3 games are not more than 3. Without Fay the lowest average is
    // Ann's, 5/8 = 0.63.
    EXPECT_EQ(misc(2).toString(), QStringLiteral("Ann (0.63)"));
    recalc(2);
    EXPECT_EQ(misc(2).toString(), QStringLiteral("Fay (0.33)"));
}

// Pins the exact sequence of calls, on which a progress window depends: one begin per phase, then
// steps that count up from 1.
TEST_F(RecalculationTest, ProgressFollowsThePhases) {
    fill();
    RecordingProgress progress;
    recalc(6, progress);
    // Both passes count rankings rows of 6 + 2; the records count the six players.
    std::vector<RecordingProgress::Event> want;
    for (RecalcPhase phase : {RecalcPhase::Players, RecalcPhase::Opponents}) {
        want.push_back({phase, -1, 8});
        // The steps end at 6 although the total is 8, so the last two units of a pass are
        // announced in the total but not reported as steps.
        for (int i = 1; i <= 6; ++i) want.push_back({phase, i, 8});
    }
    want.push_back({RecalcPhase::Records, -1, 6});
    for (int i = 1; i <= 6; ++i) want.push_back({RecalcPhase::Records, i, 6});
    // Fatal, so that the loop does not read past the shorter list.
    ASSERT_EQ(progress.events.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(progress.events[i].phase, want[i].phase) << i;
        EXPECT_EQ(progress.events[i].done, want[i].done) << i;
        EXPECT_EQ(progress.events[i].total, want[i].total) << i;
    }
}

// The second run finds tables filled by the first. It must replace them, not add to them, and
// leave nothing behind.
TEST_F(RecalculationTest, RecalculatingAgainGivesIdenticalTables) {
    fill();
    recalc();
    auto players = dump(*conn, QStringLiteral("added_players"));
    auto records = dump(*conn, QStringLiteral("added_misc"));
    recalc();
    EXPECT_EQ(dump(*conn, QStringLiteral("added_players")), players);
    EXPECT_EQ(dump(*conn, QStringLiteral("added_misc")), records);
    // Any further table with this text in its name, such as a working copy left over, would raise
    // the count above 2.
    EXPECT_EQ(conn->tables().filter(QStringLiteral("added_")).size(), 2);
}

// Readers must see either the old tables or the new ones, never a mixture. The test breaks a run
// in each phase and compares both tables with their state before.
TEST_F(RecalculationTest, AFailureLeavesThePreviousTablesIntact) {
    fill();
    recalc();
    auto players = dump(*conn, QStringLiteral("added_players"));
    auto records = dump(*conn, QStringLiteral("added_misc"));
    // The data change, then the recalculation fails midway in each phase.
    conn->execute(QStringLiteral("update scores set A = 9 where id = 1"));
    for (RecalcPhase phase : {RecalcPhase::Players, RecalcPhase::Opponents, RecalcPhase::Records}) {
        // With six players, step 4 lies inside each phase. The loop also shows that a new run can
        // start right after a failed one.
        FailingProgress failing(phase, 4);
        EXPECT_THROW(recalc(6, failing), std::runtime_error);
        EXPECT_EQ(dump(*conn, QStringLiteral("added_players")), players);
        EXPECT_EQ(dump(*conn, QStringLiteral("added_misc")), records);
    }
    // A database failure (a column the recalculation needs is gone) as well.
    conn->execute(QStringLiteral("alter table rankings drop column address"));
    // This time the error comes from the database and not from the callback, and it has to reach
    // the caller as db::Error.
    EXPECT_THROW(recalc(), db::Error);
    EXPECT_EQ(dump(*conn, QStringLiteral("added_players")), players);
    // And the connection is usable afterwards, outside any transaction.
    conn->execute(QStringLiteral("alter table rankings add column address TEXT COLLATE NOCASE"));
    recalc();
    // Unequal on purpose, to prove that this run wrote: game 1 now ends 9 - 1, which lifts Ann's
    // goals from 13 to 19, and Bob's address is Null in the column added anew.
    EXPECT_NE(dump(*conn, QStringLiteral("added_players")), players);
}

TEST_F(RecalculationTest, AFailedFirstRecalculationCreatesNoTables) {
    fill();
    // Records is the last phase, so both passes over the players are complete when the exception
    // comes. Even then neither table may remain.
    FailingProgress failing(RecalcPhase::Records, 1);
    EXPECT_THROW(recalc(6, failing), std::runtime_error);
    EXPECT_FALSE(conn->tableExists(QStringLiteral("added_players")));
    EXPECT_FALSE(conn->tableExists(QStringLiteral("added_misc")));
}

TEST_F(RecalculationTest, WithoutMonthlyColumnsTheRankFieldsAreZero) {
    // Replaces the database made in SetUp by one without month columns. The text to remove must
    // match kSchema to the letter; if the schema is respaced, nothing is replaced and the columns
    // stay.
    conn = test::makeDatabase(
        dir.file(QStringLiteral("nomonth.sqlite")),
        QString::fromLatin1(kSchema).replace(
            QStringLiteral(", R1111 INTEGER, R1211 INTEGER, R0112 INTEGER"), QString()));
    conn->execute(QStringLiteral(
        "insert into rankings (player, country, activity) values ('Gus', 'A', 1), ('Hal', 'B', 1), "
        "('GUS', 'C', 1);"
        "insert into [tournament players] values ('T', '2030-01-01', 'X', 1, 2, 0, 0);"
        "insert into scores (id, tournament, [TEAM A], [TEAM B], A, B) values (1, 'T', 'Gus', "
        "'Hal', 2, 1);"));
    // With the usual limit of 6, a single game would keep both players out of the averages.
    recalc(0);
    // "Gus" stands twice (in two letter cases): one row, with the values of the later one.
    std::vector<db::Row> rows = dump(*conn, QStringLiteral("added_players"));
    // Two rows for three in rankings. Fatal, because the rows are indexed below.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("GUS"));
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("C"));
    auto gus = readPlayerStatsRecord(*conn, QStringLiteral("gus"));
    ASSERT_TRUE(gus);
    EXPECT_EQ(gus->won, 1);
    EXPECT_EQ(gus->rankpoints, 0);
    EXPECT_EQ(gus->rankpos, 0);
    EXPECT_EQ(gus->rankposlimit, 0);
    // The game is dated 2030, yet the rating is 0: the cutoff day comes from the newest month
    // column, and here there is none.
    EXPECT_EQ(gus->activityrating, 0.0);
    // Gus and GUS are one player: Hal has him in two hard slots, which counts once.
    auto hal = readPlayerStatsRecord(*conn, QStringLiteral("Hal"));
    // Both spellings are in the list of players and both match the same game, so each is rated -7
    // and takes a hard slot. The comparison ignores case because either may come first.
    EXPECT_EQ(hal->hard1.compare(QStringLiteral("gus"), Qt::CaseInsensitive), 0);
    EXPECT_EQ(hal->hard2.compare(QStringLiteral("gus"), Qt::CaseInsensitive), 0);
    EXPECT_EQ(gus->hardestfor, 1);
    EXPECT_EQ(gus->easiestfor, 0);
    // The same rule the other way round: Gus is in the list twice with Hal as his easy opponent,
    // but counts once for Hal.
    EXPECT_EQ(hal->easiestfor, 1);
    EXPECT_EQ(hal->hardestfor, 0);
    // The first of the tied case variants holds the record.
    EXPECT_EQ(misc(15).toString().compare(QStringLiteral("Gus (1)"), Qt::CaseInsensitive), 0);
}

// Two games of 30000 and 10000 goals add up to 40000, beyond the 32767 a signed 16-bit number
// holds. The goal fields and the texts made from them must carry the full sum.
TEST_F(RecalculationTest, GoalTotalsBeyond16BitsAreKept) {
    conn->execute(QStringLiteral(
        "insert into rankings (player, activity, R0112) values ('Gus', 1, 5), ('Hal', 1, 4);"
        "insert into [tournament players] (tournament, [date]) values ('T', '2011-06-01');"
        "insert into scores (id, tournament, [TEAM A], [TEAM B], A, B) values"
        "  (1, 'T', 'Gus', 'Hal', 30000, 0), (2, 'T', 'Hal', 'Gus', 0, 10000);"));
    recalc(0);
    auto gus = readPlayerStatsRecord(*conn, QStringLiteral("Gus"));
    EXPECT_EQ(gus->gfor, 40000);
    EXPECT_EQ(readPlayerStatsRecord(*conn, QStringLiteral("Hal"))->gagainst, 40000);
    EXPECT_EQ(misc(13).toString(), QStringLiteral("Gus (40000)"));
    EXPECT_EQ(misc(14).toString(), QStringLiteral("Hal (40000)"));
    // 40000 goals in 2 games. A whole average keeps one decimal.
    EXPECT_EQ(misc(1).toString(), QStringLiteral("Gus (20000.0)"));
    // A margin of 10006 points a game: the rating is kept exactly.
    EXPECT_EQ(gus->easy1, QStringLiteral("Hal"));
    EXPECT_EQ(gus->biggestwin, QStringLiteral("Gus - Hal: 30000 - 0"));
}

// The game is between players without a row in rankings, so the list holds only its closing entry.
// No player row may appear, while added_misc still gets its single row.
TEST_F(RecalculationTest, EmptyRankingsLeaveOneRowOfNulls) {
    conn->execute(
        QStringLiteral("insert into scores (id, tournament, [TEAM A], [TEAM B], A, B) values (1, "
                       "'T', 'X', 'Y', 1, 0)"));
    recalc();
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from added_players")).toInt(), 0);
    std::vector<db::Row> row = dump(*conn, QStringLiteral("added_misc"));
    // Fatal, since the next line reads the first row.
    ASSERT_EQ(row.size(), 1u);
    for (const QVariant& v : row[0]) EXPECT_TRUE(v.isNull());
}

TEST(RecordTexts, FollowTheirPatterns) {
    // 1700/31 is 54.8387, so two decimals are kept, rounded.
    EXPECT_EQ(recordPercentText(QStringLiteral("P"), 17 * 100.0 / 31),
              QStringLiteral("P (54.84%)"));
    EXPECT_EQ(recordAverageText(QStringLiteral("P"), 100.0 / 31), QStringLiteral("P (3.23)"));
    // A zero at the end is dropped, but one decimal stays: 93/31 gives 3.0, not 3 or 3.00.
    EXPECT_EQ(recordAverageText(QStringLiteral("P"), 93.0 / 31), QStringLiteral("P (3.0)"));
    // Ratings have two digits before the point, so 3.25 becomes 03.25, just as the 0.25 in s45
    // reads 00.25.
    EXPECT_EQ(recordRatingText(QStringLiteral("P"), 3.25), QStringLiteral("P (03.25)"));
    EXPECT_EQ(recordCountText(QStringLiteral("O'Neil"), 40000), QStringLiteral("O'Neil (40000)"));
}

// --- the definitions, one query at a time ---------------------------------------

// What each field means, computed the slow way: queries per player and per
// pair of players, the exchange sort over every pair.
class Reference {
  public:
    // Both prepared queries return the player's own goals first and the opponent's second, so
    // easyHard can treat home and away games alike. The connection is kept by reference and must
    // outlive the object.
    Reference(db::Database& conn, const QStringList& arrPlayers)
        : c_(conn),
          arr_(arrPlayers),
          home_(conn, QStringLiteral(
                          "select A, B from scores where [TEAM A]=? and [TEAM B]=? order by id")),
          away_(conn, QStringLiteral(
                          "select B, A from scores where [TEAM B]=? and [TEAM A]=? order by id")) {
        // Without a month column cutoff_ stays empty, and stats() then leaves the rank fields and
        // the activity rating at their defaults.
        newest_ = GetLatestRankingColumn(conn);
        if (db::isMonthColumn(newest_)) {
            // R0112 is read as month 01 and year 2012. Thirteen months before 1 January 2012 is 1
            // December 2010, and only later dates count. As yyyy-MM-dd text, dates compare
            // correctly as strings.
            int month = newest_.mid(1, 2).toInt(), year = 2000 + newest_.mid(3, 2).toInt();
            cutoff_ = QDate(year, month, 1).addMonths(-13).toString(QStringLiteral("yyyy-MM-dd"));
        }
    }

    // For queries that give one number; a sum over no rows is Null and becomes 0.
    qint64 n(const char* sql, const QVariantList& params) {
        return NullToZero(c_.scalar(QString::fromLatin1(sql), params));
    }
    // Counts by fetching the rows. It serves the union queries, where union has already removed
    // duplicates.
    qint64 rows(const char* sql, const QVariantList& params) {
        db::Recordset r = c_.query(QString::fromLatin1(sql), params);
        return static_cast<qint64>(r.fetchAll().size());
    }

    // Fills everything that can be asked for one player alone. The fields gamesplayed, easiestfor
    // and hardestfor are left to crossCheck, as the last two need the records of all players.
    PlayerStatsRecord stats(const QString& P) {
        PlayerStatsRecord r;
        r.name = P;
        const QVariantList p1{P}, p2{P, P};
        r.tournplayed = static_cast<qint16>(
            n("select count(*) from tables where player=? and tournament<>'World Cup V Orvex Cup'",
              p1));
        r.opponentno =
            static_cast<qint16>(rows("select [TEAM A] from scores where [TEAM B]=? union select "
                                     "[TEAM B] from scores where [TEAM A]=?",
                                     p2));
        // Union keeps a Null country as one distinct row, so opponents without a country count
        // together as one.
        r.opponentcountryno =
            static_cast<qint16>(rows("select country from rankings, scores where "
                                     "rankings.player=scores.[TEAM A] and scores.[TEAM B]=? "
                                     "union select country from rankings, scores where "
                                     "rankings.player=scores.[TEAM B] and scores.[TEAM A]=?",
                                     p2));
        {
            // The newest tournament comes first; of several on one day the player's earlier row in
            // tables wins. A tournament without a row in [tournament players] has no date and
            // drops out of the join.
            db::Recordset t = c_.query(
                QStringLiteral(
                    "select tp.tournament, tp.[date] from tables t, [tournament players] tp "
                    "where t.tournament=tp.tournament and t.player=? "
                    "order by tp.[date] desc, t.rowid, tp.rowid"),
                p1);
            r.lasttournament =
                t.eof()
                    ? QStringLiteral("-")
                    : t.field(0).toString() + QStringLiteral(" (") +
                          QLocale().toString(QDate::fromString(t.field(1).toString(), Qt::ISODate),
                                             QLocale::ShortFormat) +
                          QLatin1Char(')');
        }
        // Places 0 to 2 stand for p = 1 to 3. The conditional below yields a reference to the
        // matching field, so a single assignment serves all three medals.
        for (int place = 0; place < 3; ++place) {
            qint64 count = 0;
            // Matches whole names, so World Cup V Orvex Cup brings no medal.
            for (const char* wc : {"World Cup I", "World Cup II", "World Cup III", "World Cup IV",
                                   "World Cup V", "World Cup VI"})
                count += n("select count(*) from tables where tournament=? and player=? and p=?",
                           {QString::fromLatin1(wc), P, place + 1});
            (place == 0   ? r.goldmedals
             : place == 1 ? r.silvermedals
                          : r.bronzemedals) = static_cast<qint16>(count);
        }
        r.biggestwin = r.biggestdefeat = QStringLiteral("-");
        {
            // Both start at 0, so a draw can be neither, and a player who never lost keeps the
            // dash.
            double win = 0, defeat = 0;
            // Home games come first and the comparisons are strict, so the first of equal margins
            // stays. Cid lost game 3 at home and game 15 away, both by one goal; "Cid - Ann: 0 -
            // 1" is kept.
            for (bool home : {true, false}) {
                db::Recordset g =
                    c_.query(home ? QStringLiteral("select [TEAM A],[TEAM B],A,B from scores where "
                                                   "[TEAM A]=? order by id")
                                  : QStringLiteral("select [TEAM A],[TEAM B],A,B from scores where "
                                                   "[TEAM B]=? order by id"),
                             p1);
                for (const db::Row& row : g.fetchAll()) {
                    if (row[2].isNull() || row[3].isNull()) continue;
                    // The margin is always seen from the player's side, while the text below keeps
                    // home and away as stored.
                    double m = home ? row[2].toDouble() - row[3].toDouble()
                                    : row[3].toDouble() - row[2].toDouble();
                    QString text = row[0].toString() + QStringLiteral(" - ") + row[1].toString() +
                                   QStringLiteral(": ") + row[2].toString() +
                                   QStringLiteral(" - ") + row[3].toString();
                    if (m > win) win = m, r.biggestwin = text;
                    if (-m > defeat) defeat = -m, r.biggestdefeat = text;
                }
            }
        }
        if (!cutoff_.isEmpty())
            r.activityrating =
                static_cast<double>(n("select count(*) from scores s, [tournament players] tp "
                                      "where s.tournament=tp.tournament "
                                      "and (s.[TEAM A]=? or s.[TEAM B]=?) and tp.[date] > ?",
                                      {P, P, cutoff_})) /
                12.0;
        {
            db::Recordset m =
                c_.query(QStringLiteral("select (select [TEAM A] from scores where [TEAM B]=?1 and "
                                        "[TEAM A]=t1.opp order by id limit 1), "
                                        "t1.c + t2.c as suma from "
                                        "(select [TEAM A] as opp, count(*) as c from scores where "
                                        "[TEAM B]=?1 group by [TEAM A]) as t1, "
                                        "(select [TEAM B] as opp, count(*) as c from scores where "
                                        "[TEAM A]=?1 group by [TEAM B]) as t2 "
                                        "where t1.opp = t2.opp order by suma desc, t1.opp"),
                         p1);
            r.mostfrequent = m.eof() ? QStringLiteral("<none>") : m.field(0).toString();
            r.mostfrequentgames = m.eof() ? 0 : static_cast<qint16>(m.field(1).toInt());
        }
        // Joins each game to its tournament's row, so games of unlisted tournaments drop out. It
        // is a plain join: two rows for one tournament would count its games twice.
        const char* listed =
            "select count(*) from scores s, [tournament players] tp where "
            "s.tournament=tp.tournament and ";
        auto listedCount = [&](const char* cond, const QVariantList& params) {
            return n((QByteArray(listed) + cond).constData(), params);
        };
        // The check on the player's own goals leaves out a game with half a result; a Null on the
        // other side fails the comparison with 0 by itself.
        r.clean =
            static_cast<qint16>(listedCount("s.[TEAM A]=? and s.B=0 and s.A is not null", p1) +
                                listedCount("s.[TEAM B]=? and s.A=0 and s.B is not null", p1));
        easyHard(P, r);
        {
            // Counted from the games and not from the final tables. Distinct makes several games
            // in one World Cup count once.
            db::Recordset w = c_.query(
                QStringLiteral(
                    "select distinct tournament from scores where ([TEAM A]=? or [TEAM B]=?) "
                    "and tournament like 'World Cup %'"),
                p2);
            for (const db::Row& row : w.fetchAll())
                if (row[0].toString() != QLatin1String("World Cup V Orvex Cup")) ++r.wcplayed;
        }
        const qint64 games = n("select count(*) from scores where [TEAM A]=? or [TEAM B]=?", p2);
        // Counted over all of scores, listed tournament or not, so these fields can include a game
        // that won, drawn and lost leave out.
        r.doublescored =
            static_cast<qint16>(n("select count(*) from scores where [TEAM A]=? and A>=10", p1) +
                                n("select count(*) from scores where [TEAM B]=? and B>=10", p1));
        r.doubleconceded =
            static_cast<qint16>(n("select count(*) from scores where [TEAM A]=? and B>=10", p1) +
                                n("select count(*) from scores where [TEAM B]=? and A>=10", p1));
        // A player without a game keeps zeros here, including the rank: Eve has -1 in the newest
        // month column, but her rankpoints stay 0.
        if (games != 0) {
            r.won = static_cast<qint16>(listedCount("s.[TEAM A]=? and s.A>s.B", p1) +
                                        listedCount("s.[TEAM B]=? and s.A<s.B", p1));
            r.drawn = static_cast<qint16>(listedCount("s.[TEAM A]=? and s.A=s.B", p1) +
                                          listedCount("s.[TEAM B]=? and s.A=s.B", p1));
            r.lost = static_cast<qint16>(listedCount("s.[TEAM A]=? and s.A<s.B", p1) +
                                         listedCount("s.[TEAM B]=? and s.A>s.B", p1));
            // A sum skips each Null by itself, so a game with one known score still adds those
            // goals.
            const char* sums =
                "select sum(s.%1) from scores s, [tournament players] tp where "
                "s.tournament=tp.tournament and s.[TEAM %2]=?";
            auto sum = [&](const char* goals, const char* side) {
                return NullToZero(c_.scalar(
                    QString::fromLatin1(sums).arg(QLatin1String(goals), QLatin1String(side)), p1));
            };
            r.gfor = sum("A", "A") + sum("B", "B");
            r.gagainst = sum("B", "A") + sum("A", "B");
            if (!cutoff_.isEmpty()) {
                r.rankpoints = static_cast<qint16>(NullToZero(c_.scalar(
                    QStringLiteral("select [%1] from rankings where player=?").arg(newest_), p1)));
                // Counts only players with more points, at least two rows in tables and an
                // activity of at most 24. The player himself is not tested, so he gets a place
                // even when he would not count for others.
                r.rankposlimit = static_cast<qint16>(
                    1 +
                    NullToZero(c_.scalar(
                        QStringLiteral(
                            "select count(*) from rankings where [%1] > ? and "
                            "(select count(player) from tables where player=rankings.player) > 1 "
                            "and activity<=24")
                            .arg(newest_),
                        {r.rankpoints})));
                r.rankpos = static_cast<qint16>(
                    1 +
                    NullToZero(c_.scalar(
                        QStringLiteral("select count(*) from rankings where [%1] > ?").arg(newest_),
                        {r.rankpoints})));
            }
            // Counts every first place, without the exclusion made for tournplayed.
            r.tournwon =
                static_cast<qint16>(n("select count(*) from tables where player=? and p=1", p1));
            r.nogoal =
                static_cast<qint16>(listedCount("s.[TEAM A]=? and s.A=0 and s.B is not null", p1) +
                                    listedCount("s.[TEAM B]=? and s.B=0 and s.A is not null", p1));
        }
        return r;
    }

    // Rates each entry of the list from the player's point of view, sorts by falling rating, and
    // reads the easiest from the front and the hardest from the back.
    void easyHard(const QString& P, PlayerStatsRecord& r) {
        const int N = static_cast<int>(arr_.size()) - 1;
        // The fill value -9999 means "no game with a result" and sorts such entries behind
        // ordinary ratings.
        std::vector<double> rating(static_cast<size_t>(N) + 1, -9999.0);
        for (int i = 0; i <= N; ++i) {
            qint32 sum = 0, count = 0;
            for (db::Statement* st : {&home_, &away_}) {
                // The statements are shared by all pairs, so each must be reset before it gets new
                // values.
                st->reset();
                st->bindAll({P, arr_[i]});
                while (st->step()) {
                    if (st->value(0).isNull() || st->value(1).isNull()) continue;
                    int d = st->value(0).toInt() - st->value(1).toInt();
                    // The bonus has the sign of the margin: 3 - 1 gives 2 + 6 = 8, a draw 0, and 0
                    // - 2 gives -8.
                    sum += d + 6 * ((d > 0) - (d < 0));
                    ++count;
                }
            }
            if (count > 0) rating[static_cast<size_t>(i)] = static_cast<double>(sum) / count;
        }
        QStringList names = arr_;
        // Every ordered pair is compared, and the closing entry at N takes no part. Do not replace
        // this by a library sort: it fixes the order of ties. For Cid, Ann and Bob are both -3.5
        // and end as Bob, Ann, although they start the other way round.
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < N; ++j)
                if (rating[static_cast<size_t>(i)] > rating[static_cast<size_t>(j)]) {
                    std::swap(rating[static_cast<size_t>(i)], rating[static_cast<size_t>(j)]);
                    names.swapItemsAt(i, j);
                }
        auto R = [&](int i) { return rating[static_cast<size_t>(i)]; };
        // Finds the last entry with a rating. If nobody was met it stops at 0, where the fill
        // value still stands, and all three hard slots stay dashes.
        int idx = N;
        while (R(idx) == -9999.0 && idx > 0) --idx;
        const QString dash = QStringLiteral("-");
        r.hard1 = R(idx) != -9999.0 && R(idx) < 2 ? names[idx] : dash;
        r.hard2 = idx > 0 && R(idx - 1) != -9999.0 && R(idx - 1) < 2 ? names[idx - 1] : dash;
        r.hard3 = idx > 1 && R(idx - 2) != -9999.0 && R(idx - 2) < 2 ? names[idx - 2] : dash;
        // The bound of -2 also shuts out the fill value. Between -2 and 2 an opponent can be easy
        // and hard at once.
        r.easy1 = R(0) > -2 ? names[0] : dash;
        r.easy2 = N >= 1 && R(1) > -2 ? names[1] : dash;
        r.easy3 = N >= 2 && R(2) > -2 ? names[2] : dash;
    }

    // s00 to s27 by the eleven queries per player.
    MiscRecords passRecords(int L) {
        // Columns without a holder stay unset, which crossCheck compares as Null.
        MiscRecords out;
        std::array<double, 28> best{};
        // These six columns look for the smallest average and start at 10, so an average of 10 or
        // more sets no record.
        for (int c : {2, 3, 6, 7, 10, 11}) best[static_cast<size_t>(c)] = 10.0;
        // Both comparisons are strict: the first player in list order keeps a tied record, and a
        // value of 0 does not become a largest one.
        auto offer = [&](int c, double v, bool smallest, const QString& text) {
            double& b = best[static_cast<size_t>(c)];
            if (smallest ? v < b : v > b) b = v, out[static_cast<size_t>(c)] = text;
        };
        for (int i = 0; i + 1 < arr_.size(); ++i) {
            const QString& P = arr_[i];
            const QVariantList p1{P};
            // Unlike stats(), these counts take every row in scores, listed tournament or not. Ann
            // has 5 wins in 8 games here, against 4 in 7 there.
            qint64 wA = n("select count(*) from scores where [TEAM A]=? and A>B", p1);
            qint64 dA = n("select count(*) from scores where [TEAM A]=? and A=B", p1);
            qint64 lA = n("select count(*) from scores where [TEAM A]=? and A<B", p1);
            qint64 wB = n("select count(*) from scores where [TEAM B]=? and A<B", p1);
            qint64 dB = n("select count(*) from scores where [TEAM B]=? and A=B", p1);
            qint64 lB = n("select count(*) from scores where [TEAM B]=? and A>B", p1);
            qint64 titles = n("select count(*) from tables where player=? and p=1", p1);
            qint64 gA = n("select count(*) from scores where [TEAM A]=?", p1);
            qint64 gB = n("select count(*) from scores where [TEAM B]=?", p1);
            qint64 fA = n("select sum(A) from scores where [TEAM A]=?", p1),
                   aA = n("select sum(B) from scores where [TEAM A]=?", p1);
            qint64 fB = n("select sum(B) from scores where [TEAM B]=?", p1),
                   aB = n("select sum(A) from scores where [TEAM B]=?", p1);
            qint64 g = gA + gB, w = wA + wB, d = dA + dB, l = lA + lB, f = fA + fB, a = aA + aB;
            auto cnt = [&](int c, qint64 v) {
                offer(c, static_cast<double>(v), false, recordCountText(P, v));
            };
            // Fills seven columns: three percentages from pct on, and four averages from avg on.
            // The averages are most scored, fewest conceded, fewest scored and most conceded; the
            // middle two are the ones that start at 10.
            auto side = [&](int pct, int avg, qint64 gg, qint64 ww, qint64 dd, qint64 ll, qint64 ff,
                            qint64 aa) {
                double G = static_cast<double>(gg);
                offer(pct, ww * 100.0 / G, false, recordPercentText(P, ww * 100.0 / G));
                offer(pct + 1, dd * 100.0 / G, false, recordPercentText(P, dd * 100.0 / G));
                offer(pct + 2, ll * 100.0 / G, false, recordPercentText(P, ll * 100.0 / G));
                offer(avg, ff / G, false, recordAverageText(P, ff / G));
                offer(avg + 1, aa / G, true, recordAverageText(P, aa / G));
                offer(avg + 2, ff / G, true, recordAverageText(P, ff / G));
                offer(avg + 3, aa / G, false, recordAverageText(P, aa / G));
            };
            cnt(15, w), cnt(16, d), cnt(17, l), cnt(27, titles), cnt(0, g);
            // With a limit of 0 or more, passing the test also means at least one game, so side()
            // does not divide by zero.
            if (g > L) side(18, 1, g, w, d, l, f, a);
            // Home and away need more than half the limit each. With 6 that means 4 games: Cid has
            // 3 at home and 4 away, so he can hold away records only.
            if (2 * gA > L) side(21, 5, gA, wA, dA, lA, fA, aA);
            if (2 * gB > L) side(24, 9, gB, wB, dB, lB, fB, aB);
            cnt(13, f), cnt(14, a);
        }
        return out;
    }

  private:
    db::Database& c_;
    QStringList arr_;
    // The two queries of a pair, prepared once: they run for every pair.
    db::Statement home_;
    db::Statement away_;
    QString newest_;
    QString cutoff_;
};

// The fast computation against the definitions, for every player and field,
// and the record holders of the pass over the players.
void crossCheck(db::Database& conn, int gameLimit) {
    const QStringList arr = playerNames(conn);
    // Runs before the read transaction below is opened, since it writes its own tables.
    recalculateStatistics(conn, arr, gameLimit);
    // One read transaction: the file is locked once, not for every query.
    db::Transaction reading(conn);
    Reference ref(conn, arr);

    std::vector<PlayerStatsRecord> want;
    // All records are built before the next loop, because each player's easiestfor and hardestfor
    // depend on the slots of all the others.
    for (int i = 0; i + 1 < arr.size(); ++i) want.push_back(ref.stats(arr[i]));
    for (PlayerStatsRecord& w : want) {
        for (const PlayerStatsRecord& other : want) {
            auto is = [&w](const QString& s) {
                return s.compare(w.name, Qt::CaseInsensitive) == 0;
            };
            // One count per player, however many of his slots name this one, which is the rule for
            // two spellings of a name.
            if (is(other.easy1) || is(other.easy2) || is(other.easy3)) ++w.easiestfor;
            if (is(other.hard1) || is(other.hard2) || is(other.hard3)) ++w.hardestfor;
        }
        w.gamesplayed = w.won + w.drawn + w.lost;
        auto got = readPlayerStatsRecord(conn, w.name);
        // Stops the comparison at the first player without a row, as the record is read next.
        ASSERT_TRUE(got.has_value()) << w.name.toStdString();
        expectSameRecord(w, *got);
    }

    const MiscRecords pass = ref.passRecords(gameLimit);
    for (int c = 0; c < 28; ++c) {
        QVariant stored = conn.scalar(
            QStringLiteral("select s%1 from added_misc").arg(c, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(stored.toString(), pass[static_cast<size_t>(c)].toString()) << "s" << c;
        // A Null and an empty text look the same after toString(), so the Null state is compared
        // separately.
        EXPECT_EQ(stored.isNull(), pass[static_cast<size_t>(c)].isNull()) << "s" << c;
    }
}

TEST_F(RecalculationTest, FixtureAgreesWithTheDefinitions) {
    fill();
    crossCheck(*conn, 6);
}

TEST(RecalculationSample, AgreesWithTheDefinitions) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("sample.sqlite"));
    sample::generate(path, sample::Options{0.05, 11, 2012, 1});
    auto conn = db::Database::open(path);
    // A few Null scores and a case variant, which the generator does not make.
    conn->execute(QStringLiteral("update scores set B = null where id % 97 = 0"));
    // SQLite's built-in upper changes ASCII letters only, the same ones NOCASE treats as equal, so
    // the game still belongs to the same player.
    conn->execute(QStringLiteral("update scores set [TEAM A] = upper([TEAM A]) where id % 89 = 0"));
    crossCheck(*conn, 10);
}

// Real names (accents, apostrophes) and real margins: the newest international
// results of the public fixture, one tournament per competition and year,
// some of them without a row in [tournament players].
TEST(RecalculationInternational, AgreesWithTheDefinitions) {
    ORVEX_REQUIRE_FIXTURE("intl/results.csv");
    QFile csv(test::fixturePath(QStringLiteral("intl/results.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = csv.readAll().split('\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    // Keeps the last 800 lines. With fewer lines the lower bound of 1 still skips the header.
    lines = lines.mid(std::max<qsizetype>(1, lines.size() - 800));

    test::TempDir dir;
    auto conn =
        test::makeDatabase(dir.file(QStringLiteral("intl.sqlite")), QString::fromLatin1(kSchema));
    // Reference runs two queries for every pair of players; without indexes each would scan the
    // whole of scores.
    conn->execute(
        QStringLiteral("create index a on scores ([TEAM A]); create index b on scores ([TEAM B]); "
                       "create index t on tables (player); create index tp on [tournament players] "
                       "(tournament);"));
    db::Transaction t(*conn);
    QMap<QString, QString> firstDate;  // tournament -> date of its first game
    QMap<QString, QMap<QString, int>> points;
    QSet<QString> teams;
    int id = 0;
    for (const QByteArray& line : lines) {
        const QStringList f = QString::fromUtf8(line).split(QLatin1Char(','));
        // A line with too few fields is skipped before the number goes up, so the ids stay without
        // gaps.
        if (f.size() < 6) continue;
        ++id;
        const QString tournament = f[5] + QLatin1Char(' ') + f[0].left(4);
        if (!firstDate.contains(tournament)) firstDate[tournament] = f[0];
        QString home = f[1];
        if (id % 53 == 0) home = home.toUpper();  // a case variant
        // A missing score, marked NA, becomes Null, and so does the home score of every 97th game,
        // which makes sure there are half-known results.
        QVariant a =
            f[3] == QLatin1String("NA") || id % 97 == 0 ? QVariant() : QVariant(f[3].toInt());
        QVariant b = f[4] == QLatin1String("NA") ? QVariant() : QVariant(f[4].toInt());
        conn->execute(QStringLiteral("insert into scores (id, tournament, [TEAM A], [TEAM B], A, "
                                     "B) values (?,?,?,?,?,?)"),
                      {id, tournament, home, f[2], a, b});
        // Takes the spelling of the file and not the capitals used above, so rankings gets one row
        // per team.
        teams << f[1] << f[2];
        if (!a.isNull() && !b.isNull()) {
            // Three points for a win and one for a draw. Adding 0 still creates the entry, so a
            // team that lost every game gets a place in the final table.
            points[tournament][f[1]] += a.toInt() > b.toInt() ? 3 : a == b ? 1 : 0;
            points[tournament][f[2]] += a.toInt() < b.toInt() ? 3 : a == b ? 1 : 0;
        }
    }
    int n = 0;
    for (auto it = firstDate.cbegin(); it != firstDate.cend(); ++it, ++n) {
        // Every fifth tournament in name order gets no row in [tournament players], so its games
        // must drop out of the listed counts.
        if (n % 5 != 4)
            conn->execute(
                QStringLiteral(
                    "insert into [tournament players] (tournament, [date]) values (?, ?)"),
                {it.key(), it.value()});
        // Final places by points; of equal points the name decides.
        QList<std::pair<int, QString>> table;
        for (auto p = points[it.key()].cbegin(); p != points[it.key()].cend(); ++p)
            table.append({-p.value(), p.key()});
        // The points are stored negated, so the plain ascending sort of the pairs puts the most
        // points first and orders equal ones by name.
        std::sort(table.begin(), table.end());
        for (int place = 0; place < table.size(); ++place)
            conn->execute(
                QStringLiteral("insert into tables (tournament, p, player) values (?, ?, ?)"),
                {it.key(), place + 1, table[place].second});
    }
    for (const QString& team : teams) {
        // The fixed seed makes the made-up values the same in each run. The activity goes from 0
        // to 29, so it falls on both sides of the bound of 24.
        const uint h = qHash(team, 1);
        conn->execute(QStringLiteral("insert into rankings (player, country, activity, R1211, "
                                     "R0112) values (?,?,?,?,?)"),
                      {team, team.left(1), static_cast<int>(h % 30), static_cast<int>(h % 500),
                       h % 7 == 0 ? QVariant(-1) : QVariant(static_cast<int>(h % 900))});
    }
    // The inserts must be committed before crossCheck, which opens a transaction of its own on the
    // same connection.
    t.commit();
    crossCheck(*conn, 10);
}

}  // namespace

// The Tournaments view's reads without a window: which games a tournament's
// grid and filter lists take, the list's queries, the host filter, the
// caption's date, and failed reads reported rather than shown empty.
#include "views/tournaments/reads/TournamentReads.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

using namespace orvex;
using namespace orvex::views;

namespace {

class TournamentReadsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        conn = test::makeDatabase(dir.file(QStringLiteral("t.sqlite")), QStringLiteral(R"SQL(
create table scores (id integer primary key, tournament text collate nocase);
create index scores_tournament on scores (tournament collate nocase);
insert into scores (tournament) values ('Milan'), ('Milan V Final'), ('milan x final'),
  ('Milano Open'), ('Groningen VII'), ('GRONINGEN VII Cup'), ('A_B Cup'), ('a_b cup plate'),
  ('AxB Cup'), ('100% Cup'), ('1000 Cup'), ('Newent Cup'), ('Newent Open'), ('King''s Cup'),
  ('King''s Cup B'), ('Köln Cup'), ('KÖLN CUP Plate'), ('Koln Cup');
)SQL"));
    }
    // The names of the games a condition takes, in id order.
    QStringList matching(const BoundQuery& where) {
        QStringList names;
        db::Recordset rs = conn->query(QStringLiteral("select tournament from scores where ") +
                                           where.sql + QStringLiteral(" order by id"),
                                       where.params);
        for (const db::Row& r : rs.fetchAll()) names << r[0].toString();
        return names;
    }

    test::TempDir dir;
    std::unique_ptr<db::Database> conn;
};

TEST_F(TournamentReadsTest, GamesOfATournament) {
    const std::pair<const char*, QStringList> cases[] = {
        // Milan and Groningen VII, any case and whatever the date: every
        // tournament beginning with the name.
        {"Milan", {"Milan", "Milan V Final", "milan x final", "Milano Open"}},
        {"MILAN", {"Milan", "Milan V Final", "milan x final", "Milano Open"}},
        {"groningen vii", {"Groningen VII", "GRONINGEN VII Cup"}},
        // A name ending in "cup"; its own '_' and '%' are no wildcards.
        {"A_B cup", {"A_B Cup", "a_b cup plate"}},
        {"100% Cup", {"100% Cup"}},
        {"King's Cup", {"King's Cup", "King's Cup B"}},
        {"köln CUP", {"Köln Cup", "KÖLN CUP Plate"}},
        // Any other name: that name alone, in any case.
        {"Milan V Final", {"Milan V Final"}},
        {"newent open", {"Newent Open"}},
        {"", {}},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(matching(gamesMatch(QString::fromUtf8(name))), expected) << name;
}

TEST_F(TournamentReadsTest, GamesOfTheFilterLists) {
    const QDateTime milanDay(QDate(2003, 5, 10), QTime(0, 0));
    const QStringList allMilan = {"Milan", "Milan V Final", "milan x final", "Milano Open"};
    struct Case {
        const char* name;
        QDateTime date;
        QStringList expected;
    };
    const Case cases[] = {
        {"Milan", milanDay, allMilan},
        {"milan", milanDay, allMilan},
        // Milan on another day, at another hour or without a date: its own
        // games only.
        {"Milan", QDateTime(QDate(2003, 5, 11), QTime(0, 0)), {"Milan"}},
        {"Milan", QDateTime(QDate(2003, 5, 10), QTime(12, 0)), {"Milan"}},
        {"Milan", QDateTime(), {"Milan"}},
        // Groningen VII lists only the games stored under its very name.
        {"Groningen VII", QDateTime(), {"Groningen VII"}},
        {"a_b CUP", QDateTime(), {"A_B Cup", "a_b cup plate"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matching(filterListsMatch(QString::fromUtf8(c.name), c.date)), c.expected)
            << c.name << " " << c.date.toString(Qt::ISODate).toStdString();
}

// The player filter offers every spelling of a name that the games hold,
// case and blanks counting and beyond A-Z too: the home sides, then each
// away side that it does not hold in the very same spelling.
TEST_F(TournamentReadsTest, PlayerFilterSpellings) {
    conn->execute(QString::fromUtf8(R"SQL(
drop table scores;
create table scores (id integer primary key, tournament text collate nocase,
  phase text collate nocase, "TEAM A" text collate nocase, "TEAM B" text collate nocase,
  A integer, B integer, EXTRA text);
create index scores_team_a on scores ("TEAM A" collate nocase);
create index scores_team_b on scores ("TEAM B" collate nocase);
insert into scores ("TEAM A", "TEAM B", tournament) values
  ('John Smith', 'John Smith', 'Equal & Fair'), ('Ann', 'john smith', 'Equal & Fair'),
  ('JÖRG MÜLLER', 'Ann', 'Łódź Cup'), ('Bob', 'JÖRG MÜLLER', 'ŁÓDŹ CUP Plate'),
  ('Ann', 'Jörg Müller', 'łódź cup Final'), ('Ann', 'Jorg Muller', 'Łódź Cup'),
  ('Ann', 'Ann ', 'Blanks'), ('Ann', ' Ann', 'Blanks'), ('Ann', 'Ann', 'Blanks'),
  ('Ann', 'John  Smith', 'Blanks'),
  ('Cid', 'Dan', 'Home spellings'), ('cid', 'DAN', 'Home spellings'),
  ('CID', 'Cid', 'Home spellings'), ('Cid', 'dan', 'Home spellings'),
  ('Eve', '<all players>', 'Odd names'), ('<all players>', null, 'Odd names'),
  (null, 'Fay', 'Odd names'), ('Eve', 'Fay', 'Odd names');
)SQL"));
    struct Case {
        const char* tournament;
        QStringList players;  // after "<all players>"
    };
    const Case cases[] = {
        // An away spelling that differs in case from a home one is listed;
        // the same spelling is not.
        {"Equal & Fair", {"Ann", "John Smith", "john smith"}},
        // Letters beyond A-Z count their case as well, across every game of
        // a Cup; the unaccented name is another name.
        {"Łódź Cup", {"Ann", "Bob", "JÖRG MÜLLER", "Jorg Muller", "Jörg Müller"}},
        // Blanks before, after and within a name make other spellings.
        {"Blanks", {"Ann", " Ann", "Ann ", "John  Smith"}},
        // Every spelling of a home side, and of an away side, once.
        {"Home spellings", {"CID", "Cid", "cid", "DAN", "Dan", "dan"}},
        // A home side named like the first item is listed; an away side so
        // named is not, nor a Null side.
        {"Odd names", {"<all players>", "Eve", "Fay"}},
        {"No games", {}},
    };
    for (const Case& c : cases) {
        const FilterLists lists = readFilterLists(*conn, QString::fromUtf8(c.tournament), {});
        EXPECT_EQ(lists.players, QStringList(QLatin1String(kAllPlayersItem)) + c.players)
            << c.tournament;
    }
}

// A Cup's page, Milan's and Groningen VII's take their games by the
// beginning of the name, and the panels' rounds by a pattern or a name: each
// read searches an index of `scores` (a whole-table scan costs a large
// database hundreds of milliseconds a page) and the Newent filter one of
// [tournament players].
TEST_F(TournamentReadsTest, GamesAreReadThroughAnIndex) {
    conn->execute(QStringLiteral(R"SQL(
drop table scores;
create table scores (id integer primary key, tournament text collate nocase,
  phase text collate nocase, "TEAM A" text collate nocase, "TEAM B" text collate nocase,
  A integer, B integer, EXTRA text collate nocase);
create index scores_tournament on scores (tournament collate nocase);
create index scores_team_a on scores ("TEAM A" collate nocase);
create index scores_team_b on scores ("TEAM B" collate nocase);
create table "tournament players" (tournament text collate nocase, country text collate nocase,
  chrono integer);
create unique index tournament_players_tournament on "tournament players"
  (tournament collate nocase);
)SQL"));
    const auto whole = [](const BoundQuery& where) {
        return BoundQuery{QStringLiteral("select * from scores where ") + where.sql, where.params};
    };
    const QDateTime milanDay(engine::specialTournaments()[0].date(), QTime(0, 0));
    std::vector<std::pair<std::string, BoundQuery>> reads = {
        {"a Cup's games", tournamentGamesQuery(QStringLiteral("Bolton Cup"), {}, {})},
        {"a Cup's phase",
         tournamentGamesQuery(QStringLiteral("Bolton Cup"), {}, QStringLiteral("Final"))},
        {"a player's games",
         tournamentGamesQuery(QStringLiteral("Milan"), QStringLiteral("Ari"), {})},
        {"Groningen VII", whole(gamesMatch(QStringLiteral("Groningen VII")))},
        {"a Cup's filter lists", whole(filterListsMatch(QStringLiteral("Bolton Cup"), {}))},
        {"Milan's filter lists", whole(filterListsMatch(QStringLiteral("Milan"), milanDay))},
        {"Newent", tournamentListQuery(1, QLatin1String(kNewentItem))},
    };
    for (const engine::SpecialTournament& t : engine::specialTournaments())
        for (const engine::SpecialRound& r : t.rounds)
            reads.emplace_back(std::string(t.tablesName) + " " + r.item, roundGamesRead(t, r));
    for (const auto& [what, q] : reads) {
        QString plan;
        for (const db::Row& r :
             conn->query(QStringLiteral("explain query plan ") + q.sql, q.params).fetchAll())
            plan += r.back().toString() + QLatin1Char('\n');
        EXPECT_TRUE(plan.contains(QLatin1String("SEARCH ")) &&
                    !plan.contains(QLatin1String("SCAN ")))
            << what << "\n"
            << plan.toStdString();
    }
}

TEST_F(TournamentReadsTest, TournamentListQueries) {
    conn->execute(QStringLiteral(R"SQL(
create table "tournament players" (tournament text collate nocase, country text collate nocase,
  chrono integer);
insert into "tournament players" values ('B', 'England', 2), ('A', 'England', 2),
  ('Newent Open', 'Wales', 1), ('newent_x', 'England', 3), ('Old Newent', 'England', 0),
  ('C', 'Côte d''Ivoire', 4);
)SQL"));
    const auto list = [this](int index, const char* text) {
        const BoundQuery q = tournamentListQuery(index, QString::fromUtf8(text));
        QStringList names;
        db::Recordset rs = conn->query(q.sql, q.params);
        for (const db::Row& r : rs.fetchAll()) names << r[0].toString();
        return names;
    };
    EXPECT_EQ(list(0, "<all>"),
              QStringList({"Old Newent", "Newent Open", "A", "B", "newent_x", "C"}));
    EXPECT_EQ(list(1, " england "), QStringList({"Old Newent", "A", "B", "newent_x"}));
    EXPECT_EQ(list(2, "NEWENT "), QStringList({"Newent Open", "newent_x"}));
    EXPECT_EQ(list(3, "Côte d'Ivoire"), QStringList({"C"}));
}

TEST_F(TournamentReadsTest, HostCountries) {
    // An older database has no host column: the filter is not supported.
    conn->execute(QStringLiteral(
        "create table \"tournament players\" (tournament text collate nocase, chrono integer)"));
    EXPECT_EQ(readHostCountries(*conn), std::nullopt);

    conn->execute(QStringLiteral(R"SQL(
drop table "tournament players";
create table "tournament players" (tournament text collate nocase, "COUNTRY" text collate nocase,
  chrono integer);
insert into "tournament players" values ('A', 'Wales', 1), ('B', null, 2), ('C', 'WC', 3),
  ('D', 'england', 4), ('E', 'Wales', 5);
)SQL"));
    // Ascending, once each, without Null and without the World Cups' host.
    EXPECT_EQ(readHostCountries(*conn), QStringList({"england", "Wales"}));
}

// A read whose query fails raises db::Error: the view reports it instead of
// showing an empty table, list or filter.
TEST_F(TournamentReadsTest, FailedReadsAreReported) {
    // scores alone: no [tournament players], no tables, no group tables;
    // and a scores table that lacks the games' columns.
    const engine::SpecialTournament& milan = engine::specialTournaments()[0];
    const auto firstRound = [&](bool league) {
        for (const engine::SpecialRound& r : milan.rounds.subspan(1))
            if ((r.table != nullptr) == league) return r;
        return milan.rounds[0];
    };
    const engine::SpecialRound leagueRound = firstRound(true);
    const engine::SpecialRound knockOutRound = firstRound(false);
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"tournament list", [&] { readTournamentList(*conn); }},
        {"host filter", [&] { readHostCountries(*conn); }},
        {"tournament row", [&] { readTournamentRow(*conn, QStringLiteral("Milan")); }},
        {"league table", [&] { readLeagueTable(*conn, QStringLiteral("Milan")); }},
        {"winners", [&] { readTournamentWinners(*conn); }},
        {"games", [&] { readTournamentGames(*conn, QStringLiteral("Milan"), {}, {}); }},
        {"filter lists", [&] { readFilterLists(*conn, QStringLiteral("Milan"), {}); }},
        {"round table", [&] { readRoundTable(*conn, leagueRound); }},
        {"round games", [&] { readRoundGames(*conn, milan, milan.rounds[0]); }},
    };
    for (const auto& [what, read] : reads) EXPECT_THROW(read(), db::Error) << what;
    // A round that was not a league reads no table at all.
    ASSERT_EQ(knockOutRound.table, nullptr);
    EXPECT_TRUE(readRoundTable(*conn, knockOutRound).empty());
}

TEST_F(TournamentReadsTest, TournamentRowOfAnOlderDatabase) {
    conn->execute(QStringLiteral(R"SQL(
create table "tournament players" (tournament text collate nocase, "Date" text, chrono integer);
insert into "tournament players" values ('Milan', '2003-05-10', 1), ('Milan', '2004-01-01', 2);
)SQL"));
    // No host and no cup mark; the first row stored counts.
    const TournamentRow row = readTournamentRow(*conn, QStringLiteral("MILAN"));
    EXPECT_EQ(row.date.toString(), QStringLiteral("2003-05-10"));
    EXPECT_TRUE(row.country.isNull());
    EXPECT_FALSE(row.cup);
    EXPECT_EQ(row.day, QDateTime(QDate(2003, 5, 10), QTime(0, 0)));
    // No row at all: nothing known, no cup.
    const TournamentRow none = readTournamentRow(*conn, QStringLiteral("Rome Open"));
    EXPECT_TRUE(none.date.isNull());
    EXPECT_FALSE(none.day.isValid());
    EXPECT_FALSE(none.cup);
}

TEST(TournamentReads, ListedTournamentsAndCaption) {
    EXPECT_TRUE(isListedTournament(QStringLiteral("Athens Open")));
    EXPECT_TRUE(isListedTournament(QStringLiteral("The World Cup")));
    EXPECT_FALSE(isListedTournament(QStringLiteral("world cup V Orvex Cup")));
    EXPECT_FALSE(isListedTournament(QStringLiteral("WORLD CUP")));
    EXPECT_FALSE(isListedTournament(QVariant()));

    EXPECT_EQ(storedDateText(QStringLiteral("2003-05-10")), QStringLiteral("10/05/2003"));
    EXPECT_EQ(storedDateText(QStringLiteral("2002-07-13 14:30:05")),
              QStringLiteral("13/07/2002 14:30:05"));
    EXPECT_EQ(storedDateText(QVariant()), QString());
    EXPECT_EQ(storedDateText(QStringLiteral("summer 2003")), QStringLiteral("summer 2003"));
    EXPECT_EQ(tournamentCaption(QStringLiteral("King's Lynn Open"), QStringLiteral("England"),
                                QStringLiteral("2004-01-31")),
              QStringLiteral("King's Lynn Open - held in England on 31/01/2004"));
    EXPECT_EQ(tournamentCaption(QStringLiteral("X"), QVariant(), QVariant()),
              QStringLiteral("X - held in  on "));
}

}  // namespace

#pragma once
// What the Tournaments view reads: the tournament list and its host filter,
// a tournament's row, table, games and filter lists, the winners, and the
// rounds of the special tournaments' panels. Each read takes the database,
// runs its statements on its own and returns plain rows or texts; a query
// that fails raises db::Error, so that a failure is never shown as an empty
// table. The main window's first filling of the list and of the filter uses
// the same reads as the view. Nothing here touches a window.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "engine/TournamentNames.h"
#include "platform/db/Database.h"
#include "views/tournaments/reads/BoundQuery.h"

namespace orvex::views {

// The first item of the games grid's filters: no filter of that kind.
inline constexpr const char* kAllPlayersItem = "<all players>";
inline constexpr const char* kAllGamesItem = "<all games>";
// The host filter's last item, which stands for the tournaments whose names
// begin with it rather than for a host country.
inline constexpr const char* kNewentItem = "Newent";

// Names the tournament list shows: not Null, and not a World Cup (the first
// nine characters "WORLD CUP", in any case); the World Cups have a view of
// their own.
bool isListedTournament(const QVariant& name);

// The tournaments of the host filter's item (index and shown text), by
// chrono, then name: item 0 every tournament; "Newent" (trimmed, any case)
// the tournaments whose names begin with it; any other item the
// tournaments of that host country (trimmed).
BoundQuery tournamentListQuery(int filterIndex, const QString& filterText);
// The names the tournament list shows for the host filter's item.
QStringList readTournamentList(db::Database& db, int filterIndex = 0,
                               const QString& filterText = {});

// The host countries the filter offers, ascending, without Null and without
// the World Cups' "WC"; nullopt for an older database whose
// [tournament players] has no host column, where the filter cannot work.
std::optional<QStringList> readHostCountries(db::Database& db);

// A tournament's row of [tournament players]. An older database's row may
// lack the host or the cup mark, which then stay Null; a missing row leaves
// everything Null.
struct TournamentRow {
    QVariant date;
    QVariant country;
    // True (-1) for a cup competition; Null or a missing row is no cup.
    bool cup = false;
    // The stored date as a date and time; invalid for a Null date.
    QDateTime day;
};
TournamentRow readTournamentRow(db::Database& db, const QString& tournament);

// The final table: position, player, games, won, drawn, lost, goals for,
// goals against and points, by position (equal positions in stored order).
std::vector<db::Row> readLeagueTable(db::Database& db, const QString& tournament);

// The games of `scores` behind a tournament's phase and player lists: every
// tournament beginning with the name when it ends in "CUP" or is Milan on
// its day (10 May 2003); otherwise that name alone. A condition for a
// where clause.
BoundQuery filterListsMatch(const QString& tournament, const QDateTime& date);

// The games the games grid lists for a tournament: every tournament
// beginning with the name when it is "MILAN" or "GRONINGEN VII" (any case,
// whatever the date) or ends in "CUP"; otherwise that name alone. A
// condition for a where clause.
BoundQuery gamesMatch(const QString& tournament);

// Team A, Team B, A, B and Extra of the tournament's games in the order
// they were entered, narrowed to one phase and to one player (either side)
// when those are not empty.
BoundQuery tournamentGamesQuery(const QString& tournament, const QString& player,
                                const QString& phase);
std::vector<db::Row> readTournamentGames(db::Database& db, const QString& tournament,
                                         const QString& player, const QString& phase);

// The items of the games grid's two filters, their first items included:
// the phases in the order they were played; the players, every spelling
// of the home sides (case and blanks counting), then every spelling of the
// away sides that the list does not hold in the very same spelling.
struct FilterLists {
    QStringList phases;
    QStringList players;
};
FilterLists readFilterLists(db::Database& db, const QString& tournament, const QDateTime& date);

// Tournament and player of every first place, by chrono (equal chrono in
// stored order).
std::vector<db::Row> readTournamentWinners(db::Database& db);

// The caption line over the table: T - held in <country> on <date>, a Null
// country or date adding nothing.
QString tournamentCaption(const QString& tournament, const QVariant& country, const QVariant& date);
// A stored [date] in its default text form: the locale's short date, and
// the time of day only when one is stored; Null gives an empty text.
QString storedDateText(const QVariant& date);

// The league table of one round of a special tournament's panel (position,
// player, games, won, drawn, lost, goals for, goals against, points, in
// stored order); an empty query for a round that was not a league.
BoundQuery roundTableRead(const engine::SpecialRound& round);
// The games of one round of a special tournament's panel: Team A, Team B,
// A, B and Extra, in the order they were entered.
BoundQuery roundGamesRead(const engine::SpecialTournament& tournament,
                          const engine::SpecialRound& round);
// The rows of those two reads; a round that was not a league has no table
// rows.
std::vector<db::Row> readRoundTable(db::Database& db, const engine::SpecialRound& round);
std::vector<db::Row> readRoundGames(db::Database& db, const engine::SpecialTournament& tournament,
                                    const engine::SpecialRound& round);

}  // namespace orvex::views

#pragma once
// What the Tournaments view reads, as plain functions of the names and
// dates it is given: the queries of the tournament list, of a tournament's
// games and filter lists, and of the special tournaments' rounds, and the
// texts it builds from the rows. The view runs them; they touch no window.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "engine/TournamentNames.h"

namespace orvex::views {

// A query with its bound values, in order.
struct BoundQuery {
    QString sql;
    QVariantList params;
};

// Names the tournament list shows: not Null, and not a World Cup (the first
// nine characters, upper-cased, "WORLD CUP"); the World Cups have a view of
// their own.
bool isListedTournament(const QVariant& name);

// The tournaments of the host filter's item (index and shown text), by
// chrono, then name: item 0 every tournament; "Newent" (trimmed, any case)
// the tournaments whose names begin with it; any other item the
// tournaments of that host country (trimmed).
BoundQuery tournamentListQuery(int filterIndex, const QString& filterText);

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

}  // namespace orvex::views

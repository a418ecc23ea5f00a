#pragma once
// The figures of one country that the Country Stats view shows, and its
// players, read from rankings, tables, scores and added_players without a
// window.

#include <QString>
#include <QStringList>
#include <array>

#include "platform/db/Database.h"

namespace orvex::views {

struct CountryFigures {
    qint32 players = 0;  // rows of rankings from the country
    qint32 active = 0;
    qint32 topTen = 0;
    QString highest;  // ranking positions and average, as shown
    QString lowest;
    QString average;
    qint32 games = 0;  // games of its players, a game between two of them twice
    // Games against players of other countries only.
    qint32 played = 0;
    qint32 won = 0;
    qint32 drawn = 0;
    qint32 lost = 0;
    qint32 goalsFor = 0;
    qint32 goalsAgainst = 0;
    qint32 clean = 0;
    qint32 noGoals = 0;
    qint32 scoredDouble = 0;
    qint32 concededDouble = 0;
};

// The figures of country in the monthly column month (LatestRankMonth);
// activeOnly (optRankingFilter 1) ranks and averages active players only.
// A country without players gives only players 0. A failed query raises
// db::Error.
CountryFigures countryFigures(db::Database& db, const QString& country, const QString& month,
                              bool activeOnly);

// The country's players by name, bare names.
QStringList countryPlayers(db::Database& db, const QString& country);

// The 18 value cells of grdCountryStats for a country with players.
std::array<QString, 18> countryStatLines(const CountryFigures& f);

}  // namespace orvex::views

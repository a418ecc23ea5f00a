#pragma once
// The VS The World window's reads: a player's results against the players
// of each country, sorted by points per game, and his games against the
// players of one country.

#include <QStringList>
#include <vector>

#include "platform/db/Database.h"

namespace orvex::windows {

// One country's row of the table, before numbering.
struct VsCountryRow {
    QString country;
    qint32 games = 0;
    qint32 won = 0;
    qint32 drawn = 0;
    qint32 lost = 0;
    qint32 goalsFor = 0;
    qint32 goalsAgainst = 0;

    // (3 W + D) / Games, "0.00".
    QString ppg() const;
    // The ten cells, "#" empty.
    QStringList cells() const;
};

// The countries of rankings in the order they first appear; a Null
// country is none.
QStringList vsCountries(db::Database& db);
// The player's results per country, in the order of countries, countries
// he never met left out, then sorted by points per game, highest first
// (stable: equal ppg keep the countries' order).
std::vector<VsCountryRow> vsCountryTable(db::Database& db, const QString& player,
                                         const QStringList& countries);
// The player's games against the players of one country: Team A, Team B,
// A, B, Tournament.
std::vector<QStringList> vsCountryGames(db::Database& db, const QString& player,
                                        const QString& country);

}  // namespace orvex::windows

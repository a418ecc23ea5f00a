#pragma once
// What the main window reads when it fills the player and ranking views'
// lists at load: the countries, the columns the month list comes from, and
// the players. Each read takes the database and returns plain texts; a query
// that fails raises db::Error. The tournament list and its host filter come
// from the Tournaments view's own reads (views/tournaments/reads). Nothing
// here touches a window.

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/Database.h"

namespace orvex::mainwindow {

// The countries of `rankings`, ascending, without Null.
QStringList readRankingCountries(db::Database& db);

// The column names of `rankings` in the table's order.
QStringList readRankingColumns(db::Database& db);

// A player with his country (an empty text for Null), in the order of
// arrPlayers.
struct ListedPlayer {
    QString name;
    QString country;
};
std::vector<ListedPlayer> readListedPlayers(db::Database& db);

}  // namespace orvex::mainwindow

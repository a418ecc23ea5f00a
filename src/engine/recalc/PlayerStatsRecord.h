#pragma once
// One player's statistics: a row of added_players in memory. The
// recalculation fills it (engine/Recalculation.h); the views read it back.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "platform/db/Database.h"

namespace orvex::engine {

struct PlayerStatsRecord {
    QString name;
    qint16 tournplayed = 0;
    qint16 wcplayed = 0;
    // No column of its own. Computed: all the player's games. Read back:
    // won + drawn + lost (the listed games).
    qint32 gamesplayed = 0;
    qint16 won = 0;
    qint16 drawn = 0;
    qint16 lost = 0;
    // A career's goals can pass 32767: 32-bit, never wrapped.
    qint32 gfor = 0;
    qint32 gagainst = 0;
    qint16 tournwon = 0;
    qint16 rankpoints = 0;
    qint16 rankpos = 0;
    qint16 rankposlimit = 0;
    QString easy1;
    QString easy2;
    QString easy3;
    QString hard1;
    QString hard2;
    QString hard3;
    qint16 opponentno = 0;
    qint16 opponentcountryno = 0;
    QString mostfrequent;
    qint16 mostfrequentgames = 0;
    qint16 clean = 0;
    qint16 nogoal = 0;
    QString results;
    qint16 easiestfor = 0;
    qint16 hardestfor = 0;
    qint16 doublescored = 0;
    qint16 doubleconceded = 0;
    QString lasttournament;
    double activityrating = 0.0;
    qint16 goldmedals = 0;
    qint16 silvermedals = 0;
    qint16 bronzemedals = 0;
    QString biggestwin;
    QString biggestdefeat;

    bool operator==(const PlayerStatsRecord&) const = default;
};

// The stored row of one player (name matched without regard to case, bound
// as a parameter); nullopt when added_players has no row for him. Null
// numbers read as 0, Null texts as empty texts; gamesplayed is won + drawn +
// lost. Database errors (no added_players table) reach the caller.
std::optional<PlayerStatsRecord> readPlayerStatsRecord(db::Database& conn, const QString& name);
// The record of one added_players row whose columns field gives by name,
// with the conversions above (code that reads many rows at once).
PlayerStatsRecord playerStatsRecordFrom(const std::function<QVariant(const char* column)>& field);

}  // namespace orvex::engine

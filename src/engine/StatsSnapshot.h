#pragma once
// What the statistics recalculation reads of the tournament database, read
// once: every game, standing, listed tournament and rankings row, with names
// and tournaments interned as small integer keys. The per-player figures
// (PlayerStats.h) and the record holders (MiscRecords.h) are computed from
// it without another query per player.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "engine/KeyTable.h"
#include "platform/db/Database.h"

namespace orvex::engine {

// A game as the statistics read it, kept small: the statistics walk every
// player's games several times. The spellings of its names stand apart
// (GameSpellings), since only a few texts need them.
struct Game {
    int teamA = -1;  // name key, -1 for Null
    int teamB = -1;
    int tournament = -1;  // tournament key
    bool hasA = false;    // goals known
    bool hasB = false;
    double a = 0;  // goals of [TEAM A]
    double b = 0;
    bool scored() const { return hasA && hasB; }
};

// The names of a game as it spells them: indexes of spellings in the key
// tables.
struct GameSpellings {
    int teamA = -1;
    int teamB = -1;
    int tournament = -1;
};

struct Standing {
    int tournament = -1;
    std::optional<double> p;
};

struct ListedTournament {
    QString name;
    QString date;  // as stored; empty for Null
    bool hasDate = false;
};

struct RankingsRow {
    QString player;
    int key = -1;
    QVariant country;
    QVariant address;
};

// One player's (name key's) games and standings.
struct PlayerData {
    std::vector<int> asA;  // game indices in id order
    std::vector<int> asB;
    std::vector<Standing> standings;  // in stored order
};

struct StatsSnapshot {
    // Reads the database; arrPlayers is the player list with its final
    // empty element (LoadPlayerNames).
    StatsSnapshot(db::Database& conn, const QStringList& arrPlayers);

    // The player's games and standings; null for a name without any.
    const PlayerData* dataOf(int key) const {
        return key >= 0 && key < static_cast<int>(players.size())
                   ? &players[static_cast<size_t>(key)]
                   : nullptr;
    }
    const Game& game(int index) const { return games[static_cast<size_t>(index)]; }
    const QString& nameA(const Game& g) const { return names.spelling(spellingsOf(g).teamA); }
    const QString& nameB(const Game& g) const { return names.spelling(spellingsOf(g).teamB); }
    const QString& tournamentName(const Game& g) const {
        return tournaments.spelling(spellingsOf(g).tournament);
    }
    // The rows of [tournament players] that name the game's tournament: a
    // listed game counts once for each.
    int listedCount(const Game& g) const {
        return g.tournament >= 0 ? listedCounts[static_cast<size_t>(g.tournament)] : 0;
    }

    const GameSpellings& spellingsOf(const Game& g) const {
        return gameSpellings[static_cast<size_t>(&g - games.data())];
    }

    KeyTable names;
    KeyTable tournaments;
    std::vector<Game> games;
    std::vector<GameSpellings> gameSpellings;  // by game
    std::vector<PlayerData> players;           // by name key
    std::vector<RankingsRow> rankings;

    // Per tournament key: rows of [tournament players] naming it, those of
    // them held after the cutoff day, and the rows themselves.
    std::vector<int> listedCounts;
    std::vector<int> recentCounts;
    std::vector<std::vector<ListedTournament>> listed;

    // Per name key: the countries of its rankings rows, and the newest
    // month's value of its first rankings row.
    std::vector<std::vector<int>> countries;  // country keys, -1 for Null
    KeyTable countryKeys;
    std::vector<std::optional<QVariant>> points;
    std::vector<double> allPoints;     // every rankings row's value, ascending
    std::vector<double> activePoints;  // the active players' values, ascending
    // Whether rankings has a monthly column: without one there is no
    // ranking and no last year to count games in.
    bool hasMonth = false;

    QStringList arrPlayers;
    std::vector<int> arrKeys;  // name key of each element of arrPlayers
    // By name key: the elements of arrPlayers but the final one that name it.
    std::vector<std::vector<int>> arrPositions;
    std::vector<int> worldCupKeys;  // World Cup I to VI
    // By tournament key: whether its name begins with "World Cup ", in
    // any letter case.
    std::vector<char> worldCupNamed;
    int orvexCupKey = -1;  // World Cup V's cup
};

// A goal sum as the database's SUM gives it and NumberOrZero takes it, held
// at the ends of the 32-bit range rather than wrapped.
qint32 wholeSum(double sum);

}  // namespace orvex::engine

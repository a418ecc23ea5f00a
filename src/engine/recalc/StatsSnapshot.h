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
#include <span>
#include <utility>
#include <vector>

#include "engine/KeyTable.h"
#include "platform/db/Database.h"

namespace orvex::engine {

// One game as one of its two players saw it. Each player's games stand
// together in memory: the statistics walk a player's games several times,
// and they would otherwise lie spread over all the games of his years.
struct PlayedGame {
    int game = -1;        // the game's number in id order, for its spellings
    int opponent = -1;    // name key, -1 for Null
    int tournament = -1;  // tournament key
    bool hasOwn = false;  // goals known
    bool hasOther = false;
    double own = 0;    // his goals
    double other = 0;  // the opponent's
    bool scored() const { return hasOwn && hasOther; }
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

// One player's (name key's) games and standings. His games are those of
// StatsSnapshot::played from first: as Team A up to middle, then as Team B
// up to end, each in id order.
struct PlayerData {
    size_t first = 0, middle = 0, end = 0;
    std::vector<Standing> standings;  // in stored order
};

// Lists of numbers by key, laid out one after the other.
class KeyedLists {
  public:
    KeyedLists() = default;
    // The values of each key in the order of the pairs (key, value).
    KeyedLists(int keys, const std::vector<std::pair<int, int>>& pairs);
    std::span<const int> of(int key) const {
        if (key < 0 || key + 1 >= static_cast<int>(start_.size())) return {};
        const size_t from = start_[static_cast<size_t>(key)];
        return {values_.data() + from, start_[static_cast<size_t>(key) + 1] - from};
    }

  private:
    std::vector<size_t> start_;
    std::vector<int> values_;
};

struct StatsSnapshot {
    // Reads the database; arrPlayers is the player list with its final
    // empty element (LoadPlayerNames).
    StatsSnapshot(db::Database& conn, const QStringList& arrPlayers);
    // The players' game ranges point into played.
    StatsSnapshot(const StatsSnapshot&) = delete;
    StatsSnapshot& operator=(const StatsSnapshot&) = delete;

    // The player's games and standings; null for a name without any.
    const PlayerData* dataOf(int key) const {
        return key >= 0 && key < static_cast<int>(players.size())
                   ? &players[static_cast<size_t>(key)]
                   : nullptr;
    }
    std::span<const PlayedGame> gamesAsA(const PlayerData& d) const {
        return {played.data() + d.first, d.middle - d.first};
    }
    std::span<const PlayedGame> gamesAsB(const PlayerData& d) const {
        return {played.data() + d.middle, d.end - d.middle};
    }
    // The game's names as it spells them.
    const QString& nameA(const PlayedGame& g) const { return names.spelling(spellingsOf(g).teamA); }
    const QString& nameB(const PlayedGame& g) const { return names.spelling(spellingsOf(g).teamB); }
    const QString& tournamentName(const PlayedGame& g) const {
        return tournaments.spelling(spellingsOf(g).tournament);
    }
    // The rows of [tournament players] that name the game's tournament: a
    // listed game counts once for each.
    int listedCount(const PlayedGame& g) const {
        return g.tournament >= 0 ? listedCounts[static_cast<size_t>(g.tournament)] : 0;
    }
    const GameSpellings& spellingsOf(const PlayedGame& g) const {
        return gameSpellings[static_cast<size_t>(g.game)];
    }

    KeyTable names;
    KeyTable tournaments;
    std::vector<PlayedGame> played;            // every game twice, by player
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
    KeyedLists countries;  // country keys, -1 for Null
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
    KeyedLists arrPositions;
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

#pragma once
// The games window's reads: one player's games (home, away, equal teams,
// all), or a country's games against players of other countries, in the
// window's six orders. The web export reads a player's home, away and
// equal-teams games through the same reads, so that his page lists what
// the window lists.

#include <QStringList>
#include <vector>

#include "platform/db/Database.h"
#include "reads/StatementCache.h"

namespace orvex::windows {

enum GamesMode : qint16 {
    kHomeGames = 1,
    kAwayGames = 2,
    kEqualTeamsGames = 3,
    kAllGames = 4,
    kGamesVsOtherCountries = 5,
};

// The columns of a games row (grdGames): "#", Team A, Team B, A, B, Dif,
// Tournament, then the sort keys of modes 4 and 5: Player, Opponent, Goals
// for, Goals against, Goal Difference, Chrono.
inline constexpr int kGamesColumns = 13;

// A player's home, away and equal-teams games (modes 1, 2 and 3), as rows
// of the mode.
struct PlayerGames {
    std::vector<QStringList> home;
    std::vector<QStringList> away;
    std::vector<QStringList> equalTeams;
};

// The games of one database, its statements kept between reads.
class GamesReads {
  public:
    explicit GamesReads(db::Database& db) : statements_(db) {}

    // The rows of a fill before numbering: the 13 columns with column 0
    // empty, in the order the window shows them: modes 1 to 3 in query
    // order, modes 4 and 5 in the order of their passes, then sorted
    // (stably) by the order's key column. Only games of tournaments listed
    // in [tournament players] count. order is the index of the window's
    // order list, 0 to 5.
    std::vector<QStringList> rows(const QString& name, qint16 mode, int order);
    // The rows of modes 1, 2 and 3 at once, each as rows() gives it: the
    // equal-teams games are those of the first two that were played in a
    // tournament with equal teams, so both sides are read once.
    PlayerGames playerGames(const QString& name, int order);

  private:
    struct SideGame {
        QStringList row;
        bool equalTeams;
    };
    // The games of modes 1 to 3 in which name is the home (or the away)
    // side, in the order's SQL order.
    std::vector<SideGame> side(const QString& name, bool home, int order);
    void appendPass(std::vector<QStringList>& rows, const QString& sql, const QVariantList& params,
                    bool home);
    // Mode 5: the games in which a player of country, as Team A (then as
    // Team B), met a player of another country, each listed once for every
    // pair of their rankings rows (and row of the tournament in
    // [tournament players]), as a join of those tables lists it: each pass
    // in the order of the games' ids, then sorted (stably) by the order's
    // key column.
    std::vector<QStringList> countryRows(const QString& country, int order);
    reads::StatementCache statements_;
};

// One read of the rows above.
std::vector<QStringList> gamesRows(db::Database& db, const QString& name, qint16 mode, int order);

}  // namespace orvex::windows

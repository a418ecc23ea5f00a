#pragma once
// The positions window's read: where a player finished in each tournament
// he played, oldest first. The web export lists a player's tournaments on
// his page through the same read.

#include <QStringList>
#include <vector>

#include "platform/db/Database.h"
#include "reads/StatementCache.h"

namespace orvex::windows {

// The columns of a positions row (grdPos): the tournament, the place as the
// list shows it ("3 / 16"), then the position and the number of players
// alone, which feed the graph.
enum PositionsColumn { kPosTournament = 0, kPosPlace = 1, kPosPosition = 2, kPosPlayers = 3 };

// The positions of one database, its statement kept between reads.
class PositionsReads {
  public:
    explicit PositionsReads(db::Database& db) : statements_(db) {}
    // One row per standing of the player in a tournament that
    // [tournament players] lists, in the tournaments' order; a Null shows
    // as an empty text.
    std::vector<QStringList> rows(const QString& player);

  private:
    reads::StatementCache statements_;
};

std::vector<QStringList> positionRows(db::Database& db, const QString& player);

}  // namespace orvex::windows

#pragma once
// The Player Stats view's reads and texts: a player's stored statistics
// (his row of added_players), the 28 value cells beside the grid's labels
// and the header's caption. The view fills its grid from them, and the web
// export writes a player's page from the same cells, so that the page
// shows what the view shows.

#include <QHash>
#include <QString>
#include <array>

#include "engine/recalc/PlayerStatsRecord.h"
#include "platform/db/Database.h"

namespace orvex::views {

inline constexpr int kPlayerStatsRows = 28;

// The row labels of grdPlayerStats, row k first.
const std::array<const char*, kPlayerStatsRows>& playerStatsLabels();

// What a value cell and the header show while no player with games is on show.
inline const QString kNoPlayer = QStringLiteral("<no player>");
inline const QString kNoPlayerSelected = QStringLiteral("< no player selected >");

// The stored statistics of a player as the view shows them: the first row
// of added_players whose name matches (in any letter case), games per month
// kept to two decimals as the "00.00" pattern rounds them, no medals. Zeros
// and empty texts when he has no row or the statistics were never computed.
engine::PlayerStatsRecord LoadPlayerRecord(db::Database& db, const QString& name);

// Every player's stored statistics read at once, for code that shows many
// players (the web export): find() gives, name by name, the record that
// LoadPlayerRecord gives.
class PlayerRecords {
  public:
    explicit PlayerRecords(db::Database& db);
    engine::PlayerStatsRecord find(const QString& name) const;

  private:
    QHash<QString, engine::PlayerStatsRecord> byName_;  // folded name, first row
};

// "30 (25%)": the count and its share of total, total at least 1.
QString FormatCountWithPercent(qint32 total, qint32 count);
// The 28 value cells of a player with games.
std::array<QString, kPlayerStatsRows> statLines(const engine::PlayerStatsRecord& p);
// What column 1 of the grid shows for a record: its statistics, or
// "<no player>" in every cell when he has no games.
std::array<QString, kPlayerStatsRows> playerStatsCells(const engine::PlayerStatsRecord& p);
// The header bar's caption for a player with games: his name with his
// position (among active players when optRankingFilter is 1) and points.
QString headerCaption(const engine::PlayerStatsRecord& p, qint16 optRankingFilter);

}  // namespace orvex::views

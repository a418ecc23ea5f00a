#pragma once
// The candidates of the fantasy league, read without a window: every
// player, one country's players, or the top or bottom of the newest month's
// ranking.

#include <QString>
#include <optional>
#include <vector>

#include "platform/db/Database.h"

namespace orvex::views {

struct FantasyCandidate {
    QString player;
    QString country;  // empty for a Null
};

// The candidates for a filter item of cmbFantasyCountry: none lists every
// player by name; a text starting with "-" lists every country's players,
// by the newest month's points highest first ("Top") or lowest first
// ("Bottom"), cut after 20 ("20") or 10 ("10") with the ties of the last
// kept; any other text names a country, whose players come by name. A
// failed query raises db::Error.
std::vector<FantasyCandidate> readFantasyCandidates(db::Database& db,
                                                    const std::optional<QString>& filter);

}  // namespace orvex::views

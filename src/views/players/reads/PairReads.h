#pragma once
// The head-to-head analysis of the Find Pair view, without a window: the
// pair's caption with both ranking positions, their games in game order
// and the eleven result lines.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "platform/db/Database.h"

namespace orvex::views {

struct PairAnalysis {
    // "P1 (#pos1) vs P2 (#pos2) ", with " * personality crisis *" for one
    // player against himself.
    QString caption;
    bool samePlayer = false;
    // One row per game: "#", "Team A", "Team B", "A", "B", "Tournament".
    std::vector<std::array<QString, 6>> games;
    // The eleven lines of the results list; none when the two never met
    // (or for one player against himself).
    QStringList results;
};

// P1 and P2 as they stand in arrPlayers; latestRankMonth the newest monthly
// column ("0000" when there is none). A failed query raises db::Error.
PairAnalysis analysePair(db::Database& db, const QString& P1, const QString& P2,
                         const QString& latestRankMonth);

// The form of the first player from his results against the other ("W",
// "D", "L", oldest first): the latest game weighs 9, the ninth latest 1.
int headToHeadForm(const QString& resultLetters);
// "P1" above 3, "P2" below -3, otherwise "None".
QString headToHeadVerdict(int form, const QString& P1, const QString& P2);

// The remark k (0 to 6) on player N meeting himself: its text and title.
struct Remark {
    QString text;
    QString title;
};
Remark samePlayerRemark(int k, const QString& N);

}  // namespace orvex::views

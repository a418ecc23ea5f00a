/*
 * Builds an info box text from a fixed table and the state the caller passes in. infoBoxText takes
 * the entry at the button's index, then completes entries 1 and 3 or replaces entry 4; the others
 * are returned as they stand. Nothing is kept between calls.
 */
#include "mainwindow/InfoBox.h"

namespace orvex::mainwindow {

namespace {

// By button index; the texts with a variable part are completed below.
constexpr const char* kInfoTexts[kInfoButtonCount] = {
    "Select a player from the list or type his name in the text box below and hit the '>' "
    "button to view his stats",
    // Its second sentence follows only while the tournament filter can be used.
    "Select a tournament from the list to view the final table and the results. ",
    "Select two players from the list to the left and click on the '>' button to view an "
    "analysis of their head-to-head games",
    "The minimum number of games for a player to be included in the individual record "
    "calculation is ",
    // Index 4 is chosen by the ranking filter.
    "",
    "This is a just for fun option. Select a number of players to participate in a fantasy "
    "league and click on 'start' to see their predicted results",
    "Select the WC from the left dropdown list and the phase from the right one. Use the player "
    "filter to see the game of a specific player or all of them.",
    "Select a country from the list to see the cummulative statistics of every player from it.",
};

}  // namespace

QString infoBoxText(int index, const InfoState& state) {
    // Must precede the table access, since a plain array has no bounds check of its own.
    if (index < 0 || index >= kInfoButtonCount) return {};
    QString text = QString::fromLatin1(kInfoTexts[index]);
    switch (index) {
        // The table entry already ends in a space, so the second sentence can be appended
        // directly.
        case 1:
            if (state.tournamentFilterEnabled)
                text += QStringLiteral("Use the filter to limit the tournaments displayed");
            break;
        // A gameLimit of 30 ends the text with "calculation is 30".
        case 3:
            text += QString::number(state.gameLimit);
            break;
        case 4:
            // Assigned, not appended. Only 0 selects the "All" wording; any other value gives the
            // "Only active" one.
            text =
                (state.optRankingFilter == 0
                     ? QStringLiteral("All Orvex players are included in the rankings table")
                     : QStringLiteral("Only active players are included in the rankings table")) +
                QStringLiteral(". To change this, use the 'Options' dialog");
            break;
        default:
            break;
    }
    return text;
}

// No range check is needed, because the index is only compared and never used to read the table.
QString infoButtonToolTip(int index) {
    if (index == 1 || index == 5 || index == 6)
        return QStringLiteral("Click to see info about the current frame");
    return {};
}

}  // namespace orvex::mainwindow

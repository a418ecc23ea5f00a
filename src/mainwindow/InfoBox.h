#pragma once
// The texts of the yellow info box that the views' "i" buttons open. The
// button's index is not the view's FrameIndex: index 0 is the Player Stats
// view, 4 the World Rankings view (see frmMain's title table).

#include <QString>
#include <QtGlobal>

namespace orvex::mainwindow {

// What some of the texts are completed from, read at the moment of the press.
struct InfoState {
    qint16 gameLimit = 30;
    qint16 optRankingFilter = 1;
    // cmbTournamentFilter is enabled unless its countries could not be read.
    bool tournamentFilterEnabled = true;
};

inline constexpr int kInfoButtonCount = 8;

// The text of "i" button index (0 to 7); empty for any other index.
QString infoBoxText(int index, const InfoState& state);

// The tooltip of the buttons that carry one (indexes 1, 5 and 6), empty for
// the others.
QString infoButtonToolTip(int index);

}  // namespace orvex::mainwindow

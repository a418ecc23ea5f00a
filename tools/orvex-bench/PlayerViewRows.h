#pragma once
// The benchmark's rows of the player views, as a user meets them on a
// loaded main window (offscreen unless a display is chosen): Country Stats'
// ">" for Germany and its "Games", Misc Stats' first showing and the record
// lists of "List all", the World Rankings' bar button with the animation
// off, a Find Pair analysis, and a Fantasy League of every player of a
// small sample. Each row is printed with its bound.

#include <vector>

namespace orvex::bench {

// Prints one Markdown table, the rows of each scale and then the league;
// needs a QApplication. Returns false (after a message on stderr) when a
// measurement failed or a view showed a message.
bool printPlayerViewRows(const std::vector<double>& scales, int runs);

}  // namespace orvex::bench

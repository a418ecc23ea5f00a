#pragma once
// The benchmark's rows of the Tournaments view (run offscreen unless a
// display is chosen): a tournament's page as a click on the list shows it,
// the winners panel, and a pass over every host filter.

#include <vector>

namespace orvex::bench {

// Prints one Markdown table with a row per scale; needs a QApplication.
// Returns false (after a message on stderr) when a measurement failed or
// the view showed a message.
bool printTournamentPageRows(const std::vector<double>& scales, int runs);

}  // namespace orvex::bench

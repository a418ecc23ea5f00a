#pragma once
// The benchmark's rows of the detail windows that read the most (run
// offscreen unless a display is chosen): the games window of a country's
// games against other countries (Country Stats "Games") and the record list
// window of each record statistic (Misc Stats "List all").

#include <vector>

namespace orvex::bench {

// Prints one Markdown table with a row per scale; needs a QApplication.
// Returns false (after a message on stderr) when a measurement failed.
bool printDetailWindowRows(const std::vector<double>& scales, int runs);

}  // namespace orvex::bench

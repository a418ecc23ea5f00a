#pragma once
// The benchmark's rows of the detail windows that read the most (run
// offscreen unless a display is chosen): the games window of a country's
// games against other countries (Country Stats "Games") and the record list
// window of each record statistic (Misc Stats "List all").

#include <vector>

#include "Bench.h"

namespace orvex::bench {

// Adds, for each sample, the two windows' rows, each against one read of
// every game's fields that the window reads and within its fixed bound.
// Needs a QApplication.
void detailWindowRows(const std::vector<Sample>& samples, int runs, std::vector<Row>& rows);

}  // namespace orvex::bench

#pragma once
// The benchmark's rows that need a window (run offscreen unless a display is
// chosen): the main window's slide for every view at the design size and at
// the largest size, and a large grid's fill.

#include <vector>

namespace orvex::bench {

// Prints one Markdown table per row kind; needs a QApplication. Returns
// false (after a message on stderr) when a measurement failed.
bool printWindowRows(const std::vector<double>& scales, int runs);

}  // namespace orvex::bench

#pragma once
// The program's font and the help every window gets with texts that do not
// fit, set once for the application: by the program's main and by the
// window tests' main alike, so that the tests measure what users see.

#include <QFont>

class QApplication;

namespace orvex::ui {

// The font every control writes in unless it sets its own (bold headers,
// the big title bars). The windows' sizes were made for 8-point MS Sans
// Serif; DejaVu Sans Condensed at 7.5 points (10 pixels at 96 dpi) writes the
// designs' texts in the widths they were given ("Player:" in its label of
// 495 twips, "12 / 16" in the positions window's "Pos" column), which DejaVu
// Sans at 8 points cut off. Full hinting puts every letter on whole pixels,
// so that a text is as wide on every screen as in the offscreen tests, and
// keeps it crisp at this size. DejaVu Sans stands in where the condensed
// face is missing (scripts/deps.sh installs it).
QFont programFont();

// Makes programFont() the application's font and installs the whole-text
// tooltips (platform/ui/WholeText.h).
void applyProgramLook(QApplication& app);

}  // namespace orvex::ui

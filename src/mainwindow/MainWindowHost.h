#pragma once
// frmMain's place in the start-up: the host the start-up loads, shows and
// unloads, and its registration.

namespace orvex::mainwindow {

// Makes the start-up load frmMain as the main window.
void registerMainWindow();

}  // namespace orvex::mainwindow

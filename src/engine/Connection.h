#pragma once
// The database connection of the run: `conn` and the shared recordset `rs`
// of session(), opened at start and closed when the main window unloads.

#include <QString>
#include <functional>

namespace orvex::engine {

// Opens `conn` on the file dbPath (a SQLite file in place, an Access file
// through its working copy) and makes `rs` ready; returns 0. It never
// returns when the file cannot be opened: it shows the "Critical error!"
// box with the reason and ends the program (EndProgram).
qint16 OpenDatabase();
// Closes `conn` and releases `conn` and `rs`; harmless when nothing is open.
void CloseDatabase();
// What the main window's unload handler calls.
void CloseDatabaseOnExit();

// Shows "Critical error!" with "There was an error accessing the OrvexTDB -
// closing app", a blank line and "Debug info: " & description, then ends
// the program.
[[noreturn]] void FailAccessingDatabase(const QString& description);

// Ends the program at once: no further code of it runs, no window is told.
// The hook replaces the ending (tests install one that throws); it must not
// return. An empty hook restores the default, which exits the process.
using EndProgramHook = std::function<void()>;
void setEndProgramHook(EndProgramHook hook);
[[noreturn]] void EndProgram();

}  // namespace orvex::engine

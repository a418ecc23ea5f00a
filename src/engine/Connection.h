#pragma once
// The database connection of the run, session().conn: opened at start and
// closed when the main window unloads.

#include <QString>
#include <functional>

namespace orvex::engine {

// The program's record of the database files it checked or wrote last, in
// its folder beside the settings file (platform/db/DatabaseCheck.h).
inline constexpr const char* kCheckRecordName = "OrvexStats.checked";

// Opens `conn` on the file dbPath (a SQLite file in place, an Access file
// through its working copy); returns 0. The full check
// of the file runs only when it changed since the program last checked or
// wrote it. It never returns when the file cannot be opened or is damaged:
// it shows the "Critical error!" box with the reason and ends the program
// (EndProgram).
qint16 OpenDatabase();
// Closes and releases `conn`; harmless when nothing is open.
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

#pragma once
// The start-up of the program: Main, the forced recalculation with restart,
// the database's open-file dialog, and the main window's place in the run.

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace orvex::engine {

// What the start-up needs of the main window. frmMain provides one through
// the factory; until it is registered an empty placeholder window stands in.
class MainWindowHost {
  public:
    virtual ~MainWindowHost() = default;
    virtual void load() = 0;  // the window's load handler, window still hidden
    virtual void show() = 0;  // show, not modal
    virtual bool isVisible() const = 0;
    virtual void unload() = 0;  // its unload handler (closes the database), then it is gone
};
using MainWindowFactory = std::function<std::unique_ptr<MainWindowHost>()>;
void setMainWindowFactory(MainWindowFactory factory);
MainWindowHost* currentMainWindow();  // null when none is loaded

// A host calls this at the end of its unload handler, whoever started the
// unload (its close box, the Options view's database change, the restart):
// the run ends then, unless a restart is loading a new window. The host
// object itself is destroyed later, once the event handler that unloaded it
// has returned. The start-up also notices a main window that closes without
// saying so (the application's last window closed), but the call is the
// reliable way.
void MainWindowUnloaded(MainWindowHost* host);

// The start-up sequence: settings, database, stamp decision, recalculation,
// settings saved, the main window loaded and shown after the splash.
void Main();
// Unloads the main window (shown or not; its connection closes with it),
// reopens the database, recalculates the statistics and runs the whole
// start-up again, which takes statistics recalculated without failure as
// current and saves the file's stamp. The Options view's "Force Recalc"
// calls it from the event loop, not from inside the window's own handler.
void RecalculateAndRestart();
// The open-file dialog for the database: the chosen existing file, or the
// empty text when the user cancels. owner is accepted for the callers' sake;
// the dialog is always shown without one.
QString ShowOpenDatabaseDialog(QWidget* owner = nullptr);

// Main, then the event loop until the main window unloads; the process's
// exit code. What src/app/main.cpp runs.
int RunProgram();

// Seams for tests. An empty member keeps (or restores) the built-in one.
struct StartupHooks {
    // The statistics recalculation; RecalculateStatistics() by default.
    std::function<bool()> recalculate;
    // Seconds since midnight, as the splash's minimum time reads them.
    std::function<double()> timer;
    // One short pause of the splash's wait (no window messages run in it).
    std::function<void()> pause;
};
void setStartupHooks(StartupHooks hooks);

// Destroys the main windows that unloaded; the run calls it when the event
// loop has ended, tests after each case.
void releaseMainWindows();

}  // namespace orvex::engine

#pragma once
// The two commands behind the main window's hidden bar buttons 9 and 10:
// the static web site export and the unfinished database copy.

#include <QString>

class QWidget;

namespace orvex::views {
class FrameServices;
}

namespace orvex::webexport {

// Writes the static web site into the folder "web" under the program's
// folder (created when missing): "index.html" (by newest points),
// "indexn.html" (by name), "indexc.html" (by country), "rank.html" (the
// active players) and, in its subfolder "players", one page per player of
// rankings in stored order. Each player's page is made by filling the
// Player Stats view of frame for him (so that it shows the last player
// afterwards) and the positions and games windows, which are never shown.
// owner is the window that keeps the Player Stats view's games window
// loaded; that window is unloaded. A page that cannot be written stops the
// export with a message; the pages written before it stay.
void ExportWebSite(views::FrameServices& frame, QWidget* owner);

// The unfinished copy into another database: it runs its query of the
// players with more than one standing, by latestRankMonth's points, on the
// shared recordset, reads nothing of it and closes it. It writes nothing.
void ExportToMySql(const QString& latestRankMonth);

}  // namespace orvex::webexport

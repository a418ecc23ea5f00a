#pragma once
// The two commands behind the main window's hidden bar buttons 9 and 10:
// the static web site export and the unfinished database copy. No widget
// here: the bar's command (frmMain) and the command-line tool
// orvex-webexport run the same writer, each on a folder of its own.
//
// A player's page is made from the reads the Player Stats view, the
// positions window and the games window fill from (views/players/reads,
// windows/reads), so the page shows for him what those show.

#include <QDate>
#include <QString>
#include <functional>

#include "platform/db/Database.h"

namespace orvex::webexport {

struct WebSiteOptions {
    // The site folder, created when missing: the four index pages in it,
    // the player pages in its subfolder "players".
    QString folder;
    // What the footer of every page shows.
    QString appVersion;
    QDate today;
};

struct WebSiteResult {
    // The pages of the site that the export wrote, or found holding their
    // text already, each counted once (two players whose names differ only
    // in blanks share one page).
    int pages = 0;
    // The player whose page the export reached last; empty when it made no
    // player page.
    QString lastPlayer;
    // Why the export stopped, for the user; empty when it wrote the whole
    // site or was ended by its caller.
    QString failure;
    // The caller ended it (BeforePlayer returned false).
    bool ended = false;
};

// Asked before each player's page, with the player; false ends the export
// there, the pages written before staying. The database is not read again
// after it returned false (the caller may have closed it meanwhile).
using BeforePlayer = std::function<bool(const QString& player)>;

// Writes the static web site of db: "index.html" (by newest points),
// "indexn.html" (by name), "indexc.html" (by country), "rank.html" (the
// active players) and, for every row of rankings in stored order, the
// player's page under "players". Every page is written whole and replaces
// the old one (a page that holds its text already is left as it is); the
// folder is made durable once, after the last page. A
// folder or a page that cannot be written stops the export with a failure;
// the pages written before it stay. A failing query raises db::Error.
WebSiteResult writeWebSite(db::Database& db, const WebSiteOptions& options,
                           const BeforePlayer& beforePlayer = {});

// The file of a player's page: players/<webFileName>.html in the site
// folder, whatever the name holds.
QString playerPagePath(const QString& siteFolder, const QString& player);

// The unfinished copy into another database: it runs its query of the
// players with more than one standing, by latestRankMonth's points, reads
// nothing of it and writes nothing.
void ExportToMySql(db::Database& db, const QString& latestRankMonth);

}  // namespace orvex::webexport

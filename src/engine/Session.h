#pragma once
// What the program shares for the whole run, in one owner: the connection
// `conn`, `arrPlayers` and the settings values. Code reaches them through
// session(), never through copies, so that a restart (RecalculateAndRestart)
// replaces them in one place. Reads never go through a shared result: each
// runs on a statement of its own, on the database it is given.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/db/Database.h"

namespace orvex::engine {

struct Settings {
    QString dbPath;
    qint16 optFrameAnimation = 1;
    qint16 gameLimit = 30;
    qint16 optRankingFilter = 1;
    qint16 timesRan = 0;
    qint16 optShowCountries = 1;
    QString dbStamp;
};

struct Session {
    std::unique_ptr<db::Database> conn;
    // Player names in name order, with one empty element after the last.
    QStringList arrPlayers;

    Settings settings;
    QString appVersion = QStringLiteral("3.4");
    QString appDate = QStringLiteral("24/1/2012");
    bool statsCurrent = true;

    // The program's folder with a trailing separator; tests point it at a
    // temporary folder. Empty means the executable's folder.
    QString appFolderOverride;
    // The local clock (now(), activity, the splash wait); tests pin it.
    db::Clock clock;

    db::Database& db() const;  // conn, or raises db::Error when it is not open
};

Session& session();
// The program's folder with a trailing separator: the executable's folder,
// or the session's override.
QString GetAppFolder();
// Puts a fresh session in place (tests, and a restart keeps nothing but the
// folder override and the clock).
void resetSession();

}  // namespace orvex::engine

#pragma once
// A consistent tournament database made up from a seed: players with their
// monthly ranking points, tournaments, World Cups and the special-format
// tournaments, with standings that their games decide. The program's run
// command, the tests and the benchmark use it in place of the community's
// own database.

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace orvex::sample {

struct Options {
    // Multiplies the players, the tournaments and the games of the default
    // size (about 600 players, 400 tournaments, 30,000 games). The World Cups
    // and the special tournaments keep their size; a small scale still has
    // enough players for them.
    double scale = 1.0;
    quint32 seed = 1;
    // The newest monthly ranking column; 0: the current month. Tournaments
    // are held before it; World Cups and special tournaments after it are
    // left out. From November 2001 to December 2099.
    int untilYear = 0, untilMonth = 0;
    // The day the sample is made on: the newest month's default, and no
    // tournament lies after it. Invalid: the system's date.
    QDate today = {};
};

struct Summary {
    int players = 0;
    int tournaments = 0;  // rows of [tournament players]
    int games = 0;
    int months = 0;  // monthly ranking columns
};

// Writes the database to path: to a temporary file beside it, renamed into
// place at the end, so that a failure leaves whatever stood at path as it
// was. Replaces an existing file (the command-line tool asks first). The same
// options give the same file, byte for byte. Raises std::invalid_argument for
// bad options and std::runtime_error (db::Error) when the file cannot be
// written.
Summary generate(const QString& path, const Options& options);

}  // namespace orvex::sample

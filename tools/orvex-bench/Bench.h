#pragma once
// The benchmark's common parts: timing, the samples it measures on, and the
// table it prints. Each group of rows measures one part of the program and
// adds its rows; a row compares what it measured with its floor (what the
// same data costs at the least) or with a fixed bound.

#include <QString>
#include <functional>
#include <vector>

#include "SampleDb.h"

namespace orvex::bench {

// The samples' newest month: their games end there.
constexpr int kSampleYear = 2012;
constexpr int kSampleMonth = 1;

// A generated sample, made once per scale.
struct Sample {
    double scale = 1;
    QString path;
    sample::Summary summary;
};

struct Row {
    QString what;
    QString scale;
    int players = 0;
    int games = 0;
    QString measured;  // the figure with its unit
    QString floor;     // empty when the bound is fixed
    QString ratio;     // measured / floor
    QString bound;
    bool within = true;
    // False where the bound is printed for information only (the figure is
    // of another scale than the one the bound is set for, or the row has no
    // bound): the within column then shows "-".
    bool judged = true;
};

// A row of a sample's scale and size.
Row sampleRow(const Sample& s, const QString& what);
// A row without a verdict; bound is what the figure is to be read against.
Row informationRow(const Sample& s, const QString& what, const QString& measured,
                   const QString& bound = QStringLiteral("information"));

// Rows added sample by sample, the same kinds in the same order for each,
// moved into rows kind by kind: each kind's rows stand together, one per
// scale.
void addByKind(const std::vector<std::vector<Row>>& perSample, std::vector<Row>& rows);

// The median and the slowest of a set of timings, in milliseconds.
struct Timing {
    double median = 0;
    double slowest = 0;
};

// Runs timings of what a user waits for, wall-clock milliseconds: the
// messages that action leaves behind (the repaint of what it changed) run
// inside the timing, and those that before leaves run outside it.
Timing timeAction(int runs, const std::function<void()>& before,
                  const std::function<void()>& action);
Timing timeAction(int runs, const std::function<void()>& action);

// The median of runs timings of work, wall-clock milliseconds.
double medianMs(int runs, const std::function<void()>& work);

[[noreturn]] void fail(const QString& what);

// Two pieces of work timed in turn, a b a b ..., in milliseconds of the
// process's processor time: single-threaded work measured so is steadier on
// a shared machine than by the clock on the wall, and taking the ratio pair
// by pair keeps it meaningful when the machine's speed drifts.
struct Paired {
    double a = 0, b = 0;  // medians
    double ratio = 0;     // median of a / b
};
Paired pairedMs(int runs, const std::function<void()>& a, const std::function<void()>& b);
// A file copied beside itself under a new name, for a run that writes it.
QString copyOf(const QString& path, const QString& suffix);
// Runs a program of this folder to its end: the peak memory it reports in
// MiB, or a negative number when it could not be run, failed or told none.
double peakMemoryMiB(const QString& program, const QStringList& args);

QString ms(double value);
QString times(double value);

// The rows of the engine: the recalculation against a plain read of the
// tables it reads, its growth with the data, its memory, the start-up work
// that needs no window, and the making of the tests' small sample.
void engineRows(const std::vector<Sample>& samples, int runs, std::vector<Row>& rows);

// The rows below need a QApplication; they run offscreen unless a display is
// chosen, each on a copy of the sample, and raise an error when a window
// showed a message (the figure would time the error).

// The main window's slide to each view at the design size and at the
// largest, its load and the World Rankings filled again.
void windowRows(const std::vector<Sample>& samples, int runs, std::vector<Row>& rows);
// What a user does on a loaded main window: the World Rankings' bar button
// with the animation off, Country Stats' ">" for Germany and its "Games",
// Misc Stats' first showing and its record lists, a Find Pair analysis, and
// a Fantasy League of every player of a small sample.
void playerViewRows(const std::vector<Sample>& samples, int runs, std::vector<Row>& rows);
// The Tournaments view: a tournament's page as a click on the list shows
// it, the winners panel, and a pass over every host filter.
void tournamentPageRows(const std::vector<Sample>& samples, int runs, std::vector<Row>& rows);
// A grid of the size of the largest games window filled, refilled and
// sorted.
void largeGridRows(int runs, std::vector<Row>& rows);

}  // namespace orvex::bench

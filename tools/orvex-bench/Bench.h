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
};

// The median of runs timings of work, wall-clock milliseconds.
double medianMs(int runs, const std::function<void()>& work);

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

}  // namespace orvex::bench

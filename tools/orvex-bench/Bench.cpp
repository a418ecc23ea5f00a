/*
 * Times pieces of work, builds and regroups result rows, and formats figures for the benchmark's
 * groups. Wall-clock timing serves whole actions and their pending events, while processor time
 * serves comparisons of two pieces of work. Failures here either throw std::runtime_error or, for
 * a child program's memory figure, come back as -1.
 */
#include "Bench.h"

#include <time.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace orvex::bench {

// Needs at least one run. An even count takes the upper of the two middle timings: of four, the
// third smallest.
double medianMs(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

Timing timeAction(int runs, const std::function<void()>& before,
                  const std::function<void()>& action) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        before();
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        action();
        QCoreApplication::processEvents();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

Timing timeAction(int runs, const std::function<void()>& action) {
    return timeAction(
        runs, [] {}, action);
}

void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

Row sampleRow(const Sample& s, const QString& what) {
    Row r;
    r.what = what;
    r.scale = QString::number(s.scale);
    r.players = s.summary.players;
    r.games = s.summary.games;
    return r;
}

Row informationRow(const Sample& s, const QString& what, const QString& measured,
                   const QString& bound) {
    Row r = sampleRow(s, what);
    r.measured = measured;
    r.bound = bound;
    r.judged = false;
    return r;
}

// The first sample sets how many kinds there are, and a sample with fewer rows is skipped where it
// has none. Rows {a1, b1} and {a2, b2} become a1, a2, b1, b2.
void addByKind(const std::vector<std::vector<Row>>& perSample, std::vector<Row>& rows) {
    const size_t kinds = perSample.empty() ? 0 : perSample.front().size();
    for (size_t k = 0; k < kinds; ++k)
        for (const std::vector<Row>& sample : perSample)
            if (k < sample.size()) rows.push_back(sample[k]);
}

namespace {

// Counts the processor time of all the process's threads. The nanosecond difference may be
// negative and still sums correctly: from 1.9 s to 2.1 s gives 1000 - 800 = 200 ms.
double cpuMs(const std::function<void()>& work) {
    timespec start{}, end{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

// The ratio is not the quotient of the two medians: a of 10, 20, 30 against b of 10, 10, 30 has
// medians 20 and 10, but a median ratio of 1.
Paired pairedMs(int runs, const std::function<void()>& a, const std::function<void()>& b) {
    std::vector<double> as, bs, ratios;
    for (int i = 0; i < runs; ++i) {
        as.push_back(cpuMs(a));
        bs.push_back(cpuMs(b));
        ratios.push_back(as.back() / bs.back());
    }
    return {median(as), median(bs), median(ratios)};
}

QString copyOf(const QString& path, const QString& suffix) {
    const QString copy = path + suffix;
    // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        throw std::runtime_error(QStringLiteral("cannot copy %1").arg(path).toStdString());
    return copy;
}

double peakMemoryMiB(const QString& program, const QStringList& args) {
    // A child's own count: the system's figure for a finished child starts
    // from what its parent held when it started it.
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, args);
    // Waits ten minutes at most; a program that could not start also ends here.
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    static const QRegularExpression peak(QStringLiteral("peak memory (\\d+) MiB"));
    const QRegularExpressionMatch m = peak.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

QString ms(double value) {
    // A tenth of a millisecond still tells something of a short figure.
    return QStringLiteral("%1 ms").arg(value, 0, 'f', value < 100 ? 1 : 0);
}
QString times(double value) { return QStringLiteral("%1×").arg(value, 0, 'f', 2); }

}  // namespace orvex::bench

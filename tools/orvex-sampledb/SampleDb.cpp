/*
 * Turns a set of options into a finished database file. Constructing a Generator checks the
 * options and fixes the sizes and the end of the calendar, run() fills its lists in memory, and
 * write() stores them, so the three must happen in that order. The file is built under a temporary
 * name beside the target and then renamed over it. Months travel as indexes counted from November
 * 2001, which the helpers here convert from dates and into column names.
 */
#include "SampleDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "SampleModel.h"

namespace orvex::sample {

namespace detail {

// November 2001 gives 0 and January 2002 gives 2: 2002 * 12 + 0 less 2001 * 12 + 10. Earlier
// months come out negative.
int monthIndex(int year, int month) {
    return year * 12 + month - 1 - (kFirstYear * 12 + kFirstMonth - 1);
}
int monthIndex(const QDate& d) { return monthIndex(d.year(), d.month()); }

// The reverse of monthIndex: index 2 gives 24012 + 10 + 2 = 24024, which is month 1 of 2002, so
// R0102.
QString monthColumn(int index) {
    const int absolute = kFirstYear * 12 + kFirstMonth - 1 + index;
    return QStringLiteral("R%1%2")
        .arg(absolute % 12 + 1, 2, 10, QLatin1Char('0'))
        .arg((absolute / 12) % 100, 2, 10, QLatin1Char('0'));
}

Generator::Generator(const Options& o)
    : rng(o.seed), spellings(quint64{o.seed} + 0x5EED5EEDULL), options_(o) {
    // Negated so that a NaN scale, for which the comparison is false, is refused too.
    if (!(o.scale > 0.0) || o.scale > 100.0)
        throw std::invalid_argument("The scale must be more than 0 and at most 100.");
    const QDate today = o.today.isValid() ? o.today : QDate::currentDate();
    int year = o.untilYear, month = o.untilMonth;
    // Only two zeros mean the current month; a single zero fails the range check below.
    if (year == 0 && month == 0) {
        year = today.year();
        month = today.month();
    }
    if (month < 1 || month > 12 || year * 12 + month < kFirstYear * 12 + kFirstMonth || year > 2099)
        throw std::invalid_argument(
            "The newest month must lie between November 2001 and December 2099.");
    untilIndex_ = monthIndex(year, month);
    // Tournaments are held up to the newest month, so that its ranking moves;
    // in the current month only on days already past, so that nothing lies
    // in the future of a database made today.
    lastEventMonth_ = untilIndex_;
    if (year == today.year() && month == today.month()) {
        // On the 15th the last day is 14. On the 1st it would be 0, so events stop a month
        // earlier, but not before month 0.
        lastDayOfLastMonth_ = std::min(28, today.day() - 1);
        if (lastDayOfLastMonth_ < 1) {
            lastEventMonth_ = std::max(0, untilIndex_ - 1);
            lastDayOfLastMonth_ = 28;
        }
    }
    ordinaryCount_ = std::max(6, static_cast<int>(std::lround(400.0 * o.scale)));
    const int playerCount = std::max(72, static_cast<int>(std::lround(600.0 * o.scale)));
    players.resize(static_cast<size_t>(playerCount));
}

void Generator::run() {
    makePlayers();
    makeEvents();
    size_t next = 0;
    // Needs events_ in month order, as next only moves forward. The snapshot comes after the
    // month's events so that it can reflect them.
    for (int m = 0; m <= untilIndex_; ++m) {
        while (next < events_.size() && events_[next].month() == m) runEvent(events_[next++]);
        snapshot(m);
    }
}

}  // namespace detail

using detail::Generator;

Summary generate(const QString& path, const Options& options) {
    const QFileInfo target(path);
    if (target.isDir())
        throw std::runtime_error(QStringLiteral("'%1' is a folder.").arg(path).toStdString());
    // Bad options throw here, before a file is created.
    Generator gen(options);
    gen.run();

    QString temp;
    for (int i = 0;; ++i) {
        temp = target.absoluteDir().filePath(QStringLiteral(".%1.%2-%3.tmp")
                                                 .arg(target.fileName())
                                                 .arg(QCoreApplication::applicationPid())
                                                 .arg(i));
        if (!QFileInfo::exists(temp)) break;
    }
    auto removeTemp = [&temp] {
        QFile::remove(temp);
        QFile::remove(temp + QStringLiteral("-journal"));
    };
    Summary summary;
    try {
        summary = gen.write(temp);
    } catch (...) {
        removeTemp();
        throw;
    }
    // rename() replaces the old file in one step: readers see the old
    // database or the new one, never half of one.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) !=
        0) {
        removeTemp();
        throw std::runtime_error(QStringLiteral("The sample database could not be written to '%1'.")
                                     .arg(path)
                                     .toStdString());
    }
    return summary;
}

}  // namespace orvex::sample

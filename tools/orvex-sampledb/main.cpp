// orvex-sampledb [--scale X] [--seed N] [--until YYYY-MM] [--force] FILE
// Writes a made-up tournament database for trying out and testing the program.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "SampleDb.h"

namespace {

// Returns 2, the exit status for a wrong command line, so that main can print the message and
// leave in one statement. With a null message only the help text is printed; --help uses it that
// way and ignores the 2, ending with 0.
int usage(const char* message) {
    if (message) std::fprintf(stderr, "orvex-sampledb: %s\n", message);
    std::fprintf(
        stderr,
        "usage: orvex-sampledb [--scale X] [--seed N] [--until YYYY-MM] [--force] FILE\n"
        "  --scale X        size against the default (about 600 players, 400 tournaments,\n"
        "                   30,000 games); default 1\n"
        "  --seed N         the same seed gives the same database; default 1\n"
        "  --until YYYY-MM  the newest ranking month; default the current month\n"
        "  --force          replace FILE when it exists\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();

    orvex::sample::Options options;
    bool force = false;
    QString file;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // An option that takes a value reads it with ++i, which also keeps the loop from seeing
        // the value as an argument of its own. hasValue stops that read from running past the end.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            usage(nullptr);
            return 0;
        } else if (a == QLatin1String("--force")) {
            force = true;
        } else if (a == QLatin1String("--scale")) {
            bool ok = false;
            // Without a value ok stays false, so a missing number and a malformed one end in the
            // same message.
            options.scale = hasValue ? args[++i].toDouble(&ok) : 0.0;
            if (!ok || !(options.scale > 0.0)) return usage("--scale needs a number above 0");
        } else if (a == QLatin1String("--seed")) {
            bool ok = false;
            options.seed = hasValue ? args[++i].toUInt(&ok) : 0;
            if (!ok) return usage("--seed needs a whole number from 0 to 4294967295");
        } else if (a == QLatin1String("--until")) {
            static const QRegularExpression month(QStringLiteral("^(\\d{4})-(\\d{2})$"));
            // A missing value becomes an empty string, which the pattern does not match. "2024-05"
            // gives untilYear 2024 and untilMonth 5.
            const QRegularExpressionMatch m = month.match(hasValue ? args[++i] : QString());
            if (!m.hasMatch()) return usage("--until needs a month written YYYY-MM");
            options.untilYear = m.captured(1).toInt();
            options.untilMonth = m.captured(2).toInt();
        } else if (a.startsWith(QLatin1String("--"))) {
            // Has to come after the known options. Only a double dash is caught here, so "-x" is
            // taken as the file name.
            return usage(qPrintable(QStringLiteral("unknown option %1").arg(a)));
        } else if (file.isEmpty()) {
            file = a;
        } else {
            return usage("only one FILE, please");
        }
    }
    if (file.isEmpty()) return usage("no FILE given");
    const QFileInfo info(file);
    // generate is not told about --force, so an existing file has to be turned away before the
    // call. This ends with 1, not 2, because the command line itself was well formed.
    if (info.exists() && !force) {
        std::fprintf(stderr, "orvex-sampledb: %s exists; give --force to replace it\n",
                     qPrintable(file));
        return 1;
    }

    try {
        QElapsedTimer timer;
        timer.start();
        const orvex::sample::Summary s = orvex::sample::generate(file, options);
        std::printf("%s: %d players, %d tournaments, %d games, %d ranking months (%lld ms)\n",
                    qPrintable(file), s.players, s.tournaments, s.games, s.months,
                    static_cast<long long>(timer.elapsed()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvex-sampledb: %s\n", e.what());
        return 1;
    }
    return 0;
}

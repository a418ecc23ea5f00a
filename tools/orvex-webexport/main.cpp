// orvex-webexport [--today YYYY-MM-DD] [--game-limit N] DBFILE FOLDER
// Writes the static web site of a tournament database into FOLDER: the
// same files, byte for byte, as the program's Web Export writes under
// "web" in its folder. The database is prepared as a start of the program
// prepares it: opened (an Access file through its working copy), its
// players' table brought up to date for today (--today, by default the
// local date, which the activity and the pages' footer use), and its
// statistics recalculated (with --game-limit, default 30, for the record
// holders the program shows).
//
// The command has no settings file, so nothing tells it whether the
// statistics stored in the database were made from the data as it is now:
// it takes them as not current and recalculates them every time, as the
// program does when its stamp differs and the user does not keep them.
// "Rankings.dat" is not written: it belongs in the program's folder, and
// FOLDER receives only the site's pages.
//
// Prints the number of pages and the time taken; ends with status 1 and a
// message when anything fails (2 for a wrong command line).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "FileSizeLimit.h"
#include "engine/Queries.h"
#include "engine/Session.h"
#include "engine/Settings.h"
#include "engine/Upkeep.h"
#include "engine/recalc/Recalculation.h"
#include "platform/db/AccessImport.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/TextFile.h"
#include "webexport/WebExport.h"

using namespace orvex;

namespace {

const char* const kName = "orvex-webexport";

int usage() {
    std::fprintf(stderr,
                 "usage: orvex-webexport [--today YYYY-MM-DD] [--game-limit N] DBFILE FOLDER\n");
    return 2;
}

// What the engine would show in a message box is kept for the command to
// report in its own words (the box's advice is the program's, not the
// command's); a question is never asked here, and would be answered No.
class ConsoleDialogs : public Dialogs {
  public:
    Answer message(Icon, Buttons buttons, const QString&, const QString& text) override {
        shown << text;
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::No
                                                                            : Answer::Ok;
    }
    QString openFile(const QString&, const QStringList&, const QString&) override { return {}; }
    bool shellOpen(const QString&) override { return false; }

    // The first line of the last message: what went wrong.
    QString reason() const {
        return shown.isEmpty() ? QString() : shown.last().section('\n', 0, 0);
    }

    QStringList shown;
};

struct Arguments {
    std::optional<QDate> today;
    int gameLimit = 30;
    QString database;
    QString folder;
};

// The arguments, or nullopt after printing what is wrong.
std::optional<Arguments> parse(const QStringList& args) {
    Arguments out;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--today")) {
            static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
            const QString value = i + 1 < args.size() ? args[++i] : QString();
            const QDate day = QDate::fromString(value, Qt::ISODate);
            if (!iso.match(value).hasMatch() || !day.isValid()) {
                std::fprintf(stderr, "%s: --today needs a date written YYYY-MM-DD\n", kName);
                return std::nullopt;
            }
            out.today = day;
        } else if (a == QLatin1String("--game-limit")) {
            bool ok = false;
            out.gameLimit = i + 1 < args.size() ? args[++i].toInt(&ok) : 0;
            if (!ok || out.gameLimit > 32767 || out.gameLimit < -32768) {
                std::fprintf(stderr, "%s: --game-limit needs a whole number\n", kName);
                return std::nullopt;
            }
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            std::fprintf(stderr, "%s: unknown option %s\n", kName, qPrintable(a));
            return std::nullopt;
        } else {
            positional << a;
        }
    }
    if (positional.size() != 2) return std::nullopt;
    out.database = positional[0];
    out.folder = positional[1];
    return out;
}

// The folders the command makes for the site, taken away again when it
// fails before it wrote a page in them: a failed run leaves no empty
// folder behind. A folder that holds anything stays.
class NewFolders {
  public:
    NewFolders() = default;
    NewFolders(const NewFolders&) = delete;
    NewFolders& operator=(const NewFolders&) = delete;
    ~NewFolders() {
        for (auto it = made_.crbegin(); it != made_.crend(); ++it) QDir().rmdir(*it);
    }

    // Makes path and the folders above it that are missing.
    bool make(const QString& path) {
        QStringList missing;
        for (QString at = QDir::cleanPath(QDir(path).absolutePath()); !QFileInfo::exists(at);
             at = QFileInfo(at).path())
            missing.prepend(at);
        for (const QString& folder : std::as_const(missing)) {
            if (!QDir().mkdir(folder)) return false;
            made_ << folder;
        }
        return QFileInfo(path).isDir();
    }
    void keep() { made_.clear(); }

  private:
    QStringList made_;
};

int fail(const QString& what) {
    std::fprintf(stderr, "%s: %s\n", kName, qPrintable(what));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    tools::reportWritesPastTheFileSizeLimit();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.contains(QLatin1String("-h")) || args.contains(QLatin1String("--help"))) {
        usage();
        return 0;
    }
    const std::optional<Arguments> a = parse(args);
    if (!a) return usage();

    ConsoleDialogs dialogs;
    Dialogs::setCurrent(&dialogs);
    QElapsedTimer elapsed;
    elapsed.start();

    engine::setBuiltInValues();
    engine::Session& s = engine::session();
    // The day the upkeep counts activity to and the footer shows; noon, so
    // that no time zone makes it another day.
    if (a->today) {
        const QDateTime now(*a->today, QTime(12, 0));
        s.clock = [now] { return now; };
    }
    s.settings.dbPath = a->database;
    s.settings.gameLimit = static_cast<qint16>(a->gameLimit);

    double recalculated = 0;
    NewFolders folders;
    try {
        // The database is opened before anything is made, so that a file
        // that is not there or is no database leaves no folder behind; the
        // folder is made before the database is written, so that a site
        // that cannot be written leaves the database untouched.
        s.conn = db::openDatabaseFile(a->database);
        if (s.clock) s.conn->setClock(s.clock);
        const QString players = text::pathIn(a->folder, QStringLiteral("players"));
        if (!folders.make(players))
            return fail(QStringLiteral("the folder %1 could not be created")
                            .arg(QDir::toNativeSeparators(players)));
        if (!engine::RunRankingsUpkeep(*s.conn))
            return fail(
                QStringLiteral("%1: %2 No page was written.").arg(a->database, dialogs.reason()));
        engine::LoadPlayerNames(s);
        QElapsedTimer recalc;
        recalc.start();
        engine::recalculateStatistics(*s.conn, s.arrPlayers, a->gameLimit);
        recalculated = static_cast<double>(recalc.elapsed()) / 1000.0;

        const QDate today = s.clock ? s.clock().date() : QDate::currentDate();
        QElapsedTimer writing;
        writing.start();
        const webexport::WebSiteResult site =
            webexport::writeWebSite(*s.conn, {a->folder, s.appVersion, today});
        if (!site.failure.isEmpty()) return fail(site.failure);
        folders.keep();
        std::printf(
            "%s: %d pages written into %s in %.3f s (statistics recalculated in %.3f s, "
            "site written in %.3f s)\n",
            kName, site.pages, qPrintable(QDir::toNativeSeparators(a->folder)),
            static_cast<double>(elapsed.elapsed()) / 1000.0, recalculated,
            static_cast<double>(writing.elapsed()) / 1000.0);
    } catch (const db::Error& e) {
        return fail(QStringLiteral("%1: the web site could not be written: %2%3")
                        .arg(a->database, e.message(), tools::fileSizeLimitNote(e.code())));
    } catch (const std::exception& e) {
        return fail(QStringLiteral("%1: the web site could not be written: %2")
                        .arg(a->database, QString::fromUtf8(e.what())));
    }
    s.conn.reset();
    return 0;
}

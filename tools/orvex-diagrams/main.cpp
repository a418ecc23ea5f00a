// orvex-diagrams DBFILE FOLDER
// Draws the eight diagrams the diagram viewer shows (the Groningen VII
// phases and the World Cup I and II trees) from a tournament database, as
// the viewer draws them, and writes them into FOLDER as GR7R1.png ...
// WC2PLOUT.png in sixteen colours. An Access file is read through its
// SQLite working copy, made or refreshed first.

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

#include "platform/db/AccessImport.h"
#include "platform/db/Database.h"
#include "windows/diagrams/DiagramPicture.h"
#include "windows/reads/DiagramReads.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: orvex-diagrams DBFILE FOLDER\n");
    return 2;
}

// The picture replaces a file of that name whole, or leaves it as it was.
bool save(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        !orvex::windows::sixteenColours(picture).save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "orvex-diagrams: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures need fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 &&
        (args[0] == QLatin1String("-h") || args[0] == QLatin1String("--help"))) {
        usage();
        return 0;
    }
    if (args.size() != 2 || args[0].startsWith(QLatin1Char('-'))) return usage();
    const QString path = args[0];
    const QDir folder(args[1]);
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "orvex-diagrams: cannot make the folder %s\n",
                     qPrintable(folder.path()));
        return 1;
    }

    using namespace orvex;
    try {
        const std::unique_ptr<db::Database> db = db::openDatabaseFile(path);
        bool ok = true;
        for (const QString& name : windows::diagramNames())
            ok &= save(windows::diagramPicture(*db, name),
                       folder.filePath(name + QStringLiteral(".png")));
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvex-diagrams: %s: the diagrams could not be drawn: %s\n",
                     qPrintable(path), e.what());
        return 1;
    }
}

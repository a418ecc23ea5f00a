#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace orvex::test {

QString fixturesDir() {
    QString dir = qEnvironmentVariable("ORVEX_FIXTURES");
    if (dir.isEmpty()) dir = QStringLiteral(ORVEX_SOURCE_DIR "/../shared/fixtures");
    return QDir::cleanPath(QDir(dir).absolutePath());
}

QString fixturePath(const QString& relative) { return QDir(fixturesDir()).filePath(relative); }

QString missingFixture(const QString& relative) {
    const QString path = fixturePath(relative);
    if (QFileInfo(path).isFile()) return {};
    return QStringLiteral(
               "the public fixture %1 is missing: set ORVEX_FIXTURES to the folder holding "
               "mdb/ and intl/ to run this test")
        .arg(path);
}

bool fixturesRequired() { return qEnvironmentVariableIsSet("CI"); }

QString binDir() {
    QString env = qEnvironmentVariable("ORVEX_BIN");
    if (!env.isEmpty()) return env;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
}

TempDir::TempDir() {
    if (!dir_.isValid()) throw std::runtime_error("cannot make a temporary folder");
}

std::unique_ptr<db::Database> makeDatabase(const QString& path, const QString& sql) {
    auto db = db::Database::create(path);
    if (!sql.isEmpty()) db->execute(sql);
    return db;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace orvex::test

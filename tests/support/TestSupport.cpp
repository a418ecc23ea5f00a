#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <stdexcept>

namespace orvex::test {

QString fixturesDir() {
    QString env = qEnvironmentVariable("ORVEX_FIXTURES");
    if (!env.isEmpty()) return env;
    return QStringLiteral(ORVEX_SOURCE_DIR "/../shared/fixtures");
}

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

/*
 * Keeps the single Session as a function-local static, built on first use. A reset assigns into
 * that same object, so references from session() stay valid while what they held is replaced.
 */
#include "engine/Session.h"

#include <QCoreApplication>

namespace orvex::engine {

namespace {
Session& instance() {
    static Session s;
    return s;
}
}  // namespace

Session& session() { return instance(); }

void resetSession() {
    Session& s = instance();
    // Copied out first, because the assignment below overwrites every member.
    QString folder = s.appFolderOverride;
    db::Clock clock = s.clock;
    s.conn.reset();
    s = Session{};
    s.appFolderOverride = folder;
    s.clock = clock;
}

QString GetAppFolder() {
    QString folder = instance().appFolderOverride;
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

db::Database& Session::db() const {
    if (!conn) throw db::Error(QStringLiteral("The database is not open."));
    return *conn;
}

}  // namespace orvex::engine

#include "engine/Session.h"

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
    QString folder = s.appFolderOverride;
    db::Clock clock = s.clock;
    s.rs.close();
    s.conn.reset();
    s = Session{};
    s.appFolderOverride = folder;
    s.clock = clock;
}

db::Database& Session::db() const {
    if (!conn) throw db::Error(QStringLiteral("The database is not open."));
    return *conn;
}

}  // namespace orvex::engine

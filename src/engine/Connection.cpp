#include "engine/Connection.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/Session.h"
#include "platform/db/AccessImport.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Dialogs.h"

namespace orvex::engine {

namespace {
EndProgramHook& endHook() {
    static EndProgramHook hook;
    return hook;
}
}  // namespace

void setEndProgramHook(EndProgramHook hook) { endHook() = std::move(hook); }

void EndProgram() {
    if (endHook()) endHook()();
    // Whatever the hook did, the program does not go on.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

void FailAccessingDatabase(const QString& description) {
    Dialogs::current().critical(
        QStringLiteral("Critical error!"),
        QStringLiteral(
            "There was an error accessing the OrvexTDB - closing app\r\n\r\nDebug info: ") +
            description);
    EndProgram();
}

qint16 OpenDatabase() {
    Session& s = session();
    // A connection still open (the restart opens again) is replaced.
    CloseDatabase();
    QString failure;
    try {
        // The full check runs when the file changed since this program last
        // checked or wrote it; the record of that lies beside the settings.
        db::ImportOptions options;
        options.open.fullCheck = db::FullCheck::WhenChanged;
        options.open.checkRecord = GetAppFolder() + QLatin1String(kCheckRecordName);
        std::unique_ptr<db::Database> conn = db::openDatabaseFile(s.settings.dbPath, options);
        if (s.clock) conn->setClock(s.clock);
        s.conn = std::move(conn);
        return 0;
    } catch (const db::Error& e) {
        failure = e.message();
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    FailAccessingDatabase(failure);
}

void CloseDatabase() { session().conn.reset(); }

void CloseDatabaseOnExit() { CloseDatabase(); }

}  // namespace orvex::engine

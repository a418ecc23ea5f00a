#pragma once
// Helpers shared by the tests: fresh temporary folders, the fixtures folder,
// the tools' folder, a small database built from SQL, and the titles of
// the messages shown.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "platform/db/Database.h"
#include "platform/dialogs/Dialogs.h"

namespace orvex::test {

// The public fixtures (../shared/fixtures), read in place, never copied.
QString fixturesDir();
// Where the build puts the program and its tools.
QString binDir();

// A fresh, removed-afterwards folder.
class TempDir {
  public:
    TempDir();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

  private:
    QTemporaryDir dir_;
};

// A new SQLite database at path, with the statements of sql run on it.
std::unique_ptr<db::Database> makeDatabase(const QString& path, const QString& sql = {});

QByteArray readAll(const QString& path);

// The titles of the messages shown so far, in their order.
inline QStringList messageTitles(const RecordingDialogs& dialogs) {
    QStringList titles;
    for (const auto& m : dialogs.messages) titles << m.title;
    return titles;
}

}  // namespace orvex::test

#pragma once
// A failure of the database layer, as the program reports it to the user.

#include <QString>
#include <stdexcept>

struct sqlite3;

namespace orvex::db {

// A failure of the database; what() is a readable description for the user.
class Error : public std::runtime_error {
  public:
    explicit Error(const QString& message, int code = 0)
        : std::runtime_error(message.toStdString()), code_(code) {}
    QString message() const { return QString::fromStdString(what()); }
    // SQLite's extended result code when SQLite reported the failure, else 0.
    int code() const { return code_; }

  private:
    int code_ = 0;
};

// SQLite's description of its last failure on db, or of the result code rc
// when there is no connection.
QString sqliteMessage(sqlite3* db, int rc);

}  // namespace orvex::db

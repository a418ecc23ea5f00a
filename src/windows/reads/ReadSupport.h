#pragma once
// What the detail windows' reads share: a database value as a cell shows
// it, prepared statements kept for reuse, so that a read made once per
// player (the web export makes several for every player of the database)
// prepares its SQL once, and what a pass over every game works out once for
// each spelling of a name.

#include <sqlite3.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>

#include "platform/db/Database.h"

namespace orvex::windows {

// A database value as a cell shows it: Null is an empty text.
QString cellText(const QVariant& value);

// The statements of one feature's reads on one database, prepared the
// first time their SQL is run.
class StatementCache {
  public:
    explicit StatementCache(db::Database& db) : db_(db) {}

    db::Database& database() const { return db_; }

    // One run of a cached statement: the parameters bound, the rows read
    // with next() and value(); the statement is reset when the run ends,
    // so that no read stays open after its function returns.
    class Run {
      public:
        Run(db::Statement& statement, const QVariantList& params);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        bool next() { return statement_.step(); }
        QVariant value(int column) const { return statement_.value(column); }

      private:
        db::Statement& statement_;
    };

    Run run(const QString& sql, const QVariantList& params = {});

  private:
    db::Database& db_;
    QHash<QString, std::shared_ptr<db::Statement>> statements_;
};

// What a pass over the rows of a table works out once for each spelling
// of a name as the database stores it (its text's bytes), instead of once
// for every row that holds it: a pass over the games meets each player's
// name in thousands of rows, in a handful of spellings at most.
template <class T>
class SpellingCache {
  public:
    // make: the value for a name; none: the value for a Null.
    SpellingCache(std::function<T(const QString& name)> make, T none)
        : make_(std::move(make)), none_(std::move(none)) {}

    // The value for column c of the statement's current row.
    T at(const db::Statement& statement, int c) {
        sqlite3_stmt* stmt = statement.handle();
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        if (!text) return none_;
        const int bytes = sqlite3_column_bytes(stmt, c);
        const auto found = values_.constFind(QByteArray::fromRawData(text, bytes));
        if (found != values_.cend()) return *found;
        // The key is copied: the row's text goes with the next step.
        return *values_.insert(QByteArray(text, bytes),
                               make_(QString::fromUtf8(text, static_cast<qsizetype>(bytes))));
    }

  private:
    std::function<T(const QString&)> make_;
    T none_;
    QHash<QByteArray, T> values_;
};

}  // namespace orvex::windows

#pragma once
// Prepared statements kept for reuse, so that a read made once per player
// (the web export makes several for every player of the database) prepares
// its SQL once.

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

#include "platform/db/Database.h"

namespace orvex::reads {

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

}  // namespace orvex::reads

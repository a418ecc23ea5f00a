/*
 * Runs SQL through statements prepared once and looked up by their exact text.
 */
#include "reads/StatementCache.h"

namespace orvex::reads {

StatementCache::Run::Run(db::Statement& statement, const QVariantList& params)
    : statement_(statement) {
    statement_.reset();
    statement_.bindAll(params);
}

StatementCache::Run::~Run() { statement_.reset(); }

// Runs of equal SQL share one statement: starting a second rewinds the first.
StatementCache::Run StatementCache::run(const QString& sql, const QVariantList& params) {
    std::shared_ptr<db::Statement>& statement = statements_[sql];
    if (!statement) statement = std::make_shared<db::Statement>(db_, sql);
    return Run(*statement, params);
}

}  // namespace orvex::reads

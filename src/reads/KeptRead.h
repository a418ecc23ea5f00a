#pragma once
// A read's result kept while the database stays as it was.

#include <optional>

#include "platform/db/Database.h"

namespace orvex::reads {

// The result of a read, kept while the database stays as it was
// (Database::contentVersion: no write by this connection or another, no
// change of tables or columns, no transaction rolled back) and it is asked
// for with the same key: a read that a user repeats at every showing, or
// refill, runs once. A read keeps its result on the connection it reads
// (Database::kept), under a type of its own:
//
//     struct KeptRanking : KeptRead<Asked, MonthRanking> {};
//     return db.kept<KeptRanking>().get(db, asked, [&] { return read(); });
template <class Key, class Value>
class KeptRead {
  public:
    template <class Read>
    const Value& get(db::Database& db, const Key& key, Read read) {
        const db::Database::ContentVersion now = db.contentVersion();
        if (!kept_ || !(kept_->version == now) || !(kept_->key == key)) {
            // A read that fails keeps nothing.
            kept_.reset();
            kept_.emplace(Kept{now, key, read()});
        }
        return kept_->value;
    }

  private:
    struct Kept {
        db::Database::ContentVersion version;
        Key key;
        Value value;
    };
    std::optional<Kept> kept_;
};

}  // namespace orvex::reads

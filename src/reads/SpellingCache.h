#pragma once
// What a pass over many rows works out once for each spelling of a name.

#include <sqlite3.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <utility>

#include "platform/db/Statement.h"

namespace orvex::reads {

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

    // The value for column c of the statement's current row; it stays valid
    // as long as the cache.
    const T& at(const db::Statement& statement, int c) {
        sqlite3_stmt* stmt = statement.handle();
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        if (!text) return none_;
        const int bytes = sqlite3_column_bytes(stmt, c);
        // A read in the order of an index meets one name in many rows in a
        // row: the spelling of the row before is tried first.
        Last* last = c >= 0 && c < kRemembered ? &last_[static_cast<size_t>(c)] : nullptr;
        if (last && last->value && last->spelling.size() == bytes &&
            std::memcmp(last->spelling.constData(), text, static_cast<size_t>(bytes)) == 0)
            return *last->value;
        auto found = index_.constFind(QByteArray::fromRawData(text, bytes));
        // The key is copied: the row's text goes with the next step.
        if (found == index_.cend()) {
            values_.push_back(make_(QString::fromUtf8(text, static_cast<qsizetype>(bytes))));
            found = index_.insert(QByteArray(text, bytes), &values_.back());
        }
        if (last) *last = {found.key(), *found};
        return **found;
    }

  private:
    static constexpr int kRemembered = 8;
    struct Last {
        QByteArray spelling;
        const T* value = nullptr;
    };
    std::function<T(const QString&)> make_;
    T none_;
    // The values keep their place as more are added, so that the index and
    // the remembered spellings can point at them.
    std::deque<T> values_;
    QHash<QByteArray, const T*> index_;
    std::array<Last, kRemembered> last_{};
};

}  // namespace orvex::reads

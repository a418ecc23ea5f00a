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
#include <QStringView>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace orvex::windows {

// A database value as a cell shows it: Null is an empty text.
QString cellText(const QVariant& value);

// A whole number as a cell shows it. The goals, differences and places that
// fill most cells of a long list are made once and shared, not made again
// for every row.
QString numberText(qint64 n);

// A cell's text as a number, as the grids' numeric sort reads it: the user's
// decimal separator stands for the point, and a text that is no number is
// 0. Lists sorted before they are shown sort by it, so that they come in the
// order the grid's own sort would give them.
class CellNumbers {
  public:
    CellNumbers();
    double operator()(QStringView text) const;

  private:
    QString point_;
};

// Sorts rows stably by the number of one cell of each (cell(row) gives its
// text), read as CellNumbers reads it: the grids' numeric sort, made before
// the grid is filled.
template <class Row, class Cell>
void sortByNumber(std::vector<Row>& rows, Cell cell, bool descending) {
    const CellNumbers number;
    std::vector<std::pair<double, size_t>> keys;
    keys.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) keys.emplace_back(number(cell(rows[i])), i);
    std::stable_sort(keys.begin(), keys.end(), [descending](const auto& a, const auto& b) {
        return descending ? a.first > b.first : a.first < b.first;
    });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
    rows = std::move(sorted);
}

// The result of a read, kept while the database stays as it was
// (Database::contentVersion: no write by this connection or another, no
// change of tables or columns) and it is asked for with the same key: a
// read that a user repeats at every showing, or refill, runs once.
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

}  // namespace orvex::windows

#pragma once
// Names and tournaments as small integer keys, one per name whatever its
// letter case, for the engine's reads of whole tables.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

namespace orvex::engine {

// Interns names (folded, so that every spelling of a name is one key) and
// tournament names as small integers, and keeps each distinct spelling
// once: the same few thousand names stand in hundreds of thousands of games.
class KeyTable {
  public:
    struct Interned {
        int key = -1;       // -1 for Null
        int spelling = -1;  // index of the spelling; -1 for Null
    };
    // A text given as UTF-8 bytes.
    Interned intern(const char* utf8, int size);
    Interned intern(const QString& s);
    // -1 for Null.
    int intern(const QVariant& v) { return v.isNull() ? -1 : intern(v.toString()).key; }
    // -1 for a name never interned.
    int find(const QString& s) const;
    int size() const { return static_cast<int>(ids_.size()); }
    // A spelling by its index; the empty text for -1 (Null).
    const QString& spelling(int index) const;
    int spellingCount() const { return static_cast<int>(spellings_.size()); }
    int keyOfSpelling(int index) const { return keyOfSpelling_[static_cast<size_t>(index)]; }

  private:
    Interned add(QByteArray utf8, const QString& s);

    QHash<QString, int> ids_;             // folded name -> key
    QHash<QByteArray, int> spellingIds_;  // spelling as UTF-8 -> its index
    std::vector<QString> spellings_;
    std::vector<int> keyOfSpelling_;
};

}  // namespace orvex::engine

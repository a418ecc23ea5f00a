/*
 * Gives each text two numbers: a key shared by all its case variants and an index for the exact
 * spelling. A spelling seen before is answered from its UTF-8 bytes alone, without folding.
 */
#include "engine/KeyTable.h"

#include "platform/text/CaseFold.h"

namespace orvex::engine {

KeyTable::Interned KeyTable::intern(const char* utf8, int size) {
    // The lookup borrows the caller's bytes without copying them; only a new spelling gets its own
    // copy, since the hash keeps it.
    const auto known = spellingIds_.constFind(QByteArray::fromRawData(utf8, size));
    if (known != spellingIds_.constEnd())
        return {keyOfSpelling_[static_cast<size_t>(*known)], *known};
    return add(QByteArray(utf8, size), QString::fromUtf8(utf8, size));
}

KeyTable::Interned KeyTable::intern(const QString& s) {
    QByteArray utf8 = s.toUtf8();
    const auto known = spellingIds_.constFind(utf8);
    if (known != spellingIds_.constEnd())
        return {keyOfSpelling_[static_cast<size_t>(*known)], *known};
    return add(std::move(utf8), s);
}

KeyTable::Interned KeyTable::add(QByteArray utf8, const QString& s) {
    const QString folded = text::foldCase(s);
    auto it = ids_.constFind(folded);
    // The next key is the count before the insert. In an empty table "Ann" gets key 0, spelling 0,
    // and "ANN" then key 0, spelling 1.
    const int key = it != ids_.constEnd() ? *it : static_cast<int>(ids_.size());
    if (it == ids_.constEnd()) ids_.insert(folded, key);
    const int spelling = static_cast<int>(spellings_.size());
    spellingIds_.insert(std::move(utf8), spelling);
    spellings_.push_back(s);
    keyOfSpelling_.push_back(key);
    return {key, spelling};
}

int KeyTable::find(const QString& s) const { return ids_.value(text::foldCase(s), -1); }

const QString& KeyTable::spelling(int index) const {
    static const QString none;
    return index < 0 ? none : spellings_[static_cast<size_t>(index)];
}

}  // namespace orvex::engine

#include "platform/text/CaseFold.h"

#include <QChar>
#include <algorithm>

namespace orvex::text {

namespace {

// Bytes that are no UTF-8 read as themselves above every character, so that
// they compare by their bytes and never equal a character.
constexpr char32_t kNotUtf8 = 0x110000;

inline char32_t fold(char32_t c) {
    if (c < 0x80) return c - U'A' < 26u ? c + 32 : c;
    if (c >= kNotUtf8) return c;
    return QChar::toCaseFolded(c);
}

// One character at p (before end), p moved past it.
inline char32_t readUtf8(const unsigned char*& p, const unsigned char* end) {
    const unsigned lead = *p++;
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return kNotUtf8 + lead;
    }
    const unsigned char* q = p;
    for (int i = 0; i < extra; ++i, ++q) {
        if (q == end || (*q & 0xC0) != 0x80) return kNotUtf8 + lead;
        c = (c << 6) | (*q & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kNotUtf8 + lead;
    p = q;
    return c;
}

inline char32_t readUtf16(const char16_t*& p, const char16_t* end) {
    const char16_t unit = *p++;
    if (QChar::isHighSurrogate(unit) && p != end && QChar::isLowSurrogate(*p))
        return QChar::surrogateToUcs4(unit, *p++);
    return unit;
}

// Compares the folded characters of two texts in either encoding; while
// both sides are ASCII it folds and compares units without decoding.
template <typename Unit, char32_t (*read)(const Unit*&, const Unit*)>
int compareFolded(const Unit* a, const Unit* aEnd, const Unit* b, const Unit* bEnd) {
    while (a != aEnd && b != bEnd) {
        char32_t x = *a, y = *b;
        if (x < 0x80 && y < 0x80) {
            x = fold(x), y = fold(y);
            ++a, ++b;
        } else {
            x = fold(read(a, aEnd)), y = fold(read(b, bEnd));
        }
        if (x != y) return x < y ? -1 : 1;
    }
    if (a != aEnd) return 1;
    return b != bEnd ? -1 : 0;
}

int compareViews(QStringView a, QStringView b) {
    const auto* x = reinterpret_cast<const char16_t*>(a.utf16());
    const auto* y = reinterpret_cast<const char16_t*>(b.utf16());
    return compareFolded<char16_t, readUtf16>(x, x + a.size(), y, y + b.size());
}

}  // namespace

char32_t foldCodePoint(char32_t c) { return fold(c); }

QString foldCase(QStringView s) {
    // Names are mostly ASCII: their units are folded straight into the
    // result; from the first other character on, characters are decoded.
    const auto* p = reinterpret_cast<const char16_t*>(s.utf16());
    const auto* end = p + s.size();
    QString out(s.size(), Qt::Uninitialized);
    auto* o = reinterpret_cast<char16_t*>(out.data());
    qsizetype ascii = 0;
    for (; p != end && *p < 0x80; ++p) o[ascii++] = static_cast<char16_t>(fold(*p));
    if (p == end) return out;
    out.truncate(ascii);
    out.reserve(s.size());
    while (p != end) {
        const char32_t c = fold(readUtf16(p, end));
        if (QChar::requiresSurrogates(c)) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(static_cast<char16_t>(c));
        }
    }
    return out;
}

bool sameName(QStringView a, QStringView b) { return compareViews(a, b) == 0; }

int compareNames(QStringView a, QStringView b) { return compareViews(a, b); }

int compareNamesUtf8(const char* a, qsizetype aSize, const char* b, qsizetype bSize) {
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    // The collation runs for every comparison of names in a join, a group or
    // an index: equal bytes and ASCII letters are compared without decoding.
    const qsizetype n = std::min(aSize, bSize);
    qsizetype i = 0;
    while (i < n) {
        const unsigned cx = x[i], cy = y[i];
        if (cx == cy) {
            ++i;
            continue;
        }
        if ((cx | cy) >= 0x80) {
            // From the start of the character that differs, whose bytes
            // before i are the same on both sides: after the last ASCII byte.
            while (i > 0 && x[i - 1] >= 0x80) --i;
            return compareFolded<unsigned char, readUtf8>(x + i, x + aSize, y + i, y + bSize);
        }
        const char32_t fx = fold(cx), fy = fold(cy);
        if (fx != fy) return fx < fy ? -1 : 1;
        ++i;
    }
    return aSize == bSize ? 0 : (aSize < bSize ? -1 : 1);
}

bool likeUtf8(const char* pattern, qsizetype patternSize, const char* text, qsizetype textSize,
              char32_t escape) {
    const auto* p = reinterpret_cast<const unsigned char*>(pattern);
    const auto* const pEnd = p + patternSize;
    const auto* t = reinterpret_cast<const unsigned char*>(text);
    const auto* const tEnd = t + textSize;

    enum class Kind { Character, AnyRun, AnyOne, End, Broken };
    // The pattern item at p, and where the next one starts. The escape
    // character is looked at first, so that '%' or '_' as escape stand for
    // themselves after it and are no wildcards.
    auto item = [&](const unsigned char* at, char32_t* c, const unsigned char** next) {
        if (at == pEnd) return Kind::End;
        *c = readUtf8(at, pEnd);
        if (escape != 0 && *c == escape) {
            if (at == pEnd) return Kind::Broken;
            *c = readUtf8(at, pEnd);
            *next = at;
            return Kind::Character;
        }
        *next = at;
        if (*c == U'%') return Kind::AnyRun;
        if (*c == U'_') return Kind::AnyOne;
        return Kind::Character;
    };

    // Greedy matching that remembers the latest '%': on a mismatch that '%'
    // takes one character more. Linear in the text for each '%' of the pattern.
    const unsigned char* runPattern = nullptr;
    const unsigned char* runText = nullptr;
    for (;;) {
        char32_t c = 0;
        const unsigned char* next = p;
        const Kind kind = item(p, &c, &next);
        if (kind == Kind::Broken) return false;
        if (kind == Kind::AnyRun) {
            p = runPattern = next;
            runText = t;
            continue;
        }
        if (kind == Kind::End) {
            if (t == tEnd) return true;
        } else if (t != tEnd) {
            const unsigned char* after = t;
            const char32_t x = readUtf8(after, tEnd);
            if (kind == Kind::AnyOne || fold(c) == fold(x)) {
                p = next;
                t = after;
                continue;
            }
        }
        if (!runPattern || runText == tEnd) return false;
        readUtf8(runText, tEnd);
        t = runText;
        p = runPattern;
    }
}

}  // namespace orvex::text

// The one case rule: names equal and ordered alike whether compared as
// QStrings or as the UTF-8 bytes the database's collation sees, and LIKE
// under the same rule.

#include "platform/text/CaseFold.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>

using namespace orvex;

namespace {

int sign(int x) { return (x > 0) - (x < 0); }

int compareUtf8(const QString& a, const QString& b) {
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    return text::compareNamesUtf8(x.constData(), x.size(), y.constData(), y.size());
}

bool like(const QString& pattern, const QString& value, char32_t escape = 0) {
    const QByteArray p = pattern.toUtf8(), t = value.toUtf8();
    return text::likeUtf8(p.constData(), p.size(), t.constData(), t.size(), escape);
}

TEST(CaseFold, EveryLetterFoldsAndBothEncodingsOrderAlike) {
    struct Case {
        const char* a;
        const char* b;
        int order;  // the sign of compare(a, b)
    };
    const Case cases[] = {
        {"MILAN", "Milan", 0},
        {"ÖSTERREICH", "Österreich", 0},
        {"ÉMILE DUPRÉ", "Émile Dupré", 0},
        {"ΣΩΚΡΆΤΗΣ", "σωκράτης", 0},  // final sigma folds with sigma
        {"МОСКВА", "москва", 0},
        {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", 0},  // Deseret, beyond 16 bits
        {"O'Neill", "o'neill", 0},
        {"Anna", "bob", -1},
        {"Ann", "Anna", -1},       // a prefix first
        {"_x", "Ax", -1},          // as SQLite's NOCASE: 'A' folds to 'a', after '_'
        {"Zürich", "zz", 1},       // ü after every ASCII letter
        {"öa", "ÖTZ", -1},         // folded before compared, not by the capital's bytes
        {"Straße", "STRASSE", 1},  // one character for one: ß stays ß
        {"Émile", "Emile", 1},     // accents still count
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(sign(text::compareNames(a, b)), c.order);
        EXPECT_EQ(sign(text::compareNames(b, a)), -c.order);
        EXPECT_EQ(sign(compareUtf8(a, b)), c.order);
        EXPECT_EQ(text::sameName(a, b), c.order == 0);
        EXPECT_EQ(text::foldCase(a) == text::foldCase(b), c.order == 0);
    }
}

TEST(CaseFold, FoldedTextsAsTheyRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"O'NEILL 1st", "o'neill 1st"},
        {"MÜLLER Jörg", "müller jörg"},  // ASCII first, then a letter of two bytes
        {"ÉMILE DUPRÉ", "émile dupré"},
        {"ab\U00010400CD", "ab\U00010428cd"},  // beyond 16 bits, between ASCII
    };
    for (const auto& [text, folded] : cases)
        EXPECT_EQ(text::foldCase(QString::fromUtf8(text)), QString::fromUtf8(folded)) << text;
}

TEST(CaseFold, TheShortWayOverUtf8BytesAgreesWithComparingCharacterByCharacter) {
    // Pairs that share a prefix and then differ in ASCII, in letters of two
    // bytes that share their first byte (Ö, ö, Ó), in three and four bytes,
    // and in the KELVIN SIGN, which folds to an ASCII k.
    const QStringList alphabet = {"a",      "A",      "k",          "K",          "z", "_",
                                  "Ö",      "ö",      "Ó",          "ó",          "é", "É",
                                  "\u212A", "\u20AC", "\U00010400", "\U00010428", " "};
    QRandomGenerator rng(5);
    auto word = [&] {
        QString w;
        for (int n = static_cast<int>(rng.bounded(5)); n > 0; --n)
            w += alphabet[static_cast<int>(rng.bounded(alphabet.size()))];
        return w;
    };
    for (int i = 0; i < 5000; ++i) {
        const QString prefix = word();
        const QString a = prefix + word(), b = prefix + word();
        SCOPED_TRACE(a.toStdString() + " / " + b.toStdString());
        EXPECT_EQ(sign(compareUtf8(a, b)), sign(text::compareNames(a, b)));
    }
}

TEST(CaseFold, BytesThatAreNoUtf8CompareAfterEveryCharacterAndNeverEqualOne) {
    const QByteArray bad("\xC3", 1);  // the first byte of "Ã", alone
    const QByteArray good("\xC3\x83", 2);
    const QByteArray highest("\xF4\x8F\xBF\xBF", 4);  // U+10FFFF
    EXPECT_NE(text::compareNamesUtf8(bad.constData(), bad.size(), good.constData(), good.size()),
              0);
    EXPECT_GT(
        text::compareNamesUtf8(bad.constData(), bad.size(), highest.constData(), highest.size()),
        0);
    const QByteArray other("\xFF", 1);
    EXPECT_LT(text::compareNamesUtf8(bad.constData(), bad.size(), other.constData(), other.size()),
              0);
    EXPECT_EQ(text::compareNamesUtf8(bad.constData(), bad.size(), bad.constData(), bad.size()), 0);
}

TEST(CaseFold, LikeMatchesUnderTheSameRule) {
    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
        char32_t escape = 0;
    };
    const Case cases[] = {
        {"ÖST%", "österreich", true},
        {"_sterreich", "Österreich", true},  // '_' is one character, not one byte
        {"%é%", "ÉMILE", true},
        {"world cup %", "World Cup IV", true},
        {"World Cup %", "World Cups", false},
        {"%", "", true},
        {"", "", true},
        {"", "a", false},
        {"a_", "a", false},
        {"%a%b%c", "xAyBzC", true},
        {"%a%b%c", "xaybz", false},
        {"%ab", "aab", true},  // the '%' takes one character more after a mismatch
        {"a\\%b", "a%b", true, U'\\'},
        {"a\\%b", "axb", false, U'\\'},
        {"a\\_", "a_", true, U'\\'},
        {"a\\_", "ab", false, U'\\'},
        {"a\\", "a", false, U'\\'},  // a pattern that ends in the escape matches nothing
        {"a%%", "a%", true, U'%'},   // '%' as escape stands for itself
        {"a%%", "ab", false, U'%'},
        {"Ö!%", "ö%", true, U'!'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.text);
        EXPECT_EQ(like(QString::fromUtf8(c.pattern), QString::fromUtf8(c.text), c.escape),
                  c.matches);
    }
}

}  // namespace

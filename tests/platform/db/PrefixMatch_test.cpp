// A LIKE read through an index: prefixMatch and likeMatch take exactly the
// rows the program's LIKE takes, for prefixes whose letters fold to a lower
// or a higher code point, the wildcards and the escape character as plain
// characters, the greatest code point, texts that are no UTF-8, and a
// column declared without the case rule; and SQLite reads the column's
// index for them.

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <vector>

#include "platform/db/Database.h"
#include "support/TestSupport.h"

using namespace orvex;

namespace {

// The stored names; a byte text stands for bytes that are no UTF-8, stored
// as text.
struct Stored {
    const char* utf8;
    bool bytes = false;
};
const Stored kNames[] = {
    {"Milan"},
    {"MILAN V Final"},
    {"milano"},
    {"Mila"},
    {"Milan\xFF", true},
    {"\x80"
     "abc",
     true},
    {"\xC3\x89mile Dupr\xC3\xA9"},  // Émile Dupré
    {"\xC3\x89MILE"},
    {"\xC3\xA9mile"},
    {"Emile"},
    {"\xC3\x96sterreich"},  // Österreich
    {"\xC3\x96STERREICH Cup"},
    {"100% Cup"},
    {"1000 Cup"},
    {"a_b cup"},
    {"AxB Cup"},
    {"%off"},
    {"_id"},
    {"\\n"},
    {"back\\slash"},
    {"BACK\\SLASH 2"},
    {"backxslash"},
    {"\xC3\x9Ftra\xC3\x9F"
     "e"},                   // ßtraße
    {"\xE1\xBA\x9ETRASSE"},  // ẞTRASSE, whose capital folds to ß below it
    {"Kelvin"},
    {"\xE2\x84\xAA"
     "ELVIN"},                                     // the Kelvin sign, folding to k
    {"\xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1"},  // σοφία
    {"\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x8A\xCE\x91"},  // ΣΟΦΊΑ
    {"\xCF\x82x"},                                 // ςx, final sigma
    {"\xC7\x84x"},                                 // Ǆx
    {"\xC7\x86y"},                                 // ǆy
    {"\xC7\x88"},                                  // ǈ, folding to ǉ
    {"zz{"},
    {"@home"},
    {"[x]"},
    {"ab\xF4\x8F\xBF\xBF"},  // ab and U+10FFFF
    {"AB\xF4\x8F\xBF\xBFx"},
    {"ab\xF4\x8F\xBF\xBF\xFF", true},
    {"ab\xF4\x8F\xBF\xBE"},  // ab and U+10FFFE
    {"ac"},
    {"abc"},
    {"\xF4\x8F\xBF\xBF"},
    {"\xF4\x8F\xBF\xBF\xF4\x8F\xBF\xBFz"},
    {""},
};

class PrefixMatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The same names in a column under the case rule, with its index, and
        // in a column declared without it.
        conn = test::makeDatabase(dir.file(QStringLiteral("p.sqlite")), QStringLiteral(R"SQL(
create table names (id integer primary key, name text collate nocase);
create index names_name on names (name collate nocase);
create table plain (id integer primary key, name text);
create index plain_name on plain (name);
)SQL"));
        db::Transaction t(*conn);
        for (const Stored& s : kNames) store(QByteArray(s.utf8), s.bytes);
        conn->execute(QStringLiteral("insert into names (name) values (null)"));
        conn->execute(QStringLiteral("insert into plain select * from names"));
        t.commit();
    }
    void store(const QByteArray& name, bool bytes) {
        if (bytes)
            conn->execute(QStringLiteral("insert into names (name) values (cast(? as text))"),
                          {name});
        else
            conn->execute(QStringLiteral("insert into names (name) values (?)"),
                          {QString::fromUtf8(name)});
    }
    std::vector<qint64> ids(const QString& table, const QString& where,
                            const QVariantList& params) {
        std::vector<qint64> out;
        for (const db::Row& r :
             conn->query(QStringLiteral("select id from %1 where %2 order by id").arg(table, where),
                         params)
                 .fetchAll())
            out.push_back(r[0].toLongLong());
        return out;
    }
    // The rows of the program's LIKE alone, on the indexed column.
    std::vector<qint64> byLike(const QString& pattern, QChar escape = QChar()) {
        if (escape.isNull())
            return ids(QStringLiteral("names"), QStringLiteral("name like ?"), {pattern});
        return ids(QStringLiteral("names"), QStringLiteral("name like ? escape ?"),
                   {pattern, QString(escape)});
    }
    std::vector<qint64> byCondition(const QString& table, const db::Condition& c) {
        return ids(table, c.sql, c.params);
    }
    QString plan(const db::Condition& c) {
        QString out;
        for (const db::Row& r :
             conn->query(QStringLiteral("explain query plan select id from names where ") + c.sql,
                         c.params)
                 .fetchAll())
            out += r.back().toString() + QLatin1Char('\n');
        return out;
    }

    test::TempDir dir;
    std::unique_ptr<db::Database> conn;
};

TEST_F(PrefixMatchTest, TakesExactlyTheRowsOfTheLike) {
    const QString greatest = QString::fromUcs4(U"\U0010FFFF");
    const std::pair<QString, size_t> cases[] = {
        {QString(), 44},  // every name but Null
        {QStringLiteral("Milan"), 4},
        {QStringLiteral("mila"), 5},
        {QStringLiteral("É"), 3},
        {QStringLiteral("émile d"), 1},
        {QStringLiteral("ö"), 2},
        {QStringLiteral("100%"), 1},
        {QStringLiteral("a_b"), 1},
        {QStringLiteral("%"), 1},
        {QStringLiteral("_"), 1},
        {QStringLiteral("\\"), 1},
        {QStringLiteral("back\\"), 2},
        {QStringLiteral("ß"), 2},
        {QStringLiteral("ẞT"), 2},
        {QStringLiteral("\u212A"), 2},  // the Kelvin sign
        {QStringLiteral("k"), 2},
        {QStringLiteral("Σοφ"), 2},
        {QStringLiteral("ς"), 3},
        {QStringLiteral("ǅ"), 2},
        {QStringLiteral("ZZ"), 1},
        {QStringLiteral("@"), 1},
        {QStringLiteral("AB"), 5},
        {QStringLiteral("ab") + greatest, 3},
        {greatest, 2},
        {greatest + greatest, 1},
        {QStringLiteral("nobody"), 0},
    };
    for (const auto& [prefix, count] : cases) {
        SCOPED_TRACE(prefix.toStdString());
        const std::vector<qint64> expected = byLike(db::likePrefix(prefix), QLatin1Char('\\'));
        EXPECT_EQ(expected.size(), count);
        for (const char* table : {"names", "plain"})
            EXPECT_EQ(
                byCondition(QLatin1String(table), db::prefixMatch(QStringLiteral("name"), prefix)),
                expected)
                << table;
    }
}

TEST_F(PrefixMatchTest, PatternsWithWildcardsAndEscapes) {
    const std::pair<const char*, QChar> cases[] = {
        {"MILAN %", QChar()},
        {"mil_n%", QChar()},
        {"%cup", QChar()},
        {"milan", QChar()},  // no wildcard: the name alone, in any case
        {"\xC3\xA9mile%", QChar()},
        {"a\\_b%", QLatin1Char('\\')},
        {"a!%%", QLatin1Char('!')},
        {"1!0%", QLatin1Char('!')},
        {"back\\", QLatin1Char('\\')},  // ends in the escape: matches nothing
        {"%", QChar()},
    };
    for (const auto& [pattern, escape] : cases) {
        SCOPED_TRACE(pattern);
        const QString p = QString::fromUtf8(pattern);
        const std::vector<qint64> expected = byLike(p, escape);
        for (const char* table : {"names", "plain"})
            EXPECT_EQ(
                byCondition(QLatin1String(table), db::likeMatch(QStringLiteral("name"), p, escape)),
                expected)
                << table;
    }
}

// Random prefixes and names over letters that fold up and down, the
// wildcards, the escape character, the greatest code point and bytes that
// are no UTF-8.
TEST_F(PrefixMatchTest, RandomPrefixesAgreeWithTheLike) {
    const std::vector<QByteArray> pieces = {
        "a",
        "A",
        "z",
        "Z",
        "@",
        "[",
        "%",
        "_",
        "\\",
        "\xC3\x9F",
        "\xE1\xBA\x9E",
        "\xE2\x84\xAA",
        "k",  // ß ẞ Kelvin k
        "\xCF\x82",
        "\xCF\x83",
        "\xCE\xA3",  // ς σ Σ
        "\xC7\x85",
        "\xC7\x86",
        "\xC7\x88",
        "\xC7\x89",  // ǅ ǆ ǈ ǉ
        "\xF4\x8F\xBF\xBF",
        "\xEF\xBF\xBF",  // U+10FFFF U+FFFF
    };
    const std::vector<QByteArray> noUtf8 = {"\xFF", "\x80", "\xC3"};
    QRandomGenerator rng(7);
    const auto word = [&](int longest, bool allowBytes) {
        QByteArray w;
        const int n = static_cast<int>(rng.bounded(longest + 1));
        for (int i = 0; i < n; ++i) {
            if (allowBytes && rng.bounded(8) == 0)
                w += noUtf8[rng.bounded(static_cast<quint32>(noUtf8.size()))];
            else
                w += pieces[rng.bounded(static_cast<quint32>(pieces.size()))];
        }
        return w;
    };
    db::Transaction t(*conn);
    conn->execute(QStringLiteral("delete from names"));
    for (int i = 0; i < 400; ++i) store(word(4, true), true);
    t.commit();
    for (int i = 0; i < 300; ++i) {
        const QString prefix = QString::fromUtf8(word(3, false));
        SCOPED_TRACE(prefix.toStdString());
        EXPECT_EQ(
            byCondition(QStringLiteral("names"), db::prefixMatch(QStringLiteral("name"), prefix)),
            byLike(db::likePrefix(prefix), QLatin1Char('\\')));
    }
}

TEST_F(PrefixMatchTest, ReadsTheIndexOfTheColumn) {
    const QString greatest = QString::fromUcs4(U"\U0010FFFF");
    const std::pair<db::Condition, const char*> cases[] = {
        {db::prefixMatch(QStringLiteral("name"), QStringLiteral("Milan")),
         "INDEX names_name (name>? AND name<?)"},
        {db::prefixMatch(QStringLiteral("name"), QStringLiteral("ab") + greatest),
         "INDEX names_name (name>? AND name<?)"},
        // Only a lower end is left.
        {db::prefixMatch(QStringLiteral("name"), greatest), "INDEX names_name (name>?)"},
        {db::likeMatch(QStringLiteral("name"), QStringLiteral("MILAN %")),
         "INDEX names_name (name>? AND name<?)"},
    };
    for (const auto& [condition, expected] : cases) {
        const QString p = plan(condition);
        EXPECT_TRUE(p.contains(QLatin1String(expected))) << condition.sql.toStdString() << "\n"
                                                         << p.toStdString();
    }
}

}  // namespace

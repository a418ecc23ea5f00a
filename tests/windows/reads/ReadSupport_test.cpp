// The texts of whole numbers in long lists: written as QString::number
// writes them, shared or not, at the edges of the shared range and of the
// number type; and the ranges of names a read is split into.
#include "windows/reads/ReadSupport.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/TestSupport.h"

using namespace orvex;

TEST(NumberText, WritesEveryWholeNumberAsQtDoes) {
    const qint64 cases[] = {0,
                            1,
                            9,
                            10,
                            -1,
                            -9,
                            -10,
                            99,
                            999,
                            -999,
                            -1000,
                            9999,
                            10000,
                            41512,
                            -41512,
                            std::numeric_limits<qint64>::max(),
                            std::numeric_limits<qint64>::min()};
    for (const qint64 n : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(windows::numberText(n), QString::number(n));
        // Asked again, the same text.
        EXPECT_EQ(windows::numberText(n), QString::number(n));
    }
}

// The ranges a read over names is split into take every value of the
// column once, whatever the names it is cut by: spellings in other letter
// cases (beyond A to Z too), repeated names, fewer names than parts, none,
// and values that no name is like (numbers, texts past the last name).
TEST(NameRanges, TakeEveryValueOfTheColumnExactlyOnce) {
    test::TempDir dir;
    const auto db = test::makeDatabase(dir.file(QStringLiteral("n.sqlite")), QStringLiteral(R"SQL(
create table t (name text collate nocase);
insert into t values ('Ann'), ('ann'), ('ANN'), ('Bob'), ('Émile'), ('émile'), ('Zoë'),
  ('zoË'), ('Zed'), ('Óscar'), ('Ünal'), (''), (null), (12), ('~'), ('Dan'), ('dan');
)SQL"));
    const qint64 all = db->scalar(QStringLiteral("select count(name) from t")).toLongLong();
    const std::vector<QStringList> cuts = {
        {},
        {QStringLiteral("Ann")},
        {QStringLiteral("ann"), QStringLiteral("ANN"), QStringLiteral("Ann")},
        {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("dan"), QStringLiteral("Dan"),
         QStringLiteral("Émile"), QStringLiteral("Óscar"), QStringLiteral("Ünal"),
         QStringLiteral("Zed"), QStringLiteral("zoë")},
        {QStringLiteral(""), QStringLiteral("b"), QStringLiteral("É")}};
    for (const QStringList& names : cuts)
        for (const size_t parts : {1, 2, 4, 8}) {
            const std::vector<db::Condition> ranges =
                windows::nameRanges(QStringLiteral("name"), names, parts);
            EXPECT_LE(ranges.size(), parts);
            qint64 taken = 0;
            for (const db::Condition& range : ranges)
                taken += db->scalar(QStringLiteral("select count(*) from t where ") + range.sql,
                                    range.params)
                             .toLongLong();
            EXPECT_EQ(taken, all) << names.join(QLatin1Char(',')).toStdString() << ", " << parts
                                  << " parts";
        }
    // Eight names in four parts: cut at the third, fifth and seventh.
    const std::vector<db::Condition> four = windows::nameRanges(
        QStringLiteral("name"),
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
         QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h")},
        4);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[1].params, (QVariantList{QStringLiteral("c"), QStringLiteral("e")}));
}

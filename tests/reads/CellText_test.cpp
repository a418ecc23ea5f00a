// The texts of whole numbers in long lists: written as QString::number
// writes them, shared or not, at the edges of the shared range and of the
// number type.
#include "reads/CellText.h"

#include <gtest/gtest.h>

#include <limits>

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
        EXPECT_EQ(reads::numberText(n), QString::number(n));
        // Asked again, the same text.
        EXPECT_EQ(reads::numberText(n), QString::number(n));
    }
}

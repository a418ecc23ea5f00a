// The fantasy league's candidates without a window: a Bottom list holds
// every player tied at the cut.
#include "views/players/reads/FantasyReads.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

using namespace orvex;

namespace {

QStringList names(const std::vector<views::FantasyCandidate>& candidates) {
    QStringList out;
    for (const views::FantasyCandidate& c : candidates) out << c.player;
    return out;
}

TEST(FantasyReads, BottomListKeepsEveryPlayerTiedAtTheCut) {
    test::TempDir dir;
    // Twelve players not ranked in the newest month (-1), three ranked.
    QString sql = QStringLiteral(
        "create table rankings (player text collate nocase, country text collate nocase, "
        "R1211 integer, R0112 integer);"
        "insert into rankings values ('Ranked1', 'GR', 1, 30), ('Ranked2', null, 1, 20), "
        "('Ranked3', 'GB', 1, 10);");
    for (int i = 1; i <= 12; ++i)
        sql += QStringLiteral("insert into rankings values ('Unranked%1', 'GR', 5, -1);")
                   .arg(i, 2, 10, QLatin1Char('0'));
    const auto db = test::makeDatabase(dir.file(QStringLiteral("f.sqlite")), sql);

    const QStringList bottom10 =
        names(views::readFantasyCandidates(*db, QStringLiteral("- Bottom 10 -")));
    ASSERT_EQ(bottom10.size(), 12);
    for (const QString& name : bottom10) EXPECT_TRUE(name.startsWith(QLatin1String("Unranked")));
    // Twenty reach past the ties: the ranked players follow, lowest first.
    EXPECT_EQ(names(views::readFantasyCandidates(*db, QStringLiteral("- Bottom 20 -"))).mid(12),
              QStringList({"Ranked3", "Ranked2", "Ranked1"}));
    EXPECT_EQ(names(views::readFantasyCandidates(*db, QStringLiteral("- Top 10 -"))).mid(0, 3),
              QStringList({"Ranked1", "Ranked2", "Ranked3"}));
    // Without a filter, every player by name; a Null country reads empty.
    const auto everyone = views::readFantasyCandidates(*db, std::nullopt);
    ASSERT_EQ(everyone.size(), 15u);
    EXPECT_EQ(everyone[1].player, QStringLiteral("Ranked2"));
    EXPECT_EQ(everyone[1].country, QString());
}

}  // namespace

// The opponents window: the three orders of opponents met in both roles,
// the easiest and hardest lists, and the grid's two shapes.
#include "windows/frmOpponents.h"

#include <gtest/gtest.h>

#include "platform/dialogs/Dialogs.h"
#include "windows/WindowsTestSupport.h"

using namespace orvex;
using windows::frmOpponents;

namespace {

class OpponentsWindowTest : public test::WindowsTest {
  protected:
    QStringList shown() const { return test::gridRows(w->grdOpponents); }
    std::unique_ptr<frmOpponents> w = std::make_unique<frmOpponents>();
};

TEST_F(OpponentsWindowTest, OpponentsMetInBothRoles) {
    w->Init(engine::session().db(), QStringLiteral("Ann"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ann: Opponents (with more than 2 games in total)"));
    EXPECT_EQ(w->cmbOrder->ListIndex(), 0);
    ASSERT_EQ(w->grdOpponents->Cols(), 4);
    EXPECT_EQ(w->grdOpponents->TextMatrix(0, 3), QStringLiteral("Times played"));
    EXPECT_TRUE(w->grdOpponents->CellBold(0, 3));
    EXPECT_EQ(w->grdOpponents->ColWidth(1), 1876);
    // Cid, Eve and O'Neil only ever met as Ann's guests: not listed. The
    // game of the lost tournament counts.
    EXPECT_EQ(shown(), (QStringList{"1|Bob|UK|3", "2|Dan|IT|2"}));
    w->cmbOrder->setListIndex(windows::kOpponentsByCountry);
    EXPECT_EQ(shown(), (QStringList{"1|Dan|IT|2", "2|Bob|UK|3"}));
    w->cmbOrder->setListIndex(windows::kOpponentsByTimesPlayed);
    EXPECT_EQ(shown(), (QStringList{"1|Bob|UK|3", "2|Dan|IT|2"}));
}

TEST_F(OpponentsWindowTest, EasiestAndHardestOpponentFor) {
    w->Init(engine::session().db(), QStringLiteral("Ann"));
    w->cmbOrder->setListIndex(windows::kEasiestOpponentFor);
    ASSERT_EQ(w->grdOpponents->Cols(), 3);
    EXPECT_EQ(w->grdOpponents->ColWidth(1), 3128);
    // Zed has no rankings row; Cid stored the name in other letter case.
    EXPECT_EQ(shown(), (QStringList{"1|Bob|UK", "2|Cid|GR"}));
    w->cmbOrder->setListIndex(windows::kHardestOpponentFor);
    EXPECT_EQ(shown(), QStringList{"1|Dan|IT"});
    // Back to the opponents: the fourth column again.
    w->cmbOrder->setListIndex(windows::kOpponentsByName);
    EXPECT_EQ(w->grdOpponents->Cols(), 4);

    w = std::make_unique<frmOpponents>();
    w->Init(engine::session().db(), QStringLiteral("Dan"));
    w->cmbOrder->setListIndex(windows::kEasiestOpponentFor);
    EXPECT_EQ(w->grdOpponents->Rows(), 1);
}

TEST_F(OpponentsWindowTest, WithoutStoredStatisticsAndWithAnApostrophe) {
    engine::session().db().execute(QStringLiteral("drop table added_players"));
    w->Init(engine::session().db(), QStringLiteral("O'Neil"));
    EXPECT_EQ(w->grdOpponents->Rows(), 1);
    w->cmbOrder->setListIndex(windows::kHardestOpponentFor);
    EXPECT_EQ(w->grdOpponents->Rows(), 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace

/*
 * Drinks potions through the shared interface and checks the saved potion count, the saved AP and
 * the bar's labels together. Each test starts at 3 of 30 AP with the bar already built, and sets
 * its potions afterwards, so a label that shows the new count must have been refreshed since.
 */
#include "ui/ap_potion.h"

#include "support/common_interface_fixture.h"

namespace shelltest {
namespace {

class APPotionTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        data().APtotalSave(30);
        data().APpresentSave(3);
        data().DeTSave(kNow);
        ui().CreateInfoBar(layer_);
    }
};

TEST_F(APPotionTest, APotionFillsAPAndTheBarShowsIt) {
    data().CSave(2);
    ASSERT_GT(ui().RecoveryLabel()->opacity(), 0);  // short of the cap the countdown shows
    EXPECT_TRUE(DrinkAPPotion(ui()));
    EXPECT_EQ(data().CLoad(), 1);
    EXPECT_EQ(data().APpresentLoad(), 30);
    EXPECT_EQ(ui().PotionLabel()->text(), "1");
    EXPECT_EQ(ui().APLabel()->text(), "030/030");
    EXPECT_EQ(ui().RecoveryLabel()->opacity(), 0);
}

TEST_F(APPotionTest, APotionAtFullAPIsStillSpent) {
    data().CSave(1);
    // 30 of 30 leaves nothing to refill, yet the call succeeds and the count goes from 1 to 0.
    data().APpresentSave(30);
    EXPECT_TRUE(DrinkAPPotion(ui()));
    EXPECT_EQ(data().CLoad(), 0);
    EXPECT_EQ(data().APpresentLoad(), 30);
    EXPECT_EQ(ui().PotionLabel()->text(), "0");
}

TEST_F(APPotionTest, WithoutPotionsNothingChanges) {
    data().CSave(0);
    EXPECT_FALSE(DrinkAPPotion(ui()));
    EXPECT_EQ(data().CLoad(), 0);
    EXPECT_EQ(data().APpresentLoad(), 3);
    EXPECT_GT(ui().RecoveryLabel()->opacity(), 0);
}

}  // namespace
}  // namespace shelltest

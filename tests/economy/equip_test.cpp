#include "economy/economy_fixture.h"

namespace economytest {
namespace {

class Equip : public EconomyTest {
protected:
    // The five starting items, then a second sword (5), bow (6), staff (7), armour (8) and
    // helmet (9) in the bag.
    void SetUp() override { Fill(); }

    void Fill() {
        Restart();
        std::vector<ItemRecord> inventory = StartingItems();
        for (const ItemRecord& r :
             {Weapon(kSaberRow), Weapon(kRank2Bow), Weapon(kRank4Staff), Armour(1), Helmet(8)})
            inventory.push_back(r);
        SetInventory(inventory);
    }

    std::vector<int> States() const {
        std::vector<int> s;
        for (int p = 0; p < 10; ++p) s.push_back(itemi_info[p].equip_state);
        return s;
    }
};

TEST_F(Equip, TabMovesSetTheStatesOfEveryPlace) {
    struct Step {
        int tab, position;
        std::vector<int> states;  // positions 0-9 afterwards
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"the bow's own slot only takes it in hand", {{2, 1, {1, 2, 1, 2, 2, 0, 0, 0, 0, 0}}}},
        {"a bag sword replaces the sword in hand", {{1, 5, {0, 1, 1, 2, 2, 2, 0, 0, 0, 0}}}},
        {"a bag staff replaces the carried staff and takes the hand",
         {{3, 7, {1, 1, 0, 2, 2, 0, 0, 2, 0, 0}}}},
        {"with the bow in hand, a bag sword puts the bow back to carried",
         {{2, 1, {1, 2, 1, 2, 2, 0, 0, 0, 0, 0}}, {1, 5, {0, 1, 1, 2, 2, 2, 0, 0, 0, 0}}}},
        {"armour", {{4, 8, {2, 1, 1, 0, 2, 0, 0, 0, 2, 0}}}},
        {"helmet", {{5, 9, {2, 1, 1, 2, 0, 0, 0, 0, 0, 2}}}},
        {"the worn armour again changes nothing", {{4, 3, {2, 1, 1, 2, 2, 0, 0, 0, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill();
        for (const Step& s : c.steps) {
            EXPECT_TRUE(items().Item_EquipChange(s.tab, s.position));
            EXPECT_EQ(States(), s.states);
        }
        EXPECT_EQ(BrokenInvariant(15), "");
        ExpectSavedEqualsRecords();
    }
}

TEST_F(Equip, TheSlotsFollowTheChange) {
    items().Item_FindEquip();
    ASSERT_TRUE(items().Item_EquipChange(2, items().bow_slot));
    EXPECT_EQ(items().active_weapon, 1);
    ASSERT_TRUE(items().Item_EquipChange(1, 5));
    EXPECT_EQ(items().sword_slot, 5);
    EXPECT_EQ(items().active_weapon, 5);
    ASSERT_TRUE(items().Item_EquipChange(4, 8));
    EXPECT_EQ(items().armour_slot, 8);
}

TEST_F(Equip, RefusesRecordsThatDoNotFitTheTab) {
    struct Case {
        int tab, position;
    };
    const Case refused[] = {
        {1, 6},    // a bow on the sword tab
        {2, 5},    // a sword on the bow tab
        {3, 8},    // an armour on the staff tab
        {4, 9},    // a helmet on the armour tab
        {5, 8},    // an armour on the helmet tab
        {1, 10},   // an empty record
        {4, 199},  // an empty record at the end
        {1, -1},  {1, 200}, {0, 5}, {6, 8},
    };
    const std::vector<ItemRecord> before = Inventory();
    for (const Case& c : refused) {
        EXPECT_FALSE(items().Item_EquipChange(c.tab, c.position)) << c.tab << " " << c.position;
        const std::vector<ItemRecord> after = Inventory();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(SameItem(after[i], before[i]));
    }
    ExpectSavedEqualsRecords();
}

TEST_F(Equip, ADamagedSaveWithoutAWornArmourLosesNothingElse) {
    // Nothing is worn, so armour_slot reads 0: the sword there must keep its state.
    itemi_info[3].equip_state = 0;
    data().WISave(3);
    ASSERT_TRUE(items().Item_EquipChange(4, 8));
    EXPECT_EQ(itemi_info[0].equip_state, 2);
    EXPECT_EQ(itemi_info[8].equip_state, 2);
    EXPECT_EQ(BrokenInvariant(15), "");
}

}  // namespace
}  // namespace economytest

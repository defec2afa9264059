// The list rows: every kind's pieces at their places, the values with their truncations, and
// the dimmed buttons the scenes ignore.

#include <memory>

#include "economy/item_records.h"
#include "ui/lists_fixture.h"
#include "ui/scroll_view_manager.h"

namespace liststest {
namespace {

// The upper left corner handed to most rows here; a background hangs down from it.
constexpr engine::Vec2 kRowAt{0, 236};

class RowsTest : public ListsTest {
protected:
    // The layer owns the row and the returned pointer is only borrowed. Each case builds a fresh
    // row, so pieces of an earlier one cannot satisfy its checks.
    ScrollViewManager* newRow() { return layer_->addChild(std::make_unique<ScrollViewManager>()); }
    // The first inventory record of that kind (the new game's equipped items come first).
    static int equipped(int kind) {
        // Returns the lowest matching index, or -1 when nothing of that kind is worn. The tests
        // pass the result straight on as an index, so they rely on the new game wearing one item
        // of each kind from 1 to 3.
        for (int i = 0; i < kInventoryRecords; ++i)
            if (itemi_info[i].kind == kind && IsEquipped(itemi_info[i])) return i;
        return -1;
    }
};

TEST_F(RowsTest, CollectionCellsSplitTheIndexByGroupSizes) {
    struct Case {
        int index;
        const char* picture;
    };
    // The cases sit on the edges of groups. Group 1 holds indices 0 to 5 and group 2 holds 6 to
    // 12, so index 12 is 12 - 6 = 6 places into group 2, which counted from 1 is mob2_7.
    const Case cases[] = {{0, "mob1_1_1.png"},   {5, "mob1_6_1.png"},  {6, "mob2_1_1.png"},
                          {12, "mob2_7_1.png"},  {13, "mob3_1_1.png"}, {59, "mob9_4_1.png"},
                          {60, "mob10_1_1.png"}, {63, "mob10_4_1.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ScrollViewManager* cell = newRow();
        cell->CreateShopScrollImage(ScrollViewManager::kCollectionCell, kRowAt, c.index, 0);
        ASSERT_NE(cell->background, nullptr);
        EXPECT_EQ(textureOf(cell->background), "list_mob.png");
        EXPECT_EQ(textureOf(cell->itemPicture), c.picture);
    }
    // The nearest index on either side of the valid 0 to 63. Such a row stays without children and
    // its background pointer stays null.
    for (int outside : {-1, 64}) {
        ScrollViewManager* cell = newRow();
        cell->CreateShopScrollImage(ScrollViewManager::kCollectionCell, kRowAt, outside, 0);
        EXPECT_EQ(cell->background, nullptr);
        EXPECT_EQ(cell->childCount(), 0u);
    }
}

TEST_F(RowsTest, AMonsterNeverKilledIsABlackShapeWithoutAName) {
    // The group is counted from 1 and the monster within it from 0, so (2, 0) is collection index
    // 6, the first cell of the second group.
    data()->MobLvSave(2, 0, 7);
    ScrollViewManager* met = newRow();
    met->CreateShopScrollImage(ScrollViewManager::kCollectionCell, kRowAt, 6, 0);
    EXPECT_EQ(textOf(met->killLabel), "7 Kill");
    EXPECT_NE(textOf(met->nameLabel), "???");
    EXPECT_EQ(met->itemPicture->color(), engine::kWhite);

    ScrollViewManager* unknown = newRow();
    // Index 7 is the neighbour in the same group, for which no kill was saved. It still gets its
    // picture, tinted black, and a count of 0; only the name is withheld.
    unknown->CreateShopScrollImage(ScrollViewManager::kCollectionCell, kRowAt, 7, 0);
    EXPECT_EQ(textOf(unknown->killLabel), "0 Kill");
    EXPECT_EQ(textOf(unknown->nameLabel), "???");
    EXPECT_EQ(unknown->itemPicture->color(), (engine::Color3{0, 0, 0}));
    EXPECT_EQ(unknown->itemPicture->position(), (engine::Vec2{54, 50}));
    EXPECT_EQ(unknown->nameLabel->position(), (engine::Vec2{54, 105}));
    EXPECT_EQ(unknown->killLabel->position(), (engine::Vec2{54, 7}));
}

TEST_F(RowsTest, TheBackgroundHangsFromTheGivenCornerAndTheRowGoesWithItsList) {
    auto container = engine::Node::create();
    auto* row = container->addChild(std::make_unique<ScrollViewManager>());
    row->CreateInvenScrollImage(1, {0, 128}, equipped(1));
    ASSERT_NE(row->background, nullptr);
    // Anchor (0, 1) is the top left corner, so the position given to the row is where the
    // picture's upper edge starts.
    EXPECT_EQ(row->background->anchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(row->background->position(), (engine::Vec2{0, 128}));
    // The container owns the row and now the layer owns the container. Removing the list takes the
    // row along, so the row pointer must not be used after that.
    engine::Node* list = layer_->addChild(std::move(container));
    list->removeFromParent();
    ticks(1);
    EXPECT_EQ(layer_->childCount(), 0u);
}

// The value is cut to a whole number before it is printed with one decimal: 22.8 shows as 22.0,
// not 22.8 or 23.0. Attack is cut too: row 0 at +2 is 2 + 7 × 1.8 = 14.6, shown as 14.
TEST_F(RowsTest, SpeedIsTruncatedAndPrintedWithOneDecimal) {
    struct Case {
        int row;
        int enhance;
        const char* attack;
        const char* speed;
    };
    // Row 4: attack 24, speed 22.8. Row 0: attack 7, speed 12.0.
    const Case cases[] = {
        {4, 0, "24", "22.0"}, {4, 3, "55", "26.0"}, {0, 2, "14", "14.0"}, {0, 0, "7", "12.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " +" << c.enhance);
        const int at = give(1, c.row, 0, c.enhance);
        ScrollViewManager* row = newRow();
        row->CreateInvenScrollImage(1, kRowAt, at);
        EXPECT_EQ(textOf(row->firstValueLabel), c.attack);
        EXPECT_EQ(textOf(row->secondValueLabel), c.speed);
        EXPECT_EQ(row->firstValueLabel->position(), (engine::Vec2{244, 72}));
        EXPECT_EQ(row->secondValueLabel->position(), (engine::Vec2{289, 72}));
        EXPECT_EQ(textureOf(row->classIcon), "attacktype01.png");
        EXPECT_EQ(row->classIcon->position(), (engine::Vec2{215, 73}));
    }
}

TEST_F(RowsTest, ArmourAndHelmetRowsShowTheirOwnTwoValues) {
    // Armour row 0: defence 4; helmet row 3: critical 12, hit-point bonus 3.
    const int armour = give(2, 0, 0, 2);
    const int helmet = give(3, 3, 0, 2);
    ScrollViewManager* a = newRow();
    a->CreateInvenScrollImage(4, kRowAt, armour);
    EXPECT_EQ(textOf(a->firstValueLabel), "9");   // 2 + 4 × 1.8 = 9.2
    EXPECT_EQ(textOf(a->secondValueLabel), "6");  // the weight, unchanged
    // The armour row makes no class icon and leaves the pointer null, so code shared between the
    // kinds has to check it.
    EXPECT_EQ(a->classIcon, nullptr);
    ScrollViewManager* h = newRow();
    h->CreateInvenScrollImage(5, kRowAt, helmet);
    // A helmet row puts the hit-point bonus first and the critical value second. The two grow at
    // different rates: at +2 the factors are 2 and 1.2.
    EXPECT_EQ(textOf(h->firstValueLabel), "8");    // 2 + 3 × 2
    EXPECT_EQ(textOf(h->secondValueLabel), "16");  // 2 + 12 × 1.2 = 16.4
}

TEST_F(RowsTest, AnEquippedItemUsesTheGoldenRowAndCannotBeEquippedOrSold) {
    struct Case {
        int kind;
        const char* plain;
        const char* equippedLook;
    };
    const Case cases[] = {{1, "list_weaponhome.png", "list_weaponhome_equiped.png"},
                          {2, "list_armorhome.png", "list_armorhome_equiped.png"},
                          {3, "list_helmethome.png", "list_helmethome_equiped.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ScrollViewManager* worn = newRow();
        // Item kinds and list tabs are numbered differently: weapons are 1 in both, while armour
        // of kind 2 is on tab 4 and helmets of kind 3 are on tab 5.
        worn->CreateInvenScrollImage(c.kind == 1 ? 1 : c.kind + 2, kRowAt, equipped(c.kind));
        EXPECT_EQ(textureOf(worn->background), c.equippedLook);
        // The buttons of a worn item are still built, so a null check does not tell whether they
        // may be pressed; IsButtonLive does. The info button stays live.
        EXPECT_FALSE(ScrollViewManager::IsButtonLive(worn->equipButton));
        EXPECT_FALSE(ScrollViewManager::IsButtonLive(worn->sellButton));
        EXPECT_EQ(worn->priceLabel->opacity(), ScrollViewManager::kDimmed);
        EXPECT_TRUE(ScrollViewManager::IsButtonLive(worn->infoButton));

        // A second item of the same kind that is not worn goes through the same call, which shows
        // that the look depends on the record and not on the tab.
        ScrollViewManager* spare = newRow();
        spare->CreateInvenScrollImage(c.kind == 1 ? 1 : c.kind + 2, kRowAt, give(c.kind, 1));
        EXPECT_EQ(textureOf(spare->background), c.plain);
        EXPECT_TRUE(ScrollViewManager::IsButtonLive(spare->equipButton));
        EXPECT_TRUE(ScrollViewManager::IsButtonLive(spare->sellButton));
    }
}

TEST_F(RowsTest, EquipmentRowPiecesSitWhereTheScenesLookForThem) {
    // The arguments of give are kind, row, property and enhancement. The last two may be left out,
    // which gives an item at +0 without a property.
    const int at = give(1, 4, 3, 2);  // a +2 short sword with property 3
    ScrollViewManager* row = newRow();
    row->CreateInvenScrollImage(1, kRowAt, at);
    EXPECT_EQ(row->nameLabel->position(), (engine::Vec2{90, 83}));  // English
    EXPECT_EQ(row->propertyLabel->opacity(), 255);
    EXPECT_EQ(row->propertyLabel->color(), (engine::Color3{255, 255, 0}));
    EXPECT_EQ(row->infoButton->position(), (engine::Vec2{76, 90}));
    EXPECT_EQ(row->infoButton->zOrder(), 5);
    EXPECT_EQ(row->rankBadge->position(), (engine::Vec2{46, 53}));
    EXPECT_EQ(textOf(row->enhanceLabel), "+2");
    EXPECT_EQ(row->enhanceLabel->position(), (engine::Vec2{81, 14}));
    EXPECT_EQ(row->equipButton->position(), (engine::Vec2{148, 30}));
    EXPECT_EQ(row->sellButton->position(), (engine::Vec2{266, 30}));
    // The price sits inside the sell button: 3600 × 3 × 3 + 1800 × 2 × 3 = 43 200.
    EXPECT_EQ(row->priceLabel->parent(), row->sellButton);
    // This place is measured inside the sell button, the label's parent, and not in the row.
    EXPECT_EQ(row->priceLabel->position(), (engine::Vec2{22, 12}));
    EXPECT_EQ(textOf(row->priceLabel), "43200");

    // The language has to change before the row is built. The same item then gets its name 3
    // points further right and in a TrueType font.
    engine::setLanguage(engine::Language::Korean);
    ScrollViewManager* korean = newRow();
    korean->CreateInvenScrollImage(1, kRowAt, at);
    EXPECT_EQ(korean->nameLabel->position(), (engine::Vec2{93, 83}));
    EXPECT_EQ(korean->nameLabel->fontKind(), engine::Label::FontKind::TrueType);
}

TEST_F(RowsTest, ItemsWithoutAPropertyHideItsName) {
    const int at = give(2, 3);
    ScrollViewManager* row = newRow();
    row->CreateInvenScrollImage(4, kRowAt, at);
    // The label exists even without a property and is only made fully transparent, so its opacity,
    // not a null pointer, tells the two cases apart.
    ASSERT_NE(row->propertyLabel, nullptr);
    EXPECT_EQ(row->propertyLabel->opacity(), 0);
}

TEST_F(RowsTest, TheSlotRowAsksTheNextSlotsPrice) {
    struct Case {
        int slots;
        const char* gold;
        const char* potions;
    };
    const Case cases[] = {{15, "700", "3"}, {20, "75700", "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots);
        // The row learns the slot count from the store, so it must be saved before the row is
        // built.
        data()->SlotSave(c.slots);
        ScrollViewManager* row = newRow();
        row->CreateInvenScrollImage(ScrollViewManager::kSlotRowTab, kRowAt, 0);
        EXPECT_EQ(textureOf(row->background), "list_addslot.png");
        EXPECT_EQ(textOf(row->titleLabel), "ADDING SLOT");
        EXPECT_EQ(textOf(row->priceLabel), c.gold);
        EXPECT_EQ(textOf(row->cashPriceLabel), c.potions);
        // Each price belongs to its own button: gold to one, potions to the other.
        EXPECT_EQ(row->priceLabel->parent(), row->goldSlotButton);
        EXPECT_EQ(row->cashPriceLabel->parent(), row->cashSlotButton);
        EXPECT_EQ(row->cashSlotButton->position(), (engine::Vec2{266, 30}));
    }
}

TEST_F(RowsTest, AForgeRowShowsTheResultItsTimeAndItsPriceDimmedWhenGoldIsShort) {
    struct Case {
        int gold;
        bool live;
    };
    // Two separate records of the same row, both at +0, are needed to build a forge row.
    const int best = give(1, 2);
    const int second = give(1, 2);
    // The two sides of the limit: gold equal to the price of 2000 is enough, and one coin less
    // dims the button and its price.
    for (const Case& c : {Case{2000, true}, Case{1999, false}}) {
        SCOPED_TRACE(c.gold);
        data()->GSave(c.gold);
        ScrollViewManager* row = newRow();
        row->CreateForgeScrollImage(1, kRowAt, best, second);
        EXPECT_EQ(textureOf(row->background), "list_weaponforge.png");
        // The large label shows the level after forging, while the two copy labels further down
        // show the levels that go in.
        EXPECT_EQ(textOf(row->enhanceLabel), "+1");
        EXPECT_EQ(textOf(row->timeLabel), "0:03:00");
        EXPECT_EQ(textOf(row->priceLabel), "2000");
        EXPECT_EQ(row->priceLabel->parent(), row->forgeButton);
        EXPECT_EQ(row->forgeButton->position(), (engine::Vec2{260, 35}));
        EXPECT_EQ(ScrollViewManager::IsButtonLive(row->forgeButton), c.live);
        EXPECT_EQ(row->priceLabel->opacity(), c.live ? 255 : ScrollViewManager::kDimmed);
        EXPECT_EQ(textOf(row->copyEnhanceLabels[0]), "+0");
        EXPECT_EQ(textOf(row->copyEnhanceLabels[1]), "+0");
        EXPECT_EQ(row->copyPictures[0]->position(), (engine::Vec2{118, 45}));
        // The level label sits 17 points right of and 26 below the place of its copy at (171, 45).
        EXPECT_EQ(row->copyEnhanceLabels[1]->position(), (engine::Vec2{171 + 17, 45 - 26}));
        // The values after forging: bastard sword row 2 at +1 is 1 + 18 × 1.4 = 26.2.
        EXPECT_EQ(textOf(row->firstValueLabel), "26");
        EXPECT_EQ(row->firstValueLabel->position(), (engine::Vec2{244, 75}));
    }
}

TEST_F(RowsTest, LongerForgeJobsShowHoursAndMinutes) {
    // +3: 3 × 4 × 5 × 180 + 180 = 10 980 s = 3:03:00; gold 2000 × 12 + 2000 = 26 000.
    const int best = give(2, 5, 0, 3);
    const int second = give(2, 5, 0, 1);
    data()->GSave(100000);
    ScrollViewManager* row = newRow();
    // The better copy sets the result, the time and the price: +3 with +1 makes +4, and the lower
    // copy's level shows only on its own label.
    row->CreateForgeScrollImage(2, kRowAt, best, second);
    EXPECT_EQ(textOf(row->timeLabel), "3:03:00");
    EXPECT_EQ(textOf(row->priceLabel), "26000");
    EXPECT_EQ(textOf(row->enhanceLabel), "+4");
    EXPECT_EQ(textOf(row->copyEnhanceLabels[0]), "+3");
    EXPECT_EQ(textOf(row->copyEnhanceLabels[1]), "+1");
    // A pair of the wrong kind builds nothing.
    ScrollViewManager* wrong = newRow();
    // The tab asks for weapons but both records are armour. The row stays empty, so a caller must
    // check the background before it uses any piece.
    wrong->CreateForgeScrollImage(1, kRowAt, best, second);
    EXPECT_EQ(wrong->background, nullptr);
}

TEST_F(RowsTest, KeepingBoxRowsShowTheClockTheHalfPriceAndTheirButtons) {
    items_info[0] = {0, 1, 22, kNow - 3600, 2, 2};  // +2 long bow (price 2000) with a property
    ScrollViewManager* row = newRow();
    // The last argument is the time left in seconds: 86400 - 3600 - 61 = 82739, which is 22:58:59.
    // The extra 61 seconds are not in the record, so the clock must come from this argument.
    row->CreateShopScrollImage(ScrollViewManager::kKeepingBox, kRowAt, 0, 86400 - 3600 - 61);
    EXPECT_EQ(textureOf(row->background), "list_weaponsave.png");
    EXPECT_EQ(textOf(row->timeLabel), "22:58:59");
    EXPECT_EQ(row->timeLabel->color(), (engine::Color3{255, 0, 0}));
    // (2000 × 3 × 3 + 1800 × 2 × 3) / 2 = 14 400.
    EXPECT_EQ(textOf(row->priceLabel), "14400");
    EXPECT_EQ(row->itemPicture->scale(), 2);
    EXPECT_EQ(row->takeButton->position(), (engine::Vec2{148, 30}));
    EXPECT_EQ(row->sellButton->position(), (engine::Vec2{266, 30}));
    EXPECT_EQ(row->infoButton->position(), (engine::Vec2{320, 96}));
    EXPECT_EQ(row->nameLabel->position(), (engine::Vec2{93, 92}));
    EXPECT_EQ(row->propertyLabel->opacity(), 255);
    EXPECT_EQ(textureOf(row->classIcon), "attacktype02.png");

    ScrollViewManager* empty = newRow();
    // Place 1 holds no item, and time left on the clock does not make a row for it.
    empty->CreateShopScrollImage(ScrollViewManager::kKeepingBox, kRowAt, 1, 100);
    EXPECT_EQ(empty->background, nullptr);
}

TEST_F(RowsTest, PackRowsShowWhatTheyGiveAndCost) {
    // Set before the rows are built; the gold amounts below are those for level 5.
    chardata_info.level = 5;
    const char* gold[] = {"150000", "1800000", "22500000"};
    const char* potions[] = {"10", "100", "1000"};
    // Packs are numbered from 1 and the arrays of expected texts from 0, hence the pack - 1 below.
    for (int pack = 1; pack <= 3; ++pack) {
        ScrollViewManager* row = newRow();
        row->CreateShopScrollImage(ScrollViewManager::kGoldPack, kRowAt, pack, 0);
        EXPECT_EQ(textureOf(row->packPicture), "gold" + std::to_string(pack) + ".png");
        EXPECT_EQ(textOf(row->amountLabel), gold[pack - 1]);
        EXPECT_EQ(textOf(row->priceLabel), potions[pack - 1]);
        EXPECT_EQ(textureOf(row->currencyIcon), "potion.png");
    }
    const char* counts[] = {"x 5", "x 50", "x 150", "x 500"};
    const char* prices[] = {"0.99", "4.99", "9.99", "19.99"};
    for (int pack = 1; pack <= 4; ++pack) {
        ScrollViewManager* row = newRow();
        row->CreateShopScrollImage(ScrollViewManager::kPotionPack, kRowAt, pack, 0);
        EXPECT_EQ(textOf(row->amountLabel), counts[pack - 1]);
        EXPECT_EQ(textOf(row->priceLabel), prices[pack - 1]);
        EXPECT_EQ(textureOf(row->currencyIcon), "cash.png");
        EXPECT_EQ(row->buyButton->position(), (engine::Vec2{256, 53}));
    }
    ScrollViewManager* none = newRow();
    // The upper limit depends on the kind of pack: 4 is a valid potion pack but there are only
    // three gold packs.
    none->CreateShopScrollImage(ScrollViewManager::kGoldPack, kRowAt, 4, 0);
    EXPECT_EQ(none->background, nullptr);
}

TEST_F(RowsTest, AFreeGachaBoxSaysFreeAndHidesItsClock) {
    data()->GachaTimeCheckLoad(0);  // both timers start: Bronze 20 h, Gold 50 h
    // The store counts the boxes from 0 and the rows count them from 1. Clearing timer 0 therefore
    // makes row 1, Bronze, free, while Gold keeps its 50 hours.
    data()->GachaTimeCheckSave(0, 0);
    ScrollViewManager* bronze = newRow();
    bronze->CreateShopScrollImage(ScrollViewManager::kGachaBox, kRowAt, 1, 0);
    EXPECT_EQ(textOf(bronze->priceLabel), "FREE");
    EXPECT_EQ(textOf(bronze->nextFreeLabel), "00:00:00");
    // A free box still has its clock label, with zeros in it, but fully transparent. Check the
    // opacity, not the text or the pointer, to see whether a clock is shown.
    EXPECT_EQ(bronze->nextFreeLabel->opacity(), 0);
    EXPECT_EQ(textureOf(bronze->currencyIcon), "gold.png");
    EXPECT_EQ(textOf(bronze->titleLabel), "Bronze\nBox");

    ScrollViewManager* gold = newRow();
    gold->CreateShopScrollImage(ScrollViewManager::kGachaBox, kRowAt, 2, 0);
    EXPECT_EQ(textOf(gold->priceLabel), "3");
    // The running clock pads minutes and seconds with blanks, not zeros, so the spaces are part of
    // the expected text.
    EXPECT_EQ(textOf(gold->nextFreeLabel), "Next Free 50: 0: 0");
    EXPECT_EQ(gold->nextFreeLabel->opacity(), 255);
    EXPECT_EQ(gold->nextFreeLabel->color(), (engine::Color3{95, 231, 255}));
    EXPECT_EQ(gold->priceLabel->anchorPoint(), (engine::Vec2{0.5f, 1}));
    EXPECT_EQ(textureOf(gold->currencyIcon), "potion.png");
}

TEST_F(RowsTest, CandidateRowsShowTheHallsValuesAndAnEmptyPlaceOnlyItsFrame) {
    // Level 5 with rank 1 items everywhere: hire 3 × 3 × 3 × 15 × 3 + 500 = 1715.
    waitsoldata_info[0] = {5, 3, 0, 0, 7};  // helmet row 3, armour and weapon row 0
    waitsoldata_info[1] = {};
    // Saves the cleared record as well, so that place 1 is stored as empty and does not keep an
    // earlier candidate.
    for (int i = 0; i < kCandidates; ++i) data()->WaitSoldierSave(i);
    waitsoldata_info[0] = {};  // the row reads the store again

    ScrollViewManager* row = newRow();
    row->CreateBarScrollImage(0, {10, 300}, 0);
    EXPECT_EQ(textureOf(row->background), "list_bar.png");
    EXPECT_EQ(textOf(row->priceLabel), "1715");
    EXPECT_EQ(row->priceLabel->position(), (engine::Vec2{265 - 32, 30 - 14}));
    // The button and the price do not include the row's corner, while the level, name and figure
    // below do: the level label is at (10 + 10, 300 - 15).
    EXPECT_EQ(row->hireButton->position(), (engine::Vec2{265, 30}));
    EXPECT_EQ(row->infoButton->position(), (engine::Vec2{319, 95}));
    EXPECT_EQ(textOf(row->levelLabel), "Lv.5");
    EXPECT_EQ(row->levelLabel->position(), (engine::Vec2{20, 285}));
    EXPECT_EQ(row->nameLabel->position(), (engine::Vec2{130, 285}));
    ASSERT_NE(row->figure, nullptr);
    EXPECT_EQ(row->figure->position(), (engine::Vec2{70, 210}));
    // Level 5: F = 1.5; attack trunc(10 + 7 × 1.5) = 20, defence trunc(4 × 1.2 × 1.5) = 7.
    EXPECT_EQ(textOf(row->attackLabel), "20");
    EXPECT_EQ(textOf(row->defenceLabel), "7");
    EXPECT_EQ(row->speedLabel->position(), (engine::Vec2{148, 300 - 86}));

    ScrollViewManager* empty = newRow();
    // The second place hangs 108 points lower, at 300 - 108 = 192. With no candidate the frame is
    // the row's only child and the hire button stays null, so touch code must check it first.
    empty->CreateBarScrollImage(0, {10, 192}, 1);
    EXPECT_EQ(textureOf(empty->background), "list_bar_empty.png");
    EXPECT_EQ(empty->background->childCount(), 0u);
    EXPECT_EQ(empty->hireButton, nullptr);
    EXPECT_EQ(empty->childCount(), 1u);
}

}  // namespace
}  // namespace liststest

// The item and soldier popups: their values and layout, the forge prices taken once, the
// title choice's two columns, and the handles that follow the popups' lives.

#include "ui/item_popups.h"

#include <vector>

#include "content/item_labels.h"
#include "content/text_cell.h"
#include "economy/item_tables.h"
#include "platform/engine/clock.h"
#include "ui/ink_colours.h"
#include "ui/lists_fixture.h"

namespace liststest {
namespace {

// Reads the popups through the one shared ItemPopups() set, which outlives a single test, so a
// title choice left open has to be closed here.
class PopupsTest : public ListsTest {
protected:
    void TearDown() override {
        // The create call toggles, so it closes an open title choice but would open one if none
        // were there; hence the check. It runs before the base teardown, while layer_ can still be
        // used.
        if (ItemPopups().title.isOpen()) items()->CreateTitleSelectPopup(layer_, true);
        ListsTest::TearDown();
    }
    static const ItemPopupSet& shown() { return ItemPopups(); }
};

TEST_F(PopupsTest, TheItemPopupShowsTheEnhancedValuesOfATwoSword) {
    const int sword = give(kItemWeapon, 0, 0, 2);  // attack 7: 2 + 7 × 1.8 = 14.6
    items()->CreateItemInfoPopup(sword, 0, layer_);
    const ItemInfoPopupPieces& p = shown().itemInfo;
    ASSERT_TRUE(p.isOpen());
    EXPECT_EQ(textureOf(p.picture), "popup_iteminfo1.png");
    // The fraction is cut off, not rounded: 14.6 shows as 14, where rounding would give 15.
    EXPECT_EQ(textOf(p.statLabels[0]), "ATK : 14");
    EXPECT_EQ(textOf(p.statLabels[1]), "SPD : 14");  // 2 + 12 × 1.02 = 14.24
    // rfind from position 0 finds the text only at the very start, so this checks the prefix and
    // leaves the value open.
    EXPECT_EQ(textOf(p.statLabels[2]).rfind("Critical : ", 0), 0u);
    EXPECT_NE(textOf(p.statLabels[3]), "");
    const float ys[4] = {78, 60, 42, 24};
    // The four lines are 18 apart and anchored at their left middle, so values of different
    // lengths still start at x 30.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.statLabels[i]->position(), (engine::Vec2{30, ys[i]}));
        EXPECT_EQ(p.statLabels[i]->anchorPoint(), (engine::Vec2{0, 0.5f}));
    }
    // Property 0: no name, the "No Enchanted" description.
    EXPECT_EQ(p.propertyLabel->opacity(), 0);
    EXPECT_EQ(textOf(p.descriptionLabel), "No Enchanted");
    // The tables' yellow turns amber on the cream box, and the other texts ink, so they read.
    EXPECT_EQ(p.descriptionLabel->color(), kAmberOnCream);
    EXPECT_EQ(p.nameLabel->color(), kInkOnCream);
    for (const engine::Label* stat : p.statLabels) EXPECT_EQ(stat->color(), kInkOnCream);
    EXPECT_EQ(p.itemPicture->position(), (engine::Vec2{182, 165}));
    EXPECT_EQ(p.itemPicture->scale(), 2);
    EXPECT_EQ(p.itemPicture->zOrder(), 11);
    EXPECT_EQ(p.rankBadge->position(), (engine::Vec2{182, 156}));
    EXPECT_EQ(p.nameLabel->position(), (engine::Vec2{182, 211}));
    EXPECT_EQ(p.closeButton->position(), (engine::Vec2{338, 226}));
    // The frame: a dimmer over the screen and the picture bouncing in from nothing.
    EXPECT_EQ(p.dimmer->opacity(), 100);
    // One step below the picture, so the dimmer covers the screen without darkening the popup.
    EXPECT_EQ(p.dimmer->zOrder(), 9);
    EXPECT_EQ(p.picture->zOrder(), 10);
    EXPECT_EQ(p.picture->scale(), 0);
    ticks(30);
    EXPECT_FLOAT_EQ(p.picture->scale(), 1);
}

TEST_F(PopupsTest, ArmourAndHelmetPopupsShowTheirOwnLinesAndTheProperty) {
    items_info[0] = {0, kItemHelmet, 3, kNow, 6, 0};  // a keeping-box helmet with property 6
    // The second argument chooses the list the index refers to: 1 is the keeping box, items_info,
    // and 0 is the bag that give() fills.
    items()->CreateItemInfoPopup(0, 1, layer_);
    const ItemInfoPopupPieces& p = shown().itemInfo;
    ASSERT_TRUE(p.isOpen());
    EXPECT_EQ(textureOf(p.picture), "popup_iteminfo3.png");
    EXPECT_EQ(textOf(p.statLabels[0]), "HP+ : 3");
    EXPECT_EQ(textOf(p.statLabels[1]), "CRIT : 12");
    // A helmet has two lines, and the unused slots stay null. A loop over the four labels is
    // therefore only for weapons, or must check each one.
    EXPECT_EQ(p.statLabels[2], nullptr);
    EXPECT_EQ(p.propertyLabel->opacity(), 255);
    EXPECT_EQ(p.propertyLabel->position(), (engine::Vec2{182, 225})) << "clear of the frame";
    EXPECT_NE(textOf(p.descriptionLabel), "No Enchanted");
    // The set has a single itemInfo entry, so the helmet's popup is taken down before the armour's
    // is opened.
    items()->DeleteItemInfoPopup();

    const int armour = give(kItemArmour, 0, 0, 1);  // defence 4: 1 + 4 × 1.4 = 6.6
    items()->CreateItemInfoPopup(armour, 0, layer_);
    // Cut off like the weapon's attack: 6.6 shows as 6.
    EXPECT_EQ(textOf(shown().itemInfo.statLabels[0]), "DEF : 6");
    EXPECT_EQ(textOf(shown().itemInfo.statLabels[1]), "Weight : 6");
}

TEST_F(PopupsTest, DeletingRemovesEveryPieceAndDeletingAgainDoesNothing) {
    items()->CreateItemInfoPopup(0, 0, layer_);
    ASSERT_TRUE(shown().itemInfo.isOpen());
    // Counted with the popup open, so the number removed can be checked whatever else the layer
    // holds.
    const size_t withPopup = layer_->childCount();
    items()->DeleteItemInfoPopup();
    EXPECT_FALSE(shown().itemInfo.isOpen());
    EXPECT_EQ(shown().itemInfo.closeButton, nullptr);
    // Only the dimmer and the picture hang directly on the layer. The labels and buttons belong to
    // the picture and go with it, which is why the count falls by two.
    EXPECT_EQ(layer_->childCount(), withPopup - 2);
    // Covers a popup already deleted and two that were never opened; a second removal would bring
    // the child count below the expected value.
    items()->DeleteItemInfoPopup();
    items()->DeleteForgePopup();
    items()->DeleteSolInfoPopup();
    ticks(1);
    EXPECT_EQ(layer_->childCount(), withPopup - 2);
}

TEST_F(PopupsTest, APopupWhoseSceneIsGoneForgetsItsPieces) {
    items()->CreateItemInfoPopup(0, 0, layer_);
    ASSERT_TRUE(shown().itemInfo.isOpen());
    // The popup is not deleted by hand here: its nodes die with the scene, and the handles must
    // notice that by themselves.
    engine::Director::instance().replaceScene(engine::Scene::create());
    ticks(1);
    EXPECT_FALSE(shown().itemInfo.isOpen());
    items()->DeleteItemInfoPopup();  // harmless: nothing left to remove
}

TEST_F(PopupsTest, AGachaResultShowsTheTableRowAtZeroAndGivesTheItem) {
    give(kItemWeapon, 0, 5, 7);  // a +7 copy of the same row in the bag changes nothing
    // item_count is brought up to date by this call, so it is needed before each reading of the
    // count.
    items()->Total_ItemCount(0);
    const int before = items()->item_count;
    // Opening the popup is also what puts the prize in the bag; no separate call gives it.
    items()->CreateItemGachaPopup(kItemWeapon, 0, layer_);
    const ItemInfoPopupPieces& p = shown().gacha;
    ASSERT_TRUE(p.isOpen());
    // The plain table values, 7 and 12. The same row at +2 shows 14 for both in the first test, so
    // an enhanced value here would stand out.
    EXPECT_EQ(textOf(p.statLabels[0]), "ATK : 7");
    EXPECT_EQ(textOf(p.statLabels[1]), "SPD : 12");
    EXPECT_EQ(textOf(p.descriptionLabel), "No Enchanted");
    EXPECT_EQ(p.propertyLabel->opacity(), 0);
    for (engine::Sprite* glow : p.glows) {
        ASSERT_NE(glow, nullptr);
        // The glows share the item picture's centre and have a lower order than the name, so they
        // turn behind the text.
        EXPECT_EQ(glow->position(), p.itemPicture->position());
        EXPECT_EQ(glow->zOrder(), 9);
        EXPECT_EQ(glow->runningActionCount(), 1u);
    }
    EXPECT_GT(p.nameLabel->zOrder(), p.glows[0]->zOrder());
    ticks(30);
    EXPECT_LT(p.glows[0]->rotation(), 0);  // direction 0 turns back, 1 forward
    EXPECT_GT(p.glows[1]->rotation(), 0);
    items()->Total_ItemCount(0);
    EXPECT_EQ(items()->item_count, before + 1);
    // Items fill the bag from index 0, so the count taken before the draw is the index of the new
    // item.
    const ItemRecord& prize = itemi_info[before];
    EXPECT_EQ(prize.kind, kItemWeapon);
    EXPECT_EQ(prize.row, 0);
    // The bag's older copy has property 5 and enhancement 7; the zeros show that the prize was
    // made from the table row and not copied from it.
    EXPECT_EQ(prize.property, 0);
    EXPECT_EQ(prize.enhance, 0);
}

TEST_F(PopupsTest, TheForgePopupPricesTheJobOnceWhenItOpens) {
    struct Case {
        int remaining;
        const char* potions;
        const char* gold;
    };
    // The potion price is the whole hours left plus one: 7200 s is two hours and asks 3, 14580 s
    // is 4.05 hours and asks 5. A job just finished or 50 s overdue still asks the lowest price, 1
    // potion or 10000 gold.
    const Case cases[] = {
        {7200, "3", "130000"}, {14580, "5", "250000"}, {0, "1", "10000"}, {-50, "1", "10000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        // The start is set so that start plus the 10980 s duration lies the wanted time ahead. For
        // 7200 the job began 3780 s ago, and 3780 + 7200 = 10980.
        itemstr_info[0] = {4, kNow + c.remaining - 10980, 10980, 5, 3};
        // 100 potions and a million in gold cover the dearest row, so both buttons must be live in
        // each round.
        data()->CSave(100);
        data()->GSave(1'000'000);
        items()->CreateForgePopup(1, layer_);
        const ForgePopupPieces& p = shown().forge;
        ASSERT_TRUE(p.isOpen());
        EXPECT_EQ(textOf(p.potionPriceLabel), c.potions);
        EXPECT_EQ(textOf(p.goldPriceLabel), c.gold);
        EXPECT_EQ(textOf(p.enhanceLabel), "+3");
        EXPECT_TRUE(ItemPopupButtonLive(p.potionFinishButton));
        EXPECT_TRUE(ItemPopupButtonLive(p.goldFinishButton));
        // An open forge popup ignores another create call, so without this the next row would be
        // checked against the old prices.
        items()->DeleteForgePopup();
    }
}

TEST_F(PopupsTest, TheForgePopupDimsWhatThePlayerCannotPayAndIgnoresASecondCall) {
    // The same 7200 s job as in the price table, so the prices are 3 potions and 130000 gold.
    itemstr_info[0] = {4, kNow + 7200 - 10980, 10980, 5, 3};
    // Two potions are one short of the price, while the gold below matches its price exactly:
    // being able to pay includes having just enough.
    data()->CSave(2);
    data()->GSave(130000);
    items()->CreateForgePopup(1, layer_);
    const ForgePopupPieces& p = shown().forge;
    // The dimmed look and the dead button go together, and the price fades with its button.
    EXPECT_EQ(p.potionFinishButton->opacity(), 100);
    EXPECT_EQ(p.potionPriceLabel->opacity(), 100);
    EXPECT_FALSE(ItemPopupButtonLive(p.potionFinishButton));
    EXPECT_TRUE(ItemPopupButtonLive(p.goldFinishButton));
    EXPECT_EQ(p.potionFinishButton->position(), (engine::Vec2{150, 78}));
    EXPECT_EQ(p.potionPriceLabel->position(), (engine::Vec2{156, 78}));
    EXPECT_EQ(p.goldFinishButton->position(), (engine::Vec2{150, 33}));
    EXPECT_EQ(p.closeButton->position(), (engine::Vec2{272, 216}));
    EXPECT_EQ(p.propertyLabel->color(), (engine::Color3{255, 255, 0}));

    // An hour later a second call changes nothing: same popup, same prices.
    engine::WallClock::instance().setFixed(kNow + 3600);
    // Kept to show that the second call leaves the same picture standing instead of building an
    // equal one.
    const engine::Sprite* picture = p.picture;
    items()->CreateForgePopup(1, layer_);
    EXPECT_EQ(shown().forge.picture, picture);
    // Only 3600 s are left by now, so a fresh calculation would ask for 2 potions. The price shown
    // when the popup opened is the one that holds.
    EXPECT_EQ(textOf(p.potionPriceLabel), "3");
    EXPECT_EQ(p.goldPrice, 130000);
}

TEST_F(PopupsTest, TheTitleChoicePlacesItsButtonsInTwoColumns) {
    struct Case {
        // Properties must be listed in rising order, because the check below walks 1 to 7 and
        // steps through this list alongside.
        std::vector<int> properties;
        std::vector<engine::Vec2> places;  // in property order
    };
    const Case cases[] = {
        {{2, 5}, {{85, 173}, {235, 173}}},
        {{1, 2, 3, 4, 5, 6, 7},
         {{85, 173}, {235, 173}, {85, 128}, {235, 128}, {85, 83}, {235, 83}, {85, 38}}},
        {{7}, {{85, 173}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.properties.size());
        // The tallies stay in items() between rounds, so the previous round's properties would
        // otherwise show up as extra buttons.
        for (int& t : items()->property_tally) t = 0;
        // Properties count from 1 and the tally from 0, so property 5 is counted at index 4.
        for (int p : c.properties) items()->property_tally[p - 1] = 1;
        // A leftover choice, set so that the reset to 0 on opening can be seen.
        items()->chosen_title = 4;
        items()->CreateTitleSelectPopup(layer_, true);
        const TitlePopupPieces& t = shown().title;
        ASSERT_TRUE(t.isOpen());
        EXPECT_EQ(items()->chosen_title, 0);
        EXPECT_EQ(t.dimmer->anchorPoint(), (engine::Vec2{0.5f, 0}));
        // k counts the buttons placed so far, while p is the property number. With properties 2
        // and 5, property 2 takes place 0 and property 5 takes place 1.
        size_t k = 0;
        for (int p = 1; p <= 7; ++p) {
            const bool present = k < c.properties.size() && c.properties[k] == p;
            if (!present) {
                // The arrays are indexed by property and not by place, so a property the player
                // lacks leaves a null gap.
                EXPECT_EQ(t.titleButtons[p - 1], nullptr) << p;
                continue;
            }
            ASSERT_NE(t.titleButtons[p - 1], nullptr) << p;
            // Places fill left to right and then down: even ones at x 85, odd ones at 235, each
            // row 45 lower. The seventh has k = 6, so it stands at x 85 and y 173 − 3 × 45 = 38.
            EXPECT_EQ(t.titleButtons[p - 1]->position(), c.places[k]) << p;
            EXPECT_EQ(textureOf(t.titleButtons[p - 1]), "list_title.png");
            EXPECT_EQ(textOf(t.titleLabels[p - 1]), WeaponPropertyName(p, kLangEnglish));
            ++k;
        }
        EXPECT_EQ(t.okButton->position(), (engine::Vec2{162, 40}));
        EXPECT_EQ(t.closeButton->position(), (engine::Vec2{298, 216}));
        // A second call takes it away.
        items()->CreateTitleSelectPopup(layer_, true);
        EXPECT_FALSE(shown().title.isOpen());
    }
}

TEST_F(PopupsTest, TheChosenTitleWearsTheSelectedLook) {
    for (int& t : items()->property_tally) t = 0;
    // Properties 2 and 5 are present. A tally of 2 gives one button just as a tally of 1 does.
    items()->property_tally[1] = 2;
    items()->property_tally[4] = 1;
    // With false the labels carry the armour names; the test above passes true and gets the weapon
    // names.
    items()->CreateTitleSelectPopup(layer_, false);
    ShowChosenTitle(5);
    EXPECT_EQ(textureOf(shown().title.titleButtons[4]), "list_title_selected.png");
    EXPECT_EQ(textureOf(shown().title.titleButtons[1]), "list_title.png");
    EXPECT_EQ(textOf(shown().title.titleLabels[1]), ArmourPropertyName(2, kLangEnglish));
    // Choosing again must also put the earlier button back to its plain look, so that a single
    // title appears chosen.
    ShowChosenTitle(2);
    EXPECT_EQ(textureOf(shown().title.titleButtons[4]), "list_title.png");
    EXPECT_EQ(textureOf(shown().title.titleButtons[1]), "list_title_selected.png");
}

TEST_F(PopupsTest, TheMercenaryPopupOffersLevelUpBelowTheKnightsLevelAndRehireWhenLapsed) {
    // One level above the soldier's 5, which is what makes the level-up available.
    chardata_info.level = 6;
    soldata_info = {5, 3, 0, 0, 12, 1};  // ranks 1/1/1, level 5
    // The first argument tells whether the hire still runs: 1 offers the level-up, and 0, used
    // further down, offers the rehire.
    items()->CreateSolInfoPopup(1, 712.5f, 20, 7, 1.25f, layer_);
    const SoldierPopupPieces& p = shown().soldier;
    ASSERT_TRUE(p.isOpen());
    EXPECT_EQ(textureOf(p.picture), "popup_bar.png");
    EXPECT_EQ(textureOf(p.actionButton), "button_lvup.png");
    EXPECT_EQ(textOf(p.priceLabel), "605");  // 3 × 3 × 3 × 5 × 3 + 200
    EXPECT_TRUE(p.actionButton->isVisible());
    // As a child of the button the price moves and scales with it.
    EXPECT_EQ(p.priceLabel->parent(), p.actionButton);
    EXPECT_EQ(p.actionButton->position(), (engine::Vec2{172, 33}));
    EXPECT_EQ(textOf(p.levelLabel), "Lv.5");
    EXPECT_EQ(textOf(p.valueLabels[0]), "712");
    EXPECT_EQ(textOf(p.valueLabels[1]), "20");
    EXPECT_EQ(textOf(p.valueLabels[2]), "7");
    EXPECT_EQ(textOf(p.valueLabels[3]), "1.2");  // 1.25 in single precision prints 1.2
    const float xs[4] = {86, 143, 201, 257};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p.valueLabels[i]->position(), (engine::Vec2{xs[i], 203}));
    EXPECT_EQ(textureOf(p.rankBadges[0]), "Ranksmall_1.png");
    EXPECT_EQ(p.rankBadges[2]->position(), (engine::Vec2{145, 90}));
    EXPECT_EQ(p.itemPictures[1]->position(), (engine::Vec2{135, 130}));
    EXPECT_EQ(textureOf(p.itemPictures[2]), "helm4.png");
    ASSERT_NE(p.figure, nullptr);
    // The figure is held as a general node, so it has to be cast to a sprite before its picture
    // can be read.
    EXPECT_EQ(textureOf(static_cast<engine::Sprite*>(p.figure.get())), "helm4_1.png");
    EXPECT_EQ(p.closeButton->position(), (engine::Vec2{316, 216}));
    items()->DeleteSolInfoPopup();

    chardata_info.level = 5;  // at the knight's level: no level-up
    items()->CreateSolInfoPopup(1, 700, 20, 7, 1.2f, layer_);
    // The button and its price are still created, only hidden, so code that takes presses must
    // look at visibility and not just for null.
    EXPECT_FALSE(shown().soldier.actionButton->isVisible());
    EXPECT_FALSE(shown().soldier.priceLabel->isVisible());
    items()->DeleteSolInfoPopup();

    // The knight is still at level 5, which hid the level-up above. The rehire shows all the same,
    // so the level limit does not apply to it.
    items()->CreateSolInfoPopup(0, 700, 20, 7, 1.2f, layer_);
    EXPECT_EQ(textureOf(shown().soldier.actionButton), "button_rehire.png");
    EXPECT_EQ(textOf(shown().soldier.priceLabel), "2025");  // 3 × 3 × 3 × 15 × 5
    EXPECT_TRUE(shown().soldier.actionButton->isVisible());
}

TEST_F(PopupsTest, TheCandidatePopupAsksTheHirePrice) {
    waitsoldata_info[1] = {5, 3, 0, 0, 40};
    items()->CreateWaitSolInfoPopup(1, 700, 20, 7, 1.2f, layer_);
    const SoldierPopupPieces& p = shown().candidate;
    ASSERT_TRUE(p.isOpen());
    // The popup remembers which candidate it was opened for, so a later hire can find the right
    // place in the list.
    EXPECT_EQ(p.candidate, 1);
    EXPECT_EQ(textureOf(p.actionButton), "button_hire.png");
    EXPECT_EQ(textOf(p.priceLabel), "1715");
    EXPECT_EQ(p.nameLabel->position(), (engine::Vec2{160, 216})) << "clear of the frame";
    // Closed first, because the check at the end would otherwise see this popup and not the two
    // refused calls.
    items()->DeleteWaitSolInfoPopup();
    // An empty place or a candidate outside 0-2 opens nothing.
    waitsoldata_info[2] = {};
    // The cleared record stands for an empty place, and index 3 lies just past the last candidate.
    // Both are refused without a popup.
    items()->CreateWaitSolInfoPopup(2, 0, 0, 0, 0, layer_);
    items()->CreateWaitSolInfoPopup(3, 0, 0, 0, 0, layer_);
    EXPECT_FALSE(shown().candidate.isOpen());
}

TEST_F(PopupsTest, ButtonHitsAreTestedOnScreen) {
    items()->CreateItemInfoPopup(0, 0, layer_);
    ticks(30);  // full size
    const engine::Sprite* close = shown().itemInfo.closeButton;
    // The point is given in the button's own space, where half its size is the middle. The
    // conversion carries it through the popup's position and scale to the screen.
    const engine::Vec2 centre = close->convertToWorldSpace(
        {close->contentSize().width / 2, close->contentSize().height / 2});
    EXPECT_TRUE(HitsButton(close, centre));
    EXPECT_FALSE(HitsButton(close, {centre.x - 40, centre.y}));
    // A null button counts as not hit, so the handle of a closed popup can be passed without a
    // check.
    EXPECT_FALSE(HitsButton(nullptr, centre));
}

}  // namespace
}  // namespace liststest

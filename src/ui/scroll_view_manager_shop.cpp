// The shop's rows (keeping box, gold and potion packs, gacha boxes) and the collection's
// monster cells.

#include <algorithm>

#include "content/monsters.h"
#include "content/numbered_text.h"
#include "content/text_cell.h"
#include "economy/item_prices.h"
#include "economy/item_records.h"
#include "economy/item_tables.h"
#include "economy/shop_prices.h"
#include "encounters/collection_index.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/device_wh.h"
#include "ui/ink_colours.h"
#include "ui/item_parts.h"
#include "ui/scroll_view_manager.h"

namespace {

// Indexed by kind - 1; BuildKeepingBoxRow checks the item with IsItemRow before using it.
constexpr const char* kKeepingBoxBackgrounds[] = {"list_weaponsave.png", "list_armorsave.png",
                                                  "list_helmetsave.png"};
constexpr engine::Color3 kNextFreeColour{95, 231, 255};
// The box number that shows the gold icon; the other gacha boxes show the potion icon.
constexpr int kBronzeBox = 1;
// Where a collection card shows its monster: between the kills (y 7) and the name (y 105).
constexpr engine::Size kCardPictureBox{100, 80};

// The pack rows share one frame: the pack's picture at the top left, the buy button, and the
// price beside its currency icon.
constexpr engine::Vec2 kPackPictureAt{6, 100};
constexpr engine::Vec2 kBuyButtonAt{256, 53};
constexpr engine::Vec2 kCurrencyIconAt{210, 39};

}  // namespace

// Entry point for the shop and collection rows. `index` changes meaning with `type`: a place in
// the collection, a position in the keeping box, or a pack or box number counted from 1. `seconds`
// matters to the keeping box alone. The type and index are stored before the builder runs, so they
// are set even when it rejects the index or the type is unknown.
void ScrollViewManager::CreateShopScrollImage(int type, engine::Vec2 position, int index,
                                              int seconds) {
    rowType_ = type;
    rowIndex_ = index;
    switch (type) {
        case kCollectionCell:
            BuildCollectionCell(position, index);
            break;
        case kKeepingBox:
            BuildKeepingBoxRow(position, index, seconds);
            break;
        case kGoldPack:
            BuildGoldPackRow(position, index);
            break;
        case kPotionPack:
            BuildPotionPackRow(position, index);
            break;
        case kGachaBox:
            BuildGachaBoxRow(position, index);
            break;
        default:
            break;
    }
}

// Builds one monster card. The kill count decides whether the monster is shown openly or as an
// unknown one.
void ScrollViewManager::BuildCollectionCell(engine::Vec2 position, int index) {
    const CollectionMonster monster = CollectionMonsterAt(index);
    // Group 0 means the index names no monster. It is tested first, so such an index does not
    // leave a blank card behind.
    if (monster.group == 0 || !AddBackground("list_mob.png", position)) return;
    const int kills = DataManager::get_instance()->MobLvLoad(monster.group, monster.number);
    // Monster numbers count from 0 but the picture files from 1: group 3, number 2 loads
    // "mob3_3_1.png".
    itemPicture = AddPicture(
        background, NumberedText("mob%d_%d_1.png", monster.group, monster.number + 1), {54, 50});
    // The largest monsters (group 10) are drawn bigger than the card: they are shown smaller,
    // so they stay inside it, clear of the name above and the kills below.
    if (itemPicture != nullptr) {
        const engine::Size size = itemPicture->contentSize();
        // The smallest of the three ratios keeps the proportions and fits both sides. The 1.0
        // stops small pictures from being enlarged: a 200 × 100 picture gives min(1, 0.5, 0.8) =
        // 0.5 and is drawn 100 × 50.
        const float fit = std::min(
            {1.0f, kCardPictureBox.width / size.width, kCardPictureBox.height / size.height});
        itemPicture->setScale(fit);
    }
    // A local string, because an unmet monster's name is replaced below before the label is made.
    std::string name = RowName(MonsterRow(monster.group, monster.number), DeviceWH::WhatLang());
    if (kills == 0) {
        // Never met: a silhouette without a name.
        if (itemPicture != nullptr) itemPicture->setColor(kTextBlack);
        name = "???";
    }
    nameLabel = AddTableText(background, name, {54, 105});
    InkIfTrueType(nameLabel);
    // An unmet monster still gets its count, "0 Kill".
    killLabel = AddNumberText(background, NumberedText("%d Kill", kills), {54, 7});
}

// Builds the row of an item waiting in the keeping box, to be taken or sold. Position, then kind
// and row, are checked before the background is chosen, and a failed check adds nothing.
void ScrollViewManager::BuildKeepingBoxRow(engine::Vec2 position, int boxPosition, int seconds) {
    if (!IsBoxPosition(boxPosition)) return;
    // This is items_info, indexed by box position; the inventory and forge rows read itemi_info.
    // The two indexes are not interchangeable.
    const ItemRecord& item = items_info[boxPosition];
    if (!IsItemRow(item.kind, item.row)) return;
    if (!AddBackground(kKeepingBoxBackgrounds[item.kind - 1], position)) return;

    infoButton = AddPicture(background, "button_iteminfo.png", {320, 96});
    rankBadge = AddPicture(background, NumberedText("Rank_%d.png", ItemRank(item.kind, item.row)),
                           {46, 53});
    itemPicture = AddPicture(background, ItemPictureFile(item.kind, item.row), {46, 62});
    // The picture is doubled here, which the inventory row does not do with the same file.
    if (itemPicture != nullptr) itemPicture->setScale(2);
    enhanceLabel =
        AddNumberText(background, NumberedText("+%d", item.enhance), {83, 14}, 0.4f, {1, 0.5f});
    nameLabel = AddTableText(background, ItemName(item.kind, item.row), {93, 92}, kLeftMiddle);
    InkIfTrueType(nameLabel);
    propertyLabel =
        AddTableText(background, PropertyName(item.kind, item.property), {93, 75}, kLeftMiddle);
    if (propertyLabel != nullptr) propertyLabel->setColor(kTextYellow);
    InkIfTrueType(propertyLabel, kAmberOnCream);
    // As in the inventory row, property 0 keeps its label but hides it.
    if (item.property == 0) HidePiece(propertyLabel);
    AddValues(item.kind, item.row, item.enhance, 72);
    takeButton = AddPicture(background, "button_shopget.png", {148, 30});
    sellButton = AddPicture(background, "button_sell.png", {266, 30});
    // Draws the time passed in by the caller. Nothing in this builder counts it down.
    timeLabel = AddNumberText(background, ClockText(seconds), {115, 16}, 0.4f, kLeftMiddle);
    if (timeLabel != nullptr) timeLabel->setColor(kTextRed);
    // Here the price is a child of the background, so (235, 17) is in row coordinates. In the
    // inventory row it belongs to the sell button and is placed from there.
    priceLabel = AddNumberText(background, NumberedText("%d", KeepingBoxSellPrice(item)), {235, 17},
                               0.4f, kLeftMiddle);
}

// Packs count from 1. The range is tested before AddBackground in the same condition, so a wrong
// number adds no frame.
void ScrollViewManager::BuildGoldPackRow(engine::Vec2 position, int pack) {
    if (pack < 1 || pack > kGoldPacks || !AddBackground("list_empty.png", position)) return;
    // The anchor (0, 1) puts the picture's top left corner on the point, so pictures of different
    // sizes line up at the top left.
    packPicture = AddPicture(background, NumberedText("gold%d.png", pack), kPackPictureAt, {0, 1});
    buyButton = AddPicture(background, "button_shopbuy.png", kBuyButtonAt);
    coinIcon = AddPicture(background, "gold.png", {100, 53});
    // The amount depends on the player's level as well as the pack. It is worked out when the row
    // is built, so a row made before a level change keeps the earlier figure.
    amountLabel =
        AddNumberText(background, NumberedText("%d", GoldPackGold(pack, chardata_info.level)),
                      {110, 53}, 0.4f, kLeftMiddle);
    // Gold packs are paid for in potions, hence the potion icon beside this number.
    priceLabel =
        AddNumberText(background, NumberedText("%d", GoldPackPotions(pack)), {260, 39}, 0.6f);
    currencyIcon = AddPicture(background, "potion.png", kCurrencyIconAt);
}

void ScrollViewManager::BuildPotionPackRow(engine::Vec2 position, int pack) {
    if (pack < 1 || pack > kPotionPacks || !AddBackground("list_empty.png", position)) return;
    packPicture = AddPicture(background, NumberedText("ap%d.png", pack), kPackPictureAt, {0, 1});
    buyButton = AddPicture(background, "button_shopbuy.png", kBuyButtonAt);
    // Count and price arrive as finished text here, not as numbers to format as in the gold row.
    amountLabel =
        AddNumberText(background, PotionPackCountText(pack), {105, 53}, 0.6f, kLeftMiddle);
    priceLabel = AddNumberText(background, PotionPackPriceText(pack), {266, 39}, 0.6f);
    currencyIcon = AddPicture(background, "cash.png", kCurrencyIconAt);
}

// Builds a gacha box row in one of two states: free now, with "FREE" as its price, or priced, with
// the time until the next free opening.
void ScrollViewManager::BuildGachaBoxRow(engine::Vec2 position, int box) {
    if (box < 1 || box > kGachaBoxes || !AddBackground("list_empty.png", position)) return;
    // Boxes count from 1 but their timers from 0, so box 1 reads timer 0. The result is in
    // seconds: 45296 splits into 12 hours, 34 minutes and 56 seconds, shown as "Next Free
    // 12:34:56".
    const int left = DataManager::get_instance()->GachaTimeCheckLoad(box - 1);
    // Zero counts as free, and so does a negative remainder.
    const bool free = left <= 0;
    packPicture = AddPicture(background, NumberedText("gacha%d.png", box), kPackPictureAt, {0, 1});
    buyButton = AddPicture(background, "button_shopbuy.png", kBuyButtonAt);
    titleLabel = AddNumberText(background, GachaBoxName(box), {145, 53}, 0.6f);
    // The anchor (0.5, 1) centres the text and hangs it from y 49, so "FREE" and a price share the
    // same top edge.
    priceLabel = AddNumberText(background, free ? "FREE" : GachaBoxPriceText(box), {266, 49}, 0.6f,
                               {0.5f, 1});
    // The shop's tick rewrites this every frame; the row only starts it off.
    const std::string next =
        free ? std::string("00:00:00")
             : NumberedText("Next Free %d:%2d:%2d", left / 3600, left % 3600 / 60, left % 60);
    // Created in both states and hidden below when the box is free, so nextFreeLabel is assigned
    // either way.
    nextFreeLabel = AddNumberText(background, next, {7, 20}, 0.5f, {0, 1});
    if (nextFreeLabel != nullptr) nextFreeLabel->setColor(kNextFreeColour);
    if (free) HidePiece(nextFreeLabel);
    // The icon follows the box, not its state, so a free box still shows its usual currency.
    currencyIcon =
        AddPicture(background, box == kBronzeBox ? "gold.png" : "potion.png", kCurrencyIconAt);
}

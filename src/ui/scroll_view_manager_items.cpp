// The equipment screen's item and slot rows and the forges' pair rows.

#include "content/numbered_text.h"
#include "economy/item_prices.h"
#include "economy/item_records.h"
#include "economy/item_tables.h"
#include "economy/shop_prices.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/device_wh.h"
#include "ui/ink_colours.h"
#include "ui/item_parts.h"
#include "ui/scroll_view_manager.h"

namespace {

// This table and the two below are indexed by kind - 1, so the kind must be 1 to 3. The row
// builders check the kind or row before they index.
constexpr const char* kHomeBackgrounds[] = {"list_weaponhome.png", "list_armorhome.png",
                                            "list_helmethome.png"};
constexpr const char* kEquippedBackgrounds[] = {
    "list_weaponhome_equiped.png", "list_armorhome_equiped.png", "list_helmethome_equiped.png"};
constexpr const char* kForgeBackgrounds[] = {"list_weaponforge.png", "list_armorforge.png",
                                             "list_helmetforge.png"};

constexpr engine::Vec2 kForgeTimeAt{110, 68};

// English names start a little further left: the bitmap font has no side bearing.
float NameX() {
    return DeviceWH::WhatLang() == kLangEnglish ? 90 : 93;
}

// A price written inside its button, left-aligned from the button's own point (x, y).
engine::Label* AddButtonPrice(engine::Sprite* button, int price, engine::Vec2 at) {
    // The label becomes a child of the button, so `at` is in the button's coordinates and the
    // price moves with it. The label is returned because callers dim it separately.
    return AddNumberText(button, NumberedText("%d", price), at, 0.4f, kLeftMiddle);
}

}  // namespace

// Records what the row stands for, then picks a builder. Tabs 1 to 5 share one equipment layout,
// whose frame follows the item's own kind rather than the tab. The slot row ignores `item`, though
// rowIndex_ still stores it, and a tab outside these builds nothing.
void ScrollViewManager::CreateInvenScrollImage(int tab, engine::Vec2 position, int item) {
    rowType_ = tab;
    rowIndex_ = item;
    if (tab == kSlotRowTab) {
        BuildSlotRow(position);
    } else if (tab >= 1 && tab <= 5) {
        BuildEquipmentRow(position, item);
    }
}

// Builds one inventory item's row. The order of the checks matters: the position is tested before
// itemi_info is read, and the kind and row before they choose a background. A failed check leaves
// the row without pieces.
void ScrollViewManager::BuildEquipmentRow(engine::Vec2 position, int item) {
    if (!IsInventoryPosition(item)) return;
    const ItemRecord& record = itemi_info[item];
    if (!IsItemRow(record.kind, record.row)) return;
    // Read once, so the frame chosen here and the dimming at the end agree.
    const bool equipped = IsEquipped(record);
    const char* file =
        equipped ? kEquippedBackgrounds[record.kind - 1] : kHomeBackgrounds[record.kind - 1];
    if (!AddBackground(file, position)) return;

    nameLabel = AddTableText(background, ItemName(record.kind, record.row), {NameX(), 83}, {0, 0});
    InkIfTrueType(nameLabel);
    propertyLabel =
        AddTableText(background, PropertyName(record.kind, record.property), {NameX(), 65}, {0, 0});
    if (propertyLabel != nullptr) propertyLabel->setColor(kTextYellow);
    InkIfTrueType(propertyLabel, kAmberOnCream);
    // Property 0 shows no property line. The label is still created and coloured, then hidden, so
    // propertyLabel is assigned for such items too.
    if (record.property == 0) HidePiece(propertyLabel);
    infoButton = AddPicture(background, "button_iteminfo.png", {76, 90}, kCentre, 5);
    rankBadge = AddPicture(
        background, NumberedText("Rank_%d.png", ItemRank(record.kind, record.row)), {46, 53});
    // The anchor (1, 0.5) fixes the right edge at x 81, so "+10" grows to the left of where "+9"
    // starts.
    enhanceLabel =
        AddNumberText(background, NumberedText("+%d", record.enhance), {81, 14}, 0.4f, {1, 0.5f});
    itemPicture = AddPicture(background, ItemPictureFile(record.kind, record.row), {46, 62});
    equipButton = AddPicture(background, "button_equip.png", {148, 30});
    sellButton = AddPicture(background, "button_sell.png", {266, 30});
    // The price sits inside the sell button, so (22, 12) is measured from that button's corner,
    // not the row's.
    priceLabel = AddButtonPrice(sellButton, ItemSellPrice(record), {22, 12});
    AddValues(record.kind, record.row, record.enhance, 72);
    if (equipped) {
        // What is worn can be neither equipped again nor sold.
        DimPiece(equipButton);
        DimPiece(sellButton);
        DimPiece(priceLabel);
    }
}

// Offers one more slot at two prices, one on the gold button and one on the cash button.
void ScrollViewManager::BuildSlotRow(engine::Vec2 position) {
    if (!AddBackground("list_addslot.png", position)) return;
    // Loaded once, so both prices are worked out from the same slot count.
    const int slots = DataManager::get_instance()->SlotLoad();
    titleLabel = AddNumberText(background, "ADDING SLOT", {90, 83}, 0.4f, {0, 0});
    goldSlotButton = AddPicture(background, "button_gold.png", {148, 30});
    priceLabel = AddButtonPrice(goldSlotButton, SlotGoldPrice(slots), {22, 10});
    cashSlotButton = AddPicture(background, "button_cash.png", {266, 30});
    cashPriceLabel = AddButtonPrice(cashSlotButton, SlotPotionPrice(slots), {22, 10});
}

// Shows a forge pair: the large picture is the item as it would come out, the two small ones are
// the copies going in. With `best` at +3 and `second` at +2, the large label reads "+4" and the
// small ones "+3" and "+2". rowIndex_ keeps `best`; `second` is not stored here.
void ScrollViewManager::CreateForgeScrollImage(int kind, engine::Vec2 position, int best,
                                               int second) {
    rowType_ = kind;
    rowIndex_ = best;
    // All three arguments are tested before either record is read or `kind` selects a background.
    if (!IsItemKind(kind) || !IsInventoryPosition(best) || !IsInventoryPosition(second)) return;
    const ItemRecord& copy = itemi_info[best];
    const ItemRecord& partner = itemi_info[second];
    // The frame comes from `kind` and the name and pictures from the record's row, so the two must
    // agree on the kind.
    if (copy.kind != kind || !IsItemRow(kind, copy.row)) return;
    if (!AddBackground(kForgeBackgrounds[kind - 1], position)) return;

    // One level above the better copy. It feeds the large label and the values at the end, while
    // gold cost and duration go by the copy's present level.
    const int result = copy.enhance + 1;
    nameLabel = AddTableText(background, ItemName(kind, copy.row), {NameX(), 83}, {0, 0});
    InkIfTrueType(nameLabel);
    rankBadge =
        AddPicture(background, NumberedText("Rank_%d.png", ItemRank(kind, copy.row)), {46, 55});
    enhanceLabel =
        AddNumberText(background, NumberedText("+%d", result), {81, 16}, 0.4f, {1, 0.5f});
    itemPicture = AddPicture(background, ItemPictureFile(kind, copy.row), {46, 64});

    const ItemRecord* copies[2] = {&copy, &partner};
    const float copyX[2] = {118, 171};
    // Index 0 is the better copy, on the left. Each label's right edge is 17 points right of its
    // picture's centre and 26 below: (135, 19) for the first.
    for (int i = 0; i < 2; ++i) {
        copyPictures[i] = AddPicture(background, ItemPictureFile(copies[i]->kind, copies[i]->row),
                                     {copyX[i], 45});
        copyEnhanceLabels[i] = AddNumberText(background, NumberedText("+%d", copies[i]->enhance),
                                             {copyX[i] + 17, 45 - 26}, 0.4f, {1, 0.5f});
    }

    const int price = ForgeGoldCost(copy.enhance);
    // In seconds. A duration of 5400 gives 5400 / 3600 = 1 hour and 5400 % 3600 / 60 = 30 minutes,
    // shown as "1:30:00".
    const int duration = ForgeDuration(copy.enhance);
    forgeButton = AddPicture(background, "button_get.png", {260, 35});
    // The job takes whole minutes, so the seconds always read 00. It stands above the two
    // copies: at their feet it would run into the first copy's "+%d".
    timeLabel =
        AddNumberText(background, NumberedText("%d:%02d:00", duration / 3600, duration % 3600 / 60),
                      kForgeTimeAt, 0.4f, kLeftMiddle);
    priceLabel = AddButtonPrice(forgeButton, price, {22, 12});
    // Gold equal to the price is enough. The balance is read while the row is built, so a later
    // change in gold shows when the row is built again.
    if (DataManager::get_instance()->GLoad() < price) {
        DimPiece(forgeButton);
        DimPiece(priceLabel);
    }
    // Uses the raised level, so the values shown are those of the forged item, not of the copy in
    // hand.
    AddValues(kind, copy.row, result, 75);
}

// The item popups: item information, gacha result, running forge job, title choice.

#include "content/item_labels.h"
#include "content/messages.h"
#include "content/numbered_text.h"
#include "content/weapons.h"
#include "economy/item_manager.h"
#include "economy/item_prices.h"
#include "economy/item_records.h"
#include "economy/item_tables.h"
#include "economy/item_values.h"
#include "platform/engine/clock.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/animation_manager.h"
#include "ui/answer_key.h"
#include "ui/device_wh.h"
#include "ui/ink_colours.h"
#include "ui/item_popups_frame.h"

namespace {

// LabelInfo rows of the stat captions.
enum StatCaption {
    // The values run on from 22 in table order, so weight is row 27 and the weapon's critical
    // effect row 28; inserting or reordering a name shifts every caption after it. kCritCaption
    // goes with a helmet's number, kCriticalCaption with a weapon's named effect.
    kAttackCaption = 22,
    kDefenceCaption,
    kSpeedCaption,
    kCritCaption,
    kHpCaption,
    kWeightCaption,
    kCriticalCaption
};

std::string Caption(int row) {
    return MessageText(row, DeviceWH::WhatLang());
}

// For a value of 12 this gives the caption followed by " : 12".
std::string StatLine(int caption, int value) {
    return Caption(caption) + " : " + NumberedText("%d", value);
}

// The stat lines of an item, top to bottom, as (30, 78), (30, 60), (30, 42), (30, 24) show them.
struct StatLines {
    // An empty string means the item has no such line, and no label is made for it.
    std::string lines[4];
};

// Numbers come from ShownItemValues for the given enhancement, captions from the current language.
// Each kind fills its lines from index 0 without gaps; a kind outside the three leaves all four
// empty.
StatLines StatLinesOf(int kind, int row, int enhance) {
    const ItemValues v = ShownItemValues(kind, row, enhance);
    const int lang = DeviceWH::WhatLang();
    StatLines s;
    switch (kind) {
        case kItemWeapon: {
            s.lines[0] = StatLine(kAttackCaption, v.attack);
            s.lines[1] = StatLine(kSpeedCaption, v.speed);
            const WeaponInfo* w = WeaponRow(row);
            // The table counts critical effects from 1 and the text lookups are given one less:
            // crit_effect 3 asks for 2. A missing row and a crit_effect of 0 both give -1.
            const int crit = w != nullptr ? w->crit_effect - 1 : -1;
            s.lines[2] = Caption(kCriticalCaption) + " : " + CritName(crit, lang);
            s.lines[3] = CritInfo(crit, lang);
            break;
        }
        case kItemArmour:
            s.lines[0] = StatLine(kDefenceCaption, v.defence);
            s.lines[1] = StatLine(kWeightCaption, v.weight);
            break;
        case kItemHelmet:
            s.lines[0] = StatLine(kHpCaption, v.hp_bonus);
            s.lines[1] = StatLine(kCritCaption, v.critical);
            break;
        default:
            break;
    }
    return s;
}

// The item popup's layout, shared by the information popup and the gacha result.
constexpr engine::Vec2 kItemAt{182, 165};
// Indexed like StatLines::lines, 18 points apart; y grows upwards, so index 0 is the top line.
constexpr float kStatY[4] = {78, 60, 42, 24};

// Fills a popup that OpenPopup has just opened, so p.picture is not null. Callers have already
// checked kind and row with IsItemRow.
void FillItemPopup(ItemInfoPopupPieces& p, int kind, int row, int property, int enhance) {
    engine::Sprite* pic = p.picture;
    const StatLines stats = StatLinesOf(kind, row, enhance);
    // Armour and helmets fill two lines, so statLabels[2] and [3] stay null for them.
    for (int i = 0; i < 4; ++i)
        if (!stats.lines[i].empty())
            p.statLabels[i] = AddTableText(pic, stats.lines[i], {30, kStatY[i]}, kLeftMiddle);
    // The property and the name under it stand 6 and 3 lower than their rows: the property
    // crossed the top frame.
    p.nameLabel = AddTableText(pic, ItemName(kind, row), {182, 211});
    p.rankBadge = AddPicture(pic, NumberedText("Rank_%d.png", ItemRank(kind, row)), {182, 156});
    p.itemPicture = AddPicture(pic, ItemPictureFile(kind, row), kItemAt, kCentre, kPopupContentZ);
    if (p.itemPicture != nullptr) p.itemPicture->setScale(2);
    p.propertyLabel = AddTableText(pic, PropertyName(kind, property), {182, 225});
    Ink(p.propertyLabel, kAmberOnCream);
    // Property 0 means none: the label is made but invisible, so its handle is still set.
    if (property == 0) HidePiece(p.propertyLabel);
    p.descriptionLabel = AddTableText(pic, PropertyInfo(kind, property), {30, 98}, kLeftMiddle);
    Ink(p.descriptionLabel, kAmberOnCream);
    Ink(p.nameLabel);
    for (engine::Label* stat : p.statLabels) Ink(stat);
    p.closeButton = AddPicture(pic, "button_close.png", {338, 226}, kCentre, kPopupContentZ);
    AddAnswerKey(pic, p.closeButton.get());  // its only button
}

// Helmets share the armour property names: every kind but the weapon takes that branch.
std::string JobPropertyName(int kind, int property) {
    const int lang = DeviceWH::WhatLang();
    return kind == kItemWeapon ? WeaponPropertyName(property, lang)
                               : ArmourPropertyName(property, lang);
}

}  // namespace

// Shows the item at a position of the box (fromBox exactly 1) or of the inventory (any other
// value). An invalid position or an unknown item returns before anything is closed, so a popup
// already open stays.
void ItemManager::CreateItemInfoPopup(int position, int fromBox, engine::Node* parent) {
    const bool box = fromBox == 1;
    // The position is checked against the same array that is indexed next.
    if (box ? !IsBoxPosition(position) : !IsInventoryPosition(position)) return;
    const ItemRecord& item = box ? items_info[position] : itemi_info[position];
    if (!IsItemRow(item.kind, item.row)) return;
    ItemInfoPopupPieces& p = MutableItemPopups().itemInfo;
    // The old popup has to go first: OpenPopup resets the pieces, and its picture and dimmer would
    // stay on the scene with no handle left to remove them.
    if (p.isOpen()) ClosePopup(p);
    if (!OpenPopup(p, parent, NumberedText("popup_iteminfo%d.png", item.kind))) return;
    FillItemPopup(p, item.kind, item.row, item.property, item.enhance);
}

// Not just a display: each call with a valid kind and row also gives the item through ItemGet. Its
// handles are separate from the information popup's, so opening one does not close the other.
void ItemManager::CreateItemGachaPopup(int kind, int row, engine::Node* parent) {
    if (!IsItemRow(kind, row)) return;
    ItemInfoPopupPieces& p = MutableItemPopups().gacha;
    if (p.isOpen()) ClosePopup(p);
    if (OpenPopup(p, parent, NumberedText("popup_iteminfo%d.png", kind))) {
        FillItemPopup(p, kind, row, 0, 0);
        // Two glows turning against each other behind the prize.
        AnimationManager* animation = AnimationManager::get_instance();
        const char* glowFiles[2] = {"effectgacha1.png", "effectgacha2.png"};
        for (int i = 0; i < 2; ++i) {
            // Depth counts among the picture's children here: 9 puts the glows over the rank badge
            // (0) and under the item picture (11).
            p.glows[i] = AddPicture(p.picture, glowFiles[i], kItemAt, kCentre, kPopupDimmerZ);
            if (p.glows[i] != nullptr) p.glows[i]->runAction(animation->InfiniteRotateImage(i));
        }
        // The glows reach up to the name: it stays on top of them.
        if (p.nameLabel != nullptr) p.picture->reorderChild(p.nameLabel, kPopupContentZ + 1);
    }
    // The prize is the player's whether or not its picture could be shown.
    ItemGet(kind, row, 0);
}

// While a forge popup is open a further call does nothing; it neither replaces nor closes it.
void ItemManager::CreateForgePopup(int kind, engine::Node* parent) {
    ForgePopupPieces& p = MutableItemPopups().forge;
    if (p.isOpen() || !IsItemKind(kind)) return;
    // Kinds 1-3 map to jobs 0-2; the IsItemKind test above keeps the index in range.
    const ForgeJob& job = itemstr_info[kind - 1];
    if (!OpenPopup(p, parent, "popup_forge.png")) return;
    engine::Sprite* pic = p.picture;
    // Set after OpenPopup, which resets every piece, this one included.
    p.kind = kind;
    p.rankBadge = AddPicture(pic, NumberedText("Rank_%d.png", ItemRank(kind, job.row)), {150, 153});
    // 10 lower than their rows, as in the hub's job popup: the property crossed the top frame
    // and the two lines ran into each other.
    p.nameLabel = AddTableText(pic, ItemName(kind, job.row), {150, 200});
    p.itemPicture =
        AddPicture(pic, ItemPictureFile(kind, job.row), {150, 162}, kCentre, kPopupContentZ);
    if (p.itemPicture != nullptr) p.itemPicture->setScale(2);
    p.propertyLabel = AddTableText(pic, JobPropertyName(kind, job.property), {150, 215});
    if (p.propertyLabel != nullptr) p.propertyLabel->setColor(kTextYellow);
    // Anchored at its right edge, so a longer number grows to the left from x 186.
    p.enhanceLabel =
        AddNumberText(pic, NumberedText("+%d", job.result_enhance), {186, 114}, 0.4f, {1, 0.5f});

    // Priced once, now: the popup does not follow the clock.
    const int64_t remaining = job.start + job.duration - engine::WallClock::instance().now();
    // A job started at 1000 for 600 seconds has 400 remaining at 1200, and a negative number once
    // 1600 has passed. The stored price is both printed and compared with the balance below.
    p.potionPrice = ForgePotionsToFinish(remaining);
    p.goldPrice = ForgeGoldToFinish(remaining);
    p.potionFinishButton = AddPicture(pic, "button_cashfinish.png", {150, 78});
    p.potionPriceLabel = AddNumberText(pic, NumberedText("%d", p.potionPrice), {156, 78});
    p.goldFinishButton = AddPicture(pic, "button_goldfinish.png", {150, 33});
    p.goldPriceLabel = AddNumberText(pic, NumberedText("%d", p.goldPrice), {156, 33});
    DataManager* data = DataManager::get_instance();
    // A balance equal to the price keeps the button bright; one less dims it to opacity 100, which
    // ItemPopupButtonLive refuses. The balance is read only here, so a later change does not
    // relight the button.
    if (data->CLoad() < p.potionPrice) {
        DimPiece(p.potionFinishButton);
        DimPiece(p.potionPriceLabel);
    }
    if (data->GLoad() < p.goldPrice) {
        DimPiece(p.goldFinishButton);
        DimPiece(p.goldPriceLabel);
    }
    p.closeButton = AddPicture(pic, "button_close.png", {272, 216}, kCentre, kPopupContentZ);
}

// Works as a toggle: a call while the popup is open only closes it and leaves chosen_title as it
// was. property_tally must be filled beforehand, since it decides which titles appear.
void ItemManager::CreateTitleSelectPopup(engine::Node* parent, bool weapon) {
    TitlePopupPieces& p = MutableItemPopups().title;
    if (p.isOpen()) {
        ClosePopup(p);
        return;
    }
    // Cleared even if the popup then fails to open, so no earlier choice carries over.
    chosen_title = 0;
    if (!OpenPopup(p, parent, "selecttitle_background.png", {0.5f, 0})) return;
    p.weapon = weapon;
    const int lang = DeviceWH::WhatLang();
    // Counts the titles shown, not the properties, so skipped ones leave no gap. With properties
    // 2, 5 and 7 present, they land at (85, 173), (235, 173) and (85, 128).
    int placed = 0;
    for (int property = 1; property <= kItemProperties; ++property) {
        if (property_tally[property - 1] == 0) continue;
        // Two columns, filled left then right, 45 points a line from the top.
        const engine::Vec2 at{placed % 2 == 0 ? 85.0f : 235.0f, 173.0f - 45.0f * float(placed / 2)};
        ++placed;
        engine::Sprite* button =
            AddPicture(p.picture, "list_title.png", at, kCentre, kPopupContentZ);
        // Stored by property, not by place on the grid, so a touched button's index gives its
        // property back.
        p.titleButtons[property - 1] = button;
        if (button == nullptr) continue;
        const std::string name =
            weapon ? WeaponPropertyName(property, lang) : ArmourPropertyName(property, lang);
        // The label is the button's child, so its position is in the button's own space, and it
        // goes when the button does.
        const engine::Vec2 middle{button->contentSize().width / 2,
                                  button->contentSize().height / 2};
        p.titleLabels[property - 1] = AddTableText(button, name, middle, kCentre, 12, 0.4f);
    }
    p.okButton = AddPicture(p.picture, "button_ok.png", {162, 40}, kCentre, kPopupContentZ);
    p.closeButton = AddPicture(p.picture, "button_close.png", {298, 216}, kCentre, kPopupContentZ);
}

/*
 * Builds the small nodes and strings that item rows and popups are assembled from. The node
 * helpers pass fixed defaults, such as full opacity, on to the drawing and font classes and return
 * the new node for the caller to adjust. The text helpers choose a table by item kind, read the
 * current language on each call, and answer an unknown kind with empty text.
 */
#include "ui/item_parts.h"

#include <algorithm>
#include <cstdio>

#include "content/armours.h"
#include "content/helmets.h"
#include "content/item_labels.h"
#include "content/numbered_text.h"
#include "content/text_cell.h"
#include "content/weapons.h"
#include "economy/item_tables.h"
#include "economy/item_values.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/localized_text.h"

engine::Sprite* AddPicture(engine::Node* parent, const std::string& file, engine::Vec2 position,
                           engine::Vec2 anchor, int z) {
    return ImageDraw(parent, file, anchor, 255, position, z).sprite();
}

engine::Label* AddNumberText(engine::Node* parent, const std::string& text, engine::Vec2 position,
                             float scale, engine::Vec2 anchor, int z) {
    return ImageFont::Create(parent, text, kFontList[kLangEnglish], anchor, 255, position, scale,
                             z);
}

engine::Label* AddTableText(engine::Node* parent, const std::string& text, engine::Vec2 position,
                            engine::Vec2 anchor, float trueTypeSize, float bitmapScale, int z) {
    return CreateLocalizedText(parent, text, trueTypeSize, bitmapScale, anchor, 255, position, z);
}

// Opacity 100 is also a state: ItemPopupButtonLive accepts only 255, so a dimmed popup button
// stops counting as live.
void DimPiece(engine::Node* piece) {
    if (piece != nullptr) piece->setOpacity(100);
}

void HidePiece(engine::Node* piece) {
    if (piece != nullptr) piece->setOpacity(0);
}

// Only the kind is checked, not the row. Row 0 of the weapons gives "weapon1.png".
std::string ItemPictureFile(int kind, int row) {
    switch (kind) {
        case kItemWeapon:
            return NumberedText("weapon%d.png", row + 1);
        case kItemArmour:
            return NumberedText("armor%d.png", row + 1);
        case kItemHelmet:
            return NumberedText("helm%d.png", row + 1);
        default:
            return {};
    }
}

std::string ItemName(int kind, int row) {
    const int lang = DeviceWH::WhatLang();
    switch (kind) {
        case kItemWeapon:
            // A row the table lacks comes back as null and falls through to the empty name at the
            // end.
            if (const WeaponInfo* w = WeaponRow(row)) return RowName(*w, lang);
            break;
        case kItemArmour:
            if (const ArmorInfo* a = ArmorRow(row)) return RowName(*a, lang);
            break;
        case kItemHelmet:
            if (const HeadInfo* h = HeadRow(row)) return RowName(*h, lang);
            break;
        default:
            break;
    }
    return {};
}

std::string PropertyName(int kind, int property) {
    const int lang = DeviceWH::WhatLang();
    if (kind == kItemWeapon) return WeaponPropertyName(property, lang);
    // Armours and helmets share one property table; weapons have their own.
    if (IsItemKind(kind)) return ArmourPropertyName(property, lang);
    return {};
}

std::string PropertyInfo(int kind, int property) {
    const int lang = DeviceWH::WhatLang();
    if (kind == kItemWeapon) return WeaponPropertyInfo(property, lang);
    if (IsItemKind(kind)) return ArmourPropertyInfo(property, lang);
    return {};
}

ItemValueTexts ItemValueTextsOf(int kind, int row, int enhance) {
    const ItemValues v = ShownItemValues(kind, row, enhance);
    char speed[32];
    // Formatted before the switch for every kind, though only the weapon case uses it.
    std::snprintf(speed, sizeof speed, "%.1f", static_cast<double>(v.speed));
    switch (kind) {
        case kItemWeapon:
            return {NumberedText("%d", v.attack), speed};
        case kItemArmour:
            return {NumberedText("%d", v.defence), NumberedText("%d", v.weight)};
        case kItemHelmet:
            return {NumberedText("%d", v.hp_bonus), NumberedText("%d", v.critical)};
        default:
            return {};
    }
}

std::string ClockText(int seconds) {
    seconds = std::max(seconds, 0);
    // The operators run left to right: 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5
    // seconds, so "1:02:05". Hours are not wrapped into days: 90000 gives "25:00:00".
    return NumberedText("%d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

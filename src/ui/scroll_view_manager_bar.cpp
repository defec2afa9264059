// The pub's candidate rows.

#include <cstdio>

#include "battle/fighter_stats.h"
#include "content/mercenary_names.h"
#include "content/numbered_text.h"
#include "economy/mercenary_prices.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/device_wh.h"
#include "ui/ink_colours.h"
#include "ui/item_parts.h"
#include "ui/scroll_view_manager.h"
#include "ui/soldier_figure.h"

namespace {

constexpr int kFigureZ = 4;
// The party's × 2 would stand a head taller than the 108-point row.
constexpr float kRowFigureScale = 1.5f;

// Formats into a fixed 32-byte buffer: snprintf cuts longer text at 31 characters and still ends
// it with a null. The result is copied into a string, so nothing points at the local array after
// the return.
std::string FloatText(const char* pattern, float value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, static_cast<double>(value));
    return text;
}

}  // namespace

// `position` acts as the row's top left corner: the figure, name, level and stats are added to the
// scroll view itself, at offsets right of and below it. The hire button, price and info button are
// children of the background and use its coordinates instead.
void ScrollViewManager::CreateBarScrollImage(int, engine::Vec2 position, int candidate) {
    rowType_ = 0;
    rowIndex_ = candidate;
    // The type and index are already recorded here, even for a candidate that gets no row. The
    // check must come before waitsoldata_info is indexed.
    if (candidate < 0 || candidate >= kCandidates) return;
    // The hall may have hired or refreshed since the last row: read the places again.
    DataManager::get_instance()->WaitSoldierLoad(false);
    const CandidateRecord& c = waitsoldata_info[candidate];
    // Level 0 marks a place with nobody in it. It gets the empty frame and no other piece, so the
    // label and button members are not assigned on this path.
    if (c.level == 0) {
        AddBackground("list_bar_empty.png", position);
        return;
    }
    if (!AddBackground("list_bar.png", position)) return;

    const float x = position.x, y = position.y;
    // The row keeps just the body pointer, which is null when the helmet picture is missing.
    figure = CreateSoldierFigure(this, {x + 60, y - 90}, c.weapon_row, c.armour_row, c.helmet_row,
                                 kFigureZ, kRowFigureScale)
                 .body;
    nameLabel = AddTableText(this, MercenaryName(c.name_row, DeviceWH::WhatLang()),
                             {x + 120, y - 15}, kLeftMiddle, 15, 0.5f);
    InkIfTrueType(nameLabel);
    levelLabel =
        AddNumberText(this, NumberedText("Lv.%d", c.level), {x + 10, y - 15}, 0.5f, kLeftMiddle);
    if (levelLabel != nullptr) levelLabel->setColor(kTextYellow);

    // The stats are worked out from the level and the three equipment rows, the same four values
    // that set the hire price below.
    const FighterStats stats = SoldierStats(c.level, c.weapon_row, c.armour_row, c.helmet_row);
    hitPointsLabel =
        AddNumberText(this, FloatText("%.0f", stats.hp), {x + 138, y - 35}, 0.4f, kLeftMiddle);
    attackLabel =
        AddNumberText(this, NumberedText("%d", stats.attack), {x + 138, y - 52}, 0.4f, kLeftMiddle);
    defenceLabel = AddNumberText(this, NumberedText("%d", stats.defence), {x + 138, y - 69}, 0.4f,
                                 kLeftMiddle);
    // Speed keeps one decimal, unlike the whole numbers above it: 1.752 reads "1.8".
    speedLabel =
        AddNumberText(this, FloatText("%.1f", stats.speed), {x + 138, y - 86}, 0.4f, kLeftMiddle);

    constexpr engine::Vec2 kHireAt{265, 30};
    hireButton = AddPicture(background, "button_hire.png", kHireAt);
    // The price is a child of the background, not of the button, so its place is derived from
    // kHireAt: (265 - 32, 30 - 14) = (233, 16). Moving kHireAt moves both together.
    priceLabel = AddNumberText(
        background,
        NumberedText("%d", HirePrice(c.level, c.weapon_row, c.armour_row, c.helmet_row)),
        {kHireAt.x - 32, kHireAt.y - 14}, 0.5f);
    infoButton = AddPicture(background, "button_iteminfo.png", {319, 95});
}

// The mercenary hall's popups: the hired mercenary and a candidate.

#include <cstdio>

#include "content/mercenary_names.h"
#include "content/numbered_text.h"
#include "economy/item_manager.h"
#include "economy/item_tables.h"
#include "economy/mercenary_prices.h"
#include "state/game_state.h"
#include "ui/answer_key.h"
#include "ui/device_wh.h"
#include "ui/ink_colours.h"
#include "ui/item_popups_frame.h"
#include "ui/soldier_figure.h"

namespace {

// Whoever the popup shows: his level, his three items' rows and his name.
struct Soldier {
    // Both popup builders fill this struct by position, so the order level, weapon, armour,
    // helmet, name has to match their braces. The stored records run helmet, armour, weapon, so a
    // whole record cannot be passed on unchanged.
    int level;
    int weapon_row;
    int armour_row;
    int helmet_row;
    int name_row;
};

constexpr engine::Vec2 kFigureAt{72, 40};
constexpr int kFigureZ = 4;
constexpr float kValueY = 203;
// One x for each entry of values[] in FillSoldierPopup: hit points, attack, defence, speed.
constexpr float kValueX[4] = {86, 143, 201, 257};
constexpr float kItemLineY[3] = {170, 130, 90};  // weapon, armour, helmet
constexpr float kBadgeX = 145;
constexpr float kItemNameX = 162;

// Rounds to one decimal, so 22.84 reads "22.8" and a whole 20 reads "20.0".
std::string SpeedText(float speed) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(speed));
    return text;
}

// Name, figure, level, values and the three items; the action button is the caller's.
void FillSoldierPopup(SoldierPopupPieces& p, const Soldier& s, float hitPoints, int attack,
                      int defence, float speed) {
    engine::Sprite* pic = p.picture;
    // 9 below the row it had, and the level 4 right: both touched the popup's frame.
    p.nameLabel = AddTableText(pic, MercenaryName(s.name_row, DeviceWH::WhatLang()), {160, 216});
    // Only the figure's body is kept in the popup's pieces; the rest of what CreateSoldierFigure
    // returns is dropped here.
    p.figure =
        CreateSoldierFigure(pic, kFigureAt, s.weapon_row, s.armour_row, s.helmet_row, kFigureZ)
            .body;
    p.levelLabel = AddNumberText(pic, NumberedText("Lv.%d", s.level), {24, 170}, 0.4f, kLeftMiddle);
    // The cast cuts the fraction off and does not round: 120.9 hit points show as 120.
    const std::string values[4] = {NumberedText("%d", static_cast<int>(hitPoints)),
                                   NumberedText("%d", attack), NumberedText("%d", defence),
                                   SpeedText(speed)};
    for (int i = 0; i < 4; ++i)
        p.valueLabels[i] = AddNumberText(pic, values[i], {kValueX[i], kValueY}, 0.3f);

    // kinds, rows and kItemLineY share one index. A change of order in one must be made in all
    // three, or a badge and name land on another item's line.
    const int kinds[3] = {kItemWeapon, kItemArmour, kItemHelmet};
    const int rows[3] = {s.weapon_row, s.armour_row, s.helmet_row};
    for (int i = 0; i < 3; ++i) {
        const float y = kItemLineY[i];
        p.rankBadges[i] = AddPicture(
            pic, NumberedText("Ranksmall_%d.png", ItemRank(kinds[i], rows[i])), {kBadgeX, y});
        // The picture stands 10 left of its rank badge, at x 135, on the same line.
        p.itemPictures[i] =
            AddPicture(pic, ItemPictureFile(kinds[i], rows[i]), {kBadgeX - 10, y}, kCentre, 1);
        p.itemNames[i] =
            AddTableText(pic, ItemName(kinds[i], rows[i]), {kItemNameX, y}, kLeftMiddle);
    }
    p.closeButton = AddPicture(pic, "button_close.png", {316, 216}, kCentre, kPopupContentZ);
    Ink(p.nameLabel);
    Ink(p.levelLabel);
    for (engine::Label* value : p.valueLabels) Ink(value);
    for (engine::Label* name : p.itemNames) Ink(name);
}

// The price is kept in the pieces as well as drawn, so the stored number and the label come from
// the same argument. The caller works it out.
void AddActionButton(SoldierPopupPieces& p, const char* file, int price) {
    p.actionButton = AddPicture(p.picture, file, {172, 33}, kCentre, kPopupContentZ);
    p.price = price;
    // The label is a child of the button, so {25, 10} is measured from the button and not from the
    // popup.
    p.priceLabel =
        AddNumberText(p.actionButton, NumberedText("%d", price), {25, 10}, 0.4f, kLeftMiddle);
}

}  // namespace

void ItemManager::CreateSolInfoPopup(int contracted, float hitPoints, int attack, int defence,
                                     float speed, engine::Node* parent) {
    SoldierPopupPieces& p = MutableItemPopups().soldier;
    // The old popup goes before the checks below, so a call that finds nobody hired still leaves
    // none open.
    if (p.isOpen()) ClosePopup(p);
    if (soldata_info.level == 0) return;  // nobody hired
    if (!OpenPopup(p, parent, "popup_bar.png")) return;
    const MercenaryRecord& m = soldata_info;
    // -1 marks the hired mercenary; CreateWaitSolInfoPopup stores a real index here.
    p.candidate = -1;
    FillSoldierPopup(p, {m.level, m.weapon_row, m.armour_row, m.helmet_row, m.name_row}, hitPoints,
                     attack, defence, speed);
    // A running contract offers a level-up, an ended one (0) a rehire; both are priced from the
    // same level and item rows.
    if (contracted != 0) {
        AddActionButton(p, "button_lvup.png",
                        LevelUpPrice(m.level, m.weapon_row, m.armour_row, m.helmet_row));
        // He may not outgrow the knight.
        if (m.level >= chardata_info.level) {
            // With the knight at level 5, a mercenary of level 4 keeps the button and one of level
            // 5 loses it. The pieces are hidden, not removed, and p.price stays set.
            if (p.actionButton != nullptr) p.actionButton->setVisible(false);
            if (p.priceLabel != nullptr) p.priceLabel->setVisible(false);
            // Close is then the only button. With hire, rehire or level-up beside it the
            // popup asks nothing and has no single answer: Return leaves it alone.
            AddAnswerKey(p.picture.get(), p.closeButton.get());
        }
    } else {
        AddActionButton(p, "button_rehire.png",
                        RehirePrice(m.level, m.weapon_row, m.armour_row, m.helmet_row));
    }
}

// Works as CreateSolInfoPopup does, but on pieces of its own, so opening one popup does not close
// the other.
void ItemManager::CreateWaitSolInfoPopup(int candidate, float hitPoints, int attack, int defence,
                                         float speed, engine::Node* parent) {
    SoldierPopupPieces& p = MutableItemPopups().candidate;
    if (p.isOpen()) ClosePopup(p);
    // The range is tested before the array is read. Level 0 marks an empty place, as when a hired
    // candidate has left the last one free.
    if (candidate < 0 || candidate >= kCandidates || waitsoldata_info[candidate].level == 0) return;
    if (!OpenPopup(p, parent, "popup_bar.png")) return;
    const CandidateRecord& c = waitsoldata_info[candidate];
    p.candidate = candidate;
    FillSoldierPopup(p, {c.level, c.weapon_row, c.armour_row, c.helmet_row, c.name_row}, hitPoints,
                     attack, defence, speed);
    AddActionButton(p, "button_hire.png",
                    HirePrice(c.level, c.weapon_row, c.armour_row, c.helmet_row));
}

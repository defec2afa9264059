/*
 * Works out the prize of a won battle, stores it and then draws it. The giving methods choose the
 * prize, write it to the records through DataManager or ItemManager, note it in given_reward and
 * place its picture and texts on the panel. GiveBattleReward leaves items to GiveItem, which draws
 * a table row and passes it to ShowItem, where LookOf turns the row into pictures and texts.
 * AdvanceChapter raises the same saved frontier that GiveChapterReward reads to judge a first
 * clear, so the order of those two calls matters.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "battle/battle_rewards.h"
#include "content/armours.h"
#include "content/helmets.h"
#include "content/item_labels.h"
#include "content/numbered_text.h"
#include "content/weapons.h"
#include "economy/item_manager.h"
#include "economy/item_tables.h"
#include "platform/engine/actions.h"
#include "platform/host/game_sharing.h"
#include "screens/battle/battle_interface_result.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"
#include "ui/device_wh.h"
#include "ui/localized_text.h"

// What a won battle gives, given (and saved) the moment the win panel is built, and its
// pieces on the panel's upper half: an icon with its amount, or the item with its name,
// stats, rank and property.

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kLeftMiddle{0, 0.5f};
constexpr int kRewardZ = 60;
constexpr double kAppearAfter = 0.3, kSettle = 0.3;
constexpr float kIconStartScale = 2, kItemStartScale = 4, kItemScale = 2;
constexpr float kTextScale = 0.5f;
constexpr float kNameLabelSize = 15;
constexpr engine::Color3 kPropertyYellow{255, 255, 0};
// The win panel is cream and the fonts draw white, which it swallows: the item's name is dark
// ink. The property keeps its yellow in the outlined bitmap font; the outline-less TrueType
// fonts of Korean and Japanese take a deep amber that reads on cream.
constexpr engine::Color3 kInkOnCream{64, 40, 24};
constexpr engine::Color3 kPropertyAmber{176, 112, 0};
constexpr int kItemKinds = 3;
constexpr int kApDraws = 3;
constexpr int kReplayRolls = 100;

// A reward picture: hidden and enlarged, it appears after a moment and settles to `scale`.
void Appear(engine::Node* node, float from, float scale) {
    // A picture that could not be made arrives here as null and is skipped; the reward itself does
    // not depend on it.
    if (node == nullptr) return;
    node->setVisible(false);
    node->setScale(from);
    // An item's picture runs from 4 to 2: unseen for 0.3 seconds, shrinking for another 0.3, at
    // rest 0.6 seconds after the call.
    node->runAction(engine::Seq(engine::DelayTime(kAppearAfter), engine::Show(),
                                engine::ScaleTo(kSettle, scale)));
}

std::string OneDecimal(float v) {
    char text[32];
    // Bounded by the buffer, so an overlong number is cut instead of overrunning it; 2 becomes
    // "2.0".
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

// The row's name in the player's language (0 Korean, 1 English, 2 Japanese).
template <class Row>
const char* NameOf(const Row& r, int lang) {
    // The order of the names must match the language numbers, since lang is the index.
    const char* names[3] = {r.name_ko, r.name_en, r.name_ja};
    // An unknown language gives an empty text and not null, because the callers assign the result
    // to a std::string.
    return lang >= 0 && lang < 3 ? names[lang] : "";
}

// What ShowItem needs to draw any kind of item; icons[i] and values[i] belong together as one line
// of stats.
struct ItemLook {
    std::string picture;
    std::string name;
    const char* icons[2];
    std::string values[2];
    int weapon_class = 0;  // weapons only
    std::string property;
};

ItemLook LookOf(int kind, int row, int property, int lang) {
    ItemLook look;
    if (kind == kItemWeapon) {
        if (const WeaponInfo* w = WeaponRow(row)) {
            // Rows count from 0 and picture files from 1, so row 0 shows weapon1.png; armour and
            // helmets follow the same rule.
            look.picture = NumberedText("weapon%d.png", row + 1);
            look.name = NameOf(*w, lang);
            look.icons[0] = "info_attack.png";
            look.icons[1] = "info_speed.png";
            look.values[0] = std::to_string(w->attack);
            look.values[1] = OneDecimal(w->speed);
            look.weapon_class = w->weapon_class;
        }
        look.property = WeaponPropertyName(property, lang);
    } else if (kind == kItemArmour) {
        if (const ArmorInfo* a = ArmorRow(row)) {
            look.picture = NumberedText("armor%d.png", row + 1);
            look.name = NameOf(*a, lang);
            look.icons[0] = "info_defence.png";
            look.icons[1] = "info_weight.png";
            look.values[0] = std::to_string(a->defence);
            look.values[1] = std::to_string(a->weight);
        }
        // Armour and helmets share one list of property names; weapons have their own.
        look.property = ArmourPropertyName(property, lang);
    } else {
        if (const HeadInfo* h = HeadRow(row)) {
            look.picture = NumberedText("helm%d.png", row + 1);
            look.name = NameOf(*h, lang);
            look.icons[0] = "info_hp.png";
            look.icons[1] = "info_critical.png";
            look.values[0] = std::to_string(h->hp_bonus);
            look.values[1] = std::to_string(h->critical);
        }
        look.property = ArmourPropertyName(property, lang);
    }
    return look;
}

}  // namespace

void BattleResult::ShowRewardIcon(const char* file, const std::string& text) {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    Appear(ResultSprite(file, kCentre, {W / 2 - 50, H / 2 + 30}, kRewardZ), kIconStartScale, 1);
    // Anchored at its left edge, so a longer amount grows to the right and never runs back over
    // the icon.
    ResultText(text, kLeftMiddle, {W / 2 + 20, H / 2 + 20}, kTextScale, kRewardZ);
}

void BattleResult::GiveChapterReward() {
    DataManager* data = DataManager::get_instance();
    // Read once, so that the first-clear test and the payment are judged on the same frontier.
    const int frontier = data->ChapterLoad();
    const bool first = IsFirstClear(m_PresentChapterStage, frontier);
    // Only a replay rolls between the potion and the gold.
    const int roll = first ? 0 : static_cast<int>(lrand48() % kReplayRolls);
    const ChapterPayment pay = ChapterClearPayment(m_PresentChapterStage, frontier, roll);
    given_reward.factor = 1;
    // Potions win over gold: when the payment holds any, its gold is not looked at.
    if (pay.potions > 0) {
        data->CSave(AddMoney(data->CLoad(), pay.potions));
        ShowRewardIcon("getpotion.png", NumberedText("x %d", pay.potions));
        // Potions are noted under the same kind that GiveBattleReward uses for action points, so
        // the kind alone does not tell the two apart.
        given_reward.kind = kRewardActionPoints;
        given_reward.amount = pay.potions;
    } else {
        given_reward.kind = kRewardGold;
        given_reward.amount = pay.gold;
        // A payment of nothing is still noted as gold with amount 0, but it saves nothing and
        // shows no icon.
        if (pay.gold > 0) {
            data->GSave(AddMoney(data->GLoad(), pay.gold));
            ShowRewardIcon("getgold.png", NumberedText("+ %d G", pay.gold));
        }
    }
}

void BattleResult::GiveBattleReward() {
    DataManager* data = DataManager::get_instance();
    ItemManager* items = ItemManager::get_instance();
    items->Total_ItemCount(0);
    // Overwrites the member, so whatever reads reward_kind later sees the kind actually given, not
    // the one first chosen.
    reward_kind = RewardKindWithRoom(reward_kind, items->EverythingFull());
    given_reward.kind = reward_kind;
    given_reward.factor = reward_factor;
    if (reward_kind == kRewardActionPoints) {
        // The maximum first: on a new game its load also sets the current points.
        const int maximum = data->APtotalLoad();
        const int current = data->APpresentLoad();
        // Stays 0 when no roll is due: nothing is saved then, yet the panel still shows "+ 0 AP".
        int points = 0;
        if (ActionPointRewardRolls(current, maximum)) {
            // The remainder is 0 to 2, so 1 to 3 is drawn.
            const int drawn = static_cast<int>(lrand48() % kApDraws) + 1;
            points = ActionPointReward(current, maximum, drawn);
            // Nothing here clamps the sum; keeping it within the maximum is left to
            // ActionPointReward, which is given both values.
            data->APpresentSave(current + points);
        }
        given_reward.amount = points;
        ShowRewardIcon("getap.png", NumberedText("+ %d AP", points));
    } else if (reward_kind == kRewardItem) {
        GiveItem();
    } else {
        const int gold = GoldReward(result_gold, reward_factor);
        data->GSave(AddMoney(data->GLoad(), gold));
        given_reward.amount = gold;
        ShowRewardIcon("getgold.png", NumberedText("+ %d G", gold));
    }
}

void BattleResult::GiveItem() {
    // Gives 1 to 3 with equal weight for each kind; LookOf tests for weapon and armour and takes
    // the remaining kind as a helmet.
    const int kind = static_cast<int>(lrand48() % kItemKinds) + 1;
    // Rounded and not cut, so a factor that arrives as 2.9999 still means rank 3. ShowItem rounds
    // the same way to pick the frame.
    const int rank = static_cast<int>(std::lround(reward_factor));
    const int rows = ItemRowsOfRank(kind, rank);
    // This also guards the draw below, where a remainder by zero would be undefined.
    if (rows < 1) return;  // no table lacks a rank, but a damaged factor gives nothing
    // The draw counts only among the rows of this rank, from 0 to rows - 1; the result is the
    // row's place in the whole table.
    const int row = NthItemRowOfRank(kind, rank, static_cast<int>(lrand48() % rows));
    const int property = FindMonsterProperty();
    // When the item is not taken in, the item fields stay unset and no picture appears, so the
    // panel never shows an item the player did not get.
    if (!ItemManager::get_instance()->ItemGet(kind, row, property)) return;
    given_reward.item_kind = kind;
    given_reward.item_row = row;
    given_reward.item_property = property;
    ShowItem(kind, row, property);
}

void BattleResult::ShowItem(int kind, int row, int property) {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    const int lang = DeviceWH::WhatLang();
    const ItemLook look = LookOf(kind, row, property, lang);
    Appear(ResultSprite(look.picture.c_str(), kCentre, {W / 2 - 50, H / 2 + 44}, kRewardZ),
           kItemStartScale, kItemScale);
    if (engine::Node* name =
            ResultPiece(CreateLocalizedText(layer_, look.name, kNameLabelSize, kTextScale,
                                            kLeftMiddle, 255, {W / 2 - 5, H / 2 + 61}, kRewardZ)))
        name->setColor(kInkOnCream);
    // The upper line carries the first stat and the lower one the second, 16 units apart.
    const float rowsY[2] = {H / 2 + 40, H / 2 + 24};
    for (int i = 0; i < 2; ++i) {
        if (look.icons[i] == nullptr) continue;
        ResultSprite(look.icons[i], kCentre, {W / 2 + 15, rowsY[i]}, kRewardZ);
        ResultText(look.values[i], kLeftMiddle, {W / 2 + 30, rowsY[i]}, kTextScale, kRewardZ);
    }
    // Only weapons set a class, so armour and helmets get no badge; class 2 loads
    // attacktype02.png.
    if (look.weapon_class != 0)
        ResultSprite(NumberedText("attacktype0%d.png", look.weapon_class).c_str(), kCentre,
                     {W / 2 + 15, H / 2 + 8}, kRewardZ);
    // The rank's frame lies under the item's picture.
    ResultSprite(NumberedText("Rank_%d.png", static_cast<int>(std::lround(reward_factor))).c_str(),
                 kCentre, {W / 2 - 50, H / 2 + 35}, kRewardZ - 1);
    ResultText("+0", kCentre, {W / 2 - 24, H / 2 - 4}, kTextScale, kRewardZ);
    engine::Node* propertyName =
        ResultPiece(CreateLocalizedText(layer_, look.property, kNameLabelSize, kTextScale,
                                        kLeftMiddle, 255, {W / 2 + 10, H / 2 + 82}, kRewardZ));
    if (propertyName != nullptr) {
        propertyName->setColor(lang == kLangEnglish ? kPropertyYellow : kPropertyAmber);
        // Property 0 means none: the label is made all the same but stays hidden.
        propertyName->setVisible(property != 0);
    }
}

void BattleResult::AdvanceChapter() {
    if (b_isChapter == 0) return;
    DataManager* data = DataManager::get_instance();
    // A replayed stage leaves the frontier alone; only beating the newest one moves it.
    if (!IsFirstClear(m_PresentChapterStage, data->ChapterLoad())) return;
    data->ChapterSave(data->ChapterLoad() + 1);
    // Loaded again after the save, so the achievement is judged on the raised frontier: from 4 it
    // asks about 5. Zero means that no achievement belongs to it.
    if (const int achievement = ChapterAchievement(data->ChapterLoad()); achievement != 0)
        GameSharing::UnlockAchivement(achievement);
}

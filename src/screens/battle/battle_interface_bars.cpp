/*
 * Draws both fighters' hit-point bars with their names, levels and marks, and animates each
 * change. UpdateHp is the way in: it makes the bars on first use, compares the remembered hit
 * points with the present ones, and hands the result to FlashBar. FlashBar runs a sequence on the
 * bar whose steps are the DMP and DME callbacks, and these set colour and width. The callbacks
 * carry no values: they read the fighter in shown_fighter and the slot in shown_slot when they
 * run, so UpdateHp sets those first.
 */
#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "content/mercenary_names.h"
#include "content/messages.h"
#include "content/numbered_text.h"
#include "platform/engine/actions.h"
#include "screens/battle/battle_interface.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/device_wh.h"
#include "ui/image_font.h"
#include "ui/image_label.h"
#include "ui/localized_text.h"
#include "ui/name_font.h"

namespace {

// The trail lies one step under its bar, so it shows only where the bar has already shrunk away
// from it.
constexpr int kBarZ = 41;
constexpr int kTrailZ = 40;
constexpr int kLabelZ = 41;
constexpr int kHeroMessage = 33;
constexpr float kMarkStep = 20;
// Seconds between colour changes. Three such waits come before the bar shrinks, 0.15 in all, and
// then the trail takes kTrailFollow to catch up.
constexpr double kFlash = 0.05;
constexpr double kTrailFollow = 0.1;
constexpr engine::Color3 kRed{255, 0, 0};
constexpr engine::Color3 kWhite{255, 255, 255};

// Places 0 and 1 of remembered_hp belong to the fighters, so monster slots 0, 1 and 2 land on 2, 3
// and 4.
int SlotIndex(int k) {
    return 2 + k;
}

// The result is used as a horizontal scale: 30 of 120 gives 0.25. A maximum of 0 gives an empty
// bar instead of a division by zero.
float Share(float hp, float hpMax) {
    return hpMax > 0 ? hp / hpMax : 0.0f;
}

// The enemy's name on one line, narrower than its bar: a two-line name (Japanese goblin archer,
// ゴブリン/アーチャー) reached down onto the "Lv." written 52 under the top.
constexpr float kEnemyNameRoom = 230;
// Works on its own copy, so the monster's stored name keeps its line break. One byte replaces one
// byte, and in UTF-8 no multi-byte letter contains the line break's value.
std::string OneLine(std::string name) {
    for (char& c : name)
        if (c == '\n') c = ' ';
    return name;
}

std::string LevelText(int level) {
    return NumberedText("Lv.%d", level);
}

}  // namespace

float BattleInterface::PartyShare() const {
    const FighterStats& s = characters_->fighters[shown_fighter].stats;
    return Share(s.hp, s.hp_max);
}

float BattleInterface::EnemyShare() const {
    const MonsterSlot& m = monsters_->monsters[shown_slot];
    return Share(m.hp, m.hp_max);
}

void BattleInterface::CreateBars() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    // The anchors decide which way a bar shrinks under setScaleX. The party bar is held by its
    // left edge and the enemy bar by its right, so both empty towards the outer sides of the
    // screen.
    party_bar.reset(Place("hp_army.png", {0, 1}, {W / 2 - 282, H - 2}, 255, kBarZ));
    party_trail.reset(Place("hp_damage.png", {0, 1}, {W / 2 - 282, H - 2}, 255, kTrailZ));
    enemy_bar.reset(Place("hp_mob.png", {1, 1}, {W / 2 + 282, H - 2}, 255, kBarZ));
    enemy_trail.reset(Place("hp_damage.png", {1, 1}, {W / 2 + 282, H - 2}, 255, kTrailZ));
    // Set before the scales below, since PartyShare and EnemyShare look up whichever fighter and
    // slot these two name.
    shown_fighter = kFighterKnight;
    shown_slot = 0;
    for (SpriteHandle* bar : {&party_bar, &party_trail})
        if (engine::Sprite* s = bar->get()) s->setScaleX(PartyShare());
    for (SpriteHandle* bar : {&enemy_bar, &enemy_trail})
        if (engine::Sprite* s = bar->get()) s->setScaleX(EnemyShare());
    // Records the starting values so that the next UpdateHp has something to compare with. Entry 1
    // isn't filled here: if it is still 0 when fighter 1 is first shown, 0 > hp is false and the
    // bar is set without a flash.
    remembered_hp[0] = characters_->fighters[kFighterKnight].stats.hp;
    for (int k = 0; k < 3; ++k) remembered_hp[SlotIndex(k)] = monsters_->monsters[k].hp;

    const bool duel = b_isPVP != 0;
    const int lang = DeviceWH::WhatLang();
    DataManager* data = DataManager::get_instance();
    if (duel) {
        // The duellists' names come from the host in any script: each is written in a face
        // that has its letters.
        const std::string party = data->MYIDLoad(), enemy = data->YourIDLoad();
        party_name.reset(ImageLabel::Create(layer_, party, NameFont(party), 17, {0, 1}, 255,
                                            {3, H - 18}, kLabelZ));
        enemy_name.reset(ImageLabel::Create(layer_, enemy, NameFont(enemy), 17, {1, 1}, 255,
                                            {W - 3, H - 18}, kLabelZ));
    } else {
        party_name.reset(CreateLocalizedText(layer_, MessageText(kHeroMessage, lang), 17, 0.5f,
                                             {0, 1}, 255, {3, H - 18}, kLabelZ));
        enemy_name.reset(CreateLocalizedText(layer_, OneLine(monsters_->monsters[0].name), 17, 0.5f,
                                             {1, 1}, 255, {W - 3, H - 18}, kLabelZ));
        FitToWidth(enemy_name.get(), kEnemyNameRoom);
    }
    // In a duel both levels are written as Lv.20 but at opacity 0, so neither can be seen, while
    // the labels still exist for the handles.
    const uint8_t levelOpacity = duel ? 0 : 255;
    party_level.reset(ImageFont::Create(layer_, LevelText(duel ? 20 : chardata_info.level),
                                        kFontList[kLangEnglish], {0, 1}, levelOpacity, {3, H - 52},
                                        0.5f, kLabelZ));
    enemy_level.reset(ImageFont::Create(layer_, LevelText(duel ? 20 : monsters_->monsters[0].level),
                                        kFontList[kLangEnglish], {1, 1}, levelOpacity,
                                        {W - 3, H - 52}, 0.5f, kLabelZ));
    RebuildPartyMarks();
    RebuildEnemyMarks();
}

// Adds one property mark to a column and moves y down for the next. Property 0 means no mark and
// leaves y alone, so the column has no gaps: with helmet 0, armour 2 and weapon 3, mark_armor02
// stands at the top and mark_sword03 directly 20 below it.
void BattleInterface::AddMark(std::vector<SpriteHandle>& marks, const char* pattern, int property,
                              float x, float anchorX, float& y) {
    if (property == 0) return;
    const std::string file = NumberedText(pattern, property);
    SpriteHandle h;
    h.reset(Place(file.c_str(), {anchorX, 0.5f}, {x, y}, 255, kLabelZ));
    marks.push_back(h);
    y -= kMarkStep;
}

// Reads the knight's equipment whichever fighter is shown. RefreshPartyLabels calls it in its
// knight branch alone, so the knight's marks stay up while the other fighter's name is displayed.
void BattleInterface::RebuildPartyMarks() {
    for (SpriteHandle& h : party_marks) h.remove();
    party_marks.clear();
    const FighterStats& s = characters_->fighters[kFighterKnight].stats;
    float y = DeviceWH::WH().y - 74;
    AddMark(party_marks, "mark_armor0%d.png", s.helmet_property, 3, 0, y);
    AddMark(party_marks, "mark_armor0%d.png", s.armour_property, 3, 0, y);
    AddMark(party_marks, "mark_sword0%d.png", s.weapon_property, 3, 0, y);
}

// In a duel the opponent's three pieces of equipment are marked, as on the party side. Otherwise
// one boss property serves for both marks: 4 gives mark_armor04 and mark_sword04, and 0 gives
// none. RefreshEnemyLabels returns early in a duel, so a duel's marks are drawn once, from
// CreateBars.
void BattleInterface::RebuildEnemyMarks() {
    for (SpriteHandle& h : enemy_marks) h.remove();
    enemy_marks.clear();
    const MonsterSlot& m = monsters_->monsters[shown_slot];
    const engine::Vec2 wh = DeviceWH::WH();
    float y = wh.y - 74;
    if (b_isPVP != 0) {
        AddMark(enemy_marks, "mark_armor0%d.png", m.helmet_property, wh.x - 3, 1, y);
        AddMark(enemy_marks, "mark_armor0%d.png", m.armour_property, wh.x - 3, 1, y);
        AddMark(enemy_marks, "mark_sword0%d.png", m.weapon_property, wh.x - 3, 1, y);
        return;
    }
    if (m.boss_property == 0) return;
    AddMark(enemy_marks, "mark_armor0%d.png", m.boss_property, wh.x - 3, 1, y);
    AddMark(enemy_marks, "mark_sword0%d.png", m.boss_property, wh.x - 3, 1, y);
}

void BattleInterface::FlashBar(SpriteHandle& bar, bool damage, bool party) {
    engine::Sprite* s = bar.get();
    if (s == nullptr) return;
    // Picks the party or the enemy member of a callback pair, so one sequence serves both sides.
    // The steps hold this object's pointer, but they run on the bar, which the destructor removes.
    auto call = [this, party](void (BattleInterface::*p)(), void (BattleInterface::*e)()) {
        return engine::CallFunc([this, party, p, e] { (this->*(party ? p : e))(); });
    };
    using B = BattleInterface;
    // On damage the bar is red at 0, white at 0.05, red at 0.10 and white at 0.15 seconds. It then
    // drops to its new width at once, and the trail starts sliding after it.
    if (damage)
        s->runAction(engine::Seq(
            call(&B::DMP_ColorRed, &B::DME_ColorRed), engine::DelayTime(kFlash),
            call(&B::DMP_ColorWhite, &B::DME_ColorWhite), engine::DelayTime(kFlash),
            call(&B::DMP_ColorRed, &B::DME_ColorRed), engine::DelayTime(kFlash),
            call(&B::DMP_ColorWhite, &B::DME_ColorWhite), call(&B::DMP_HPScale, &B::DME_HPScale),
            call(&B::DMP_HPBottomScale, &B::DME_HPBottomScale)));
    else
        s->runAction(engine::Seq(call(&B::DMP_HPScale, &B::DME_HPScale),
                                 call(&B::DMP_HPBottomDirectScale, &B::DME_HPBottomDirectScale)));
}

// The two sides are independent, and a number outside a side's range, such as kUntouched, skips
// that side. In each block the old value must be read before it is overwritten: 80 remembered and
// 65 now is damage, while 65 and then 70 is not.
void BattleInterface::UpdateHp(int k, int b) {
    if (!party_bar && !enemy_bar) CreateBars();
    if (b >= 0 && b < kPartyFighters) {
        shown_fighter = b;
        const float r = remembered_hp[b];
        const float h = characters_->fighters[b].stats.hp;
        remembered_hp[b] = h;
        FlashBar(party_bar, r > h, true);
        RefreshPartyLabels();
    }
    // A slot already remembered at 0 is passed over, so a fallen monster can't take the enemy bar
    // back. The killing blow is still drawn: going from 12 to 0, the test sees 12, and 0 is stored
    // afterwards.
    if (k >= 0 && k < 3 && remembered_hp[SlotIndex(k)] > 0) {
        shown_slot = k;
        const float r = remembered_hp[SlotIndex(k)];
        const float h = monsters_->monsters[k].hp;
        remembered_hp[SlotIndex(k)] = h;
        FlashBar(enemy_bar, r > h, false);
        RefreshEnemyLabels();
    }
}

void BattleInterface::RefreshPartyLabels() {
    const int lang = DeviceWH::WhatLang();
    const FighterRecord& f = characters_->fighters[shown_fighter];
    if (shown_fighter == kFighterKnight) {
        // In a duel the name from MYIDLoad, written by CreateBars, is left as it is.
        if (b_isPVP == 0) {
            if (engine::Label* n = party_name.get()) n->setText(MessageText(kHeroMessage, lang));
            if (engine::Label* l = party_level.get()) l->setText(LevelText(chardata_info.level));
        }
        RebuildPartyMarks();
        return;
    }
    if (engine::Label* n = party_name.get()) n->setText(MercenaryName(soldata_info.name_row, lang));
    if (engine::Label* l = party_level.get()) l->setText(LevelText(f.level));
}

void BattleInterface::RefreshEnemyLabels() {
    if (b_isPVP != 0) return;
    const MonsterSlot& m = monsters_->monsters[shown_slot];
    if (engine::Label* n = enemy_name.get()) {
        // Back to the size it was made at before it is fitted again.
        n->setScale(n->fontKind() == engine::Label::FontKind::Bitmap ? 0.5f : 1.0f);
        n->setText(OneLine(m.name));
        // Fitted after setText, so that the new name is the one measured.
        FitToWidth(n, kEnemyNameRoom);
    }
    if (engine::Label* l = enemy_level.get()) l->setText(LevelText(m.level));
    RebuildEnemyMarks();
}

// Bar and name change colour together. White is the neutral tint, which gives the picture its own
// colours back.
void BattleInterface::TintBar(SpriteHandle& bar, LabelHandle& name, engine::Color3 color) {
    if (engine::Sprite* s = bar.get()) s->setColor(color);
    if (engine::Label* n = name.get()) n->setColor(color);
}

void BattleInterface::DMP_ColorRed() {
    TintBar(party_bar, party_name, kRed);
}
void BattleInterface::DMP_ColorWhite() {
    TintBar(party_bar, party_name, kWhite);
}
void BattleInterface::DMP_HPScale() {
    if (engine::Sprite* s = party_bar.get()) s->setScaleX(PartyShare());
}
// The present vertical scale is passed along so that the slide changes the width alone. The target
// is worked out when this step runs, not when the hit was reported.
void BattleInterface::DMP_HPBottomScale() {
    if (engine::Sprite* s = party_trail.get())
        s->runAction(engine::ScaleTo(kTrailFollow, PartyShare(), s->scaleY()));
}
// After healing the trail must widen at once, or it would be shorter than the bar and the next hit
// would leave no strip to see.
void BattleInterface::DMP_HPBottomDirectScale() {
    if (engine::Sprite* s = party_trail.get()) s->setScaleX(PartyShare());
}
void BattleInterface::DME_ColorRed() {
    TintBar(enemy_bar, enemy_name, kRed);
}
void BattleInterface::DME_ColorWhite() {
    TintBar(enemy_bar, enemy_name, kWhite);
}
// If UpdateHp has moved to another slot since the sequence began, the bar takes that slot's share,
// in keeping with the name and level, which change at once.
void BattleInterface::DME_HPScale() {
    if (engine::Sprite* s = enemy_bar.get()) s->setScaleX(EnemyShare());
}
void BattleInterface::DME_HPBottomScale() {
    if (engine::Sprite* s = enemy_trail.get())
        s->runAction(engine::ScaleTo(kTrailFollow, EnemyShare(), s->scaleY()));
}
// Keeps the hidden trail level with the bar when another slot is shown without a loss, so no strip
// of the previous monster's hit points is left.
void BattleInterface::DME_HPBottomDirectScale() {
    if (engine::Sprite* s = enemy_trail.get()) s->setScaleX(EnemyShare());
}

/*
 * Sends fallen actors flying and closes the battle once one side has nobody left. The two die
 * checks run after health has changed; the tallies they gather go through Finish, directly or by
 * way of Victory, into the outcome record, the log and the result popup. The kEnded state is the
 * latch that keeps an ending from happening twice. Leaving is allowed later, when UnCallExpAni has
 * saved the gold.
 */
#include <cstdlib>

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "battle/combat_log.h"
#include "screens/battle/battle_interface.h"
#include "screens/battle/battle_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"

namespace {

constexpr float kSlowMotion = 0.1f;
constexpr float kDeathLift = 40;
constexpr int kDuelWinGold = 500, kDuelWinExp = 30;
constexpr int kDuelLossGold = 30, kDuelLossExp = 10;
constexpr const char* kTickKey = "GameTick";

}  // namespace

void BattleScene::PlayerDieCheck(int b) {
    FighterRecord& f = characters_->fighters[b];
    // A fighter already flying off is not killed a second time.
    if (f.stats.hp > 0 || f.dying()) return;
    // A death in the party wipes the experience gathered so far, even when the other fighter
    // stands: outside a duel, a victory then pays experience for later kills alone.
    exp_tally_ = 0;
    if (b == kFighterKnight && hud_ != nullptr) hud_->ResetSkillGage();
    // Each speed comes out as 5, 6 or 7. A seeded simulation draws from this same generator, so
    // adding, dropping or moving a draw changes how its fights unfold.
    f.die_velocity_x = static_cast<int>(lrand48() % 3) + 5;
    f.die_velocity_y = static_cast<int>(lrand48() % 3) + 5;
    f.motion_state = kMotionDying;
    combat_log::Dies(combat_log::PartyName(b));

    const FighterRecord& knight = characters_->fighters[kFighterKnight];
    const FighterRecord& mercenary = characters_->fighters[kFighterMercenary];
    const bool mercenaryStands = characters_->Present(kFighterMercenary) && mercenary.stats.hp > 0;
    if (hud_ != nullptr) {
        if (knight.stats.hp > 0) hud_->UpdateHp(BattleInterface::kUntouched, kFighterKnight);
        if (mercenaryStands) hud_->UpdateHp(BattleInterface::kUntouched, kFighterMercenary);
    }
    // A defeat needs both fighters down. An absent mercenary counts as down, so a lone knight's
    // death ends the battle.
    if (knight.stats.hp > 0 || mercenaryStands || battle_state_ == kEnded) return;

    monsters_->LevelUp();
    if (!duel_) {
        soldata_info.contracted = 0;
        data_->SoldierSave();
    }
    float tally = 0;
    for (int k = 0; k < kEncounterSlots; ++k) {
        if (!monsters_->Present(k)) continue;
        const MonsterSlot& m = monsters_->monsters[k];
        // Half the reward, scaled by the health taken off: reward_exp 40 with hp 50 of 200 gives
        // 40 * 0.5 * 150 / 200 = 15. The check on hp_max keeps zero out of the division.
        if (m.hp_max > 0) tally += m.reward_exp * 0.5f * (m.hp_max - m.hp) / m.hp_max;
    }
    exp_tally_ = tally;
    if (duel_)
        Finish(0, kDuelLossGold, kDuelLossExp, 0, "defeat");
    else
        Finish(0, static_cast<int>(gold_tally_), static_cast<int>(exp_tally_), 0, "defeat");
    data_->TutoLoseSave(1);
    b_isCameraQuestCheck = 0;
    HideMessage();
}

void BattleScene::MonsterDieCheck(int k) {
    MonsterSlot& m = monsters_->monsters[k];
    if (m.hp > 0 || m.dying()) return;
    engine::Sprite* body = monsters_->Body(k);
    auto fly = [&] {
        m.die_velocity_x = static_cast<int>(lrand48() % 10) + 5;
        m.die_velocity_y = static_cast<int>(lrand48() % 10) + 5;
        m.motion_state = kMotionDying;
        if (body != nullptr) body->setPositionY(body->positionY() + kDeathLift);
        combat_log::Dies(combat_log::EnemyName(k, duel_));
    };
    if (duel_) {
        fly();
        if (battle_state_ == kEnded) return;
        b_isCameraQuestCheck = 0;
        Finish(1, kDuelWinGold, kDuelWinExp, 0, "victory");
        HideMessage();
        return;
    }
    reward_sum_ += static_cast<float>(m.reward_exp);
    exp_tally_ +=
        static_cast<float>(m.reward_exp) * rules_.Daily_ExpCheck(m_DailyKind, m_DailyEffect);
    gold_tally_ +=
        static_cast<float>(m.reward_gold) * rules_.Daily_GoldCheck(m_DailyKind, m_DailyEffect);
    fly();
    for (QuestRecord& q : quest_info) {
        // Kills count for quests only while this flag is up; PrepareBattle raises it for scanned
        // encounters and each ending lowers it.
        if (b_isCameraQuestCheck == 0) break;
        if (q.group != m.group || q.number != m.number || q.kills >= q.kills_needed) continue;
        q.kills += 1;
        data_->QuestDataSave();
    }
    // Becomes the number of present slots less one: three monsters give 2. That is the last
    // monster's index as long as slots are filled from 0 without gaps, and the loop below declares
    // victory on reaching it with nobody alive before.
    int last = -1;
    for (int i = 0; i < kEncounterSlots; ++i)
        if (monsters_->Present(i)) ++last;
    for (int i = 0; i < kEncounterSlots; ++i) {
        if (!monsters_->Present(i)) continue;
        if (monsters_->monsters[i].hp > 0) {
            if (hud_ != nullptr) hud_->UpdateHp(i, BattleInterface::kUntouched);
            return;
        }
        if (i == last) Victory(false);
    }
}

void BattleScene::Victory(bool walkOff) {
    if (battle_state_ == kEnded) return;
    b_isCameraQuestCheck = 0;
    monsters_->LevelUp();
    reward_sum_ *= monsters_->reward_factor;
    Finish(1, static_cast<int>(gold_tally_), static_cast<int>(exp_tally_),
           static_cast<int>(reward_sum_), walkOff ? "walk-off" : "victory");
    data_->TutoWinSave(data_->TutoWinLoad() + 1);
    HideMessage();
}

// Has no guard of its own: the callers test kEnded first, or a second popup would be created.
// Touch stays off until UnCallExpAni turns it back on.
void BattleScene::Finish(int win, int gold, int exp, int reward, const char* outcome) {
    d_GameSpeed = kSlowMotion;
    battle_state_ = kEnded;
    setTouchEnabled(false);
    outcome_ = {true, outcome, gold, exp, reward, battle_ticks_};
    combat_log::End(outcome, gold, exp, reward, battle_ticks_);
    if (hud_ != nullptr) hud_->CreateResultPopup(win, gold, exp, reward);
}

void BattleScene::HideMessage() {
    if (engine::Label* label = message_.get()) label->setOpacity(0);
}

void BattleScene::CallExpAni() {
    exp_animation_ = true;
}

void BattleScene::UnCallExpAni() {
    data_->CISave();
    // Gold from monsters killed before a defeat is kept too, with the fraction dropped.
    if (gold_tally_ > 0) data_->GSave(AddMoney(data_->GLoad(), static_cast<int>(gold_tally_)));
    exp_animation_ = false;
    leave_allowed_ = true;
    unschedule(kTickKey);
    setTouchEnabled(true);
}

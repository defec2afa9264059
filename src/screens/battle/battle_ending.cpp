/*
 * Decides when a battle is over and what it pays. The two death checks send a fallen fighter or
 * monster flying and, while the battle runs, keep the tallies; the death that leaves one side with
 * nobody standing leads to Finish(), directly or through Victory(). Finish() sets the scene to
 * kEnded, and the checks and Victory() test that state first, so later deaths still play but pay
 * nothing more.
 */
#include "screens/battle/battle_ending.h"

#include <cstdlib>

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "battle/combat_log.h"
#include "screens/battle/battle_interface.h"
#include "screens/battle/battle_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"

namespace {

constexpr float kSlowMotion = 0.1f;
constexpr float kDeathLift = 40;
constexpr int kDuelWinGold = 500, kDuelWinExp = 30;
constexpr int kDuelLossGold = 30, kDuelLossExp = 10;

}  // namespace

void BattleEnding::PlayerDieCheck(int b) {
    FighterRecord& f = scene_.characters_->fighters[b];
    // A fighter already flying off is not killed a second time.
    if (f.stats.hp > 0 || f.dying()) return;
    // The result panel of an ended battle already shows its tallies: they stay as shown.
    if (scene_.battle_state_ != BattleScene::kEnded) exp_tally_ = 0;
    if (b == kFighterKnight && scene_.hud_ != nullptr) scene_.hud_->ResetSkillGage();
    // Gives a speed of 5 to 7 on each axis; monsters get 5 to 14.
    f.die_velocity_x = static_cast<int>(lrand48() % 3) + 5;
    f.die_velocity_y = static_cast<int>(lrand48() % 3) + 5;
    f.motion_state = kMotionDying;
    combat_log::Dies(combat_log::PartyName(b));

    const FighterRecord& knight = scene_.characters_->fighters[kFighterKnight];
    const FighterRecord& mercenary = scene_.characters_->fighters[kFighterMercenary];
    const bool mercenaryStands =
        scene_.characters_->Present(kFighterMercenary) && mercenary.stats.hp > 0;
    // Redraws the health of whoever is left standing; the fallen fighter is skipped.
    if (scene_.hud_ != nullptr) {
        if (knight.stats.hp > 0) scene_.hud_->UpdateHp(BattleInterface::kUntouched, kFighterKnight);
        if (mercenaryStands) scene_.hud_->UpdateHp(BattleInterface::kUntouched, kFighterMercenary);
    }
    // The battle is lost only when neither fighter stands.
    if (knight.stats.hp > 0 || mercenaryStands || scene_.battle_state_ == BattleScene::kEnded)
        return;

    scene_.monsters_->LevelUp();
    if (!scene_.duel_) {
        // Losing outside a duel also ends the mercenary's contract, and this is saved at once.
        soldata_info.contracted = 0;
        scene_.data_->SoldierSave();
    }
    // A defeat pays for damage dealt: half of a monster's reward_exp times the share of health it
    // lost. With reward_exp 20 and 25 of 100 hp left that is 7.5, cut to 7 when handed to
    // Finish(). The hp_max test avoids a division by zero.
    float tally = 0;
    for (int k = 0; k < kEncounterSlots; ++k) {
        if (!scene_.monsters_->Present(k)) continue;
        const MonsterSlot& m = scene_.monsters_->monsters[k];
        if (m.hp_max > 0) tally += m.reward_exp * 0.5f * (m.hp_max - m.hp) / m.hp_max;
    }
    exp_tally_ = tally;
    // Duels pay fixed sums, whatever the tallies hold.
    if (scene_.duel_)
        Finish(0, kDuelLossGold, kDuelLossExp, 0, "defeat");
    else
        Finish(0, static_cast<int>(gold_tally_), static_cast<int>(exp_tally_), 0, "defeat");
    scene_.data_->TutoLoseSave(1);
    b_isCameraQuestCheck = 0;
    scene_.HideMessage();
}

void BattleEnding::MonsterDieCheck(int k) {
    MonsterSlot& m = scene_.monsters_->monsters[k];
    // A monster already dying is passed over, so repeated blows do not pay for it twice.
    if (m.hp > 0 || m.dying()) return;
    auto fly = [&] {
        m.die_velocity_x = static_cast<int>(lrand48() % 10) + 5;
        m.die_velocity_y = static_cast<int>(lrand48() % 10) + 5;
        m.motion_state = kMotionDying;
        m.place.position.y += kDeathLift;
        combat_log::Dies(combat_log::EnemyName(k, scene_.duel_));
    };
    if (scene_.duel_) {
        fly();
        if (scene_.battle_state_ == BattleScene::kEnded) return;
        b_isCameraQuestCheck = 0;
        Finish(1, kDuelWinGold, kDuelWinExp, 0, "victory");
        scene_.HideMessage();
        return;
    }
    if (scene_.battle_state_ == BattleScene::kEnded) {
        // A meteor still falling when the battle ended: the monster dies, but the result
        // panel already shows what the battle pays.
        fly();
        return;
    }
    // reward_sum_ adds up the plain experience; only the other two tallies take the daily factors.
    reward_sum_ += static_cast<float>(m.reward_exp);
    exp_tally_ +=
        static_cast<float>(m.reward_exp) * scene_.rules_.Daily_ExpCheck(m_DailyKind, m_DailyEffect);
    gold_tally_ += static_cast<float>(m.reward_gold) *
                   scene_.rules_.Daily_GoldCheck(m_DailyKind, m_DailyEffect);
    fly();
    // There is no stop at the first match: two unfinished quests for the same monster both gain a
    // kill. A cleared b_isCameraQuestCheck turns the counting off.
    for (QuestRecord& q : quest_info) {
        if (b_isCameraQuestCheck == 0) break;
        if (q.group != m.group || q.number != m.number || q.kills >= q.kills_needed) continue;
        q.kills += 1;
        scene_.data_->QuestDataSave();
    }
    // `last` is the number of monsters present less one, used below as the slot of the final one.
    // This holds only if they fill the slots from 0 without a gap: three monsters give 2.
    int last = -1;
    for (int i = 0; i < kEncounterSlots; ++i)
        if (scene_.monsters_->Present(i)) ++last;
    for (int i = 0; i < kEncounterSlots; ++i) {
        if (!scene_.monsters_->Present(i)) continue;
        // One monster standing is enough to go on; its health is redrawn and the search stops.
        if (scene_.monsters_->monsters[i].hp > 0) {
            if (scene_.hud_ != nullptr) scene_.hud_->UpdateHp(i, BattleInterface::kUntouched);
            return;
        }
        if (i == last) Victory(false);
    }
}

// `walkOff` changes nothing but the outcome's name; the pay is worked out alike.
void BattleEnding::Victory(bool walkOff) {
    if (scene_.battle_state_ == BattleScene::kEnded) return;
    b_isCameraQuestCheck = 0;
    scene_.monsters_->LevelUp();
    // Scaled once, here, as the early return keeps a second call out: 40 with a factor of 1.5
    // becomes 60.
    reward_sum_ *= scene_.monsters_->reward_factor;
    Finish(1, static_cast<int>(gold_tally_), static_cast<int>(exp_tally_),
           static_cast<int>(reward_sum_), walkOff ? "walk-off" : "victory");
    scene_.data_->TutoWinSave(scene_.data_->TutoWinLoad() + 1);
    scene_.HideMessage();
}

// Does not check for an ended battle itself, so callers must. The outcome is recorded and logged
// even without a HUD, when no popup is made.
void BattleEnding::Finish(int win, int gold, int exp, int reward, const char* outcome) {
    d_GameSpeed = kSlowMotion;
    scene_.battle_state_ = BattleScene::kEnded;
    scene_.setTouchEnabled(false);
    outcome_ = {true, outcome, gold, exp, reward, scene_.battle_ticks_};
    combat_log::End(outcome, gold, exp, reward, scene_.battle_ticks_);
    if (scene_.hud_ != nullptr) scene_.hud_->CreateResultPopup(win, gold, exp, reward);
}

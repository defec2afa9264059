/*
 * Puts monsters into the encounter slots, as preview pictures or as battle actors, and later
 * counts their defeats. MonsterCreate handles one slot per call: it clears the old pictures,
 * places the new sprite, works out the values from the monster's table row and saved defeat count,
 * and then adds a boss's extra picture. Outside chapters that defeat count sets the level, and
 * LevelUp raises the count, so the monster comes back a level higher until its cycle starts over.
 * LevelUp skips slots without a sprite, so it has to run before DestroyImage.
 */
#include <string>

#include "actors/monster_manager.h"
#include "content/chapters.h"
#include "content/numbered_text.h"
#include "content/text_cell.h"
#include "encounters/monster_values.h"
#include "platform/engine/director.h"
#include "platform/engine/services.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/image_loading.h"

namespace {

// The battle's reward multiplier by the highest filled slot.
constexpr float kRewardFactor[kEncounterSlots] = {1.0f, 1.2f, 2.0f};

constexpr int kPreviewZ = 23;
constexpr int kBattleZ = 3;
// One layer under the battle sprite, so the aura glows behind the boss.
constexpr int kAuraZ = 2;
constexpr float kBattleScale = 2.0f;
constexpr float kBossBattleScale = 2.5f;
constexpr float kBossMarkRise = 65.0f;
constexpr int kBossLevelBonus = 5;

bool ValidSlot(int slot) {
    return slot >= 0 && slot < kEncounterSlots;
}

}  // namespace

// A stage without a row empties every slot, because group 0 means that no monster is there.
void MonsterManager::ChapterMonsterSetting() {
    const ChapterStage* stage = ChapterRow(m_PresentChapterStage);
    for (int k = 0; k < kEncounterSlots; ++k) {
        MonsterSlot& m = monsters[k];
        if (stage == nullptr) {
            m.group = 0;
            m.number = 0;
            continue;
        }
        m.group = (*stage)[k].group;
        // The stage table counts a group's monsters from 1, the slot from 0: entry 5 becomes
        // number 4.
        m.number = (*stage)[k].number - 1;
        m.level = (*stage)[k].level;
    }
}

void MonsterManager::MonsterCreate(engine::Node* parent, int slot, engine::Vec2 position,
                                   bool battle) {
    if (!ValidSlot(slot)) return;
    scene = parent;
    MonsterSlot& m = monsters[slot];
    // A boss mark or aura left from an earlier call would hang in the scene without its
    // monster, so they go with the old sprite.
    m.sprite.remove();
    m.boss_mark.remove();
    m.boss_aura.remove();
    m.present = false;
    // This has to come before the test for an empty slot, which must see the stage's monster. It
    // also puts back the stage's plain level, so a boss bonus added by an earlier call does not
    // pile up.
    if (b_isChapter != 0) ChapterMonsterSetting();
    if (m.group == 0) return;

    PlaceMonsterSprite(slot, position, battle);
    // Each filled slot overwrites the factor, so it fits the highest slot only if slots are
    // created in rising order: after slots 0 and 1 it is 1.2. An empty slot has returned above and
    // leaves it alone.
    reward_factor = kRewardFactor[slot];
    if (battle) {
        // A slot enters every battle walking, with fresh timers and no statuses.
        m.actor() = ActorState{};
        m.place.position = position;
        m.present = m.sprite != nullptr;
        m.effects.clear();
        duel_ = false;
        actions_ = std::make_unique<std::vector<engine::Action*>>();
        m.checker = std::make_unique<BehavierManager>();
    } else {
        SpreadPreview(slot);
    }
    // The values come before the last two steps because they settle is_boss, which decides on the
    // dressing, and boss_property, which the texture load is given.
    if (!MonsterValueSetting(slot, battle)) return;
    if (m.is_boss != 0) DressBoss(slot, position, battle);
    ImageLoading::get_instance()->MonTexLoad(1, slot, m.group, m.number + 1, m.boss_property);
}

void MonsterManager::PlaceMonsterSprite(int slot, engine::Vec2 position, bool battle) {
    MonsterSlot& m = monsters[slot];
    // Group 3, number 4 loads mob3_5_2.png in battle and mob3_5_1.png in the preview. If no sprite
    // can be made the handle stays empty, and MonsterCreate then marks a battle slot as not
    // present.
    auto made = engine::Sprite::create(
        NumberedText("mob%d_%d_%d.png", m.group, m.number + 1, battle ? 2 : 1));
    if (!made || scene == nullptr) return;
    made->setPosition(position);
    made->setOpacity(255);
    if (battle) {
        // With the anchor at the bottom middle, the position is the point the monster stands on,
        // and a boss's larger scale grows upwards from it.
        made->setAnchorPoint(0.5f, 0.0f);
        made->setFlipX(true);
        made->setScale(kBattleScale);
    } else {
        made->setAnchorPoint(0.5f, 0.5f);
    }
    m.sprite.reset(scene->addChild(std::move(made), battle ? kBattleZ : kPreviewZ));
}

void MonsterManager::SpreadPreview(int newest) {
    const float centre = engine::Director::instance().winSize().width * 0.5f;
    auto moveTo = [this](int k, float x) {
        if (engine::Sprite* s = monsters[k].sprite.get()) s->setPositionX(x);
    };
    // A lone first monster stays where the caller put it. Each later one moves the earlier ones
    // too: with a window 480 wide, two stand at 180 and 300, three at 120, 240 and 360.
    if (newest == 1) {
        moveTo(0, centre - 60);
        moveTo(1, centre + 60);
    } else if (newest == 2) {
        moveTo(0, centre - 120);
        moveTo(1, centre);
        moveTo(2, centre + 120);
    }
}

bool MonsterManager::MonsterValueSetting(int slot, bool battle) {
    if (!ValidSlot(slot)) return false;
    MonsterSlot& m = monsters[slot];
    const MonsterInfo* row = FindMonster(m.group, m.number);
    if (row == nullptr) return false;

    const bool chapter = b_isChapter != 0;
    const int defeats = DataManager::get_instance()->MobLvLoad(m.group, m.number);
    const int cycle = MonsterLevelCycle(m.group);
    // With a cycle of 10, 0 defeats give level 1, 9 give level 10 and 23 give level 4.
    if (!chapter) m.level = defeats % cycle + 1;
    m.name = RowName(*row, static_cast<int>(engine::language()));
    m.is_large = row->is_large;

    m.is_boss = 0;
    // The preview forgets the old property so that a new one is rolled. The battle keeps it, so
    // the boss fights with the property rolled for its preview; it rolls only when there is none.
    if (!battle) m.boss_property = 0;
    if (IsBossCandidate(m.group, m.level, chapter)) {
        // Only a monster the player has beaten before comes back as a boss.
        if (defeats != 0) {
            if (m.boss_property == 0) m.boss_property = RollBossProperty(row->attack_kind);
            m.is_boss = 1;
            m.level += kBossLevelBonus;
        }
    } else {
        m.boss_property = 0;
    }

    MonsterValues v = MonsterFightingValues(*row, m.level);
    // There is one Monster_CriMinus and not one per slot: a boss property that yields a value
    // replaces it, any other leaves it as it was.
    if (const auto criMinus = ApplyBossProperty(v, m.boss_property)) Monster_CriMinus = *criMinus;
    m.values() = v;
    m.attack_kind = v.attack_kind;
    m.reward_exp = v.reward_exp;
    m.reward_gold = v.reward_gold;
    m.motion_state = 1;
    m.shown_motion = 1;
    // A temporary checker does the roll because a previewed slot has been given none of its own.
    m.crit_ready = BehavierManager().CriticalCheck(m.critical - Character_CriMinus) ? 1 : 0;
    return true;
}

void MonsterManager::DressBoss(int slot, engine::Vec2 position, bool battle) {
    MonsterSlot& m = monsters[slot];
    if (scene == nullptr) return;
    if (!battle) {
        auto mark = engine::Sprite::create("mark_boss.png");
        if (!mark) return;
        mark->setAnchorPoint(0.5f, 0.5f);
        mark->setPosition(position.x, position.y + kBossMarkRise);
        mark->setOpacity(0);  // the popup fades it in
        m.boss_mark.reset(scene->addChild(std::move(mark), kPreviewZ));
        return;
    }
    // Replaces the scale of 2.0 that PlaceMonsterSprite gave the body. The aura below shares the
    // body's position and anchor, so both stand on the same point; a large monster (is_large 1)
    // gets bossfx2_1.png.
    if (engine::Sprite* body = m.sprite.get()) body->setScale(kBossBattleScale);
    auto aura = engine::Sprite::create(NumberedText("bossfx%d_1.png", m.is_large + 1));
    if (!aura) return;
    aura->setAnchorPoint(0.5f, 0.0f);
    aura->setPosition(position);
    aura->setBlendMode(engine::BlendMode::Additive);
    m.boss_aura.reset(scene->addChild(std::move(aura), kAuraZ));
}

void MonsterManager::LevelUp() {
    // Chapter stages have their own levels, and a duel's enemy is no monster of the tables.
    if (b_isChapter != 0 || b_isPVP != 0) return;
    DataManager* data = DataManager::get_instance();
    for (const MonsterSlot& m : monsters) {
        if (!m.sprite || FindMonster(m.group, m.number) == nullptr) continue;
        const int cycle = MonsterLevelCycle(m.group);
        const int defeats = data->MobLvLoad(m.group, m.number);
        const bool cycleEnds = (defeats + 1) % cycle == 0;
        // The step that completes a cycle counts only for a boss, the other steps only for an
        // ordinary monster with no hit points left. With a cycle of 10, a fallen ordinary monster
        // takes the count from 8 to 9, and a boss takes it from 9 to 10.
        if (m.is_boss != 0 ? cycleEnds : (!cycleEnds && m.hp <= 0))
            data->MobLvSave(m.group, m.number, defeats + 1);
    }
}

// Takes away the pictures and the action list only. Group, number and values stay in the slots,
// and the list is missing until MonsterCreate makes a battle slot again.
void MonsterManager::DestroyImage() {
    for (MonsterSlot& m : monsters) {
        m.present = false;
        m.sprite.remove();
        m.boss_mark.remove();
        m.boss_aura.remove();
    }
    actions_.reset();
}

/*
 * Turns the friend's duel code into the enemy in slot 0. The code is decoded to a loadout, the
 * loadout to fighter stats, and the equipment properties are applied before the stats are copied
 * into the slot. No sprite is made here; only the textures are requested.
 */
#include "actors/monster_manager.h"
#include "battle/fighter_stats.h"
#include "encounters/behavier_manager.h"
#include "encounters/duel_code_reader.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/image_loading.h"

namespace {
constexpr int kDuelLevel = 20;
}

void MonsterManager::MonsterInfoLoad() {
    const DecodedDuelCode decoded = DecodeDuelCode(pvpenemyinfo.code);
    FighterStats s = DuelKnightStats(decoded.loadout);
    const std::optional<int> criMinus = ApplyKnightProperties(s);
    // Without a value from the properties, Monster_CriMinus keeps what it held before.
    if (criMinus) Monster_CriMinus = *criMinus;

    MonsterSlot& m = monsters[0];
    m.values() = s;
    m.attack_kind = s.weapon_class;
    m.crit_effect = s.crit_effect;
    m.group = 2 * s.weapon_rank;
    m.level = kDuelLevel;
    m.name = DataManager::get_instance()->YourIDLoad();
    m.weapon_property = s.weapon_property;
    m.armour_property = s.armour_property;
    m.helmet_property = s.helmet_property;
    // The slot may still hold an earlier encounter's monster; none of its boss state or
    // rewards belong to the friend's knight.
    m.number = 0;
    m.is_boss = 0;
    m.boss_property = 0;
    m.is_large = 0;
    m.reward_exp = 0;
    m.reward_gold = 0;

    m.actor() = ActorState{};
    m.effects.clear();
    m.motion_state = 1;
    m.shown_motion = 1;
    // The rows are kept counting from 0, while the texture load below takes them from 1.
    duel_weapon_row = decoded.loadout.weapon.row;
    duel_armour_row = decoded.loadout.armour.row;
    duel_helmet_row = decoded.loadout.helmet.row;
    m.checker = std::make_unique<BehavierManager>();
    // The roll uses the slot's critical value, so it must follow the copying of the stats.
    m.crit_ready = m.checker->CriticalCheck(m.critical - Character_CriMinus) ? 1 : 0;
    ImageLoading::get_instance()->PVPMonTexLoad(1, decoded.loadout.armour.row + 1,
                                                decoded.loadout.helmet.row + 1, s.weapon_property);
}

/*
 * Turns the stored records of the knight, the mercenary and the hall candidates into fighting
 * values in the shared fighters array. The knight's worn items are looked up and checked by kind,
 * the stats functions do the arithmetic, and StartFighter then gives the knight and the mercenary
 * their first motion and critical roll. Both public loads renew rules_ before anything else,
 * because StartFighter rolls through it. The records must be filled in before a load runs.
 */
#include "actors/character_manager.h"

#include "economy/item_manager.h"
#include "platform/engine/events.h"
#include "state/game_state.h"
#include "ui/image_loading.h"

namespace {

constexpr int kWeaponKind = 1;
constexpr int kArmourKind = 2;
constexpr int kHelmetKind = 3;
constexpr int kDuelLevel = 20;

// The worn item at an inventory position, or a bare row 0 when the position holds no item
// of that kind.
WornItem WornAt(int position, int kind) {
    if (position < 0 || position >= kInventoryRecords) return {};
    const ItemRecord& item = itemi_info[position];
    // A row counts within the table of its own kind, so a helmet's row 5 let through here for the
    // armour place would dress the knight in armour row 5.
    if (item.kind != kind) return {};
    return {item.row, item.property, item.enhance};
}

}  // namespace

CharacterManager* CharacterManager::get_instance() {
    return engine::Singleton<CharacterManager>::get_instance();
}

void CharacterManager::releaseinstance() {
    engine::Singleton<CharacterManager>::releaseinstance();
}

CharacterManager::CharacterManager() : rules_(std::make_unique<BehavierManager>()) {
    engine::log("CharacterManager");
    // The roster points into this object's own array, which works because the manager cannot be
    // copied and the array does not move.
    for (int b = 0; b < kPartyFighters; ++b) roster_.bodies[b] = &fighters[b];
}

CharacterManager::~CharacterManager() {
    projectiles.clear();
    for (FighterRecord& f : fighters) f.effects.clear();
    DeleteCharacter(scene);
    engine::log("~CharacterManager");
}

void CharacterManager::CharacterInfoLoad() {
    rules_ = std::make_unique<BehavierManager>();
    LoadKnight();
    if (soldata_info.level != 0 && soldata_info.contracted != 0) {
        LoadMercenary();
        ImageLoading::get_instance()->PlayerEffectTexLoad(1, 0, kFighterMercenary);
    }
    LoadCandidates();
}

void CharacterManager::SoldierInfoLoad(int mode) {
    rules_ = std::make_unique<BehavierManager>();
    if (soldata_info.level != 0) {
        if (mode == 0 || soldata_info.contracted != 0) {
            LoadMercenary();
        } else {
            // Clears just the FightingValues part of the stats; his level, equipment rows and
            // motion keep what they held.
            static_cast<FightingValues&>(fighters[kFighterMercenary].stats) = FightingValues{};
        }
    }
    LoadCandidates();
}

void CharacterManager::LoadKnight() {
    ItemManager* items = ItemManager::get_instance();
    // The positions are derived and may be stale; finding them again changes nothing else.
    items->Item_FindEquip();
    const KnightLoadout loadout = {WornAt(items->active_weapon, kWeaponKind),
                                   WornAt(items->armour_slot, kArmourKind),
                                   WornAt(items->helmet_slot, kHelmetKind)};
    FighterRecord& knight = fighters[kFighterKnight];
    knight.level = b_isPVP != 0 ? kDuelLevel : chardata_info.level;
    knight.weapon_row = loadout.weapon.row;
    knight.armour_row = loadout.armour.row;
    knight.helmet_row = loadout.helmet.row;
    knight.stats =
        b_isPVP != 0 ? DuelKnightStats(loadout) : KnightStats(chardata_info.level, loadout);
    // An empty result leaves Character_CriMinus at its earlier value instead of setting it to
    // zero.
    if (const auto criMinus = ApplyKnightProperties(knight.stats)) Character_CriMinus = *criMinus;
    // Must follow the property step, since the critical roll reads the finished stats.
    StartFighter(knight);
    ImageLoading* textures = ImageLoading::get_instance();
    textures->CharTexLoad(1, loadout.armour.row + 1, loadout.helmet.row + 1, kFighterKnight);
    textures->PlayerEffectTexLoad(1, knight.stats.weapon_property, kFighterKnight);
}

void CharacterManager::LoadMercenary() {
    const MercenaryRecord& m = soldata_info;
    FighterRecord& mercenary = fighters[kFighterMercenary];
    mercenary.stats = SoldierStats(m.level, m.weapon_row, m.armour_row, m.helmet_row);
    mercenary.level = m.level;
    mercenary.weapon_row = m.weapon_row;
    mercenary.armour_row = m.armour_row;
    mercenary.helmet_row = m.helmet_row;
    StartFighter(mercenary);
    ImageLoading::get_instance()->CharTexLoad(1, m.armour_row + 1, m.helmet_row + 1,
                                              kFighterMercenary);
}

void CharacterManager::LoadCandidates() {
    for (int i = 0; i < kCandidates; ++i) {
        const CandidateRecord& c = waitsoldata_info[i];
        const FighterStats s = SoldierStats(c.level, c.weapon_row, c.armour_row, c.helmet_row);
        // Assigning through the base reference copies the FightingValues part and drops the rest
        // of s. Candidate 0 lands in fighter 2 and gets no starting motion or critical roll.
        static_cast<FightingValues&>(fighters[kFighterFirstCandidate + i].stats) = s;
    }
}

// Rolls the first critical in advance from the fighter's rate less the monsters' reduction: a rate
// of 30 against a reduction of 10 is checked as 20.
void CharacterManager::StartFighter(FighterRecord& fighter) {
    fighter.motion_state = 1;
    fighter.shown_motion = 1;
    fighter.crit_ready = rules_->CriticalCheck(fighter.stats.critical - Monster_CriMinus) ? 1 : 0;
}

/*
 * Plays a whole battle without a player: it resets the global state, lays a saved game and the
 * party changes over it, and ticks the Director until the scene allows leaving. The order is
 * Start, then Step as often as needed, then Finish, which reads the results and takes the scene
 * down; Run does all three. The first Start keeps the loaded save in loaded_, so later ones
 * restore it from memory. With keep set, loaded_ stays empty and each battle goes on from the save
 * the last one left.
 */
#include "screens/battle/battle_simulation.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <iterator>

#include "actors/character_manager.h"
#include "economy/item_manager.h"
#include "economy/saved_game_start.h"
#include "effects/passing_pictures.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/store/current_store.h"
#include "platform/store/layered_store.h"
#include "screens/battle/battle_interface.h"
#include "screens/battle/battle_scene.h"
#include "state/data_manager.h"

namespace {

// Changes the item already at that position. A position out of range or holding another kind is
// left as it is, so a missing helmet is not made up from nothing.
void Put(WornItem item, int position, int kind) {
    if (position < 0 || position >= kInventoryRecords) return;
    ItemRecord& record = itemi_info[position];
    if (record.kind != kind) return;
    record.row = item.row;
    record.property = item.property;
    record.enhance = item.enhance;
}

std::unique_ptr<storage::SettingsStore> StoreWith(
    const std::map<std::string, storage::SettingsStore::Value>& values) {
    auto store = storage::SettingsStore::inMemory();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            store->setInt(key, *i);
        else
            store->setString(key, std::get<std::string>(value));
    }
    return store;
}

}  // namespace

void ApplyPartyChanges(const PartyChanges& party) {
    if (party.level) chardata_info.level = *party.level;
    ItemManager* items = ItemManager::get_instance();
    // Must come first: the positions that the Put calls write to are read from the manager after
    // this search of the inventory.
    items->Item_FindEquip();
    if (party.weapon) Put(*party.weapon, items->active_weapon, 1);
    if (party.armour) Put(*party.armour, items->armour_slot, 2);
    if (party.helmet) Put(*party.helmet, items->helmet_slot, 3);
    if (party.mercenary) soldata_info = *party.mercenary;
}

BattleSimulation::~BattleSimulation() {
    engine::Director::instance().reset();
    ShowPassingPictures(true);
}

void BattleSimulation::Start(long seed) {
    // Working in place uses the store that is already current, which is allowed only when the
    // battle's changes are to be kept.
    assert(setup_.keep || !setup_.in_place);
    seed_ = seed;
    engine::Director::instance().reset();
    ItemManager::releaseinstance();
    DataManager::releaseinstance();
    ResetGameState();
    // A later battle of a run lays its changes over the save as the first one loaded it,
    // instead of copying the whole save into a store of its own.
    if (!setup_.in_place)
        storage::setCurrent(loaded_ ? std::make_unique<storage::LayeredStore>(loaded_->saved_game)
                                    : StoreWith(setup_.saved_game));
    if (setup_.clock) engine::WallClock::instance().setFixed(*setup_.clock);
    ShowPassingPictures(setup_.passing_pictures);
    engine::EventLog::instance().clear();
    // Seeded before PrepareBattle and the scene, so the dungeon's number and the draws of the
    // fight both follow from the seed.
    srand48(seed);
    LoadSavedGame();
    gold_before_ = DataManager::get_instance()->GLoad();
    // Comes after loading, which would overwrite the changes, and after loaded_ is taken, so that
    // the next battle starts from the unchanged save.
    ApplyPartyChanges(setup_.party);
    d_BtGameSpeed = setup_.speed;
    PrepareBattle(setup_.request);
    if (setup_.before_scene) setup_.before_scene();
    engine::Director::instance().runWithScene(BattleScene::scene());
}

void BattleSimulation::LoadSavedGame() {
    if (loaded_) {
        chardata_info = loaded_->knight;
        soldata_info = loaded_->mercenary;
        std::copy(loaded_->inventory.begin(), loaded_->inventory.end(), itemi_info);
        std::copy(loaded_->box.begin(), loaded_->box.end(), items_info);
        return;
    }
    LoadSavedGameAtStart();
    if (setup_.keep) return;
    const std::map<std::string, storage::SettingsStore::Value> loaded =
        storage::current().snapshot();
    loaded_ = LoadedGame{
        std::make_shared<const storage::LayeredStore::Values>(loaded.begin(), loaded.end()),
        chardata_info,
        soldata_info,
        {std::begin(itemi_info), std::end(itemi_info)},
        {std::begin(items_info), std::end(items_info)}};
}

const BattleScene* BattleSimulation::Battle() const {
    const BattleScene* known = battle_.get();
    // A remembered scene counts only while it belongs to the running scene; otherwise it is looked
    // up again, and null means that no battle was found.
    if (known != nullptr && known->parent() == engine::Director::instance().runningScene())
        return known;
    BattleScene* found = BattleScene::running();
    battle_ = found;
    return found;
}

bool BattleSimulation::Ended() const {
    const BattleScene* battle = Battle();
    return battle == nullptr || battle->outcome().ended;
}

bool BattleSimulation::Settled() const {
    // Comes later than Ended: leaving is allowed once UnCallExpAni has run.
    const BattleScene* battle = Battle();
    return battle == nullptr || battle->leave_allowed();
}

bool BattleSimulation::Step() {
    engine::Director::instance().tick();
    return !Ended();
}

SimulatedBattle BattleSimulation::Finish() {
    SimulatedBattle result;
    result.seed = seed_;
    // Stands if the battle has not ended, for instance when Run reaches its tick limit.
    result.outcome = "unfinished";
    if (const BattleScene* battle = Battle()) {
        const BattleOutcome& o = battle->outcome();
        if (o.ended) {
            result.outcome = o.outcome;
            result.exp = o.exp;
            result.gold = o.gold;
            result.reward = o.reward;
        }
        result.ticks = battle->battle_ticks();
        result.knight_hp = CharacterManager::get_instance()->fighters[kFighterKnight].stats.hp;
        if (const BattleInterface* hud = BattleInterface::instance()) {
            result.exp = hud->result_exp_given;
            if (hud->given_reward.given) {
                result.reward_kind = hud->given_reward.kind;
                result.reward_amount = hud->given_reward.amount;
                result.reward_item = hud->given_reward.ItemText();
            }
        }
        // The purse's real change replaces the outcome's figure, just as result_exp_given does for
        // experience above.
        result.gold = DataManager::get_instance()->GLoad() - gold_before_;
    }
    result.level_after = chardata_info.level;
    result.exp_after = chardata_info.exp;
    // Taken for the next Start, so a series of battles carries its save along; in place, the
    // current store itself goes on.
    if (setup_.keep && !setup_.in_place) setup_.saved_game = storage::current().snapshot();
    engine::Director::instance().reset();
    ShowPassingPictures(true);
    return result;
}

SimulatedBattle BattleSimulation::Run(long seed) {
    Start(seed);
    // Waits for Settled instead of Ended, since the gold is saved only after the result has been
    // shown, and Finish measures the purse.
    for (int64_t t = 0; t < kSimulationTickLimit && !Settled(); ++t) Step();
    return Finish();
}

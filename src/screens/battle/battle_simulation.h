#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/node_handle.h"
#include "platform/store/settings_store.h"
#include "screens/battle/battle_setup.h"
#include "state/game_state.h"
#include "state/knight_loadout.h"

// Whole battles run headless at full speed with the real battle scene, each played through
// its result (the reward, the EXP bar and the save): no window, no sound device, no saved game
// written. Each battle starts from the same saved game (kept in memory, and loaded into the
// game's records once for the whole run) and its own seed, so a run repeats exactly with the
// same seed and a fixed clock; with `keep` each battle starts from the saved game the one
// before it left, as if the player had fought them in turn, and loads it again.

// Changes to the party of the saved game; unset parts stay as saved.
struct PartyChanges {
    std::optional<int> level;
    std::optional<WornItem> weapon, armour, helmet;
    std::optional<MercenaryRecord> mercenary;  // level 0: no mercenary
};

struct SimulationSetup {
    BattleRequest request;
    float speed = 1;  // the battle speed 1, 2 or 3
    PartyChanges party;
    std::map<std::string, storage::SettingsStore::Value> saved_game;  // empty: a new game
    std::optional<int64_t> clock;  // the fixed wall clock each battle starts at
    bool keep = false;             // each battle starts from what the last one saved
    // With keep: the battles play on the saved game storage::current() holds, in place, and
    // leave it there; saved_game is not used and no copy of the save is made.
    bool in_place = false;
    // Whether passing pictures (puffs, numbers, hit bursts, droplets) are made. Nobody
    // watches a simulated battle, and it plays the same without them (ShowPassingPictures).
    bool passing_pictures = false;
    // Runs after the encounter is set up and before the scene is built (tests change the
    // slots or the party here).
    std::function<void()> before_scene;
};

struct SimulatedBattle {
    long seed = 0;
    std::string outcome;  // "victory", "walk-off", "defeat", or "unfinished" past the limit
    int ticks = 0;        // battle ticks, up to the end of the fight
    int exp = 0;          // EXP that flowed into the knight's bar
    int gold = 0;         // what the saved gold gained: tally, reward, replay or first clear
    int reward = 0;       // the reward sum the result was given
    float knight_hp = 0;
    // The reward of a won battle as the combat log's reward line names it (kind 0: none).
    int reward_kind = 0;
    int reward_amount = 0;
    std::string reward_item;  // "KIND:ROW:PROPERTY", empty without an item
    int level_after = 0;
    int exp_after = 0;
};

// A battle that has not ended after this many engine ticks is stopped and reported
// unfinished (the meteors end every fight long before).
inline constexpr int64_t kSimulationTickLimit = 360000;

class BattleScene;

class BattleSimulation {
public:
    explicit BattleSimulation(const SimulationSetup& setup) : setup_(setup) {}
    ~BattleSimulation();

    // Starts battle `seed` from a fresh process state; the scene is running afterwards.
    void Start(long seed);
    // One engine tick; false once the battle has ended.
    bool Step();
    bool Ended() const;
    // The result has run its EXP bar and saved: the player may leave.
    bool Settled() const;
    // The battle's result and the knight's hit points now; then the scene is dropped.
    SimulatedBattle Finish();

    // Start, Step until the result has settled (or the limit), Finish.
    SimulatedBattle Run(long seed);

    // The saved game the next battle starts from (with `keep`, what the last one left).
    const std::map<std::string, storage::SettingsStore::Value>& saved_game() const {
        return setup_.saved_game;
    }

private:
    // What the start-up's load of the saved game left, taken from the first battle of a run
    // without keep: every battle starts from the same save at the same clock, so each later
    // one starts from this instead of loading the save again.
    struct LoadedGame {
        // Shared by every later battle's store, which lays its own changes over it.
        std::shared_ptr<const std::unordered_map<std::string, storage::SettingsStore::Value>>
            saved_game;
        KnightRecord knight;
        MercenaryRecord mercenary;
        std::vector<ItemRecord> inventory, box;
    };
    void LoadSavedGame();
    // The battle layer of the running scene (BattleScene::running), kept from one tick to
    // the next: finding it again among the scene's children cost a dynamic_cast a tick.
    const BattleScene* Battle() const;

    SimulationSetup setup_;
    mutable engine::NodeHandle<BattleScene> battle_;
    long seed_ = 0;
    int gold_before_ = 0;
    std::optional<LoadedGame> loaded_;
};

// Puts the party changes into the loaded records: the knight's level, his worn items (the
// row, property and enhancement of the equipped weapon, armour and helmet) and the mercenary.
void ApplyPartyChanges(const PartyChanges& party);

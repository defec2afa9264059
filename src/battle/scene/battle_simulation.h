#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "battle/scene/battle_setup.h"
#include "platform/store/settings_store.h"
#include "state/game_state.h"
#include "state/knight_loadout.h"

// Whole battles run headless at full speed with the real battle scene: no window, no sound
// device, no saved game written. Each battle starts from the same saved game (kept in memory)
// and its own seed, so a run repeats exactly with the same seed and a fixed clock.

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
    // Runs after the encounter is set up and before the scene is built (tests change the
    // slots or the party here).
    std::function<void()> before_scene;
};

struct SimulatedBattle {
    long seed = 0;
    std::string outcome;  // "victory", "walk-off", "defeat", or "unfinished" past the limit
    int ticks = 0;
    int exp = 0;
    int gold = 0;
    int reward = 0;
    float knight_hp = 0;
};

// A battle that has not ended after this many engine ticks is stopped and reported
// unfinished (the meteors end every fight long before).
inline constexpr int64_t kSimulationTickLimit = 360000;

class BattleSimulation {
public:
    explicit BattleSimulation(const SimulationSetup& setup) : setup_(setup) {}
    ~BattleSimulation();

    // Starts battle `seed` from a fresh process state; the scene is running afterwards.
    void Start(long seed);
    // One engine tick; false once the battle has ended.
    bool Step();
    bool Ended() const;
    // The battle's result and the knight's hit points now; then the scene is dropped.
    SimulatedBattle Finish();

    // Start, Step until the end (or the limit), Finish.
    SimulatedBattle Run(long seed);

private:
    SimulationSetup setup_;
    long seed_ = 0;
};

// Puts the party changes into the loaded records: the knight's level, his worn items (the
// row, property and enhancement of the equipped weapon, armour and helmet) and the mercenary.
void ApplyPartyChanges(const PartyChanges& party);

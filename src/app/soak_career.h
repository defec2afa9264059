#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "app/soak_actions.h"
#include "platform/store/settings_store.h"

// A long career on one saved game: battles played by the simulator one after another, each
// kept, with economy actions between them, and the saved game's invariants checked after
// every battle and every action (app/soak_invariants.h). The career is written to its file
// after every battle's round of actions, and every `file_check_every` battles the file is
// read back and must equal the saved game in memory, and the loaded records what it holds.
//
// Everything is drawn from `seed`: battle i is simulated with seed + i, the choices between
// battles come from one generator seeded with `seed`, and the wall clock starts at `clock`
// and moves on with each battle and the pause after it (about one pause in a hundred sets
// it back by up to two days, as a player changing the phone's time would). The same seed, clock and
// starting save give the same career, to the last byte of the save.
struct SoakSetup {
    long battles = 300;
    int64_t seed = 1;
    int64_t clock = 1'721'044'800;  // 2024-07-15 12:00 UTC
    long file_check_every = 100;
    std::string save_path;  // the career's file, written and read back
    std::map<std::string, storage::SettingsStore::Value> saved_game;  // where it starts
    std::function<void(long)> battles_done;  // told the count after each battle, if set
    // Told true just before each battle is played and false just after it, if set (the
    // benchmark times the battles apart from the rest of the career).
    std::function<void(bool)> battle_playing;
};

struct SoakReport {
    long battles = 0;
    long victories = 0, walk_offs = 0, defeats = 0, unfinished = 0;
    long scans = 0, chapters = 0, dungeons = 0;
    std::array<long, kSoakActions> done{}, refused{};
    long checks = 0;       // full invariant checks, after each battle and each action
    long file_checks = 0;  // times the file was read back and compared
    long reward_items = 0, expired = 0;
    long clock_set_back = 0;  // pauses after which the wall clock went back
    long fight_ticks = 0;     // the battles' ticks, summed
    // Where the career ended up.
    int level = 0, gold = 0, potions = 0, chapter = 0, items = 0, boxed = 0;
    int64_t seconds = 0;  // wall-clock time the career spanned
    // Empty when every invariant held; else "NAME: detail", and after what.
    std::string broken;
    std::string broken_after;  // "battle 12" or "sell after battle 12"
    uint64_t save_digest = 0;  // FNV-1a of the final saved game, key by key
};

// Plays the career; `file` is the open store of setup.save_path. Stops at the first broken
// invariant.
SoakReport RunSoak(const SoakSetup& setup, storage::SettingsStore& file);

// Waits for `file` (the open store of `path`) to be written, reads the file back and
// compares it with the saved game in memory (storage::current()), then the loaded records
// with what memory holds (CheckRecordsSaved). Empty when they agree, else "file: ..." or
// "records: ...".
std::string CheckSaveFile(const std::string& path, storage::SettingsStore& file);

// FNV-1a over every key and value of a saved game, in key order.
uint64_t SavedGameDigest(const std::map<std::string, storage::SettingsStore::Value>& saved);

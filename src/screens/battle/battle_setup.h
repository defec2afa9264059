#pragma once

#include <cstdint>

// Sets up what a battle fights, the way the hub's battle popup, its random dungeon and the
// duel lobby do before they replace the running scene with BattleScene::scene(): the
// encounter slots and the scene flags (b_isPVP, b_isChapter, b_isCameraQuestCheck,
// isLevelBarcode). The saved game must be loaded first.
enum class BattleMode { Scan, Chapter, Dungeon, Duel };

struct BattleRequest {
    BattleMode mode = BattleMode::Scan;
    int64_t barcode = 0;  // Scan: the scanned number
    int tier = 0;         // Scan: the encounter tier 0-2
    int stage = 0;        // Chapter: the stage 0-79
    int64_t duel_code = 0;
};

// A scan and a chapter stage are previewed by the battle popup first, which settles each
// slot's level and boss property; a random dungeon draws its number from the game's
// generator and goes straight in; a duel reads the friend's knight when the battle builds it.
void PrepareBattle(const BattleRequest& request);

// The mode's word in the combat log and on the command line: "scan", "chapter", "dungeon",
// "duel".
const char* BattleModeName(BattleMode mode);

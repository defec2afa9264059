#pragma once

#include <cstdint>
#include <memory>

#include "battle/fighter_stats.h"
#include "encounters/behavier_manager.h"
#include "platform/engine/singleton.h"

// One fighter of the party side: the stat part the loads below compute, and the battle
// state the party's actors drive.
struct FighterRecord {
    FighterStats stats;
    uint8_t crit_ready = 0;  // the next attack is a critical hit
    int motion_state = 0;    // 1 move, 2 attack, 3 light knockback, 4 dying, 5 push-back, ...
    int shown_motion = 0;
};

inline constexpr int kFighterKnight = 0;
inline constexpr int kFighterMercenary = 1;
inline constexpr int kFighterFirstCandidate = 2;
inline constexpr int kFighters = 5;

// The party: the knight, the hired mercenary and the three hall candidates. Their values
// are never saved; every load computes them again from the equipment and the levels, with
// full hit points.
class CharacterManager {
public:
    static CharacterManager* get_instance();
    static void releaseinstance();

    CharacterManager(const CharacterManager&) = delete;
    CharacterManager& operator=(const CharacterManager&) = delete;

    // The knight from his worn items (duel-normalised while b_isPVP is set), then the
    // mercenary when there is one under contract, then the hall candidates. A worn place
    // whose record is missing or is not of its kind counts as row 0 of its table, bare.
    void CharacterInfoLoad();
    // The mercenary and the candidates only. Mode 0 computes the mercenary whether or not he
    // is under contract; mode 1 only when he is, and zeroes his values otherwise. Without a
    // mercenary (level 0) fighter 1 is left as it is.
    void SoldierInfoLoad(int mode);

    FighterRecord fighters[kFighters];

private:
    friend engine::Singleton<CharacterManager>;
    CharacterManager();
    ~CharacterManager();

    void LoadKnight();
    void LoadMercenary();
    void LoadCandidates();
    void StartFighter(FighterRecord& fighter);

    std::unique_ptr<BehavierManager> rules_;
};

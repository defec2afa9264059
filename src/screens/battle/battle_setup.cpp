/*
 * Fills the encounter slots and the global flags that the next battle reads. A mode sets its own
 * inputs first and then lets MonsterManager build the encounter; a duel leaves the slots alone and
 * stores just the opponent's code.
 */
#include "screens/battle/battle_setup.h"

#include <cstdlib>

#include "actors/monster_manager.h"
#include "state/game_state.h"

namespace {

constexpr int kDungeonTier = 3;
constexpr int64_t kDungeonNumbers = 999999999999LL;

void Preview(MonsterManager& monsters) {
    // Group 0 marks an empty slot, which has nothing to settle.
    for (int k = 0; k < kEncounterSlots; ++k)
        if (monsters.monsters[k].group != 0) monsters.MonsterValueSetting(k, false);
}

}  // namespace

void PrepareBattle(const BattleRequest& r) {
    MonsterManager& monsters = *MonsterManager::get_instance();
    // These flags are globals and outlive a battle, so all three are cleared before a mode raises
    // its own.
    b_isPVP = 0;
    b_isChapter = 0;
    b_isCameraQuestCheck = 0;
    switch (r.mode) {
        case BattleMode::Scan:
            isLevelBarcode = r.tier;
            monsters.BarcodeArray(r.barcode);
            // The hub arms the bonus roll after the scan; the next number read rolls it.
            isCameraTake = 1;
            Preview(monsters);
            b_isCameraQuestCheck = 1;
            break;
        case BattleMode::Chapter:
            b_isChapter = 1;
            m_PresentChapterStage = r.stage;
            monsters.ChapterMonsterSetting();
            Preview(monsters);
            break;
        case BattleMode::Dungeon:
            // lrand48 gives at most 2147483647, below the divisor, so the number is used as drawn,
            // and the same seed leads to the same dungeon number.
            barcodenum = lrand48() % kDungeonNumbers;
            isLevelBarcode = kDungeonTier;
            monsters.BarcodeArray(barcodenum);
            break;
        case BattleMode::Duel:
            b_isPVP = 1;
            pvpenemyinfo.code = r.duel_code;
            break;
    }
}

const char* BattleModeName(BattleMode mode) {
    switch (mode) {
        case BattleMode::Scan:
            return "scan";
        case BattleMode::Chapter:
            return "chapter";
        case BattleMode::Dungeon:
            return "dungeon";
        case BattleMode::Duel:
            return "duel";
    }
    // Reached only by a value outside the enum.
    return "scan";
}

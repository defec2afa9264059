// A scanned number, as the host hands it over (a double) or as the command line reads it (a
// 64-bit integer), through the hub's path into an encounter: the encounter slots, then each
// slot's monster values for the popup and for the battle.
#include "encounters/barcode_encounter.h"

#include <cmath>
#include <cstdint>

#include "actors/monster_manager.h"
#include "content/monsters.h"
#include "fuzz/byte_reader.h"
#include "fuzz/fuzz_check.h"
#include "platform/store/current_store.h"
#include "platform/store/memory_store.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/native_entry_points.h"

namespace {

constexpr int kMaxGroup = 10;

void checkDigits(const BarcodeDigitArray& digits) {
    for (int d : digits) FuzzCheck(d >= 0 && d <= 9, "every mixed digit is a digit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    ResetGameState();
    storage::setCurrent(std::make_unique<storage::MemoryStore>());

    isLevelBarcode = static_cast<int8_t>(in.byte());  // any tier, also the ones that are not
    isCameraTake = in.byte() & 1;
    const bool fromHost = in.byte() & 1;
    // Defeat counters decide levels and bosses; give some monsters a history.
    DataManager* data_manager = DataManager::get_instance();
    for (int i = in.byte() % 4; i > 0; --i)
        data_manager->MobLvSave(in.byte() % 12, in.byte() % 8, in.whole<int32_t>());

    int64_t number = 0;
    if (fromHost) {
        barcodenum = 0;  // the hub clears it before it opens the camera
        Java_com_pebbleloomgames_glyphwarden_CameraGW_BarcodeSend(nullptr, nullptr, in.real());
        number = barcodenum;
    } else {
        number = in.whole<int64_t>();
    }
    FuzzCheck(number >= 0 || !fromHost, "the host never leaves a negative number");

    MonsterManager* monsters = MonsterManager::get_instance();
    monsters->BarcodeArray(number);
    FuzzCheck(barcodenum >= 0, "the filled number is never negative");
    checkDigits(monsters->digits);
    FuzzCheck(monsters->rank_points >= 0, "the budget is never overdrawn");
    for (int slot = 0; slot < kEncounterSlots; ++slot) {
        const MonsterSlot& m = monsters->monsters[slot];
        FuzzCheck(m.group >= 0 && m.group <= kMaxGroup, "a slot's group is 0-10");
        FuzzCheck(m.group == 0 || FindMonster(m.group, m.number) != nullptr,
                  "a slot with a group names a monster of it");
        for (bool battle : {false, true}) {
            if (!monsters->MonsterValueSetting(slot, battle)) continue;
            FuzzCheck(m.hp > 0 && m.hp <= m.hp_max, "a new monster has its hit points");
            FuzzCheck(m.level >= 1, "a monster has a level");
        }
    }
    FuzzCheck(std::isfinite(m_DailyEffect), "the daily bonus is a number");
    return 0;
}

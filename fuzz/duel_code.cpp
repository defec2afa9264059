// A friend's duel code, as the game service hands it over (a double) or as it is kept (a
// 64-bit integer), read into the enemy knight of a duel.
#include "state/duel_code.h"

#include <cstdint>

#include "actors/monster_manager.h"
#include "encounters/duel_code_reader.h"
#include "fuzz/byte_reader.h"
#include "fuzz/fuzz_check.h"
#include "platform/store/current_store.h"
#include "platform/store/memory_store.h"
#include "state/duel_code_layout.h"
#include "state/game_state.h"
#include "state/record_rules.h"

namespace {

void checkItem(int kind, const WornItem& item) {
    FuzzCheck(IsEquipmentRow(kind, item.row), "a read item names a row of its table");
    FuzzCheck(item.property >= 0 && item.property < kPropertyCount, "a read property is 0-7");
    FuzzCheck(item.enhance >= 0 && item.enhance <= 9, "a read enhancement is one digit");
}

ItemRecord recordOf(int kind, const WornItem& item) {
    ItemRecord record;
    record.kind = kind;
    record.row = item.row;
    record.property = item.property;
    record.enhance = item.enhance;
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    ResetGameState();
    storage::setCurrent(std::make_unique<storage::MemoryStore>());

    const bool asDouble = in.byte() & 1;
    const int64_t code = asDouble ? DuelCodeFromDouble(in.real()) : in.whole<int64_t>();

    const DecodedDuelCode decoded = DecodeDuelCode(code);
    checkItem(1, decoded.loadout.weapon);
    checkItem(2, decoded.loadout.armour);
    checkItem(3, decoded.loadout.helmet);
    FuzzCheck(decoded.wins >= 0 && decoded.wins <= 9999, "wins are 0-9999");
    if (decoded.valid && decoded.wins <= kDuelMaxCodedWins) {
        // A code that read without damage is exactly what the encoder makes of its reading
        // (the encoder codes at most kDuelMaxCodedWins wins; a code with more comes from
        // elsewhere and still reads).
        const double again =
            DuelCode(recordOf(1, decoded.loadout.weapon), recordOf(2, decoded.loadout.armour),
                     recordOf(3, decoded.loadout.helmet), decoded.wins);
        FuzzCheck(static_cast<int64_t>(again) == code, "a valid code encodes back to itself");
    }

    pvpenemyinfo.code = code;
    MonsterManager* monsters = MonsterManager::get_instance();
    monsters->MonsterInfoLoad();
    const MonsterSlot& enemy = monsters->monsters[0];
    FuzzCheck(enemy.hp > 0 && enemy.hp <= enemy.hp_max, "the enemy knight has his hit points");
    FuzzCheck(enemy.attack >= 0 && enemy.defence >= 0, "the enemy's values are not negative");
    return 0;
}

/*
 * Brings stored values into ranges the game can compute with, using pure functions that change no
 * shared state. Checks on records that name table rows follow one pattern: if a row does not exist
 * the result is empty, otherwise a copy is made and its other fields are repaired. Equipment rows
 * are all judged by IsEquipmentRow, which the duel code uses too.
 */
#include "state/record_rules.h"

#include <algorithm>
#include <climits>

#include "content/monsters.h"
#include "content/table_sizes.h"

int EquipmentRows(int kind) {
    switch (kind) {
        case 1:
            return content::kWeaponRows;
        case 2:
            return content::kArmorRows;
        case 3:
            return content::kHeadRows;
        default:
            return 0;
    }
}

// An unknown kind has 0 rows, so every row fails and the kind needs no test of its own.
bool IsEquipmentRow(int kind, int row) {
    return row >= 0 && row < EquipmentRows(kind);
}

int ClampAmount(long long value) {
    return static_cast<int>(std::clamp<long long>(value, -kAmountLimit, kAmountLimit));
}

int AddMoney(int held, int gain) {
    // Widened before adding, as the int sum could overflow: INT_MAX + 5 is formed in full, then
    // cut to INT_MAX.
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(held) + gain, INT_MIN, INT_MAX));
}

bool MoneyFits(int held, int gain) {
    const long long sum = static_cast<long long>(held) + gain;
    return sum >= INT_MIN && sum <= INT_MAX;
}

int64_t CheckedStamp(bool holdsNumber, int64_t stored, int64_t now) {
    if (!holdsNumber || stored < 0 || stored > now) return now;
    return stored;
}

// Level 1 needs 600 and level 999 needs 100,299,600. The level is not checked here, so callers
// must keep it within kMaxLevel.
int ExpToNextLevel(int level) {
    return level * level * 100 + level * 500;
}

namespace {

int checkedProperty(int property) {
    return property >= 0 && property < kPropertyCount ? property : 0;
}

int checkedEnhance(int enhance) {
    return std::clamp(enhance, 0, kMaxEnhance);
}

}  // namespace

ItemRecord CheckedItem(const ItemRecord& stored) {
    if (!IsEquipmentRow(stored.kind, stored.row)) return {};
    ItemRecord item = stored;
    if (item.equip_state < 0 || item.equip_state > 2) item.equip_state = 0;
    item.property = checkedProperty(item.property);
    item.enhance = checkedEnhance(item.enhance);
    return item;
}

ForgeJob CheckedForgeJob(int kind, const ForgeJob& stored) {
    // Tested before the clamp below, which would turn a negative result into 0.
    if (stored.result_enhance <= 0 || !IsEquipmentRow(kind, stored.row)) return {};
    ForgeJob job = stored;
    job.duration = std::max(job.duration, 0);
    job.property = checkedProperty(job.property);
    job.result_enhance = checkedEnhance(job.result_enhance);
    return job;
}

KnightRecord CheckedKnight(const KnightRecord& stored) {
    if (stored.level == 0) return stored;
    KnightRecord knight;
    knight.level = std::clamp(stored.level, 1, kMaxLevel);
    // Uses the level already clamped, and stops one short of the bar: a level 1 knight holds at
    // most 599.
    knight.exp = std::clamp(stored.exp, 0, ExpToNextLevel(knight.level) - 1);
    return knight;
}

namespace {

// A template because the mercenary and candidate records share these field names but no base type.
// Level 0, the empty place, fails as well.
template <class Soldier>
bool soldierFitsTables(const Soldier& s) {
    return s.level > 0 && IsEquipmentRow(3, s.helmet_row) && IsEquipmentRow(2, s.armour_row) &&
           IsEquipmentRow(1, s.weapon_row) && s.name_row >= 0 &&
           s.name_row < content::kMercenaryNameRows;
}

}  // namespace

MercenaryRecord CheckedMercenary(const MercenaryRecord& stored) {
    if (!soldierFitsTables(stored)) return {};
    MercenaryRecord m = stored;
    m.level = std::min(m.level, kMaxLevel);
    m.contracted = m.contracted != 0 ? 1 : 0;
    return m;
}

CandidateRecord CheckedCandidate(const CandidateRecord& stored) {
    if (!soldierFitsTables(stored)) return {};
    CandidateRecord c = stored;
    c.level = std::min(c.level, kMaxLevel);
    return c;
}

std::optional<QuestRecord> CheckedQuest(const QuestRecord& stored) {
    const int rows = MonsterRowCount(stored.group);
    if (stored.number < 0 || stored.number >= rows) return std::nullopt;
    QuestRecord q = stored;
    // Recomputed with drawQuest's formula instead of taken from the save, and before the kills are
    // clamped to it: group 5 needs 21 / 7 = 3, so 9 stored kills become 3.
    q.kills_needed = 21 / (q.group + 2);
    q.kills = std::clamp(q.kills, 0, q.kills_needed);
    q.rewarded = q.rewarded != 0 ? 1 : 0;
    return q;
}

#include <iterator>

#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"
#include "state/save_keys.h"
#include "state/saved_values.h"
#include "state/store_access.h"

using namespace store_access;
namespace keys = save_keys;

namespace {

// Field order of the item keys: equip_state, kind, row, property, enhance, stamp.
ItemRecord readItem(const char* const (&pattern)[6], int i) {
    ItemRecord item;
    item.equip_state = ReadInt(keys::Key(pattern[0], i));
    item.kind = ReadInt(keys::Key(pattern[1], i));
    item.row = ReadInt(keys::Key(pattern[2], i));
    item.property = ReadInt(keys::Key(pattern[3], i));
    item.enhance = ReadInt(keys::Key(pattern[4], i));
    item.stamp = DecimalText64Value(ReadText(keys::Key(pattern[5], i)));
    return CheckedItem(item);
}

// The stamp as written, or the restarted timer of one that cannot be a time.
int64_t checkedStampAt(const std::string& key, int64_t stamp) {
    return CheckedStamp(HoldsDecimal(ReadText(key)), stamp, Now());
}

void writeItem(const char* const (&pattern)[6], int i, const ItemRecord& item) {
    WriteInt(keys::Key(pattern[0], i), item.equip_state);
    WriteInt(keys::Key(pattern[1], i), item.kind);
    WriteInt(keys::Key(pattern[2], i), item.row);
    WriteInt(keys::Key(pattern[3], i), item.property);
    WriteInt(keys::Key(pattern[4], i), item.enhance);
    WriteText(keys::Key(pattern[5], i), DecimalText(item.stamp));
    Flush();
}

// The knight of a new game: sword in hand, bow and staff carried, armour and helmet worn.
constexpr ItemRecord kStartingItems[] = {
    {2, 1, 0, 0, 0, 0},   // sword row 0, in hand
    {1, 1, 20, 0, 0, 0},  // bow row 20
    {1, 1, 30, 0, 0, 0},  // staff row 30
    {2, 2, 0, 0, 0, 0},   // armour row 0
    {2, 3, 3, 0, 0, 0},   // helmet row 3
};

bool isForgeKind(int k) {
    return k >= 1 && k <= kForgeJobs;
}

}  // namespace

void DataManager::WILoad(int i) {
    if (i < 0 || i >= kInventoryRecords) return;
    // Only a record 0 whose kind was never written means a new game; a damaged one (a kind
    // that is NULL, empty or text reads 0 too) must not overwrite the worn items.
    if (i == 0 && !HasKey(keys::Key(keys::kInventory[1], 0))) {
        for (int k = 0; k < static_cast<int>(std::size(kStartingItems)); ++k) {
            itemi_info[k] = kStartingItems[k];
            WISave(k);
        }
        return;
    }
    itemi_info[i] = readItem(keys::kInventory, i);
}

void DataManager::WISave(int i) {
    if (i < 0 || i >= kInventoryRecords) return;
    writeItem(keys::kInventory, i, itemi_info[i]);
}

void DataManager::WSLoad(int i) {
    if (i < 0 || i >= kKeepingBoxRecords) return;
    ItemRecord& item = items_info[i];
    item = readItem(keys::kKeepingBox, i);
    if (item.kind == 0) return;
    const int64_t stamp = checkedStampAt(keys::Key(keys::kKeepingBox[5], i), item.stamp);
    if (stamp == item.stamp) return;
    item.stamp = stamp;
    WSSave(i);
}

void DataManager::WSSave(int i) {
    if (i < 0 || i >= kKeepingBoxRecords) return;
    writeItem(keys::kKeepingBox, i, items_info[i]);
}

// Field order of the forge keys: row, duration, property, result_enhance, start.
void DataManager::StrItemLoad(int k) {
    if (!isForgeKind(k)) return;
    ForgeJob job;
    job.row = ReadInt(keys::Key(keys::kForgeJob[0], k));
    job.duration = ReadInt(keys::Key(keys::kForgeJob[1], k));
    job.property = ReadInt(keys::Key(keys::kForgeJob[2], k));
    job.result_enhance = ReadInt(keys::Key(keys::kForgeJob[3], k));
    const std::string startKey = keys::Key(keys::kForgeJob[4], k);
    job.start = DecimalText64Value(ReadText(startKey));
    ForgeJob& checked = itemstr_info[k - 1];
    checked = CheckedForgeJob(k, job);
    if (checked.result_enhance == 0) return;
    const int64_t start = checkedStampAt(startKey, checked.start);
    if (start == checked.start) return;
    checked.start = start;
    StrItemSave(k);
}

void DataManager::StrItemSave(int k) {
    if (!isForgeKind(k)) return;
    const ForgeJob& job = itemstr_info[k - 1];
    WriteInt(keys::Key(keys::kForgeJob[0], k), job.row);
    WriteInt(keys::Key(keys::kForgeJob[1], k), job.duration);
    WriteInt(keys::Key(keys::kForgeJob[2], k), job.property);
    WriteInt(keys::Key(keys::kForgeJob[3], k), job.result_enhance);
    WriteText(keys::Key(keys::kForgeJob[4], k), DecimalText(job.start));
    Flush();
}

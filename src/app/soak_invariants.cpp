/*
 * Tests the loaded global records and the stored values against the rules of a legal save, and
 * returns text for the first rule that fails. CheckSavedGame runs the rule checks in a fixed order
 * and compares the ledger last; these checks change nothing. CheckRecordsSaved works differently:
 * it loads the save over the global records, one piece at a time, and puts each piece back, so it
 * must not run while other code uses those records.
 */
#include "app/soak_invariants.h"

#include <algorithm>
#include <array>

#include "battle/exp_bar.h"
#include "content/table_sizes.h"
#include "economy/item_manager.h"
#include "economy/item_records.h"
#include "economy/item_tables.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"
#include "state/save_keys.h"
#include "state/saved_values.h"
#include "state/store_access.h"

namespace {

namespace keys = save_keys;
using store_access::ReadInt;
using store_access::ReadText;

std::string Broken(const char* name, const std::string& detail) {
    return std::string(name) + ": " + detail;
}

std::string N(long long v) {
    return std::to_string(v);
}

std::string At(const char* where, int p) {
    return std::string(where) + " " + N(p);
}

// Occupied records must all come before the first empty one.
int FirstAfterGap(const ItemRecord* records, int n) {
    // With items at 0, 1 and 3, place 2 sets the gap and 3 is returned. A packed, full or empty
    // list gives -1. Place 0 can never be the answer, as a gap needs an earlier place.
    bool gap = false;
    for (int p = 0; p < n; ++p) {
        if (records[p].kind == 0)
            gap = true;
        else if (gap)
            return p;
    }
    return -1;
}

// Armour and helmets are either in the bag or in use; the carried state is legal for weapons only.
// No piece worn fails just as two do.
std::string CheckWorn(int kind, const char* name) {
    int worn = 0;
    for (int p = 0; p < kInventoryRecords; ++p) {
        const ItemRecord& item = itemi_info[p];
        if (item.kind != kind) continue;
        if (item.equip_state == kCarried)
            return Broken("equip", std::string(name) + " carried at inventory " + N(p));
        worn += item.equip_state == kInUse;
    }
    if (worn != 1) return Broken("equip", N(worn) + " " + name + "s worn");
    return {};
}

}  // namespace

// Compares the ledger with a fresh count of the items owned, so an item that merely moved between
// inventory and box is left to the other checks.
std::string CheckItems(const ItemLedger& expected) {
    const std::string difference = LedgerDifference(expected, ItemsOwnedNow());
    return difference.empty() ? std::string() : Broken("items", difference);
}

std::string CheckMoney() {
    const int gold = Base64DecimalValue(ReadText(keys::kGold));
    if (gold < 0) return Broken("gold", "stored " + N(gold));
    const int potions = Base64DecimalValue(ReadText(keys::kPotions));
    if (potions < 0) return Broken("potions", "stored " + N(potions));
    return {};
}

std::string CheckKnight() {
    const KnightRecord& k = chardata_info;
    // Comes first because the EXP bar and the action point maximum below are looked up by this
    // level.
    if (k.level < 1 || k.level > kMaxLevel) return Broken("level", "level " + N(k.level));
    if (ReadInt(keys::kKnightLevel) != k.level)
        return Broken("level",
                      "stored " + N(ReadInt(keys::kKnightLevel)) + ", loaded " + N(k.level));
    // A full bar must already have become a level: if a level needs 100, an EXP of 99 passes and
    // 100 fails. At kMaxLevel there is no next level, so the EXP is not tested.
    if (k.level < kMaxLevel && (k.exp < 0 || k.exp >= ExpToNextLevel(k.level)))
        return Broken("level", "exp " + N(k.exp) + " outside the bar of level " + N(k.level));
    const int apMax = ReadInt(keys::kApTotal);
    if (apMax != ActionPointMaximum(k.level))
        return Broken("ap_max", "stored " + N(apMax) + " at level " + N(k.level) + ", wants " +
                                    N(ActionPointMaximum(k.level)));
    return {};
}

std::string CheckRoom() {
    if (const int p = FirstAfterGap(itemi_info, kInventoryRecords); p >= 0)
        return Broken("inventory", "an item after a gap at " + N(p));
    const int slots = ItemManager::get_instance()->SlotCount();
    // Exactly as many items as slots is a full bag and passes.
    if (OccupiedInventoryRecords() > slots)
        return Broken("inventory",
                      N(OccupiedInventoryRecords()) + " items in " + N(slots) + " slots");
    if (const int p = FirstAfterGap(items_info, kKeepingBoxRecords); p >= 0)
        return Broken("box", "an item after a gap at " + N(p));
    if (OccupiedBoxRecords() > kKeepingBoxRecords)
        return Broken("box", N(OccupiedBoxRecords()) + " items");
    for (int p = 0; p < kKeepingBoxRecords; ++p)
        if (items_info[p].kind != 0 && items_info[p].equip_state != kInBag)
            return Broken("box", At("equipped item at place", p));
    return {};
}

std::string CheckEquipment() {
    int inHand = 0;
    // Indexed by weapon class 1 to 3; element 0 stays unused.
    std::array<int, 4> perClass{};
    for (int p = 0; p < kInventoryRecords; ++p) {
        const ItemRecord& item = itemi_info[p];
        if (item.kind == 0) continue;
        // Relies on kInBag being the lowest equip state and kInUse the highest, so a new state has
        // to be numbered between them or this test changed.
        if (item.equip_state < kInBag || item.equip_state > kInUse)
            return Broken("equip", "state " + N(item.equip_state) + At(" at inventory", p));
        if (item.kind != kItemWeapon || !IsEquipped(item)) continue;
        // A weapon in hand also counts for its class below. A legal set is thus three equipped
        // weapons, one of each class, with one of them in hand and the other two carried.
        inHand += item.equip_state == kInUse;
        const int c = WeaponClassOf(item.row);
        // Must come before the count, because the class is used as an index into perClass.
        if (c < 1 || c > 3) return Broken("equip", At("classless weapon equipped at", p));
        ++perClass[c];
    }
    if (inHand != 1) return Broken("equip", N(inHand) + " weapons in hand");
    for (int c = 1; c <= 3; ++c)
        if (perClass[c] != 1)
            return Broken("equip", N(perClass[c]) + " weapons of class " + N(c) + " equipped");
    if (std::string e = CheckWorn(kItemArmour, "armour"); !e.empty()) return e;
    return CheckWorn(kItemHelmet, "helmet");
}

std::string CheckProgress() {
    const int chapter = ReadInt(keys::kChapter);
    // kChapterStages itself is allowed: stages count from 0, so that value means the last one has
    // been cleared.
    if (chapter < 0 || chapter > content::kChapterStages)
        return Broken("chapter", "stored " + N(chapter));
    const MercenaryRecord& m = soldata_info;
    if (m.level < 0 || m.level > kMaxLevel) return Broken("mercenary", "level " + N(m.level));
    // At level 0 the equipment rows are not looked at, so whatever they hold passes.
    if (m.level > 0 &&
        (!IsEquipmentRow(kItemWeapon, m.weapon_row) || !IsEquipmentRow(kItemArmour, m.armour_row) ||
         !IsEquipmentRow(kItemHelmet, m.helmet_row)))
        return Broken("mercenary", "a row outside its table");
    for (int kind = 1; kind <= kForgeJobs; ++kind) {
        // Forges are numbered from 1 and their records from 0. A result of 0 marks a forge without
        // a job, whose other fields are ignored; a negative result is not skipped and fails below.
        const ForgeJob& job = itemstr_info[kind - 1];
        if (job.result_enhance == 0) continue;
        if (!IsItemRow(kind, job.row) || job.result_enhance < 1 ||
            job.result_enhance > kMaxEnhance || job.property < 0 || job.property > kItemProperties)
            return Broken("forge", "job of forge " + N(kind) + " names row " + N(job.row) + " +" +
                                       N(job.result_enhance));
    }
    return {};
}

// The order decides which name is reported when several rules fail at once: an item lost behind a
// gap shows up as "inventory" before the ledger can say "items".
std::string CheckSavedGame(const ItemLedger& expected) {
    for (std::string (*check)() :
         {&CheckMoney, &CheckKnight, &CheckRoom, &CheckEquipment, &CheckProgress})
        if (std::string broken = check(); !broken.empty()) return broken;
    return CheckItems(expected);
}

std::string CheckRecordsSaved() {
    DataManager* data = DataManager::get_instance();
    std::string broken;
    // Each load overwrites the global record it reads, so the loaded record is copied first and
    // put back before the comparison. That way a mismatch leaves the records as they were too.
    // Only the item's key and equip state are compared, and the first difference stops this list
    // and skips the next.
    auto compare = [&](const char* where, ItemRecord* records, int n,
                       void (DataManager::*load)(int)) {
        for (int p = 0; p < n && broken.empty(); ++p) {
            const ItemRecord loaded = records[p];
            (data->*load)(p);
            const ItemRecord stored = records[p];
            records[p] = loaded;
            if (KeyOf(stored) != KeyOf(loaded) || stored.equip_state != loaded.equip_state)
                broken = Broken("records", std::string(where) + " " + N(p) + " holds " +
                                               ItemKeyText(KeyOf(loaded)) + " but saved " +
                                               ItemKeyText(KeyOf(stored)));
        }
    };
    compare("inventory", itemi_info, kInventoryRecords, &DataManager::WILoad);
    compare("box", items_info, kKeepingBoxRecords, &DataManager::WSLoad);
    if (!broken.empty()) return broken;
    // The same swap for the mercenary, comparing level and contract only. The record is restored
    // before either return.
    const MercenaryRecord hired = soldata_info;
    data->SoldierLoad();
    const MercenaryRecord savedHire = soldata_info;
    soldata_info = hired;
    if (savedHire.level != hired.level || savedHire.contracted != hired.contracted)
        return Broken("records", "the mercenary is level " + N(hired.level) + " but saved " +
                                     N(savedHire.level));
    // The knight comes last, compared by level and EXP, and is likewise put back before the result
    // is judged.
    const KnightRecord loaded = chardata_info;
    data->CILoad();
    const KnightRecord stored = chardata_info;
    chardata_info = loaded;
    if (stored.level != loaded.level || stored.exp != loaded.exp)
        return Broken("records", "the knight is level " + N(loaded.level) + " exp " +
                                     N(loaded.exp) + " but saved level " + N(stored.level) +
                                     " exp " + N(stored.exp));
    return {};
}

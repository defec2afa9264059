#include "ui/list_gallery_samples.h"

#include <cstdlib>

#include "economy/item_manager.h"
#include "economy/item_records.h"
#include "economy/item_tables.h"
#include "economy/saved_game_start.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "state/data_manager.h"
#include "state/game_state.h"

namespace {

constexpr int kKnightLevel = 5;
constexpr int kSlots = 40;
constexpr int kPotions = 10;

struct SampleItem {
    int kind, row, property, enhance;
};

// Rows chosen for what they show: the +2 one-handed sword (attack 7 → 14), the short sword
// of speed 22.8, a propertied armour, a pair per forge, and a helmet with three copies whose
// spares carry properties 2 and 5 (the title choice).
constexpr SampleItem kPlusTwoSword{kItemWeapon, 0, 0, 2};
constexpr SampleItem kFastSword{kItemWeapon, 4, 0, 0};
constexpr SampleItem kPropertyArmour{kItemArmour, 7, 3, 1};
constexpr SampleItem kForgePairs[3] = {
    {kItemWeapon, 24, 0, 0}, {kItemArmour, 10, 0, 0}, {kItemHelmet, 20, 0, 2}};
constexpr int kTitleHelmetRow = 5;
constexpr SampleItem kBoxItems[3] = {
    {kItemWeapon, 22, 6, 1}, {kItemArmour, 30, 0, 0}, {kItemHelmet, 40, 2, 3}};

// Collection index → kills: a few met monsters, the rest still unknown.
constexpr int kMetMonsters[][3] = {{1, 0, 12}, {1, 1, 3}, {2, 0, 1}, {3, 2, 40}, {10, 3, 2}};

void Add(const SampleItem& s) {
    ItemManager* items = ItemManager::get_instance();
    items->Total_ItemCount(0);
    const int at = items->item_count;
    if (!items->ItemGet(s.kind, s.row, s.property)) return;
    itemi_info[at].enhance = s.enhance;
    DataManager::get_instance()->WISave(at);
}

// The first unequipped record of that kind, row and enhancement after `after`.
int Find(const SampleItem& s, int after = -1) {
    for (int i = after + 1; i < kInventoryRecords; ++i) {
        const ItemRecord& r = itemi_info[i];
        if (r.kind == s.kind && r.row == s.row && r.enhance == s.enhance && !IsEquipped(r))
            return i;
    }
    return -1;
}

}  // namespace

ListGallerySamples PrepareListGallerySamples(long seed, int64_t now) {
    storage::setCurrent(storage::SettingsStore::inMemory());
    ResetGameState();
    srand48(seed);
    LoadSavedGameAtStart();

    DataManager* data = DataManager::get_instance();
    ItemManager* items = ItemManager::get_instance();
    chardata_info.level = kKnightLevel;
    data->CISave();
    data->SlotSave(kSlots);
    data->GSave(kGalleryRichGold);
    data->CSave(kPotions);

    Add(kPlusTwoSword);
    Add(kFastSword);
    Add(kPropertyArmour);
    for (const SampleItem& pair : kForgePairs) {
        Add(pair);
        Add(pair);
    }
    Add({kItemHelmet, kTitleHelmetRow, 0, 0});
    Add({kItemHelmet, kTitleHelmetRow, 2, 0});
    Add({kItemHelmet, kTitleHelmetRow, 5, 0});
    items->Rank_ItemArray();
    items->Total_ItemCount(0);

    ListGallerySamples s;
    s.plusTwoSword = Find(kPlusTwoSword);
    s.fastSword = Find(kFastSword);
    s.propertyArmour = Find(kPropertyArmour);
    for (int k = 0; k < 3; ++k) {
        s.forgePairs[k][0] = Find(kForgePairs[k]);
        s.forgePairs[k][1] = Find(kForgePairs[k], s.forgePairs[k][0]);
    }
    s.titleCopy = Find({kItemHelmet, kTitleHelmetRow, 0, 0});

    for (int i = 0; i < 3; ++i) {
        const SampleItem& b = kBoxItems[i];
        items_info[i] = {0, b.kind, b.row, now - 3600 * (i + 1) - 125, b.property, b.enhance};
        data->WSSave(i);
    }
    s.firstBoxItem = 0;

    // A running job on every forge; the weapon forge's has two hours left.
    const ForgeJob jobs[3] = {
        {5, now - 3600, 10800, 2, 3}, {12, now - 60, 1080, 0, 1}, {33, now - 600, 4500, 4, 2}};
    for (int k = 0; k < 3; ++k) {
        itemstr_info[k] = jobs[k];
        data->StrItemSave(k);
    }

    data->WaitSoldierLoad(true);
    // The first candidate is hired; the others move up and the last place is left empty.
    const CandidateRecord hired = waitsoldata_info[0];
    soldata_info = {kKnightLevel - 2, hired.helmet_row, hired.armour_row,
                    hired.weapon_row, hired.name_row,   1};
    data->SoldierSave();
    waitsoldata_info[0] = waitsoldata_info[1];
    waitsoldata_info[1] = waitsoldata_info[2];
    waitsoldata_info[2] = {};
    for (int i = 0; i < kCandidates; ++i) data->WaitSoldierSave(i);

    for (const auto& met : kMetMonsters) data->MobLvSave(met[0], met[1], met[2]);
    s.collectionKills = int(sizeof kMetMonsters / sizeof kMetMonsters[0]);

    data->GachaTimeCheckLoad(0);     // starts both timers
    data->GachaTimeCheckSave(0, 0);  // the Bronze box is free now
    return s;
}

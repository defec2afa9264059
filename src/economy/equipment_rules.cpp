/*
 * Answers the equipment screens' questions about the shared itemi_info records and sells further
 * inventory slots. The item scans stop at the first record of kind 0, so records must be packed
 * from the front: anything behind a gap goes unseen. For slots, BuySlot repeats the check of
 * OfferSlot itself, then pays and raises the count through DataManager.
 */
#include "economy/equipment_rules.h"

#include "economy/item_records.h"
#include "economy/item_tables.h"
#include "economy/shop_prices.h"
#include "state/data_manager.h"

namespace {

constexpr int kSellOnceMaxRank = 2;

bool ListedOn(int tab, const ItemRecord& item) {
    if (item.kind != EquipmentTabKind(tab)) return false;
    if (item.kind != kItemWeapon) return true;
    // Tabs 1 to 3 double as weapon classes, so the tab number is compared directly.
    return WeaponClassOf(item.row) == tab;
}

}  // namespace

int EquipmentTabKind(int tab) {
    if (tab >= 1 && tab <= 3) return kItemWeapon;
    if (tab == kArmourTab) return kItemArmour;
    if (tab == kHelmetTab) return kItemHelmet;
    return 0;
}

std::vector<int> EquipmentTabItems(int tab) {
    std::vector<int> positions;
    // An unknown tab has kind 0, which no record inside this loop has, so the list stays empty.
    for (int p = 0; p < kInventoryRecords && itemi_info[p].kind != 0; ++p)
        if (ListedOn(tab, itemi_info[p])) positions.push_back(p);
    return positions;
}

int CarriedWeapon(int weaponClass) {
    for (int p = 0; p < kInventoryRecords && itemi_info[p].kind != 0; ++p) {
        const ItemRecord& item = itemi_info[p];
        if (item.kind == kItemWeapon && IsEquipped(item) && WeaponClassOf(item.row) == weaponClass)
            return p;
    }
    return -1;
}

int WeaponClassInHand() {
    for (int p = 0; p < kInventoryRecords && itemi_info[p].kind != 0; ++p) {
        const ItemRecord& item = itemi_info[p];
        if (item.kind == kItemWeapon && item.equip_state == kInUse) return WeaponClassOf(item.row);
    }
    return 0;
}

bool SaleAsksTwice(const ItemRecord& item) {
    // A rank 2 item with enhance 0 gives false; rank 3, or rank 1 with enhance 1, gives true.
    return ItemRank(item.kind, item.row) > kSellOnceMaxRank || item.enhance != 0;
}

int SlotPrice(SlotCurrency currency) {
    const int slots = DataManager::get_instance()->SlotLoad();
    return currency == SlotCurrency::Gold ? SlotGoldPrice(slots) : SlotPotionPrice(slots);
}

SlotOffer OfferSlot(SlotCurrency currency) {
    DataManager* data = DataManager::get_instance();
    // The limit is tested before the money, so a full inventory reports NoMoreSlots whatever the
    // player owns.
    if (data->SlotLoad() >= kInventoryRecords) return SlotOffer::NoMoreSlots;
    const int have = currency == SlotCurrency::Gold ? data->GLoad() : data->CLoad();
    return have >= SlotPrice(currency) ? SlotOffer::Affordable : SlotOffer::TooPoor;
}

bool BuySlot(SlotCurrency currency) {
    if (OfferSlot(currency) != SlotOffer::Affordable) return false;
    DataManager* data = DataManager::get_instance();
    // The price depends on the current slot count, so it is read before SlotSave raises that
    // count.
    const int price = SlotPrice(currency);
    if (currency == SlotCurrency::Gold)
        data->GSave(data->GLoad() - price);
    else
        data->CSave(data->CLoad() - price);
    data->SlotSave(data->SlotLoad() + 1);
    return true;
}

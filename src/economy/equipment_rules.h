#pragma once

#include <vector>

#include "state/game_state.h"

// The equipment screen's rules: which items a tab lists, which weapon a weapon button takes
// in hand, how carefully a sale is confirmed, and what one more inventory slot costs.

// Tabs 1 swords, 2 bows, 3 staffs (the weapon classes), 4 armours, 5 helmets.
inline constexpr int kEquipmentTabs = 5;
inline constexpr int kArmourTab = 4;
inline constexpr int kHelmetTab = 5;
inline bool IsEquipmentTab(int tab) {
    return tab >= 1 && tab <= kEquipmentTabs;
}

// The item kind a tab lists (1 weapon, 2 armour, 3 helmet); 0 for no tab.
int EquipmentTabKind(int tab);
// The inventory positions of the tab's items, in inventory order.
std::vector<int> EquipmentTabItems(int tab);
// The weapon of class 1-3 the knight carries or holds; -1 when he has none.
int CarriedWeapon(int weaponClass);
// The class of the weapon in hand; 0 when no weapon is in use.
int WeaponClassInHand();

// A bag item of rank 1 or 2 that was never enhanced goes after one question; anything
// dearer is asked about twice.
bool SaleAsksTwice(const ItemRecord& item);

// One more slot, for gold or AP potions, priced from the slots bought so far
// (SlotGoldPrice, SlotPotionPrice). The slot count stops at the 200 inventory records: past
// them a slot could never hold an item, so no more are sold.
enum class SlotCurrency { Gold, Potions };
enum class SlotOffer { Affordable, TooPoor, NoMoreSlots };
SlotOffer OfferSlot(SlotCurrency currency);
int SlotPrice(SlotCurrency currency);
// Pays and stores one more slot; refused (nothing changes) unless the offer is Affordable.
bool BuySlot(SlotCurrency currency);

#pragma once

#include "state/game_state.h"

namespace engine {
class Node;
}

// Every rule that changes the knight's items: counting and ordering the inventory, equipping,
// gaining, selling and deleting items, emptying the keeping box, and starting and delivering
// forge jobs. Scenes only decide when to call these.
//
// The records of state/game_state.h are the truth; each changed record is saved through
// DataManager as soon as it changes, and gold with every change of it. The tallies below are
// derived from the records and are stale after any change until Total_ItemCount (and, for the
// equipped positions, Item_FindEquip) runs again.
//
// What the inventory keeps true after every operation: occupied records are packed at the
// front; there are never more of them than the slot count; exactly one weapon is in hand, one
// weapon of each class is carried or in hand, and one armour and one helmet are worn. The
// keeping box stays packed too. An operation that would break any of this (equipping an empty
// record or one of the wrong kind, selling or deleting an equipped item, forging without two
// copies, delivering with nowhere to put the result) is refused: it returns false and changes
// nothing.
//
// The slot count never exceeds the 200 inventory records: a stored count above 200 reads as
// 200, and once it is reached no further slot is offered for sale (CanBuySlot), so every
// bought slot can be filled.
class ItemManager {
public:
    static constexpr int kTallyRows = 200;  // more than any equipment table has rows

    static ItemManager* get_instance();
    static void releaseinstance();

    ItemManager(const ItemManager&) = delete;
    ItemManager& operator=(const ItemManager&) = delete;

    // --- derived tallies --------------------------------------------------------------------
    int weapon_count = 0;
    int sword_count = 0;
    int bow_count = 0;
    int staff_count = 0;
    int armour_count = 0;
    int helmet_count = 0;
    int item_count = 0;  // occupied inventory records
    // Per table row of the kind last counted: unequipped copies, the copy to be enhanced and
    // the copy shown as its partner (-1 when the row has no pair).
    int spare_count[kTallyRows] = {};
    int best_copy[kTallyRows] = {};
    int second_copy[kTallyRows] = {};
    int forgeable_by_rank[5] = {};  // rows with a pair, by rank 1-5
    int forgeable_total = 0;
    // Inventory positions of the equipped items; 0 when none is found.
    int active_weapon = 0;
    int sword_slot = 0;
    int bow_slot = 0;
    int staff_slot = 0;
    int armour_slot = 0;
    int helmet_slot = 0;
    int property_tally[7] = {};  // properties 1-7, as counted by Item_PropertiesCount
    int chosen_title = 0;        // property 1-7 picked in the title popup; 0 none

    // --- counting ---------------------------------------------------------------------------
    // Recounts every tally; kind 1-3 also finds the forgeable pairs of that kind, kind 0 only
    // counts.
    void Total_ItemCount(int kind);
    int Item_isHair(int row) const;
    void Item_FindEquip();
    // Distinct properties 1-7 among the unequipped copies of the record's row; fills
    // property_tally. 0 when the record is equipped, empty or not of `kind`.
    int Item_PropertiesCount(int kind, int position);

    // --- the inventory ----------------------------------------------------------------------
    // tab 1 sword, 2 bow, 3 staff, 4 armour, 5 helmet. A weapon tab with the class's own
    // carried weapon only takes it in hand.
    bool Item_EquipChange(int tab, int position);
    // Both records occupied (or both empty): a swap of an item with a gap would unpack them.
    bool ItemSwap(int a, int b);
    // compact false: clears one unequipped record, leaving a gap that a following compacting
    // call closes. compact true: `position` is ignored; the gaps are closed, the tallies
    // (kind 0) and equipped positions refreshed.
    bool Item_Delete(int position, bool compact);
    // Equipment at 0-4 (sword, bow, staff, armour, helmet), then the bag by rank, 5 first.
    void Rank_ItemArray();
    // Sells an unequipped item for ItemSellPrice; refused for an equipped one, and when the
    // gold could not hold the price (MoneyFits). An empty record sells for nothing and
    // nothing changes.
    bool Item_Sell(int position);
    // Stores a new item in the first free inventory record, or in the keeping box stamped
    // with the current time when the inventory is full; false when both are full or the item
    // names no table row.
    bool ItemGet(int kind, int row, int property);

    // --- the keeping box --------------------------------------------------------------------
    bool ItemShopSwap(int a, int b);     // both places occupied (or both empty)
    bool Item_ShopDelete(int position);  // clears the place and closes the gap
    // take 1 moves the item into the inventory (refused when it is full); any other value
    // sells it for KeepingBoxSellPrice (refused when the gold could not hold it).
    bool ItemShopGetorSell(int position, int take);

    // --- forging ----------------------------------------------------------------------------
    // Starts the job of forge `kind` on `position`, which must be its row's best_copy. The
    // job's property is chosen_title when `picked` (it must be one the copies carry), else
    // the highest property the copies carry. Refused when the forge is busy, the row has no
    // pair, the gold does not cover ForgeGoldCost, or the copy cannot get any better.
    bool ItemStrengthFunc(int kind, int position, bool picked);
    // Puts the result of forge `kind`'s job into the inventory, or the keeping box when the
    // inventory is full, and clears the job. Whether the job may be collected yet is the
    // caller's rule (forge_delivery.h); refused when there is no job or nowhere to put it.
    bool ItemStrengthComplete(int kind);

    // --- popups -----------------------------------------------------------------------------
    // The modal popups of the item and mercenary scenes, drawn over `parent` (a dimmer, a
    // picture that bounces in from scale 0, its contents). Their drawing half belongs to the
    // interface library (ui/item_popups*.cpp): only code that links gw_ui calls them, and
    // ui/item_popups.h gives the handles the caller tests its buttons with. The caller owns
    // the touches and asks for the matching delete; deleting a popup that is not open does
    // nothing, and a popup whose parent is destroyed forgets its pieces with it.
    //
    // Item information for the inventory record at `position` (fromBox 0) or the keeping-box
    // place (fromBox 1).
    void CreateItemInfoPopup(int position, int fromBox, engine::Node* parent);
    void DeleteItemInfoPopup();
    // The gacha result: table row `row` of `kind` at enhancement 0 and property 0, then the
    // item is given (ItemGet(kind, row, 0)); the caller makes room first.
    void CreateItemGachaPopup(int kind, int row, engine::Node* parent);
    void DeleteItemGachaPopup();
    // The running job of forge `kind` 1-3 with its two finishing prices, computed once; a
    // second call while it is open does nothing.
    void CreateForgePopup(int kind, engine::Node* parent);
    void DeleteForgePopup();
    // The forge's title choice: one button per property 1-7 whose property_tally is not 0,
    // in two columns; chosen_title becomes 0. A call while it is open removes it instead.
    void CreateTitleSelectPopup(engine::Node* parent, bool weapon);
    // The hired mercenary (contracted 1: level-up button when his level is below the
    // knight's; 0: rehire button) and hall candidate 0-2, with the values the hall computed.
    void CreateSolInfoPopup(int contracted, float hitPoints, int attack, int defence, float speed,
                            engine::Node* parent);
    void DeleteSolInfoPopup();
    void CreateWaitSolInfoPopup(int candidate, float hitPoints, int attack, int defence,
                                float speed, engine::Node* parent);
    void DeleteWaitSolInfoPopup();

    // --- room -------------------------------------------------------------------------------
    int SlotCount() const;  // bought slots, at most the 200 records
    bool CanBuySlot() const;
    bool InventoryFull() const;   // the occupied records fill the slot count
    bool EverythingFull() const;  // the inventory, and the keeping box's last place too

private:
    ItemManager();
    ~ItemManager();

    void countKinds();
    void findPairs(int kind);
    int firstEmptyInventoryRecord() const;
    int firstEmptyBoxRecord() const;
    void saveInventory(int from, int to);
    void closeInventoryGap(int position, int end);
    int secondCopyToConsume(int kind, int best, int property) const;
};

// Positions holding an item (kind not 0): the occupied records before the first empty one.
int OccupiedInventoryRecords();
int OccupiedBoxRecords();

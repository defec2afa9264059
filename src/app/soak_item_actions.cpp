// The actions on the bag, the keeping box and the forges.
#include <vector>

#include "app/soak_action_checks.h"
#include "economy/forge_delivery.h"
#include "economy/forge_start.h"
#include "economy/item_manager.h"
#include "economy/item_prices.h"
#include "economy/item_records.h"
#include "economy/item_tables.h"
#include "state/game_state.h"
#include "state/record_rules.h"

namespace soak_steps {

// --- the bag and the box -----------------------------------------------------------------

namespace {

// Tabs run from 1 to 5, drawn as 1 + Below(rng, kTabs); tabs 1 to 3 double as the weapon class in
// FitsTab.
constexpr int kTabs = 5;  // sword, bow, staff, armour, helmet

// Gives one item of a random property and enhancement 0. The rule it holds the game to: the gain
// happens exactly when there was room before it, and it moves neither gold nor potions.
SoakActionResult GainOne(Rng& rng, ItemLedger& expected) {
    int kind = 1 + Below(rng, 3);
    int row = Below(rng, EquipmentRows(kind));
    // Half the gains are another copy of something in the bag, so rows pair up for the
    // forges as they do in a long game.
    if (const int occupied = OccupiedInventoryRecords(); occupied > 0 && Below(rng, 2) == 0) {
        // Just the kind and row are copied. The property is drawn afresh below, so the two copies
        // may carry different titles, which is what leads ForgeStart to its title choice.
        const ItemRecord& copied = itemi_info[Below(rng, occupied)];
        kind = copied.kind;
        row = copied.row;
    }
    const int property = Below(rng, kPropertyCount);
    ItemManager* items = ItemManager::get_instance();
    // Read before ItemGet, since the gain itself may take the last free place and make a rightful
    // gain look like a wrong one.
    const bool full = items->EverythingFull();
    const Purse before = PurseNow();
    const bool done = items->ItemGet(kind, row, property);
    // A refused gain leaves the ledger alone, so a full bag costs nothing in the count.
    if (done) expected.Add({kind, row, property, 0});
    // The checks run in order and stop at the first broken rule, so the text names the earliest
    // one. The other actions chain their checks in the same way.
    std::string broken = Verdict(done, !full, "a gain");
    if (broken.empty()) broken = PurseMoved(before, 0, 0, "a gain");
    return Result(done, broken);
}

}  // namespace

// Now and then a haul of up to 40 items at once, so the bag and the keeping box fill to
// the brim and every rule that needs room meets a full one.
SoakActionResult Gain(Rng& rng, ItemLedger& expected) {
    // One call in eight is a haul of 1 to 40 items; the rest gain a single item.
    constexpr int kHaulOneIn = 8, kLargestHaul = 40;
    const int n = Below(rng, kHaulOneIn) == 0 ? 1 + Below(rng, kLargestHaul) : 1;
    bool any = false;
    for (int k = 0; k < n; ++k) {
        const SoakActionResult one = GainOne(rng, expected);
        // Stops the haul at the first broken rule. Gains made before it are already in the ledger.
        if (!one.broken.empty()) return one;
        // A haul that fills up halfway still counts as done, because one successful gain is
        // enough.
        any = any || one.done;
    }
    return Result(any, {});
}

// Sells a random item of the bag. The sale must go through exactly when the item is not equipped
// and the gold has room for its price.
SoakActionResult Sell(Rng& rng, ItemLedger& expected) {
    const int occupied = OccupiedInventoryRecords();
    if (occupied == 0) return Result(false, {});
    const int position = Below(rng, occupied);
    // A copy, not a reference: after the sale this position may hold another item, and the ledger
    // must lose the one that was sold.
    const ItemRecord item = itemi_info[position];
    const long long price = ItemSellPrice(item);
    const Purse before = PurseNow();
    // Worked out before the call, from the purse and equip state that the sale will see.
    const bool allowed = !IsEquipped(item) && MoneyFits(int(before.gold), int(price));
    const bool done = ItemManager::get_instance()->Item_Sell(position);
    std::string broken = Verdict(done, allowed, "a sale");
    if (broken.empty() && done) broken = Removed(expected, item, "a sale");
    if (broken.empty()) broken = PurseMoved(before, done ? price : 0, 0, "a sale");
    return Result(done, broken);
}

// Moves an item from the keeping box to the bag. The ledger is not used, since it counts an item
// the same in either place.
SoakActionResult BoxTake(Rng& rng, ItemLedger&) {
    const int boxed = OccupiedBoxRecords();
    if (boxed == 0) return Result(false, {});
    ItemManager* items = ItemManager::get_instance();
    // The shop asks the tallies first and says everything is full.
    items->Total_ItemCount(0);
    // No free slot is an ordinary "nothing done". Past this point the move has no excuse to fail,
    // so the verdict below wants success.
    if (items->item_count >= items->SlotCount()) return Result(false, {});
    const Purse before = PurseNow();
    // The second argument picks the operation: 1 takes the item out, 0 in BoxSell sells it.
    const bool done = items->ItemShopGetorSell(Below(rng, boxed), 1);
    std::string broken = Verdict(done, true, "taking from the box");
    if (broken.empty()) broken = PurseMoved(before, 0, 0, "taking from the box");
    return Result(done, broken);
}

// Like Sell, but with the box's own price and no equip check: room for the gold is the sole
// condition.
SoakActionResult BoxSell(Rng& rng, ItemLedger& expected) {
    const int boxed = OccupiedBoxRecords();
    if (boxed == 0) return Result(false, {});
    const int position = Below(rng, boxed);
    // Copied before the sale for the same reason as in Sell.
    const ItemRecord item = items_info[position];
    const long long price = KeepingBoxSellPrice(item);
    const Purse before = PurseNow();
    const bool allowed = MoneyFits(int(before.gold), int(price));
    const bool done = ItemManager::get_instance()->ItemShopGetorSell(position, 0);
    std::string broken = Verdict(done, allowed, "a box sale");
    if (broken.empty() && done) broken = Removed(expected, item, "a box sale");
    if (broken.empty()) broken = PurseMoved(before, done ? price : 0, 0, "a box sale");
    return Result(done, broken);
}

namespace {

// Tabs 1 to 3 want a weapon whose class equals the tab, so tab 2 takes weapons of class 2. Tab 4
// takes armour, and what is left takes helmets.
bool FitsTab(const ItemRecord& item, int tab) {
    if (tab <= 3) return item.kind == kItemWeapon && WeaponClassOf(item.row) == tab;
    return item.kind == (tab == 4 ? kItemArmour : kItemHelmet);
}

}  // namespace

// Puts on a random item that fits a random tab. An item already in use may be drawn again, and
// that must succeed too.
SoakActionResult Equip(Rng& rng, ItemLedger&) {
    const int tab = 1 + Below(rng, kTabs);
    // Holds positions in the bag rather than items, because Item_EquipChange is called with a
    // position.
    std::vector<int> fitting;
    for (int p = 0; p < OccupiedInventoryRecords(); ++p)
        if (FitsTab(itemi_info[p], tab)) fitting.push_back(p);
    if (fitting.empty()) return Result(false, {});
    const int position = fitting[size_t(Below(rng, int(fitting.size())))];
    const bool done = ItemManager::get_instance()->Item_EquipChange(tab, position);
    std::string broken = Verdict(done, true, "putting an item on");
    // Looks at the same position again, so this also relies on equipping not reordering the bag.
    if (broken.empty() && itemi_info[position].equip_state != kInUse)
        broken = "equip: the item put on at " + N(position) + " is not in use";
    return Result(done, broken);
}

// Checks nothing itself: the order of the records is no part of an ItemKey, so the ledger stays as
// it was.
SoakActionResult Sort(Rng&, ItemLedger&) {
    ItemManager::get_instance()->Rank_ItemArray();
    return Result(true, {});
}

// --- forging -----------------------------------------------------------------------------

namespace {

// After a job started, the ledger has lost the kept copy and gained the job; the records
// must have lost exactly one more copy of the row, of the job's property unless the kept
// copy already had it.
std::string ConsumePartner(ItemLedger& expected, const ItemRecord& kept, const ForgeJob& job) {
    // This reloads the forge jobs into itemstr_info, which is why the caller passes its own copy
    // of the job.
    const ItemLedger owned = ItemsOwnedNow();
    std::vector<ItemKey> gone;
    // Lists a key once per missing copy: 3 expected and 2 owned adds it once. The size of the list
    // is then the number of copies used besides the kept one.
    for (const auto& [key, count] : expected.counts())
        for (int n = owned.Count(key); n < count; ++n) gone.push_back(key);
    for (const auto& [key, count] : owned.counts())
        if (count > expected.Count(key))
            return "items: a forge job left an extra " + ItemKeyText(key);
    // The kept copy has already left the ledger, so the message adds 1 to count it: one missing
    // copy reads as 2 used.
    if (gone.size() != 1)
        return "items: a forge job used " + N(long(gone.size()) + 1) + " copies, wants 2";
    const ItemKey& partner = gone[0];
    // With the kept copy at property 0 and a job of property 3, the partner must have brought the
    // 3. With the kept copy at 3 already, a partner of any property will do.
    const bool anyProperty = kept.property == job.property;
    if (partner.kind != kept.kind || partner.row != kept.row ||
        (!anyProperty && partner.property != job.property))
        return "items: a forge job of " + ItemKeyText(KeyOf(kept)) + " used " +
               ItemKeyText(partner) + " as its partner";
    // With the partner gone too, the ledger is two copies down and one job up, a net loss of one
    // item.
    expected.Remove(partner);
    return {};
}

}  // namespace

// Starts a job in a random forge and checks the result, the two copies used and the gold paid. The
// tallies inside the item manager belong to the last kind counted, so the order of the calls
// matters.
SoakActionResult ForgeStart(Rng& rng, ItemLedger& expected) {
    const int kind = 1 + Below(rng, 3);
    ItemManager* items = ItemManager::get_instance();
    // The forge's list: the pairs of its kind; a pair whose copies carry several titles
    // asks the player to pick one first.
    items->Total_ItemCount(kind);
    const std::vector<ForgePair> pairs = ForgeablePairs(*items);
    if (pairs.empty()) return Result(false, {});
    // The pair's best copy is the one kept and improved; the other copy is found afterwards by
    // ConsumePartner.
    const int position = pairs[size_t(Below(rng, int(pairs.size())))].best;
    const ItemRecord kept = itemi_info[position];
    bool picked = false;
    if (HowForgeStarts(*items, kind, position) == ForgeStartWay::ChooseTitle) {
        std::vector<int> titles;
        // property_tally starts at property 1, so property p is at p - 1. Property 0 is not
        // offered as a title.
        for (int p = 1; p <= kItemProperties; ++p)
            if (items->property_tally[p - 1] != 0) titles.push_back(p);
        picked = true;
        items->chosen_title = titles[size_t(Below(rng, int(titles.size())))];
    }
    // The price follows the enhancement before the job, so it is taken from the kept copy.
    const long long cost = ForgeGoldCost(kept.enhance);
    const Purse before = PurseNow();
    const bool allowed = !ForgeHasJob(kind) && kept.enhance < kMaxEnhance && before.gold >= cost;
    // ForgeHasJob reloaded the job; the tallies are still this kind's.
    items->Total_ItemCount(kind);
    const bool done = items->ItemStrengthFunc(kind, position, picked);
    std::string broken = Verdict(done, allowed, "a forge job");
    if (broken.empty() && done) {
        // A copy, because ItemsOwnedNow loads the job records again further down.
        const ForgeJob job = itemstr_info[kind - 1];
        // The job must make the same row one step higher: a kept +2 gives a +3.
        if (job.row != kept.row || job.result_enhance != kept.enhance + 1)
            broken = "forge: a job on " + ItemKeyText(KeyOf(kept)) + " makes row " + N(job.row) +
                     " +" + N(job.result_enhance);
        else if (picked && job.property != items->chosen_title)
            broken = "forge: the job took property " + N(job.property) + ", the player picked " +
                     N(items->chosen_title);
        // The order matters: the kept copy leaves, the job enters, and then ConsumePartner
        // compares. Without the job in the ledger it would be reported as an extra item.
        if (broken.empty()) broken = Removed(expected, kept, "a forge job");
        if (broken.empty()) {
            expected.Add({kind, job.row, job.property, job.result_enhance});
            broken = ConsumePartner(expected, kept, job);
        }
    }
    if (broken.empty()) broken = PurseMoved(before, done ? -cost : 0, 0, "a forge job");
    return Result(done, broken);
}

namespace {

const char* DeliveryName(ForgeDelivery d) {
    switch (d) {
        case ForgeDelivery::Delivered:
            return "delivered";
        case ForgeDelivery::NoJob:
            return "no job";
        case ForgeDelivery::StillRunning:
            return "still running";
        case ForgeDelivery::NotRunning:
            return "not running";
        case ForgeDelivery::AllSlotsFull:
            return "all slots full";
        case ForgeDelivery::NotEnoughPotions:
            return "not enough potions";
        case ForgeDelivery::NotEnoughGold:
            return "not enough gold";
    }
    return "?";
}

}  // namespace

// Delivers a job by collecting it or by paying potions or gold to finish it. The ledger needs no
// change, since a running job is already counted there as its finished item.
SoakActionResult ForgeDeliver(SoakAction how, Rng& rng, ItemLedger&) {
    const int kind = 1 + Below(rng, 3);
    const bool has = ForgeHasJob(kind);
    const int64_t remaining = ForgeRemaining(kind);
    const bool full = ItemManager::get_instance()->EverythingFull();
    const Purse before = PurseNow();
    // Both prices come from the time left before the delivery; afterwards the job they depend on
    // may be gone.
    const long long potions = ForgePotionsToFinish(remaining);
    const long long gold = ForgeGoldToFinish(remaining);
    ForgeDelivery want = ForgeDelivery::Delivered, got = ForgeDelivery::NoJob;
    long long goldMove = 0, potionMove = 0;
    // The order of these tests is the order in which refusals win: with no job and full slots the
    // answer must be "no job", and with full slots and too little gold "all slots full".
    if (!has) {
        want = ForgeDelivery::NoJob;
    } else if (full) {
        want = ForgeDelivery::AllSlotsFull;
    } else if (how == SoakAction::ForgeCollect) {
        // Collecting wants the time to have run out, while both paid ways want time still left, so
        // exactly one side is refused for its timing.
        if (remaining > 0) want = ForgeDelivery::StillRunning;
    } else if (remaining <= 0) {
        want = ForgeDelivery::NotRunning;
    } else if (how == SoakAction::ForgePotions) {
        if (before.potions < potions) want = ForgeDelivery::NotEnoughPotions;
        // Set even when the payment is refused; the purse check applies it just to a delivery that
        // went through.
        potionMove = -potions;
    } else {
        if (before.gold < gold) want = ForgeDelivery::NotEnoughGold;
        goldMove = -gold;
    }
    switch (how) {
        case SoakAction::ForgeCollect:
            got = CollectFinishedForgeJob(kind);
            break;
        case SoakAction::ForgePotions:
            got = FinishForgeJobWithPotions(kind);
            break;
        default:
            got = FinishForgeJobWithGold(kind);
            break;
    }
    const bool done = got == ForgeDelivery::Delivered;
    std::string broken;
    if (got != want)
        broken = std::string("forge: forge ") + N(kind) + " answered " + DeliveryName(got) +
                 ", wants " + DeliveryName(want);
    else if (done && ForgeHasJob(kind))
        broken = "forge: a delivered job of forge " + N(kind) + " is still there";
    if (broken.empty())
        broken = PurseMoved(before, done ? goldMove : 0, done ? potionMove : 0, "a delivery");
    return Result(done, broken);
}

}  // namespace soak_steps

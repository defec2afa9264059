#include "app/soak_actions.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "economy/equipment_rules.h"
#include "economy/forge_delivery.h"
#include "economy/forge_start.h"
#include "economy/gacha_draw.h"
#include "economy/item_manager.h"
#include "economy/item_prices.h"
#include "economy/item_records.h"
#include "economy/item_tables.h"
#include "economy/mercenary_hall.h"
#include "economy/scene/shop_scene.h"
#include "economy/shop_prices.h"
#include "economy/shop_trades.h"
#include "encounters/quest_rules.h"
#include "encounters/scene/library_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/native_entry_points.h"
#include "state/record_rules.h"
#include "state/save_keys.h"
#include "state/saved_values.h"
#include "state/store_access.h"

namespace {

struct ActionRow {
    SoakAction action;
    const char* name;
    int weight;
};

// Selling and gaining often, so the bag and the box fill and empty again; forging often
// enough that jobs wait, finish and are collected; the rarer trades now and then.
constexpr ActionRow kActions[kSoakActions] = {
    {SoakAction::Gain, "gain", 10},
    {SoakAction::Sell, "sell", 14},
    {SoakAction::BoxTake, "box_take", 6},
    {SoakAction::BoxSell, "box_sell", 6},
    {SoakAction::Equip, "equip", 8},
    {SoakAction::Sort, "sort", 4},
    {SoakAction::ForgeStart, "forge_start", 10},
    {SoakAction::ForgeCollect, "forge_collect", 8},
    {SoakAction::ForgePotions, "forge_potions", 3},
    {SoakAction::ForgeGold, "forge_gold", 3},
    {SoakAction::Hire, "hire", 3},
    {SoakAction::MercenaryLevel, "mercenary_level", 4},
    {SoakAction::Rehire, "rehire", 2},
    {SoakAction::NewCandidates, "new_candidates", 1},
    {SoakAction::Gacha, "gacha", 6},
    {SoakAction::GoldPack, "gold_pack", 2},
    {SoakAction::ApPotion, "ap_potion", 3},
    {SoakAction::PotionPurchase, "potion_purchase", 2},
    {SoakAction::BuySlot, "buy_slot", 2},
    {SoakAction::Treasure, "treasure", 3},
};

constexpr int kTabs = 5;  // sword, bow, staff, armour, helmet

using Rng = std::mt19937_64;

int Below(Rng& rng, int n) {
    return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<uint64_t>(n));
}

// The stored purse as it is, before any load's clamping.
struct Purse {
    long long gold = 0, potions = 0;
};

Purse PurseNow() {
    return {Base64DecimalValue(store_access::ReadText(save_keys::kGold)),
            Base64DecimalValue(store_access::ReadText(save_keys::kPotions))};
}

std::string N(long long v) {
    return std::to_string(v);
}

// Empty when the purse moved by exactly the given amounts.
std::string PurseMoved(const Purse& before, long long gold, long long potions, const char* what) {
    const Purse after = PurseNow();
    if (after.gold - before.gold != gold)
        return std::string("gold: ") + what + " moved the gold by " + N(after.gold - before.gold) +
               ", wants " + N(gold);
    if (after.potions - before.potions != potions)
        return std::string("potions: ") + what + " moved the potions by " +
               N(after.potions - before.potions) + ", wants " + N(potions);
    return {};
}

SoakActionResult Result(bool done, std::string broken) {
    return {done, std::move(broken)};
}

// A refusal the rule should not have made, or an acceptance it should not have given.
std::string Verdict(bool done, bool allowed, const char* what) {
    if (done == allowed) return {};
    return std::string("items: ") + what + (done ? " was accepted" : " was refused") +
           (allowed ? " with everything it needs" : " without what it needs");
}

std::string Removed(ItemLedger& expected, const ItemRecord& item, const char* what) {
    if (expected.Remove(KeyOf(item))) return {};
    return std::string("items: ") + what + " took " + ItemKeyText(KeyOf(item)) +
           ", which the career never owned";
}

// --- the bag and the box -----------------------------------------------------------------

SoakActionResult GainOne(Rng& rng, ItemLedger& expected) {
    int kind = 1 + Below(rng, 3);
    int row = Below(rng, EquipmentRows(kind));
    // Half the gains are another copy of something in the bag, so rows pair up for the
    // forges as they do in a long game.
    if (const int occupied = OccupiedInventoryRecords(); occupied > 0 && Below(rng, 2) == 0) {
        const ItemRecord& copied = itemi_info[Below(rng, occupied)];
        kind = copied.kind;
        row = copied.row;
    }
    const int property = Below(rng, kPropertyCount);
    ItemManager* items = ItemManager::get_instance();
    const bool full = items->EverythingFull();
    const Purse before = PurseNow();
    const bool done = items->ItemGet(kind, row, property);
    if (done) expected.Add({kind, row, property, 0});
    std::string broken = Verdict(done, !full, "a gain");
    if (broken.empty()) broken = PurseMoved(before, 0, 0, "a gain");
    return Result(done, broken);
}

// Now and then a haul of up to 40 items at once, so the bag and the keeping box fill to
// the brim and every rule that needs room meets a full one.
SoakActionResult Gain(Rng& rng, ItemLedger& expected) {
    constexpr int kHaulOneIn = 8, kLargestHaul = 40;
    const int n = Below(rng, kHaulOneIn) == 0 ? 1 + Below(rng, kLargestHaul) : 1;
    bool any = false;
    for (int k = 0; k < n; ++k) {
        const SoakActionResult one = GainOne(rng, expected);
        if (!one.broken.empty()) return one;
        any = any || one.done;
    }
    return Result(any, {});
}

SoakActionResult Sell(Rng& rng, ItemLedger& expected) {
    const int occupied = OccupiedInventoryRecords();
    if (occupied == 0) return Result(false, {});
    const int position = Below(rng, occupied);
    const ItemRecord item = itemi_info[position];
    const long long price = ItemSellPrice(item);
    const Purse before = PurseNow();
    const bool allowed = !IsEquipped(item) && MoneyFits(int(before.gold), int(price));
    const bool done = ItemManager::get_instance()->Item_Sell(position);
    std::string broken = Verdict(done, allowed, "a sale");
    if (broken.empty() && done) broken = Removed(expected, item, "a sale");
    if (broken.empty()) broken = PurseMoved(before, done ? price : 0, 0, "a sale");
    return Result(done, broken);
}

SoakActionResult BoxTake(Rng& rng, ItemLedger&) {
    const int boxed = OccupiedBoxRecords();
    if (boxed == 0) return Result(false, {});
    ItemManager* items = ItemManager::get_instance();
    // The shop asks the tallies first and says everything is full.
    items->Total_ItemCount(0);
    if (items->item_count >= items->SlotCount()) return Result(false, {});
    const Purse before = PurseNow();
    const bool done = items->ItemShopGetorSell(Below(rng, boxed), 1);
    std::string broken = Verdict(done, true, "taking from the box");
    if (broken.empty()) broken = PurseMoved(before, 0, 0, "taking from the box");
    return Result(done, broken);
}

SoakActionResult BoxSell(Rng& rng, ItemLedger& expected) {
    const int boxed = OccupiedBoxRecords();
    if (boxed == 0) return Result(false, {});
    const int position = Below(rng, boxed);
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

bool FitsTab(const ItemRecord& item, int tab) {
    if (tab <= 3) return item.kind == kItemWeapon && WeaponClassOf(item.row) == tab;
    return item.kind == (tab == 4 ? kItemArmour : kItemHelmet);
}

SoakActionResult Equip(Rng& rng, ItemLedger&) {
    const int tab = 1 + Below(rng, kTabs);
    std::vector<int> fitting;
    for (int p = 0; p < OccupiedInventoryRecords(); ++p)
        if (FitsTab(itemi_info[p], tab)) fitting.push_back(p);
    if (fitting.empty()) return Result(false, {});
    const int position = fitting[size_t(Below(rng, int(fitting.size())))];
    const bool done = ItemManager::get_instance()->Item_EquipChange(tab, position);
    std::string broken = Verdict(done, true, "putting an item on");
    if (broken.empty() && itemi_info[position].equip_state != kInUse)
        broken = "equip: the item put on at " + N(position) + " is not in use";
    return Result(done, broken);
}

SoakActionResult Sort(Rng&, ItemLedger&) {
    ItemManager::get_instance()->Rank_ItemArray();
    return Result(true, {});
}

// --- forging -----------------------------------------------------------------------------

// After a job started, the ledger has lost the kept copy and gained the job; the records
// must have lost exactly one more copy of the row, of the job's property unless the kept
// copy already had it.
std::string ConsumePartner(ItemLedger& expected, const ItemRecord& kept, const ForgeJob& job) {
    const ItemLedger owned = ItemsOwnedNow();
    std::vector<ItemKey> gone;
    for (const auto& [key, count] : expected.counts())
        for (int n = owned.Count(key); n < count; ++n) gone.push_back(key);
    for (const auto& [key, count] : owned.counts())
        if (count > expected.Count(key))
            return "items: a forge job left an extra " + ItemKeyText(key);
    if (gone.size() != 1)
        return "items: a forge job used " + N(long(gone.size()) + 1) + " copies, wants 2";
    const ItemKey& partner = gone[0];
    const bool anyProperty = kept.property == job.property;
    if (partner.kind != kept.kind || partner.row != kept.row ||
        (!anyProperty && partner.property != job.property))
        return "items: a forge job of " + ItemKeyText(KeyOf(kept)) + " used " +
               ItemKeyText(partner) + " as its partner";
    expected.Remove(partner);
    return {};
}

SoakActionResult ForgeStart(Rng& rng, ItemLedger& expected) {
    const int kind = 1 + Below(rng, 3);
    ItemManager* items = ItemManager::get_instance();
    // The forge's list: the pairs of its kind; a pair whose copies carry several titles
    // asks the player to pick one first.
    items->Total_ItemCount(kind);
    const std::vector<ForgePair> pairs = ForgeablePairs(*items);
    if (pairs.empty()) return Result(false, {});
    const int position = pairs[size_t(Below(rng, int(pairs.size())))].best;
    const ItemRecord kept = itemi_info[position];
    bool picked = false;
    if (HowForgeStarts(*items, kind, position) == ForgeStartWay::ChooseTitle) {
        std::vector<int> titles;
        for (int p = 1; p <= kItemProperties; ++p)
            if (items->property_tally[p - 1] != 0) titles.push_back(p);
        picked = true;
        items->chosen_title = titles[size_t(Below(rng, int(titles.size())))];
    }
    const long long cost = ForgeGoldCost(kept.enhance);
    const Purse before = PurseNow();
    const bool allowed = !ForgeHasJob(kind) && kept.enhance < kMaxEnhance && before.gold >= cost;
    // ForgeHasJob reloaded the job; the tallies are still this kind's.
    items->Total_ItemCount(kind);
    const bool done = items->ItemStrengthFunc(kind, position, picked);
    std::string broken = Verdict(done, allowed, "a forge job");
    if (broken.empty() && done) {
        const ForgeJob job = itemstr_info[kind - 1];
        if (job.row != kept.row || job.result_enhance != kept.enhance + 1)
            broken = "forge: a job on " + ItemKeyText(KeyOf(kept)) + " makes row " + N(job.row) +
                     " +" + N(job.result_enhance);
        else if (picked && job.property != items->chosen_title)
            broken = "forge: the job took property " + N(job.property) + ", the player picked " +
                     N(items->chosen_title);
        if (broken.empty()) broken = Removed(expected, kept, "a forge job");
        if (broken.empty()) {
            expected.Add({kind, job.row, job.property, job.result_enhance});
            broken = ConsumePartner(expected, kept, job);
        }
    }
    if (broken.empty()) broken = PurseMoved(before, done ? -cost : 0, 0, "a forge job");
    return Result(done, broken);
}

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

SoakActionResult ForgeDeliver(SoakAction how, Rng& rng, ItemLedger&) {
    const int kind = 1 + Below(rng, 3);
    const bool has = ForgeHasJob(kind);
    const int64_t remaining = ForgeRemaining(kind);
    const bool full = ItemManager::get_instance()->EverythingFull();
    const Purse before = PurseNow();
    const long long potions = ForgePotionsToFinish(remaining);
    const long long gold = ForgeGoldToFinish(remaining);
    ForgeDelivery want = ForgeDelivery::Delivered, got = ForgeDelivery::NoJob;
    long long goldMove = 0, potionMove = 0;
    if (!has) {
        want = ForgeDelivery::NoJob;
    } else if (full) {
        want = ForgeDelivery::AllSlotsFull;
    } else if (how == SoakAction::ForgeCollect) {
        if (remaining > 0) want = ForgeDelivery::StillRunning;
    } else if (remaining <= 0) {
        want = ForgeDelivery::NotRunning;
    } else if (how == SoakAction::ForgePotions) {
        if (before.potions < potions) want = ForgeDelivery::NotEnoughPotions;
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

// --- the mercenary hall --------------------------------------------------------------------

SoakActionResult Hire(Rng& rng, ItemLedger&) {
    RefreshCandidatesWhenDue();  // as the hall does when it opens
    const int candidate = Below(rng, kCandidates);
    const CandidateRecord c = waitsoldata_info[candidate];
    const long long price = CandidateHirePrice(candidate);
    const Purse before = PurseNow();
    const bool done = HireCandidate(candidate);
    std::string broken = Verdict(done, c.level != 0 && before.gold >= price, "a hire");
    if (broken.empty() && done && (soldata_info.level != c.level || soldata_info.contracted != 1))
        broken = "mercenary: hired level " + N(c.level) + ", got " + N(soldata_info.level);
    if (broken.empty()) broken = PurseMoved(before, done ? -price : 0, 0, "a hire");
    return Result(done, broken);
}

SoakActionResult MercenaryTrade(SoakAction action, ItemLedger&) {
    const MercenaryOffer wanted =
        action == SoakAction::MercenaryLevel ? MercenaryOffer::LevelUp : MercenaryOffer::Rehire;
    const bool offered = MercenaryOfferNow() == wanted;
    const long long price = MercenaryOfferPrice();
    const int level = soldata_info.level;
    const Purse before = PurseNow();
    const bool done = wanted == MercenaryOffer::LevelUp ? LevelUpMercenary() : RehireMercenary();
    std::string broken = Verdict(done, offered && before.gold >= price, "a mercenary trade");
    const int levelWanted = done && wanted == MercenaryOffer::LevelUp ? level + 1 : level;
    if (broken.empty() && soldata_info.level != levelWanted)
        broken = "mercenary: level " + N(soldata_info.level) + ", wants " + N(levelWanted);
    if (broken.empty()) broken = PurseMoved(before, done ? -price : 0, 0, "a mercenary trade");
    return Result(done, broken);
}

SoakActionResult NewCandidates(ItemLedger&) {
    const Purse before = PurseNow();
    const bool done = RefreshCandidatesWithPotion();
    std::string broken = Verdict(done, before.potions > 0, "new candidates");
    if (broken.empty()) broken = PurseMoved(before, 0, done ? -1 : 0, "new candidates");
    return Result(done, broken);
}

// --- the equipment screen and the library ------------------------------------------------

SoakActionResult BuyOneSlot(Rng& rng, ItemLedger&) {
    const SlotCurrency currency = Below(rng, 2) == 0 ? SlotCurrency::Gold : SlotCurrency::Potions;
    DataManager* data = DataManager::get_instance();
    const int slots = data->SlotLoad();
    const bool offered = OfferSlot(currency) == SlotOffer::Affordable;
    const long long price = SlotPrice(currency);
    const Purse before = PurseNow();
    const bool done = BuySlot(currency);
    std::string broken = Verdict(done, offered, "a slot");
    if (broken.empty() && data->SlotLoad() != slots + (done ? 1 : 0))
        broken = "inventory: " + N(data->SlotLoad()) + " slots after buying one of " + N(slots);
    const bool gold = currency == SlotCurrency::Gold;
    if (broken.empty())
        broken =
            PurseMoved(before, done && gold ? -price : 0, done && !gold ? -price : 0, "a slot");
    return Result(done, broken);
}

// The library's treasure box of a quest whose kills are done: a drawn item, then the quest
// is marked rewarded. New quests are drawn first when the old ones have run out.
SoakActionResult Treasure(Rng& rng, ItemLedger& expected) {
    DataManager* data = DataManager::get_instance();
    if (QuestExpired(data->QuestTimeLoad(), store_access::Now())) data->QuestSetting();
    std::vector<int> ready;
    for (int k = 0; k < kQuests; ++k)
        if (QuestRewardReady(quest_info[k])) ready.push_back(k);
    if (ready.empty()) return Result(false, {});
    ItemManager* items = ItemManager::get_instance();
    items->Total_ItemCount(0);
    if (items->EverythingFull()) return Result(false, {});  // the box stays closed
    QuestRecord& quest = quest_info[ready[size_t(Below(rng, int(ready.size())))]];
    const int kind = LibraryScene::GachaGetItemKind();
    const int row = LibraryScene::GachaGetItemLevel(kind);
    const Purse before = PurseNow();
    const bool done = items->ItemGet(kind, row, 0);
    if (done) expected.Add({kind, row, 0, 0});
    quest.rewarded = 1;
    data->QuestDataSave();
    std::string broken = Verdict(done, true, "a treasure box");
    if (broken.empty()) broken = PurseMoved(before, 0, 0, "a treasure box");
    return Result(done, broken);
}

// --- the shop ----------------------------------------------------------------------------

SoakActionResult Gacha(Rng& rng, ItemLedger& expected) {
    ItemManager* items = ItemManager::get_instance();
    items->Total_ItemCount(0);
    if (items->EverythingFull()) return Result(false, {});  // the shop says all is full
    const int box = Below(rng, kGachaBoxes);
    const Purse before = PurseNow();
    const GachaPayment paid = PayForGachaBox(box);
    long long gold = 0, potions = 0;
    if (paid == GachaPayment::Gold) gold = -kBronzeBoxGold;
    if (paid == GachaPayment::Potions) potions = -kGoldBoxPotions;
    std::string broken = PurseMoved(before, gold, potions, "opening a gacha box");
    if (paid == GachaPayment::TooPoor || !broken.empty()) return Result(false, broken);
    const int kind = ShopScene::GachaGetItemKind(box);
    const int row = ShopScene::GachaGetItemLevel(kind, box);
    const bool done = items->ItemGet(kind, row, 0);
    if (done) expected.Add({kind, row, 0, 0});
    return Result(done, Verdict(done, true, "a paid gacha item"));
}

SoakActionResult GoldPack(Rng& rng, ItemLedger&) {
    // The small pack mostly: the large ones take more potions than a career gathers.
    const int pack = Below(rng, 8) == 0 ? 2 : 1;
    const long long potions = GoldPackPotions(pack);
    const long long gold = GoldPackGold(pack, chardata_info.level);
    const Purse before = PurseNow();
    const bool done = BuyGoldPack(pack);
    std::string broken = Verdict(
        done, before.potions >= potions && MoneyFits(int(before.gold), int(gold)), "a gold pack");
    if (broken.empty())
        broken = PurseMoved(before, done ? gold : 0, done ? -potions : 0, "a gold pack");
    return Result(done, broken);
}

SoakActionResult ApPotion(ItemLedger&) {
    DataManager* data = DataManager::get_instance();
    const int cap = data->APtotalLoad();
    const int ap = data->APpresentLoad();
    const Purse before = PurseNow();
    const bool done = UseAPPotion();
    std::string broken = Verdict(done, before.potions > 0, "an AP potion");
    const int apWanted = done && ap < cap ? cap : ap;
    if (broken.empty() && data->APpresentLoad() != apWanted)
        broken = "potions: a potion left " + N(data->APpresentLoad()) + " AP, wants " + N(apWanted);
    if (broken.empty()) broken = PurseMoved(before, 0, done ? -1 : 0, "an AP potion");
    return Result(done, broken);
}

SoakActionResult PotionPurchase(Rng& rng, ItemLedger&) {
    const int pack = Below(rng, 10) == 0 ? 2 : 1;
    const Purse before = PurseNow();
    Java_com_pebbleloomgames_glyphwarden_Glyphwarden_InappSuccess(nullptr, nullptr, pack);
    d_InappSuccessState = 0;  // as the shop does once it has shown the potions
    const long long credited =
        AddMoney(int(before.potions), PotionPackCount(pack)) - before.potions;
    return Result(true, PurseMoved(before, 0, credited, "a potion purchase"));
}

}  // namespace

const char* SoakActionName(SoakAction action) {
    return kActions[static_cast<int>(action)].name;
}

SoakAction DrawSoakAction(Rng& rng) {
    int total = 0;
    for (const ActionRow& row : kActions) total += row.weight;
    int draw = Below(rng, total);
    for (const ActionRow& row : kActions) {
        if (draw < row.weight) return row.action;
        draw -= row.weight;
    }
    return SoakAction::Sort;
}

SoakActionResult PlaySoakAction(SoakAction action, Rng& rng, ItemLedger& expected) {
    switch (action) {
        case SoakAction::Gain:
            return Gain(rng, expected);
        case SoakAction::Sell:
            return Sell(rng, expected);
        case SoakAction::BoxTake:
            return BoxTake(rng, expected);
        case SoakAction::BoxSell:
            return BoxSell(rng, expected);
        case SoakAction::Equip:
            return Equip(rng, expected);
        case SoakAction::Sort:
            return Sort(rng, expected);
        case SoakAction::ForgeStart:
            return ForgeStart(rng, expected);
        case SoakAction::ForgeCollect:
        case SoakAction::ForgePotions:
        case SoakAction::ForgeGold:
            return ForgeDeliver(action, rng, expected);
        case SoakAction::Hire:
            return Hire(rng, expected);
        case SoakAction::MercenaryLevel:
        case SoakAction::Rehire:
            return MercenaryTrade(action, expected);
        case SoakAction::NewCandidates:
            return NewCandidates(expected);
        case SoakAction::Gacha:
            return Gacha(rng, expected);
        case SoakAction::GoldPack:
            return GoldPack(rng, expected);
        case SoakAction::ApPotion:
            return ApPotion(expected);
        case SoakAction::PotionPurchase:
            return PotionPurchase(rng, expected);
        case SoakAction::BuySlot:
            return BuyOneSlot(rng, expected);
        case SoakAction::Treasure:
            return Treasure(rng, expected);
    }
    return {};
}

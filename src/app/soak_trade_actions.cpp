// The trades of the mercenary hall, the shop, the equipment screen's slots and the library.
#include <vector>

#include "app/soak_action_checks.h"
#include "economy/equipment_rules.h"
#include "economy/item_manager.h"
#include "economy/mercenary_hall.h"
#include "economy/shop_prices.h"
#include "economy/shop_trades.h"
#include "encounters/quest_rules.h"
#include "screens/library/library_scene.h"
#include "screens/shop/shop_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/native_entry_points.h"
#include "state/record_rules.h"
#include "state/store_access.h"

namespace soak_steps {

// --- the mercenary hall --------------------------------------------------------------------

SoakActionResult Hire(Rng& rng, ItemLedger&) {
    // The refresh comes before the candidate is read, so the record, the price and the hire below
    // all concern the same offer.
    RefreshCandidatesWhenDue();  // as the hall does when it opens
    const int candidate = Below(rng, kCandidates);
    // Copied by value before the hire, so the level compared afterwards is the one that was
    // offered, whatever the hire does to the hall's list.
    const CandidateRecord c = waitsoldata_info[candidate];
    const long long price = CandidateHirePrice(candidate);
    const Purse before = PurseNow();
    const bool done = HireCandidate(candidate);
    // A slot whose level is 0 holds nobody. The hire has to succeed exactly when the slot is
    // filled and the gold covers the price; the attempt is made either way, so refusals are tested
    // as well.
    std::string broken = Verdict(done, c.level != 0 && before.gold >= price, "a hire");
    if (broken.empty() && done && (soldata_info.level != c.level || soldata_info.contracted != 1))
        broken = "mercenary: hired level " + N(c.level) + ", got " + N(soldata_info.level);
    // The later checks run only while `broken` is empty, so the first failure is the one reported.
    // A refused hire must leave the purse as it was: at price 500 the gold moves by -500 or by 0.
    if (broken.empty()) broken = PurseMoved(before, done ? -price : 0, 0, "a hire");
    return Result(done, broken);
}

// Any action other than MercenaryLevel is played as a rehire. The trade is tried even when the
// hall offers the other one, which must then be refused.
SoakActionResult MercenaryTrade(SoakAction action, ItemLedger&) {
    const MercenaryOffer wanted =
        action == SoakAction::MercenaryLevel ? MercenaryOffer::LevelUp : MercenaryOffer::Rehire;
    // The offer, its price and the level are read before the trade, since the trade may change all
    // three.
    const bool offered = MercenaryOfferNow() == wanted;
    const long long price = MercenaryOfferPrice();
    const int level = soldata_info.level;
    const Purse before = PurseNow();
    const bool done = wanted == MercenaryOffer::LevelUp ? LevelUpMercenary() : RehireMercenary();
    std::string broken = Verdict(done, offered && before.gold >= price, "a mercenary trade");
    // Only a completed level-up raises the level: from 7 the mercenary must stand at 8, while a
    // rehire or a refusal must leave him at 7.
    const int levelWanted = done && wanted == MercenaryOffer::LevelUp ? level + 1 : level;
    if (broken.empty() && soldata_info.level != levelWanted)
        broken = "mercenary: level " + N(soldata_info.level) + ", wants " + N(levelWanted);
    if (broken.empty()) broken = PurseMoved(before, done ? -price : 0, 0, "a mercenary trade");
    return Result(done, broken);
}

// One potion is enough, and exactly one must go when the candidates are redrawn; gold never moves.
SoakActionResult NewCandidates(ItemLedger&) {
    const Purse before = PurseNow();
    const bool done = RefreshCandidatesWithPotion();
    std::string broken = Verdict(done, before.potions > 0, "new candidates");
    if (broken.empty()) broken = PurseMoved(before, 0, done ? -1 : 0, "new candidates");
    return Result(done, broken);
}

// --- the equipment screen and the library ------------------------------------------------

SoakActionResult BuyOneSlot(Rng& rng, ItemLedger&) {
    // Either currency is equally likely, whether or not the purse can pay, so both refusals and
    // purchases occur.
    const SlotCurrency currency = Below(rng, 2) == 0 ? SlotCurrency::Gold : SlotCurrency::Potions;
    DataManager* data = DataManager::get_instance();
    const int slots = data->SlotLoad();
    const bool offered = OfferSlot(currency) == SlotOffer::Affordable;
    const long long price = SlotPrice(currency);
    const Purse before = PurseNow();
    const bool done = BuySlot(currency);
    std::string broken = Verdict(done, offered, "a slot");
    // The slot count is loaded again and compared with the one from before the purchase: one more
    // when bought, the same when refused.
    if (broken.empty() && data->SlotLoad() != slots + (done ? 1 : 0))
        broken = "inventory: " + N(data->SlotLoad()) + " slots after buying one of " + N(slots);
    // The price falls on one currency only. A slot bought for 3 potions must show 0 gold and -3
    // potions.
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
    // This must come before the scan below, which would otherwise collect quests that the new draw
    // replaces.
    if (QuestExpired(data->QuestTimeLoad(), store_access::Now())) data->QuestSetting();
    // Indexes of the quests that can be claimed now, so the random pick below is spread over these
    // alone.
    std::vector<int> ready;
    for (int k = 0; k < kQuests; ++k)
        if (QuestRewardReady(quest_info[k])) ready.push_back(k);
    if (ready.empty()) return Result(false, {});
    ItemManager* items = ItemManager::get_instance();
    // Room is checked before a quest is picked, so when everything is full the quest keeps its
    // reward and the ledger stays as it was.
    items->Total_ItemCount(0);
    if (items->EverythingFull()) return Result(false, {});  // the box stays closed
    // A reference, so that setting `rewarded` below changes the global record before QuestDataSave
    // is called.
    QuestRecord& quest = quest_info[ready[size_t(Below(rng, int(ready.size())))]];
    // The kind is drawn first because the row is drawn for that kind.
    const int kind = LibraryScene::GachaGetItemKind();
    const int row = LibraryScene::GachaGetItemLevel(kind);
    const Purse before = PurseNow();
    const bool done = items->ItemGet(kind, row, 0);
    // The ledger grows only when the item was really taken, which keeps it comparable with what is
    // owned. Kind 2, row 5 is entered as 2:5:0+0.
    if (done) expected.Add({kind, row, 0, 0});
    quest.rewarded = 1;
    data->QuestDataSave();
    // Room was found above, so the item has no reason to be refused, and the box is free: neither
    // gold nor potions may move.
    std::string broken = Verdict(done, true, "a treasure box");
    if (broken.empty()) broken = PurseMoved(before, 0, 0, "a treasure box");
    return Result(done, broken);
}

// --- the shop ----------------------------------------------------------------------------

SoakActionResult Gacha(Rng& rng, ItemLedger& expected) {
    ItemManager* items = ItemManager::get_instance();
    items->Total_ItemCount(0);
    // Checked before paying, so a full inventory costs nothing.
    if (items->EverythingFull()) return Result(false, {});  // the shop says all is full
    const int box = Below(rng, kGachaBoxes);
    const Purse before = PurseNow();
    const GachaPayment paid = PayForGachaBox(box);
    // Both stay 0 unless that currency was charged, so one purse check covers a paid box and a
    // refused one alike.
    long long gold = 0, potions = 0;
    if (paid == GachaPayment::Gold) gold = -kBronzeBoxGold;
    if (paid == GachaPayment::Potions) potions = -kGoldBoxPotions;
    std::string broken = PurseMoved(before, gold, potions, "opening a gacha box");
    // Nothing is drawn without payment, and a wrong charge is reported before the ledger is
    // touched.
    if (paid == GachaPayment::TooPoor || !broken.empty()) return Result(false, broken);
    const int kind = ShopScene::GachaGetItemKind(box);
    const int row = ShopScene::GachaGetItemLevel(kind, box);
    const bool done = items->ItemGet(kind, row, 0);
    if (done) expected.Add({kind, row, 0, 0});
    // Once the box is paid for, failing to receive the item counts as broken.
    return Result(done, Verdict(done, true, "a paid gacha item"));
}

SoakActionResult GoldPack(Rng& rng, ItemLedger&) {
    // The small pack mostly: the large ones take more potions than a career gathers.
    const int pack = Below(rng, 8) == 0 ? 2 : 1;
    // The gold in a pack depends on the knight's level, so it is worked out before the purchase,
    // from the level at that moment.
    const long long potions = GoldPackPotions(pack);
    const long long gold = GoldPackGold(pack, chardata_info.level);
    const Purse before = PurseNow();
    const bool done = BuyGoldPack(pack);
    // Two things can refuse the pack: too few potions, or gold that would not fit on top of what
    // the purse holds.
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
    // A potion fills AP up to the cap but never lowers it: with a cap of 30, 12 AP becomes 30
    // while 35 stays 35. The potion is spent in both cases.
    const int apWanted = done && ap < cap ? cap : ap;
    if (broken.empty() && data->APpresentLoad() != apWanted)
        broken = "potions: a potion left " + N(data->APpresentLoad()) + " AP, wants " + N(apWanted);
    if (broken.empty()) broken = PurseMoved(before, 0, done ? -1 : 0, "an AP potion");
    return Result(done, broken);
}

SoakActionResult PotionPurchase(Rng& rng, ItemLedger&) {
    const int pack = Below(rng, 10) == 0 ? 2 : 1;
    const Purse before = PurseNow();
    // The purchase is reported through the native entry point itself, with null for the Java
    // environment and object.
    Java_com_pebbleloomgames_glyphwarden_Glyphwarden_InappSuccess(nullptr, nullptr, pack);
    d_InappSuccessState = 0;  // as the shop does once it has shown the potions
    // The expected gain is AddMoney's result less the old count, not the plain pack size, so any
    // limit AddMoney applies is expected of the purchase too.
    const long long credited =
        AddMoney(int(before.potions), PotionPackCount(pack)) - before.potions;
    return Result(true, PurseMoved(before, 0, credited, "a potion purchase"));
}

}  // namespace soak_steps

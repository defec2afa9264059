#pragma once

#include <random>
#include <string>

#include "app/soak_actions.h"
#include "app/soak_ledger.h"

// What every soak action checks its rule with: the stored purse before and after, whether
// the rule accepted what it should, and the ledger taking an item away.
namespace soak_steps {

using Rng = std::mt19937_64;

int Below(Rng& rng, int n);  // 0 .. n - 1; 0 for n of 0 or less
std::string N(long long v);

// The stored purse as it is, before any load's clamping.
struct Purse {
    long long gold = 0, potions = 0;
};
Purse PurseNow();
// Empty when the purse moved by exactly the given amounts, else "gold: ..." or "potions: ...".
std::string PurseMoved(const Purse& before, long long gold, long long potions, const char* what);

SoakActionResult Result(bool done, std::string broken);
// A refusal the rule should not have made, or an acceptance it should not have given:
// "rules: ...".
std::string Verdict(bool done, bool allowed, const char* what);
// Takes the item out of the ledger; "items: ..." when the career never owned it.
std::string Removed(ItemLedger& expected, const ItemRecord& item, const char* what);

// The actions, one a function (soak_item_actions.cpp, soak_trade_actions.cpp).
SoakActionResult Gain(Rng& rng, ItemLedger& expected);
SoakActionResult Sell(Rng& rng, ItemLedger& expected);
SoakActionResult BoxTake(Rng& rng, ItemLedger& expected);
SoakActionResult BoxSell(Rng& rng, ItemLedger& expected);
SoakActionResult Equip(Rng& rng, ItemLedger& expected);
SoakActionResult Sort(Rng& rng, ItemLedger& expected);
SoakActionResult ForgeStart(Rng& rng, ItemLedger& expected);
// how: ForgeCollect, ForgePotions or ForgeGold.
SoakActionResult ForgeDeliver(SoakAction how, Rng& rng, ItemLedger& expected);
SoakActionResult Hire(Rng& rng, ItemLedger& expected);
// action: MercenaryLevel or Rehire.
SoakActionResult MercenaryTrade(SoakAction action, ItemLedger& expected);
SoakActionResult NewCandidates(ItemLedger& expected);
SoakActionResult BuyOneSlot(Rng& rng, ItemLedger& expected);
SoakActionResult Treasure(Rng& rng, ItemLedger& expected);
SoakActionResult Gacha(Rng& rng, ItemLedger& expected);
SoakActionResult GoldPack(Rng& rng, ItemLedger& expected);
SoakActionResult ApPotion(ItemLedger& expected);
SoakActionResult PotionPurchase(Rng& rng, ItemLedger& expected);

}  // namespace soak_steps

#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "app/soak_ledger.h"

// The economy actions a long career plays between its battles, each through the rule
// function the scene calls for it, with the same checks in front that the scene makes.
// Every action knows what its rule must do to the purse and the items: a sale pays exactly
// its price, a refusal changes nothing, a gain adds one item, a forge job turns two copies
// into one result. The ledger follows every item the action gives or takes away.
enum class SoakAction {
    Gain,            // an item handed over, as a reward would (ItemGet)
    Sell,            // an inventory item sold (Item_Sell)
    BoxTake,         // a keeping-box item moved into the inventory
    BoxSell,         // a keeping-box item sold
    Equip,           // an item of a tab put on (Item_EquipChange)
    Sort,            // the inventory ordered (Rank_ItemArray)
    ForgeStart,      // a forge job on a row's pair (ItemStrengthFunc)
    ForgeCollect,    // a finished job collected for free
    ForgePotions,    // a running job finished for AP potions
    ForgeGold,       // a running job finished for gold
    Hire,            // a hall candidate hired
    MercenaryLevel,  // the mercenary levelled
    Rehire,          // a lapsed contract renewed
    NewCandidates,   // the candidates redrawn for a potion
    Gacha,           // a shop box opened and its item given
    GoldPack,        // gold bought with potions
    ApPotion,        // a potion drunk to refill the action points
    PotionPurchase,  // the host's store credits a potion pack
    BuySlot,         // one more inventory slot, for gold or potions
    Treasure,        // a finished quest's treasure box opened in the library
};
inline constexpr int kSoakActions = static_cast<int>(SoakAction::Treasure) + 1;

const char* SoakActionName(SoakAction action);
// One action drawn by the career's weights.
SoakAction DrawSoakAction(std::mt19937_64& rng);

struct SoakActionResult {
    bool done = false;  // the rule accepted it (false: refused, as the scene would show)
    // The rule did not do what it must: "NAME: detail", NAME one of the invariants
    // (app/soak_invariants.h), or "rules" for a rule that refused what it must accept or
    // accepted what it must refuse.
    std::string broken;
};

// Plays `action` on the loaded saved game. Choices the player would make (which item,
// which box, which candidate) come from `rng`; the game's own draws from its generator.
SoakActionResult PlaySoakAction(SoakAction action, std::mt19937_64& rng, ItemLedger& expected);

/*
 * Draws an economy action by weight and plays it by handing the career's generator and item ledger
 * to the matching function in soak_steps. One constant table holds both the names for reports and
 * the weights for drawing. Drawing and playing share the caller's generator, so one draw more or
 * less here shifts the choices that follow it in a career.
 */
#include "app/soak_actions.h"

#include "app/soak_action_checks.h"

namespace {

using soak_steps::Rng;

// Rows must stand in the order of SoakAction, because SoakActionName finds a row by its position
// while DrawSoakAction returns the action stored in it. The array size rejects an extra row, but a
// missing one would leave a zeroed row at the end.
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

}  // namespace

const char* SoakActionName(SoakAction action) {
    return kActions[static_cast<int>(action)].name;
}

// Takes each row's weight off the draw until the rest falls inside a row. The weights add up to
// 100, so a draw of 30 passes gain (20 left), sell (6 left) and box_take (0 left) and lands on
// box_sell.
SoakAction DrawSoakAction(Rng& rng) {
    int total = 0;
    for (const ActionRow& row : kActions) total += row.weight;
    int draw = soak_steps::Below(rng, total);
    for (const ActionRow& row : kActions) {
        if (draw < row.weight) return row.action;
        draw -= row.weight;
    }
    // Below stays under the total, so a row has already matched by here; this only gives every
    // path a value.
    return SoakAction::Sort;
}

SoakActionResult PlaySoakAction(SoakAction action, Rng& rng, ItemLedger& expected) {
    switch (action) {
        case SoakAction::Gain:
            return soak_steps::Gain(rng, expected);
        case SoakAction::Sell:
            return soak_steps::Sell(rng, expected);
        case SoakAction::BoxTake:
            return soak_steps::BoxTake(rng, expected);
        case SoakAction::BoxSell:
            return soak_steps::BoxSell(rng, expected);
        case SoakAction::Equip:
            return soak_steps::Equip(rng, expected);
        case SoakAction::Sort:
            return soak_steps::Sort(rng, expected);
        case SoakAction::ForgeStart:
            return soak_steps::ForgeStart(rng, expected);
        case SoakAction::ForgeCollect:
        case SoakAction::ForgePotions:
        case SoakAction::ForgeGold:
            return soak_steps::ForgeDeliver(action, rng, expected);
        case SoakAction::Hire:
            return soak_steps::Hire(rng, expected);
        case SoakAction::MercenaryLevel:
        case SoakAction::Rehire:
            return soak_steps::MercenaryTrade(action, expected);
        case SoakAction::NewCandidates:
            return soak_steps::NewCandidates(expected);
        case SoakAction::Gacha:
            return soak_steps::Gacha(rng, expected);
        case SoakAction::GoldPack:
            return soak_steps::GoldPack(rng, expected);
        case SoakAction::ApPotion:
            return soak_steps::ApPotion(expected);
        case SoakAction::PotionPurchase:
            return soak_steps::PotionPurchase(rng, expected);
        case SoakAction::BuySlot:
            return soak_steps::BuyOneSlot(rng, expected);
        case SoakAction::Treasure:
            return soak_steps::Treasure(rng, expected);
    }
    // A value outside the enum comes back as not done, with nothing broken.
    return {};
}

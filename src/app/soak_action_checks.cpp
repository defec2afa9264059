/*
 * Shared checks for the soak steps: they read gold and potions from the store, compare the change
 * with what an action should have caused, and compare its acceptance with the rules. A check's
 * text is empty when all is well and otherwise says in one line what broke.
 */
#include "app/soak_action_checks.h"

#include "state/save_keys.h"
#include "state/saved_values.h"
#include "state/store_access.h"

namespace soak_steps {

// An n of 0 or less gives 0 without a draw, so rng stays where it was; otherwise a draw of 20 with
// n 6 gives 2.
int Below(Rng& rng, int n) {
    return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<uint64_t>(n));
}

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

std::string Verdict(bool done, bool allowed, const char* what) {
    if (done == allowed) return {};
    return std::string("rules: ") + what + (done ? " was accepted" : " was refused") +
           (allowed ? " with everything it needs" : " without what it needs");
}

// Also updates expected: a successful check has taken the item out of it.
std::string Removed(ItemLedger& expected, const ItemRecord& item, const char* what) {
    if (expected.Remove(KeyOf(item))) return {};
    return std::string("items: ") + what + " took " + ItemKeyText(KeyOf(item)) +
           ", which the career never owned";
}

}  // namespace soak_steps

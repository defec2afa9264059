// The inventory, box and forge commands: a console on the saved game for testing and support.
// Each loads the save as a start of the game does, runs one item rule and prints the state
// afterwards. A command the rules would refuse, or one naming a record that cannot take it,
// prints one line on standard error, exits 2 and changes nothing.

#include <charconv>
#include <functional>
#include <optional>
#include <string>

#include "app/command_words.h"
#include "app/commands.h"
#include "app/echo_word.h"
#include "app/inventory_json.h"
#include "economy/forge_delivery.h"
#include "economy/item_manager.h"
#include "economy/item_prices.h"
#include "economy/item_records.h"
#include "economy/item_tables.h"
#include "economy/saved_game_start.h"
#include "platform/engine/services.h"
#include "platform/store/current_store.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"

namespace {

using Refusal = std::optional<std::string>;  // empty: the command did its work
using Action = std::function<Refusal()>;

constexpr const char* kAllSlotsFull = "All slots are full.";

// The whole word must be a number that fits an int: "12" and "-3" pass, while "12x", "+3", an
// empty word and an overflowing number fail.
bool readInt(const std::string& word, int& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

int refuse(CommandContext& ctx, const std::string& message) {
    ctx.err << message << "\n";
    return kExitBadInput;
}

// A word such as "--force" is named as the unknown option it is, not taken for a bad value.
bool refusedOption(CommandContext& ctx, const std::set<std::string>& known, const char* usage) {
    const std::string* option = FirstUnknownOption(ctx.args, known);
    if (option == nullptr) return false;
    ctx.err << "unknown option " << EchoWord(*option) << " (" << usage << ")\n";
    return true;
}

// All of a command's writes, the start-up's included, land in the save as one transaction.
int runOnSave(CommandContext& ctx, const Action& action) {
    storage::SettingsStore& store = storage::current();
    store.beginTick();
    LoadSavedGameAtStart();
    for (int kind = kItemWeapon; kind <= kItemHelmet; ++kind)
        DataManager::get_instance()->StrItemLoad(kind);
    // The tick is closed before the result is looked at, so a refused command ends its transaction
    // too.
    const Refusal refused = action();
    store.endTick();
    if (refused) return refuse(ctx, *refused);
    // By default dump throws on text that is not valid UTF-8; replacing the bad bytes lets the
    // state be printed anyway.
    ctx.out << BuildInventoryJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
            << "\n";
    return kExitOk;
}

std::string place(const char* where, int position) {
    return std::string(where) + " place " + std::to_string(position);
}

// The range test runs first, so a position typed by the user never indexes outside the array. Kind
// 0 marks an empty place, and both cases get the same message.
Refusal occupiedInventoryItem(int position) {
    if (!IsInventoryPosition(position) || itemi_info[position].kind == 0)
        return place("inventory", position) + " holds no item";
    return std::nullopt;
}

// The keeping-box counterpart: it reads items_info, while the inventory is itemi_info, one letter
// apart.
Refusal occupiedBoxItem(int position) {
    if (!IsBoxPosition(position) || items_info[position].kind == 0)
        return place("keeping-box", position) + " holds no item";
    return std::nullopt;
}

// A full game is refused before any delivery is tried; a false from ItemGet gives the same
// message.
Refusal give(int kind, int row, int property) {
    ItemManager* items = ItemManager::get_instance();
    if (items->EverythingFull()) return kAllSlotsFull;
    if (!items->ItemGet(kind, row, property)) return kAllSlotsFull;
    return std::nullopt;
}

// The occupied check must come first, because the later ones read the record at that position.
// Item_Sell runs only when the item is unequipped and the gold has room for its price.
Refusal sell(int position) {
    if (Refusal empty = occupiedInventoryItem(position)) return empty;
    if (IsEquipped(itemi_info[position]))
        return "the item at " + place("inventory", position) + " is equipped and cannot be sold";
    if (!MoneyFits(DataManager::get_instance()->GLoad(), ItemSellPrice(itemi_info[position])))
        return "the gold cannot hold the price of the item at " + place("inventory", position);
    if (!ItemManager::get_instance()->Item_Sell(position)) return "the sale was refused";
    return std::nullopt;
}

// The tab has been checked to be 1-5 by the caller; whether this item goes on it is left to
// Item_EquipChange.
Refusal equip(int tab, int position) {
    if (Refusal empty = occupiedInventoryItem(position)) return empty;
    if (!ItemManager::get_instance()->Item_EquipChange(tab, position))
        return "the item at " + place("inventory", position) + " does not go on tab " +
               std::to_string(tab);
    return std::nullopt;
}

// The second argument of ItemShopGetorSell picks the action: 1 takes the item into the inventory,
// 0 sells it as sellFromBox does.
Refusal takeFromBox(int position) {
    if (Refusal empty = occupiedBoxItem(position)) return empty;
    ItemManager* items = ItemManager::get_instance();
    if (items->InventoryFull()) return "the inventory is full";
    if (!items->ItemShopGetorSell(position, 1)) return "the inventory is full";
    return std::nullopt;
}

Refusal sellFromBox(int position) {
    if (Refusal empty = occupiedBoxItem(position)) return empty;
    // The box has a price rule of its own, so the check must use KeepingBoxSellPrice and not the
    // inventory's ItemSellPrice.
    if (!MoneyFits(DataManager::get_instance()->GLoad(), KeepingBoxSellPrice(items_info[position])))
        return "the gold cannot hold the price of the item at " + place("keeping-box", position);
    if (!ItemManager::get_instance()->ItemShopGetorSell(position, 0)) return "the sale was refused";
    return std::nullopt;
}

// The steps pass results through fields of ItemManager, so their order matters: best_copy is read
// after Total_ItemCount, and property_tally after Item_PropertiesCount has run for that copy. The
// row must already have passed IsItemRow, since it indexes best_copy.
Refusal startForge(int kind, int row, std::optional<int> title) {
    ItemManager* items = ItemManager::get_instance();
    items->Total_ItemCount(kind);
    // An inventory position, or a negative value when the row has no pair to forge; it must be
    // tested before it indexes itemi_info.
    const int best = items->best_copy[row];
    if (best < 0) return "no two unequipped copies of row " + std::to_string(row) + " to forge";
    // Kinds count from 1 and the forge records from 0, so kind 3 looks at itemstr_info[2]. A
    // nonzero result_enhance means the forge is taken.
    if (itemstr_info[kind - 1].result_enhance != 0)
        return "forge " + std::to_string(kind) + " is busy";
    items->Item_PropertiesCount(kind, best);
    const int cost = ForgeGoldCost(itemi_info[best].enhance);
    if (DataManager::get_instance()->GLoad() < cost)
        return "not enough gold: the job costs " + std::to_string(cost);
    if (title) {
        // Titles count from 1 and the tally from 0: title 3 reads property_tally[2]. chosen_title
        // is written only after this check, so a refused title does not replace it.
        if (items->property_tally[*title - 1] == 0)
            return "no copy of row " + std::to_string(row) + " carries property " +
                   std::to_string(*title);
        items->chosen_title = *title;
    }
    if (!items->ItemStrengthFunc(kind, best, title.has_value()))
        return "the copy cannot be forged any further";
    return std::nullopt;
}

// The job is looked for before the time, so an idle forge is not reported as finished. A remaining
// time of zero or less counts as done, and only then is the job collected.
Refusal completeForge(int kind) {
    if (!ForgeHasJob(kind)) return "forge " + std::to_string(kind) + " has no job";
    const int64_t remaining = ForgeRemaining(kind);
    if (remaining > 0)
        return "forge " + std::to_string(kind) + " is still working: " + std::to_string(remaining) +
               " s left";
    switch (CollectFinishedForgeJob(kind)) {
        case ForgeDelivery::Delivered:
            return std::nullopt;
        case ForgeDelivery::AllSlotsFull:
            return kAllSlotsFull;
        default:
            return "the job could not be collected";
    }
}

// Matches the command's words against a verb and an exact word count. It keeps a reference to the
// context's list, so it must not outlive it. `is` compares the count first, which keeps args[0]
// from being read on an empty list; `number` is false past the end.
struct Words {
    const std::vector<std::string>& args;
    bool is(size_t count, const char* verb) const {
        return args.size() == count && args[0] == verb;
    }
    bool number(size_t i, int& out) const { return i < args.size() && readInt(args[i], out); }
};

// Both ends are included.
bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

// Tries each form in turn and checks kinds, rows and tabs before runOnSave, so a malformed command
// never loads the save. A known verb with a word that is not a number matches no form and falls
// through to the usage line.
int runInventoryCommand(CommandContext& ctx) {
    const Words w{ctx.args};
    constexpr const char* kUsage =
        "usage: inventory list | give KIND ROW [PROPERTY] | sell POS | equip TAB POS | sort";
    if (refusedOption(ctx, {}, kUsage)) return kExitBadInput;
    int a = 0, b = 0, c = 0;
    if (w.is(1, "list")) return runOnSave(ctx, [] { return Refusal{}; });
    if (w.is(1, "sort"))
        return runOnSave(ctx, [] {
            ItemManager::get_instance()->Rank_ItemArray();
            return Refusal{};
        });
    // "give 1 5" is three words and leaves the property at 0; "give 1 5 2" sets it to 2.
    if ((w.is(3, "give") || w.is(4, "give")) && w.number(1, a) && w.number(2, b)) {
        if (w.args.size() == 4 && !w.number(3, c)) return refuse(ctx, kUsage);
        if (!IsItemRow(a, b) || !inRange(c, 0, kItemProperties))
            return refuse(ctx, "no item of kind " + std::to_string(a) + ", row " +
                                   std::to_string(b) + ", property " + std::to_string(c));
        return runOnSave(ctx, [=] { return give(a, b, c); });
    }
    if (w.is(2, "sell") && w.number(1, a)) return runOnSave(ctx, [=] { return sell(a); });
    if (w.is(3, "equip") && w.number(1, a) && w.number(2, b)) {
        if (!inRange(a, 1, 5))
            return refuse(ctx, "the tabs are 1 sword, 2 bow, 3 staff, 4 armour, 5 helmet");
        return runOnSave(ctx, [=] { return equip(a, b); });
    }
    return refuse(ctx, kUsage);
}

// Only the shape of the command is checked here. Whether the position exists and holds an item can
// be told once the save is loaded, so the actions check that.
int runBoxCommand(CommandContext& ctx) {
    const Words w{ctx.args};
    constexpr const char* kUsage = "usage: box take POS | box sell POS";
    if (refusedOption(ctx, {}, kUsage)) return kExitBadInput;
    int position = 0;
    if (w.is(2, "take") && w.number(1, position))
        return runOnSave(ctx, [=] { return takeFromBox(position); });
    if (w.is(2, "sell") && w.number(1, position))
        return runOnSave(ctx, [=] { return sellFromBox(position); });
    return refuse(ctx, kUsage);
}

// --title is accepted only as the fourth word, after KIND and ROW. "forge start --title 2 1 5"
// fails because its second word is not a number, and ends at the usage line.
int runForgeCommand(CommandContext& ctx) {
    const Words w{ctx.args};
    constexpr const char* kUsage = "usage: forge start KIND ROW [--title P] | forge complete KIND";
    if (refusedOption(ctx, {"--title"}, kUsage)) return kExitBadInput;
    int kind = 0, row = 0, title = 0;
    if ((w.is(3, "start") || w.is(5, "start")) && w.number(1, kind) && w.number(2, row)) {
        if (w.args.size() == 5 && (w.args[3] != "--title" || !w.number(4, title)))
            return refuse(ctx, kUsage);
        if (!IsItemRow(kind, row))
            return refuse(
                ctx, "no item of kind " + std::to_string(kind) + ", row " + std::to_string(row));
        if (w.args.size() == 5 && !inRange(title, 1, kItemProperties))
            return refuse(ctx, "a title is a property 1-7");
        // Stays empty when no title was given, which startForge tells apart from a picked one; the
        // 0 in `title` is never passed on.
        std::optional<int> picked;
        if (w.args.size() == 5) picked = title;
        return runOnSave(ctx, [=] { return startForge(kind, row, picked); });
    }
    if (w.is(2, "complete") && w.number(1, kind)) {
        // completeForge does not check the kind itself, so it has to be refused here.
        if (!IsItemKind(kind))
            return refuse(ctx, "the forges are kinds 1 weapon, 2 armour, 3 helmet");
        return runOnSave(ctx, [=] { return completeForge(kind); });
    }
    return refuse(ctx, kUsage);
}

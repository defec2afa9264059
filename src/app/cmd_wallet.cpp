/*
 * Sets gold and potions in the saved game if asked and prints both as JSON. The amounts printed
 * are loaded back through DataManager after the writes, so a call without options simply shows
 * what is stored.
 */
#include <climits>
#include <nlohmann/json.hpp>

#include "app/command_words.h"
#include "app/commands.h"
#include "app/echo_word.h"
#include "state/data_manager.h"

namespace {

constexpr const char* kUsage = "usage: wallet [--gold N] [--potions N] (N 0-2147483647)";

int Refuse(CommandContext& ctx, const std::string& why) {
    ctx.err << why << " (" << kUsage << ")\n";
    return kExitBadInput;
}

// An amount of money or potions the player can hold: never below nothing.
bool ReadAmount(const CommandWords& words, const char* option, std::optional<int>& out) {
    const std::string* word = words.value(option);
    // An option left out counts as success with out still empty, which the caller takes as "leave
    // this amount alone".
    if (word == nullptr) return true;
    int amount = 0;
    if (!ReadInt(*word, 0, INT_MAX, amount)) return false;
    out = amount;
    return true;
}

}  // namespace

int runWalletCommand(CommandContext& ctx) {
    std::string error;
    const auto words = CommandWords::Parse(ctx.args, {"--gold", "--potions"}, {}, error);
    if (!words) return Refuse(ctx, error);
    if (!words->positionals().empty())
        return Refuse(ctx, "unexpected word " + EchoWord(words->positionals()[0]));
    // Both values are read before anything is written, so a bad word changes nothing.
    std::optional<int> gold, potions;
    // The word can be dereferenced here because ReadAmount fails only when the option is present.
    if (!ReadAmount(*words, "--gold", gold))
        return Refuse(ctx, "--gold takes 0-2147483647, not " + EchoWord(*words->value("--gold")));
    if (!ReadAmount(*words, "--potions", potions))
        return Refuse(ctx,
                      "--potions takes 0-2147483647, not " + EchoWord(*words->value("--potions")));
    DataManager* data = DataManager::get_instance();
    // Tests whether an amount was given, not its value, so --gold 0 does set the gold to 0.
    if (gold) data->GSave(*gold);
    if (potions) data->CSave(*potions);
    ctx.out << nlohmann::json{{"gold", data->GLoad()}, {"potions", data->CLoad()}}.dump() << "\n";
    return kExitOk;
}

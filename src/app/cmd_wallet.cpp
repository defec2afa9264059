#include <charconv>
#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "state/data_manager.h"

namespace {

bool readInt(const std::string& word, int& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

int runWalletCommand(CommandContext& ctx) {
    DataManager* data = DataManager::get_instance();
    // Both values are read before anything is written, so a bad word changes nothing.
    bool setGold = false, setPotions = false;
    int gold = 0, potions = 0;
    const auto& a = ctx.args;
    for (size_t i = 0; i < a.size(); i += 2) {
        const bool isGold = a[i] == "--gold";
        if ((!isGold && a[i] != "--potions") || i + 1 >= a.size() ||
            !readInt(a[i + 1], isGold ? gold : potions)) {
            ctx.err << "usage: wallet [--gold N] [--potions N] (N a 32-bit integer)\n";
            return kExitBadInput;
        }
        (isGold ? setGold : setPotions) = true;
    }
    if (setGold) data->GSave(gold);
    if (setPotions) data->CSave(potions);
    ctx.out << nlohmann::json{{"gold", data->GLoad()}, {"potions", data->CLoad()}}.dump() << "\n";
    return kExitOk;
}

/*
 * Packs three worn items and a win count into one duel code, and unpacks a code into items, wins
 * and the enemy knight it makes. The first word picks Encode or Decode, which gets the words after
 * it and prints one JSON line; bad input ends in Refuse. Encode works on local records alone,
 * while Decode also changes shared game state, the global pvpenemyinfo and the MonsterManager's
 * monsters.
 */
#include <nlohmann/json.hpp>

#include "actors/monster_manager.h"
#include "app/command_words.h"
#include "app/commands.h"
#include "app/echo_word.h"
#include "app/fighter_json.h"
#include "content/table_sizes.h"
#include "encounters/duel_code_reader.h"
#include "state/duel_code.h"
#include "state/game_state.h"

namespace {

constexpr const char* kUsage =
    "usage: duel-code encode --weapon ITEM --armour ITEM --helmet ITEM --wins W | "
    "duel-code decode CODE (ITEM = ROW[:PROPERTY[:ENHANCE]])";

// Hands back the exit code, so a caller can report and leave in one return statement.
int Refuse(CommandContext& ctx, const std::string& why) {
    ctx.err << why << " (" << kUsage << ")\n";
    return kExitBadInput;
}

// Ties an item option to the row count its ROW is read against and to the kind number its
// ItemRecord carries.
struct PlaceWord {
    const char* option;
    int rows;
    int kind;
};
// The order counts: entry i fills items[i], and Encode passes items 0, 1 and 2 to DuelCode by
// position.
constexpr PlaceWord kPlaces[3] = {
    {"--weapon", content::kWeaponRows, 1},
    {"--armour", content::kArmorRows, 2},
    {"--helmet", content::kHeadRows, 3},
};

int Encode(CommandContext& ctx, const std::vector<std::string>& args) {
    std::string error;
    const auto words =
        CommandWords::Parse(args, {"--weapon", "--armour", "--helmet", "--wins"}, {}, error);
    if (!words) return Refuse(ctx, error);
    if (!words->positionals().empty())
        return Refuse(ctx, "unexpected word " + EchoWord(words->positionals()[0]));
    ItemRecord items[3];
    for (int i = 0; i < 3; ++i) {
        WornItem item;
        const std::string* word = words->value(kPlaces[i].option);
        // All three items are required; an absent option and an unreadable one get the same
        // refusal.
        if (word == nullptr || !ReadItemWord(*word, kPlaces[i].rows, item))
            return Refuse(ctx, std::string("bad or missing ") + kPlaces[i].option);
        // The word supplies just row, property and enhance; the equip state is fixed and the kind
        // comes from the table.
        items[i].equip_state = 2;
        items[i].kind = kPlaces[i].kind;
        items[i].row = item.row;
        items[i].property = item.property;
        items[i].enhance = item.enhance;
    }
    int wins = 0;
    const std::string* winsWord = words->value("--wins");
    // The full int range is let through, so a negative count reaches DuelCode as it stands.
    if (winsWord == nullptr || !ReadInt(*winsWord, INT32_MIN, INT32_MAX, wins))
        return Refuse(ctx, "--wins takes a 32-bit integer");
    // The receiver truncates the double it is handed; so does this.
    const int64_t code = static_cast<int64_t>(DuelCode(items[0], items[1], items[2], wins));
    ctx.out << nlohmann::ordered_json{{"code", code}}.dump() << "\n";
    return kExitOk;
}

nlohmann::ordered_json ItemJson(const WornItem& item) {
    return {{"row", item.row}, {"property", item.property}, {"enhance", item.enhance}};
}

int Decode(CommandContext& ctx, const std::vector<std::string>& args) {
    if (args.size() != 1) return Refuse(ctx, "one CODE expected");
    int64_t code = 0;
    if (!ReadInt64(args[0], code)) return Refuse(ctx, "not a 64-bit integer: " + EchoWord(args[0]));
    const DecodedDuelCode decoded = DecodeDuelCode(code);
    // MonsterInfoLoad takes no argument: the code reaches it through this global, so it has to be
    // stored before the call.
    pvpenemyinfo.code = code;
    MonsterManager* monsters = MonsterManager::get_instance();
    monsters->MonsterInfoLoad();
    const MonsterSlot& enemy = monsters->monsters[0];
    // A code that decodes as not valid is still printed, with "valid" false and exit code kExitOk;
    // a script must look at that field.
    nlohmann::ordered_json out = {
        {"code", code},
        {"weapon", ItemJson(decoded.loadout.weapon)},
        {"armour", ItemJson(decoded.loadout.armour)},
        {"helmet", ItemJson(decoded.loadout.helmet)},
        {"wins", decoded.wins},
        {"valid", decoded.valid},
        {"enemy",
         {{"attack", enemy.attack},
          {"defence", enemy.defence},
          {"hp", ShortestFloat(enemy.hp)},
          {"speed", ShortestFloat(enemy.speed)},
          {"critical", enemy.critical},
          {"attack_kind", enemy.attack_kind},
          {"crit_effect", enemy.crit_effect},
          {"group", enemy.group},
          {"level", enemy.level}}},
    };
    ctx.out << out.dump() << "\n";
    return kExitOk;
}

}  // namespace

// duel-code encode: the code a knight with these items and wins publishes; decode: what a
// code reads as, and the enemy knight built from it.
int runDuelCodeCommand(CommandContext& ctx) {
    if (ctx.args.empty()) return Refuse(ctx, "encode or decode expected");
    // begin() + 1 needs at least one word, which the check above ensures.
    const std::vector<std::string> rest(ctx.args.begin() + 1, ctx.args.end());
    if (ctx.args[0] == "encode") return Encode(ctx, rest);
    if (ctx.args[0] == "decode") return Decode(ctx, rest);
    return Refuse(ctx, "encode or decode expected, not " + EchoWord(ctx.args[0]));
}

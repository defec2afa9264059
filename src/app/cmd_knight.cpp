/*
 * Turns the words of the knight and mercenary commands into a fighter's values and prints them as
 * one line of JSON. Both commands parse the arguments, check the level, then walk one shared table
 * of places, and leave with kExitBadInput at the first bad word, so nothing reaches ctx.out until
 * the whole input is accepted. They differ in what a place may hold: knight reads an item word,
 * mercenary a bare table row.
 */
#include <nlohmann/json.hpp>

#include "app/command_words.h"
#include "app/commands.h"
#include "app/echo_word.h"
#include "app/fighter_json.h"
#include "battle/fighter_stats.h"
#include "content/table_sizes.h"
#include "state/game_state.h"
#include "state/record_rules.h"

namespace {

constexpr const char* kKnightUsage =
    "usage: knight --level L --weapon ITEM --armour ITEM --helmet ITEM [--duel] "
    "(ITEM = ROW[:PROPERTY[:ENHANCE]], level 0-999)";
constexpr const char* kMercenaryUsage =
    "usage: mercenary --level L --weapon ROW --armour ROW --helmet ROW (level 0-999)";

// Returns the exit code so that a caller can refuse in one return statement.
int Refuse(CommandContext& ctx, const char* usage, const std::string& why) {
    ctx.err << why << " (" << usage << ")\n";
    return kExitBadInput;
}

struct PlaceWord {
    const char* option;
    int rows;
};
// The order matters: both commands use the index here for their own array and then pass elements
// 0, 1 and 2 on as weapon, armour and helmet.
constexpr PlaceWord kPlaces[3] = {
    {"--weapon", content::kWeaponRows},
    {"--armour", content::kArmorRows},
    {"--helmet", content::kHeadRows},
};

}  // namespace

// knight: the knight's fighting values for a level and three worn items, outside a duel or
// (--duel) as a duellist.
int runKnightCommand(CommandContext& ctx) {
    std::string error;
    const auto words = CommandWords::Parse(
        ctx.args, {"--level", "--weapon", "--armour", "--helmet"}, {"--duel"}, error);
    if (!words) return Refuse(ctx, kKnightUsage, error);
    if (!words->positionals().empty())
        return Refuse(ctx, kKnightUsage, "unexpected word " + EchoWord(words->positionals()[0]));
    int level = 0;
    const std::string* levelWord = words->value("--level");
    if (levelWord == nullptr || !ReadInt(*levelWord, 0, kMaxLevel, level))
        return Refuse(ctx, kKnightUsage, "--level takes 0-999");
    WornItem items[3];
    for (int i = 0; i < 3; ++i) {
        const std::string* word = words->value(kPlaces[i].option);
        if (word == nullptr || !ReadItemWord(*word, kPlaces[i].rows, items[i]))
            return Refuse(ctx, kKnightUsage, std::string("bad or missing ") + kPlaces[i].option);
    }
    const KnightLoadout loadout = {items[0], items[1], items[2]};
    // A duellist's values come from the loadout alone; with --duel the level must still be given
    // and in range, but is not passed on.
    FighterStats stats =
        words->flag("--duel") ? DuelKnightStats(loadout) : KnightStats(level, loadout);
    // Character_CriMinus is a global and is overwritten only when the call returns a value;
    // otherwise it keeps what it held.
    if (const auto criMinus = ApplyKnightProperties(stats)) Character_CriMinus = *criMinus;
    ctx.out << FighterJson(stats).dump() << "\n";
    return kExitOk;
}

// mercenary: a hired soldier's fighting values for a level and three table rows.
int runMercenaryCommand(CommandContext& ctx) {
    std::string error;
    const auto words =
        CommandWords::Parse(ctx.args, {"--level", "--weapon", "--armour", "--helmet"}, {}, error);
    if (!words) return Refuse(ctx, kMercenaryUsage, error);
    if (!words->positionals().empty())
        return Refuse(ctx, kMercenaryUsage, "unexpected word " + EchoWord(words->positionals()[0]));
    int level = 0;
    const std::string* levelWord = words->value("--level");
    if (levelWord == nullptr || !ReadInt(*levelWord, 0, kMaxLevel, level))
        return Refuse(ctx, kMercenaryUsage, "--level takes 0-999");
    int rows[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::string* word = words->value(kPlaces[i].option);
        // Both bounds are inclusive, hence rows - 1: a table of 40 rows accepts 0 to 39.
        if (word == nullptr || !ReadInt(*word, 0, kPlaces[i].rows - 1, rows[i]))
            return Refuse(ctx, kMercenaryUsage, std::string("bad or missing ") + kPlaces[i].option);
    }
    const FighterStats stats = SoldierStats(level, rows[0], rows[1], rows[2]);
    ctx.out << FighterJson(stats).dump() << "\n";
    return kExitOk;
}

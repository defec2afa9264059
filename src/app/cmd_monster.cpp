/*
 * Finds a monster by group and row, works out its values at a level, applies a boss property and
 * prints the result as one JSON object. Data runs from the table row through MonsterFightingValues
 * to ApplyBossProperty, while the name and is_large are taken from the row itself. All words are
 * checked before the lookup, and a refusal prints only to ctx.err.
 */
#include <nlohmann/json.hpp>

#include "app/command_words.h"
#include "app/commands.h"
#include "app/echo_word.h"
#include "content/monsters.h"
#include "content/text_cell.h"
#include "encounters/monster_values.h"
#include "platform/engine/services.h"
#include "state/game_state.h"

namespace {

constexpr const char* kUsage =
    "usage: monster GROUP NUMBER --level L [--property P] (group 1-10, number a row of the "
    "group, level 1-9999, property 0-7)";
constexpr int kMaxMonsterLevel = 9999;

int Refuse(CommandContext& ctx, const std::string& why) {
    ctx.err << why << " (" << kUsage << ")\n";
    return kExitBadInput;
}

}  // namespace

// monster GROUP NUMBER --level L: the fighting values of a monster at its final level, as a
// boss of property P when P is given.
int runMonsterCommand(CommandContext& ctx) {
    std::string error;
    const auto words = CommandWords::Parse(ctx.args, {"--level", "--property"}, {}, error);
    if (!words) return Refuse(ctx, error);
    if (words->positionals().size() != 2) return Refuse(ctx, "GROUP and NUMBER expected");
    int group = 0, number = 0, level = 0, property = 0;
    if (!ReadInt(words->positionals()[0], 1, content::kMonsterGroups, group))
        return Refuse(ctx, "no monster group " + EchoWord(words->positionals()[0]));
    // The upper bound depends on the group, so this check has to follow the one that reads it.
    if (!ReadInt(words->positionals()[1], 0, MonsterRowCount(group) - 1, number))
        return Refuse(ctx, "group " + std::to_string(group) + " has no row " +
                               EchoWord(words->positionals()[1]));
    const std::string* levelWord = words->value("--level");
    if (levelWord == nullptr || !ReadInt(*levelWord, 1, kMaxMonsterLevel, level))
        return Refuse(ctx, "--level takes 1-9999");
    // Without --property the pointer is null, ReadInt is skipped and property keeps its 0.
    if (const std::string* p = words->value("--property"); p && !ReadInt(*p, 0, 7, property))
        return Refuse(ctx, "--property takes 0-7");

    // The pointer is dereferenced on the strength of the two range checks above, so keep them
    // ahead of the lookup.
    const MonsterInfo& row = *FindMonster(group, number);
    MonsterValues v = MonsterFightingValues(row, level);
    // Runs for property 0 as well; the global Monster_CriMinus changes only when a value comes
    // back.
    if (const auto criMinus = ApplyBossProperty(v, property)) Monster_CriMinus = *criMinus;
    // ordered_json prints the keys in the order written here, where plain json would sort them by
    // name.
    nlohmann::ordered_json out = {
        {"group", group},
        {"number", number},
        {"level", level},
        {"property", property},
        {"name", RowName(row, static_cast<int>(engine::language()))},
        {"attack", v.attack},
        {"defence", v.defence},
        {"hp", ShortestFloat(v.hp)},
        {"speed", ShortestFloat(v.speed)},
        {"critical", v.critical},
        {"attack_kind", v.attack_kind},
        {"reward_exp", v.reward_exp},
        {"reward_gold", v.reward_gold},
        {"is_large", row.is_large},
    };
    ctx.out << out.dump() << "\n";
    return kExitOk;
}

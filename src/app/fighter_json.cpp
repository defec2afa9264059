/*
 * Reads a worn item from one command word and lays out a fighter's values as JSON. The keys print
 * in the order written, because ordered_json does not sort them.
 */
#include "app/fighter_json.h"

#include "app/command_words.h"
#include "state/game_state.h"
#include "state/record_rules.h"

bool ReadItemWord(const std::string& word, int rows, WornItem& out) {
    WornItem item;
    // For "12:3:5" the colons are at 2 and 4, so the parts are "12", "3" and "5". Without a colon,
    // npos makes substr take the rest of the word. Omitted parts keep WornItem's defaults, but an
    // empty part, as in "12:", fails.
    const size_t first = word.find(':');
    const size_t second = first == std::string::npos ? first : word.find(':', first + 1);
    if (!ReadInt(word.substr(0, first), 0, rows - 1, item.row)) return false;
    if (first != std::string::npos &&
        !ReadInt(word.substr(first + 1, second - first - 1), 0, kPropertyCount - 1, item.property))
        return false;
    if (second != std::string::npos &&
        !ReadInt(word.substr(second + 1), 0, kMaxEnhance, item.enhance))
        return false;
    // Copied last, so a refused word leaves the caller's item unchanged.
    out = item;
    return true;
}

nlohmann::ordered_json FighterJson(const FighterStats& s) {
    return {
        {"attack", s.attack},
        {"defence", s.defence},
        {"hp", ShortestFloat(s.hp)},
        {"hp_max", ShortestFloat(s.hp_max)},
        {"speed", ShortestFloat(s.speed)},
        {"critical", s.critical},
        {"weapon_class", s.weapon_class},
        {"crit_effect", s.crit_effect},
        {"weapon_rank", s.weapon_rank},
        {"weapon_property", s.weapon_property},
        {"armour_property", s.armour_property},
        {"helmet_property", s.helmet_property},
        {"character_cri_minus", Character_CriMinus},
    };
}

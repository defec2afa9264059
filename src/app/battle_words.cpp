/*
 * Turns the parsed options of a battle command into a BattleRequest. It first settles that one
 * battle is named, then reads only that battle's own values, so a wrong combination is reported
 * before a bad number.
 */
#include "app/battle_words.h"

#include "content/table_sizes.h"
#include "encounters/duel_code_reader.h"

bool ReadBattleRequest(const CommandWords& words, BattleRequest& out, std::string& error) {
    const std::string* barcode = words.value("--barcode");
    const std::string* tier = words.value("--tier");
    const std::string* chapter = words.value("--chapter");
    const std::string* duel = words.value("--duel");
    const bool dungeon = words.flag("--dungeon");
    // Each pointer test and the flag adds 0 or 1: "--barcode 5 --dungeon" gives 2 and no option
    // gives 0, and both are refused.
    const int named = (barcode != nullptr) + (chapter != nullptr) + (duel != nullptr) + dungeon;
    if (named != 1) {
        error = "name one battle: --barcode N, --chapter S, --dungeon or --duel CODE";
        return false;
    }
    if (tier != nullptr && barcode == nullptr) {
        error = "--tier goes with --barcode";
        return false;
    }
    // Filled as a local and copied to `out` only at the end, so a refusal leaves the caller's
    // request unchanged.
    BattleRequest r;
    if (barcode != nullptr) {
        r.mode = BattleMode::Scan;
        if (!ReadInt64(*barcode, r.barcode) || r.barcode < 0) {
            error = "--barcode takes a non-negative number";
            return false;
        }
        if (tier != nullptr && !ReadInt(*tier, 0, 2, r.tier)) {
            error = "--tier takes 0-2";
            return false;
        }
    } else if (chapter != nullptr) {
        r.mode = BattleMode::Chapter;
        if (!ReadInt(*chapter, 0, content::kChapterStages - 1, r.stage)) {
            error = "--chapter takes a stage 0-79";
            return false;
        }
    } else if (duel != nullptr) {
        r.mode = BattleMode::Duel;
        if (!ReadInt64(*duel, r.duel_code) || r.duel_code < 0 || r.duel_code >= kDuelCodeLimit) {
            error = "--duel takes a duel code of up to 18 digits";
            return false;
        }
    } else {
        r.mode = BattleMode::Dungeon;
    }
    out = r;
    return true;
}

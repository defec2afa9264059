#pragma once

#include <string>

#include "app/command_words.h"
#include "screens/battle/battle_setup.h"

// The battle a command names: --barcode N [--tier T] | --chapter S | --dungeon | --duel CODE,
// exactly one of the four. False with `error` set to one line when the words do not name one.
bool ReadBattleRequest(const CommandWords& words, BattleRequest& out, std::string& error);

// The options ReadBattleRequest reads, for CommandWords::Parse.
inline const char* const kBattleValueOptions[] = {"--barcode", "--tier", "--chapter", "--duel"};
inline constexpr const char* kBattleFlagOption = "--dungeon";

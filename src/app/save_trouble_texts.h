#pragma once

#include <string>

#include "platform/engine/services.h"

// The first line a player reads when the saved game lets the game down, in the game's
// language; the store's own line, which names the file and the reason, follows it.
enum class SaveTrouble {
    Refused,        // the game cannot start on this save
    StoppedSaving,  // changes are not reaching the file for now
};

std::string SaveTroubleHeadline(SaveTrouble trouble, engine::Language language);
// Under the notice of a save the game cannot start on.
std::string SaveTroubleQuitHint(engine::Language language);

#pragma once

#include <string>

// What a desktop player with no login name is called on the local leaderboard, in the lobby
// and on his duel card: the word the battles call his side by, in the player's language.
std::string NamelessPlayerName();

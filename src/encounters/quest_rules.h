#pragma once

#include <cstdint>
#include <string>

#include "state/game_state.h"

// The library's quest page and treasure box, as rules: the scene (screens/library/
// library_scene.h) draws with their answers and rolls the game's generator for them. The
// quests themselves are drawn and saved by DataManager (state/data_manager_quests.cpp) and
// their kills counted by the battle.

// Quests renew the moment the clock reaches their expiry second.
bool QuestExpired(int64_t expiry, int64_t now);

// A quest whose kills are all done and whose box has not been taken yet.
bool QuestRewardReady(const QuestRecord& quest);
// Every quest has all its kills (rewarded or not): the page then counts down to the next
// quests instead of the time left.
bool AllQuestsComplete(const QuestRecord (&quests)[kQuests]);

// "Next quest %d:%02d:%02d" when every quest is complete, else "Time left %d:%02d:%02d",
// of the seconds to the expiry; a time already past shows as 0:00:00 until the quests
// renew.
std::string QuestTimerText(const QuestRecord (&quests)[kQuests], int64_t secondsLeft);

// "%s\n(%d/%d)": the wanted monster's name, its kills and the kills needed.
std::string QuestKillText(const std::string& name, int kills, int needed);

// The treasure box: x = a draw mod 100 gives the kind (below 60 a weapon, below 80 an
// armour, else a helmet); y = a draw mod 1000 the rank (below 300 rank 1, below 700 rank 2,
// below 970 rank 3, else rank 4).
int TreasureKind(int x);
int TreasureRank(int y);
// The (draw mod n)-th of the n rows of `kind`'s table with rank `rank`, in table order; -1
// when no row has that rank or the kind has no table.
int TreasureRow(int kind, int rank, long draw);

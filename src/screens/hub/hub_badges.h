#pragma once

// When a badge points at a building: something free or worth buying waits there.

// A free draw waits in either gacha box.
bool ShopBadgeDue();

enum class QuestBadge { None, RewardsWaiting, NewQuests };
// All three quests done and none rewarded: rewards wait. All three untouched and none
// rewarded: new quests wait.
QuestBadge CollectionsBadgeDue();

// The hired mercenary can be levelled (below the knight, under contract) or rehired with the
// gold the player has, at the pub's prices.
bool PubBadgeDue();

#pragma once

// What the hub's fights cost in action points: a scan is free, a random dungeon 5, a
// campaign stage 30 (given back when the chapter popup is abandoned).
inline constexpr int kRandomDungeonAP = 5;
inline constexpr int kCampaignAP = 30;

// The catch-up when the hub is built: below the cap, the seconds since the stamp are added
// to the seconds already counted in the running period, every whole period gives a point
// (never past the cap) and the stamp becomes now; then, below the cap, the count restarts
// from the fresh stamp's place in its period.
void CatchUpActionPointsAtHub();

// A random dungeon's number: a draw of the game's generator, below 999999999999.
long long RandomDungeonNumber();

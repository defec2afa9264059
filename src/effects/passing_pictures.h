#pragma once

// Passing pictures are the battle's pictures that come and go and touch no rule: the dust and
// haste puffs behind walking actors, the numbers of blows, heals and burns, the hit bursts and
// blood droplets, the status auras and the meteor (a status lives by its own StatusLife, the
// meteor by its MeteorFall). They are made only for a battle someone may watch; the simulator
// turns them off, since they are most of an unwatched battle's work. A picture that is not
// made still takes from the game's random numbers what it would have taken, in the same
// order, so the fight goes on exactly as a watched one.
void ShowPassingPictures(bool shown);
bool PassingPicturesShown();

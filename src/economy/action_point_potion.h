#pragma once

// One AP potion refills the action points to their cap when they are below it; a full bar
// keeps its points and the potion is still spent, as on the hub. Refused without potions.
bool SpendPotionOnActionPoints();

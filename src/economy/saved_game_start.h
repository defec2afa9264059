#pragma once

// Loads the saved game the way every start does, before any scene reads it: the knight, the
// mercenary, the 200 inventory records (a new save gets the five starting items) and the 50
// keeping-box records, repaired where the save is damaged (economy/loaded_items_repair.h);
// then every keeping-box item that has waited a full day (stamp + 86400
// <= now) is thrown away, closing the gaps. The title scene and the command line both start
// from here, so they see the same game.
void LoadSavedGameAtStart();

#pragma once

#include <nlohmann/json.hpp>

// What the inventory, box and forge commands print after every command: the slot count, gold,
// AP potions, the occupied inventory and keeping-box records in order and the three forge
// jobs, in that key order.
nlohmann::ordered_json BuildInventoryJson();

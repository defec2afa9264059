#pragma once

// Puts the whole process back to how it starts, in one call: the running scene is torn
// down, every manager still alive is released (the newest first), then the game's records
// and flags, the host bridge, the store and the engine are reset by their own layers, and the
// shared random sequence starts where an unseeded process's does. A test gets a fresh game from
// here; the game itself never needs it, as it starts once per process.
void ResetProcess();

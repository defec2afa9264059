#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/progress_meter.h"
#include "screens/battle/battle_simulation.h"

// Battles 0 … count − 1 of a run, played by `run(i)`, in `jobs` processes at once (1: in
// this one). Process j of J plays battles j, j + J, j + 2J, … and sends each back as soon as
// it has ended, so the meter counts them as they finish. `take(i, battle)` gets each battle
// once, in no fixed order across processes. False with `error`
// set when a process failed or sent less than its share.
bool RunBattles(long count, int jobs, const std::function<SimulatedBattle(long)>& run,
                ProgressMeter& progress,
                const std::function<void(long, const SimulatedBattle&)>& take, std::string& error);

// One battle as one line of text and back, exactly (the hit points in their shortest text).
std::string SerialiseBattle(const SimulatedBattle& b);
bool DeserialiseBattle(const std::string& line, SimulatedBattle& b);

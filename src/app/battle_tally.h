#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "screens/battle/battle_simulation.h"

// The summary of a run of simulated battles, kept in a form that adds up: counts, integer
// sums, the ticks as a histogram and the hit points left as an exact sum. Two tallies of
// disjoint battles merge into the tally of all of them, in any order, so shards of a run
// give back exactly the figures the whole run prints — medians and the 90th percentile
// included, which no averaging of shard figures could.
class BattleTally {
public:
    void Add(const SimulatedBattle& battle);
    void Merge(const BattleTally& other);

    long runs() const { return runs_; }
    long wins() const { return wins_; }

    // The summary fields sim prints: runs, wins, losses, walk_offs, ticks {median, p90},
    // exp {mean}, gold {mean}, knight_hp_left {mean}.
    nlohmann::ordered_json Summary() const;

    // Everything Merge needs, as JSON, and back. FromKept is false (with `error`) for a
    // value that is not such a tally.
    nlohmann::ordered_json Kept() const;
    static bool FromKept(const nlohmann::json& kept, BattleTally& out, std::string& error);

    double Median() const;
    int Percentile90() const;

private:
    long runs_ = 0, wins_ = 0, losses_ = 0, walk_offs_ = 0;
    int64_t exp_ = 0, gold_ = 0;
    std::map<int, long> ticks_;  // ticks -> battles
    // The knight's hit points left, exactly: each float is m × 2^e with a 24-bit m; the m are
    // summed per e, which no order of adding can round.
    std::map<int, int64_t> hp_;
    double HitPointsSum() const;
};

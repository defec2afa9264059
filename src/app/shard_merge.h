#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// What a shard of sim or study prints besides the usual figures, and how `merge` puts the
// shards back together into exactly what the whole run prints.
//
// A sim shard prints one object: the summary of its own battles, "shard" {index, count},
// "job" (the command's words without --shard, --jobs and --report, and the clock) and "kept"
// (BattleTally::Kept). A study shard prints a head line {"shard", "job", "cells", "runs"}
// and then one line per cell it played part of: the cell's words, the summary of its part,
// "cell" (the cell's place in the grid) and "kept".

// The "job" of a run: every word but the shard's, the process count's and the report's, and
// the fixed clock when there is one.
std::string JobWords(const std::vector<std::string>& args, const std::vector<std::string>& drop,
                     const std::optional<int64_t>& clock);

struct MergeResult {
    std::string text;                           // exactly what the single run prints
    std::vector<nlohmann::ordered_json> cells;  // a study's cells, for the report
    bool study = false;
};

// Merges the texts of all shards of one run; false with `error` when they are not exactly
// the shards 1 … N of one job, or a line is damaged.
bool MergeShards(const std::vector<std::string>& texts, MergeResult& out, std::string& error);

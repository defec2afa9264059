#pragma once

#include <string>

// One of N shards of a run: "I/N" with 1 <= I <= N, the way batch systems number their tasks
// (GNU parallel's {#}, a Slurm array --array=1-N). A run of `total` battles is cut into N
// contiguous ranges of sizes that differ by at most one; shard I plays range I only, so
// shards need nothing from each other and each repeats exactly.
struct Shard {
    long index = 1;
    long count = 1;
};

inline constexpr long kMaxShards = 100000;

// False for anything but "I/N" with 1 <= I <= N <= kMaxShards.
bool ReadShard(const std::string& word, Shard& out);

struct ShardRange {
    long first = 0, last = 0;  // battles first … last − 1
};
ShardRange RangeOfShard(long total, const Shard& shard);

#include "app/shard_range.h"

#include "app/command_words.h"

bool ReadShard(const std::string& word, Shard& out) {
    const size_t slash = word.find('/');
    if (slash == std::string::npos) return false;
    int64_t index = 0, count = 0;
    if (!ReadInt64(word.substr(0, slash), index) || !ReadInt64(word.substr(slash + 1), count))
        return false;
    if (count < 1 || count > kMaxShards || index < 1 || index > count) return false;
    out = {static_cast<long>(index), static_cast<long>(count)};
    return true;
}

ShardRange RangeOfShard(long total, const Shard& shard) {
    // total × count stays below 2^63 for every run the commands accept (10^7 battles a
    // cell, at most 10^6 cells, 10^5 shards) only through 128-bit products.
    const auto cut = [&](long i) {
        return static_cast<long>(static_cast<__int128>(total) * i / shard.count);
    };
    return {cut(shard.index - 1), cut(shard.index)};
}

#pragma once

// The asset manifest: one line per family of files, e.g.
//
//   mob1_1_{1-4}.png   96x48   monster  group=1 shape=blob color=55c055  "Slime"
//
// Columns: a name pattern, a size, a look (the drawing routine), then any number of
// key=value options and an optional double-quoted caption. A pattern holds brace groups
// ("{1-4}", "{1,3,7-9}", "{01-17}"); the files are every combination of their values,
// the first group varying slowest. Leading zeros in a group pad its values to that width.
// Options and captions may name a group's value as $1 … $9.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct AssetSize {
    enum class Unit { Pixels, Milliseconds, FontPixels, None };
    Unit unit = Unit::None;
    int width = 0;   // pixels, or the duration in ms, or the font's pixel size
    int height = 0;  // pixels only
};

// One file to produce, after expansion.
struct Asset {
    std::string name;
    AssetSize size;
    std::string look;
    std::map<std::string, std::string> options;  // $n already substituted
    std::string caption;                         // escapes and $n already substituted
    std::vector<int> values;                     // one per brace group, in order
    int line = 0;                                // where it came from, for messages

    std::string option(const std::string& key, const std::string& fallback = "") const;
    int intOption(const std::string& key, int fallback) const;
    bool has(const std::string& key) const { return options.count(key) != 0; }
    int lastValue(int fallback = 1) const { return values.empty() ? fallback : values.back(); }
};

struct ParseResult {
    std::vector<Asset> assets;
    std::string error;  // "LINE: message" for the first bad line; empty when all went well
    bool ok() const { return error.empty(); }
};

ParseResult parseManifest(std::string_view text);

// Exposed for tests: the values of one brace group's body ("1-4", "01-17", "2,5-6").
std::optional<std::vector<int>> parseRangeList(std::string_view body, int* padWidth);

}  // namespace assetgen

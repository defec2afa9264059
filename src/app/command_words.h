#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The words after a command name: positional words and "--name value" or "--name" options.
// Each option is given at most once; a word that starts with "--" but names no option of
// the command is refused, so a typo never passes for a value. A word such as "-5" is a
// positional word (a negative number), not an option.
class CommandWords {
public:
    // Empty, with `error` set to one line, when the words do not fit.
    static std::optional<CommandWords> Parse(const std::vector<std::string>& args,
                                             const std::set<std::string>& valued,
                                             const std::set<std::string>& flags,
                                             std::string& error);

    const std::vector<std::string>& positionals() const { return positionals_; }
    const std::string* value(const std::string& option) const;
    bool flag(const std::string& option) const { return flags_.count(option) != 0; }

private:
    std::vector<std::string> positionals_;
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};

// For commands that read their words by position: the first word that looks like an option
// ("--x") but is none of `known`, so it is refused as an option rather than as a bad value.
const std::string* FirstUnknownOption(const std::vector<std::string>& args,
                                      const std::set<std::string>& known);

// Whole decimal words only: no sign other than a leading "-", no spaces, no other base.
bool ReadInt64(const std::string& word, int64_t& out);
bool ReadInt(const std::string& word, int low, int high, int& out);

// Wall-clock times the game accepts: from 1970 to the last second of the year 9999. Every
// timer adds days or less to a stamp, so nothing computed from such a time can overflow.
inline constexpr int64_t kLatestEpoch = 253402300799;  // 9999-12-31 23:59:59 UTC
bool ReadEpoch(const std::string& word, int64_t& out);

// The shortest decimal text that reads back as the same float, taken as a double, so JSON
// shows 1.752 rather than 1.7520000934600830.
double ShortestFloat(float value);

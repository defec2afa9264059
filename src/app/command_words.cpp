/*
 * Splits a command's words into positional words, options with a value and bare flags in one
 * left-to-right pass, and turns single words into numbers. The first misfit ends the pass with one
 * error line. The ranged number readers go through ReadInt64 and leave their output untouched on
 * failure.
 */
#include "app/command_words.h"

#include <charconv>
#include <cstdlib>

#include "app/echo_word.h"
#include "state/shortest_text.h"

std::optional<CommandWords> CommandWords::Parse(const std::vector<std::string>& args,
                                                const std::set<std::string>& valued,
                                                const std::set<std::string>& flags,
                                                std::string& error) {
    CommandWords words;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word.rfind("--", 0) != 0) {
            words.positionals_.push_back(word);
            continue;
        }
        const bool takesValue = valued.count(word) != 0;
        if (!takesValue && flags.count(word) == 0) {
            error = "unknown option " + EchoWord(word);
            return std::nullopt;
        }
        if (words.values_.count(word) != 0 || words.flags_.count(word) != 0) {
            error = EchoWord(word) + " given twice";
            return std::nullopt;
        }
        if (!takesValue) {
            words.flags_.insert(word);
            continue;
        }
        if (i + 1 >= args.size()) {
            error = EchoWord(word) + " needs a value";
            return std::nullopt;
        }
        // Stepping i here consumes the value, so the loop does not meet it again: with "--level"
        // in `valued`, "--level 5 7" gives the value 5 and one positional word, 7.
        words.values_[word] = args[++i];
    }
    return words;
}

// The pointer leads into this object's map, so it must not outlive the object. Null means the
// option was not given, which differs from an empty value.
const std::string* CommandWords::value(const std::string& option) const {
    auto it = values_.find(option);
    return it == values_.end() ? nullptr : &it->second;
}

const std::string* FirstUnknownOption(const std::vector<std::string>& args,
                                      const std::set<std::string>& known) {
    for (const std::string& word : args)
        if (word.rfind("--", 0) == 0 && known.count(word) == 0) return &word;
    return nullptr;
}

// Parsing must stop exactly at the word's end, but `out` may be written before that is checked:
// "12x" stores 12 and returns false. ReadInt and ReadEpoch parse into a local for this reason.
bool ReadInt64(const std::string& word, int64_t& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return !word.empty() && ec == std::errc() && ptr == end;
}

bool ReadInt(const std::string& word, int low, int high, int& out) {
    int64_t value = 0;
    if (!ReadInt64(word, value) || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

bool ReadEpoch(const std::string& word, int64_t& out) {
    int64_t value = 0;
    if (!ReadInt64(word, value) || value < 0 || value > kLatestEpoch) return false;
    out = value;
    return true;
}

double ShortestFloat(float value) {
    return std::strtod(ShortestText(value).c_str(), nullptr);
}

/*
 * Turns manifest text into a flat list of assets, one for each file to be made. Each line is cut
 * into tokens, then its name pattern, size, options and caption are read and checked, and finally
 * the pattern is expanded into all combinations of its brace groups. The values of a combination
 * go into the file name and replace $1 to $9 in options and caption, and captions in other
 * languages add further assets. The first error ends the parse with its line number, so the assets
 * count only when no error is set.
 */
#include "manifest_parser.h"

#include <cctype>
#include <charconv>
#include <unordered_map>

namespace assetgen {

namespace {

// A manifest line could otherwise ask for millions of files by mistake.
constexpr size_t kMaxFilesPerLine = 20000;
// References are a dollar sign and a single digit from 1 to 9, so a tenth group could not be
// named.
constexpr int kMaxGroups = 9;
// Options that are not options: the caption in another language. Such a line also yields
// "ko/NAME" (or "ja/NAME"), the same picture with that caption in that language's face,
// which the game shows in place of NAME when it speaks that language.
constexpr const char* kCaptionLanguages[] = {"ko", "ja"};

// Gives "12: message". main puts the manifest's path and a colon in front, which makes FILE:12:
// message.
std::string lineError(int line, const std::string& message) {
    return std::to_string(line) + ": " + message;
}

// Accepts only a whole, non-negative number that fits an int. "12a" fails because reading stops
// before the end, and a number too large fails through ec.
std::optional<int> parseInt(std::string_view s) {
    if (s.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value < 0) return std::nullopt;
    return value;
}

// The quoted flag marks a token that starts with a quote, which makes it a caption. For ko="a b"
// it stays false, so that token is handled as an option.
struct Token {
    std::string text;
    bool quoted = false;
};

// Reads a double-quoted text starting at line[i] (the opening quote), undoing its escapes;
// i ends past the closing quote. False when the quote is never closed.
bool readQuoted(std::string_view line, size_t& i, std::string& out) {
    ++i;
    while (i < line.size()) {
        char c = line[i++];
        if (c == '"') return true;
        if (c == '\\' && i < line.size()) {
            char e = line[i++];
            out += e == 'n' ? '\n' : e;
        } else {
            out += c;
        }
    }
    return false;
}

// Splits on blanks; a double-quoted token keeps its blanks and its escapes undone, and so
// does a quoted value after "key=" (ko="…").
std::optional<std::vector<Token>> tokenize(std::string_view line, std::string& error) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        // The cast matters for captions that are not plain ASCII: their bytes can be negative as
        // char, and isspace is undefined for those.
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        Token token;
        bool closed = true;
        if (line[i] == '"') {
            token.quoted = true;
            closed = readQuoted(line, i, token.text);
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
                // A quote opens a quoted value only right after '='. Anywhere else inside a word
                // it is an ordinary character. The quotes themselves are dropped, so ko="a b"
                // becomes the text ko=a b.
                if (line[i] == '"' && !token.text.empty() && token.text.back() == '=') {
                    closed = readQuoted(line, i, token.text);
                    break;
                }
                token.text += line[i++];
            }
        }
        if (!closed) {
            error = "unterminated caption";
            return std::nullopt;
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Reads a size column into a unit and numbers: 500ms gives 500 milliseconds, 2s gives 2000, 24px
// gives a font size of 24 and 64x32 a picture. A lone "-" leaves the size at its defaults. Zero is
// refused in every form.
std::optional<AssetSize> parseSize(std::string_view s) {
    AssetSize size;
    if (s == "-") return size;
    auto endsWith = [&](std::string_view suffix) {
        // Strictly longer than the suffix, so there is at least one character in front of the
        // unit.
        return s.size() > suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
    };
    // Must be tried before the plain "s" below, because 500ms ends in "s" too.
    if (endsWith("ms") || endsWith("px")) {
        auto n = parseInt(s.substr(0, s.size() - 2));
        if (!n || *n == 0) return std::nullopt;
        size.unit = endsWith("ms") ? AssetSize::Unit::Milliseconds : AssetSize::Unit::FontPixels;
        size.width = *n;
        return size;
    }
    if (endsWith("s")) {
        auto n = parseInt(s.substr(0, s.size() - 1));
        if (!n || *n == 0) return std::nullopt;
        size.unit = AssetSize::Unit::Milliseconds;
        size.width = *n * 1000;
        return size;
    }
    size_t x = s.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    // Cuts at the first 'x'. With 64x32x2 the second part is "32x2", which parseInt refuses. Each
    // side may be 1 to 4096.
    auto w = parseInt(s.substr(0, x));
    auto h = parseInt(s.substr(x + 1));
    if (!w || !h || *w == 0 || *h == 0 || *w > 4096 || *h > 4096) return std::nullopt;
    size.unit = AssetSize::Unit::Pixels;
    size.width = *w;
    size.height = *h;
    return size;
}

// A pattern split into literal text and brace groups: literal[0] group[0] literal[1] …
struct Pattern {
    // There is one literal more than there are groups, and pads runs parallel to groups. The
    // pattern card_{01-03}_{1,2}.png gives the literals "card_", "_" and ".png", the groups 1 2 3
    // and 1 2, and the pads 2 and 0.
    std::vector<std::string> literals;
    std::vector<std::vector<int>> groups;
    std::vector<int> pads;
};

std::optional<Pattern> parsePattern(std::string_view s, std::string& error) {
    Pattern pattern;
    // Starts with an empty literal, so a pattern that begins with a group still has its
    // literals[0].
    pattern.literals.emplace_back();
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '}') {
            error = "unmatched '}' in name pattern";
            return std::nullopt;
        }
        if (s[i] != '{') {
            pattern.literals.back() += s[i++];
            continue;
        }
        // The group ends at the nearest '}'. Groups can't be nested: an inner '{' becomes part of
        // the range text and is refused as a bad range.
        size_t close = s.find('}', i);
        if (close == std::string_view::npos) {
            error = "unmatched '{' in name pattern";
            return std::nullopt;
        }
        int pad = 0;
        auto values = parseRangeList(s.substr(i + 1, close - i - 1), &pad);
        if (!values) {
            error = "bad range '" + std::string(s.substr(i, close - i + 1)) + "'";
            return std::nullopt;
        }
        pattern.groups.push_back(std::move(*values));
        pattern.pads.push_back(pad);
        // Opens the literal after the group, even if nothing follows. parseManifest reads
        // literals[g + 1] for each group and relies on it.
        pattern.literals.emplace_back();
        i = close + 1;
    }
    if (pattern.groups.size() > kMaxGroups) {
        error = "more than 9 brace groups";
        return std::nullopt;
    }
    return pattern;
}

// Adds leading zeros but cuts nothing off: with width 2, 7 becomes "07" and 120 stays "120". Width
// 0 means no padding.
std::string padded(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    }
    return digits;
}

// "$1" … "$9" become the combination's values; "$$" is a dollar sign.
std::string substitute(const std::string& text, const std::vector<int>& values) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A '$' that starts neither "$$" nor a known reference is copied as it stands. Only one
        // digit is read, so with a first value of 4 "$10" becomes "40".
        if (text[i] == '$' && i + 1 < text.size()) {
            char next = text[i + 1];
            if (next == '$') {
                out += '$';
                ++i;
                continue;
            }
            if (next >= '1' && next <= '9') {
                size_t index = static_cast<size_t>(next - '1');
                if (index < values.size()) {
                    // The plain number is inserted, without the zeros the file name has: for
                    // {01-03} the name says 01 and $1 says 1.
                    out += std::to_string(values[index]);
                    ++i;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

// Scans in the same way as substitute, skipping "$$" as a pair, so "$$3" is no reference. With two
// groups "$3" is reported, because its index 2 is not below 2.
bool mentionsMissingGroup(const std::string& text, size_t groupCount) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '$' && text[i + 1] == '$') {
            ++i;
            continue;
        }
        if (text[i] == '$' && text[i + 1] >= '1' && text[i + 1] <= '9' &&
            static_cast<size_t>(text[i + 1] - '1') >= groupCount) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The fallback is for a key that is absent. A key written with an empty value returns the empty
// text.
std::string Asset::option(const std::string& key, const std::string& fallback) const {
    auto it = options.find(key);
    return it == options.end() ? fallback : it->second;
}

int Asset::intOption(const std::string& key, int fallback) const {
    auto it = options.find(key);
    if (it == options.end()) return fallback;
    int value = 0;
    // The sign is taken off here because parseInt refuses negative numbers. A value that is no
    // number, such as "abc" or a lone "-", gives the fallback without an error.
    bool negative = !it->second.empty() && it->second[0] == '-';
    std::string_view digits(it->second);
    if (negative) digits.remove_prefix(1);
    auto parsed = parseInt(digits);
    if (!parsed) return fallback;
    value = *parsed;
    return negative ? -value : value;
}

// Reads the text between braces: "01-03,7" gives 1 2 3 7 with a pad width of 2. Values keep their
// written order and repeats are kept, which parseManifest later reports as a name listed twice.
std::optional<std::vector<int>> parseRangeList(std::string_view body, int* padWidth) {
    std::vector<int> values;
    int pad = 0;
    size_t start = 0;
    // The "<=" allows one more round at the very end, so an empty body or a trailing comma yields
    // an empty item and is refused.
    while (start <= body.size()) {
        size_t comma = body.find(',', start);
        std::string_view item = body.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (item.empty()) return std::nullopt;
        size_t dash = item.find('-');
        std::string_view first = item.substr(0, dash);
        auto from = parseInt(first);
        auto to = dash == std::string_view::npos ? from : parseInt(item.substr(dash + 1));
        if (!from || !to || *to < *from) return std::nullopt;
        // A leading zero on the first number of an item asks for padding, and the widest such
        // number sets the width for the whole group. A plain "0" does not count.
        if (first.size() > 1 && first[0] == '0')
            pad = std::max(pad, static_cast<int>(first.size()));
        // Tested before the values are added, so a huge range can't fill the memory. This is only
        // a rough limit: 0-20000 passes with 20001 values and is stopped by the product check in
        // parseManifest.
        if (static_cast<size_t>(*to - *from) > kMaxFilesPerLine) return std::nullopt;
        for (int v = *from; v <= *to; ++v) values.push_back(v);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (values.empty()) return std::nullopt;
    if (padWidth) *padWidth = pad;
    return values;
}

ParseResult parseManifest(std::string_view text) {
    ParseResult result;
    // Remembers the line of every name made so far, over the whole manifest, to find files that
    // would overwrite each other.
    std::unordered_map<std::string, int> firstLineOf;
    int lineNumber = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // After the last line pos goes one past the end, which stops the loop. Text that ends in a
        // newline gives one more empty line, which is skipped.
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Counted before blank lines and comments are skipped, so error messages give the line
        // number an editor shows.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;

        std::string error;
        auto tokens = tokenize(line, error);
        if (!tokens) {
            result.error = lineError(lineNumber, error);
            return result;
        }
        // The first three columns must be bare words. A quoted one among them usually means that a
        // column was left out before the caption.
        if (tokens->size() < 3 || (*tokens)[0].quoted || (*tokens)[1].quoted ||
            (*tokens)[2].quoted) {
            result.error = lineError(lineNumber,
                                     "expected: pattern size look [key=value ...] "
                                     "[\"caption\"]");
            return result;
        }
        auto pattern = parsePattern((*tokens)[0].text, error);
        if (!pattern) {
            result.error = lineError(lineNumber, error);
            return result;
        }
        auto size = parseSize((*tokens)[1].text);
        if (!size) {
            result.error = lineError(
                lineNumber, "bad size '" + (*tokens)[1].text + "' (WxH, Nms, Ns, Npx or -)");
            return result;
        }
        std::map<std::string, std::string> options;
        std::optional<std::string> caption;
        for (size_t t = 3; t < tokens->size(); ++t) {
            const Token& token = (*tokens)[t];
            if (token.quoted) {
                if (caption || t + 1 != tokens->size()) {
                    result.error = lineError(lineNumber, "the caption must be the last column");
                    return result;
                }
                caption = token.text;
                continue;
            }
            // Splits at the first '=', so a value may contain more of them. An empty key is
            // refused, an empty value is not, and a key given twice keeps its last value.
            size_t eq = token.text.find('=');
            if (eq == std::string::npos || eq == 0) {
                result.error =
                    lineError(lineNumber, "expected key=value, got '" + token.text + "'");
                return result;
            }
            options[token.text.substr(0, eq)] = token.text.substr(eq + 1);
        }
        size_t groupCount = pattern->groups.size();
        // Checked once on the raw text, before expansion. substitute would leave an unknown
        // reference in the caption without a word.
        bool badReference = caption && mentionsMissingGroup(*caption, groupCount);
        for (const auto& [key, value] : options) {
            badReference = badReference || mentionsMissingGroup(value, groupCount);
        }
        if (badReference) {
            result.error = lineError(lineNumber, "$n names a brace group the pattern lacks");
            return result;
        }

        // Starts at 1, so a name without groups makes exactly one file. The limit is tested after
        // each factor, before the product can grow further.
        size_t combinations = 1;
        for (const auto& group : pattern->groups) {
            combinations *= group.size();
            if (combinations > kMaxFilesPerLine) {
                result.error = lineError(lineNumber, "the pattern expands to too many files");
                return result;
            }
        }
        // The position of the current value in each group, advanced like an odometer at the end of
        // the loop.
        std::vector<size_t> index(groupCount, 0);
        for (size_t n = 0; n < combinations; ++n) {
            Asset asset;
            asset.line = lineNumber;
            asset.size = *size;
            asset.look = (*tokens)[2].text;
            asset.name = pattern->literals[0];
            for (size_t g = 0; g < groupCount; ++g) {
                int value = pattern->groups[g][index[g]];
                asset.values.push_back(value);
                asset.name += padded(value, pattern->pads[g]);
                asset.name += pattern->literals[g + 1];
            }
            // The ko and ja captions are still among the options here, so their $n references are
            // replaced too.
            for (const auto& [key, value] : options) {
                asset.options[key] = substitute(value, asset.values);
            }
            asset.caption = caption ? substitute(*caption, asset.values) : "";

            std::vector<std::pair<std::string, std::string>> translations;
            for (const char* language : kCaptionLanguages) {
                auto translated = asset.options.find(language);
                if (translated == asset.options.end()) continue;
                translations.emplace_back(language, translated->second);
                // Removed so that no picture keeps a caption language as an option. The text was
                // copied into translations the line before, because erasing makes the iterator
                // invalid.
                asset.options.erase(translated);
            }
            std::vector<Asset> variants;
            for (const auto& [language, translatedCaption] : translations) {
                // Copies everything else from the base picture. For card_01.png with ko="…" the
                // copy is named ko/card_01.png, and its font option is set to ko even if the line
                // gave another one.
                Asset variant = asset;
                variant.name = language + "/" + asset.name;
                variant.caption = translatedCaption;
                variant.options["font"] = language;
                variants.push_back(std::move(variant));
            }
            // Asks whether the line has a caption column at all, so an empty caption "" is enough.
            if (!variants.empty() && !caption) {
                result.error = lineError(lineNumber,
                                         "a caption in another language needs the "
                                         "English caption");
                return result;
            }
            // The base picture goes in front, so in the result it comes before its ko and ja
            // copies. It is moved from here and must not be read afterwards.
            variants.insert(variants.begin(), std::move(asset));
            for (Asset& made : variants) {
                // emplace leaves an existing entry alone, so the message names the line that
                // listed the file first. The map keeps its own copy of the name, which the move
                // below does not touch.
                auto [it, inserted] = firstLineOf.emplace(made.name, lineNumber);
                if (!inserted) {
                    result.error =
                        lineError(lineNumber, "'" + made.name + "' was already listed on line " +
                                                  std::to_string(it->second));
                    return result;
                }
                result.assets.push_back(std::move(made));
            }

            // Odometer step: the last group turns fastest.
            for (size_t g = groupCount; g-- > 0;) {
                // With groups of 3 and 2 values the positions run 0 0, 0 1, 1 0, 1 1 and so on. A
                // group that reaches its end goes back to 0 and carries into the one before it.
                if (++index[g] < pattern->groups[g].size()) break;
                index[g] = 0;
            }
        }
    }
    return result;
}

}  // namespace assetgen

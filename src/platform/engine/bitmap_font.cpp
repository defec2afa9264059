/*
 * Parses BMFont text into a font held in memory and computes text sizes and glyph positions from
 * it. load() passes a file's text to parse(), which works line by line through splitLine() and
 * readInt(), then checks the glyphs' pages once all lines are read. measure() and layout() split
 * the text in the same way and move a pen by the same rules, so their widths agree. Loaded fonts
 * are shared through one cache behind a mutex, which is held for lookups and inserts but not
 * during file reading and parsing.
 */
#include "platform/engine/bitmap_font.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace engine {

namespace {

// The first value fills the high 32 bits, so order matters: (1, 2) gives 0x100000002 and (2, 1)
// gives 0x200000001.
uint64_t pairKey(uint32_t first, uint32_t second) {
    return (static_cast<uint64_t>(first) << 32) | second;
}

// One line of the file: its tag ("char", "common", …) and its key=value pairs.
struct FntLine {
    std::string tag;
    std::map<std::string, std::string> values;
};

// Reads the tag, then key=value pairs: `info face="My Font" size=-12` gives tag info, face My Font
// and size -12. A key without '=' gets an empty value, and a repeated key keeps its last value.
FntLine splitLine(std::string_view line) {
    FntLine out;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipBlanks();
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        out.tag += line[i++];
    }
    // Each pass consumes at least one character, since skipBlanks() stops at a non-blank that
    // either joins the key or is the '=' stepped over below. A stray "=x" therefore cannot stall
    // the loop; its empty key is dropped.
    while (true) {
        skipBlanks();
        if (i >= line.size()) break;
        std::string key;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') {
            key += line[i++];
        }
        std::string value;
        if (i < line.size() && line[i] == '=') {
            ++i;
            // Inside quotes blanks belong to the value, which ends at the next quote or at the end
            // of the line. There are no escapes.
            if (i < line.size() && line[i] == '"') {
                ++i;
                while (i < line.size() && line[i] != '"') value += line[i++];
                if (i < line.size()) ++i;
            } else {
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                    value += line[i++];
                }
            }
        }
        if (!key.empty()) out.values[key] = value;
    }
    return out;
}

// A numeric field; "padding=0,0,0,0"-style lists read their first number.
bool readInt(const FntLine& line, const char* key, int& out, bool required, std::string& error) {
    auto it = line.values.find(key);
    // A missing optional field counts as success and leaves out untouched, so the caller's default
    // stands.
    if (it == line.values.end()) {
        if (required) error = line.tag + " line lacks " + key;
        return !required;
    }
    const std::string& s = it->second;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character that is not part of the number, and only the end or
    // a comma may follow. "0,0,0" reads as 0, while "12px", an empty value or a number too big for
    // int is an error.
    if (ec != std::errc() || (end != s.data() + s.size() && *end != ',')) {
        error = line.tag + " line has a bad " + key + " '" + s + "'";
        return false;
    }
    return true;
}

// The mutex and the map below are function-local statics, created on first use in a thread-safe
// way, so they do not depend on the order in which source files are initialised.
std::mutex& cacheMutex() {
    static std::mutex mutex;
    return mutex;
}

std::unordered_map<std::string, std::shared_ptr<const BitmapFont>>& cache() {
    static std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> fonts;
    return fonts;
}

// Text split at "\n" into lines of code points; a carriage return takes no room.
std::vector<std::vector<uint32_t>> splitLines(std::string_view utf8) {
    // Starting with one line means text without a newline still yields a line. "a\n" yields two,
    // the second empty, and that one adds a line height in measure().
    std::vector<std::vector<uint32_t>> lines(1);
    for (uint32_t c : decodeUtf8(utf8)) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back().push_back(c);
        }
    }
    return lines;
}

}  // namespace

// The lead byte tells how many continuation bytes follow, and each of those adds six bits. For E2
// 82 AC, extra is 2 and code goes 0x02, 0x82, 0x20AC.
std::vector<uint32_t> decodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    // Each pass consumes at least one byte and adds one code point, so the byte count is an upper
    // bound.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t code = byte;
        if ((byte & 0xE0) == 0xC0) {
            extra = 1;
            code = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            extra = 2;
            code = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            extra = 3;
            code = byte & 0x07;
        } else if (byte >= 0x80) {
            // A byte from 0x80 to 0xBF, or from 0xF8 up, cannot start a sequence.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // This is false when the text ends inside the sequence. The loop then does not run, which
        // keeps text[i + k] in bounds.
        bool good = i + extra < text.size();
        for (size_t k = 1; good && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            good = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!good) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so what follows is decoded afresh: E2 41 becomes
            // U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

std::optional<BitmapFont> BitmapFont::parse(std::string_view text, std::string* error) {
    BitmapFont font;
    std::string problem;
    bool sawCommon = false;
    int pageCount = 0;
    // Pages are gathered by id first because the number of slots is known only after the last
    // line. The sorted map then gives the highest id directly.
    std::map<int, std::string> pagesById;

    // The failing check must fill problem before calling this. Line numbers start at 1, and a
    // failure found after the loop reports the last line.
    auto fail = [&](int lineNumber) -> std::optional<BitmapFont> {
        if (error) *error = "line " + std::to_string(lineNumber) + ": " + problem;
        return std::nullopt;
    };

    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNumber;
        FntLine line = splitLine(raw);
        // Blank lines are skipped but already counted, so error messages keep the file's own
        // numbering.
        if (line.tag.empty()) continue;

        if (line.tag == "info") {
            auto face = line.values.find("face");
            if (face != line.values.end()) font.face_ = face->second;
            if (!readInt(line, "size", font.size_, false, problem)) return fail(lineNumber);
            font.size_ = std::abs(font.size_);  // BMFont writes negative sizes for "match height"
        } else if (line.tag == "common") {
            sawCommon = true;
            // The chain stops at the first bad field, so problem describes that field.
            if (!readInt(line, "lineHeight", font.lineHeight_, true, problem) ||
                !readInt(line, "base", font.base_, true, problem) ||
                !readInt(line, "scaleW", font.pageWidth_, false, problem) ||
                !readInt(line, "scaleH", font.pageHeight_, false, problem) ||
                !readInt(line, "pages", pageCount, false, problem)) {
                return fail(lineNumber);
            }
            // Lines are spaced by this value in measure() and layout(); at zero they would all lie
            // on top of each other.
            if (font.lineHeight_ <= 0) {
                problem = "lineHeight must be positive";
                return fail(lineNumber);
            }
        } else if (line.tag == "page") {
            int id = 0;
            if (!readInt(line, "id", id, true, problem)) return fail(lineNumber);
            auto file = line.values.find("file");
            if (file == line.values.end() || file->second.empty() || id < 0) {
                problem = "page line needs an id and a file";
                return fail(lineNumber);
            }
            pagesById[id] = file->second;
        } else if (line.tag == "char") {
            BitmapGlyph g;
            int id = 0;
            if (!readInt(line, "id", id, true, problem) ||
                !readInt(line, "x", g.x, false, problem) ||
                !readInt(line, "y", g.y, false, problem) ||
                !readInt(line, "width", g.width, false, problem) ||
                !readInt(line, "height", g.height, false, problem) ||
                !readInt(line, "xoffset", g.xoffset, false, problem) ||
                !readInt(line, "yoffset", g.yoffset, false, problem) ||
                !readInt(line, "xadvance", g.xadvance, false, problem) ||
                !readInt(line, "page", g.page, false, problem)) {
                return fail(lineNumber);
            }
            if (id < 0 || g.width < 0 || g.height < 0) {
                problem = "char line has a negative id or size";
                return fail(lineNumber);
            }
            g.id = static_cast<uint32_t>(id);
            // A repeated id replaces the earlier glyph, as it does for page and kerning lines.
            font.glyphs_[g.id] = g;
        } else if (line.tag == "kerning") {
            int first = 0, second = 0, amount = 0;
            if (!readInt(line, "first", first, true, problem) ||
                !readInt(line, "second", second, true, problem) ||
                !readInt(line, "amount", amount, true, problem)) {
                return fail(lineNumber);
            }
            // The amount may be negative, which pulls the second glyph closer to the first.
            font.kerning_[pairKey(static_cast<uint32_t>(first), static_cast<uint32_t>(second))] =
                amount;
        }
        // "chars" and "kernings" only announce counts; other tags are ignored on purpose.
    }

    if (!sawCommon) {
        problem = "no common line";
        return fail(lineNumber);
    }
    // The declared count may be absent or smaller than the highest id needs, so the larger one
    // wins. With pages=1 and ids 0 and 2 there are max(1, 3) = 3 slots, and slot 1 stays empty.
    int pageSlots = std::max(pageCount, pagesById.empty() ? 0 : pagesById.rbegin()->first + 1);
    font.pages_.assign(static_cast<size_t>(pageSlots), std::string());
    for (auto& [id, file] : pagesById) font.pages_[static_cast<size_t>(id)] = file;
    for (const auto& [id, g] : font.glyphs_) {
        // This runs after the loop so that char lines may come before their page line. The range
        // is tested before the index is used, and an empty name means no page line filled that
        // slot. In a parsed font, each glyph's page therefore indexes a named entry of pages().
        if (g.page < 0 || g.page >= pageSlots || font.pages_[static_cast<size_t>(g.page)].empty()) {
            problem = "char " + std::to_string(id) + " is on page " + std::to_string(g.page) +
                      ", which the file does not name";
            return fail(lineNumber);
        }
    }
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& path) {
    {
        // The lock ends with this block, so a slow read of one font does not hold up lookups of
        // others.
        std::lock_guard<std::mutex> lock(cacheMutex());
        auto it = cache().find(path);
        if (it != cache().end()) return it->second;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = parse(text.str());
    if (!parsed) return nullptr;
    auto font = std::make_shared<const BitmapFont>(std::move(*parsed));
    std::lock_guard<std::mutex> lock(cacheMutex());
    // Two threads may both miss and parse the same path. emplace keeps an entry that is already
    // there, so the later thread drops its own copy and returns the shared one.
    return cache().emplace(path, font).first->second;
}

// Only the cache's references go. Fonts still held elsewhere live on, and the next load() of a
// path reads the file again.
void BitmapFont::clearCache() {
    std::lock_guard<std::mutex> lock(cacheMutex());
    cache().clear();
}

// The pointer leads into this font's own map. Placements from layout() carry such pointers, so the
// font must outlive them.
const BitmapGlyph* BitmapFont::glyph(uint32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

int BitmapFont::kerning(uint32_t first, uint32_t second) const {
    auto it = kerning_.find(pairKey(first, second));
    return it == kerning_.end() ? 0 : it->second;
}

// pen adds up advances and reach records the furthest right edge of a picture. One glyph with
// xoffset 1, width 10 and xadvance 8 gives pen 8 and reach 11, so the line is 11 wide. A trailing
// space with no picture still counts through pen.
float BitmapFont::lineWidth(const std::vector<uint32_t>& line) const {
    float pen = 0;
    float reach = 0;
    const BitmapGlyph* previous = nullptr;
    for (uint32_t c : line) {
        const BitmapGlyph* g = glyph(c);
        // previous is left alone for a character without a glyph, so its two neighbours are kerned
        // as if they were adjacent.
        if (!g) continue;
        if (previous) pen += static_cast<float>(kerning(previous->id, g->id));
        reach = std::max(reach, pen + static_cast<float>(g->xoffset + g->width));
        pen += static_cast<float>(g->xadvance);
        previous = g;
    }
    return std::max(pen, reach);
}

Size BitmapFont::measure(std::string_view utf8, float scale) const {
    // Without this, splitLines() would return one empty line and the result would be one line
    // height tall.
    if (utf8.empty()) return {};
    auto lines = splitLines(utf8);
    float widest = 0;
    for (const auto& line : lines) widest = std::max(widest, lineWidth(line));
    return {widest * scale,
            static_cast<float>(lineHeight_) * static_cast<float>(lines.size()) * scale};
}

std::vector<GlyphPlacement> BitmapFont::layout(std::string_view utf8, float align) const {
    std::vector<GlyphPlacement> out;
    if (utf8.empty()) return out;
    auto lines = splitLines(utf8);
    float widest = 0;
    for (const auto& line : lines) widest = std::max(widest, lineWidth(line));
    for (size_t n = 0; n < lines.size(); ++n) {
        // With widest 100, a line of 60 and align 0.5, the pen starts at 20. The widest line
        // starts at 0 whatever the alignment.
        float pen = (widest - lineWidth(lines[n])) * align;
        float top = static_cast<float>(lineHeight_) * static_cast<float>(n);
        const BitmapGlyph* previous = nullptr;
        for (uint32_t c : lines[n]) {
            const BitmapGlyph* g = glyph(c);
            if (!g) continue;
            if (previous) pen += static_cast<float>(kerning(previous->id, g->id));
            // A glyph without a picture, such as a space, gets no placement but still moves the
            // pen and takes part in kerning.
            if (g->width > 0 && g->height > 0) {
                out.push_back({g, pen + static_cast<float>(g->xoffset),
                               top + static_cast<float>(g->yoffset)});
            }
            pen += static_cast<float>(g->xadvance);
            previous = g;
        }
    }
    return out;
}

}  // namespace engine

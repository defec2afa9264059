#pragma once

// Bitmap fonts in the AngelCode BMFont text format (".fnt": info, common, page, chars, char
// and kerning lines, with the glyphs on page pictures). The headless backend measures labels
// with these metrics and the desktop backend draws with them, so both agree on sizes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/geometry.h"

namespace engine {

// One glyph: its rectangle on a page and how it sits on the line, in font pixels.
// yoffset is measured down from the top of the line.
struct BitmapGlyph {
    uint32_t id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
    int page = 0;
};

// Where one glyph goes when a text is laid out: the top-left corner of its picture, in font
// pixels from the top-left corner of the whole text block (y grows downwards).
struct GlyphPlacement {
    const BitmapGlyph* glyph = nullptr;
    float x = 0;
    float y = 0;
};

class BitmapFont {
public:
    // Reads the text of a .fnt file; on failure returns nothing and says why in *error.
    static std::optional<BitmapFont> parse(std::string_view text, std::string* error = nullptr);

    // Loads (once, then from a cache) the font at a file path; nullptr when the file is
    // missing or not a readable font. Failures are not cached, so a font written later loads.
    static std::shared_ptr<const BitmapFont> load(const std::string& path);
    static void clearCache();

    const std::string& face() const { return face_; }
    int size() const { return size_; }
    int lineHeight() const { return lineHeight_; }
    int base() const { return base_; }
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }
    // Page picture names as written in the file, relative to the .fnt file's folder.
    const std::vector<std::string>& pages() const { return pages_; }
    size_t glyphCount() const { return glyphs_.size(); }

    const BitmapGlyph* glyph(uint32_t codepoint) const;
    int kerning(uint32_t first, uint32_t second) const;

    // Size of a UTF-8 text at a scale: the widest line by the glyph advances (a last glyph
    // that reaches past its advance counts to its edge), one line height per line ("\n"
    // breaks lines). Characters the font lacks take no room. An empty text measures 0 × 0.
    Size measure(std::string_view utf8, float scale = 1.0f) const;

    // Glyph positions at scale 1; each line is shifted by align × (widest − its width), so
    // 0 aligns left, 0.5 centres and 1 aligns right.
    std::vector<GlyphPlacement> layout(std::string_view utf8, float align = 0.5f) const;

private:
    float lineWidth(const std::vector<uint32_t>& line) const;

    std::string face_;
    int size_ = 0;
    int lineHeight_ = 0;
    int base_ = 0;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
    std::vector<std::string> pages_;
    std::unordered_map<uint32_t, BitmapGlyph> glyphs_;
    std::unordered_map<uint64_t, int> kerning_;
};

// Splits UTF-8 text into code points; a malformed byte becomes U+FFFD.
std::vector<uint32_t> decodeUtf8(std::string_view text);

}  // namespace engine

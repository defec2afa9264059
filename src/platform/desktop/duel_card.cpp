/*
 * Paints a duel card onto a white surface in memory, the barcode first and two centred lines of
 * text beneath it, and hands the surface to the PNG writer as the last step. A failure before that
 * returns false with the reason in the error string and leaves the output file untouched. Readings
 * are checked separately, by a test on format and digits that shares the writer's 18-digit limit.
 */
#include "platform/desktop/duel_card.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/desktop/code128.h"
#include "platform/desktop/png_file.h"

namespace desktop {
namespace {

// 10^18 is the smallest number with 19 digits, so codes below it print as at most 18, the longest
// reading isDuelCardReading accepts.
constexpr int64_t kCodeLimit = 1'000'000'000'000'000'000LL;
constexpr int kBarcodeTop = 24;
constexpr int kBarcodeHeight = 170;
constexpr int kBarcodeMargin = 10;  // modules: the quiet zone a reader needs on either side
constexpr int kNameSize = 28;
constexpr int kDetailSize = 20;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
struct FontClose {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontClose>;

bool hasHangul(const std::string& utf8) {
    // Hangul syllables and jamo are encoded with lead bytes 0xE1 (jamo), 0xE3 (compatibility
    // jamo) and 0xEA-0xED (syllables).
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xE1 || (c >= 0xEA && c <= 0xED)) return true;
        // 0xE3 also leads Japanese kana, whose second byte is 0x81 to 0x83, so the second byte
        // must decide or kana names would get the Korean font.
        if (c == 0xE3 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x84 &&
            static_cast<unsigned char>(utf8[i + 1]) <= 0x86)
            return true;
    }
    return false;
}

bool blitText(SDL_Surface* card, const std::filesystem::path& font, int size,
              const std::string& text, int y, std::string& error) {
    // SDL_ttf reports text of zero width as an error, so without this a card with an empty name
    // would fail.
    if (text.empty()) return true;
    FontPtr face(TTF_OpenFont(font.string().c_str(), size));
    if (!face) {
        error = "cannot open the font " + font.string() + ": " + TTF_GetError();
        return false;
    }
    SurfacePtr rendered(TTF_RenderUTF8_Blended(face.get(), text.c_str(), SDL_Color{0, 0, 0, 255}));
    if (!rendered) {
        error = std::string("cannot draw the card's text: ") + TTF_GetError();
        return false;
    }
    // A long name is shrunk to the card rather than cut.
    SDL_Rect to{0, y, std::min(rendered->w, card->w - 20), rendered->h};
    // The height follows in the same ratio, multiplied before dividing because these are integers:
    // on the 600-pixel card, text of 1160 by 30 becomes 580 by 15.
    if (rendered->w > to.w) to.h = rendered->h * to.w / rendered->w;
    to.x = (card->w - to.w) / 2;
    SDL_BlitScaled(rendered.get(), nullptr, card, &to);
    return true;
}

}  // namespace

bool isDuelCardReading(const std::string& format, const std::string& text) {
    return format == "Code 128" && !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool writeDuelCard(const DuelCard& card, const std::filesystem::path& fontFolder,
                   const std::filesystem::path& file, std::string& error) {
    if (card.code < 0 || card.code >= kCodeLimit) {
        error = "the duel code " + std::to_string(card.code) + " has more than 18 digits";
        return false;
    }
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = std::string("no font renderer: ") + TTF_GetError();
        return false;
    }
    const std::vector<bool> bars = code128Digits(std::to_string(card.code));
    // As wide as the card allows with whole pixels a module, the quiet zones included.
    const int moduleWidth =
        std::max(1, (kDuelCardWidth - 40) / (int(bars.size()) + 2 * kBarcodeMargin));
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kDuelCardWidth, kDuelCardHeight, 32,
                                                      SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = std::string("cannot make the card: ") + SDL_GetError();
        return false;
    }
    // A new surface is zeroed, which in ARGB8888 is transparent black; the fill gives the bars an
    // opaque white ground.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
    // Centres the bars alone, since the margin only limits the module width. With 134 modules the
    // width is 560 / (134 + 20) = 3 pixels, and the bars start at (600 - 402) / 2 = 99.
    const int left = (kDuelCardWidth - int(bars.size()) * moduleWidth) / 2;
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    for (size_t x = 0; x < bars.size(); ++x) {
        if (!bars[x]) continue;
        SDL_Rect bar{left + int(x) * moduleWidth, kBarcodeTop, moduleWidth, kBarcodeHeight};
        SDL_FillRect(surface.get(), &bar, black);
    }
    const std::filesystem::path font =
        fontFolder / (hasHangul(card.name) ? "BMHANNA_11yrs_ttf.ttf" : "PixelMplus10-Regular.ttf");
    const std::filesystem::path latin = fontFolder / "PixelMplus10-Regular.ttf";
    // This comes to 202, which puts the detail line at 202 + 28 + 14 = 244 on the 300-pixel-high
    // card.
    const int textTop = kBarcodeTop + kBarcodeHeight + 8;
    if (!blitText(surface.get(), font, kNameSize, card.name, textTop, error)) return false;
    const std::string detail =
        "Rank " + std::to_string(card.rank) + "   " + std::to_string(card.code);
    if (!blitText(surface.get(), latin, kDetailSize, detail, textTop + kNameSize + 14, error))
        return false;
    return writePngFile(surface.get(), file.string(), error);
}

}  // namespace desktop

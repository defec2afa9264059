/*
 * Paints a label's text as one textured quad per glyph. The font's page pictures are fetched first
 * into a list indexed by page number, then each placement from the font's layout becomes a quad in
 * the label's space and goes to the drawer. A missing font ends the draw, while a missing page
 * loses only its own glyphs.
 */
#include "platform/desktop/bitmap_text.h"

#include "platform/desktop/quad_painter.h"
#include "platform/desktop/scene_drawer.h"
#include "platform/engine/bitmap_font.h"
#include "platform/engine/texture.h"

namespace desktop {
namespace {

float alignFraction(engine::TextAlign align) {
    switch (align) {
        case engine::TextAlign::Left:
            return 0;
        case engine::TextAlign::Right:
            return 1;
        case engine::TextAlign::Center:
            break;
    }
    return 0.5f;
}

}  // namespace

std::string pageAssetName(const std::string& fntFile, const std::string& page) {
    // "fonts/a.fnt" with page "a_0.png" gives "fonts/a_0.png"; without a folder the page name
    // stands as it is.
    size_t slash = fntFile.find_last_of('/');
    if (slash == std::string::npos) return page;
    return fntFile.substr(0, slash + 1) + page;
}

void drawBitmapLabel(SceneDrawer& drawer, const engine::Label& label,
                     const engine::Affine& toPixels, SDL_Color color) {
    if (label.text().empty()) return;
    auto& cache = engine::TextureCache::instance();
    auto font = engine::BitmapFont::load(cache.pathFor(label.fontFile()));
    if (!font) return;
    float align = alignFraction(label.alignment());
    // The glyphs fill the label's content box from its top; a box wider than the text (a
    // measure that disagrees) shifts the lines by the alignment.
    engine::Size text = font->measure(label.text(), 1.0f);
    engine::Size box = label.contentSize();
    // A box of 100 around a text of 80 shifts centred lines by 10 and right-aligned ones by 20.
    float shiftX = (box.width - text.width) * align;

    std::vector<engine::TexturePtr> pages(font->pages().size());
    for (size_t i = 0; i < pages.size(); ++i)
        pages[i] = cache.get(pageAssetName(label.fontFile(), font->pages()[i]));

    Quad quad;
    quad.toPixels = toPixels;
    quad.color = color;
    for (const engine::GlyphPlacement& placed : font->layout(label.text(), align)) {
        const engine::BitmapGlyph* g = placed.glyph;
        if (!g || g->width <= 0 || g->height <= 0) continue;
        if (g->page < 0 || size_t(g->page) >= pages.size() || !pages[size_t(g->page)]) continue;
        const engine::TexturePtr& page = pages[size_t(g->page)];
        quad.source = {float(g->x), float(g->y), float(g->width), float(g->height)};
        quad.width = float(g->width);
        quad.height = float(g->height);
        // Placements are measured down from the block's top; node space has y up.
        float left = shiftX + placed.x;
        // With a box 40 high, a glyph 20 high placed 5 down has its bottom edge at 15.
        float bottom = box.height - placed.y - float(g->height);
        engine::Affine offset{1, 0, 0, 1, left, bottom};
        // Built afresh from the label's own transform, so offsets do not add up from glyph to
        // glyph.
        quad.toPixels = toPixels * offset;
        drawer.paintPicture(page, quad);
    }
}

}  // namespace desktop

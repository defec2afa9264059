/*
 * Walks a scene's node tree the way it is painted and reports texts a player could not read
 * properly. The walker flattens the tree into a list of pictures, labels and words drawn inside
 * pictures, each with its screen box and a layer number that rises when a full-screen or modal
 * picture begins. The check then samples points over each text and reads picture pixels from
 * cached masks to find what the text is written on, what covers it and which other texts it
 * crosses. Results are plain strings, while the items borrow node pointers, so the tree must stay
 * alive and unchanged during a check.
 */
#include "layout_check.h"

#include <SDL.h>
#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <typeinfo>

#include "platform/desktop/font_cache.h"
#include "platform/desktop/texture_pixels.h"
#include "platform/desktop/truetype_text.h"
#include "platform/engine/bitmap_font.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "ui/device_wh.h"

namespace layoutcheck {

// Decoded pixels of one picture file, row by row from the top, so pixel (x, y) is at y * w + x. A
// picture that could not be loaded stays 0 by 0, which readers treat as clear everywhere.
struct LayoutCheck::Mask {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> argb;
};

namespace {

using engine::Affine;
using engine::Rect;
using engine::Vec2;

// A picture is opaque where its alpha, times its node's opacity, reaches this; it is a ground
// a text can be written on where it reaches kGround (a translucent plate is one).
constexpr int kOpaque = 160;
// For example, a solid pixel (alpha 255) on a node of opacity 128 comes to 128: enough to be a
// ground, too little to be opaque.
constexpr int kGround = 64;
// A picture that covers this much of the screen starts a new layer.
constexpr float kFullScreen = 0.9f;
// Labels fainter than this are fading in or out and are not read.
constexpr int kReadableOpacity = 60;

// Rectangles that do not meet give a zero size, not a negative one: spans 0..10 and 15..20 give x0
// = 15, x1 = 10 and width 0, which isEmpty recognises.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return {{x0, y0}, {std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)}};
}
bool isEmpty(const Rect& r) {
    return r.size.width <= 0 || r.size.height <= 0;
}
// Shrinks by d on all four sides. A side shorter than 2 * d becomes 0, so the result counts as
// empty and callers have to handle that.
Rect inset(const Rect& r, float d) {
    return {{r.origin.x + d, r.origin.y + d},
            {std::max(0.0f, r.size.width - 2 * d), std::max(0.0f, r.size.height - 2 * d)}};
}
// An empty a is dropped, so a default Rect can start a running union without pulling the result
// towards the origin. Only a is tested, so b must not be empty.
Rect unite(const Rect& a, const Rect& b) {
    if (isEmpty(a)) return b;
    float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    float x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

// The demangler allocates its result with malloc, hence the free, which also accepts the null left
// by a failure. On failure the mangled name is used.
std::string typeName(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return out;
}

// The nearest node of the game's own classes above a node: it says which screen part put the
// text there.
std::string ownerOf(const engine::Node* node) {
    // Begins at the parent, so a text that is itself of a game class is still credited to the part
    // that contains it.
    for (node = node ? node->parent() : nullptr; node; node = node->parent()) {
        std::string name = typeName(*node);
        if (name.rfind("engine::", 0) != 0) return name;
    }
    return "the scene";
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    // Only the first 48 bytes are kept, and line breaks are written as \n so that a fault stays on
    // one line.
    for (char c : text.substr(0, 48)) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + (text.size() > 48 ? "…\"" : "\"");
}

std::string boxText(const Rect& r) {
    std::ostringstream out;
    out << "(" << std::lround(r.minX()) << "," << std::lround(r.minY()) << " "
        << std::lround(r.size.width) << "x" << std::lround(r.size.height) << ")";
    return out.str();
}

// One painted thing. For pictures and labels, order is the item's own index in the walker's list;
// for words it is the index of the picture they are drawn in. The node of a picture or of words is
// a Sprite, which the casts in the walker rely on.
struct Item {
    enum class Kind { Picture, Label, Words };
    Kind kind = Kind::Picture;
    const engine::Node* node = nullptr;
    Rect box;  // in design points, clipped to what shows
    Affine toWorld;
    int order = 0;
    int layer = 0;
    std::string text;  // a label's text; a picture's (or its words') file name
    std::string path;  // a picture's file
    int opacity = 255;
    bool light = false;       // a label drawn in a light colour
    bool trueType = false;    // a label in a TrueType font
    uint32_t ink = 0xffffff;  // a label's colour, 0xRRGGBB
};

std::string describe(const Item& item) {
    switch (item.kind) {
        case Item::Kind::Label:
            return "label " + quoted(item.text) + " of " + ownerOf(item.node) + " " +
                   boxText(item.box);
        case Item::Kind::Words:
            return "the words of picture \"" + item.text + "\" of " + ownerOf(item.node) + " " +
                   boxText(item.box);
        case Item::Kind::Picture:
            break;
    }
    return "picture \"" + item.text + "\" of " + ownerOf(item.node) + " " + boxText(item.box);
}

// Strict: a node is not its own ancestor, so callers compare the nodes themselves separately.
bool isAncestor(const engine::Node* ancestor, const engine::Node* node) {
    for (const engine::Node* n = node ? node->parent() : nullptr; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

// Undoes the sRGB curve for one channel. The mask keeps the low byte only, so callers can pass a
// shifted colour without clearing the higher channels.
float linear(uint32_t channel) {
    float c = float(channel & 0xff) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float relativeLuminance(uint32_t rgb) {
    return 0.2126f * linear(rgb >> 16) + 0.7152f * linear(rgb >> 8) + 0.0722f * linear(rgb);
}
// The WCAG contrast ratio, from 1 for equal colours to 21 for black and white. Pure red has
// luminance 0.2126, so on white it gives 1.05 / 0.2626, about 4.0, and on black 0.2626 / 0.05,
// about 5.3. The order of the arguments does not matter.
float contrast(uint32_t a, uint32_t b) {
    float la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A quick brightness from 0 to 1 on the stored channel values, without undoing the sRGB curve and
// ignoring alpha. Its results are therefore not comparable with relativeLuminance.
float luminance(uint32_t argb) {
    float r = float((argb >> 16) & 0xff), g = float((argb >> 8) & 0xff), b = float(argb & 0xff);
    return (0.2126f * r + 0.7152f * g + 0.0722f * b) / 255.0f;
}

}  // namespace

// Collects what one frame paints, in painting order.
class Walker {
public:
    Walker(LayoutCheck& check, desktop::FontCache& fonts) : check_(check), fonts_(fonts) {
        engine::Vec2 wh = DeviceWH::WH();
        screen_ = {{0, 0}, {wh.x, wh.y}};
    }

    void walk(const engine::Node& node, const Affine& parentToWorld, const Rect& clip) {
        // An invisible node hides its whole subtree.
        if (!node.isVisible()) return;
        Affine toWorld = parentToWorld * node.nodeToParentTransform();
        const auto& children = node.children();
        // A clip node paints nothing itself. It narrows the clip for its children to the upright
        // box around its own area, and nothing below it is collected once that area is empty.
        if (node.kind() == engine::Node::Kind::Clip) {
            Rect own = engine::transformRect(toWorld, {{0, 0}, node.contentSize()});
            Rect inner = intersect(clip, own);
            if (isEmpty(inner)) return;
            for (const auto& child : children) walk(*child, toWorld, inner);
            return;
        }
        // Children with a negative z order are painted before their parent and the others after
        // it. The loop stops at the first child that is not negative, so it relies on the children
        // being sorted by z order.
        size_t i = 0;
        for (; i < children.size() && children[i]->zOrder() < 0; ++i)
            walk(*children[i], toWorld, clip);
        self(node, toWorld, clip);
        for (; i < children.size(); ++i) walk(*children[i], toWorld, clip);
    }

    std::vector<Item> items;
    // Both lists are indexed by layer and must grow together. Layer 0 exists before any picture is
    // seen: it is not a dimmer, and its start of -1 matches no item. Layers only rise during the
    // walk, so the items of one layer are neighbours in the list.
    std::vector<bool> layerIsDimmer{false};
    std::vector<int> layerStart{-1};  // the item that started each layer

    // The colour of a picture at a point of the screen, alpha scaled by its node's opacity.
    uint32_t colourAt(const Item& picture, Vec2 world) {
        const auto& sprite = static_cast<const engine::Sprite&>(*picture.node);
        // The screen point is taken back into the sprite's own space, where y grows upwards, and
        // then to a texture row, which counts downwards. In a region 20 high, local y 5.5 becomes
        // 14.5 and so row 14; with flipY it stays 5.5 and reads row 5.
        Vec2 local = picture.toWorld.inverse().apply(world);
        Rect tr = sprite.textureRect();
        if (local.x < 0 || local.y < 0 || local.x >= tr.size.width || local.y >= tr.size.height)
            return 0;
        float fx = sprite.flipX() ? tr.size.width - local.x : local.x;
        float fy = sprite.flipY() ? local.y : tr.size.height - local.y;
        LayoutCheck::Mask& mask = check_.maskOf(picture.path);
        int px = int(tr.origin.x + fx), py = int(tr.origin.y + fy);
        // Points off the file's pixels are clear, which also covers a picture whose file failed to
        // load and has an empty mask.
        if (px < 0 || py < 0 || px >= mask.w || py >= mask.h) return 0;
        uint32_t argb = mask.argb[size_t(py) * size_t(mask.w) + size_t(px)];
        uint32_t alpha = ((argb >> 24) * uint32_t(picture.opacity)) / 255;
        return (alpha << 24) | (argb & 0xffffff);
    }
    bool opaqueAt(const Item& picture, Vec2 world) {
        return int(colourAt(picture, world) >> 24) >= kOpaque;
    }
    bool groundAt(const Item& picture, Vec2 world) {
        return int(colourAt(picture, world) >> 24) >= kGround;
    }
    // On the picture and, where it has a frame, inside the frame.
    bool writableAt(const Item& picture, Vec2 world) {
        // The frame's inside is given in pixels of the picture file, so the point goes through the
        // same flips as in colourAt before the test. A picture without such an entry is writable
        // wherever it is a ground.
        if (!groundAt(picture, world)) return false;
        auto inside = check_.insides_.find(picture.path);
        if (inside == check_.insides_.end()) return true;
        const auto& sprite = static_cast<const engine::Sprite&>(*picture.node);
        Vec2 local = picture.toWorld.inverse().apply(world);
        Rect tr = sprite.textureRect();
        float fx = sprite.flipX() ? tr.size.width - local.x : local.x;
        float fy = sprite.flipY() ? local.y : tr.size.height - local.y;
        return inset(inside->second, kFrameClearance)
            .contains({tr.origin.x + fx, tr.origin.y + fy});
    }

private:
    void self(const engine::Node& node, const Affine& toWorld, const Rect& clip) {
        if (node.kind() == engine::Node::Kind::Sprite) picture(node, toWorld, clip);
        if (node.kind() == engine::Node::Kind::Label) label(node, toWorld, clip);
    }

    void picture(const engine::Node& node, const Affine& toWorld, const Rect& clip) {
        const auto& sprite = static_cast<const engine::Sprite&>(node);
        if (!sprite.texture() || node.opacity() == 0) return;
        if (sprite.blendMode() == engine::BlendMode::Additive) return;  // light, never a cover
        // Passing pictures are left out completely: they neither hold nor cover a text, and words
        // drawn in them are not checked.
        if (check_.passing_.count(sprite.texture()->name()) != 0) return;
        Item item;
        item.kind = Item::Kind::Picture;
        item.node = &node;
        item.toWorld = toWorld;
        item.box = intersect(clip, engine::transformRect(toWorld, {{0, 0}, node.contentSize()}));
        if (isEmpty(item.box)) return;
        item.text = sprite.texture()->name();
        item.path = sprite.texture()->path();
        item.opacity = node.opacity();
        // Taken before the item is appended, so that order equals its index. The search for what
        // lies under or over a text depends on this.
        item.order = int(items.size());
        Rect shown = intersect(item.box, screen_);
        // A modal picture starts a layer whatever its size, and never counts as a dimmer. Other
        // pictures must fill the screen and be solid in themselves.
        if (check_.modal_.count(item.text) != 0) {
            layerIsDimmer.push_back(false);
            layerStart.push_back(item.order);
        } else if (shown.size.width * shown.size.height >=
                       kFullScreen * screen_.size.width * screen_.size.height &&
                   coversWhole(item)) {
            // A full-screen picture below opacity 230 is a dimmer: at 150 the old screen still
            // shines through and a text should not rest on it, while at 255 it is an ordinary
            // backdrop.
            layerIsDimmer.push_back(node.opacity() < 230);
            layerStart.push_back(item.order);
        }
        // The layer is set after the branch above, so a picture that starts a layer belongs to the
        // new one.
        item.layer = int(layerIsDimmer.size()) - 1;
        items.push_back(item);

        // The words drawn into the picture, where the shown part of it holds them.
        Rect tr = sprite.textureRect();
        for (const auto& word : check_.words_[item.path]) {
            Rect px = intersect(word.pixels, tr);
            if (isEmpty(px)) continue;
            // Moves the words from file pixels into the sprite's space. In a region 100 wide,
            // words at 10..30 land at 70..90 when flipped; the swap keeps x0 the smaller edge.
            float x0 = px.minX() - tr.minX(), x1 = px.maxX() - tr.minX();
            if (sprite.flipX()) {
                std::swap(x0, x1);
                x0 = tr.size.width - x0;
                x1 = tr.size.width - x1;
            }
            // File rows count downwards and the sprite's y upwards: in a region 20 high, rows
            // 4..10 become y 10..16, or stay 4..10 with flipY.
            float top = px.minY() - tr.minY(), bottom = px.maxY() - tr.minY();
            float y0 = sprite.flipY() ? top : tr.size.height - bottom;
            float y1 = sprite.flipY() ? bottom : tr.size.height - top;
            // The copy keeps the picture's order and layer. Searches that start from the order of
            // the words therefore begin at their own picture and not at the words' place in the
            // list.
            Item words = item;
            words.kind = Item::Kind::Words;
            words.box =
                intersect(clip, engine::transformRect(toWorld, {{x0, y0}, {x1 - x0, y1 - y0}}));
            if (!isEmpty(words.box) && node.opacity() >= kReadableOpacity) items.push_back(words);
        }
    }

    // A full-screen picture starts a layer only where it is solid: a mostly clear overlay of
    // the screen's size hides nothing.
    bool coversWhole(const Item& item) {
        const Rect& b = item.box;
        const Vec2 points[] = {{b.minX() + b.size.width * 0.5f, b.minY() + b.size.height * 0.5f},
                               {b.minX() + b.size.width * 0.2f, b.minY() + b.size.height * 0.2f},
                               {b.minX() + b.size.width * 0.8f, b.minY() + b.size.height * 0.8f},
                               {b.minX() + b.size.width * 0.2f, b.minY() + b.size.height * 0.8f},
                               {b.minX() + b.size.width * 0.8f, b.minY() + b.size.height * 0.2f}};
        // Opacity is set to full for this test, so a dimmer still counts as covering the screen.
        // What matters is the picture's own alpha, which must reach 200 at all five points.
        Item full = item;
        full.opacity = 255;
        for (Vec2 p : points)
            if ((colourAt(full, p) >> 24) < 200) return false;
        return true;
    }

    void label(const engine::Node& node, const Affine& toWorld, const Rect& clip) {
        const auto& label = static_cast<const engine::Label&>(node);
        if (label.text().empty() || node.opacity() < kReadableOpacity) return;
        // The box is measured from the glyphs and not from the label's content size, so empty
        // space around a text causes no faults.
        Rect ink = inkOf(label);
        if (isEmpty(ink)) return;
        Item item;
        item.kind = Item::Kind::Label;
        item.node = &node;
        item.toWorld = toWorld;
        item.box = intersect(clip, engine::transformRect(toWorld, ink));
        if (isEmpty(item.box)) return;
        item.text = label.text();
        item.opacity = node.opacity();
        item.order = int(items.size());
        item.layer = int(layerIsDimmer.size()) - 1;
        engine::Color3 c = node.color();
        item.trueType = label.fontKind() == engine::Label::FontKind::TrueType;
        // Weighted brightness on stored values: yellow (255, 255, 0) gives 0.93 and is light, pure
        // red gives 0.21 and is not. This decides which of the two ink tests in check a label
        // gets.
        item.light = (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b) / 255.0f >= 0.75f;
        item.ink = (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b);
        items.push_back(item);
    }

    // Where a label's glyphs land in its own space, as the window draws them.
    Rect inkOf(const engine::Label& label) {
        engine::Size box = label.contentSize();
        float align = label.alignment() == engine::TextAlign::Left    ? 0.0f
                      : label.alignment() == engine::TextAlign::Right ? 1.0f
                                                                      : 0.5f;
        if (label.fontKind() == engine::Label::FontKind::Bitmap) {
            auto font = engine::BitmapFont::load(
                engine::TextureCache::instance().pathFor(label.fontFile()));
            // Without the font the ink cannot be measured, so the whole content box stands in for
            // it.
            if (!font) return {{0, 0}, box};
            engine::Size text = font->measure(label.text(), 1.0f);
            // The free width is shared out by the alignment: a text 60 wide in a box of 100 starts
            // at 0, 20 or 40 for left, centre or right.
            float shiftX = (box.width - text.width) * align;
            Rect ink;
            for (const engine::GlyphPlacement& placed : font->layout(label.text(), align)) {
                const engine::BitmapGlyph* g = placed.glyph;
                if (!g || g->width <= 0 || g->height <= 0) continue;
                // Glyph positions count down from the top of the box, while the node's space
                // counts up from the bottom.
                float bottom = box.height - placed.y - float(g->height);
                ink =
                    unite(ink, {{shiftX + placed.x, bottom}, {float(g->width), float(g->height)}});
            }
            return ink;
        }
        TTF_Font* font = fonts_.get(label.fontFile(), label.fontSize());
        if (!font) return {{0, 0}, box};
        int wrap = label.box().width > 0 ? int(std::floor(label.box().width)) : 0;
        SDL_Surface* surface =
            desktop::renderTextSurface(font, label.text(), wrap, label.alignment());
        if (!surface) return {};
        // The bounds start inside out, so the first visible pixel sets all four. If x1 is still -1
        // after the scan, no pixel reached alpha 64 and the label has no ink.
        int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            // Rows are stepped by pitch, in bytes, since a surface may pad its rows.
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                if ((row[x] >> 24) < 64) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
        SDL_UnlockSurface(surface);
        float w = float(surface->w), h = float(surface->h);
        SDL_FreeSurface(surface);
        if (x1 < 0) return {};
        float left = (box.width - w) * align;
        // A label with a fixed box height has its text at the top of the box; otherwise the text
        // is centred vertically.
        float bottom = label.box().height > 0 ? box.height - h : (box.height - h) / 2;
        // The last pixel is included, hence the + 1: columns 2..9 are 8 wide. In a surface 20 high
        // with bottom 0, a last row of 15 puts the lower edge at 20 - 16 = 4.
        return {{left + float(x0), bottom + h - float(y1 + 1)},
                {float(x1 - x0 + 1), float(y1 - y0 + 1)}};
    }

    LayoutCheck& check_;
    desktop::FontCache& fonts_;
    Rect screen_;
};

LayoutCheck::LayoutCheck(const std::string& assetFolder, std::set<std::string> modalPictures,
                         std::vector<std::string> ownersOnDimmer,
                         std::set<std::string> passingPictures)
    : folder_(assetFolder),
      modal_(std::move(modalPictures)),
      onDimmer_(std::move(ownersOnDimmer)),
      passing_(std::move(passingPictures)) {
    // Each entry is a kind, a file name without spaces and a box in file pixels. Reading ends at
    // the first entry that does not fit this form, and a missing file leaves both tables empty.
    std::ifstream in(assetFolder + "/words.txt");
    std::string what, name;
    float x = 0, y = 0, w = 0, h = 0;
    while (in >> what >> name >> x >> y >> w >> h) {
        Rect box{{x, y}, {w, h}};
        // The key must be spelled exactly like the texture's path, because the walker looks
        // entries up by it. A picture may have several words entries, but a later inside entry
        // replaces an earlier one.
        if (what == "words") words_[assetFolder + "/" + name].push_back({box});
        if (what == "inside") insides_[assetFolder + "/" + name] = box;
    }
}

// Defined here, where Mask is a complete type, because destroying the owned masks needs its
// definition.
LayoutCheck::~LayoutCheck() = default;

// Loads a picture on first use and keeps it for the life of this object. A failed load is kept
// too, as an empty mask, so the file is not tried again for every sample.
LayoutCheck::Mask& LayoutCheck::maskOf(const std::string& path) {
    auto it = masks_.find(path);
    if (it != masks_.end()) return *it->second;
    auto mask = std::make_unique<Mask>();
    if (SDL_Surface* surface = desktop::loadArgbSurface(path)) {
        mask->w = surface->w;
        mask->h = surface->h;
        mask->argb.resize(size_t(surface->w) * size_t(surface->h));
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            std::copy(row, row + surface->w, mask->argb.begin() + ptrdiff_t(y) * surface->w);
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
    }
    return *masks_.emplace(path, std::move(mask)).first->second;
}

bool LayoutCheck::exempt(const engine::Node* node) const {
    // Matches any part of the owner's type name, so a listed class is found whatever namespace
    // stands before it.
    std::string owner = ownerOf(node);
    for (const std::string& name : onDimmer_)
        if (owner.find(name) != std::string::npos) return true;
    return false;
}

std::vector<std::string> LayoutCheck::check(const engine::Node& root, const std::string& where) {
    // Shared by all checks in the process, so fonts opened for one frame are ready for the next.
    static desktop::FontCache fonts;
    Walker walker(*this, fonts);
    engine::Vec2 wh = DeviceWH::WH();
    walker.walk(root, Affine{}, {{0, 0}, {wh.x, wh.y}});
    const std::vector<Item>& items = walker.items;
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) { faults.push_back(where + ": " + what); };

    if (std::getenv("GW_LAYOUT_DEBUG") && where.find(std::getenv("GW_LAYOUT_DEBUG")) == 0)
        for (const Item& item : items)
            std::fprintf(stderr, "%d L%d %s\n", item.order, item.layer, describe(item).c_str());
    std::vector<size_t> texts;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].kind != Item::Kind::Picture) texts.push_back(i);

    for (size_t t : texts) {
        const Item& text = items[t];
        // One sample a point over the text's box, shrunk by the tolerance.
        Rect inner = inset(text.box, kTolerance);
        std::vector<Vec2> samples;
        // A text too small to survive the tolerance is judged by its centre alone. Otherwise the
        // samples lie half a point inside a grid of one point: a 10 by 4 area gives 40.
        if (isEmpty(inner)) {
            samples.push_back({text.box.minX() + text.box.size.width / 2,
                               text.box.minY() + text.box.size.height / 2});
        } else {
            for (float y = inner.minY() + 0.5f; y < inner.maxY(); y += 1.0f)
                for (float x = inner.minX() + 0.5f; x < inner.maxX(); x += 1.0f)
                    samples.push_back({x, y});
        }
        Vec2 middle{text.box.minX() + text.box.size.width / 2,
                    text.box.minY() + text.box.size.height / 2};

        // The picture it is written on: the topmost one solid under its middle that holds
        // the whole text, else the topmost one solid under its middle (a small glow behind a
        // word is not what it is written on).
        const Item* host = nullptr;
        const Item* holder = nullptr;
        // Goes down from just below the text, or for words from just below their own picture.
        // Layers never fall along the list, so the first item of another layer ends the search.
        for (size_t i = size_t(text.order); i-- > 0;) {
            const Item& p = items[i];
            if (p.layer != text.layer) break;
            if (p.kind != Item::Kind::Picture || p.order >= text.order) continue;
            // The dimmer itself is no candidate. A label with nothing else beneath it ends up
            // without a host and is reported further down.
            bool isDimmer = walker.layerIsDimmer[size_t(p.layer)] &&
                            walker.layerStart[size_t(p.layer)] == int(i);
            if (isDimmer || !walker.opaqueAt(p, middle)) continue;
            if (!host) host = &p;
            // The picture holds the text when cutting the text's box to the picture takes nothing
            // away. The first picture found solid under the middle remains the fallback if none
            // does.
            const Rect held = intersect(inner, p.box);
            if (held.size.width < inner.size.width || held.size.height < inner.size.height)
                continue;
            holder = &p;
            break;
        }
        if (holder) host = holder;
        // A text whose middle is on the backdrop but a good part of it on a plate straddles
        // the plate's edge: the plate is what it is written on.
        auto fullScreen = [&](const Item& p) {
            Rect shown = intersect(p.box, {{0, 0}, {wh.x, wh.y}});
            return shown.size.width * shown.size.height >= kFullScreen * wh.x * wh.y;
        };
        if (host && fullScreen(*host)) {
            for (size_t i = size_t(text.order); i-- > 0;) {
                const Item& p = items[i];
                if (p.layer != text.layer) break;
                if (p.kind != Item::Kind::Picture || p.order >= text.order || fullScreen(p))
                    continue;
                if (isEmpty(intersect(p.box, text.box))) continue;
                size_t on = 0;
                for (Vec2 s : samples) on += walker.opaqueAt(p, s) ? 1 : 0;
                // A quarter of the samples is enough: with 40 samples, 10 on the plate make it the
                // host. The search runs from the top down, so the topmost such plate wins.
                if (on * 4 >= samples.size()) {
                    host = &p;
                    break;
                }
            }
        }
        // Only labels are reported here, since words always have their own picture under them.
        if (!host && text.kind == Item::Kind::Label && text.layer > 0 &&
            walker.layerIsDimmer[size_t(text.layer)] && !exempt(text.node)) {
            fault(describe(text) + " stands on the dimmer, on no picture of a popup");
        }
        if (host) {
            // Words on a plate or a button of their own read on it wherever it stands; words
            // drawn on a clear picture (a banner) read on what lies beneath.
            bool ownPanel = text.kind == Item::Kind::Label;
            if (text.kind == Item::Kind::Words) {
                int bare = 0;
                // For words, order leads to the picture they are drawn in. Only if that picture is
                // clear behind more than the stray points must they stay on the host like a label.
                const Item& own = items[size_t(text.order)];
                for (Vec2 s : samples) bare += walker.groundAt(own, s) ? 0 : 1;
                ownPanel = bare > kStrayPoints;
            }
            if (!fullScreen(*host) && ownPanel) {
                int off = 0;
                // A button standing on a panel's corner (the close cross) keeps its words on
                // the panel; a label must also keep clear of the frame.
                for (Vec2 s : samples) {
                    bool on = text.kind == Item::Kind::Label ? walker.writableAt(*host, s)
                                                             : walker.groundAt(*host, s);
                    off += on ? 0 : 1;
                }
                if (off > kStrayPoints)
                    fault(describe(text) + " leaves the picture it is written on, " +
                          describe(*host) + " (" + std::to_string(off) + " of " +
                          std::to_string(samples.size()) + " points off it)");
            }
            // A dark or middling ink (a red clock) gets no help from the dark edge around it:
            // it reads only by its own contrast with the ground, the only difference a
            // red-green colour-blind player sees.
            if (text.kind == Item::Kind::Label && !text.light) {
                // Averages over the points where the host is opaque; elsewhere its colour is not
                // what the player sees. With no such point there is no verdict and no division by
                // zero.
                float sum = 0;
                int counted = 0;
                for (Vec2 s : samples) {
                    uint32_t c = walker.colourAt(*host, s);
                    if ((c >> 24) < kOpaque) continue;
                    sum += contrast(c & 0xffffff, text.ink);
                    ++counted;
                }
                if (counted > 0 && sum / float(counted) < kDarkInkContrast) {
                    char ratio[16];
                    std::snprintf(ratio, sizeof ratio, "%.2f", double(sum / float(counted)));
                    fault(describe(text) + " is dark ink that contrasts only " + ratio +
                          " : 1 with " + describe(*host));
                }
            }
            // The bitmap font carries a dark edge of its own; a TrueType text in a light colour
            // has only a thin one and does not read on a light picture.
            if (text.light && text.trueType) {
                // The same averaging with plain brightness: a grey of 200 comes to 0.78 and is
                // reported, one of 128 comes to 0.50 and passes.
                float sum = 0;
                int counted = 0;
                for (Vec2 s : samples) {
                    uint32_t c = walker.colourAt(*host, s);
                    if ((c >> 24) < kOpaque) continue;
                    sum += luminance(c);
                    ++counted;
                }
                if (counted > 0 && sum / float(counted) >= 0.7f)
                    fault(describe(text) + " is light ink on a light picture, " + describe(*host));
            }
        }

        // Opaque pictures painted over it.
        std::vector<int> coveredBy(items.size(), 0);
        int covered = 0;
        for (Vec2 s : samples) {
            bool hit = false;
            // Does not stop at the first hit, so every covering picture gets its own count for the
            // report, while the sample is counted once in covered. The text's own picture and its
            // ancestors are not treated as covers.
            for (size_t i = size_t(text.order) + 1; i < items.size(); ++i) {
                const Item& p = items[i];
                if (p.layer != text.layer) break;
                if (p.kind != Item::Kind::Picture || p.node == text.node) continue;
                if (!p.box.contains(s) || isAncestor(p.node, text.node)) continue;
                if (walker.opaqueAt(p, s)) {
                    ++coveredBy[i];
                    hit = true;
                }
            }
            covered += hit ? 1 : 0;
        }
        int seen = int(samples.size()) - covered;
        // Only a partly covered text is a fault. With 40 of 40 points covered nothing is seen, and
        // the text counts as hidden on purpose.
        if (covered > kStrayPoints && seen > kStrayPoints) {
            size_t worst =
                size_t(std::max_element(coveredBy.begin(), coveredBy.end()) - coveredBy.begin());
            fault(describe(text) + " lies partly under " + describe(items[worst]) + " (" +
                  std::to_string(covered) + " of " + std::to_string(samples.size()) +
                  " points covered)");
        }
    }

    // Texts crossing each other.
    for (size_t a = 0; a < texts.size(); ++a) {
        const Item& first = items[texts[a]];
        Rect fa = inset(first.box, kTolerance);
        for (size_t b = a + 1; b < texts.size(); ++b) {
            const Item& second = items[texts[b]];
            // A later layer stands in front of the earlier ones, so only texts of the same layer
            // are compared.
            if (second.layer != first.layer) continue;
            if (first.kind == Item::Kind::Words && second.kind == Item::Kind::Words &&
                first.node == second.node)
                continue;  // the lines of one picture
            Rect both = intersect(fa, inset(second.box, kTolerance));
            if (isEmpty(both)) continue;
            // Where a picture painted between the two (the later text's own included) hides
            // the earlier one, they do not meet on screen.
            int meet = 0;
            for (float y = both.minY() + 0.5f; y < both.maxY(); y += 1.0f) {
                for (float x = both.minX() + 0.5f; x < both.maxX(); x += 1.0f) {
                    bool hidden = false;
                    // Runs up to and including second.order. When the second text is words, that
                    // is their own picture, which may hide the first text beneath it. The loop
                    // ends at the first opaque cover.
                    for (int i = first.order + 1; i <= second.order && !hidden; ++i) {
                        const Item& p = items[size_t(i)];
                        if (p.kind != Item::Kind::Picture || p.node == first.node) continue;
                        if (!p.box.contains({x, y}) || isAncestor(p.node, first.node)) continue;
                        hidden = walker.opaqueAt(p, {x, y});
                    }
                    meet += hidden ? 0 : 1;
                }
            }
            if (meet <= kStrayPoints) continue;
            fault(describe(first) + " crosses " + describe(second));
        }
    }
    return faults;
}

}  // namespace layoutcheck

/*
 * Walks a node tree and turns each visible sprite or label into a painted quad, either through an
 * SDL renderer or straight into a surface's pixels. The constructor used decides which of the two,
 * and the painting code branches on it. draw() sets the text density and the screen clip,
 * drawNode() recurses while multiplying transforms, and drawSprite() and drawLabel() fill the
 * quads. The clip is shared state that clipping nodes narrow for their children and then put back.
 * Cache clean-up comes last in draw(), once the whole tree is painted.
 */
#include "platform/desktop/scene_drawer.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/bitmap_text.h"
#include "platform/desktop/pixel_painter.h"
#include "platform/desktop/quad_painter.h"
#include "platform/desktop/texture_pixels.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace desktop {
namespace {

SDL_Color tintOf(const engine::Node& node) {
    engine::Color3 c = node.color();
    return {c.r, c.g, c.b, node.opacity()};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    // A zero-sized result is what drawClipped() tests for to skip a subtree that lies wholly
    // outside.
    if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
    return out;
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), trueType_(renderer, fonts_) {}

SceneDrawer::SceneDrawer(SDL_Surface* target)
    : target_(target), textures_(nullptr), trueType_(nullptr, fonts_) {}

void SceneDrawer::draw(const engine::Node& root, const ViewTransform& view) {
    // Density is part of the label picture's cache key, so whole steps keep a slowly resized
    // window from rasterising every text anew at each size. The small subtraction absorbs float
    // error: 1.5 becomes 2, while 2.0005 stays 2 rather than jumping to 3.
    textDensity_ = std::clamp(std::ceil(view.pixelsPerPoint - 1e-3f), 1.0f, 8.0f);
    // Nothing may spill past the design screen into a letterbox bar.
    view.screenPixels(clip_.x, clip_.y, clip_.w, clip_.h);
    setClip();
    drawNode(root, view.designToPixels());
    // The clip rectangle is renderer state that outlasts this call, so it is lifted for whatever
    // is drawn next.
    if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.sweep();
    // This advances the frame count by which unused label pictures age, so it runs once per draw.
    trueType_.endFrame();
}

void SceneDrawer::setClip() {
    // A surface target has nothing to set here, because paint() hands clip_ over with each quad.
    if (renderer_) SDL_RenderSetClipRect(renderer_, &clip_);
}

void SceneDrawer::paint(const Quad& quad) {
    if (target_)
        paintQuadPixels(target_, clip_, quad);
    else
        paintQuad(renderer_, quad);
}

// Only the picture field for the active target is filled in here; source, size, transform, colour
// and blend must already be set by the caller.
void SceneDrawer::paintPicture(const engine::TexturePtr& texture, Quad& quad) {
    if (!texture) return;
    if (target_) {
        const TexturePixels* pixels = pixelsOf(*texture);
        if (!pixels) return;
        quad.pixels = pixels->surface;
    } else {
        quad.texture = textures_.get(texture);
        if (!quad.texture) return;
    }
    paint(quad);
}

void SceneDrawer::drawNode(const engine::Node& node, const engine::Affine& parentToPixels) {
    // Returning here hides the children too, whatever their own visibility.
    if (!node.isVisible()) return;
    engine::Affine toPixels = parentToPixels * node.nodeToParentTransform();
    if (node.kind() == engine::Node::Kind::Clip) {
        drawClipped(node, toPixels);
        return;
    }
    const auto& children = node.children();
    size_t i = 0;
    // Relies on the children being sorted by z. The index carries on into the second loop, so with
    // z of -1, 0 and 2 the order is -1, the node itself, 0, 2.
    for (; i < children.size() && children[i]->zOrder() < 0; ++i) drawNode(*children[i], toPixels);
    drawSelf(node, toPixels);
    for (; i < children.size(); ++i) drawNode(*children[i], toPixels);
}

void SceneDrawer::drawSelf(const engine::Node& node, const engine::Affine& toPixels) {
    switch (node.kind()) {
        case engine::Node::Kind::Sprite:
            drawSprite(node, toPixels);
            break;
        case engine::Node::Kind::Label:
            drawLabel(node, toPixels);
            break;
        case engine::Node::Kind::Plain:
        case engine::Node::Kind::Clip:
            break;
    }
}

void SceneDrawer::drawSprite(const engine::Node& node, const engine::Affine& toPixels) {
    // The cast is unchecked and rests on drawSelf() having tested kind().
    const auto& sprite = static_cast<const engine::Sprite&>(node);
    Quad quad;
    engine::Rect r = sprite.textureRect();
    quad.source = {r.origin.x, r.origin.y, r.size.width, r.size.height};
    quad.width = sprite.contentSize().width;
    quad.height = sprite.contentSize().height;
    quad.toPixels = toPixels;
    quad.flipX = sprite.flipX();
    quad.flipY = sprite.flipY();
    quad.color = tintOf(node);
    quad.blend =
        sprite.blendMode() == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    paintPicture(sprite.texture(), quad);
}

void SceneDrawer::drawLabel(const engine::Node& node, const engine::Affine& toPixels) {
    const auto& label = static_cast<const engine::Label&>(node);
    if (label.fontKind() == engine::Label::FontKind::Bitmap) {
        drawBitmapLabel(*this, label, toPixels, tintOf(node));
        return;
    }
    // The cache inside trueType_ owns this texture or surface, so it must not be freed here.
    TrueTypeText::Picture picture = trueType_.picture(label, textDensity_);
    if (!picture.texture && !picture.surface) return;
    // Back from raster pixels to design points: 90 pixels at density 2 are 45 points.
    float width = float(picture.pixelWidth) / picture.density;
    float height = float(picture.pixelHeight) / picture.density;
    engine::Size box = label.contentSize();
    // The share of the spare width that goes to the left of the text. With a box of 100 and a text
    // of 60, left, centre and right start at 0, 20 and 40.
    float align = label.alignment() == engine::TextAlign::Left    ? 0.0f
                  : label.alignment() == engine::TextAlign::Right ? 1.0f
                                                                  : 0.5f;
    // A label with a box starts at the box's top; one sized to its text is centred on it, so a
    // measure that differs a little from the rasterised text does not shift it to one side.
    float left = (box.width - width) * align;
    // The y axis points up here, so touching the top means a larger bottom: a 16 point text in a
    // 40 point box sits at 24, or at 12 when centred.
    float bottom = label.box().height > 0 ? box.height - height : (box.height - height) / 2;
    Quad quad;
    quad.texture = picture.texture;
    quad.pixels = picture.surface;
    quad.source = {0, 0, float(picture.pixelWidth), float(picture.pixelHeight)};
    quad.width = width;
    quad.height = height;
    // The shift is applied before toPixels, in the label's own points, so it scales and turns with
    // the label.
    quad.toPixels = toPixels * engine::Affine{1, 0, 0, 1, left, bottom};
    quad.color = tintOf(node);
    paint(quad);
}

void SceneDrawer::drawClipped(const engine::Node& node, const engine::Affine& toPixels) {
    engine::Rect box = engine::transformRect(toPixels, {{0, 0}, node.contentSize()});
    // Rounds outwards so that partly covered pixels stay visible: 10.4 to 20.2 becomes x 10 and
    // width 11.
    SDL_Rect own{int(std::floor(box.minX())), int(std::floor(box.minY())),
                 int(std::ceil(box.maxX()) - std::floor(box.minX())),
                 int(std::ceil(box.maxY()) - std::floor(box.minY()))};
    SDL_Rect outer = clip_;
    // Intersecting with the outer clip means a nested clipping node can only shrink the area,
    // never widen it. The outer value is restored below, or later siblings would be cut as well.
    clip_ = intersect(outer, own);
    if (clip_.w > 0 && clip_.h > 0) {
        setClip();
        for (const auto& child : node.children()) drawNode(*child, toPixels);
    }
    clip_ = outer;
    setClip();
}

}  // namespace desktop

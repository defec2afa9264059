#pragma once

#include <SDL.h>

#include "platform/desktop/font_cache.h"
#include "platform/desktop/quad_painter.h"
#include "platform/desktop/renderer_textures.h"
#include "platform/desktop/truetype_text.h"
#include "platform/desktop/view_transform.h"
#include "platform/engine/node.h"

namespace desktop {

// Draws a scene graph through an SDL renderer (the window's) or straight into the pixels of
// an ARGB8888 surface (screenshots and software frames). Children go in ascending z (the
// engine keeps them sorted, equal z in insertion order), negative z before their parent;
// opacity and tint belong to each node alone; clipping nodes cut their subtree to their
// rectangle's box on screen.
class SceneDrawer {
public:
    explicit SceneDrawer(SDL_Renderer* renderer);
    explicit SceneDrawer(SDL_Surface* target);

    // Draws `root` on top of what the target holds; the caller clears and presents.
    void draw(const engine::Node& root, const ViewTransform& view);

    SDL_Renderer* renderer() const { return renderer_; }
    RendererTextures& textures() { return textures_; }

    // Paints one quad of `texture`'s picture on the target, inside the current clip.
    void paintPicture(const engine::TexturePtr& texture, Quad& quad);

private:
    void drawNode(const engine::Node& node, const engine::Affine& parentToPixels);
    void drawSelf(const engine::Node& node, const engine::Affine& toPixels);
    void drawSprite(const engine::Node& node, const engine::Affine& toPixels);
    void drawLabel(const engine::Node& node, const engine::Affine& toPixels);
    void drawClipped(const engine::Node& node, const engine::Affine& toPixels);
    void paint(const Quad& quad);
    void setClip();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;
    RendererTextures textures_;
    FontCache fonts_;
    TrueTypeText trueType_;
    float textDensity_ = 1;
    SDL_Rect clip_{};  // the screen, cut down by every clipping node being drawn
};

}  // namespace desktop

#pragma once

#include <SDL.h>

#include <memory>

#include "platform/desktop/scene_drawer.h"
#include "platform/desktop/view_transform.h"
#include "platform/engine/node.h"

namespace desktop {

// The window's frame painted in memory at the window's own size and shown as one texture.
// Where the renderer is SDL's software one, painting the pixels ourselves costs a fraction of
// its scaled and turned copies, and the window then shows exactly what a screenshot shows.
class PaintedFrame {
public:
    explicit PaintedFrame(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PaintedFrame();
    PaintedFrame(const PaintedFrame&) = delete;
    PaintedFrame& operator=(const PaintedFrame&) = delete;

    // Paints `scene` (nothing when null) under `view` on black, filling the renderer's whole
    // output, and copies it to the renderer.
    void show(const engine::Node* scene, const ViewTransform& view);

private:
    bool fit(int width, int height);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::unique_ptr<SceneDrawer> drawer_;
};

// True when the renderer draws with the processor anyway: SDL's software renderer, or OpenGL
// through Mesa's software rasterisers (a virtual display, a machine without a graphics
// driver). There the window's frames are painted.
bool rendererDrawsInSoftware(const SDL_RendererInfo& info);

}  // namespace desktop

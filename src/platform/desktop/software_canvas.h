#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/desktop/scene_drawer.h"

namespace desktop {

// A frame of the design screen in memory, painted straight into its pixels: screenshots and
// tests need no display. The canvas is 568 × 320 pixels times `scale`.
class SoftwareCanvas {
public:
    explicit SoftwareCanvas(int scale);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    bool ok() const { return drawer_ != nullptr; }
    const std::string& error() const { return error_; }

    // Clears to opaque black, draws the tree (nothing when null) and finishes the frame.
    void render(const engine::Node* root);
    bool savePng(const std::string& path, std::string& error) const;

    SDL_Surface* surface() const { return surface_; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // The colour at a pixel, origin top-left; opaque black outside the canvas.
    SDL_Color pixel(int x, int y) const;
    SceneDrawer& drawer() { return *drawer_; }

private:
    int scale_;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<SceneDrawer> drawer_;
    std::string error_;
};

// Draws the running scene of the director into a PNG: the headless `screenshot` line.
bool captureRunningScene(int scale, const std::string& path, std::string& error);

}  // namespace desktop

/*
 * Allocates a 32-bit surface of the scaled design size, has a SceneDrawer paint a node tree into
 * it, and gives the result out as a PNG or single pixels. When the surface cannot be made the
 * drawer stays null, so render() does nothing and savePng() passes on the stored error.
 * captureRunningScene() runs these steps once on a temporary canvas.
 */
#include "platform/desktop/software_canvas.h"

#include <SDL_image.h>

#include "platform/desktop/png_file.h"
#include "platform/engine/director.h"

namespace desktop {

// Scales below 1 count as 1; scale 2 gives 1136 × 640 pixels.
SoftwareCanvas::SoftwareCanvas(int scale) : scale_(scale < 1 ? 1 : scale) {
    int w = int(engine::kDesignWidth) * scale_, h = int(engine::kDesignHeight) * scale_;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make a frame: ") + SDL_GetError();
        return;
    }
    drawer_ = std::make_unique<SceneDrawer>(surface_);
}

SoftwareCanvas::~SoftwareCanvas() {
    // The drawer holds a plain pointer to the surface, so it goes first.
    drawer_.reset();
    if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::render(const engine::Node* root) {
    if (!drawer_) return;
    SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, 0, 0, 0, 255));
    if (root) drawer_->draw(*root, ViewTransform::forScale(scale_));
}

bool SoftwareCanvas::savePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = error_;
        return false;
    }
    return writePngFile(surface_, path, error);
}

SDL_Color SoftwareCanvas::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 255};
    // The pitch is in bytes and may exceed four times the width, so the row is found in bytes
    // before indexing whole pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c{};
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool captureRunningScene(int scale, const std::string& path, std::string& error) {
    SoftwareCanvas canvas(scale);
    if (!canvas.ok()) {
        error = canvas.error();
        return false;
    }
    canvas.render(engine::Director::instance().runningScene());
    return canvas.savePng(path, error);
}

}  // namespace desktop

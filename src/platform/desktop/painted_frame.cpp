/*
 * Paints a scene into a memory surface, uploads that to a streaming texture and copies it over the
 * renderer's output. The surface, the texture and the drawer bound to the surface are made
 * together for one size and reused until the output size changes. A separate test on the
 * renderer's name and its OpenGL rasteriser tells whether drawing happens on the processor.
 */
#include "platform/desktop/painted_frame.h"

#include <string_view>

namespace desktop {

bool rendererDrawsInSoftware(const SDL_RendererInfo& info) {
    const std::string_view name = info.name ? info.name : "";
    if (name == "software") return true;
    // The prefix also lets the OpenGL ES renderers through to the rasteriser check.
    if (!name.starts_with("opengl")) return false;
    // The renderer's context is current once it exists; its GL_RENDERER string names the
    // rasteriser.
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so there is no link dependency on OpenGL; a failed lookup counts as
    // hardware drawing.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* rasteriser = getString ? getString(kGlRenderer) : nullptr;
    if (!rasteriser) return false;
    const std::string_view text = reinterpret_cast<const char*>(rasteriser);
    for (std::string_view software : {"llvmpipe", "softpipe", "swrast"})
        if (text.find(software) != std::string_view::npos) return true;
    return false;
}

PaintedFrame::~PaintedFrame() {
    // The drawer was built on the surface, so it goes before the surface is freed.
    drawer_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool PaintedFrame::fit(int width, int height) {
    // After a failed texture the surface remains, so the same size answers false without another
    // attempt; a failed surface is tried again on the next frame.
    if (surface_ && surface_->w == width && surface_->h == height) return texture_ != nullptr;
    drawer_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
    texture_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return false;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    if (!texture_) return false;
    // The frame replaces whatever the target held, letterbox bars included.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    drawer_ = std::make_unique<SceneDrawer>(surface_);
    return true;
}

void PaintedFrame::show(const engine::Node* scene, const ViewTransform& view) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (width <= 0 || height <= 0 || !fit(width, height)) return;
    // The surface keeps the previous frame's pixels, so it is cleared even when there is no scene.
    SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, 0, 0, 0, 255));
    if (scene) drawer_->draw(*scene, view);
    SDL_UpdateTexture(texture_, nullptr, surface_->pixels, surface_->pitch);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace desktop

#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/view_transform.h"

namespace desktop {

// Draws the plain panels and text of the host's overlays, in view coordinates (design
// points, origin top-left), at the window's pixel density.
class OverlayPainter {
public:
    explicit OverlayPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~OverlayPainter();
    OverlayPainter(const OverlayPainter&) = delete;
    OverlayPainter& operator=(const OverlayPainter&) = delete;

    // The frame about to be drawn shows the design screen here.
    void setView(const ViewTransform& view) { view_ = view; }

    void fill(float x, float y, float w, float h, SDL_Color color);
    void frame(float x, float y, float w, float h, SDL_Color color);
    // Text of `size` points with its top-left corner at (x, y); centred on x when asked.
    void text(const std::string& text, float x, float y, float size, SDL_Color color,
              bool centred = false);
    // A grey picture (a byte a pixel, rows packed) as large as fits the box, centred in it.
    void greyPicture(const std::vector<uint8_t>& pixels, int width, int height, float x, float y,
                     float boxWidth, float boxHeight);

private:
    SDL_Rect pixels(float x, float y, float w, float h) const;
    TTF_Font* font(float size);

    SDL_Renderer* renderer_;
    ViewTransform view_;
    TTF_Font* font_ = nullptr;
    int fontPixels_ = 0;
};

// A modal panel over the game. While one is open the game gets no input.
class Overlay {
public:
    virtual ~Overlay() = default;
    // Takes one event; false once the overlay has given its answer and should close.
    virtual bool handle(const SDL_Event& event, const ViewTransform& view) = 0;
    virtual void draw(OverlayPainter& painter) = 0;
    // The window closes while the overlay is open: give the "closed" answer.
    virtual void abandon() = 0;
    // Called between events, once a loop: false once the overlay has answered by itself
    // (a live camera read a code). `redraw` is set when what it shows has changed.
    virtual bool update(bool& redraw) {
        redraw = false;
        return true;
    }
};

// The overlay font: the game's own TrueType fonts when the assets have them, else a
// system font; null when none opens.
std::string overlayFontPath();

}  // namespace desktop

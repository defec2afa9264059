#pragma once

// A small RGBA raster with anti-aliased shape filling, enough to draw simple game art.
// Coordinates are pixels with y growing downwards, as in the saved picture.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

Rgba rgb(uint32_t hex, uint8_t alpha = 255);
// "3fa34d" or "3fa34d80"; the fallback when the text is not a colour.
Rgba parseColor(const std::string& text, Rgba fallback);
Rgba mix(Rgba a, Rgba b, float t);
Rgba lighter(Rgba c, float amount);  // towards white
Rgba darker(Rgba c, float amount);   // towards black
Rgba withAlpha(Rgba c, uint8_t alpha);
Rgba shiftHue(Rgba c, float degrees);

struct Point {
    float x = 0, y = 0;
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }  // 0xAARRGGBB
    Rgba at(int x, int y) const;

    // Source-over blend of one pixel, weighted by coverage 0..1.
    void blend(int x, int y, Rgba c, float coverage = 1.0f);
    void clear(Rgba c = {0, 0, 0, 0});

    // Fills where inside(x, y) holds within [x0, x1) × [y0, y1), 4 samples a pixel.
    void fillShape(float x0, float y0, float x1, float y1,
                   const std::function<bool(float, float)>& inside, Rgba c);

    void fillRect(float x, float y, float w, float h, Rgba c);
    void fillRoundRect(float x, float y, float w, float h, float radius, Rgba c);
    void strokeRoundRect(float x, float y, float w, float h, float radius, float thickness, Rgba c);
    void fillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void strokeEllipse(float cx, float cy, float rx, float ry, float thickness, Rgba c);
    void line(float x0, float y0, float x1, float y1, float thickness, Rgba c);
    void polyline(const std::vector<Point>& points, float thickness, Rgba c);
    void fillPolygon(const std::vector<Point>& points, Rgba c);
    // Ring sector between radii r0 and r1, angles in degrees (0 = +x, counter-clockwise on
    // screen, i.e. towards negative y).
    void fillArc(float cx, float cy, float r0, float r1, float fromDeg, float toDeg, Rgba c);
    void fillStar(float cx, float cy, float outer, float inner, int points, float rotationDeg,
                  Rgba c);
    // Soft disc: full colour at the centre fading to nothing at the radius.
    void fillGlow(float cx, float cy, float radius, Rgba c, float falloff = 1.5f);
    // The same over an ellipse: a glow sized to its picture fades out before every edge
    // instead of being cut off there.
    void fillGlowEllipse(float cx, float cy, float rx, float ry, Rgba c, float falloff = 1.5f);
    void verticalGradient(float x, float y, float w, float h, Rgba top, Rgba bottom);

    // Draws another canvas scaled, rotated (degrees, clockwise on screen) about its pivot,
    // with that pivot landing at (x, y). Bilinear sampling.
    void drawCanvas(const Canvas& source, float x, float y, float pivotX, float pivotY,
                    float rotationDeg = 0, float scaleX = 1, float scaleY = 1, float opacity = 1);

    // Adds a border of the given colour around every visible pixel (readability on any
    // background).
    void outline(Rgba c, int thickness = 1);
    // Moves every visible pixel's colour towards c by amount, keeping alpha.
    void tint(Rgba c, float amount);
    // Mirrors left to right.
    void flipHorizontal();

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

std::vector<Point> starPoints(float cx, float cy, float outer, float inner, int points,
                              float rotationDeg);

}  // namespace assetgen

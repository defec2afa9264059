/*
 * Software drawing onto a 32-bit pixel buffer, with the origin at the top left and y growing
 * downwards. Most shapes reduce to an inside test that fillShape samples within a bounding box;
 * rectangles, glows and copied canvases work out their own coverage. All of them end in blend,
 * which clips to the canvas and mixes the colour over what is there, so drawing order matters.
 * Colours are stored without premultiplied alpha, and a pixel value of 0 is fully transparent.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265358979f;

// Alpha takes the top byte, then red, green and blue: opaque red is 0xFFFF0000. outline reads
// alpha straight from the top byte, so this order must stay in step with unpack and with it.
uint32_t pack(Rgba c) {
    return (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
}

Rgba unpack(uint32_t v) {
    return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), uint8_t(v >> 24)};
}

// Clamping first means the added half rounds to nearest without wrapping: 127.5 gives 128, and
// 255.5 is cut back to 255.
uint8_t clampByte(float v) {
    return uint8_t(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

// Projects the point onto the segment and holds t within 0 to 1, so beyond an end the distance is
// to that end point. For (5, 3) and a segment from (0, 0) to (10, 0), t is 0.5 and the distance 3.
// A segment of zero length uses t = 0 and acts as a point.
float distanceToSegment(float px, float py, float x0, float y0, float x1, float y1) {
    float dx = x1 - x0, dy = y1 - y0;
    float lengthSq = dx * dx + dy * dy;
    float t =
        lengthSq > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / lengthSq, 0.0f, 1.0f) : 0.0f;
    float qx = x0 + t * dx - px, qy = y0 + t * dy - py;
    return std::sqrt(qx * qx + qy * qy);
}

// Finds the nearest point of the inner rectangle spanned by the corner centres and compares the
// distance with r. A negative width or height always fails the first test, which strokeRoundRect
// relies on.
bool insideRoundRect(float px, float py, float x, float y, float w, float h, float r) {
    if (px < x || py < y || px > x + w || py > y + h) return false;
    // Half the shorter side is the largest radius that fits; beyond it the clamps below would get
    // a lower bound above their upper one.
    r = std::min(r, std::min(w, h) / 2);
    float cx = std::clamp(px, x + r, x + w - r);
    float cy = std::clamp(py, y + r, y + h - r);
    float dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r * r;
}

bool insideEllipse(float px, float py, float cx, float cy, float rx, float ry) {
    // Guards the divisions, and lets strokeEllipse treat a vanished inner ellipse as no hole.
    if (rx <= 0 || ry <= 0) return false;
    float dx = (px - cx) / rx, dy = (py - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

// Even-odd rule: counts the edges crossed by a ray running right from the point, so areas that
// overlap twice are left empty.
bool insidePolygon(float px, float py, const std::vector<Point>& pts) {
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        // True only for an edge with one end above the ray and one not. Horizontal edges drop out,
        // so the division cannot be by zero, and a vertex shared by two edges is not counted
        // twice.
        if ((pts[i].y > py) != (pts[j].y > py) &&
            px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace

Rgba rgb(uint32_t hex, uint8_t alpha) {
    return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), alpha};
}

// Accepts exactly six hex digits (red, green, blue) or eight (alpha last), in either case and
// without a prefix. "ff800040" gives 255, 128, 0 with alpha 64. Any other length or character
// returns the fallback.
Rgba parseColor(const std::string& text, Rgba fallback) {
    if (text.size() != 6 && text.size() != 8) return fallback;
    uint32_t value = 0;
    for (char ch : text) {
        int digit = (ch >= '0' && ch <= '9')   ? ch - '0'
                    : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                    : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                               : -1;
        if (digit < 0) return fallback;
        value = value * 16 + uint32_t(digit);
    }
    if (text.size() == 6) return rgb(value);
    return {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

// Alpha is interpolated along with the colour. With t = 0.25, channels 100 and 200 give 125; a t
// outside 0 to 1 extrapolates until clampByte stops it.
Rgba mix(Rgba a, Rgba b, float t) {
    auto lerp = [t](uint8_t x, uint8_t y) {
        return clampByte(float(x) + (float(y) - float(x)) * t);
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Rgba lighter(Rgba c, float amount) {
    // White takes the alpha of c, so the mix changes the colour but not the transparency.
    Rgba white{255, 255, 255, c.a};
    return mix(c, white, amount);
}

Rgba darker(Rgba c, float amount) {
    Rgba black{0, 0, 0, c.a};
    return mix(c, black, amount);
}

Rgba withAlpha(Rgba c, uint8_t alpha) {
    c.a = alpha;
    return c;
}

Rgba shiftHue(Rgba c, float degrees) {
    // Rotation about the grey axis keeps lightness roughly constant.
    float angle = degrees * kPi / 180.0f;
    float cosA = std::cos(angle), sinA = std::sin(angle);
    // The three weights in each row below add up to 1, so greys stay as they are. At 120 degrees k
    // and s are both 0.5, which moves red fully into green, green into blue and blue into red.
    float k = (1 - cosA) / 3.0f, s = std::sqrt(1.0f / 3.0f) * sinA;
    float r = c.r, g = c.g, b = c.b;
    float nr = r * (cosA + k) + g * (k - s) + b * (k + s);
    float ng = r * (k + s) + g * (cosA + k) + b * (k - s);
    float nb = r * (k - s) + g * (k + s) + b * (cosA + k);
    return {clampByte(nr), clampByte(ng), clampByte(nb), c.a};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), 0) {}

// Reading outside the canvas gives transparent rather than failing; drawCanvas depends on this
// when it samples past the edge of its source.
Rgba Canvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    return unpack(pixels_[size_t(y) * size_t(width_) + size_t(x)]);
}

// Source-over blending, with coverage scaling the source alpha. Opaque red at coverage 0.5 on an
// empty pixel gives sa = oa = 0.5: red stays 255 and alpha becomes 128.
void Canvas::blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    uint32_t& slot = pixels_[size_t(y) * size_t(width_) + size_t(x)];
    Rgba d = unpack(slot);
    float sa = float(c.a) / 255.0f * std::min(coverage, 1.0f);
    float da = float(d.a) / 255.0f;
    float oa = sa + da * (1 - sa);
    // Nothing visible results, and the division by oa below would be by zero.
    if (oa <= 0) {
        slot = 0;
        return;
    }
    auto channel = [&](uint8_t s, uint8_t dc) {
        return clampByte((float(s) * sa + float(dc) * da * (1 - sa)) / oa);
    };
    slot = pack({channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), clampByte(oa * 255)});
}

// Replaces every pixel, alpha included, instead of blending.
void Canvas::clear(Rgba c) {
    std::fill(pixels_.begin(), pixels_.end(), pack(c));
}

// Tests four points in each pixel and blends with the share that hit, so three hits give coverage
// 0.75. The box only limits the work, but a shape reaching well beyond it is cut off. Each pixel
// is blended at most once per call.
void Canvas::fillShape(float x0, float y0, float x1, float y1,
                       const std::function<bool(float, float)>& inside, Rgba c) {
    int ix0 = std::max(0, int(std::floor(x0)) - 1), iy0 = std::max(0, int(std::floor(y0)) - 1);
    int ix1 = std::min(width_, int(std::ceil(x1)) + 1),
        iy1 = std::min(height_, int(std::ceil(y1)) + 1);
    static constexpr float kOffsets[4][2] = {
        {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    for (int y = iy0; y < iy1; ++y) {
        for (int x = ix0; x < ix1; ++x) {
            int hits = 0;
            for (const auto& o : kOffsets) hits += inside(float(x) + o[0], float(y) + o[1]) ? 1 : 0;
            if (hits) blend(x, y, c, float(hits) / 4.0f);
        }
    }
}

void Canvas::fillRect(float x, float y, float w, float h, Rgba c) {
    // Exact area coverage: large fills (backgrounds) stay cheap.
    int ix0 = std::max(0, int(std::floor(x))), ix1 = std::min(width_, int(std::ceil(x + w)));
    int iy0 = std::max(0, int(std::floor(y))), iy1 = std::min(height_, int(std::ceil(y + h)));
    for (int py = iy0; py < iy1; ++py) {
        // Height of the overlap between this pixel row and the rectangle; cx is the same across.
        // With x = 1.5 and w = 2, pixels 1, 2 and 3 get widths 0.5, 1 and 0.5.
        float cy = std::min(float(py + 1), y + h) - std::max(float(py), y);
        for (int px = ix0; px < ix1; ++px) {
            float cx = std::min(float(px + 1), x + w) - std::max(float(px), x);
            blend(px, py, c, cx * cy);
        }
    }
}

void Canvas::fillRoundRect(float x, float y, float w, float h, float radius, Rgba c) {
    fillShape(
        x, y, x + w, y + h,
        [=](float px, float py) { return insideRoundRect(px, py, x, y, w, h, radius); }, c);
}

void Canvas::strokeRoundRect(float x, float y, float w, float h, float radius, float t, Rgba c) {
    fillShape(
        x, y, x + w, y + h,
        [=](float px, float py) {
            // The stroke lies inside the given rectangle. The inner radius shrinks by t to keep
            // the band even around corners, and once t exceeds half a side the inner shape is
            // empty and the result is solid.
            return insideRoundRect(px, py, x, y, w, h, radius) &&
                   !insideRoundRect(px, py, x + t, y + t, w - 2 * t, h - 2 * t,
                                    std::max(0.0f, radius - t));
        },
        c);
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    fillShape(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [=](float px, float py) { return insideEllipse(px, py, cx, cy, rx, ry); }, c);
}

void Canvas::strokeEllipse(float cx, float cy, float rx, float ry, float t, Rgba c) {
    fillShape(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [=](float px, float py) {
            // The band grows inwards; when t reaches either radius there is no hole left.
            return insideEllipse(px, py, cx, cy, rx, ry) &&
                   !insideEllipse(px, py, cx, cy, rx - t, ry - t);
        },
        c);
}

// Every point within half the thickness of the segment is filled, so the ends are round and reach
// r beyond the end points. The box is widened to match.
void Canvas::line(float x0, float y0, float x1, float y1, float thickness, Rgba c) {
    float r = thickness / 2;
    fillShape(
        std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
        [=](float px, float py) { return distanceToSegment(px, py, x0, y0, x1, y1) <= r; }, c);
}

void Canvas::polyline(const std::vector<Point>& points, float thickness, Rgba c) {
    if (points.size() < 2) return;
    float r = thickness / 2;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // All segments share one inside test. Drawing them one by one would blend a translucent colour
    // twice where they meet.
    fillShape(
        minX - r, minY - r, maxX + r, maxY + r,
        [&](float px, float py) {
            for (size_t i = 1; i < points.size(); ++i) {
                if (distanceToSegment(px, py, points[i - 1].x, points[i - 1].y, points[i].x,
                                      points[i].y) <= r) {
                    return true;
                }
            }
            return false;
        },
        c);
}

void Canvas::fillPolygon(const std::vector<Point>& points, Rgba c) {
    // Fewer than three points enclose no area, and an empty list has no points[0] to read.
    if (points.size() < 3) return;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    fillShape(
        minX, minY, maxX, maxY, [&](float px, float py) { return insidePolygon(px, py, points); },
        c);
}

// Fills a ring sector between radii r0 and r1; r0 = 0 gives a pie slice. Angles are in degrees,
// counterclockwise from the right. toDeg must not be below fromDeg: an arc across zero is written
// 350 to 370, as 350 to 10 has a negative span and draws nothing.
void Canvas::fillArc(float cx, float cy, float r0, float r1, float fromDeg, float toDeg, Rgba c) {
    float span = toDeg - fromDeg;
    fillShape(
        cx - r1, cy - r1, cx + r1, cy + r1,
        [=](float px, float py) {
            // dy is flipped because y grows downwards while the angles grow counterclockwise.
            float dx = px - cx, dy = cy - py;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d < r0 || d > r1) return false;
            float angle = std::atan2(dy, dx) * 180.0f / kPi;
            // Angle measured from the start of the arc; adding 720 keeps the fmod argument
            // positive for the usual starts. For an arc from 350 to 370, a point at 5 degrees
            // gives 375, then 15, which is within the span of 20.
            float rel = std::fmod(angle - fromDeg + 720.0f, 360.0f);
            return rel <= span;
        },
        c);
}

std::vector<Point> starPoints(float cx, float cy, float outer, float inner, int points,
                              float rotationDeg) {
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        // Outer and inner corners alternate in equal steps, 36 degrees apart for five points. The
        // -90 turns the first outer corner straight up.
        float a = (rotationDeg - 90.0f + 180.0f * float(i) / float(points)) * kPi / 180.0f;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

void Canvas::fillStar(float cx, float cy, float outer, float inner, int points, float rot, Rgba c) {
    fillPolygon(starPoints(cx, cy, outer, inner, points, rot), c);
}

void Canvas::fillGlow(float cx, float cy, float radius, Rgba c, float falloff) {
    int x0 = std::max(0, int(cx - radius)), x1 = std::min(width_, int(cx + radius) + 1);
    int y0 = std::max(0, int(cy - radius)), y1 = std::min(height_, int(cy + radius) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy) / radius;
            if (d >= 1) continue;
            // Fades from the centre to nothing at the radius: at half the radius, a falloff of 2
            // gives coverage 0.25. A larger falloff gathers the light towards the centre.
            blend(x, y, c, std::pow(1 - d, falloff));
        }
    }
}

void Canvas::fillGlowEllipse(float cx, float cy, float rx, float ry, Rgba c, float falloff) {
    if (rx <= 0 || ry <= 0) return;
    int x0 = std::max(0, int(cx - rx)), x1 = std::min(width_, int(cx + rx) + 1);
    int y0 = std::max(0, int(cy - ry)), y1 = std::min(height_, int(cy + ry) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Offsets are measured in radii, so d reaches 1 on the ellipse's edge in every
            // direction.
            float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1) continue;
            blend(x, y, c, std::pow(1 - d, falloff));
        }
    }
}

void Canvas::verticalGradient(float x, float y, float w, float h, Rgba top, Rgba bottom) {
    int y0 = std::max(0, int(y)), y1 = std::min(height_, int(y + h));
    for (int py = y0; py < y1; ++py) {
        // The first row gets the top colour and the last the bottom one: with y = 0 and h = 5, t
        // runs 0, 0.25, 0.5, 0.75, 1. A height of 1 or less would divide by zero or less, so it
        // takes the top colour. A fractional y can put t below 0, hence the clamp.
        float t = h > 1 ? (float(py) - y) / (h - 1) : 0;
        fillRect(x, float(py), w, 1, mix(top, bottom, std::clamp(t, 0.0f, 1.0f)));
    }
}

// Draws src scaled, then rotated about its pivot, with the pivot landing on (x, y). It walks the
// target pixels and maps each back into the source, which leaves no gaps when enlarging. A
// negative scale mirrors; neither scale may be zero, since the mapping divides by both.
void Canvas::drawCanvas(const Canvas& src, float x, float y, float pivotX, float pivotY,
                        float rotationDeg, float scaleX, float scaleY, float opacity) {
    float a = rotationDeg * kPi / 180.0f;
    float cosA = std::cos(a), sinA = std::sin(a);
    // Bounding box of the transformed source.
    float corners[4][2] = {{0, 0},
                           {float(src.width_), 0},
                           {0, float(src.height_)},
                           {float(src.width_), float(src.height_)}};
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (auto& c : corners) {
        float lx = (c[0] - pivotX) * scaleX, ly = (c[1] - pivotY) * scaleY;
        float wx = x + lx * cosA - ly * sinA, wy = y + lx * sinA + ly * cosA;
        minX = std::min(minX, wx), maxX = std::max(maxX, wx);
        minY = std::min(minY, wy), maxY = std::max(maxY, wy);
    }
    int ix0 = std::max(0, int(std::floor(minX))), ix1 = std::min(width_, int(std::ceil(maxX)));
    int iy0 = std::max(0, int(std::floor(minY))), iy1 = std::min(height_, int(std::ceil(maxY)));
    for (int py = iy0; py < iy1; ++py) {
        for (int px = ix0; px < ix1; ++px) {
            float dx = float(px) + 0.5f - x, dy = float(py) + 0.5f - y;
            // Undoes the rotation, then the scale. The half pixels line up pixel centres: at scale
            // 2 with no rotation and x and pivot at 0, target pixel 3 maps to 3.5 / 2 - 0.5 =
            // 1.25, a quarter of the way from source pixel 1 to 2.
            float sx = (dx * cosA + dy * sinA) / scaleX + pivotX - 0.5f;
            float sy = (-dx * sinA + dy * cosA) / scaleY + pivotY - 0.5f;
            int fx = int(std::floor(sx)), fy = int(std::floor(sy));
            float tx = sx - float(fx), ty = sy - float(fy);
            // Premultiplied bilinear sampling so transparent neighbours do not darken edges.
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                // The two bits of k select the four neighbours: the low bit steps right, the high
                // bit steps down.
                int ox = k & 1, oy = k >> 1;
                float weight = (ox ? tx : 1 - tx) * (oy ? ty : 1 - ty);
                Rgba s = src.at(fx + ox, fy + oy);
                float alpha = float(s.a) * weight;
                acc[0] += float(s.r) * alpha, acc[1] += float(s.g) * alpha;
                acc[2] += float(s.b) * alpha, acc[3] += alpha;
            }
            // Skips samples that are practically transparent, which also keeps the divisions below
            // away from zero.
            if (acc[3] <= 0.5f) continue;
            Rgba out{clampByte(acc[0] / acc[3]), clampByte(acc[1] / acc[3]),
                     clampByte(acc[2] / acc[3]), clampByte(acc[3] * opacity)};
            blend(px, py, out);
        }
    }
}

void Canvas::outline(Rgba c, int thickness) {
    // A copy, because pixels_ is overwritten further down while the original is still being read.
    std::vector<uint32_t> original = pixels_;
    auto alphaAt = [&](int x, int y) -> uint8_t {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
        return uint8_t(original[size_t(y) * size_t(width_) + size_t(x)] >> 24);
    };
    Canvas border(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Pixels at least half opaque count as part of the picture and get no border beneath
            // them.
            if (alphaAt(x, y) >= 128) continue;
            uint8_t strongest = 0;
            for (int dy = -thickness; dy <= thickness; ++dy) {
                for (int dx = -thickness; dx <= thickness; ++dx) {
                    // The extra thickness rounds the disc outwards: for 1 the limit is 2, so
                    // diagonal neighbours count; for 2 it is 6, which takes in (2, 1) but not (2,
                    // 2).
                    if (dx * dx + dy * dy > thickness * thickness + thickness) continue;
                    strongest = std::max(strongest, alphaAt(x + dx, y + dy));
                }
            }
            if (strongest) border.blend(x, y, c, float(strongest) / 255.0f);
        }
    }
    // The border goes underneath the picture.
    for (size_t i = 0; i < pixels_.size(); ++i) {
        Rgba top = unpack(original[i]);
        pixels_[i] = border.pixels_[i];
        // Blending the picture back over the border lets the border colour show through its soft
        // edges.
        if (top.a) blend(int(i % size_t(width_)), int(i / size_t(width_)), top);
    }
}

void Canvas::tint(Rgba c, float amount) {
    for (auto& p : pixels_) {
        Rgba v = unpack(p);
        // Fully transparent pixels stay as they are, so an empty background is not coloured.
        if (!v.a) continue;
        // The tint's own alpha is ignored: it takes the pixel's, and amount alone sets the
        // strength.
        Rgba t = mix(v, withAlpha(c, v.a), amount);
        t.a = v.a;
        p = pack(t);
    }
}

void Canvas::flipHorizontal() {
    for (int y = 0; y < height_; ++y) {
        // Widened before multiplying, so the row offset is not computed in int.
        auto row = pixels_.begin() + std::ptrdiff_t(y) * width_;
        std::reverse(row, row + width_);
    }
}

}  // namespace assetgen

#include "platform/desktop/pixel_painter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace desktop {
namespace {

// Tint and opacity as SDL applies them to each texel before blending.
struct Modulation {
    uint32_t r = 255, g = 255, b = 255, a = 255;
    bool tinted = false;  // a colour other than white
    bool any() const { return (r & g & b & a) != 255; }
};

// x / 255 rounded down, exact for 0 <= x <= 65534, in each 16-bit lane of 0x00XX00YY-packed
// products (two channels at once: no lane can carry into the next).
constexpr uint32_t kLanes = 0x00ff00ff;
inline uint32_t divide255(uint32_t lanes) {
    return ((lanes + ((lanes >> 8) & kLanes) + 0x00010001u) >> 8) & kLanes;
}

// One texel onto one pixel, channel for channel as SDL's blitters compute it: the texel
// tinted and faded, premultiplied by its alpha, then covering the pixel by that alpha or
// added to it. A factor of 255 / 255 leaves a value as it is, so an opaque, untinted texel
// comes out unchanged.
template <bool kAdditive>
inline uint32_t blendPixel(uint32_t pixel, uint32_t texel, const Modulation& m) {
    uint32_t sa = texel >> 24;
    uint32_t rb = texel & kLanes, g = (texel >> 8) & 255;
    if (m.tinted) {
        rb = (divide255((rb >> 16) * m.r) << 16) | divide255((rb & 255) * m.b);
        g = divide255(g * m.g);
    }
    sa = divide255(sa * m.a);
    if (sa == 0) return pixel;
    rb = divide255(rb * sa);
    g = divide255(g * sa);
    const uint32_t d = pixel;
    if constexpr (kAdditive) {
        // Both lanes at most 510: a lane past 255 saturates.
        uint32_t sum = rb + (d & kLanes);
        sum = (sum | (((sum >> 8) & 0x00010001u) * 255)) & kLanes;
        uint32_t green = std::min<uint32_t>(g + ((d >> 8) & 255), 255);
        return (d & 0xff000000u) | sum | (green << 8);
    } else {
        const uint32_t keep = 255 - sa;
        uint32_t outRb = rb + divide255((d & kLanes) * keep);
        uint32_t outAg = ((sa << 16) | g) + divide255(((d >> 8) & kLanes) * keep);
        return (outAg << 8) | outRb;
    }
}

#if defined(__SSE2__)
// The same arithmetic on four pixels at once, each channel in a 16-bit lane.
inline __m128i divide255(__m128i x) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

template <bool kAdditive>
inline __m128i blendTwo(__m128i pixels, __m128i texels, __m128i modulation) {
    // Lanes per pixel: blue, green, red, alpha.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    texels = divide255(_mm_mullo_epi16(texels, modulation));
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(texels, 0xff), 0xff);
    // Colours times alpha; the alpha lane times 255 keeps alpha itself.
    __m128i factor = _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha),
                                  _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
    __m128i source = divide255(_mm_mullo_epi16(texels, factor));
    if constexpr (kAdditive) {
        __m128i sum = _mm_min_epi16(_mm_add_epi16(source, pixels), _mm_set1_epi16(255));
        return _mm_or_si128(_mm_andnot_si128(alphaLanes, sum), _mm_and_si128(alphaLanes, pixels));
    } else {
        __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
        return _mm_add_epi16(source, divide255(_mm_mullo_epi16(pixels, keep)));
    }
}
#endif

// A row of texels onto a row of pixels. kPlain: no tint, full opacity, normal blending,
// where runs of opaque texels are copied and clear ones skipped.
template <bool kPlain, bool kAdditive>
void blendSpan(uint32_t* pixels, const uint32_t* texels, int count, const Modulation& m) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i modulation = _mm_set_epi16(short(m.a), short(m.r), short(m.g), short(m.b),
                                             short(m.a), short(m.r), short(m.g), short(m.b));
    for (; i + 4 <= count; i += 4) {
        __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
        if constexpr (kPlain) {
            // Alpha bytes compared with 255 and with 0, four pixels at a time.
            int opaque = _mm_movemask_epi8(_mm_cmpeq_epi8(source, _mm_set1_epi8(-1))) & 0x8888;
            if (opaque == 0x8888) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), source);
                continue;
            }
            int clear = _mm_movemask_epi8(_mm_cmpeq_epi8(source, zero)) & 0x8888;
            if (clear == 0x8888) continue;
        }
        __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        __m128i low = blendTwo<kAdditive>(_mm_unpacklo_epi8(target, zero),
                                          _mm_unpacklo_epi8(source, zero), modulation);
        __m128i high = blendTwo<kAdditive>(_mm_unpackhi_epi8(target, zero),
                                           _mm_unpackhi_epi8(source, zero), modulation);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) {
        if constexpr (kPlain) {
            uint32_t alpha = texels[i] >> 24;
            if (alpha == 255) {
                pixels[i] = texels[i];
                continue;
            }
            if (alpha == 0) continue;
        }
        pixels[i] = blendPixel<kAdditive>(pixels[i], texels[i], m);
    }
}

// Rows are gathered into this many texels at a time before they are blended.
constexpr int kSpan = 256;

uint32_t* rowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + ptrdiff_t(y) * s->pitch);
}

const uint32_t* rowOf(const SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                             ptrdiff_t(y) * s->pitch);
}

// The part of the picture a quad shows, in whole texels inside the picture.
struct SourceRect {
    int x = 0, y = 0, w = 0, h = 0;
};

SourceRect sourceOf(const Quad& q) {
    SourceRect s{int(std::lround(q.source.x)), int(std::lround(q.source.y)),
                 int(std::lround(q.source.w)), int(std::lround(q.source.h))};
    // A rectangle reaching past the picture shows only the part that exists.
    int x1 = std::min(s.x + s.w, q.pixels->w), y1 = std::min(s.y + s.h, q.pixels->h);
    s.x = std::max(s.x, 0);
    s.y = std::max(s.y, 0);
    s.w = x1 - s.x;
    s.h = y1 - s.y;
    return s;
}

// An upright picture: SDL's renderer truncates the corner and the size to whole pixels and
// picks for pixel i of n the texel (i + 1/2) · w / n in 16.16 fixed point.
template <bool kPlain, bool kAdditive>
void paintUpright(SDL_Surface* target, const SDL_Rect& clip, const Quad& q,
                  const SourceRect& source, const Modulation& modulation) {
    // Copies, so the compiler need not reload them after every pixel written.
    const SourceRect src = source;
    const Modulation m = modulation;
    const bool flipX = q.flipX;
    engine::Vec2 topLeft = q.toPixels.apply({0, q.height});
    const int x0 = int(topLeft.x), y0 = int(topLeft.y);
    const int w = int(q.toPixels.a * q.width), h = int(-q.toPixels.d * q.height);
    if (w <= 0 || h <= 0) return;
    const int left = std::max(x0, clip.x), right = std::min(x0 + w, clip.x + clip.w);
    const int top = std::max(y0, clip.y), bottom = std::min(y0 + h, clip.y + clip.h);
    if (left >= right || top >= bottom) return;
    const uint32_t stepX = (uint32_t(src.w) << 16) / uint32_t(w);
    const uint32_t stepY = (uint32_t(src.h) << 16) / uint32_t(h);
    const uint32_t startX = stepX / 2 + uint32_t(left - x0) * stepX;
    uint32_t span[kSpan];
    for (int y = top; y < bottom; ++y) {
        int ty = int((stepY / 2 + uint32_t(y - y0) * stepY) >> 16);
        if (q.flipY) ty = src.h - 1 - ty;
        const uint32_t* texels = rowOf(q.pixels, src.y + ty) + src.x;
        uint32_t* pixels = rowOf(target, y);
        if (stepX == 0x10000 && !flipX) {
            blendSpan<kPlain, kAdditive>(pixels + left, texels + (left - x0), right - left, m);
            continue;
        }
        uint32_t position = startX;
        for (int x = left; x < right; x += kSpan) {
            const int count = std::min(kSpan, right - x);
            if (flipX) {
                for (int i = 0; i < count; ++i, position += stepX)
                    span[i] = texels[src.w - 1 - int(position >> 16)];
            } else {
                for (int i = 0; i < count; ++i, position += stepX) span[i] = texels[position >> 16];
            }
            blendSpan<kPlain, kAdditive>(pixels + x, span, count, m);
        }
    }
}

// The columns of a row where value(x) = at + step · x, in 16.16 fixed point, lies in
// [0, limit): narrows [begin, end] (both inclusive).
void narrowToRange(int64_t at, int64_t step, int64_t limit, int& begin, int& end) {
    if (step == 0) {
        if (at < 0 || at >= limit) end = begin - 1;
        return;
    }
    // First and last x with 0 <= at + step · x < limit, by floor division.
    auto floorDiv = [](int64_t n, int64_t d) {
        return n / d - ((n % d != 0) && ((n < 0) != (d < 0)));
    };
    auto ceilDiv = [&](int64_t n, int64_t d) { return -floorDiv(-n, d); };
    int64_t first, last;
    if (step > 0) {
        first = ceilDiv(-at, step);
        last = ceilDiv(limit - at, step) - 1;
    } else {
        first = floorDiv(limit - at, step) + 1;
        last = floorDiv(-at, step);
    }
    begin = int(std::max<int64_t>(begin, first));
    end = int(std::min<int64_t>(end, last));
}

// Any other transform: each pixel whose centre falls inside the quad takes the texel under
// that centre.
template <bool kPlain, bool kAdditive>
void paintTransformed(SDL_Surface* target, const SDL_Rect& clip, const Quad& q,
                      const SourceRect& source, const Modulation& modulation) {
    const SourceRect src = source;
    const Modulation m = modulation;
    const engine::Affine& t = q.toPixels;
    double det = double(t.a) * t.d - double(t.b) * t.c;
    if (std::fabs(det) < 1e-12) return;  // collapsed to a line: nothing to cover
    // Pixels to node space.
    double ia = t.d / det, ib = -t.b / det, ic = -t.c / det, id = t.a / det;
    double itx = -(ia * t.tx + ic * t.ty), ity = -(ib * t.tx + id * t.ty);
    // Node space to texels (origin top-left, y down), mirrored by the flips.
    double fu = src.w / double(q.width), gu = 0;
    double fv = -src.h / double(q.height), gv = src.h;
    if (q.flipX) {
        fu = -fu;
        gu = src.w;
    }
    if (q.flipY) {
        fv = -fv;
        gv = 0;
    }
    // Texel positions at pixel centres in 16.16 fixed point: one step per column and per row,
    // so the column range of a row and every texel inside it come from the same arithmetic.
    auto fixed = [](double value) { return int64_t(std::floor(value * 65536 + 0.5)); };
    const int64_t uX = fixed(fu * ia), uY = fixed(fu * ic);
    const int64_t vX = fixed(fv * ib), vY = fixed(fv * id);
    const int64_t u0 = fixed(fu * (ia * 0.5 + ic * 0.5 + itx) + gu);
    const int64_t v0 = fixed(fv * (ib * 0.5 + id * 0.5 + ity) + gv);
    const int64_t limitU = int64_t(src.w) << 16, limitV = int64_t(src.h) << 16;

    const engine::Vec2 corners[4] = {t.apply({0, 0}), t.apply({q.width, 0}),
                                     t.apply({q.width, q.height}), t.apply({0, q.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const engine::Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const int left = std::max(int(std::floor(minX)), clip.x);
    const int right = std::min(int(std::ceil(maxX)), clip.x + clip.w) - 1;
    const int top = std::max(int(std::floor(minY)), clip.y);
    const int bottom = std::min(int(std::ceil(maxY)), clip.y + clip.h);
    const auto* texels = static_cast<const uint8_t*>(q.pixels->pixels) +
                         ptrdiff_t(src.y) * q.pixels->pitch + ptrdiff_t(src.x) * 4;
    const int pitch = q.pixels->pitch;
    uint32_t span[kSpan];
    for (int y = top; y < bottom; ++y) {
        const int64_t uRow = u0 + uY * y, vRow = v0 + vY * y;
        int x = left, last = right;
        narrowToRange(uRow, uX, limitU, x, last);
        narrowToRange(vRow, vX, limitV, x, last);
        int64_t u = uRow + uX * x, v = vRow + vX * x;
        uint32_t* pixels = rowOf(target, y);
        for (; x <= last; x += kSpan) {
            const int count = std::min(kSpan, last + 1 - x);
            for (int i = 0; i < count; ++i, u += uX, v += vX)
                span[i] =
                    reinterpret_cast<const uint32_t*>(texels + ptrdiff_t(v >> 16) * pitch)[u >> 16];
            blendSpan<kPlain, kAdditive>(pixels + x, span, count, m);
        }
    }
}

template <bool kPlain, bool kAdditive>
void paintWith(SDL_Surface* target, const SDL_Rect& clip, const Quad& q, const SourceRect& src,
               const Modulation& m) {
    if (isUpright(q.toPixels))
        paintUpright<kPlain, kAdditive>(target, clip, q, src, m);
    else
        paintTransformed<kPlain, kAdditive>(target, clip, q, src, m);
}

}  // namespace

void paintQuadPixels(SDL_Surface* target, const SDL_Rect& clip, const Quad& q) {
    assert(target && target->format->format == SDL_PIXELFORMAT_ARGB8888);
    if (!q.pixels || q.color.a == 0 || q.width <= 0 || q.height <= 0) return;
    assert(q.pixels->format->format == SDL_PIXELFORMAT_ARGB8888);
    SourceRect src = sourceOf(q);
    if (src.w <= 0 || src.h <= 0) return;
    SDL_Rect area{};
    SDL_Rect whole{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&clip, &whole, &area)) return;
    Modulation m{q.color.r, q.color.g, q.color.b, q.color.a,
                 (q.color.r & q.color.g & q.color.b) != 255};
    if (q.blend == SDL_BLENDMODE_ADD)
        paintWith<false, true>(target, area, q, src, m);
    else if (m.any())
        paintWith<false, false>(target, area, q, src, m);
    else
        paintWith<true, false>(target, area, q, src, m);
}

}  // namespace desktop

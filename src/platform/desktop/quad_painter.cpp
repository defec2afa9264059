#include "platform/desktop/quad_painter.h"

#include <cmath>

namespace desktop {
namespace {

constexpr float kEpsilon = 1e-4f;

void paintCopy(SDL_Renderer* renderer, const Quad& q) {
    // Node space has y up and pixels y down, so the top-left pixel corner is local (0, h).
    engine::Vec2 topLeft = q.toPixels.apply({0, q.height});
    SDL_FRect dst{topLeft.x, topLeft.y, q.toPixels.a * q.width, -q.toPixels.d * q.height};
    SDL_Rect src{int(std::lround(q.source.x)), int(std::lround(q.source.y)),
                 int(std::lround(q.source.w)), int(std::lround(q.source.h))};
    SDL_RenderCopyF(renderer, q.texture, &src, &dst);
}

// A transform without skew is a scale, a turn and perhaps a mirror, which SDL's rotated
// copy draws; the software renderer does that far faster than two textured triangles.
bool paintRotatedCopy(SDL_Renderer* renderer, const Quad& q) {
    const engine::Affine& t = q.toPixels;
    // Picture axes in pixels: x along the picture's rows, y down its columns.
    float xAxisX = t.a, xAxisY = t.b, yAxisX = -t.c, yAxisY = -t.d;
    float sx = std::hypot(xAxisX, xAxisY), sy = std::hypot(yAxisX, yAxisY);
    if (sx < kEpsilon || sy < kEpsilon) return true;  // collapsed to nothing: drawn
    if (std::fabs(xAxisX * yAxisX + xAxisY * yAxisY) > 1e-3f * sx * sy) return false;  // skewed
    double angle = std::atan2(double(xAxisY), double(xAxisX));
    // Turned back by the angle, the y axis points down unless the transform mirrors.
    bool mirrored = xAxisX * yAxisY - xAxisY * yAxisX < 0;
    int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) ^ (q.flipY != mirrored ? SDL_FLIP_VERTICAL : 0);
    engine::Vec2 centre = t.apply({q.width / 2, q.height / 2});
    float w = sx * q.width, h = sy * q.height;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    SDL_Rect src{int(std::lround(q.source.x)), int(std::lround(q.source.y)),
                 int(std::lround(q.source.w)), int(std::lround(q.source.h))};
    SDL_RenderCopyExF(renderer, q.texture, &src, &dst, angle * 180.0 / 3.14159265358979323846,
                      nullptr, SDL_RendererFlip(flip));
    return true;
}

void paintTriangles(SDL_Renderer* renderer, const Quad& q) {
    int tw = 0, th = 0;
    SDL_QueryTexture(q.texture, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;
    float u0 = q.source.x / float(tw), u1 = (q.source.x + q.source.w) / float(tw);
    float v0 = q.source.y / float(th), v1 = (q.source.y + q.source.h) / float(th);
    if (q.flipX) std::swap(u0, u1);
    if (q.flipY) std::swap(v0, v1);
    // Corners counter-clockwise from the top-left of the picture.
    const engine::Vec2 local[4] = {{0, q.height}, {q.width, q.height}, {q.width, 0}, {0, 0}};
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        engine::Vec2 p = q.toPixels.apply(local[i]);
        vertices[i].position = {p.x, p.y};
        vertices[i].color = q.color;
        vertices[i].tex_coord = uv[i];
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, q.texture, vertices, 4, indices, 6);
}

}  // namespace

bool isUpright(const engine::Affine& t) {
    return std::fabs(t.b) < kEpsilon && std::fabs(t.c) < kEpsilon && t.a > 0 && t.d < 0;
}

void paintQuad(SDL_Renderer* renderer, const Quad& q) {
    if (!q.texture || q.color.a == 0 || q.width <= 0 || q.height <= 0) return;
    SDL_SetTextureBlendMode(q.texture, q.blend);
    SDL_SetTextureColorMod(q.texture, q.color.r, q.color.g, q.color.b);
    SDL_SetTextureAlphaMod(q.texture, q.color.a);
    if (isUpright(q.toPixels) && !q.flipX && !q.flipY) {
        paintCopy(renderer, q);
        return;
    }
    if (paintRotatedCopy(renderer, q)) return;
    // Vertex colours carry tint and opacity on this path; the texture's own stays neutral.
    SDL_SetTextureColorMod(q.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(q.texture, 255);
    paintTriangles(renderer, q);
}

}  // namespace desktop

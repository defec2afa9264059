// Battle effects: swings and hit bursts, status auras, projectiles, the meteor and the
// skill overlays. Most are drawn light on dark-free transparency, since the game blends many
// of them additively.

#include <algorithm>
#include <cmath>

#include "looks.h"

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;
const Rgba kWhite{255, 255, 255, 255};

Rgba effectColor(const Asset& a, Rgba fallback) {
    return paletteColor(a, fallback);
}

// Deterministic scatter so frames differ but every build draws the same pictures.
float hashUnit(uint32_t n) {
    // Unsigned arithmetic wraps by definition, so the same n gives the same value on each
    // platform. The low 16 bits divided by 65535 give a result from 0 to 1, both ends included.
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27d4eb2du;
    n ^= n >> 15;
    return float(n & 0xffffu) / 65535.0f;
}

// Picks one drawing by the shape option and lays any caption over it. Most shapes paint a broad
// layer in the asset's colour first and a narrower one in the lighter core colour on top, so the
// order of the calls matters.
void burst(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    // R is half the shorter side: shapes built on it keep their proportions in a picture of any
    // format, while those built on W and H stretch with it.
    float cx = W / 2, cy = H / 2, R = std::min(W, H) / 2;
    std::string shape = a.option("shape", "star");
    Rgba color = effectColor(a, rgb(0xffe080));
    Rgba core = lighter(color, 0.7f);
    int frame = a.lastValue();
    // Frames lie 17 apart, more than the ten consecutive offsets the sparkles add, so neighbouring
    // frames of one asset share no hash input there.
    uint32_t seed = uint32_t(a.line * 131 + frame * 17);

    if (shape == "swing") {  // a crescent swept by a blade, facing right
        // The centre sits left of the middle to make room for the bulge. In a 100 × 100 picture R
        // is 50, the centre is at x = 35 and the outer edge reaches x = 84.
        c.fillArc(cx - R * 0.3f, cy, R * 0.55f, R * 0.98f, -70, 70, withAlpha(color, 200));
        c.fillArc(cx - R * 0.3f, cy, R * 0.75f, R * 0.92f, -55, 55, core);
    } else if (shape == "thrust") {
        c.fillPolygon({{0, cy - H * 0.12f},
                       {W * 0.85f, cy - H * 0.3f},
                       {W, cy},
                       {W * 0.85f, cy + H * 0.3f},
                       {0, cy + H * 0.12f}},
                      withAlpha(color, 210));
        c.fillPolygon({{W * 0.1f, cy - H * 0.05f},
                       {W * 0.9f, cy - H * 0.1f},
                       {W, cy},
                       {W * 0.9f, cy + H * 0.1f},
                       {W * 0.1f, cy + H * 0.05f}},
                      core);
    } else if (shape == "bite") {
        // jaw is -1 for the upper row and 1 for the lower, and flips every vertical offset.
        for (int jaw = -1; jaw <= 1; jaw += 2) {
            float y = cy + float(jaw) * R * 0.35f;
            c.fillArc(cx, y, R * 0.45f, R * 0.75f, jaw < 0 ? 20 : 200, jaw < 0 ? 160 : 340, color);
            for (int t = 0; t < 4; ++t) {
                float tx = cx - R * 0.45f + float(t) * R * 0.3f;
                // y already holds jaw * 0.35 R, so taking it off again puts the tip on cy: the
                // teeth of both rows meet on the middle line.
                float tip = y - float(jaw) * R * 0.35f;
                c.fillPolygon({{tx, y - float(jaw) * R * 0.05f},
                               {tx + R * 0.22f, y - float(jaw) * R * 0.05f},
                               {tx + R * 0.11f, tip}},
                              kWhite);
            }
        }
    } else if (shape == "claw") {
        for (int i = 0; i < 3; ++i) {
            float off = (float(i) - 1) * R * 0.45f;
            c.line(cx - R * 0.6f + off, cy - R * 0.8f, cx + R * 0.4f + off, cy + R * 0.8f,
                   R * 0.16f, withAlpha(color, 210));
            c.line(cx - R * 0.5f + off, cy - R * 0.6f, cx + R * 0.3f + off, cy + R * 0.6f,
                   R * 0.06f, core);
        }
    } else if (shape == "impact") {
        // A blow driven forward: anchored at the striker on the left edge, its head at the
        // right edge points at whoever is struck (the game mirrors it for the other side).
        c.fillPolygon({{0, cy - H * 0.1f},
                       {W * 0.58f, cy - H * 0.16f},
                       {W * 0.5f, cy - H * 0.45f},
                       {W, cy},
                       {W * 0.5f, cy + H * 0.45f},
                       {W * 0.58f, cy + H * 0.16f},
                       {0, cy + H * 0.1f}},
                      withAlpha(color, 210));
        c.fillPolygon({{W * 0.05f, cy - H * 0.04f},
                       {W * 0.62f, cy - H * 0.08f},
                       {W * 0.9f, cy},
                       {W * 0.62f, cy + H * 0.08f},
                       {W * 0.05f, cy + H * 0.04f}},
                      core);
        c.fillGlowEllipse(W * 0.72f, cy, W * 0.26f, H * 0.4f, withAlpha(core, 200));
    } else if (shape == "slashline") {  // the bars a hit burst stretches sideways
        // Odd frames lie level and even ones slant. With H = 40 an even frame runs from 8 below
        // the middle at the left to 8 above it at the right.
        float tilt = frame % 2 ? 0.0f : H * 0.2f;
        c.line(W * 0.05f, cy + tilt, W * 0.95f, cy - tilt, H * 0.18f, withAlpha(color, 200));
        c.line(W * 0.1f, cy + tilt, W * 0.9f, cy - tilt, H * 0.07f, core);
    } else if (shape == "ring") {
        c.strokeEllipse(cx, cy, R * 0.92f, R * 0.92f, R * 0.22f, withAlpha(color, 200));
        c.strokeEllipse(cx, cy, R * 0.8f, R * 0.8f, R * 0.07f, core);
    } else if (shape == "spark") {
        // Frames 1, 2 and 3 have 7, 8 and 6 points. Both stars take the same count and rotation,
        // which keeps the core's points inside the outer ones.
        int points = 6 + frame % 3;
        c.fillGlow(cx, cy, R, withAlpha(color, 170));
        c.fillStar(cx, cy, R * 0.95f, R * 0.25f, points, float(frame) * 15, color);
        c.fillStar(cx, cy, R * 0.6f, R * 0.15f, points, float(frame) * 15, core);
    } else if (shape == "drop") {
        c.fillEllipse(cx, cy + H * 0.12f, W * 0.45f, H * 0.36f, color);
        // The triangle's base is narrower than the ellipse at that height (0.35 W against about
        // 0.42 W each side), so its corners vanish in the round part and no notch shows.
        c.fillPolygon({{cx - W * 0.35f, cy}, {cx, 0}, {cx + W * 0.35f, cy}}, color);
    } else if (shape == "explosion") {
        // An explosion keeps its own fire colours; the asset's palette and color options do not
        // reach it.
        c.fillGlow(cx, cy, R, withAlpha(rgb(0xffa030), 230), 1.1f);
        for (int i = 0; i < 9; ++i) {
            // The jitter is at most 20 degrees, half the 40 degree step, so the puffs stay in
            // order around the circle and leave no large gap.
            float ang = float(i) * 40.0f + hashUnit(seed + uint32_t(i)) * 20;
            // rr lies between 0.55 R and 0.9 R. A puff's far edge is at 0.6 rr + 0.35 rr, at most
            // about 0.86 R, so none is cut off at the border.
            float ra = ang * kPi / 180, rr = R * (0.55f + 0.35f * hashUnit(seed + uint32_t(i) * 7));
            c.fillEllipse(cx + std::cos(ra) * rr * 0.6f, cy + std::sin(ra) * rr * 0.6f, rr * 0.35f,
                          rr * 0.35f, frame % 2 ? rgb(0xffd040, 220) : rgb(0xff6020, 220));
        }
        c.fillGlow(cx, cy, R * 0.45f, rgb(0xfff4c0));
    } else if (shape == "dust") {
        for (int i = 0; i < 5; ++i) {
            // Neither the frame nor the seed enters here, so each frame of a dust asset has the
            // same puffs.
            float x = W * (0.2f + 0.15f * float(i)),
                  y = H * (0.55f + 0.15f * std::sin(float(i) * 2.1f));
            c.fillEllipse(x, y, W * 0.16f, H * 0.3f, withAlpha(color, 190));
        }
    } else if (shape == "speed") {
        // Streaks left behind a dash to the right: level with the ground, bright at the
        // runner's end (right) and fading towards where he came from.
        for (int i = 0; i < 5; ++i) {
            float y = H * (0.14f + 0.18f * float(i));
            // Only the left end is scattered, between 0.05 W and 0.4 W; all five streaks stop at W
            // - 2.
            float start = W * (0.05f + 0.35f * hashUnit(seed + uint32_t(i)));
            const int pieces = 8;
            for (int k = 0; k < pieces; ++k) {
                float t0 = float(k) / pieces, t1 = float(k + 1) / pieces;
                float x0 = start + (W - 2 - start) * t0, x1 = start + (W - 2 - start) * t1;
                // c.line takes one colour, so the fade is built from eight pieces of rising alpha:
                // 82 for the first, 240 for the last. The sum must stay within 255 to fit uint8_t.
                c.line(x0, y, x1, y, 2.5f, withAlpha(color, uint8_t(60 + 180 * t1)));
            }
        }
    } else if (shape == "flash") {
        c.fillGlow(cx, cy, R, withAlpha(color, 255), 0.8f);
    } else if (shape == "rays") {
        for (int i = 0; i < 12; ++i) {
            // Wedges 12 degrees wide leave gaps of 18. The pattern repeats every 30 degrees, so
            // turning it by 7 per frame makes frames 1 to 4 all different.
            float a0 = float(i) * 30.0f + float(frame) * 7;
            c.fillArc(cx, cy, R * 0.15f, R, a0, a0 + 12, withAlpha(color, 170));
        }
        c.fillGlow(cx, cy, R * 0.5f, withAlpha(core, 200));
    } else if (shape == "sparkles") {
        for (int i = 0; i < 10; ++i) {
            float ra = float(i) * 36.0f * kPi / 180;
            // Angles stay evenly spaced and only the distance is scattered, so the sparkles change
            // between frames without bunching together.
            float rr = R * (0.55f + 0.35f * hashUnit(seed + uint32_t(i)));
            c.fillStar(cx + std::cos(ra) * rr, cy + std::sin(ra) * rr, R * 0.12f, R * 0.04f, 4, 0,
                       core);
        }
        c.strokeEllipse(cx, cy, R * 0.7f, R * 0.7f, 2, withAlpha(color, 160));
    } else if (shape == "snowflake") {
        for (int i = 0; i < 6; ++i) {
            float ra = float(i) * 60.0f * kPi / 180;
            Point tip{cx + std::cos(ra) * R * 0.9f, cy + std::sin(ra) * R * 0.9f};
            c.line(cx, cy, tip.x, tip.y, R * 0.09f, color);
            for (float t : {0.45f, 0.7f}) {
                Point m{cx + std::cos(ra) * R * t, cy + std::sin(ra) * R * t};
                for (int s = -1; s <= 1; s += 2) {
                    // The twigs leave the arm at 0.7 radians, about 40 degrees, to either side.
                    // The outer pair ends about 0.85 R along the arm, short of its tip at 0.9 R.
                    float rb = ra + float(s) * 0.7f;
                    c.line(m.x, m.y, m.x + std::cos(rb) * R * 0.2f, m.y + std::sin(rb) * R * 0.2f,
                           R * 0.05f, core);
                }
            }
        }
        c.fillEllipse(cx, cy, R * 0.15f, R * 0.15f, core);
    } else if (shape == "brokenshield" || shape == "brokensword") {
        float s = std::min(W, H);
        if (shape == "brokenshield") {
            c.fillPolygon({{cx - s * 0.35f, cy - s * 0.38f},
                           {cx + s * 0.35f, cy - s * 0.38f},
                           {cx + s * 0.35f, cy},
                           {cx, cy + s * 0.42f},
                           {cx - s * 0.35f, cy}},
                          color);
        } else {
            c.line(cx - s * 0.3f, cy + s * 0.3f, cx + s * 0.32f, cy - s * 0.32f, s * 0.14f, color);
            // The guard runs at right angles to the blade and crosses it near the lower left end.
            c.line(cx - s * 0.38f, cy + s * 0.1f, cx - s * 0.1f, cy + s * 0.38f, s * 0.1f,
                   darker(color, 0.3f));
        }
        // The crack is shared by shield and sword and has to come last, since it is a dark zigzag
        // over whichever was drawn.
        c.polyline({{cx - s * 0.05f, cy - s * 0.45f},
                    {cx + s * 0.08f, cy - s * 0.1f},
                    {cx - s * 0.08f, cy + s * 0.1f},
                    {cx + s * 0.05f, cy + s * 0.45f}},
                   s * 0.08f, rgb(0x301010));
    } else if (shape == "meteor") {  // falls straight down with its tail above it
        c.fillPolygon(
            {{W * 0.25f, 0}, {W * 0.75f, 0}, {W * 0.68f, H * 0.7f}, {W * 0.32f, H * 0.7f}},
            rgb(0xff9030, 150));
        c.fillGlow(cx, H * 0.72f, W * 0.45f, rgb(0xffd060, 220));
        // The rock is measured in W from the bottom edge, so it stays round and rests there
        // however tall the picture is. With W = 100 and H = 200 its centre is at y = 170 and its
        // lower edge at 198.
        c.fillEllipse(cx, H - W * 0.3f, W * 0.28f, W * 0.28f, rgb(0x6a4a3a));
        c.fillEllipse(cx - W * 0.06f, H - W * 0.36f, W * 0.08f, W * 0.06f, rgb(0x8a6a5a));
    } else if (shape == "crater") {
        c.fillEllipse(cx, H * 0.75f, W * 0.48f, H * 0.22f, withAlpha(rgb(0x8a7a6a), 200));
        for (int i = 0; i < 6; ++i) {
            float x = W * (0.1f + 0.16f * float(i));
            c.fillEllipse(x, H * (0.45f + 0.2f * hashUnit(seed + uint32_t(i))), W * 0.09f,
                          H * 0.22f, withAlpha(rgb(0xb0a090), 170));
        }
    } else {  // "star": the generic hit flash
        // An unknown shape name also ends up here, so a misspelt one yields a star and no error.
        c.fillGlow(cx, cy, R, withAlpha(color, 180));
        c.fillStar(cx, cy, R * 0.95f, R * 0.3f, 8, float(frame) * 11, color);
        c.fillStar(cx, cy, R * 0.5f, R * 0.2f, 8, float(frame) * 11, core);
    }
    // The caption goes over any shape. Its style is set here, not through drawCaption, so the dark
    // outline colour is kept whatever the lightness of the ink.
    if (!a.caption.empty()) {
        TextStyle style;
        style.face = faceNamed(a.option("font"));
        style.size = H * 0.42f;
        style.color = colorOption(a, "ink", rgb(0xfff4c0));
        style.outline = rgb(0x602010);
        drawText(c, a.caption, cx, cy, W - 4, H, style);
    }
}

// Status auras cycle four pictures; each picture moves its particles along.
void aura(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    int frame = a.lastValue();
    // A kind not handled below draws nothing at all, unlike burst and projectile, whose last
    // branch takes any other name.
    std::string kind = a.option("kind", "heal");
    // Frames count from 1, so 1 to 4 give 0, 0.25, 0.5 and 0.75, and the step after the last would
    // be 1, the same as 0. A frame of 0 would give a negative phase, which std::fmod keeps
    // negative.
    float phase = float(frame - 1) / 4.0f;
    // Glows are ellipses inside the picture, so none is cut off at an edge.
    if (kind == "heal") {
        c.fillGlowEllipse(W / 2, H * 0.6f, W * 0.5f, H * 0.4f, rgb(0x60ff90, 120));
        for (int i = 0; i < 4; ++i) {
            // Each cross climbs 0.18 H per frame and starts again at the bottom after the fourth.
            // As the crosses are also a quarter apart, every frame has one at each of the same
            // four heights.
            float t = std::fmod(phase + float(i) * 0.25f, 1.0f);
            float x = W * (0.2f + 0.2f * float(i)), y = H * (0.88f - 0.72f * t);
            float s = W * 0.12f;
            c.fillRect(x - s / 2, y - s * 0.15f, s, s * 0.3f, rgb(0xa0ffb0));
            c.fillRect(x - s * 0.15f, y - s / 2, s * 0.3f, s, rgb(0xa0ffb0));
        }
    } else if (kind == "stun") {
        c.strokeEllipse(W / 2, H / 2, W * 0.42f, H * 0.3f, 1.2f, rgb(0xfff080, 140));
        for (int i = 0; i < 3; ++i) {
            // The three stars are a third of a turn apart and advance a quarter turn per frame, so
            // the fourth frame leads back into the first.
            float ang = (phase + float(i) / 3.0f) * 2 * kPi;
            c.fillStar(W / 2 + std::cos(ang) * W * 0.38f, H / 2 + std::sin(ang) * H * 0.26f,
                       H * 0.22f, H * 0.09f, 5, float(frame) * 18, rgb(0xfff060));
        }
    } else if (kind == "fire" || kind == "boss") {
        // Only the boss aura can be recoloured, and only through the color option; the palette
        // option is not read here.
        Rgba outer = kind == "boss" ? colorOption(a, "color", rgb(0xb040ff)) : rgb(0xff5010);
        Rgba inner = kind == "boss" ? lighter(outer, 0.5f) : rgb(0xffd040);
        c.fillGlowEllipse(W / 2, H * 0.7f, W * 0.5f, H * 0.3f, withAlpha(outer, 110));
        int tongues = kind == "boss" ? 7 : 5;
        for (int i = 0; i < tongues; ++i) {
            float x = W * (0.12f + 0.76f * float(i) / float(tongues - 1));
            // The 0.37 turn between neighbours keeps the tongues from swaying together, while each
            // still completes one whole cycle over the four frames.
            float sway = std::sin((phase + float(i) * 0.37f) * 2 * kPi);
            // The tip moves between 0.15 H and 0.4 H; y grows downwards, so the smaller value is
            // the taller flame.
            float top = H * (0.15f + 0.25f * (0.5f + 0.5f * sway));
            // Five tongues are 0.2 W wide at the foot but only 0.19 W apart, so they overlap
            // slightly and the fire has no gaps along the bottom edge. Seven overlap in the same
            // way.
            float half = W * 0.5f / float(tongues);
            c.fillPolygon({{x - half, H}, {x + sway * half * 0.5f, top}, {x + half, H}},
                          withAlpha(outer, 190));
            c.fillPolygon({{x - half * 0.5f, H},
                           {x + sway * half * 0.3f, top + (H - top) * 0.4f},
                           {x + half * 0.5f, H}},
                          withAlpha(inner, 220));
        }
    } else if (kind == "poison") {
        c.fillGlowEllipse(W / 2, H * 0.62f, W * 0.5f, H * 0.38f, rgb(0x80ff40, 90));
        for (int i = 0; i < 5; ++i) {
            float t = std::fmod(phase + float(i) * 0.2f, 1.0f);
            float x = W * (0.15f + 0.17f * float(i)), y = H * (0.9f - 0.72f * t);
            // Bubbles swell as they rise, from a radius of 0.05 W at the bottom towards 0.09 W.
            float r = W * (0.05f + 0.04f * t);
            c.fillEllipse(x, y, r, r, rgb(0x70d030, 210));
            c.fillEllipse(x - r * 0.3f, y - r * 0.3f, r * 0.3f, r * 0.3f, rgb(0xd0ffa0));
        }
    } else if (kind == "energy") {
        c.fillGlowEllipse(W / 2, H / 2, W * 0.5f, H * 0.5f, rgb(0x60c0ff, 120));
        // The ring widens from 0.25 to 0.4 of the picture over the four frames, then snaps back,
        // which reads as a pulse.
        c.strokeEllipse(W / 2, H / 2, W * (0.25f + 0.2f * phase), H * (0.25f + 0.2f * phase), 3,
                        rgb(0xc0f0ff, 220));
        for (int i = 0; i < 6; ++i) {
            // Half a turn over the whole cycle is enough: six evenly spaced sparks look the same
            // after it, so the loop closes without a jump.
            float ang = (float(i) / 6.0f + phase * 0.5f) * 2 * kPi;
            c.fillStar(W / 2 + std::cos(ang) * W * 0.4f, H / 2 + std::sin(ang) * H * 0.4f,
                       W * 0.06f, W * 0.02f, 4, 0, kWhite);
        }
    }
}

// Draws a missile flying to the right, chosen by kind. Frame 2 varies the arrow, bolt, fireball
// and ice pictures slightly, and the asset's colour serves as the main colour or as a tint,
// depending on the kind.
void projectile(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    std::string kind = a.option("kind", "arrow");
    Rgba color = effectColor(a, rgb(0xffffff));
    int frame = a.lastValue();
    float cy = H / 2;
    if (kind == "arrow") {
        // The lower limit keeps the shaft visible in flat pictures: at H = 5 the share would be
        // only 0.9.
        c.line(W * 0.15f, cy, W * 0.8f, cy, std::max(1.5f, H * 0.18f), rgb(0x8a5a2b));
        c.fillPolygon({{W * 0.75f, cy - H * 0.4f}, {W, cy}, {W * 0.75f, cy + H * 0.4f}}, color);
        float spread = frame == 2 ? 0.45f : 0.35f;
        c.fillPolygon({{0, cy - H * spread}, {W * 0.22f, cy}, {0, cy + H * spread}}, rgb(0xe8e0d0));
        // The second picture glints, so the arrow flickers in flight.
        if (frame == 2)
            c.fillGlow(W * 0.82f, cy, H * 0.9f, withAlpha(lighter(color, 0.5f), 230), 1.0f);
        // The size test comes first, so values[0] is never read from an empty list. Variant 1, the
        // plain one, gets no extra glow.
        if (a.values.size() > 1 && a.values[0] > 1)
            c.fillGlow(W * 0.85f, cy, H * 0.6f, withAlpha(color, 150));
    } else if (kind == "bolt") {
        float r = H * (frame == 2 ? 0.42f : 0.36f);
        c.fillGlow(W / 2, cy, W / 2, withAlpha(color, 170));
        c.fillEllipse(W / 2, cy, r, r, color);
        c.fillEllipse(W / 2 - r * 0.3f, cy - r * 0.3f, r * 0.35f, r * 0.35f, kWhite);
        for (int i = 0; i < 3; ++i) {
            // The three sparks are 120 degrees apart and turn by 40 per frame, so consecutive
            // frames never coincide.
            float ang = (float(i) * 120.0f + float(frame) * 40.0f) * kPi / 180;
            c.fillStar(W / 2 + std::cos(ang) * r * 1.2f, cy + std::sin(ang) * r * 1.2f, r * 0.3f,
                       r * 0.1f, 4, 0, lighter(color, 0.6f));
        }
    } else if (kind == "fireball" || kind == "ice") {
        bool fire = kind == "fireball";
        Rgba outer = fire ? rgb(0xff5a10) : rgb(0x70c8ff);
        Rgba inner = fire ? rgb(0xffe060) : rgb(0xe8f8ff);
        // Only variants above 1 are tinted; the plain fireball or ice shard keeps its own colour.
        if (a.values.size() > 1 && a.values[0] > 1) outer = mix(outer, color, 0.45f);
        float tail = frame == 2 ? 0.05f : 0.0f;
        c.fillPolygon({{W * tail, cy - H * 0.18f},
                       {W * 0.65f, cy - H * 0.42f},
                       {W * 0.65f, cy + H * 0.42f},
                       {W * tail, cy + H * 0.18f}},
                      withAlpha(outer, 170));
        if (fire) {
            // Both radii come from H, which keeps the head round. It fits only if 0.42 H is at
            // most 0.32 W, so the picture has to be clearly wider than tall.
            c.fillEllipse(W * 0.68f, cy, H * 0.42f, H * 0.42f, outer);
            c.fillEllipse(W * 0.72f, cy, H * 0.26f, H * 0.26f, inner);
        } else {
            c.fillPolygon(
                {{W * 0.35f, cy}, {W * 0.7f, cy - H * 0.42f}, {W, cy}, {W * 0.7f, cy + H * 0.42f}},
                outer);
            c.fillPolygon({{W * 0.5f, cy},
                           {W * 0.72f, cy - H * 0.2f},
                           {W * 0.92f, cy},
                           {W * 0.72f, cy + H * 0.2f}},
                          inner);
        }
    } else if (kind == "axe") {
        // The frame is not used for the axe, so its pictures differ only by colour.
        c.line(W * 0.2f, H * 0.85f, W * 0.7f, H * 0.2f, W * 0.12f, rgb(0x8a5a2b));
        c.fillPolygon({{W * 0.55f, H * 0.05f},
                       {W * 0.95f, H * 0.2f},
                       {W * 0.8f, H * 0.55f},
                       {W * 0.6f, H * 0.35f}},
                      mix(rgb(0xc8d0d8), color, 0.3f));
    } else {  // breath puffs
        // Any kind not named so far becomes a fiery puff.
        Rgba base = kind == "poison"      ? rgb(0x80d040)
                    : kind == "icebreath" ? rgb(0x90d8ff)
                                          : rgb(0xff7020);
        // Here a lone value counts as the variant: {1} stays plain and {3} is tinted. With two or
        // more values the tint applies whatever the first one is.
        if (a.values.size() > 1 || (a.values.size() == 1 && a.values[0] > 1))
            base = mix(base, color, 0.35f);
        for (int i = 0; i < 4; ++i) {
            // Steps of 1.7 radians, about 97 degrees, spread the four puffs unevenly, so the cloud
            // looks less regular. Each reaches at most 0.42 of the picture from the middle and
            // stays inside.
            float ang = float(i) * 1.7f;
            c.fillEllipse(W / 2 + std::cos(ang) * W * 0.18f, cy + std::sin(ang) * H * 0.18f,
                          W * 0.24f, H * 0.24f, withAlpha(base, 180));
        }
        c.fillGlow(W / 2, cy, W * 0.3f, withAlpha(lighter(base, 0.6f), 220));
    }
}

}  // namespace

LookTable effectLooks() {
    // The drawing functions have internal linkage, so this table is the only way to them from
    // outside; a new effect must be added here to be found by name.
    return {{"burst", burst}, {"aura", aura}, {"projectile", projectile}};
}

}  // namespace assetgen

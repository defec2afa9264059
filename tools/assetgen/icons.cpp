// Small pictograms drawn into a square box: coins, potions, weapons, arrows and the like.

#include <algorithm>
#include <string>

#include "looks.h"

namespace assetgen {

namespace {
const Rgba kInk{30, 24, 20, 255};
const Rgba kWhite{255, 255, 255, 255};
}  // namespace

void drawIcon(Canvas& c, const std::string& shape, float x, float y, float s, Rgba color) {
    float cx = x + s / 2, cy = y + s / 2;
    Rgba dark = darker(color, 0.45f);
    if (shape == "coin") {
        c.fillEllipse(cx, cy, s * 0.45f, s * 0.45f, dark);
        c.fillEllipse(cx, cy, s * 0.38f, s * 0.38f, color);
        c.fillRect(cx - s * 0.06f, cy - s * 0.2f, s * 0.12f, s * 0.4f, lighter(color, 0.5f));
    } else if (shape == "potion") {
        // The neck ends at 0.33 and the body starts at 0.30, so drawing the body second hides the
        // joint.
        c.fillRect(cx - s * 0.1f, y + s * 0.08f, s * 0.2f, s * 0.25f, rgb(0xd8c8a8));
        c.fillEllipse(cx, cy + s * 0.12f, s * 0.34f, s * 0.32f, dark);
        c.fillEllipse(cx, cy + s * 0.12f, s * 0.28f, s * 0.26f, color);
        c.fillEllipse(cx - s * 0.1f, cy + s * 0.04f, s * 0.07f, s * 0.07f, lighter(color, 0.7f));
    } else if (shape == "gem") {
        // The side corners sit at 0.45, a little above the middle, which gives the stone a longer
        // lower half.
        c.fillPolygon({{cx, y + s * 0.1f},
                       {x + s * 0.88f, cy - s * 0.05f},
                       {cx, y + s * 0.92f},
                       {x + s * 0.12f, cy - s * 0.05f}},
                      dark);
        c.fillPolygon({{cx, y + s * 0.2f},
                       {x + s * 0.78f, cy - s * 0.05f},
                       {cx, y + s * 0.8f},
                       {x + s * 0.22f, cy - s * 0.05f}},
                      color);
    } else if (shape == "heart") {
        // The lobes span 0.1 to 0.9, the same width as the triangle's top edge. They also overlap
        // at the centre line, so no hole opens above the triangle, only the notch at the top.
        c.fillEllipse(cx - s * 0.18f, cy - s * 0.1f, s * 0.22f, s * 0.22f, color);
        c.fillEllipse(cx + s * 0.18f, cy - s * 0.1f, s * 0.22f, s * 0.22f, color);
        c.fillPolygon(
            {{x + s * 0.1f, cy - s * 0.02f}, {x + s * 0.9f, cy - s * 0.02f}, {cx, y + s * 0.9f}},
            color);
    } else if (shape == "sword") {
        // Blade and grip lie on the box's rising diagonal, and the guard crosses it at a right
        // angle at (0.275, 0.725). The blade has a fixed steel tone; the caller's colour shows on
        // the guard and, darkened, on the grip.
        c.line(x + s * 0.25f, y + s * 0.75f, x + s * 0.85f, y + s * 0.15f, s * 0.14f,
               rgb(0xe0e6ee));
        c.line(x + s * 0.15f, y + s * 0.6f, x + s * 0.4f, y + s * 0.85f, s * 0.12f, color);
        c.line(x + s * 0.1f, y + s * 0.9f, x + s * 0.25f, y + s * 0.75f, s * 0.14f, dark);
    } else if (shape == "bow") {
        // Angles 100 to 260 centre on 180, so the bow bulges left.
        c.fillArc(cx + s * 0.15f, cy, s * 0.3f, s * 0.45f, 100, 260, color);
        // The string runs between the arc's two tips. Its width is held at one pixel or more: at s
        // = 12, 0.06 * s would be only 0.72.
        c.line(cx + s * 0.08f, y + s * 0.08f, cx + s * 0.08f, y + s * 0.92f,
               std::max(1.0f, s * 0.06f), kWhite);
    } else if (shape == "staff") {
        c.line(x + s * 0.2f, y + s * 0.9f, x + s * 0.7f, y + s * 0.3f, s * 0.12f, rgb(0x8a5a2b));
        // The orb comes after the shaft and covers its upper end.
        c.fillEllipse(x + s * 0.74f, y + s * 0.24f, s * 0.18f, s * 0.18f, color);
    } else if (shape == "shield") {
        c.fillPolygon({{x + s * 0.15f, y + s * 0.12f},
                       {x + s * 0.85f, y + s * 0.12f},
                       {x + s * 0.85f, cy},
                       {cx, y + s * 0.92f},
                       {x + s * 0.15f, cy}},
                      dark);
        // Both outlines turn inwards at cy, so the rim follows the sides at an even 0.09 and is
        // thickest at the tip, 0.12.
        c.fillPolygon({{x + s * 0.24f, y + s * 0.2f},
                       {x + s * 0.76f, y + s * 0.2f},
                       {x + s * 0.76f, cy},
                       {cx, y + s * 0.8f},
                       {x + s * 0.24f, cy}},
                      color);
    } else if (shape == "boot") {
        c.fillRect(x + s * 0.3f, y + s * 0.1f, s * 0.3f, s * 0.55f, color);
        // Starts at 0.6 while the leg runs to 0.65, so the two join without a seam.
        c.fillRoundRect(x + s * 0.3f, y + s * 0.6f, s * 0.55f, s * 0.28f, s * 0.1f, color);
        // The sole sticks out past the foot on both sides, 0.02 at the heel and 0.03 at the toe.
        c.fillRect(x + s * 0.28f, y + s * 0.82f, s * 0.6f, s * 0.08f, dark);
    } else if (shape == "weight") {
        c.fillPolygon({{x + s * 0.3f, y + s * 0.3f},
                       {x + s * 0.7f, y + s * 0.3f},
                       {x + s * 0.9f, y + s * 0.9f},
                       {x + s * 0.1f, y + s * 0.9f}},
                      color);
        // The ring's lower edge, at 0.32, reaches past the body's top at 0.3, so the handle looks
        // attached.
        c.strokeEllipse(cx, y + s * 0.2f, s * 0.14f, s * 0.12f, s * 0.06f, color);
    } else if (shape == "star") {
        c.fillStar(cx, cy, s * 0.46f, s * 0.2f, 5, 0, dark);
        // Same centre, point count and rotation as the dark star, so the rim follows each ray.
        c.fillStar(cx, cy, s * 0.38f, s * 0.16f, 5, 0, color);
    } else if (shape == "crit") {
        c.fillStar(cx, cy, s * 0.46f, s * 0.22f, 8, 0, color);
        c.fillEllipse(cx, cy, s * 0.14f, s * 0.14f, kWhite);
    } else if (shape == "clock") {
        c.fillEllipse(cx, cy, s * 0.44f, s * 0.44f, dark);
        c.fillEllipse(cx, cy, s * 0.36f, s * 0.36f, color);
        // With y growing downwards, cy minus a length points up; the long hand at twelve and the
        // short one at three read as three o'clock.
        c.line(cx, cy, cx, cy - s * 0.26f, s * 0.08f, kInk);
        c.line(cx, cy, cx + s * 0.18f, cy, s * 0.08f, kInk);
    } else if (shape == "check") {
        // One polyline carries both strokes through the shared elbow at (0.42, 0.8).
        c.polyline(
            {{x + s * 0.15f, cy}, {x + s * 0.42f, y + s * 0.8f}, {x + s * 0.88f, y + s * 0.2f}},
            s * 0.16f, color);
    } else if (shape == "lightning") {
        c.fillPolygon({{x + s * 0.6f, y + s * 0.05f},
                       {x + s * 0.2f, y + s * 0.55f},
                       {x + s * 0.48f, y + s * 0.55f},
                       {x + s * 0.35f, y + s * 0.95f},
                       {x + s * 0.82f, y + s * 0.4f},
                       {x + s * 0.52f, y + s * 0.4f}},
                      color);
    } else if (shape == "camera") {
        c.fillRoundRect(x + s * 0.08f, y + s * 0.28f, s * 0.84f, s * 0.56f, s * 0.08f, dark);
        // Dips 0.04 into the body so that the bump and the case form one silhouette.
        c.fillRect(x + s * 0.3f, y + s * 0.18f, s * 0.3f, s * 0.14f, dark);
        c.fillEllipse(cx, y + s * 0.56f, s * 0.2f, s * 0.2f, color);
    } else if (shape == "chest") {
        c.fillRoundRect(x + s * 0.1f, y + s * 0.3f, s * 0.8f, s * 0.6f, s * 0.08f, rgb(0x9a5b2a));
        c.fillRect(x + s * 0.1f, y + s * 0.46f, s * 0.8f, s * 0.07f, color);
        // The clasp is taller than the band and reaches past it above and below; the wood keeps
        // its own brown whatever colour is passed.
        c.fillRect(cx - s * 0.06f, y + s * 0.42f, s * 0.12f, s * 0.16f, color);
    } else if (shape == "arrow") {  // pointing left
        c.fillPolygon({{x + s * 0.1f, cy},
                       {x + s * 0.6f, y + s * 0.1f},
                       {x + s * 0.6f, y + s * 0.35f},
                       {x + s * 0.9f, y + s * 0.35f},
                       {x + s * 0.9f, y + s * 0.65f},
                       {x + s * 0.6f, y + s * 0.65f},
                       {x + s * 0.6f, y + s * 0.9f}},
                      color);
    } else if (shape == "down") {
        // Not the left arrow turned round: the head is 0.47 deep here against 0.5 there.
        c.fillPolygon({{cx, y + s * 0.92f},
                       {x + s * 0.1f, y + s * 0.45f},
                       {x + s * 0.35f, y + s * 0.45f},
                       {x + s * 0.35f, y + s * 0.08f},
                       {x + s * 0.65f, y + s * 0.08f},
                       {x + s * 0.65f, y + s * 0.45f},
                       {x + s * 0.9f, y + s * 0.45f}},
                      color);
    } else if (shape == "music" || shape == "sound") {
        if (shape == "music") {
            c.fillEllipse(x + s * 0.32f, y + s * 0.74f, s * 0.14f, s * 0.11f, color);
            c.fillEllipse(x + s * 0.72f, y + s * 0.66f, s * 0.14f, s * 0.11f, color);
            // Each stem stands just inside the right edge of its note head, 0.44 against 0.46 and
            // 0.84 against 0.86.
            c.line(x + s * 0.44f, y + s * 0.74f, x + s * 0.44f, y + s * 0.18f, s * 0.07f, color);
            c.line(x + s * 0.84f, y + s * 0.66f, x + s * 0.84f, y + s * 0.12f, s * 0.07f, color);
            // Drawn thicker than the stems, so the beam covers their upper ends.
            c.line(x + s * 0.44f, y + s * 0.2f, x + s * 0.84f, y + s * 0.12f, s * 0.12f, color);
        } else {
            c.fillPolygon({{x + s * 0.1f, y + s * 0.38f},
                           {x + s * 0.3f, y + s * 0.38f},
                           {x + s * 0.55f, y + s * 0.15f},
                           {x + s * 0.55f, y + s * 0.85f},
                           {x + s * 0.3f, y + s * 0.62f},
                           {x + s * 0.1f, y + s * 0.62f}},
                          color);
            // Angles -50 to 50 centre on +x, so the waves open to the right, away from the
            // speaker. The outer one ends at 0.55 + 0.4 = 0.95, still inside the box.
            c.fillArc(x + s * 0.55f, cy, s * 0.2f, s * 0.27f, -50, 50, color);
            c.fillArc(x + s * 0.55f, cy, s * 0.33f, s * 0.4f, -50, 50, color);
        }
    } else if (shape == "trophy") {
        c.fillRoundRect(x + s * 0.25f, y + s * 0.12f, s * 0.5f, s * 0.4f, s * 0.15f, color);
        // Starts 0.02 above the cup's lower edge to close the joint.
        c.fillRect(cx - s * 0.05f, y + s * 0.5f, s * 0.1f, s * 0.22f, color);
        c.fillRect(x + s * 0.3f, y + s * 0.72f, s * 0.4f, s * 0.14f, dark);
    } else if (shape == "people") {
        c.fillEllipse(x + s * 0.35f, y + s * 0.3f, s * 0.13f, s * 0.13f, color);
        c.fillEllipse(x + s * 0.35f, y + s * 0.75f, s * 0.22f, s * 0.25f, color);
        // The second figure is drawn later and overlaps the first between 0.48 and 0.57. Both
        // bodies end on the box's bottom edge.
        c.fillEllipse(x + s * 0.68f, y + s * 0.35f, s * 0.12f, s * 0.12f, dark);
        c.fillEllipse(x + s * 0.68f, y + s * 0.78f, s * 0.2f, s * 0.22f, dark);
    } else {  // a plain dot is better than nothing
        c.fillEllipse(cx, cy, s * 0.4f, s * 0.4f, color);
    }
}

}  // namespace assetgen

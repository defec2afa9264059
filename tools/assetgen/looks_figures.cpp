// Figures: weapons, the knight's puppet parts (armour, head and helmet, hair), equipment
// icons, monsters, the shop keepers and the animals of the village.
//
// The puppet parts share one 76 × 56 canvas. The game stacks them with their bottom centres
// at the body's (38, 0) and (37, 0) and puts the weapon's centre at the hand points below,
// so the hands drawn here sit where the weapon goes in each frame.

#include <algorithm>
#include <cmath>

#include "looks.h"

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;
// Shared by the knight, the keepers and the fairy, so a change shows on all of them. Monsters
// bring their own skin colour.
const Rgba kSkin = rgb(0xf3d2b0);
const Rgba kInk{28, 22, 20, 255};
const Rgba kWhite{255, 255, 255, 255};

// Positions given with y measured up from the bottom edge.
struct Up {
    // Only a reference is held, so the helper must not outlive its canvas.
    const Canvas& c;
    // Flips y and leaves the scale alone: on the 56 pixel high puppet canvas, P(38, 0) becomes
    // (38, 56).
    Point operator()(float x, float y) const { return {x, float(c.height()) - y}; }
};

// Frames: 1 walking, 2 striking, 3 drawing a bow, 4 hurt.
float puppetLean(int frame) {
    // Horizontal shift of the upper body in pixels, positive to the right. Armour, head and hair
    // layer all take it from here, which keeps the separately drawn pictures aligned when they are
    // stacked; a change in one place only would pull the head off the body.
    return frame == 2 ? 2.0f : frame == 3 ? 1.0f : frame == 4 ? -2.0f : 0.0f;
}

// Hand centres in puppet pixels, with y counted from the bottom edge.
struct PuppetHands {
    Point back, front;
};
// The positions are final: drawArmour adds the lean to the shoulders but not to the hands. The
// walking pose also serves for a frame without a case of its own.
PuppetHands puppetHands(int frame) {
    switch (frame) {
        case 2:
            return {{27, 22}, {62, 12}};
        case 3:
            return {{35, 21}, {43, 16}};
        case 4:
            return {{15, 23}, {37, 17}};
        default:
            return {{21, 22}, {42, 16}};
    }
}

// ----- weapons (32 × 32, the centre is the hand) -----

void weapon(Canvas& c, const Asset& a) {
    // The design is laid out on a 32 by 32 grid with y upwards, and s scales it to the real
    // canvas. Up does not scale, so each coordinate has to be multiplied by s before it goes in.
    Up P{c};
    std::string kind = a.option("class", "sword");
    int rank = a.intOption("rank", 1);
    int index = a.lastValue();
    Rgba trim = rankColor(rank);
    // The hue turns by 47 degrees per index: index 1 gives 47 and index 8 gives 376 % 360 = 16. As
    // 47 and 360 share no factor, no hue comes back for 360 indexes.
    Rgba gem = shiftHue(rgb(0xe03040), float(index * 47 % 360));
    // Rank 1 keeps the plain grey, and each further rank moves 12 percent closer to white, so rank
    // 5 is at 48 percent.
    Rgba steel = mix(rgb(0xb8c0c8), rgb(0xffffff), float(rank - 1) * 0.12f);
    float s = float(c.width()) / 32.0f;
    if (kind == "sword") {
        // Blade width takes three values (2.5 to 4.5 units) and tip height four (28 to 31, still
        // below the top at 32). Index 5 has width 4.5 and tip 29. Together they give twelve
        // different blades before the shapes repeat.
        float bladeW = (2.5f + float(index % 3)) * s;
        float tip = (28 + float(index % 4)) * s;
        Point base = P(16 * s, 19 * s), end = P(16 * s, tip);
        // Canvas y grows downwards, so adding 3 * s puts the shoulders of the blade below its tip.
        c.fillPolygon({{base.x - bladeW / 2, base.y},
                       {base.x + bladeW / 2, base.y},
                       {end.x + bladeW / 2, end.y + 3 * s},
                       {end.x, end.y},
                       {end.x - bladeW / 2, end.y + 3 * s}},
                      steel);
        c.line(base.x, base.y, end.x, end.y + 3 * s, 0.8f * s, lighter(steel, 0.6f));
        // A rectangle is placed by its top edge and extends downwards. The guard therefore covers
        // heights 19.5 to 17 and hides the blunt end of the blade at 19, and the grip carries on
        // from 17 to 12.
        c.fillRoundRect(10 * s, up(c, 19.5f * s), 12 * s, 2.5f * s, 1, trim);  // guard
        c.fillRect(15 * s, up(c, 17 * s), 2 * s, 5 * s, rgb(0x6a3a1a));        // grip
        c.fillEllipse(16 * s, up(c, 11 * s), 2 * s, 2 * s, trim);              // pommel
        if (rank >= 3) c.fillEllipse(16 * s, up(c, 18.2f * s), 1.4f * s, 1.4f * s, gem);
    } else if (kind == "bow") {
        // The string runs between the tips at x = 21 (the bowstring sprite is centred on
        // (21, 20)); the grip is where the hand is.
        Rgba wood = rank >= 4 ? trim : mix(rgb(0x8a5a2b), trim, 0.3f);
        std::vector<Point> limb;
        // Samples half a sine wave. Both ends lie at x = 21, at heights 10 and 30, and the middle
        // bulges left to x = 12 at height 20, where the grip is painted over it.
        for (int i = 0; i <= 16; ++i) {
            float t = float(i) / 16.0f;
            float y = 10 + 20 * t;
            float x = 21 - 9 * std::sin(t * kPi);
            limb.push_back(P(x * s, y * s));
        }
        // The same curve is drawn twice, first wide and dark and then narrow in the wood colour,
        // which leaves a dark edge of half a unit on either side.
        c.polyline(limb, 2.6f * s, darker(wood, 0.3f));
        c.polyline(limb, 1.6f * s, wood);
        c.fillRect(11 * s, up(c, 22 * s), 3 * s, 5 * s, rgb(0x5a3a1a));
        if (rank >= 3) c.fillEllipse(12.5f * s, up(c, 20 * s), 1.3f * s, 1.3f * s, gem);
    } else {  // staff
        Rgba wood = rgb(0x8a5a2b);
        c.line(16 * s, up(c, 4 * s), 16 * s, up(c, 25 * s), 2.4f * s, wood);
        if (rank >= 3) {
            // From 200 to 340 degrees the ring covers the lower half, like a cradle. Its inner
            // radius of 4 leaves a small gap around the gem of radius 3.2.
            c.fillArc(16 * s, up(c, 28 * s), 4 * s, 6 * s, 200, 340, trim);
        }
        c.fillGlow(16 * s, up(c, 28 * s), 6 * s, withAlpha(gem, 160));
        c.fillEllipse(16 * s, up(c, 28 * s), 3.2f * s, 3.2f * s, gem);
        c.fillEllipse(15 * s, up(c, 29 * s), 1.1f * s, 1.1f * s, lighter(gem, 0.7f));
        c.fillRect(14.5f * s, up(c, 23 * s), 3 * s, 1.5f * s, trim);
    }
}

void bowstring(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    Rgba string{240, 236, 220, 255};
    // Both states start and end at x = W - 1.5, so the string stays fixed at its ends and only its
    // middle moves, to the left edge. A state other than "drawn", or none, gives the straight
    // string.
    if (a.option("state") == "drawn") {
        c.polyline({{W - 1.5f, 0}, {1.5f, H / 2}, {W - 1.5f, H}}, 1.2f, string);
    } else {
        c.line(W - 1.5f, 0, W - 1.5f, H, 1.2f, string);
    }
}

// ----- the knight's puppet -----

Rgba armourColor(const Asset& a) {
    // An explicit colour replaces the whole mixture of grey and rank colour. The trim in
    // drawArmour still follows the rank, so a coloured armour keeps its rank mark.
    Rgba base =
        colorOption(a, "color", mix(rgb(0xa8b0b8), rankColor(a.intOption("rank", 1)), 0.35f));
    return base;
}

// Paints from back to front: rear arm, legs, torso, front arm. Parts further back get a darker
// shade of the body colour, which is what separates them in the finished picture. puppet calls it
// for the animation frames and itemIcon calls it with frame 1 for the icon.
void drawArmour(Canvas& c, const Asset& a, int frame) {
    Up P{c};
    float lean = puppetLean(frame);
    Rgba body = armourColor(a);
    Rgba trim = rankColor(a.intOption("rank", 1));
    std::string style = a.option("style", "plate");
    Rgba legs = style == "cloth" ? rgb(0x4a4a60) : darker(body, 0.3f);
    PuppetHands hands = puppetHands(frame);
    // The feet set the stance: 11 pixels apart when walking, 19 when striking, 9 with the bow and
    // 6 when hurt. They do not take the lean, so the body tilts over feet that stay on the ground.
    float backFoot = frame == 2 ? 29 : frame == 3 ? 34 : frame == 4 ? 35 : 33;
    float frontFoot = frame == 2 ? 48 : frame == 3 ? 43 : frame == 4 ? 41 : 44;

    // Back arm behind everything.
    Point backShoulder = P(33 + lean, 29);
    Point backHand = P(hands.back.x, hands.back.y);
    c.line(backShoulder.x, backShoulder.y, backHand.x, backHand.y, 4.2f, darker(body, 0.35f));
    c.fillEllipse(backHand.x, backHand.y, 2.2f, 2.2f, darker(kSkin, 0.1f));

    for (float foot : {backFoot, frontFoot}) {
        // The comparison tells the back foot from the front one and so picks the hip. It relies on
        // the back positions staying below 38 (now 29 to 35) and the front ones above it (41 to
        // 48).
        float hip = foot < 38 ? 36 + lean : 41 + lean;
        Point h = P(hip, 15), f = P(foot, 3);
        c.line(h.x, h.y, f.x, f.y, 5, legs);
        // The boot reaches 3 pixels behind the ankle and 4 in front, which makes it point right,
        // and its sole ends 1 pixel above the bottom edge.
        c.fillRoundRect(f.x - 3, f.y - 2, 7, 4, 1.5f, rgb(0x4a3020));
    }
    if (style == "cloth") {
        c.fillPolygon({P(29 + lean, 13), P(48 + lean, 13), P(46 + lean, 31), P(31 + lean, 31)},
                      body);
        c.fillRect(30 + lean, up(c, 17), 17, 2, trim);
        c.line(38.5f + lean, up(c, 30), 38.5f + lean, up(c, 14), 1.2f, lighter(body, 0.4f));
    } else {
        // The dark shape is one pixel larger on the left, right and top, so it remains as a rim
        // around the lighter breastplate drawn next. Styles other than cloth come here; those that
        // are not hide get the shoulder plates.
        c.fillRoundRect(30 + lean, up(c, 32), 17, 19, 4, darker(body, 0.35f));
        c.fillRoundRect(31 + lean, up(c, 31), 15, 17, 3.5f, body);
        c.fillRoundRect(33 + lean, up(c, 29), 8, 7, 2, lighter(body, 0.35f));
        c.fillRect(31 + lean, up(c, 17), 15, 2.5f, style == "hide" ? rgb(0x5a3a1a) : rgb(0x6a4a2a));
        if (style == "hide") {
            for (int i = 0; i < 4; ++i)
                c.fillEllipse(32.5f + float(i) * 4 + lean, up(c, 31), 2, 1.6f, rgb(0xe8dcc0));
        } else {
            c.fillEllipse(32 + lean, up(c, 30.5f), 3.2f, 2.4f, trim);
            c.fillEllipse(45 + lean, up(c, 30.5f), 3.2f, 2.4f, trim);
        }
    }
    // Front arm over the body.
    Point frontShoulder = P(44 + lean, 29);
    Point frontHand = P(hands.front.x, hands.front.y);
    // Only slightly darker than the body, against 0.35 for the rear arm, so the front arm reads as
    // the nearer one.
    c.line(frontShoulder.x, frontShoulder.y, frontHand.x, frontHand.y, 4.2f, darker(body, 0.1f));
    c.fillEllipse(frontHand.x, frontHand.y, 2.3f, 2.3f, kSkin);
}

// Hair shapes for heads that show their own hair. (hx, hy) is the head's centre, y up.
void drawHairStyle(Canvas& c, const std::string& style, Rgba hair, float hx, float hy) {
    Up P{c};
    Rgba shade = darker(hair, 0.3f);
    auto cap = [&] {  // the hair on the top and back of every style
        // The band runs from 20 degrees at the front over the top to 200 degrees at the back, so
        // the face on the right stays free.
        c.fillArc(hx, up(c, hy), 6.5f, 9.2f, 20, 200, hair);
        c.fillEllipse(hx - 1, up(c, hy + 3.5f), 8, 5, hair);
        c.fillEllipse(hx - 6, up(c, hy - 1), 3.5f, 5, hair);
    };
    if (style == "bald") {
        c.fillEllipse(hx - 3, up(c, hy + 5), 2, 1.2f, withAlpha(kWhite, 140));
        return;
    }
    if (style == "afro") {
        c.fillEllipse(hx - 1, up(c, hy + 3), 12, 10, shade);
        c.fillEllipse(hx - 1, up(c, hy + 3.5f), 11, 9, hair);
        return;
    }
    if (style == "mohawk") {
        // The spikes are 4 wide and 3 apart, so their feet overlap into a ridge. With the head
        // centre at 40 the tips reach 54, two pixels under the top of the puppet canvas.
        for (int i = 0; i < 5; ++i) {
            float x = hx - 6 + float(i) * 3;
            c.fillPolygon({P(x - 2, hy + 6), P(x + 2, hy + 6), P(x + 0.5f, hy + 14)}, hair);
        }
        return;
    }
    cap();
    if (style == "spiky" || style == "wolf") {
        for (int i = 0; i < 5; ++i) {
            // The five spikes point to 40, 70, 100, 130 and 160 degrees. Each has its foot on
            // radius 7, 0.2 radians to either side of its direction, and P turns the upward sine
            // into canvas rows.
            float ang = 40 + float(i) * 30;
            float r0 = 7, r1 = style == "wolf" ? 12 : 13;
            float ra = ang * kPi / 180;
            c.fillPolygon({P(hx + r0 * std::cos(ra - 0.2f), hy + r0 * std::sin(ra - 0.2f)),
                           P(hx + r1 * std::cos(ra), hy + r1 * std::sin(ra)),
                           P(hx + r0 * std::cos(ra + 0.2f), hy + r0 * std::sin(ra + 0.2f))},
                          hair);
        }
    } else if (style == "long") {
        c.fillRoundRect(hx - 10, up(c, hy + 2), 7, 16, 3, hair);
    } else if (style == "ponytail") {
        c.polyline({P(hx - 7, hy + 4), P(hx - 13, hy + 1), P(hx - 14, hy - 8)}, 4, hair);
    } else if (style == "twintail" || style == "drill") {
        for (int side = 0; side < 2; ++side) {
            float x = side ? hx + 5 : hx - 9;
            if (style == "drill") {
                // Three lumps of shrinking width (3.2, 2.6 and 2) in alternating shades suggest a
                // curl that winds down to a point.
                for (int k = 0; k < 3; ++k)
                    c.fillEllipse(x, up(c, hy - 2 - float(k) * 4), 3.2f - float(k) * 0.6f, 2.4f,
                                  k % 2 ? shade : hair);
            } else {
                c.polyline({P(x, hy + 4), P(x - 2, hy - 2), P(x - 1, hy - 10)}, 3.4f, hair);
            }
        }
    } else if (style == "sidetail") {
        c.polyline({P(hx - 6, hy + 5), P(hx - 12, hy + 3), P(hx - 13, hy - 6)}, 3.6f, hair);
        c.fillEllipse(hx - 8, up(c, hy + 5), 2, 2, rgb(0xf06080));
    } else if (style == "bun") {
        c.fillEllipse(hx - 4, up(c, hy + 9.5f), 4, 3.5f, hair);
    } else if (style == "antenna") {
        c.polyline({P(hx, hy + 8), P(hx + 2, hy + 13), P(hx + 5, hy + 14)}, 1.4f, hair);
    } else if (style == "pompadour") {
        c.fillEllipse(hx + 3, up(c, hy + 8), 7, 4, hair);
    } else if (style == "queue") {
        c.polyline({P(hx - 7, hy), P(hx - 10, hy - 8), P(hx - 9, hy - 14)}, 2.4f, shade);
    }
}

// The body sprite of the puppet: neck, head and whatever is worn on it.
void drawHead(Canvas& c, const Asset& a, int frame) {
    Up P{c};
    float lean = puppetLean(frame);
    // The head centre. Everything on the head is placed relative to it, so the lean moves face,
    // hair and headgear together.
    float hx = 40 + lean, hy = 40;
    std::string style = a.option("style", "helmet");
    Rgba color =
        colorOption(a, "color", mix(rgb(0xa8b0b8), rankColor(a.intOption("rank", 1)), 0.3f));
    Rgba hairColor = colorOption(a, "hair", rgb(0x6a4020));

    // A mask replaces the whole head.
    if (style.rfind("mask-", 0) == 0) {
        // The test above only accepts names that begin with "mask-", so cutting off five
        // characters leaves the kind.
        std::string kind = style.substr(5);
        // The neck comes first, so the mask drawn after it covers its upper end.
        c.fillRect(37 + lean, up(c, 33), 5, 3, kSkin);
        if (kind == "pumpkin") {
            c.fillEllipse(hx, up(c, hy), 10, 8.5f, darker(color, 0.3f));
            c.fillEllipse(hx, up(c, hy), 9, 7.5f, color);
            c.fillRect(hx - 1, up(c, hy + 10), 2, 3, rgb(0x3a6a20));
            c.fillPolygon({P(hx + 2, hy + 2), P(hx + 6, hy + 2), P(hx + 4, hy + 5)}, rgb(0xffe040));
            c.fillPolygon({P(hx - 1, hy - 3), P(hx + 7, hy - 3), P(hx + 3, hy - 5)}, rgb(0xffe040));
        } else if (kind == "horse") {
            c.fillEllipse(hx, up(c, hy + 1), 7, 8, color);
            c.fillRoundRect(hx + 2, up(c, hy + 1), 10, 6, 3, color);
            c.fillEllipse(hx + 3, up(c, hy + 3), 1.2f, 1.2f, kInk);
            c.fillPolygon({P(hx - 3, hy + 7), P(hx - 1, hy + 12), P(hx + 1, hy + 7)},
                          darker(color, 0.3f));
            c.fillRect(hx - 8, up(c, hy + 7), 3, 12, darker(color, 0.5f));
        } else if (kind == "robot") {
            c.fillRoundRect(hx - 8, up(c, hy + 8), 16, 15, 3, darker(color, 0.3f));
            c.fillRoundRect(hx - 7, up(c, hy + 7), 14, 13, 2.5f, color);
            c.fillRect(hx + 1, up(c, hy + 3), 5, 2.5f, rgb(0xff4040));
            c.line(hx - 2, up(c, hy + 8), hx - 3, up(c, hy + 13), 1, kInk);
            c.fillEllipse(hx - 3, up(c, hy + 13), 1.5f, 1.5f, rgb(0xff4040));
        } else {  // the undead heads
            // Also used for a mask kind that matches none of the names above.
            c.fillEllipse(hx, up(c, hy), 8, 8.5f, color);
            c.fillEllipse(hx + 3.5f, up(c, hy + 1), 1.6f, 1.6f, kInk);
            c.line(hx + 1, up(c, hy - 4), hx + 6, up(c, hy - 4), 1, kInk);
            c.fillRect(hx - 6, up(c, hy + 7), 9, 2, darker(color, 0.4f));
        }
        // The masks look the same in every frame, so pain shows through the lean and the red
        // alone. puppet adds its own tint afterwards, which makes a hurt mask redder than a hurt
        // face.
        if (frame == 4) c.tint(rgb(0xff3030), 0.25f);
        return;
    }

    // Neck and face.
    c.fillRect(37 + lean, up(c, 34), 5, 3, darker(kSkin, 0.1f));
    c.fillEllipse(hx, up(c, hy), 7.5f, 7.5f, darker(kSkin, 0.25f));
    c.fillEllipse(hx, up(c, hy), 6.8f, 6.8f, kSkin);
    if (frame == 4) {
        // A cross replaces the eye when the knight is hurt.
        c.line(hx + 2, up(c, hy + 2), hx + 5, up(c, hy - 1), 1.1f, kInk);
        c.line(hx + 2, up(c, hy - 1), hx + 5, up(c, hy + 2), 1.1f, kInk);
    } else {
        // While he aims the bow the eye is narrowed, from a half height of 1.3 to 0.5.
        c.fillEllipse(hx + 3.5f, up(c, hy + 0.5f), 1.1f, frame == 3 ? 0.5f : 1.3f, kInk);
    }
    c.line(hx + 2.5f, up(c, hy - 3.5f), hx + 5, up(c, hy - 3.5f), 0.9f, rgb(0xa05040));

    if (style == "helmet") {
        Rgba shade = darker(color, 0.35f);
        // An inner radius of 0 fills the dome. The dark one is a pixel larger and reaches 5
        // degrees further down at both ends, so it shows as an edge around the coloured one.
        c.fillArc(hx, up(c, hy), 0, 9, -10, 190, shade);
        c.fillArc(hx, up(c, hy), 0, 8, -5, 185, color);
        c.fillRect(hx - 9, up(c, hy), 6, 8, shade);  // neck guard at the back
        c.fillRect(hx - 8.5f, up(c, hy), 5, 7, color);
        c.fillRect(hx - 1, up(c, hy + 1.5f), 9.5f, 1.6f, shade);  // brow band
        c.fillEllipse(hx - 3, up(c, hy + 5), 2.2f, 1.6f, lighter(color, 0.5f));
        if (a.option("horns") == "1") {
            for (int side = 0; side < 2; ++side) {
                // Side 0 is the back and side 1 the front. The tips bend outwards by 4 and reach
                // height 53 on a canvas of 56.
                float x = side ? hx + 6 : hx - 6;
                c.fillPolygon(
                    {P(x - 1.5f, hy + 5), P(x + 1.5f, hy + 5), P(x + (side ? 4 : -4), hy + 13)},
                    rgb(0xf0e8d0));
            }
        }
        if (a.option("crest") == "1") {
            // The default rank is 4 here, not 1 as for the colours above, so a crest without a
            // rank still gets the colour of a higher rank.
            c.fillEllipse(hx - 2, up(c, hy + 10), 6, 3, rankColor(a.intOption("rank", 4)));
        }
        return;
    }
    if (style == "hat" || style == "cap" || style == "hood" || style == "crown") {
        if (style == "hood") {
            // A hood hides the hair and therefore returns before any is drawn. The open ring
            // leaves the face free towards the right.
            c.fillArc(hx - 1, up(c, hy), 6, 10, -40, 200, color);
            c.fillRoundRect(hx - 11, up(c, hy), 7, 12, 3, color);
            return;
        }
        // No branch matches "short", so this draws just the cap of hair that shows under the rim.
        drawHairStyle(c, "short", hairColor, hx, hy);
        if (style == "crown") {
            c.fillPolygon(
                {P(hx - 6, hy + 5), P(hx + 6, hy + 5), P(hx + 6, hy + 11), P(hx + 3, hy + 8),
                 P(hx, hy + 12), P(hx - 3, hy + 8), P(hx - 6, hy + 11)},
                rgb(0xf0c030));
            c.fillEllipse(hx, up(c, hy + 7), 1.2f, 1.2f, rgb(0xe03040));
            return;
        }
        c.fillRoundRect(hx - 7, up(c, hy + 13), 14, 8, 3, color);
        if (style == "cap") {
            // The peak begins right of the head's centre and so points forward, while the brim of
            // a hat spreads equally to both sides.
            c.fillRoundRect(hx + 3, up(c, hy + 6.5f), 9, 2.5f, 1.2f, darker(color, 0.25f));
        } else {
            c.fillEllipse(hx, up(c, hy + 5.5f), 12, 2.5f, darker(color, 0.2f));
        }
        return;
    }
    // Hair styles, with an accessory for ribbons, bands and pins.
    std::string hairStyle = a.option(
        "hairstyle", style == "ribbon" || style == "band" || style == "pin" ? "short" : style);
    // For ribbon, band and pin the hair defaults to short; otherwise the style itself names the
    // hair. A hairstyle option overrides both. The accessory has to follow the hair, or the hair
    // would cover it.
    drawHairStyle(c, hairStyle, hairColor, hx, hy);
    if (style == "ribbon") {
        float rx = hx - 2, ry = hy + 8;
        c.fillPolygon({P(rx, ry), P(rx - 6, ry + 4), P(rx - 6, ry - 3)}, color);
        c.fillPolygon({P(rx, ry), P(rx + 6, ry + 4), P(rx + 6, ry - 3)}, color);
        c.fillEllipse(rx, up(c, ry), 1.8f, 1.8f, darker(color, 0.3f));
    } else if (style == "band") {
        c.fillRect(hx - 7, up(c, hy + 4), 14, 2.4f, color);
        c.fillPolygon({P(hx - 7, hy + 3), P(hx - 12, hy + 1), P(hx - 11, hy - 2)}, color);
    } else if (style == "pin") {
        c.line(hx - 5, up(c, hy + 5), hx + 1, up(c, hy + 9), 1.4f, color);
        c.line(hx - 5, up(c, hy + 9), hx + 1, up(c, hy + 5), 1.4f, color);
    }
}

// The extra hair layer of helmets worn over the knight's own hair: only the hair below and
// behind the helmet, so that it never hides what is worn on top.
void drawHairLayer(Canvas& c, const Asset& a, int frame) {
    // This picture must line up with drawHead's although it is placed differently. It uses the
    // same lean and the same head centre, one pixel further left.
    Up P{c};
    float lean = puppetLean(frame) - 1;  // this layer is placed 1 px left of the others
    Rgba hair = colorOption(a, "color", rgb(0x7a4a22));
    Rgba shade = darker(hair, 0.3f);
    float hx = 40 + lean, hy = 40;
    std::string style = a.option("style", "long");
    // The lowest tip lies this far below the head's centre: at height 34 for short hair and 27
    // otherwise. Ponytail and twintail keep the long locks and add a tail to them.
    float length = style == "short" ? 6 : 13;
    // Locks falling from under the helmet down the back of the neck.
    c.fillPolygon({P(hx - 6, hy + 4), P(hx - 10.5f, hy + 1), P(hx - 11, hy - length + 2),
                   P(hx - 9, hy - length), P(hx - 7, hy - length + 3), P(hx - 5, hy - 3)},
                  hair);
    c.line(hx - 9, up(c, hy), hx - 9.5f, up(c, hy - length + 3), 1, shade);
    c.fillPolygon(
        {P(hx - 2, hy + 1), P(hx - 4.5f, hy - 1), P(hx - 3.5f, hy - 6), P(hx - 1.5f, hy - 3)},
        hair);
    if (style == "ponytail")
        c.polyline({P(hx - 9, hy + 1), P(hx - 15, hy - 3), P(hx - 15, hy - 12)}, 3.4f, hair);
    if (style == "twintail")
        c.polyline({P(hx - 9, hy - 2), P(hx - 13, hy - 8), P(hx - 12, hy - 15)}, 3.2f, hair);
}

// Values outside 1 to 4 are pulled to the nearest frame, so the helpers see only poses they know.
// A part other than armor or hair is drawn as a head.
void puppet(Canvas& c, const Asset& a) {
    int frame = std::clamp(a.lastValue(), 1, 4);
    std::string part = a.option("part", "armor");
    if (part == "armor") {
        drawArmour(c, a, frame);
    } else if (part == "hair") {
        drawHairLayer(c, a, frame);
    } else {
        drawHead(c, a, frame);
    }
    // The hair layer is left out of the red tint and keeps its colour when the knight is hurt.
    if (frame == 4 && part != "hair") c.tint(rgb(0xff5050), 0.15f);
}

// Equipment icons reuse the puppet's drawing, cut to the part and enlarged.
void itemIcon(Canvas& c, const Asset& a) {
    // The figure has the puppet's own size because the drawing helpers use fixed puppet pixels.
    // Frame 1 has no lean, so the pivots below fit without correction.
    Canvas figure(76, 56);
    std::string kind = a.option("kind", "armor");
    float pivotX, pivotY, scale;
    if (kind == "armor") {
        drawArmour(figure, a, 1);
        // The pivot is the point of the figure that lands in the middle of the icon, here 17
        // pixels above the bottom, on the lower torso. Both branches must set all three values, as
        // they have no defaults.
        pivotX = 38, pivotY = 56 - 17, scale = 0.95f;
    } else {
        drawHead(figure, a, 1);
        // The head is centred at height 42, a little above its middle at 40, which makes room for
        // what is worn on top.
        pivotX = 39, pivotY = 56 - 42, scale = 1.45f;
    }
    // The scales above are meant for icons of 32 pixels; s adapts them to other sizes.
    float s = float(c.width()) / 32.0f;
    c.drawCanvas(figure, float(c.width()) / 2, float(c.height()) / 2, pivotX, pivotY, 0, scale * s,
                 scale * s);
    // The outline follows the enlargement, so it is not scaled along with the figure.
    c.outline(rgb(0x201810, 170));
}

// ----- monsters -----
// Pictures face right (the battle mirrors them). Frames: 1 idle, 2 walking, 3 striking,
// 4 hurt. The body grows with the group; large monsters have the larger canvas.

struct MonsterPose {
    float lean = 0;    // horizontal shift of the upper body
    float bob = 0;     // vertical shift
    float stride = 0;  // leg spread
    // Set for the strike: it opens the mouth and stretches out the striking arm.
    bool open = false;
    bool hurt = false;
};

// Translates the frame into shifts in proportion to the body height. Idle keeps the zeros. Walking
// has stride 1 and a strike 0.6, so "stride >= 1" means walking alone while "stride > 0" covers
// both; the shape functions depend on that difference.
MonsterPose monsterPose(int frame, float h) {
    MonsterPose p;
    // The comma operator joins the assignments into one statement, so the condition covers all of
    // them. Semicolons in their place would apply the later ones to every frame.
    if (frame == 2) p.bob = h * 0.03f, p.stride = 1;
    if (frame == 3) p.lean = h * 0.08f, p.open = true, p.stride = 0.6f;
    if (frame == 4) p.lean = -h * 0.07f, p.hurt = true;
    return p;
}

// Takes canvas coordinates with y downwards, so callers that think upwards convert with up()
// first.
void drawEye(Canvas& c, float x, float y, float r, bool hurt, Rgba iris = {25, 20, 20, 255}) {
    if (hurt) {
        c.line(x - r, y - r, x + r, y + r, std::max(1.0f, r * 0.5f), iris);
        c.line(x - r, y + r, x + r, y - r, std::max(1.0f, r * 0.5f), iris);
        return;
    }
    c.fillEllipse(x, y, r * 1.25f, r * 1.25f, kWhite);
    // The iris sits 0.35 r to the right, which turns the gaze forward. Its edge reaches 1.05 r and
    // so stays within the white of 1.25 r.
    c.fillEllipse(x + r * 0.35f, y, r * 0.7f, r * 0.8f, iris);
}

// The hand is given in canvas coordinates. An empty or unknown kind draws nothing, which is how
// unarmed monsters pass through.
void drawHeldWeapon(Canvas& c, const std::string& kind, Point hand, float h, bool striking,
                    Rgba metal) {
    float L = h * 0.45f;
    if (kind == "sword" || kind == "club" || kind == "axe") {
        // The weapon is held up at 70 degrees and comes down to 20 for the blow. With h = 40 it is
        // 18 long, so a strike puts the tip about 17 right of the hand and 6 above it.
        float ang = striking ? 20.0f : 70.0f;
        float ra = ang * kPi / 180;
        Point tip{hand.x + L * std::cos(ra), hand.y - L * std::sin(ra)};
        c.line(hand.x, hand.y, tip.x, tip.y, kind == "club" ? h * 0.09f : h * 0.05f,
               kind == "club" ? rgb(0x7a4a22) : metal);
        if (kind == "axe") {
            c.fillEllipse(tip.x, tip.y, h * 0.08f, h * 0.11f, metal);
        }
    } else if (kind == "spear") {
        // The spear is thrust and not swung: the shaft grows forward from 0.45 to 0.65 of the
        // height, and the head is fixed to its end.
        float reach = striking ? h * 0.65f : h * 0.45f;
        c.line(hand.x - h * 0.2f, hand.y + h * 0.05f, hand.x + reach, hand.y - h * 0.02f,
               h * 0.035f, rgb(0x8a5a2b));
        c.fillPolygon({{hand.x + reach, hand.y - h * 0.07f},
                       {hand.x + reach + h * 0.14f, hand.y - h * 0.02f},
                       {hand.x + reach, hand.y + h * 0.03f}},
                      metal);
    } else if (kind == "bow") {
        c.fillArc(hand.x - h * 0.05f, hand.y, h * 0.2f, h * 0.25f, -70, 70, rgb(0x8a5a2b));
        c.line(hand.x + h * 0.03f, hand.y - h * 0.22f, hand.x + h * 0.03f, hand.y + h * 0.22f, 1,
               rgb(0xe8e0d0));
    } else if (kind == "staff") {
        c.line(hand.x, hand.y + h * 0.2f, hand.x + h * 0.05f, hand.y - h * 0.4f, h * 0.04f,
               rgb(0x8a5a2b));
        c.fillGlow(hand.x + h * 0.05f, hand.y - h * 0.44f, h * 0.14f, withAlpha(metal, 200));
        c.fillEllipse(hand.x + h * 0.05f, hand.y - h * 0.44f, h * 0.06f, h * 0.06f, metal);
    }
}

// What monster works out once and hands to whichever shape function it picks. Shapes read only the
// fields they need; the blob, for example, ignores weapon and build.
struct MonsterBody {
    float cx = 0;  // centre x in pixels
    float h = 0;   // body height in pixels
    Rgba skin;
    Rgba cloth;
    // Holds a single name, so a humanoid has one special trait at a time.
    std::string feature;
    std::string weapon;
    std::string build;
    // Besides blades and fittings this colours the glow of a staff and the dragon's breath.
    Rgba metal;
};

// Covers plain, winged, robed and burning figures. It paints from back to front: rear wing, legs
// or skirt, rear arm, torso, head and its features, then the front arm with the weapon or the
// front wing. Heights are fractions of h measured from the ground.
void drawHumanoid(Canvas& c, const MonsterBody& m, const MonsterPose& p, bool wings, bool robe,
                  bool flame) {
    Up P{c};
    float h = m.h;
    // Build changes the width of torso and limbs. Short figures also get a larger head and lower
    // hips, which alters their proportions without changing h.
    float widthFactor = m.build == "slim"    ? 0.8f
                        : m.build == "bulky" ? 1.35f
                        : m.build == "short" ? 1.2f
                                             : 1.0f;
    float headR = h * (m.build == "short" ? 0.18f : 0.15f);
    // With h = 40 and a normal build the hips are at 14.4 and the shoulders at 27.2. The head is
    // centred at 32.6 with radius 6, so its top at 38.6 stays within the body height.
    float hipY = h * (m.build == "short" ? 0.28f : 0.36f) + p.bob;
    float shoulderY = h * 0.68f + p.bob - (m.feature == "hunched" ? h * 0.06f : 0);
    float torsoW = h * 0.32f * widthFactor;
    // The torso takes half of the lean and the head adds the other half further down. The feet are
    // placed from m.cx without any, so the figure bends instead of sliding.
    float x = m.cx + p.lean * 0.5f;
    bool bones = m.feature == "bones";
    Rgba limb = bones ? rgb(0xe8e4d8) : m.skin;

    if (wings) {
        // Any stride lifts the rear wing, so it is up in the strike as well. The front wing, drawn
        // at the end, tests the strike first and goes down.
        float lift = p.stride > 0 ? h * 0.15f : 0;
        c.fillPolygon(
            {P(x - torsoW * 0.3f, shoulderY), P(x - h * 0.55f, shoulderY + h * 0.25f + lift),
             P(x - h * 0.45f, shoulderY - h * 0.05f + lift), P(x - h * 0.3f, hipY + h * 0.05f)},
            darker(m.cloth, 0.25f));
    }
    // Legs or robe.
    if (robe || flame) {
        Rgba lower = flame ? rgb(0xff8a20) : m.cloth;
        // The skirt starts just under the shoulders and widens towards the ground, replacing the
        // legs. The torso is painted over its upper part.
        c.fillPolygon(
            {P(x - torsoW * 0.6f, shoulderY - h * 0.05f),
             P(x + torsoW * 0.6f, shoulderY - h * 0.05f), P(x + torsoW * 1.1f, h * 0.02f + p.bob),
             P(x - torsoW * 1.1f, h * 0.02f + p.bob)},
            lower);
        if (flame) {
            for (int i = 0; i < 4; ++i) {
                float fx = x - torsoW + float(i) * torsoW * 0.66f;
                c.fillPolygon(
                    {P(fx, h * 0.2f), P(fx + torsoW * 0.3f, h * 0.2f), P(fx + torsoW * 0.1f, 0)},
                    rgb(0xffd040));
            }
        }
    } else {
        // Walking puts one foot forward and lifts the other; a strike plants them wide.
        bool walking = p.stride >= 1;
        for (int side = -1; side <= 1; side += 2) {
            Point hip = P(x + float(side) * torsoW * 0.3f, hipY);
            // With h = 40 the feet stand 8 pixels from the middle when walking, 5.6 in a strike
            // and 3.2 at rest.
            float footX = m.cx + float(side) * h * (walking ? 0.2f : 0.08f + 0.1f * p.stride);
            float footY = walking && side > 0 ? h * 0.08f : 1;
            Point foot = P(footX, footY);
            // The minimum of 2 pixels keeps the limbs of small or slim monsters from thinning
            // away; the arms have the same limit.
            c.line(hip.x, hip.y, foot.x, foot.y, std::max(2.0f, h * 0.1f * widthFactor),
                   bones ? limb : darker(m.cloth, 0.2f));
        }
    }
    // Back arm.
    Point backShoulder = P(x - torsoW * 0.45f, shoulderY - h * 0.03f);
    Point backHand = P(x - torsoW * 0.9f + (p.hurt ? -h * 0.1f : 0), shoulderY - h * 0.3f);
    c.line(backShoulder.x, backShoulder.y, backHand.x, backHand.y,
           std::max(2.0f, h * 0.07f * widthFactor), darker(limb, 0.2f));
    // Torso.
    if (bones) {
        c.fillRoundRect(x - torsoW / 2, up(c, shoulderY + h * 0.02f), torsoW, shoulderY - hipY, 2,
                        limb);
        // Three dark lines, each 0.08 h below the last, turn the pale block into a rib cage.
        for (int r = 0; r < 3; ++r) {
            float ry = shoulderY - h * 0.08f - float(r) * h * 0.08f;
            c.line(x - torsoW * 0.35f, up(c, ry), x + torsoW * 0.35f, up(c, ry), 1, rgb(0x504840));
        }
    } else {
        // The torso ends 0.02 h below the hips and so covers the tops of the legs.
        c.fillRoundRect(x - torsoW / 2, up(c, shoulderY + h * 0.03f), torsoW,
                        shoulderY - hipY + h * 0.05f, torsoW * 0.3f, m.cloth);
        c.fillRect(x - torsoW / 2, up(c, hipY + h * 0.06f), torsoW, h * 0.04f,
                   darker(m.cloth, 0.35f));
    }
    // Head.
    float headX = x + (m.feature == "hunched" ? h * 0.1f : 0) + p.lean * 0.5f;
    // The centre lies 0.9 head radii above the shoulders, so head and torso overlap and no neck is
    // needed.
    float headY = shoulderY + headR * 0.9f;
    Rgba headColor = bones ? limb : m.skin;
    if (m.feature == "hood") {
        c.fillEllipse(headX, up(c, headY), headR * 1.25f, headR * 1.25f, m.cloth);
        // The face is smaller than the hood and shifted right, which leaves more cloth visible at
        // the back.
        c.fillEllipse(headX + headR * 0.25f, up(c, headY - headR * 0.1f), headR * 0.8f,
                      headR * 0.85f, darker(m.skin, 0.1f));
    } else {
        c.fillEllipse(headX, up(c, headY), headR, headR, headColor);
    }
    if (m.feature == "ears" || m.feature == "longears") {
        // The ears point backwards, to the left. Long ones reach 1.6 head radii instead of 0.9.
        float len = m.feature == "longears" ? headR * 1.6f : headR * 0.9f;
        c.fillPolygon({P(headX - headR * 0.4f, headY + headR * 0.2f),
                       P(headX - headR * 0.2f, headY + headR * 0.7f),
                       P(headX - headR * 0.4f - len, headY + headR * 0.9f)},
                      headColor);
    }
    if (m.feature == "horns") {
        for (int side = -1; side <= 1; side += 2) {
            c.fillPolygon(
                {P(headX + float(side) * headR * 0.5f - headR * 0.2f, headY + headR * 0.6f),
                 P(headX + float(side) * headR * 0.5f + headR * 0.2f, headY + headR * 0.6f),
                 P(headX + float(side) * headR * 1.2f, headY + headR * 1.6f)},
                rgb(0xf0e8d0));
        }
    }
    if (m.feature == "crown") {
        c.fillPolygon(
            {P(headX - headR * 0.7f, headY + headR * 0.7f),
             P(headX + headR * 0.7f, headY + headR * 0.7f),
             P(headX + headR * 0.8f, headY + headR * 1.4f), P(headX, headY + headR * 1.0f),
             P(headX - headR * 0.8f, headY + headR * 1.4f)},
            rgb(0xf0c030));
    }
    // This feature replaces the usual small eye by a single large one. The other figures get an
    // eye of at least 1 pixel, with a red iris for skeletons and hooded heads.
    if (m.feature == "eye") {
        drawEye(c, headX + headR * 0.2f, up(c, headY + headR * 0.1f), headR * 0.45f, p.hurt);
    } else {
        drawEye(c, headX + headR * 0.45f, up(c, headY + headR * 0.15f),
                std::max(1.0f, headR * 0.22f), p.hurt,
                bones || m.feature == "hood" ? rgb(0xff3030) : Rgba{25, 20, 20, 255});
    }
    if (m.feature == "tusks") {
        c.fillPolygon({P(headX + headR * 0.5f, headY - headR * 0.4f),
                       P(headX + headR * 0.8f, headY - headR * 0.4f),
                       P(headX + headR * 0.7f, headY + headR * 0.1f)},
                      kWhite);
    }
    if (m.feature == "beard") {
        c.fillPolygon({P(headX - headR * 0.2f, headY - headR * 0.2f),
                       P(headX + headR * 1.0f, headY - headR * 0.2f),
                       P(headX + headR * 0.3f, headY - headR * 1.5f)},
                      rgb(0xc08040));
    }
    if (p.open) {
        c.fillEllipse(headX + headR * 0.6f, up(c, headY - headR * 0.45f), headR * 0.3f,
                      headR * 0.22f, rgb(0x601010));
    }
    // Front arm with the weapon.
    Point frontShoulder = P(x + torsoW * 0.35f, shoulderY - h * 0.03f);
    Point frontHand = p.open          ? P(x + torsoW * 0.5f + h * 0.3f, shoulderY - h * 0.05f)
                      : p.hurt        ? P(x - torsoW * 0.2f, shoulderY + h * 0.05f)
                      : p.stride >= 1 ? P(x + torsoW * 0.5f + h * 0.16f, shoulderY - h * 0.2f)
                                      : P(x + torsoW * 0.5f + h * 0.08f, shoulderY - h * 0.28f);
    // Winged figures have a front wing in place of the arm, so a weapon set for them is not drawn.
    if (!wings) {
        c.line(frontShoulder.x, frontShoulder.y, frontHand.x, frontHand.y,
               std::max(2.0f, h * 0.07f * widthFactor), limb);
        drawHeldWeapon(c, m.weapon, frontHand, h, p.open, m.metal);
    } else {
        float lift = p.open ? -h * 0.1f : p.stride > 0 ? h * 0.2f : 0;
        c.fillPolygon(
            {P(x + torsoW * 0.2f, shoulderY), P(x + h * 0.5f, shoulderY + h * 0.25f + lift),
             P(x + h * 0.38f, shoulderY - h * 0.1f + lift), P(x + torsoW * 0.2f, hipY + h * 0.1f)},
            m.cloth);
    }
    // The glow comes last and is weak (alpha 70), so it tints the whole figure without hiding it.
    if (flame) c.fillGlow(x, up(c, h * 0.5f), h * 0.6f, rgb(0xff6020, 70));
}

void drawBlob(Canvas& c, const MonsterBody& m, const MonsterPose& p) {
    // With m.h = 40 the blob is 54 wide and 36 high at rest.
    float w = m.h * 1.35f, h = m.h * 0.9f;
    // Moving flattens and widens the body, and a hit does so more strongly. This must happen
    // before cy is computed, so that the squashed body still rests on the ground.
    if (p.stride > 0) w *= 1.1f, h *= 0.9f;
    if (p.hurt) w *= 1.12f, h *= 0.82f;
    float cx = m.cx + p.lean;
    float cy = float(c.height()) - h / 2;
    // The ellipse reaches a tenth of h past the bottom edge, where the canvas cuts it off. That
    // gives the blob a flat base instead of a single point of contact.
    c.fillEllipse(cx, cy + h * 0.05f, w / 2, h / 2 + h * 0.05f, darker(m.skin, 0.35f));
    c.fillEllipse(cx, cy + h * 0.05f, w / 2 - 1.5f, h / 2 + h * 0.02f, m.skin);
    c.fillEllipse(cx - w * 0.18f, cy - h * 0.2f, w * 0.1f, h * 0.1f, withAlpha(kWhite, 160));
    drawEye(c, cx + w * 0.12f, cy - h * 0.05f, std::max(1.2f, h * 0.09f), p.hurt);
    drawEye(c, cx + w * 0.3f, cy - h * 0.05f, std::max(1.2f, h * 0.09f), p.hurt);
    if (p.open) c.fillEllipse(cx + w * 0.22f, cy + h * 0.18f, w * 0.08f, h * 0.1f, rgb(0x601010));
    if (m.feature == "crown") {
        // This is exactly the top of the ellipse. The crown starts 2 pixels below it, so it sits
        // in the body with no gap.
        float top = cy - h / 2;
        c.fillPolygon({{cx - w * 0.15f, top + 2},
                       {cx + w * 0.15f, top + 2},
                       {cx + w * 0.17f, top - h * 0.25f},
                       {cx + w * 0.05f, top - h * 0.1f},
                       {cx - w * 0.05f, top - h * 0.28f},
                       {cx - w * 0.17f, top - h * 0.25f}},
                      rgb(0xf0c030));
    }
}

void drawChest(Canvas& c, const MonsterBody& m, const MonsterPose& p) {
    float w = m.h * 1.2f, h = m.h * 0.75f;
    float x0 = m.cx - w / 2 + p.lean * 0.5f;
    // The bob is doubled and lifts the whole chest off the ground, so it hops instead of walking.
    float bottom = float(c.height()) - p.bob * 2;
    // The lid's angle in degrees. A strike has a stride too, so it has to be tested before the
    // stride.
    float lidOpen = p.open ? 35 : p.hurt ? 10 : p.stride > 0 ? 15 : 5;
    c.fillRoundRect(x0, bottom - h * 0.6f, w, h * 0.6f, 3, darker(m.skin, 0.2f));
    c.fillRect(x0, bottom - h * 0.6f, w, h * 0.08f, m.metal);
    c.fillRect(x0 + w * 0.45f, bottom - h * 0.5f, w * 0.1f, h * 0.15f, m.metal);
    // The lid hinges at the back (left) edge.
    Canvas lid(int(w) + 2, int(h * 0.45f) + 2);
    // The lid gets a canvas of its own so that it can be turned as one piece. The 2 extra pixels
    // make up for the fractions that the conversion to int cuts off.
    lid.fillRoundRect(0, 0, w, h * 0.45f, 4, m.skin);
    lid.fillRect(0, h * 0.38f, w, h * 0.07f, m.metal);
    // The pivot (0, 0.45 h) is the lid's lower left corner and is placed on the upper left corner
    // of the box. The negative angle raises the front on the right.
    c.drawCanvas(lid, x0, bottom - h * 0.6f, 0, h * 0.45f, -lidOpen);
    // Teeth and tongue in the gap.
    for (int i = 0; i < 5; ++i) {
        float tx = x0 + w * 0.2f + float(i) * w * 0.15f;
        c.fillPolygon({{tx, bottom - h * 0.6f},
                       {tx + w * 0.07f, bottom - h * 0.6f},
                       {tx + w * 0.035f, bottom - h * 0.72f}},
                      kWhite);
    }
    if (p.open)
        c.line(m.cx, bottom - h * 0.62f, m.cx + w * 0.6f, bottom - h * 0.5f, h * 0.12f,
               rgb(0xd04060));
    drawEye(c, x0 + w * 0.7f, bottom - h * 0.75f, std::max(1.2f, h * 0.07f), p.hurt, rgb(0xffd020));
}

void drawGolem(Canvas& c, const MonsterBody& m, const MonsterPose& p) {
    float h = m.h, x = m.cx + p.lean * 0.5f;
    Rgba stone = m.skin, shade = darker(m.skin, 0.3f);
    float legW = h * 0.16f;
    for (int side = -1; side <= 1; side += 2) {
        // The legs move apart with the stride: at h = 60 from 6 pixels off the middle at rest to
        // 7.8 in a strike and 9 when walking.
        c.fillRect(x + float(side) * h * (0.1f + 0.05f * p.stride) - legW / 2, up(c, h * 0.32f),
                   legW, h * 0.32f, shade);
    }
    c.fillRoundRect(x - h * 0.3f, up(c, h * 0.78f + p.bob), h * 0.6f, h * 0.48f, 4, stone);
    // Together with the half already in x, the head takes 0.8 of the lean, so it pushes forward
    // further than the body.
    c.fillRoundRect(x - h * 0.1f + p.lean * 0.3f, up(c, h * 0.98f + p.bob), h * 0.26f, h * 0.22f, 3,
                    stone);
    drawEye(c, x + h * 0.08f + p.lean * 0.3f, up(c, h * 0.88f + p.bob), std::max(1.2f, h * 0.035f),
            p.hurt, rgb(0xffe040));
    c.line(x - h * 0.2f, up(c, h * 0.6f), x - h * 0.05f, up(c, h * 0.5f), 1.2f,
           darker(stone, 0.5f));
    c.line(x + h * 0.1f, up(c, h * 0.72f), x + h * 0.2f, up(c, h * 0.55f), 1.2f,
           darker(stone, 0.5f));
    // The front arm is a level block that lengthens from 0.28 h to 0.61 h for the blow, while its
    // shoulder end stays in place. The rear arm just hangs.
    float armReach = p.open ? h * 0.45f : h * 0.12f;
    c.fillRoundRect(x + h * 0.22f, up(c, h * 0.74f + p.bob), h * 0.16f + armReach, h * 0.16f, 3,
                    shade);
    c.fillRoundRect(x - h * 0.42f, up(c, h * 0.74f + p.bob), h * 0.16f, h * 0.4f, 3, shade);
}

void drawDragon(Canvas& c, const MonsterBody& m, const MonsterPose& p) {
    Up P{c};
    float h = m.h;
    // Horizontal measures use w and vertical ones h, so a narrow canvas squeezes the dragon
    // sideways without lowering it. At h = 60 it wants 93 pixels and a canvas of 96 allows 90.
    float w = std::min(float(c.width()) - 6, h * 1.55f);
    float x = m.cx;
    Rgba scale = m.skin, belly = lighter(m.skin, 0.4f);
    float bodyY = h * 0.42f + p.bob;
    // Wings behind.
    float lift = p.stride > 0 ? h * 0.15f : p.hurt ? -h * 0.1f : 0;
    c.fillPolygon({P(x - w * 0.05f, bodyY + h * 0.15f), P(x - w * 0.35f, h * 0.98f + lift),
                   P(x - w * 0.1f, h * 0.8f + lift), P(x + w * 0.1f, bodyY + h * 0.2f)},
                  darker(scale, 0.35f));
    // Tail.
    c.polyline({P(x - w * 0.2f, bodyY), P(x - w * 0.38f, bodyY - h * 0.1f),
                P(x - w * 0.48f, bodyY + h * 0.08f)},
               h * 0.08f, scale);
    // Legs.
    for (int side = -1; side <= 1; side += 2) {
        float lx = x + float(side) * w * (0.12f + 0.04f * p.stride);
        c.line(lx, up(c, bodyY - h * 0.1f), lx + w * 0.02f, up(c, 2), h * 0.1f,
               darker(scale, 0.2f));
    }
    c.fillEllipse(x, up(c, bodyY), w * 0.27f, h * 0.2f, scale);
    c.fillEllipse(x + w * 0.03f, up(c, bodyY - h * 0.07f), w * 0.18f, h * 0.1f, belly);
    // Neck and head reach forward when it strikes.
    float headX = x + w * 0.3f + p.lean, headY = h * 0.72f + p.bob - (p.hurt ? h * 0.12f : 0);
    c.polyline({P(x + w * 0.18f, bodyY + h * 0.05f), P(x + w * 0.26f, bodyY + h * 0.2f),
                P(headX - w * 0.04f, headY)},
               h * 0.11f, scale);
    c.fillEllipse(headX, up(c, headY), w * 0.09f, h * 0.09f, scale);
    // The snout. When the mouth opens its tip rises slightly and the lower jaw is added below it.
    c.fillPolygon(
        {P(headX, headY + h * 0.05f), P(headX + w * 0.16f, headY - (p.open ? 0 : h * 0.02f)),
         P(headX, headY - h * 0.04f)},
        scale);
    if (p.open) {
        c.fillPolygon({P(headX, headY - h * 0.04f), P(headX + w * 0.15f, headY - h * 0.1f),
                       P(headX, headY - h * 0.08f)},
                      darker(scale, 0.2f));
        // The breath gathers in front of the open mouth. This is the only use the dragon makes of
        // the metal colour.
        c.fillGlow(headX + w * 0.16f, up(c, headY - h * 0.05f), h * 0.14f, withAlpha(m.metal, 210));
    }
    c.fillPolygon({P(headX - w * 0.04f, headY + h * 0.06f), P(headX - w * 0.02f, headY + h * 0.16f),
                   P(headX + w * 0.01f, headY + h * 0.07f)},
                  rgb(0xf0e8d0));
    drawEye(c, headX + w * 0.02f, up(c, headY + h * 0.02f), std::max(1.2f, h * 0.025f), p.hurt,
            rgb(0xffd020));
}

// Collects the options into a body and a pose, lets one shape function draw them, then adds the
// tint and the outline that the shapes have in common.
void monster(Canvas& c, const Asset& a) {
    int frame = std::clamp(a.lastValue(), 1, 4);
    // The group sets the size, so it is limited to 1 to 10 before it enters the height.
    int group = std::clamp(a.intOption("group", 1), 1, 10);
    bool large = a.option("large") == "1";
    MonsterBody m;
    m.cx = float(c.width()) / 2;
    float canvasH = float(c.height());
    // Small monsters are 29 to 38 pixels high and large ones 53 to 80, but at least 6 less than
    // the canvas. A large monster of group 5 would be 65; on a canvas of 64 it is held at 58.
    m.h = large ? std::min(canvasH - 6, 50 + 3.0f * float(group))
                : std::min(canvasH - 6, 28 + 1.0f * float(group));
    m.skin = colorOption(a, "color", rgb(0x60b050));
    // Without a cloth colour the clothes become a darker shade of the skin, so a single colour is
    // enough to define a monster.
    m.cloth = colorOption(a, "cloth", darker(m.skin, 0.35f));
    m.metal = colorOption(a, "metal", rgb(0xd0d8e0));
    m.feature = a.option("feature");
    m.weapon = a.option("weapon");
    m.build = a.option("build", "normal");
    // Needs the final height, because the pose's shifts are fractions of it.
    MonsterPose pose = monsterPose(frame, m.h);
    std::string shape = a.option("shape", "humanoid");

    if (shape == "blob") {
        drawBlob(c, m, pose);
    } else if (shape == "chest") {
        drawChest(c, m, pose);
    } else if (shape == "golem") {
        drawGolem(c, m, pose);
    } else if (shape == "dragon") {
        drawDragon(c, m, pose);
    } else {
        // The three flags come from the same name, so at most one is set. An unknown shape gives a
        // plain humanoid.
        drawHumanoid(c, m, pose, shape == "winged", shape == "robe", shape == "flame");
    }
    // The tint comes before the outline, so the outline keeps its dark colour in the hurt picture.
    if (pose.hurt) c.tint(rgb(0xff2020), 0.3f);
    // No name on the picture: the game mirrors monsters to face the party, which would turn
    // printed words backwards, and every scene that shows a monster labels it anyway.
    c.outline(rgb(0x181410, 230));
}

// ----- shop keepers and animals -----

struct Scaled {
    // Like Up it keeps a reference to the canvas, but it also scales, so callers pass design units
    // directly. Widths, heights and radii do not go through it and must be multiplied by k by
    // hand.
    const Canvas& c;
    float k;  // design space 48 × 64, y up
    Point operator()(float x, float y) const { return {x * k, float(c.height()) - y * k}; }
};

void keeper(Canvas& c, const Asset& a) {
    // The scale follows the height alone, so the canvas should keep the ratio 3 to 4 or the figure
    // will not fill its width as designed.
    float k = float(c.height()) / 64.0f;
    Scaled P{c, k};
    int frame = std::clamp(a.lastValue(), 1, 4);
    std::string role = a.option("role", "merchant");
    bool working = a.option("work") == "1";
    Rgba cloth = colorOption(a, "color", rgb(0x4a70b0));
    Rgba hair = colorOption(a, "hair", rgb(0x5a3a20));
    float bob = (frame == 2 || frame == 4) ? 0.8f : 0;
    // Left of the middle of the 48 unit width, which leaves room on the right for the arm, the
    // goods and the anvil.
    float cx = 20;

    if (working) {  // an anvil in front of the smith
        // P gives the upper left corner, so the top block spans heights 14 to 9 and the base
        // carries on from 9 to the ground.
        c.fillRoundRect(P(28, 14).x, P(28, 14).y, 16 * k, 5 * k, 2 * k, rgb(0x505058));
        c.fillRect(P(33, 9).x, P(33, 9).y, 6 * k, 9 * k, rgb(0x404048));
        if (frame == 3) {
            for (int i = 0; i < 5; ++i) {
                // Angles from 0.4 to 2.8 radians stay between 0 and pi, so the sparks fan out
                // above the anvil. They belong to frame 3, where the arm is at its lowest.
                float ang = float(i) * 0.6f + 0.4f;
                Point s = P(34 + 8 * std::cos(ang), 15 + 8 * std::sin(ang));
                c.fillStar(s.x, s.y, 1.8f * k, 0.7f * k, 4, 0, rgb(0xffd040));
            }
        }
    }
    // Legs, body, apron.
    c.fillRect(P(cx - 5, 16).x, P(cx - 5, 16).y, 4 * k, 16 * k, rgb(0x3a3028));
    c.fillRect(P(cx + 1, 16).x, P(cx + 1, 16).y, 4 * k, 16 * k, rgb(0x3a3028));
    // The body ends at height 15, or 15.8 when it bobs up, while the legs reach 16. They overlap
    // in both positions, so no gap opens at the waist.
    c.fillRoundRect(P(cx - 8, 39 + bob).x, P(cx - 8, 39 + bob).y, 16 * k, 24 * k, 4 * k, cloth);
    if (role == "smith" || role == "armorer" || role == "hatter") {
        c.fillRoundRect(P(cx - 6, 33 + bob).x, P(cx - 6, 33 + bob).y, 12 * k, 17 * k, 2 * k,
                        rgb(0x8a6a4a));
    }
    // Extra cloth over the upper legs, from height 20 to 14, lengthens the coat.
    if (role == "librarian") c.fillRect(P(cx - 8, 20).x, P(cx - 8, 20).y, 16 * k, 6 * k, cloth);
    // Head.
    Point head = P(cx, 46 + bob);
    c.fillEllipse(head.x, head.y, 7 * k, 7 * k, kSkin);
    c.fillArc(head.x, head.y, 0, 7.6f * k, 10, 190, hair);
    c.fillEllipse(head.x + 3 * k, head.y, 1 * k, 1.2f * k, kInk);
    if (role == "librarian")
        c.strokeEllipse(head.x + 3 * k, head.y, 2.2f * k, 2 * k, 0.7f * k, kInk);
    if (role == "merchant" || role == "innkeeper") {
        c.fillRoundRect(head.x - 7 * k, head.y - 11 * k, 14 * k, 5 * k, 2 * k, darker(cloth, 0.3f));
    }
    if (role == "smith" || role == "armorer") {
        c.fillPolygon({P(cx + 1, 42 + bob), P(cx + 8, 42 + bob), P(cx + 4, 36 + bob)},
                      hair);  // beard
    }
    // The working arm and what it holds.
    float angle = working ? (frame == 1   ? 70.0f
                             : frame == 2 ? 30.0f
                             : frame == 3 ? -10.0f
                                          : 40.0f)
                          : (frame == 1   ? -25.0f
                             : frame == 2 ? 5.0f
                             : frame == 3 ? 35.0f
                                          : 65.0f);
    // The angle has 0 to the right and positive values upwards. At work the arm goes 70, 30, -10
    // and 40 degrees, a swing down to the blow in frame 3 and back; otherwise it rises in steps of
    // 30 from -25 to 65.
    float ra = angle * kPi / 180;
    Point shoulder = P(cx + 6, 36 + bob);
    Point hand{shoulder.x + 11 * k * std::cos(ra), shoulder.y - 11 * k * std::sin(ra)};
    c.line(shoulder.x, shoulder.y, hand.x, hand.y, 3.5f * k, darker(cloth, 0.2f));
    c.fillEllipse(hand.x, hand.y, 2 * k, 2 * k, kSkin);
    // A working keeper of any role holds the hammer, so this test has to come before the goods of
    // the other roles. The handle is bent 0.3 radians from the arm.
    if (role == "smith" || working) {
        Point head2{hand.x + 7 * k * std::cos(ra + 0.3f), hand.y - 7 * k * std::sin(ra + 0.3f)};
        c.line(hand.x, hand.y, head2.x, head2.y, 1.5f * k, rgb(0x7a4a22));
        c.fillRoundRect(head2.x - 3 * k, head2.y - 2 * k, 6 * k, 4 * k, 1, rgb(0x606068));
    } else if (role == "armorer") {
        // Icons are placed by their upper left corner, so taking off half their size centres them
        // on the hand.
        drawIcon(c, "shield", hand.x - 5 * k, hand.y - 5 * k, 10 * k, rgb(0xa0a8b0));
    } else if (role == "hatter") {
        c.fillArc(hand.x, hand.y, 0, 5 * k, 0, 180, rgb(0xa0a8b0));
    } else if (role == "merchant") {
        drawIcon(c, "coin", hand.x - 4 * k, hand.y - 4 * k, 8 * k, rgb(0xf0c030));
    } else if (role == "librarian") {
        c.fillRect(hand.x - 4 * k, hand.y - 3 * k, 8 * k, 6 * k, rgb(0x904040));
        c.fillRect(hand.x - 0.4f * k, hand.y - 3 * k, 0.8f * k, 6 * k, rgb(0xf0e8d0));
    } else if (role == "innkeeper") {
        c.fillRoundRect(hand.x - 3 * k, hand.y - 5 * k, 6 * k, 7 * k, 1.5f * k, rgb(0xf0c040));
        c.fillRect(hand.x - 3 * k, hand.y - 5 * k, 6 * k, 2 * k, kWhite);
    }
    c.outline(rgb(0x181410, 200));
}

void animal(Canvas& c, const Asset& a) {
    float W = float(c.width()), H = float(c.height());
    // The frame is not clamped here, as the number of pictures depends on the kind: the fairy uses
    // eight, the others distinguish four.
    int frame = a.lastValue();
    std::string kind = a.option("kind", "cat");
    Rgba fur = colorOption(a, "color", rgb(0xe0a050));
    if (kind == "cat") {
        // The sign flips with every frame and the two legs use it in opposite directions, so they
        // cross and spread in turn. With the tail raised from frame 3 on, the four pictures
        // differ.
        float step = (frame % 2) ? 2.5f : -2.5f;
        for (int i = 0; i < 2; ++i) {
            float lx = W * (0.3f + 0.35f * float(i));
            c.line(lx, H * 0.6f, lx + (i ? step : -step), H - 1, 2.2f, darker(fur, 0.2f));
        }
        c.fillEllipse(W * 0.45f, H * 0.55f, W * 0.3f, H * 0.22f, fur);
        c.polyline({{W * 0.16f, H * 0.5f}, {W * 0.06f, H * (frame > 2 ? 0.15f : 0.25f)}}, 2.4f,
                   fur);
        c.fillEllipse(W * 0.78f, H * 0.38f, W * 0.14f, H * 0.22f, fur);
        c.fillPolygon({{W * 0.68f, H * 0.25f}, {W * 0.72f, H * 0.02f}, {W * 0.78f, H * 0.22f}},
                      fur);
        c.fillPolygon({{W * 0.8f, H * 0.22f}, {W * 0.88f, H * 0.02f}, {W * 0.9f, H * 0.3f}}, fur);
        c.fillEllipse(W * 0.84f, H * 0.38f, 1.2f, 1.2f, kInk);
    } else if (kind == "chicken") {
        bool peck = frame == 3 || frame == 4;
        float step = (frame % 2) ? 2 : -2;
        c.line(W * 0.45f, H * 0.7f, W * 0.45f + step, H - 1, 1.5f, rgb(0xe0a020));
        c.line(W * 0.55f, H * 0.7f, W * 0.55f - step, H - 1, 1.5f, rgb(0xe0a020));
        c.fillEllipse(W * 0.45f, H * 0.55f, W * 0.3f, H * 0.22f, kWhite);
        c.fillPolygon({{W * 0.12f, H * 0.5f}, {W * 0.05f, H * 0.25f}, {W * 0.28f, H * 0.42f}},
                      kWhite);
        // Frames 3 and 4 lower the head to peck. Comb, beak and eye are placed from hy and follow
        // it.
        float hy = peck ? H * 0.55f : H * 0.28f;
        c.fillEllipse(W * 0.72f, hy, W * 0.13f, H * 0.13f, kWhite);
        c.fillRect(W * 0.66f, hy - H * 0.2f, W * 0.12f, H * 0.08f, rgb(0xe03030));
        c.fillPolygon({{W * 0.84f, hy - 1}, {W * 0.98f, hy + 1}, {W * 0.84f, hy + 3}},
                      rgb(0xf0a020));
        c.fillEllipse(W * 0.75f, hy - 1, 0.9f, 0.9f, kInk);
    } else {  // fairy: eight frames of flapping
        // One full sine wave over eight frames: 0 in frame 1, 1 in frame 3, 0 in frame 5 and -1 in
        // frame 7. Frame 9 would be frame 1 again.
        float flap = std::sin(float(frame - 1) * kPi / 4.0f);
        c.fillGlow(W / 2, H / 2, W * 0.48f, rgb(0xfff0a0, 150));
        Rgba wing = withAlpha(rgb(0xb0e8ff), 200);
        for (int side = -1; side <= 1; side += 2) {
            // On the upstroke flap is positive, which lifts the wings by up to 0.08 H and
            // stretches their radius from 0.2 H to 0.25 H. The downstroke lowers them and shrinks
            // it to 0.15 H.
            c.fillEllipse(W / 2 + float(side) * W * 0.2f, H * 0.4f - flap * H * 0.08f, W * 0.16f,
                          H * (0.2f + 0.05f * flap), wing);
        }
        // A sparkle circles the fairy, one step a frame, so all eight pictures differ.
        float sparkle = float(frame - 1) * kPi / 4.0f;
        c.fillStar(W / 2 + std::cos(sparkle) * W * 0.36f, H / 2 + std::sin(sparkle) * H * 0.36f,
                   W * 0.08f, W * 0.03f, 4, 0, kWhite);
        c.fillEllipse(W / 2, H * 0.62f, W * 0.08f, H * 0.14f, rgb(0x60c060));
        c.fillEllipse(W / 2, H * 0.4f, W * 0.09f, W * 0.09f, kSkin);
        c.fillArc(W / 2, H * 0.4f, 0, W * 0.1f, 0, 180, rgb(0xf0c030));
    }
    c.outline(rgb(0x181410, 200));
}

}  // namespace

// The names under which the drawing functions can be found. They need not match the function:
// "item" leads to itemIcon. The functions are local to the file, so a new look has to be listed
// here.
LookTable figureLooks() {
    return {{"weapon", weapon},   {"bowstring", bowstring}, {"puppet", puppet}, {"item", itemIcon},
            {"monster", monster}, {"keeper", keeper},       {"animal", animal}};
}

}  // namespace assetgen

/*
 * Draws small scenes with the software canvas and compares single pixels with colours worked out
 * by hand. The fixture writes its pictures to a folder and starts a scene, tests add nodes to it,
 * and render draws the scene on a new canvas at the wanted scale. Positions are design points with
 * y pointing up, on a screen of 568 x 320, while picture and canvas rows count downwards. Samples
 * are taken just inside and just outside an edge, so a shift of about a point shows up as a wrong
 * colour.
 */
#include <SDL_image.h>

#include <fstream>

#include "desktop_fixture.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace {

class RenderTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        writeSolid("white.png", 20, 10, kWhiteColour);
        // Quadrants: top-left red, top-right green, bottom-left blue, bottom-right white.
        writePicture("quadrants.png", 8, 8, [](int x, int y) {
            if (y < 4) return x < 4 ? kRed : kGreen;
            return x < 4 ? kBlue : kWhiteColour;
        });
        scene_ = runScene();
    }

    // Reports a picture that failed to load under its file name. EXPECT is used because ASSERT
    // cannot appear in a function that returns a value.
    engine::Sprite* addSprite(engine::Node* parent, const std::string& file, float x, float y,
                              int z = 0) {
        auto* sprite = parent->addChild(engine::Sprite::create(file), z);
        EXPECT_NE(sprite, nullptr) << file;
        if (sprite) sprite->setPosition(x, y);
        return sprite;
    }

    // Each call replaces the canvas, so a reference from an earlier call dangles afterwards. Read
    // its pixels before rendering again.
    desktop::SoftwareCanvas& render(int scale = 1) {
        canvas_ = std::make_unique<desktop::SoftwareCanvas>(scale);
        EXPECT_TRUE(canvas_->ok()) << canvas_->error();
        canvas_->render(scene_);
        return *canvas_;
    }

    // Set in SetUp. The fixture never deletes it.
    engine::Scene* scene_ = nullptr;
    std::unique_ptr<desktop::SoftwareCanvas> canvas_;
};

TEST_F(RenderTest, TintedSpriteCoversItsRectangleAtEveryScale) {
    auto* sprite =
        addSprite(scene_, "white.png", 100, 50);  // anchor at the centre: x 90-110, y 45-55
    sprite->setColor({255, 128, 0});
    // The same design points are sampled at each scale, half a point either side of the edges:
    // 90.5 must be tinted and 89.5 still black. White times the tint gives the tint itself.
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        auto& canvas = render(scale);
        EXPECT_EQ(canvas.width(), 568 * scale);
        EXPECT_EQ(canvas.height(), 320 * scale);
        EXPECT_TRUE(colourIs(atDesign(canvas, 100, 50, scale), {255, 128, 0, 255}));
        EXPECT_TRUE(colourIs(atDesign(canvas, 90.5f, 54.5f, scale), {255, 128, 0, 255}));
        EXPECT_TRUE(colourIs(atDesign(canvas, 109.5f, 45.5f, scale), {255, 128, 0, 255}));
        EXPECT_TRUE(colourIs(atDesign(canvas, 89.5f, 50, scale), kBlack));
        EXPECT_TRUE(colourIs(atDesign(canvas, 110.5f, 50, scale), kBlack));
        EXPECT_TRUE(colourIs(atDesign(canvas, 100, 55.5f, scale), kBlack));
        EXPECT_TRUE(colourIs(atDesign(canvas, 100, 44.5f, scale), kBlack));
    }
}

TEST_F(RenderTest, AnchorScaleAndOpacityPlaceAndFadeTheSprite) {
    auto* sprite = addSprite(scene_, "white.png", 200, 100);
    sprite->setAnchorPoint(0, 0);
    sprite->setScale(2, 3);  // 40 × 30 from (200, 100)
    // Half opacity over the black background gives 255 x 128 / 255 = 128 in each channel, while
    // the canvas itself stays opaque.
    sprite->setOpacity(128);
    auto& canvas = render();
    EXPECT_TRUE(colourIs(atDesign(canvas, 201, 101, 1), {128, 128, 128, 255}));
    EXPECT_TRUE(colourIs(atDesign(canvas, 239, 129, 1), {128, 128, 128, 255}));
    EXPECT_TRUE(colourIs(atDesign(canvas, 241, 115, 1), kBlack));
    EXPECT_TRUE(colourIs(atDesign(canvas, 220, 131, 1), kBlack));
    EXPECT_TRUE(colourIs(atDesign(canvas, 199, 115, 1), kBlack));
}

// Over grey 100, the opaque picture adds up to 100+100, 100+50 and 100+0. The half-transparent one
// is twice as bright, so additive blending brings it to the same sums, while normal blending gives
// about 100+50, 50+50 and 0+50.
TEST_F(RenderTest, AdditiveBlendingAddsWhereNormalBlendingCovers) {
    writeSolid("grey.png", 40, 40, {100, 100, 100, 255});
    writeSolid("warm.png", 40, 40, {100, 50, 0, 255});
    writeSolid("halfwarm.png", 40, 40, {200, 100, 0, 128});
    struct Case {
        const char* file;
        engine::BlendMode blend;
        SDL_Color expected;
    };
    const Case cases[] = {
        {"warm.png", engine::BlendMode::Normal, {100, 50, 0, 255}},
        {"warm.png", engine::BlendMode::Additive, {200, 150, 100, 255}},
        // Half-transparent: normal mixes half and half, additive adds half the source.
        {"halfwarm.png", engine::BlendMode::Normal, {150, 100, 50, 255}},
        {"halfwarm.png", engine::BlendMode::Additive, {200, 150, 100, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) +
                     (c.blend == engine::BlendMode::Additive ? " additive" : " normal"));
        scene_->removeAllChildren();
        engine::Director::instance().tick();  // the removed sprites go
        // The grey picture is added first with the same z, so it lies under the one being tested.
        addSprite(scene_, "grey.png", 100, 100);
        addSprite(scene_, c.file, 100, 100)->setBlendMode(c.blend);
        EXPECT_TRUE(colourIs(atDesign(render(), 100, 100, 1), c.expected));
    }
}

TEST_F(RenderTest, RotationAndFlipsTurnThePicture) {
    // Screen quadrants around the sprite's centre, as (dx, dy) in design points (y up).
    const float d = 8;
    struct Case {
        float rotation;
        bool flipX, flipY;
        SDL_Color topLeft, topRight, bottomLeft, bottomRight;
    };
    // The last case fixes the order of the two steps. The flip comes first and gives green, red
    // over white, blue; the clockwise turn then gives white, green over blue, red. Turning before
    // flipping would put red at the top left.
    const Case cases[] = {
        {0, false, false, kRed, kGreen, kBlue, kWhiteColour},
        {0, true, false, kGreen, kRed, kWhiteColour, kBlue},
        {0, false, true, kBlue, kWhiteColour, kRed, kGreen},
        {0, true, true, kWhiteColour, kBlue, kGreen, kRed},
        // Positive angles turn clockwise on screen: the top-left corner moves to the top-right.
        {90, false, false, kBlue, kRed, kWhiteColour, kGreen},
        {-90, false, false, kGreen, kWhiteColour, kRed, kBlue},
        {180, false, false, kWhiteColour, kBlue, kGreen, kRed},
        {90, true, false, kWhiteColour, kGreen, kBlue, kRed},
    };
    auto* sprite = addSprite(scene_, "quadrants.png", 284, 160);
    sprite->setScale(4);  // 32 × 32 points
    for (const Case& c : cases) {
        SCOPED_TRACE("rotation " + std::to_string(c.rotation) + " flipX " +
                     std::to_string(c.flipX) + " flipY " + std::to_string(c.flipY));
        // One sprite serves all the cases, so rotation and both flips are set every time, or a
        // case would inherit values from the one before.
        sprite->setRotation(c.rotation);
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        auto& canvas = render(2);
        EXPECT_TRUE(colourIs(atDesign(canvas, 284 - d, 160 + d, 2), c.topLeft));
        EXPECT_TRUE(colourIs(atDesign(canvas, 284 + d, 160 + d, 2), c.topRight));
        EXPECT_TRUE(colourIs(atDesign(canvas, 284 - d, 160 - d, 2), c.bottomLeft));
        EXPECT_TRUE(colourIs(atDesign(canvas, 284 + d, 160 - d, 2), c.bottomRight));
        // The picture reaches only 16 points from its centre, so 20 points out must be background.
        // This catches a picture drawn too large.
        EXPECT_TRUE(colourIs(atDesign(canvas, 284 + 20, 160, 2), kBlack));
    }
}

// The parent covers 84 to 116 both ways. Its upper left would be red unmirrored, so green there
// proves the flip.
TEST_F(RenderTest, FlipsMirrorThePictureButNotTheChildren) {
    auto* parent = addSprite(scene_, "quadrants.png", 100, 100);
    parent->setScale(4);
    parent->setFlipX(true);
    auto* child = parent->addChild(engine::Sprite::create("white.png"));
    child->setAnchorPoint(0, 0);
    child->setPosition(8, 0);  // the parent's lower-right corner in its own (unflipped) space
    // This cancels the parent's scale of 4, so the child measures 20 x 10 points and covers x
    // 116-136, y 84-94. Had the flip applied to it as well, it would lie to the left of the parent
    // and miss the sample.
    child->setScale(0.25f);
    child->setColor({0, 255, 255});
    auto& canvas = render();
    EXPECT_TRUE(colourIs(atDesign(canvas, 92, 108, 1), kGreen));  // the mirrored picture
    // The child stays where its unmirrored position puts it: from x = 84 + 4 × 8 = 116.
    EXPECT_TRUE(colourIs(atDesign(canvas, 118, 86, 1), {0, 255, 255, 255}));
}

// Child positions count from the parent's lower-left corner at (80, 80). Along y = 100 the
// children therefore cover x 70-90, 110-130, 115-135 and 120-140, and each sample is chosen where
// a particular one must be on top.
TEST_F(RenderTest, ChildrenDrawInZOrderNegativeBeforeTheParent) {
    writeSolid("big.png", 40, 40, kRed);
    writeSolid("small.png", 20, 20, kWhiteColour);
    auto* parent = addSprite(scene_, "big.png", 100, 100);  // x 80-120
    auto* below = parent->addChild(engine::Sprite::create("small.png"), -1);
    below->setPosition(0, 20);  // centred on the parent's left edge: half hidden under it
    below->setColor({0, 0, 255});
    auto* first = parent->addChild(engine::Sprite::create("small.png"), 2);
    first->setPosition(40, 20);
    first->setColor({0, 255, 0});
    auto* second =
        parent->addChild(engine::Sprite::create("small.png"), 2);  // same z, later: on top
    second->setPosition(45, 20);
    second->setColor({255, 255, 0});
    auto* lower =
        parent->addChild(engine::Sprite::create("small.png"), 1);  // added last, drawn first
    lower->setPosition(50, 20);
    lower->setColor({255, 0, 255});
    auto& canvas = render();
    EXPECT_TRUE(colourIs(atDesign(canvas, 75, 100, 1), kBlue));    // sticks out left of the parent
    EXPECT_TRUE(colourIs(atDesign(canvas, 85, 100, 1), kRed));     // under the parent
    EXPECT_TRUE(colourIs(atDesign(canvas, 112, 100, 1), kGreen));  // only the first covers here
    EXPECT_TRUE(colourIs(atDesign(canvas, 128, 100, 1),
                         {255, 255, 0, 255}));  // second over first and lower
    EXPECT_TRUE(
        colourIs(atDesign(canvas, 138, 100, 1), {255, 0, 255, 255}));  // only lower reaches here

    // At x = 128 three children overlap. Raising this one from z 1 to 3 must bring it above the
    // two at z 2 without adding it again.
    parent->reorderChild(lower, 3);
    EXPECT_TRUE(colourIs(atDesign(render(), 128, 100, 1), {255, 0, 255, 255}));
}

// The child stays white under a red parent, so colour is not passed down. Visibility is: hiding
// the parent removes the child, although the child's own flag was never changed.
TEST_F(RenderTest, InvisibleNodesHideTheirSubtreeAndTintDoesNotCascade) {
    auto* parent = addSprite(scene_, "white.png", 100, 100);
    parent->setColor({255, 0, 0});
    parent->setOpacity(255);
    auto* child = parent->addChild(engine::Sprite::create("white.png"));
    child->setPosition(10, 25);  // 20 points above the parent
    auto& shown = render();
    EXPECT_TRUE(colourIs(atDesign(shown, 100, 100, 1), kRed));
    EXPECT_TRUE(colourIs(atDesign(shown, 100, 120, 1), kWhiteColour));
    parent->setVisible(false);
    // This replaces the canvas that shown refers to, so shown must not be used from here on.
    auto& hidden = render();
    EXPECT_TRUE(colourIs(atDesign(hidden, 100, 100, 1), kBlack));
    EXPECT_TRUE(colourIs(atDesign(hidden, 100, 120, 1), kBlack));
}

// The list covers 30 to 230 both ways, well past the window on all four sides. Black just outside
// the window can therefore only come from clipping, even though the list is a grandchild of the
// clipping node.
TEST_F(RenderTest, ClippingNodeShowsItsChildrenOnlyInsideItsRectangle) {
    writeSolid("list.png", 200, 200, kGreen);
    auto* view = scene_->addChild(engine::ClippingNode::create({100, 50}));
    view->setPosition(50, 60);  // the window: x 50-150, y 60-110
    auto* container = view->addChild(engine::Node::create());
    container->setPosition(0, -30);  // scrolled
    auto* rows = container->addChild(engine::Sprite::create("list.png"));
    rows->setAnchorPoint(0, 0);
    rows->setPosition(-20, 0);
    auto* rotated = rows->addChild(engine::Sprite::create("white.png"));
    rotated->setPosition(70, 78);  // centred on (100, 108): crosses the clip's top edge
    rotated->setRotation(45);
    // The turned picture is 40 x 20 points, and at x = 100 it reaches about 14 points above its
    // centre, to y = 122. The sample at 114 would be white if rotated pictures escaped the clip.
    rotated->setScale(2);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        auto& canvas = render(scale);
        EXPECT_TRUE(colourIs(atDesign(canvas, 51, 61, scale), kGreen));
        EXPECT_TRUE(colourIs(atDesign(canvas, 149, 109, scale), kGreen));
        EXPECT_TRUE(colourIs(atDesign(canvas, 49, 80, scale), kBlack));
        EXPECT_TRUE(colourIs(atDesign(canvas, 151, 80, scale), kBlack));
        EXPECT_TRUE(colourIs(atDesign(canvas, 100, 59, scale), kBlack));
        EXPECT_TRUE(colourIs(atDesign(canvas, 100, 111, scale), kBlack));
        EXPECT_TRUE(
            colourIs(atDesign(canvas, 100, 105, scale), kWhiteColour));    // rotated child, inside
        EXPECT_TRUE(colourIs(atDesign(canvas, 100, 114, scale), kBlack));  // and cut above
    }
}

// The outer window covers 100-200 and the inner one 150-250, both ways, and the picture fills
// 0-300. One sample lies in both windows, one only in the outer and one only in the inner. The
// sibling shows that the clip is lifted once the subtree is done.
TEST_F(RenderTest, NestedClipsKeepOnlyTheirOverlap) {
    writeSolid("fill.png", 300, 300, kBlue);
    auto* outer = scene_->addChild(engine::ClippingNode::create({100, 100}));
    outer->setPosition(100, 100);
    auto* inner = outer->addChild(engine::ClippingNode::create({100, 100}));
    inner->setPosition(50, 50);  // overlap: x 150-200, y 150-200
    auto* fill = inner->addChild(engine::Sprite::create("fill.png"));
    fill->setPosition(0, 0);
    auto* sibling = scene_->addChild(engine::Sprite::create("white.png"));
    sibling->setPosition(300, 300);  // after the clips: drawn unclipped
    auto& canvas = render();
    EXPECT_TRUE(colourIs(atDesign(canvas, 175, 175, 1), kBlue));
    EXPECT_TRUE(colourIs(atDesign(canvas, 125, 175, 1), kBlack));
    EXPECT_TRUE(colourIs(atDesign(canvas, 225, 175, 1), kBlack));
    EXPECT_TRUE(colourIs(atDesign(canvas, 300, 300, 1), kWhiteColour));
}

TEST_F(RenderTest, TextureRectShowsPartOfThePicture) {
    auto* sprite = addSprite(scene_, "quadrants.png", 100, 100);
    // The rectangle counts from the picture's top-left corner with y downwards. The sprite shrinks
    // to it: 4 x 4 pixels at scale 4 cover 92-108 around the same centre, so y = 110 is
    // background.
    sprite->setTextureRect({{4, 4}, {4, 4}});  // the bottom-right quadrant only
    sprite->setScale(4);
    auto& canvas = render();
    EXPECT_TRUE(colourIs(atDesign(canvas, 95, 105, 1), kWhiteColour));
    EXPECT_TRUE(colourIs(atDesign(canvas, 105, 95, 1), kWhiteColour));
    EXPECT_TRUE(colourIs(atDesign(canvas, 100, 110, 1), kBlack));
}

TEST_F(RenderTest, GraphicsRestoreDecodesThePicturesAgain) {
    addSprite(scene_, "white.png", 100, 100);
    // One canvas is kept for all three draws, so a new canvas cannot be the reason why the changed
    // picture appears.
    desktop::SoftwareCanvas canvas(1);
    canvas.render(scene_);
    EXPECT_TRUE(colourIs(atDesign(canvas, 100, 100, 1), kWhiteColour));
    writeSolid("white.png", 20, 10, kBlue);  // the file changes under the texture
    canvas.render(scene_);
    EXPECT_TRUE(colourIs(atDesign(canvas, 100, 100, 1), kWhiteColour)) << "decoded pixels are kept";
    // Only after this does the next draw show what the file now holds.
    engine::TextureCache::instance().reloadAll();
    canvas.render(scene_);
    EXPECT_TRUE(colourIs(atDesign(canvas, 100, 100, 1), kBlue));
}

// The glyphs lie side by side on the page but are set 5 pixels apart in the text, so the gap comes
// from the advance. At 4 points a pixel, 'A' covers x 100-116 and 'B' 120-136, with its hollow
// from 124 to 132.
TEST_F(RenderTest, BitmapLabelDrawsItsGlyphsTinted) {
    // Two glyphs on one 16 × 8 page: 'A' a full 4 × 6 block, 'B' a 4 × 6 frame with a hollow
    // middle.
    writePicture("fonts/tiny_0.png", 16, 8, [](int x, int y) {
        bool a = x < 4 && y < 6;
        bool b = x >= 4 && x < 8 && y < 6 && (x == 4 || x == 7 || y == 0 || y == 5);
        return a || b ? kWhiteColour : SDL_Color{0, 0, 0, 0};
    });
    std::ofstream fnt(folder_ / "fonts/tiny.fnt");
    fnt << "info face=\"Tiny\" size=8 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=0 "
           "aa=1 "
           "padding=0,0,0,0 spacing=0,0\n"
           "common lineHeight=8 base=7 scaleW=16 scaleH=8 pages=1 packed=0\n"
           "page id=0 file=\"tiny_0.png\"\n"
           "chars count=2\n"
           "char id=65 x=0 y=0 width=4 height=6 xoffset=0 yoffset=1 xadvance=5 page=0 chnl=15\n"
           "char id=66 x=4 y=0 width=4 height=6 xoffset=0 yoffset=1 xadvance=5 page=0 chnl=15\n";
    // The font description must be flushed to disk before the label reads it.
    fnt.close();
    auto* label = scene_->addChild(engine::Label::createBMFont("AB", "fonts/tiny.fnt", 4.0f));
    // The content size stays in font pixels. The factor 4 shows only in what is drawn.
    ASSERT_EQ(label->contentSize().width, 10);  // two advances of 5
    ASSERT_EQ(label->contentSize().height, 8);
    label->setAnchorPoint(0, 0);
    label->setPosition(100, 100);  // 40 × 32 points from (100, 100)
    label->setColor({0, 255, 0});
    auto& canvas = render();
    // Line top at y = 132; glyphs start 1 font pixel (4 points) below it and are 24 points tall.
    EXPECT_TRUE(colourIs(atDesign(canvas, 108, 116, 1), kGreen));  // inside 'A'
    EXPECT_TRUE(colourIs(atDesign(canvas, 121, 126, 1), kGreen));  // 'B' left stroke
    EXPECT_TRUE(colourIs(atDesign(canvas, 128, 116, 1), kBlack));  // 'B' hollow middle
    EXPECT_TRUE(colourIs(atDesign(canvas, 118, 116, 1), kBlack));  // the gap between the glyphs
    EXPECT_TRUE(colourIs(atDesign(canvas, 108, 130, 1), kBlack));  // above the glyphs' top offset
}

TEST_F(RenderTest, TrueTypeLabelDrawsInsideItsBox) {
    const char* system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(system)) GTEST_SKIP() << "no DejaVu font on this machine";
    // The font is copied into the test folder so that the label can load it by a relative path.
    std::filesystem::copy_file(system, folder_ / "fonts/test.ttf");
    auto* label = scene_->addChild(engine::Label::createTTF("IIII", "fonts/test.ttf", 24));
    label->setPosition(284, 160);
    label->setColor({255, 0, 0});
    auto& canvas = render(2);
    engine::Rect box = label->boundingBox();
    int lit = 0, stray = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            SDL_Color c = canvas.pixel(x, y);
            // Dim pixels, such as the soft edges of the letters, are counted neither as text nor
            // as stray.
            if (c.r < 128) continue;
            EXPECT_LT(c.g, 40) << "the text is tinted";
            // Turns a canvas pixel back into a design point: at scale 2, column 568 is x = 284,
            // and row 0 is the top at y = 320.
            engine::Vec2 design{float(x) / 2, engine::kDesignHeight - float(y) / 2};
            // The 4 points of slack allow for letters that reach slightly past their box.
            if (design.x >= box.minX() - 4 && design.x <= box.maxX() + 4 &&
                design.y >= box.minY() - 4 && design.y <= box.maxY() + 4)
                ++lit;
            else
                ++stray;
        }
    // Without this lower bound, a blank canvas would pass the stray check below.
    EXPECT_GT(lit, 100);
    EXPECT_EQ(stray, 0);
}

// At scale 2 the 568 x 320 screen gives a picture of 1136 x 640.
TEST_F(RenderTest, ScreenshotOfTheRunningSceneIsAPngOfTheScaledScreen) {
    addSprite(scene_, "white.png", 284, 160);
    std::string error;
    auto file = (folder_ / "shot.png").string();
    ASSERT_TRUE(desktop::captureRunningScene(2, file, error)) << error;
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1136);
    EXPECT_EQ(shot->h, 640);
    SDL_FreeSurface(shot);
    // The folder does not exist, so writing must fail, and the message has to name the file.
    EXPECT_FALSE(
        desktop::captureRunningScene(1, (folder_ / "missing/dir/shot.png").string(), error));
    EXPECT_NE(error.find("shot.png"), std::string::npos);
}

}  // namespace

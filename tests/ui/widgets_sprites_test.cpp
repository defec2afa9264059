// One-call sprites and labels.
#include "platform/engine/node_handle.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/image_label.h"
#include "ui/localized_text.h"
#include "widgets_fixture.h"

namespace {

using SpriteWidgetTest = WidgetTest;

// Every argument differs from its neighbours and is read back from the sprite, so a swapped or
// dropped one shows up.
TEST_F(SpriteWidgetTest, ImageDrawPlacesTheSpriteInItsParent) {
    engine::NodeHandle<engine::Sprite> button =
        ImageDraw(scene_, "button.png", {0, 1}, 128, {30, 200}, 7);
    ASSERT_TRUE(button);
    engine::Sprite* s = button.get();
    EXPECT_EQ(s->parent(), scene_);
    EXPECT_EQ(s->anchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(s->position(), (engine::Vec2{30, 200}));
    EXPECT_EQ(s->opacity(), 128);
    EXPECT_EQ(s->zOrder(), 7);
    // Anchor {0, 1} is the top left corner, so the 40 × 20 picture hangs down from y 200 and its
    // box starts at y 180.
    EXPECT_EQ(s->boundingBox(), (engine::Rect{{30, 180}, {40, 20}}));

    // Removing through the handle detaches the sprite from its parent and also empties the handle.
    button.remove();
    EXPECT_FALSE(button);
    EXPECT_EQ(scene_->childCount(), 0u);
    button.remove();  // a second removal is harmless
}

// The handle does not keep its sprite alive. It has to notice that the sprite died with its scene,
// so that a late remove does nothing.
TEST_F(SpriteWidgetTest, RemovingASpriteThatWentWithItsSceneTouchesNothingFreed) {
    engine::NodeHandle<engine::Sprite> button =
        ImageDraw(scene_, "button.png", {0.5f, 0.5f}, 255, {30, 200}, 7);
    ASSERT_TRUE(button);
    // The swap takes effect on the next tick; until then the old scene still exists.
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().tick();  // the old scene and the sprite are freed now
    EXPECT_FALSE(button);
    button.remove();
}

TEST_F(SpriteWidgetTest, AMissingPictureGivesNoSpriteAndAddsNothing) {
    // Callers can test the result against nullptr: a picture that cannot be found and a null
    // parent both give an empty handle, and neither leaves a half-built child behind.
    EXPECT_EQ(ImageDraw(scene_, "no_such_picture.png", {0.5f, 0.5f}, 255, {0, 0}, 1), nullptr);
    EXPECT_EQ(scene_->childCount(), 0u);
    EXPECT_EQ(ImageDraw(nullptr, "button.png", {0.5f, 0.5f}, 255, {0, 0}, 1), nullptr);
}

TEST_F(SpriteWidgetTest, BitmapFontLabelIsCentredScaledAndOwnedByItsParent) {
    // Entry 1 of kFontList is the bitmap font; entries 0 and 2, used in the next test, are
    // TrueType fonts. Bitmap labels take a scale where TrueType labels take a point size.
    ImageFont* label =
        ImageFont::Create(scene_, "CHAPTER 3", kFontList[1], {0.5f, 0}, 200, {284, 30}, 0.5f, 4);
    // An ASSERT, since the lines below dereference the label and must not run without it.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parent(), scene_);
    EXPECT_EQ(label->fontKind(), engine::Label::FontKind::Bitmap);
    EXPECT_EQ(label->text(), "CHAPTER 3");
    EXPECT_EQ(label->fontFile(), "fonts/fontretina.fnt");
    EXPECT_EQ(label->alignment(), engine::TextAlign::Center);
    EXPECT_EQ(label->anchorPoint(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(label->position(), (engine::Vec2{284, 30}));
    EXPECT_EQ(label->opacity(), 200);
    EXPECT_FLOAT_EQ(label->scale(), 0.5f);
    EXPECT_EQ(label->zOrder(), 4);
    EXPECT_EQ(ImageFont::Create(nullptr, "1", kFontList[1], {0, 0}, 255, {0, 0}, 1, 0), nullptr);
}

TEST_F(SpriteWidgetTest, TrueTypeLabelsCentreOrFillTheirBoxFromTheLeft) {
    ImageLabel* line =
        ImageLabel::Create(scene_, "안녕", kFontList[0], 17, {0.5f, 0.5f}, 255, {100, 100}, 2);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->fontKind(), engine::Label::FontKind::TrueType);
    EXPECT_FLOAT_EQ(line->fontSize(), 17);
    EXPECT_EQ(line->alignment(), engine::TextAlign::Center);
    // A label made without dimensions has an empty box, while CreateDimension sets one and aligns
    // to the left inside it.
    EXPECT_EQ(line->box(), (engine::Size{}));

    ImageLabel* text = ImageLabel::CreateDimension(scene_, "a long description", kFontList[2], 12,
                                                   {0, 1}, 255, {10, 300}, 3, {200, 80});
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->alignment(), engine::TextAlign::Left);
    EXPECT_EQ(text->box(), (engine::Size{200, 80}));
    // The content size is that of the box, not of the text, so layout around the label does not
    // depend on how long the description is.
    EXPECT_EQ(text->contentSize(), (engine::Size{200, 80}));
    EXPECT_EQ(text->zOrder(), 3);
    // Both labels belong to the scene; the pointers held here are only borrowed.
    EXPECT_EQ(scene_->childCount(), 2u);
}

// The same call must yield a bitmap label for English and a TrueType label for Korean and
// Japanese, so callers should hold the result as a plain engine::Label.
TEST_F(SpriteWidgetTest, LocalizedTextTakesTheFontOfTheLanguage) {
    struct Case {
        engine::Language lang;
        engine::Label::FontKind kind;
        const char* font;
    };
    const Case cases[] = {
        {engine::Language::Korean, engine::Label::FontKind::TrueType,
         "fonts/BMHANNA_11yrs_ttf.ttf"},
        {engine::Language::English, engine::Label::FontKind::Bitmap, "fonts/fontretina.fnt"},
        {engine::Language::Japanese, engine::Label::FontKind::TrueType,
         "fonts/PixelMplus10-Regular.ttf"},
    };
    for (const Case& c : cases) {
        // The language is global and is left changed after the loop; the fixture's SetUp puts
        // English back before the next test.
        engine::setLanguage(c.lang);
        engine::Label* label =
            CreateLocalizedText(scene_, "text", 17, 0.6f, {0.5f, 0.5f}, 255, {0, 0}, 1);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->fontKind(), c.kind);
        EXPECT_EQ(label->fontFile(), c.font);
    }
}

}  // namespace

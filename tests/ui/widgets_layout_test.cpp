// Window size, language and touch points to layout points.
#include "ui/common.h"
#include "ui/device_wh.h"
#include "widgets_fixture.h"

namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, TheWindowIsTheDesignSize) {
    EXPECT_EQ(DeviceWH::WH(), (engine::Vec2{568, 320}));
}

// The index is 0 for Korean, 1 for English and 2 for Japanese; the German locale shows the
// fallback to 1.
TEST_F(LayoutTest, LanguageIndexIsKoreanJapaneseOrElseEnglish) {
    engine::setLanguage(engine::Language::Korean);
    EXPECT_EQ(DeviceWH::WhatLang(), 0);
    EXPECT_STREQ(DeviceWH::FontFile(), "fonts/BMHANNA_11yrs_ttf.ttf");
    engine::setLanguage(engine::Language::Japanese);
    EXPECT_EQ(DeviceWH::WhatLang(), 2);
    EXPECT_STREQ(DeviceWH::FontFile(), "fonts/PixelMplus10-Regular.ttf");
    engine::setLanguage(engine::languageFromLocale("de_DE.UTF-8"));
    EXPECT_EQ(DeviceWH::WhatLang(), 1);
    EXPECT_STREQ(DeviceWH::FontFile(), "fonts/fontretina.fnt");
}

TEST_F(LayoutTest, TouchPointsAreFlooredAndFlippedToTheBottomLeftOrigin) {
    // Flooring comes before the flip: 20.2 becomes 20, then 320 - 20 = 300. Flipping first would
    // give 299.
    EXPECT_EQ(Common::ComputeXY({10.7f, 20.2f}), (engine::Vec2{10, 300}));
    EXPECT_EQ(Common::ComputeXY({0, 0}), (engine::Vec2{0, 320}));
    EXPECT_EQ(Common::ComputeXY({567.9f, 319.9f}), (engine::Vec2{567, 1}));
    // A true floor, not truncation, which would turn -0.5 into 0.
    EXPECT_FLOAT_EQ(Common::ComputeX(-0.5f), -1);
    // The offset is simply added: 100 - 74 = 26 and 50 - 64 = -14.
    EXPECT_EQ(Common::PopupSetupXY({100, 50}, {210 - 284, 96 - 160}), (engine::Vec2{26, -14}));
}

// Stands in for the list's scroll view: what ScrollXY reads of it.
struct FakeScrollView {
    float y;
    float height;
    float offsetY;
    float positionY() const { return y; }
    engine::Size contentSize() const { return {300, height}; }
    engine::Vec2 getContentOffset() const { return {0, offsetY}; }
};

TEST_F(LayoutTest, ScrollRowCountsDownFromTheTopOfTheView) {
    // The view's top edge is at 20 + 240 = 260. A touch at y 200 is exactly 60 below it and so
    // already belongs to row 1; y 21 is 239 below, which is row 3.
    const FakeScrollView view{20, 240, 0};
    EXPECT_EQ(Common::ScrollXY({50, 259.5f}, &view, 60), 0);
    EXPECT_EQ(Common::ScrollXY({50, 200.5f}, &view, 60), 0);  // 59.5 from the top
    EXPECT_EQ(Common::ScrollXY({50, 200}, &view, 60), 1);
    EXPECT_EQ(Common::ScrollXY({50, 21}, &view, 60), 3);
    const FakeScrollView scrolled{20, 240, 130};
    // One point below the top plus the offset of 130 makes 131, and 131 / 60 falls in row 2.
    EXPECT_EQ(Common::ScrollXY({50, 259}, &scrolled, 60), 2);
    // The cast names the view type, which a bare nullptr could not supply. A missing view and a
    // zero row height both answer -1.
    EXPECT_EQ(Common::ScrollXY({50, 259}, static_cast<const FakeScrollView*>(nullptr), 60), -1);
    EXPECT_EQ(Common::ScrollXY({50, 259}, &view, 0), -1);
}

}  // namespace

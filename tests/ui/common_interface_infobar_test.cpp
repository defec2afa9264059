/*
 * Checks the info bar's counters and the clock that gives back one AP per cycle. A test stores its
 * values first, because CreateInfoBar draws the labels and starts or idles the clock from them. It
 * then either calls APRecoveryCheck by hand to let seconds pass, or changes the store and asks for
 * a redraw. The seconds already counted sit in the global m_RecoveryTimeCount, which some tests
 * overwrite after the bar exists to start close to the end of a cycle.
 */
#include <string>
#include <vector>

#include "state/record_rules.h"
#include "support/common_interface_fixture.h"
#include "ui/action_points.h"

namespace shelltest {
namespace {

class InfoBarTest : public ShellTest {
protected:
    // A saved game with these values, before the interface is first used.
    void save(int ap, int cap, int64_t stamp) {
        data().APtotalSave(cap);
        data().APpresentSave(ap);
        data().DeTSave(stamp);
    }
    // One second of a scene's tick.
    static void second() {
        // The count moves on the sixtieth call. These calls leave the wall clock where it is, so a
        // test that expects a newer stamp must advance that clock itself.
        for (int i = 0; i < 60; ++i) ui().APRecoveryCheck();
    }
    static std::string countdown() { return ui().RecoveryLabel()->text(); }
};

TEST_F(InfoBarTest, ShowsTheKnightsCountersInTheBitmapFont) {
    chardata_info.level = 3;
    chardata_info.exp = 1000;
    data().GSave(12345);
    data().CSave(7);
    save(100, 100, kNow);
    ui().CreateInfoBar(layer_);

    struct Case {
        engine::Label* label;
        const char* text;
        engine::Vec2 anchor;
        engine::Vec2 position;
    };
    // The potion label hangs on the button's height, so the height is read here and pinned further
    // down: H - 16 for the button puts the label at H - 18.
    const float buttonY = ui().UseAPButton()->positionY();
    const Case cases[] = {
        {ui().LevelLabel(), "Lv.3", {0, 1}, {W / 2 - 270, H - 10}},
        {ui().GoldLabel(), "12345", {0, 1}, {W / 2 - 177, H - 10}},
        {ui().PotionLabel(), "7", {0, 0.5f}, {W / 2 + 170, buttonY - 2}},
        {ui().APLabel(), "100/100", {0, 1}, {W / 2 - 5, H - 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_NE(c.label, nullptr);
        EXPECT_EQ(c.label->text(), c.text);
        EXPECT_EQ(c.label->fontKind(), engine::Label::FontKind::Bitmap);
        EXPECT_EQ(c.label->scale(), 0.5f);
        EXPECT_EQ(c.label->anchorPoint(), c.anchor);
        EXPECT_EQ(c.label->position(), c.position);
        EXPECT_EQ(c.label->zOrder(), 11);
    }
    EXPECT_EQ(ui().LevelLabel()->color(), (engine::Color3{255, 222, 0}));
    EXPECT_EQ(buttonY, H - 16);
    EXPECT_EQ(ui().InfoBarBackground()->position(), (engine::Vec2{W / 2, H}));
    EXPECT_EQ(ui().ExperienceBar()->position(), (engine::Vec2{W / 2 - 278, H}));
    // 1000 of the 3² × 100 + 3 × 500 = 2400 a level-3 knight needs.
    EXPECT_FLOAT_EQ(ui().ExperienceBar()->scaleX(), 1000.0f / 2400.0f);
    EXPECT_EQ(ui().ExperienceBar()->scaleY(), 1.0f);
}

// However many potions the purse holds, their count stays clear of the use button beside it,
// and a small count afterwards is written at the usual size again.
TEST_F(InfoBarTest, ThePotionCountStaysOffTheUseButton) {
    save(100, 100, kNow);
    ui().CreateInfoBar(layer_);
    // The list runs up to the largest int, then drops to 25 to show that a shrunken label
    // recovers.
    for (int potions : {7, 99999, 123456, 2147483647, 25}) {
        SCOPED_TRACE(potions);
        data().CSave(potions);
        ui().RefreshPotions();
        const engine::Label* count = ui().PotionLabel();
        EXPECT_EQ(count->text(), std::to_string(potions));
        // The label is anchored on its left edge and grows towards the button, so its right edge
        // is the one that could run into it.
        EXPECT_LE(count->boundingBox().maxX(), ui().UseAPButton()->boundingBox().minX());
        if (potions < 1000) {
            EXPECT_EQ(count->scale(), 0.5f);
        }
    }
}

TEST_F(InfoBarTest, APIsPaddedToThreeDigits) {
    save(7, 64, kNow);
    ui().CreateInfoBar(layer_);
    EXPECT_EQ(ui().APLabel()->text(), "007/064");
}

TEST_F(InfoBarTest, AtTheCapTheCountdownStaysHiddenAndTheClockIdle) {
    // The stamp is fifty seconds old, yet at the cap it must neither start a count nor be
    // rewritten.
    save(100, 100, kNow - 50);
    ui().CreateInfoBar(layer_);
    EXPECT_EQ(ui().RecoveryLabel()->opacity(), 0);
    EXPECT_FALSE(ui().IsRecoveryClockRunning());
    for (int i = 0; i < 5; ++i) second();
    EXPECT_EQ(m_RecoveryTimeCount, 0);
    EXPECT_EQ(data().DeTLoad(), kNow - 50);
}

TEST_F(InfoBarTest, BelowTheCapTheClockResumesFromTheStoredStamp) {
    save(40, 100, kNow - 7);
    ui().CreateInfoBar(layer_);
    // The count is the stamp's remainder modulo 180, not the seven seconds since it was stored. By
    // this rule a stamp of 1000 gives 100 and shows 01:20.
    EXPECT_EQ(m_RecoveryTimeCount, int((kNow - 7) % 180));
    EXPECT_TRUE(ui().IsRecoveryClockRunning());
    EXPECT_EQ(ui().RecoveryLabel()->opacity(), 255);
    EXPECT_EQ(ui().RecoveryLabel()->color(), (engine::Color3{255, 222, 0}));
    EXPECT_EQ(ui().RecoveryLabel()->position(), (engine::Vec2{W / 2 + 85, H - 10}));
    int left = 180 - m_RecoveryTimeCount;
    char expected[32];
    std::snprintf(expected, sizeof expected, "%02d:%02d", left / 60, left % 60);
    EXPECT_EQ(countdown(), expected);
}

TEST_F(InfoBarTest, OnePointTakesOneHundredEightyOneSecondsOnScreen) {
    save(50, 100, kNow);
    ui().CreateInfoBar(layer_);
    // CreateInfoBar took the count from the stamp; zero makes this a whole cycle.
    m_RecoveryTimeCount = 0;

    // Nothing happens between whole seconds.
    for (int i = 0; i < 59; ++i) ui().APRecoveryCheck();
    EXPECT_EQ(m_RecoveryTimeCount, 0);
    ui().APRecoveryCheck();
    EXPECT_EQ(countdown(), "02:59");

    // The sixty calls above were second 1, so this loop ends with second 180: the display is at
    // 00:00 but the point is not yet paid.
    for (int s = 2; s <= 180; ++s) second();
    EXPECT_EQ(countdown(), "00:00");
    EXPECT_EQ(data().APpresentLoad(), 50);

    // Paying the point stores the current time as the new stamp, so the wall clock has to move
    // before that second runs.
    engine::WallClock::instance().advanceSeconds(181);
    second();  // second 181: the point, and the display refills
    EXPECT_EQ(countdown(), "03:00");
    EXPECT_EQ(m_RecoveryTimeCount, 0);
    EXPECT_EQ(data().APpresentLoad(), 51);
    EXPECT_EQ(ui().APLabel()->text(), "051/100");
    EXPECT_EQ(data().DeTLoad(), kNow + 181);

    // And the next cycle is as long.
    for (int s = 0; s < 180; ++s) second();
    EXPECT_EQ(data().APpresentLoad(), 51);
    second();
    EXPECT_EQ(data().APpresentLoad(), 52);
}

TEST_F(InfoBarTest, TheClockStopsAtTheCap) {
    save(99, 100, kNow);
    ui().CreateInfoBar(layer_);
    // Two seconds remain: the first brings the count to 180 and shows 00:00, the second pays the
    // point that reaches the cap.
    m_RecoveryTimeCount = 179;
    second();
    EXPECT_EQ(countdown(), "00:00");
    EXPECT_TRUE(ui().IsRecoveryClockRunning());
    second();
    EXPECT_EQ(data().APpresentLoad(), 100);
    EXPECT_EQ(ui().APLabel()->text(), "100/100");
    EXPECT_FALSE(ui().IsRecoveryClockRunning());
    EXPECT_EQ(ui().RecoveryLabel()->opacity(), 0);

    // 400 seconds cover two cycles of 181, so a clock still running would show up in the AP.
    for (int s = 0; s < 400; ++s) second();
    EXPECT_EQ(data().APpresentLoad(), 100);
    EXPECT_EQ(m_RecoveryTimeCount, 0);
}

TEST_F(InfoBarTest, APAboveTheCapIsNeverLowered) {
    save(90, 100, kNow);
    ui().CreateInfoBar(layer_);
    data().APpresentSave(125);  // a daily reward lifted it past the cap meanwhile
    // The next second completes the wait. It must neither add a point to 125 nor cut it down to
    // 100.
    m_RecoveryTimeCount = 180;
    second();
    EXPECT_EQ(data().APpresentLoad(), 125);
    EXPECT_FALSE(ui().IsRecoveryClockRunning());
}

TEST_F(InfoBarTest, AReturnToTheForegroundRefreshesTheAPText) {
    save(10, 100, kNow);
    ui().CreateInfoBar(layer_);
    data().APpresentSave(30);
    // The flag works once: the check rewrites the AP text from the store and sets it back to 0.
    returnPlayer = 1;
    second();
    EXPECT_EQ(returnPlayer, 0);
    EXPECT_EQ(ui().APLabel()->text(), "030/100");
}

TEST_F(InfoBarTest, RefreshingAPAtTheCapHidesTheCountdown) {
    save(10, 100, kNow);
    ui().CreateInfoBar(layer_);
    data().APpresentSave(100);
    // No second passes here, so the refresh itself has to hide the countdown.
    ui().RefreshAP();
    EXPECT_EQ(ui().APLabel()->text(), "100/100");
    EXPECT_EQ(ui().RecoveryLabel()->opacity(), 0);
}

TEST_F(InfoBarTest, DeletingTheBarRemovesItAndStopsTheClock) {
    save(10, 100, kNow);
    ui().CreateInfoBar(layer_);
    size_t withBar = layer_->childCount();
    EXPECT_EQ(withBar, 8u);  // the interface leaves nothing of its own on the layer
    ui().DeleteInfoBar();
    EXPECT_FALSE(ui().HasInfoBar());
    EXPECT_FALSE(ui().IsRecoveryClockRunning());
    EXPECT_EQ(ui().APLabel(), nullptr);
    // No tick runs in between: the nodes leave the layer within DeleteInfoBar.
    EXPECT_EQ(layer_->childCount(), 0u);
    int count = m_RecoveryTimeCount;
    second();
    EXPECT_EQ(m_RecoveryTimeCount, count);
}

TEST_F(InfoBarTest, ExperienceFractionGuardsAKnightWithoutALevel) {
    // Level 1 needs 1² × 100 + 1 × 500 = 600, so 300 is half.
    EXPECT_FLOAT_EQ(ExperienceFraction(1, 300), 0.5f);
    EXPECT_FLOAT_EQ(ExperienceFraction(kMaxLevel, ExpToNextLevel(kMaxLevel) / 4), 0.25f);
    // At level 0 the same formula gives a need of 0, which cannot be divided by; the fraction is 0
    // instead.
    EXPECT_EQ(ExperienceFraction(0, 10), 0.0f);
}

}  // namespace
}  // namespace shelltest

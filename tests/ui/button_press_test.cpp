/*
 * Takes one ButtonPress through whole touches on two real sprites. A press holds an id with its
 * sprite and enlarges the sprite; release hands the id back only if the touch ends where the press
 * area allows it, and otherwise gives nullopt. Release and cancel start a shrink that needs ticks
 * to finish, while drop restores the scale at once. The second button serves as a place to miss,
 * and cases that share a test call clear() first where an earlier touch could linger.
 */
#include "ui/button_press.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/common_interface_fixture.h"

namespace {

using shelltest::ShellTest;

// None is the id for nothing held: the press is built with it, and id() reads it again after a
// release.
enum class Pressed { None, Yes, No };

// Two 80 × 40 buttons side by side on the test layer, the press starting from nothing held.
class ButtonPressTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        yes_ = layer_->addChild(engine::Sprite::create("button_yes.png"));
        yes_->setPosition(100, 100);
        no_ = layer_->addChild(engine::Sprite::create("button_no.png"));
        no_->setPosition(300, 100);
    }

    // Runs the shrink-back to its end.
    static void settle() { ticks(30); }

    engine::Sprite* yes_ = nullptr;
    engine::Sprite* no_ = nullptr;
    ButtonPress<Pressed> press_{Pressed::None};
};

TEST_F(ButtonPressTest, PressClicksAndGrowsTheButton) {
    press_.press(Pressed::Yes, yes_);
    EXPECT_EQ(press_.id(), Pressed::Yes);
    EXPECT_EQ(press_.sprite(), yes_);
    EXPECT_FLOAT_EQ(yes_->scale(), PressedSprite::kPressScale);
    EXPECT_EQ(sounds("button1.wav"), 1u);
}

TEST_F(ButtonPressTest, ReleaseOnTheSameButtonActsAndShrinksItBack) {
    press_.press(Pressed::Yes, yes_);
    EXPECT_EQ(press_.release(centreOf(yes_)), std::optional<Pressed>(Pressed::Yes));
    EXPECT_EQ(press_.id(), Pressed::None);
    EXPECT_EQ(press_.sprite(), nullptr);
    settle();
    EXPECT_FLOAT_EQ(yes_->scale(), 1.0f);
}

TEST_F(ButtonPressTest, ReleaseElsewhereDoesNothingButShrinks) {
    struct Case {
        const char* where;
        engine::Vec2 point;
    };
    // The buttons stand 200 apart and are 80 wide, so both points lie well outside Yes, even while
    // it is enlarged.
    for (const Case& c : {Case{"the other button", {300, 100}}, Case{"empty ground", {500, 300}}}) {
        SCOPED_TRACE(c.where);
        press_.clear();
        press_.press(Pressed::Yes, yes_);
        EXPECT_EQ(press_.release(c.point), std::nullopt);
        settle();
        EXPECT_FLOAT_EQ(yes_->scale(), 1.0f);
        EXPECT_FLOAT_EQ(no_->scale(), 1.0f);
    }
}

TEST_F(ButtonPressTest, ARemovedButtonDoesNothing) {
    press_.press(Pressed::Yes, yes_);
    // The centre is read while the sprite is still alive, because yes_ dangles once the ticks
    // below have freed it.
    const engine::Vec2 point = centreOf(yes_);
    yes_->removeFromParent();
    // The held sprite reads as null as soon as it leaves its parent, before it is freed.
    EXPECT_EQ(press_.sprite(), nullptr);
    EXPECT_EQ(press_.release(point), std::nullopt);
    ticks(2);  // the removed sprite is freed: nothing may reach it any more
    EXPECT_EQ(press_.release(point), std::nullopt);
}

TEST_F(ButtonPressTest, NothingHeldReleasesNothing) {
    EXPECT_EQ(press_.release(centreOf(yes_)), std::nullopt);
    press_.press(Pressed::Yes, nullptr);  // a popup button that was not there
    EXPECT_EQ(press_.release(centreOf(yes_)), std::nullopt);
}

TEST_F(ButtonPressTest, AHiddenButtonCountsOnlyForThePlainBox) {
    struct Case {
        PressArea area;
        bool acts;
    };
    // The button is shown at the press and hidden before the release. Box looks only at where the
    // touch ends, so it still acts; ShownBox also wants the sprite visible at that moment.
    for (const Case& c : {Case{PressArea::Box, true}, Case{PressArea::ShownBox, false}}) {
        SCOPED_TRACE(int(c.area));
        // The case before left the button hidden.
        yes_->setVisible(true);
        press_.press(Pressed::Yes, yes_, c.area);
        yes_->setVisible(false);
        EXPECT_EQ(press_.release(centreOf(yes_)).has_value(), c.acts);
    }
}

TEST_F(ButtonPressTest, ADraggedListRowIsNotATap) {
    struct Case {
        const char* what;
        bool moved;
        bool scrolled;
        bool acts;
    };
    // Either sign of a drag is enough to spoil the tap: listMoved() during the touch, or the
    // scrolled flag handed to release(). The release point is the row's own centre in every case,
    // so the position never decides.
    for (const Case& c : {Case{"still", false, false, true}, Case{"moved", true, false, false},
                          Case{"scrolled", false, true, false}}) {
        SCOPED_TRACE(c.what);
        press_.clear();
        press_.press(Pressed::No, no_, PressArea::ListRow);
        if (c.moved) press_.listMoved();
        EXPECT_EQ(press_.release(centreOf(no_), c.scrolled).has_value(), c.acts);
    }
}

TEST_F(ButtonPressTest, ANewTouchForgetsTheLastOnesDrag) {
    // This drag is noted with nothing held, like one left over from an earlier touch, and must not
    // count against the press that follows clear().
    press_.listMoved();
    press_.clear();
    press_.press(Pressed::No, no_, PressArea::ListRow);
    EXPECT_EQ(press_.release(centreOf(no_)), std::optional<Pressed>(Pressed::No));
}

TEST_F(ButtonPressTest, CancelShrinksAndActsOnNothing) {
    press_.press(Pressed::Yes, yes_);
    press_.cancel();
    EXPECT_EQ(press_.release(centreOf(yes_)), std::nullopt);
    settle();
    EXPECT_FLOAT_EQ(yes_->scale(), 1.0f);
}

TEST_F(ButtonPressTest, DropPutsTheButtonBackAtOnce) {
    press_.press(Pressed::Yes, yes_);
    press_.drop();
    // No ticks run before this check, unlike after cancel(), so a shrink that took time would fail
    // here.
    EXPECT_FLOAT_EQ(yes_->scale(), 1.0f);
    EXPECT_EQ(press_.release(centreOf(yes_)), std::nullopt);
}

}  // namespace

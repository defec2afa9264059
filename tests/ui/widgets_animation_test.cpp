// The reusable actions of the interface, run on a node.
#include "platform/engine/node.h"
#include "ui/animation_manager.h"
#include "widgets_fixture.h"

namespace {

using AnimationTest = WidgetTest;

// Adds a node to the running scene for actions to move; tests that only inspect the manager use
// the plain AnimationTest alias.
class AnimationNodeTest : public WidgetTest {
protected:
    void SetUp() override {
        // Must come first: it creates the scene_ that the node is added to.
        WidgetTest::SetUp();
        node_ = scene_->addChild(engine::Node::create());
        anim_ = AnimationManager::get_instance();
    }
    engine::Node* node_ = nullptr;
    AnimationManager* anim_ = nullptr;
};

TEST_F(AnimationNodeTest, PatrolShakesThroughSixPointsAndEndsFiveRight) {
    node_->setPosition(100, 50);
    node_->runAction(anim_->MovePatrol({100, 50}));
    // Offsets from the start at 100 are -5, +10, -10, +10, -10 and +5, so the node does not return
    // to where it began.
    const float expected[6] = {95, 110, 90, 110, 90, 105};
    for (float x : expected) {
        ticks(3);  // 0.05 s each
        EXPECT_FLOAT_EQ(node_->positionX(), x);
        EXPECT_FLOAT_EQ(node_->positionY(), 50);
    }
    EXPECT_EQ(node_->runningActionCount(), 0u);
}

TEST_F(AnimationNodeTest, PressReleaseAndPopupBounceEndAtTheirScale) {
    node_->setScale(1.1f);
    node_->runAction(anim_->ScaleBtoS(0.2, 1.0f));
    // The director advances 60 ticks a second, so 12 ticks are the full 0.2 s.
    ticks(12);
    EXPECT_FLOAT_EQ(node_->scale(), 1.0f);

    node_->setScale(0);
    node_->runAction(anim_->ScaleBounce(0.4, 1.0f));
    ticks(12);
    // Twelve of the 24 ticks have passed; a linear scale would stand at exactly 0.5 here.
    const float midway = node_->scale();
    EXPECT_GT(midway, 0.5f) << "bounce-out is fast at first";
    ticks(12);
    EXPECT_FLOAT_EQ(node_->scale(), 1.0f);
}

TEST_F(AnimationNodeTest, RotationKeepsSpinningPastOneTurnEachWay) {
    node_->runAction(anim_->InfiniteRotateImage(1));
    ticks(90);  // 1.5 s: the second round has started from 0 again
    EXPECT_NEAR(node_->rotation(), 360, 1);
    engine::Node* other = scene_->addChild(engine::Node::create());
    other->runAction(anim_->InfiniteRotateImage(0));
    ticks(30);
    // Argument 0 turns the opposite way to argument 1: half a second brings this node to -360.
    EXPECT_NEAR(other->rotation(), -360, 1);
}

TEST_F(AnimationNodeTest, FlashBlinksForeverAndDelayWaits) {
    node_->runAction(anim_->FlashImage(0.5));
    int toggles = 0;
    bool visible = node_->isVisible();
    for (int i = 0; i < 120; ++i) {
        ticks(1);
        // The comma keeps both updates under the if, so each change of visibility is counted once.
        if (node_->isVisible() != visible) ++toggles, visible = node_->isVisible();
    }
    // Two seconds hold four blinks, or eight toggles; the bound of seven leaves room for one that
    // falls on the last tick.
    EXPECT_GE(toggles, 7) << "about one blink (two toggles) per half second, for two seconds";
    EXPECT_EQ(node_->runningActionCount(), 1u);

    engine::Node* waiting = scene_->addChild(engine::Node::create());
    waiting->runAction(anim_->DelayTime(0.1));
    // 0.1 s is six ticks: the action still runs after the fifth and is gone after the sixth.
    ticks(5);
    EXPECT_EQ(waiting->runningActionCount(), 1u);
    ticks(1);
    EXPECT_EQ(waiting->runningActionCount(), 0u);
}

TEST_F(AnimationNodeTest, SceneSlideMovesAWindowWidthEasedIn) {
    node_->setPosition(10, 20);
    node_->runAction(anim_->MoveScene(0.5, {10, 20}, -1));
    ticks(15);
    // Halfway in time a linear slide would be at 10 - 284 = -274; easing in must have covered less
    // than that.
    EXPECT_GT(node_->positionX(), 10 - 568 / 2.0f) << "eased in: slow at first";
    ticks(15);
    EXPECT_EQ(node_->position(), (engine::Vec2{10 - 568, 20}));
}

TEST_F(AnimationNodeTest, BadgeBounceRepeatsItsTwoBeats) {
    node_->runAction(anim_->NotificationBounce());
    ticks(6);
    EXPECT_FLOAT_EQ(node_->scale(), 1.3f);
    // Tick 24 brings the scale back to 1, and tick 30 matches tick 6, which shows the beats
    // starting over.
    ticks(18);
    EXPECT_FLOAT_EQ(node_->scale(), 1.0f);
    ticks(6);
    EXPECT_FLOAT_EQ(node_->scale(), 1.3f);
}

TEST_F(AnimationTest, TheLatestActionOfEachFactoryIsKept) {
    AnimationManager* anim = AnimationManager::get_instance();
    // Holds because the fixture's TearDown releases the manager, so no action kept by an earlier
    // test remains.
    EXPECT_EQ(anim->Latest(AnimationManager::Factory::ScaleBtoS), nullptr);
    auto first = anim->ScaleBtoS(0.2, 1.0f);
    auto second = anim->ScaleBtoS(0.7, 1.0f);
    const engine::Action* kept = anim->Latest(AnimationManager::Factory::ScaleBtoS);
    ASSERT_NE(kept, nullptr);
    EXPECT_DOUBLE_EQ(kept->duration(), 0.7);
    auto patrol = anim->MovePatrol({0, 0});
    // Six moves of 0.05 s add up to 0.3; the tolerance absorbs rounding in the sum.
    EXPECT_NEAR(anim->Latest(AnimationManager::Factory::MovePatrol)->duration(), 0.3, 1e-9);
    auto badge = anim->NotificationBounce();
    EXPECT_EQ(AnimationManager::get_instance(), anim);
    EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Log, "AnimationManager"));
}

}  // namespace

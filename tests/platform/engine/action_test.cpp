/*
 * Checks how actions change nodes over time by stepping the director by hand, at a fixed 1/60 s a
 * tick. A test creates a node or sprite, starts an action with runAction, advances some ticks and
 * compares position, rotation, opacity, texture or the number of running actions. Expected values
 * follow from ticks divided by 60, so 30 ticks are half of a one-second action. The last test is
 * about the lifetime of what callbacks capture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"
#include "platform/engine/actions.h"
#include "platform/engine/sprite.h"

using namespace engine;

using ActionTest = EngineTest;

TEST_F(ActionTest, AnIntervalFinishesOnTheTickItsTimeIsReached) {
    struct Case {
        double duration;
        int doneOnTick;
    };
    // 0.05 s is three steps of 1/60 s even though their float sum falls just short.
    const Case cases[] = {{1.0, 60}, {0.05, 3}, {0.1, 6}, {0.01, 1}, {0.0, 1}, {0.025, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        auto node = Node::create();
        Action* a = node->runAction(DelayTime(c.duration));
        int doneAt = 0;
        // The limit of 100 ticks keeps an action that never finishes from hanging the test; doneAt
        // then stays 0 and the comparison fails.
        for (int tick = 1; tick <= 100 && !doneAt; ++tick) {
            Director::instance().tick();
            if (node->runningActionCount() == 0) doneAt = tick;
        }
        (void)a;
        EXPECT_EQ(doneAt, c.doneOnTick);
    }
}

TEST_F(ActionTest, SequenceStartsTheNextActionWithTheLeftoverTime) {
    auto node = Node::create();
    // The delay ends half-way through tick 2; the move gets the other half of that tick.
    node->runAction(Seq(DelayTime(0.025), MoveBy(0.05, {30, 0})));
    ticks(2);
    // Two ticks are 0.0333 s, which leaves 0.00833 s after the delay. That is a sixth of the
    // move's 0.05 s, and a sixth of 30 is 5.
    EXPECT_NEAR(node->positionX(), 5.0, 1e-3);
    ticks(3);
    EXPECT_FLOAT_EQ(node->positionX(), 30.0f);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionTest, CallFuncRunsAtItsPlaceInTheSequence) {
    auto node = Node::create();
    std::vector<std::pair<int64_t, int>> calls;
    auto mark = [&](int id) {
        return CallFunc([&calls, id] { calls.push_back({Director::instance().tickCount(), id}); });
    };
    node->runAction(Seq(mark(1), DelayTime(0.05), mark(2), mark(3), DelayTime(1.0 / 60), mark(4)));
    ticks(10);
    // Each pair is a tick count and a mark. Mark 1 has nothing before it and runs on tick 1; the
    // 0.05 s delay ends on tick 3, where marks 2 and 3 both run because a call takes no time; one
    // more step brings mark 4 on tick 4.
    EXPECT_EQ(calls, (std::vector<std::pair<int64_t, int>>{{1, 1}, {3, 2}, {3, 3}, {4, 4}}));
}

TEST_F(ActionTest, RepeatForeverKeepsLoopingWithoutDrift) {
    auto node = Node::create();
    int loops = 0;
    node->runAction(RepeatForever(Seq(MoveBy(0.05, {1, 0}), CallFunc([&] { ++loops; }))));
    ticks(30);
    // Thirty ticks are 0.5 s, ten loops of 0.05 s. MoveBy is relative, so each loop adds 1, and
    // time lost at a loop's end would show as a lower count or position.
    EXPECT_EQ(loops, 10);
    EXPECT_NEAR(node->positionX(), 10.0, 1e-3);
    EXPECT_EQ(node->runningActionCount(), 1u);
}

TEST_F(ActionTest, RotateToStartsFromTheAngleModulo360AndNeverTakesTheShortWay) {
    auto node = Node::create();
    // The first turn goes from 0 to 720, so half-way it stands at 360. Its end is 720, which
    // modulo 360 is 0, and the next turn covers the full 720 again instead of standing still.
    node->runAction(RepeatForever(RotateTo(1.0, 720)));
    ticks(30);
    EXPECT_NEAR(node->rotation(), 360, 1e-2);
    ticks(30);  // the turn ended on 720 and the next one began from 0 in the same tick
    EXPECT_NEAR(node->rotation(), 0, 1e-2);
    ticks(30);
    EXPECT_NEAR(node->rotation(), 360, 1e-2);

    auto other = Node::create();
    other->setRotation(350);
    other->runAction(RotateTo(1.0, 10));
    ticks(30);
    EXPECT_NEAR(other->rotation(), 180, 1e-2);  // 350 → 10 backwards through 180
}

TEST_F(ActionTest, BezierEndsExactlyOnItsEndPoint) {
    auto node = Node::create();
    node->setPosition(10, 10);
    node->runAction(BezierTo(0.5, {50, 200}, {150, 200}, {200, 10}));
    ticks(15);
    // Fifteen ticks are half of 0.5 s, where the cubic weights are 1/8, 3/8, 3/8 and 1/8. In y
    // both ends are 10 and both control points 200, which gives 152.5.
    EXPECT_NEAR(node->positionX(), 0.125 * 10 + 0.375 * 50 + 0.375 * 150 + 0.125 * 200, 1e-3);
    EXPECT_NEAR(node->positionY(), 10 + 0.75 * 190, 1e-3);
    ticks(15);
    // Compared exactly: the last step has to land on the end point itself, without rounding left
    // over from the curve.
    EXPECT_EQ(node->position(), (Vec2{200, 10}));
}

TEST_F(ActionTest, EaseCurvesRemapProgress) {
    struct Case {
        const char* what;
        double t, expected;
    };
    // One point is taken from each of three arcs. At 0.5 the second gives 7.5625 * (0.5 -
    // 1.5/2.75)^2 + 0.75 = 0.765625, and at 0.8 the third gives 7.5625 * (0.8 - 2.25/2.75)^2 +
    // 0.9375 = 0.94.
    const Case bounce[] = {
        {"start", 0.0, 0.0},
        {"first arc", 0.2, 7.5625 * 0.04},
        {"second arc", 0.5, 0.765625},
        {"third arc", 0.8, 0.94},
        {"end", 1.0, 1.0},
    };
    for (const Case& c : bounce) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(easeBounceOutCurve(c.t), c.expected, 1e-6);
    }
    auto node = Node::create();
    node->runAction(EaseIn(MoveTo(1.0, {100, 0}), 2.0));
    ticks(30);
    // The rate of 2 squares the progress: half the time gives 0.25 of the way, 25 of 100.
    EXPECT_NEAR(node->positionX(), 25, 1e-3);
    ticks(30);
    EXPECT_FLOAT_EQ(node->positionX(), 100);
}

TEST_F(ActionTest, SpawnRunsInParallelAndEndsWithTheLongest) {
    auto node = Node::create();
    bool after = false;
    node->runAction(
        Seq(Par(MoveTo(0.1, {60, 0}), FadeTo(0.05, 0)), CallFunc([&] { after = true; })));
    // After three ticks the fade of 0.05 s is over but the move of 0.1 s is half-way, so the
    // sequence must not go on to its callback yet.
    ticks(3);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_NEAR(node->positionX(), 30, 1e-3);
    EXPECT_FALSE(after);
    ticks(3);
    EXPECT_TRUE(after);
}

TEST_F(ActionTest, FadeInAndOutRunTheirWholeRangeAndBlinkRestoresVisibility) {
    auto node = Node::create();
    node->runAction(FadeIn(0.1));
    ticks(3);
    // FadeIn starts from 0 whatever opacity the node had; half of 255 is 127.5, hence the
    // tolerance of 1.
    EXPECT_NEAR(node->opacity(), 128, 1);
    ticks(3);
    EXPECT_EQ(node->opacity(), 255);

    node->runAction(Blink(0.5, 5));
    bool sawHidden = false;
    // Watches 29 of the blink's 30 ticks without fixing which are hidden; the thirtieth must leave
    // the node visible.
    for (int i = 0; i < 29; ++i) {
        ticks(1);
        sawHidden |= !node->isVisible();
    }
    EXPECT_TRUE(sawHidden);
    ticks(1);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, FrameAnimationShowsEachFrameForItsDelay) {
    auto sprite = Sprite::create("frame_a.png");
    ASSERT_TRUE(sprite);
    auto& cache = TextureCache::instance();
    sprite->runAction(Animate(
        {cache.get("frame_a.png"), cache.get("frame_b.png"), cache.get("frame_c.png")}, 0.1));
    ticks(5);
    EXPECT_EQ(sprite->texture()->name(), "frame_a.png");
    // The sixth tick completes 0.1 s and already shows the second frame. The sprite's size follows
    // the new texture, and after the last frame the animation stays there.
    ticks(1);  // 0.1 s
    EXPECT_EQ(sprite->texture()->name(), "frame_b.png");
    EXPECT_EQ(sprite->contentSize(), (Size{12, 12}));
    ticks(6);
    EXPECT_EQ(sprite->texture()->name(), "frame_c.png");
    ticks(60);
    EXPECT_EQ(sprite->texture()->name(), "frame_c.png");
}

TEST_F(ActionTest, PausedNodesHoldTheirActionsAndCallbacks) {
    auto node = Node::create();
    int callbacks = 0;
    node->runAction(MoveBy(1.0, {60, 0}));
    node->schedule("tick", [&](float) { ++callbacks; });
    ticks(10);
    node->pause();
    ticks(20);
    // The 20 paused ticks count for neither the move nor the callback, so both continue from 10
    // after resume instead of jumping ahead.
    EXPECT_NEAR(node->positionX(), 10, 1e-3);
    EXPECT_EQ(callbacks, 10);
    node->resume();
    ticks(10);
    EXPECT_NEAR(node->positionX(), 20, 1e-3);
    EXPECT_EQ(callbacks, 20);
}

TEST_F(ActionTest, StoppingByTagLeavesOtherActionsRunning) {
    auto node = Node::create();
    node->runAction(MoveBy(1.0, {60, 0}))->setTag(7);
    node->runAction(RotateBy(1.0, 60));
    ticks(10);
    node->stopActionByTag(7);
    ticks(10);
    EXPECT_NEAR(node->positionX(), 10, 1e-3);
    EXPECT_NEAR(node->rotation(), 20, 1e-3);
}

// Whatever ends an action, what its callbacks hold is let go at the end of that tick, and a
// let-go capture may itself stop another node's actions; the rest run on undisturbed.
TEST_F(ActionTest, AnEndedActionLetsGoOfItsCallbacksAtTheEndOfTheTick) {
    // Runs `onDeath` when the callback holding it is destroyed.
    struct Witness {
        std::function<void()> onDeath;
        ~Witness() {
            if (onDeath) onDeath();
        }
    };
    enum class End { Finishes, StoppedAll, StoppedByPointer, StoppedByTag };
    for (End end : {End::Finishes, End::StoppedAll, End::StoppedByPointer, End::StoppedByTag}) {
        SCOPED_TRACE(int(end));
        auto ending = Node::create();
        auto stopped = Node::create();
        auto bystander = Node::create();
        stopped->runAction(MoveBy(1.0, {60, 0}));
        bystander->runAction(MoveBy(1.0, {60, 0}));
        bool released = false;
        auto witness = std::make_shared<Witness>();
        // The capture holds a plain pointer to the node, so the node must outlive the witness.
        // Stopping another node's actions from here changes the running actions while the ended
        // one is being released.
        witness->onDeath = [&released, s = stopped.get()] {
            released = true;
            s->stopAllActions();
        };
        const double length = end == End::Finishes ? 0.05 : 1.0;  // 0.05 s ends on tick 3
        // The callback does nothing when called; its capture is what keeps the witness alive.
        Action* a = ending->runAction(Seq(DelayTime(length), CallFunc([witness] {})));
        a->setTag(3);
        // Gives up the test's own reference, so the callback becomes the last owner and the
        // witness dies with it.
        witness.reset();
        ticks(3);
        switch (end) {
            case End::Finishes:
                break;
            case End::StoppedAll:
                ending->stopAllActions();
                break;
            case End::StoppedByPointer:
                ending->stopAction(a);
                break;
            case End::StoppedByTag:
                ending->stopActionByTag(3);
                break;
        }
        EXPECT_TRUE(released);
        EXPECT_EQ(ending->runningActionCount(), 0u);
        EXPECT_EQ(stopped->runningActionCount(), 0u);
        // Three ticks at one unit each. When the action finishes by itself on tick 3, the other
        // node still gets its move for that tick, because the release waits for the tick's end.
        EXPECT_NEAR(stopped->positionX(), 3, 1e-3);
        ticks(3);
        EXPECT_NEAR(stopped->positionX(), 3, 1e-3);
        EXPECT_NEAR(bystander->positionX(), 6, 1e-3);
        EXPECT_EQ(bystander->runningActionCount(), 1u);
    }
}

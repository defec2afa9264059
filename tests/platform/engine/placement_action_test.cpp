#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/engine/actions.h"
#include "platform/engine/placement.h"

using namespace engine;

using PlacementActionTest = EngineTest;

namespace {

Placement PlacementOf(const Node& n) {
    return {n.position(), n.rotation(), n.scaleX(), n.scaleY(), n.opacity()};
}

void ExpectSame(const Placement& plain, const Placement& node) {
    // Bit for bit: a placement must end exactly where the node would.
    EXPECT_EQ(plain.position.x, node.position.x);
    EXPECT_EQ(plain.position.y, node.position.y);
    EXPECT_EQ(plain.rotation, node.rotation);
    EXPECT_EQ(plain.scaleX, node.scaleX);
    EXPECT_EQ(plain.scaleY, node.scaleY);
    EXPECT_EQ(plain.opacity, node.opacity);
}

}  // namespace

// Every action that moves, turns, scales or fades gives a plain placement, tick by tick, the
// same floats it gives a node started from the same state; a placement stepped by hand (no
// node, no manager) and one driven through a node's action list agree as well.
TEST_F(PlacementActionTest, APlacementFollowsEachActionExactlyAsANodeDoes) {
    struct Case {
        std::string name;
        std::function<ActionPtr()> make;
    };
    const Vec2 from{123.7f, 41.3f};
    const std::vector<Case> cases = {
        {"move to",
         [] {
             return MoveTo(0.7, {17.1f, 300.9f});
         }},
        {"move by",
         [] {
             return MoveBy(0.45, {-33.3f, 12.7f});
         }},
        {"bezier",
         [&] {
             return BezierTo(0.5, {from.x - 106, from.y + 144}, {from.x - 53, from.y + 144},
                             {from.x - 160, from.y});
         }},
        {"rotate by", [] { return RotateBy(0.5, -360); }},
        {"rotate to", [] { return RotateTo(0.3, 725); }},
        {"scale to", [] { return ScaleTo(0.8, 2.2f, 0.4f); }},
        {"scale by", [] { return ScaleBy(0.25, 3.0f); }},
        {"fade out", [] { return FadeOut(0.8); }},
        {"fade to", [] { return FadeTo(0.35, 17); }},
        {"place",
         [] {
             return Place({5.5f, 6.25f});
         }},
        {"ease in",
         [] {
             return EaseIn(MoveBy(0.6, {90, -40}), 2.5);
         }},
        {"bounce",
         [] {
             return EaseBounceOut(MoveBy(0.6, {0, -70}));
         }},
        {"skill leap",
         [&] {
             return Seq(DelayTime(0.6),
                        Par(BezierTo(0.5, {from.x - 106, from.y + 144}, {from.x - 53, from.y + 144},
                                     {from.x - 160, from.y}),
                            RotateBy(0.5, -360)),
                        CallFunc([] {}));
         }},
        {"repeat",
         [] {
             return Repeat(Seq(MoveBy(0.1, {3, 1}), RotateBy(0.05, 7)), 4);
         }},
        {"forever", [] { return RepeatForever(RotateTo(0.2, 720)); }},
        {"frames and tint take their time",
         [] {
             return Seq(Animate({}, 0.1), TintTo(0.2, {1, 2, 3}), Blink(0.2, 3), Hide(),
                        MoveBy(0.1, {4, 4}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Director::instance().reset();
        auto node = Node::create();
        node->setPosition(from);
        node->setRotation(30);
        node->setScale(1.5f, 0.75f);
        node->setOpacity(200);
        auto owner = Node::create();
        Placement driven = PlacementOf(*node);
        Placement stepped = PlacementOf(*node);
        node->runAction(c.make());
        owner->runActionOn(driven, c.make());
        ActionPtr byHand = c.make();
        byHand->start(ActionTarget(&stepped));
        for (int tick = 0; tick < 90; ++tick) {
            SCOPED_TRACE(tick);
            engine::Director::instance().tick();
            if (!byHand->isDone()) byHand->advance(1.0 / 60);
            ExpectSame(driven, PlacementOf(*node));
            ExpectSame(stepped, PlacementOf(*node));
        }
        // The owner is only the action's keeper: none of its own state moved.
        ExpectSame(PlacementOf(*owner), Placement{});
    }
}

// An action on a placement belongs to its owner node: it holds while the owner is paused and
// ends when the owner's actions are stopped.
TEST_F(PlacementActionTest, AnActionOnAPlacementPausesAndStopsWithItsOwner) {
    auto owner = Node::create();
    Placement p;
    int called = 0;
    owner->runActionOn(p, Seq(MoveBy(1.0, {60, 0}), CallFunc([&] { ++called; })));
    EXPECT_EQ(owner->runningActionCount(), 1u);
    ticks(10);
    owner->pause();
    ticks(20);
    EXPECT_NEAR(p.position.x, 10, 1e-3);
    owner->resume();
    ticks(10);
    EXPECT_NEAR(p.position.x, 20, 1e-3);
    owner->stopAllActions();
    ticks(60);
    EXPECT_NEAR(p.position.x, 20, 1e-3);
    EXPECT_EQ(called, 0);

    owner->runActionOn(p, Seq(MoveTo(0.5, {0, 9}), CallFunc([&] { ++called; })));
    ticks(30);
    EXPECT_EQ(p.position, (Vec2{0, 9}));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(owner->runningActionCount(), 0u);

    // An owner taken off during a tick lives to its end, and takes no new action.
    auto parent = Node::create();
    Node* child = parent->addChild(Node::create());
    Action* taken = owner->runAction(DelayTime(1));
    ASSERT_NE(taken, nullptr);
    parent->schedule("remove", [&](float) {
        child->removeFromParent();
        taken = child->runActionOn(p, MoveBy(1.0, {1, 1}));
    });
    ticks(1);
    EXPECT_EQ(taken, nullptr);
}

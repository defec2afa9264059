/*
 * Checks the geometry of scene nodes and the order of their children. A helper builds a node from
 * size, anchor and position, and the tests compare mapped points and bounding boxes with values
 * worked out by hand. The y axis points up here, so a clockwise turn takes a point right of the
 * anchor to below it.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/sprite.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

// The tolerance absorbs float rounding, since sines and cosines of a quarter turn seldom come out
// as exact 0 and 1.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

std::unique_ptr<Node> box(float w, float h, Vec2 anchor, Vec2 position) {
    auto n = Node::create();
    n->setContentSize({w, h});
    n->setAnchorPoint(anchor);
    n->setPosition(position);
    return n;
}

}  // namespace

using TransformTest = EngineTest;

TEST_F(TransformTest, PointsMapFromNodeToParentSpace) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        Vec2 local;
        Vec2 expected;
    };
    // A 40 x 20 node placed at (100, 50).
    const Case cases[] = {
        {"anchor at the centre", {0.5f, 0.5f}, 1, 1, 0, {0, 0}, {80, 40}},
        {"anchor at the lower left", {0, 0}, 1, 1, 0, {40, 20}, {140, 70}},
        {"scaled about the anchor", {0.5f, 0.5f}, 2, 3, 0, {40, 20}, {140, 80}},
        {"quarter turn is clockwise", {0.5f, 0.5f}, 1, 1, 90, {40, 10}, {100, 30}},
        {"negative turn is anticlockwise", {0.5f, 0.5f}, 1, 1, -90, {40, 10}, {100, 70}},
        {"negative scale mirrors", {0.5f, 0.5f}, -1, 1, 0, {40, 10}, {80, 50}},
    };
    // The expected point is the position plus the turned and scaled offset of the local point from
    // the anchor. With a centred anchor at (20, 10), local (40, 20) has the offset (20, 10),
    // scaled by 2 and 3 to (40, 30), which gives (140, 80). Local (40, 10) has the offset (20, 0),
    // which a turn of 90 makes (0, -20), giving (100, 30).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto n = box(40, 20, c.anchor, {100, 50});
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        expectNear(n->nodeToParentTransform().apply(c.local), c.expected);
    }
}

TEST_F(TransformTest, ChildSpaceStartsAtTheParentsLowerLeftCornerWhateverItsAnchor) {
    auto parent = box(40, 20, {0.5f, 0.5f}, {100, 50});
    Node* child = parent->addChild(box(10, 10, {0, 0}, {0, 0}));
    // The parent's corner lies half its size from its position: 100 - 20 = 80 and 50 - 10 = 40.
    expectNear(child->convertToWorldSpace({0, 0}), {80, 40});
    expectNear(child->convertToWorldSpace({10, 10}), {90, 50});
    expectNear(child->convertToNodeSpace({90, 50}), {10, 10});
}

TEST_F(TransformTest, BoundingBoxCoversTheTransformedContent) {
    auto n = box(40, 20, {0.5f, 0.5f}, {100, 50});
    EXPECT_EQ(n->boundingBox(), (Rect{{80, 40}, {40, 20}}));
    n->setRotation(90);
    Rect turned = n->boundingBox();
    // A quarter turn swaps the sides, so the box reaches 10 to each side of x = 100 and 20 to each
    // side of y = 50.
    EXPECT_NEAR(turned.minX(), 90, 1e-3);
    EXPECT_NEAR(turned.minY(), 30, 1e-3);
    EXPECT_NEAR(turned.size.width, 20, 1e-3);
    EXPECT_NEAR(turned.size.height, 40, 1e-3);
    n->setRotation(0);
    n->setScale(0.5f);
    EXPECT_EQ(n->boundingBox(), (Rect{{90, 45}, {20, 10}}));
}

TEST_F(TransformTest, FlipsMirrorTheTextureButNotTheGeometry) {
    auto sprite = engine::Sprite::create("box40x20.png");
    ASSERT_TRUE(sprite);
    sprite->setPosition(100, 50);
    Rect before = sprite->boundingBox();
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    EXPECT_EQ(sprite->boundingBox(), before);
    Node* child = sprite->addChild(box(4, 4, {0, 0}, {0, 0}));
    // Had the flips reached the node's transform, the child would start at the opposite corner,
    // (120, 60).
    expectNear(child->convertToWorldSpace({0, 0}), {80, 40});
}

TEST_F(TransformTest, ChildrenAreOrderedByZWithTiesInInsertionOrder) {
    auto parent = Node::create();
    auto tagged = [&](int z, int tag) { parent->addChild(Node::create(), z, tag); };
    tagged(1, 10);
    tagged(0, 11);
    tagged(1, 12);
    tagged(-1, 13);
    tagged(0, 14);
    auto order = [&] {
        std::vector<int> tags;
        for (const auto& c : parent->children()) tags.push_back(c->tag());
        return tags;
    };
    // Sorted by z this is -1, then 0 and 0, then 1 and 1; tags 11 before 14 and 10 before 12 show
    // that ties keep the order of adding.
    EXPECT_EQ(order(), (std::vector<int>{13, 11, 14, 10, 12}));
    // Reordering puts a node after the others of its new z.
    parent->reorderChild(parent->childByTag(11), 1);
    EXPECT_EQ(order(), (std::vector<int>{13, 14, 10, 12, 11}));
}

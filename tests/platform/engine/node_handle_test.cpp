#include "platform/engine/node_handle.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/layer.h"
#include "platform/engine/sprite.h"

using namespace engine;

class NodeHandleTest : public EngineTest {};

TEST_F(NodeHandleTest, EmptiesWhenItsNodeIsRemovedAndStaysEmptyAfterDestruction) {
    auto layer = std::make_unique<Layer>();
    // Taken before the layer is moved into the scene, which owns it from then on.
    Layer* owner = layer.get();
    Director::instance().runWithScene(Scene::withLayer(std::move(layer)));
    Node* child = owner->addChild(Node::create());
    NodeHandle<Node> handle(child);
    NodeHandle<Node> copy = handle;
    ASSERT_EQ(handle.get(), child);

    child->removeFromParent();
    EXPECT_FALSE(handle);
    // The copy was made before the removal and empties as well, so copies follow the node and not
    // the handle they came from.
    EXPECT_EQ(copy.get(), nullptr);
    ticks(1);  // the node is destroyed now
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(NodeHandleTest, EmptiesWhenTheSceneIsReplacedAndCanRemoveItsNode) {
    auto layer = std::make_unique<Layer>();
    Layer* owner = layer.get();
    Director::instance().runWithScene(Scene::withLayer(std::move(layer)));
    NodeHandle<Node> kept(owner->addChild(Node::create()));
    NodeHandle<Node> removed(owner->addChild(Node::create()));

    removed.remove();
    EXPECT_FALSE(removed);
    EXPECT_EQ(owner->children().size(), 1u);

    Director::instance().replaceScene(Scene::withLayer(std::make_unique<Layer>()));
    ticks(1);
    EXPECT_FALSE(kept);
    kept.remove();  // removing through an empty handle does nothing
}

// Screens keep handles where they kept pointers and pass them on as pointers: the pointer a
// handle gives must be its node's while the node is shown and null as soon as it is removed,
// never the freed node's address.
TEST_F(NodeHandleTest, ReadsAsItsNodesPointerUntilTheNodeIsRemoved) {
    auto layer = std::make_unique<Layer>();
    Layer* owner = layer.get();
    Director::instance().runWithScene(Scene::withLayer(std::move(layer)));
    Node* child = owner->addChild(Node::create());
    NodeHandle<Node> handle = child;
    Node* asPointer = handle;
    EXPECT_EQ(asPointer, child);
    EXPECT_TRUE(handle == child);
    EXPECT_TRUE(handle);

    owner->removeAllChildren();
    asPointer = handle;
    EXPECT_EQ(asPointer, nullptr);
    EXPECT_FALSE(handle == child);
    ticks(1);
    EXPECT_EQ(static_cast<Node*>(handle), nullptr);
}

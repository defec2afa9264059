/*
 * Checks that a frame's fingerprint changes with anything visible in the scene and stays put for
 * what is not drawn. The fixture builds a small tree, and the tests take the fingerprint before
 * and after a change and compare the two. The table test rebuilds the tree for each change, so
 * that every one starts from the same picture.
 */
#include "platform/desktop/frame_fingerprint.h"

#include <functional>
#include <string>

#include "desktop_fixture.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace {

// A small scene of every kind of node the drawer paints.
class FrameFingerprintTest : public DesktopTest {
protected:
    // The base class goes first: it empties the asset folder the pictures are written to and
    // resets the director that runs the scene. The sprites come after their pictures.
    void SetUp() override {
        DesktopTest::SetUp();
        writeSolid("a.png", 8, 8, kRed);
        writeSolid("b.png", 8, 8, kGreen);
        scene_ = runScene();
        sprite_ = scene_->addChild(engine::Sprite::create("a.png"), 1);
        sprite_->setPosition(100, 100);
        clip_ = scene_->addChild(engine::ClippingNode::create({50, 40}), 2);
        child_ = clip_->addChild(engine::Sprite::create("b.png"));
        label_ = scene_->addChild(engine::Label::createTTF("gold", "fonts/none.ttf", 10), 3);
        hidden_ = scene_->addChild(engine::Sprite::create("a.png"), 4);
        hidden_->setVisible(false);
    }

    uint64_t print() const { return desktop::frameFingerprint(*scene_); }

    // Pointers into the running scene's tree, good until TearDown resets the director; SetUp
    // points them at new nodes.
    engine::Scene* scene_ = nullptr;
    engine::Sprite* sprite_ = nullptr;
    engine::Node* clip_ = nullptr;
    engine::Sprite* child_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::Sprite* hidden_ = nullptr;
};

TEST_F(FrameFingerprintTest, EveryChangeAPlayerCanSeeChangesIt) {
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The lambdas capture the fixture, not the nodes, so they act on whichever tree the latest
    // SetUp built.
    const Change changes[] = {
        {"moved", [&] { sprite_->setPositionX(101); }},
        {"moved by a fraction of a pixel", [&] { sprite_->setPositionY(100.25f); }},
        {"anchored elsewhere", [&] { sprite_->setAnchorPoint(0, 0); }},
        {"scaled", [&] { sprite_->setScale(1.5f); }},
        {"turned", [&] { sprite_->setRotation(10); }},
        {"faded", [&] { sprite_->setOpacity(200); }},
        {"tinted",
         [&] {
             sprite_->setColor({255, 0, 0});
         }},
        {"hidden", [&] { sprite_->setVisible(false); }},
        {"another picture", [&] { sprite_->setTexture("b.png"); }},
        {"part of the picture",
         [&] {
             sprite_->setTextureRect({{0, 0}, {4, 4}});
         }},
        {"mirrored", [&] { sprite_->setFlipX(true); }},
        {"upside down", [&] { sprite_->setFlipY(true); }},
        {"added light", [&] { sprite_->setBlendMode(engine::BlendMode::Additive); }},
        {"drawn in another order", [&] { scene_->reorderChild(sprite_, 5); }},
        {"a child inside a clip moved", [&] { child_->setPositionX(3); }},
        {"the clip resized",
         [&] {
             clip_->setContentSize({60, 40});
         }},
        {"a child removed", [&] { child_->removeFromParent(); }},
        {"a child added", [&] { scene_->addChild(engine::Sprite::create("b.png")); }},
        {"a label's text", [&] { label_->setText("golds"); }},
        {"a label's colour",
         [&] {
             label_->setColor({10, 10, 10});
         }},
        {"a hidden node shown", [&] { hidden_->setVisible(true); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Called by hand on top of the framework's own SetUp and TearDown, so both have to bear
        // being run again.
        SetUp();
        const uint64_t before = print();
        EXPECT_EQ(print(), before) << "the same tree reads the same";
        change.apply();
        EXPECT_NE(print(), before);
        TearDown();
    }
}

TEST_F(FrameFingerprintTest, WhatIsNotDrawnLeavesItAsItWas) {
    const uint64_t before = print();
    sprite_->setTag(42);
    hidden_->setPosition(300, 30);
    hidden_->setTexture("b.png");
    // The new child is visible in itself, but it hangs under a hidden node and so is not drawn
    // either.
    hidden_->addChild(engine::Sprite::create("b.png"));
    sprite_->setPosition(100, 100);  // set to where it already is
    EXPECT_EQ(print(), before);
}

}  // namespace

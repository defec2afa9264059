/*
 * Drives scenes, the director and the texture cache from outside and checks what is left or
 * written after a number of ticks. The input tests queue touches or a back key, run one tick and
 * compare the journal that the layers share. The lifetime tests let a callback or an action remove
 * its own node or replace the running scene, then look at what survives. The picture tests look
 * files up through sprites and the cache, and some rewrite the files between lookups to tell a
 * remembered answer from a fresh read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine_fixture.h"
#include "platform/engine/actions.h"
#include "platform/engine/layer.h"
#include "platform/engine/services.h"
#include "platform/engine/sprite.h"

using namespace engine;

namespace {

// A layer that writes what happens to it into a shared journal.
class JournalLayer : public Layer {
public:
    // Keeps a reference to the journal, not a copy, and writes to it even while being destroyed,
    // so the vector must outlive the layer.
    JournalLayer(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    ~JournalLayer() override { journal_.push_back("~" + name_); }
    void onTouchBegan(const Touch& t) override { note("began", t); }
    void onTouchMoved(const Touch& t) override { note("moved", t); }
    void onTouchEnded(const Touch& t) override { note("ended", t); }
    void onBackKey() override { journal_.push_back(name_ + " back"); }

private:
    // Coordinates are cut to whole numbers, so a touch at {10, 300} on "scroll" reads "scroll
    // began 10,300".
    void note(const char* what, const Touch& t) {
        journal_.push_back(name_ + " " + what + " " + std::to_string(int(t.location.x)) + "," +
                           std::to_string(int(t.location.y)));
    }
    std::string name_;
    std::vector<std::string>& journal_;
};

}  // namespace

// GoogleTest builds a new fixture for each test, so every journal starts empty, and it calls
// TearDown before the fixture's members are destroyed.
class SceneTest : public EngineTest {
protected:
    // Outlives the scenes: the director tears them down in TearDown.
    std::vector<std::string> journal;
};

// The scroll layer is a child of "a" and was added last, yet its priority of -1 puts it ahead of
// its parent. The layer "off" never enables touches, so the exact comparison also fails if it
// hears one.
TEST_F(SceneTest, TouchesReachEveryEnabledLayerScrollViewsFirst) {
    auto scene = Scene::create();
    auto* a = scene->addChild(std::make_unique<JournalLayer>("a", journal));
    auto* off = scene->addChild(std::make_unique<JournalLayer>("off", journal));
    auto* scroll = a->addChild(std::make_unique<JournalLayer>("scroll", journal));
    a->setTouchEnabled(true);
    scroll->setTouchEnabled(true);
    scroll->setTouchPriority(-1);
    (void)off;
    Director::instance().runWithScene(std::move(scene));

    // All three phases wait for the same tick. They must come out in the order queued, each
    // reaching both layers before the next phase starts.
    Director::instance().queueTouch(TouchPhase::Began, {10, 300});
    Director::instance().queueTouch(TouchPhase::Moved, {12, 290});
    Director::instance().queueTouch(TouchPhase::Ended, {12, 290});
    ticks(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"scroll began 10,300", "a began 10,300",
                                                 "scroll moved 12,290", "a moved 12,290",
                                                 "scroll ended 12,290", "a ended 12,290"}));
}

// Layer "b" enables touches but not the back key, so one switch must not turn on the other.
TEST_F(SceneTest, BackKeyGoesOnlyToLayersThatAskForIt) {
    auto scene = Scene::create();
    auto* a = scene->addChild(std::make_unique<JournalLayer>("a", journal));
    auto* b = scene->addChild(std::make_unique<JournalLayer>("b", journal));
    a->setBackKeyEnabled(true);
    b->setTouchEnabled(true);
    Director::instance().runWithScene(std::move(scene));
    Director::instance().queueBackKey();
    ticks(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a back"}));
}

TEST_F(SceneTest, ACallbackMayRemoveItsOwnNode) {
    auto scene = Scene::create();
    Node* node = scene->addChild(Node::create());
    int runs = 0;
    // The node is captured as a plain pointer. It stays valid when the scene is moved into the
    // director, because only the ownership changes hands.
    node->schedule("tick", [&runs, node](float) {
        ++runs;
        node->removeFromParent();
        node->setPosition(1, 1);  // still alive until the tick ends
    });
    // A one second move is far from done after three ticks, so the count of zero actions below
    // shows that removal drops it, not that it ran out.
    node->runAction(MoveBy(1.0, {10, 0}));
    Director::instance().runWithScene(std::move(scene));
    // One tick is enough to remove the node; the further two would raise runs above 1 if its
    // schedule lived on.
    ticks(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Director::instance().runningScene()->childCount(), 0u);
    EXPECT_EQ(Director::instance().actions().size(), 0u);
}

TEST_F(SceneTest, ACallbackMayReplaceTheRunningScene) {
    auto first = Scene::create();
    auto* layer = first->addChild(std::make_unique<JournalLayer>("first", journal));
    int firstRuns = 0;
    layer->schedule("tick", [&](float) {
        ++firstRuns;
        auto next = Scene::create();
        next->addChild(std::make_unique<JournalLayer>("second", journal));
        Director::instance().replaceScene(std::move(next));
        journal.push_back("replaced");  // the old layer still exists here
    });
    Director::instance().runWithScene(std::move(first));
    // The order in the journal is the point: "~first" must follow "replaced", so the layer whose
    // callback is running is destroyed only after that callback returns, yet within the same tick.
    ticks(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"replaced", "~first"}));
    ticks(5);
    EXPECT_EQ(firstRuns, 1);
    ASSERT_NE(Director::instance().runningScene(), nullptr);
    EXPECT_EQ(Director::instance().runningScene()->childCount(), 1u);
}

TEST_F(SceneTest, RemoveSelfInsideASequenceEndsTheNodeSafely) {
    auto scene = Scene::create();
    Node* node = scene->addChild(Node::create());
    bool ranAfter = false;
    // At 60 ticks a second the delay of 0.05 takes about three ticks, so five leave room for the
    // removal and the call after it.
    node->runAction(Seq(DelayTime(0.05), RemoveSelf(), CallFunc([&] { ranAfter = true; })));
    Director::instance().runWithScene(std::move(scene));
    ticks(5);
    EXPECT_EQ(Director::instance().runningScene()->childCount(), 0u);
    // The step that removed the node still finishes, so what follows in that tick runs.
    EXPECT_TRUE(ranAfter);
}

TEST_F(SceneTest, MissingPicturesGiveEmptyHandles) {
    auto parent = Node::create();
    EXPECT_EQ(Sprite::create("no_such_picture.png"), nullptr);
    // Adding an empty handle gives null back and adds no child, so a create and an add can be
    // chained without a check between them.
    EXPECT_EQ(parent->addChild(Sprite::create("no_such_picture.png")), nullptr);
    EXPECT_EQ(parent->childCount(), 0u);
    // The lookup itself is recorded under the asked name, with false for not found; at() would
    // throw if nothing had been recorded.
    EXPECT_FALSE(TextureCache::instance().requested().at("no_such_picture.png"));

    auto sprite = Sprite::create("box40x20.png");
    ASSERT_TRUE(sprite);
    // A failed change must leave the sprite as it was, with its old picture and its 40 by 20 size.
    EXPECT_FALSE(sprite->setTexture("no_such_picture.png"));
    EXPECT_EQ(sprite->texture()->name(), "box40x20.png");
    EXPECT_EQ(sprite->contentSize(), (Size{40, 20}));
}

TEST_F(SceneTest, TextureRectShowsPartOfThePicture) {
    auto sprite = Sprite::create("box40x20.png");
    ASSERT_TRUE(sprite);
    sprite->setTextureRect({{10, 0}, {20, 20}});
    EXPECT_EQ(sprite->contentSize(), (Size{20, 20}));
    EXPECT_TRUE(sprite->setTexture("frame_a.png"));
    // A new picture resets the rect to the whole of it: 10 by 10 from the origin, not the 20 by 20
    // cut at x 10 set for the old one.
    EXPECT_EQ(sprite->textureRect(), (Rect{{0, 0}, {10, 10}}));
}

TEST_F(SceneTest, UnusedTexturesAreDroppedAndKeptOnesSurviveARestore) {
    auto& cache = TextureCache::instance();
    auto kept = Sprite::create("box40x20.png");
    { auto dropped = Sprite::create("frame_a.png"); }
    // Any non-null value will do as a marker. The sprite's texture must have lost it after
    // reloadAll, while the sprite itself still has its picture.
    cache.get("box40x20.png")->backendData = std::make_shared<int>(1);
    cache.releaseUnused();
    EXPECT_EQ(cache.size(), 1u);
    cache.reloadAll();
    EXPECT_EQ(kept->texture()->backendData, nullptr);
}

// A screen built again after its textures were let go reads no picture's file: the sizes
// (and the pictures found missing) are kept until the cache is cleared or the one picture
// released, the two ways callers say a file may have changed.
TEST_F(SceneTest, LetGoTexturesKeepTheirSizesUntilReleasedOrCleared) {
    auto& cache = TextureCache::instance();
    // One way of forgetting, with what the next lookups must give: seen is the size reported for
    // frame_a.png, and missingFound tells whether late.png is now found.
    struct Step {
        const char* what;
        void (*forget)(TextureCache&);
        Size seen;
        bool missingFound;
    };
    // The file has become 30 by 5 by then. Letting go of unused textures still reports 10 by 10;
    // releasing frame_a.png reads that one again but leaves late.png known as missing; clearing
    // forgets both.
    const Step steps[] = {
        {"unused let go", [](TextureCache& c) { c.releaseUnused(); }, {10, 10}, false},
        {"released", [](TextureCache& c) { c.release("frame_a.png"); }, {30, 5}, false},
        {"cleared", [](TextureCache& c) { c.clear(); }, {30, 5}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The previous pass left late.png on disk and frame_a.png at 30 by 5, so both are put back
        // before the first lookups.
        cache.clear();
        writePngHeader("frame_a.png", 10, 10);
        std::filesystem::remove(folder_ / "late.png");
        ASSERT_EQ(cache.get("frame_a.png")->size(), (Size{10, 10}));
        EXPECT_EQ(cache.get("late.png"), nullptr);
        writePngHeader("frame_a.png", 30, 5);
        writePngHeader("late.png", 4, 4);
        step.forget(cache);
        EXPECT_EQ(cache.get("frame_a.png")->size(), step.seen);
        EXPECT_EQ(cache.get("late.png") != nullptr, step.missingFound);
    }
}

namespace {

// A captioned picture has a copy per language in "ko/" and "ja/"; a picture without words has
// only the shared file, which every language falls back to. Switching the language between
// two lookups must not hand out the other language's copy from the cache.
TEST_F(SceneTest, PicturesComeInTheLanguagesCopyWhereTheFolderHasOne) {
    std::filesystem::create_directories(folder_ / "ko");
    std::filesystem::create_directories(folder_ / "ja");
    writePngHeader("button.png", 100, 44);
    writePngHeader("ko/button.png", 101, 44);
    writePngHeader("ja/button.png", 102, 44);
    struct Case {
        Language lang;
        const char* name;
        int width;
        const char* file;
    };
    const Case cases[] = {
        {Language::Korean, "button.png", 101, "ko/button.png"},
        {Language::English, "button.png", 100, "button.png"},
        {Language::Japanese, "button.png", 102, "ja/button.png"},
        {Language::Korean, "box40x20.png", 40, "box40x20.png"},
        {Language::Japanese, "box40x20.png", 40, "box40x20.png"},
        {Language::Korean, "button.png", 101, "ko/button.png"},
    };
    for (const Case& c : cases) {
        setLanguage(c.lang);
        auto sprite = Sprite::create(c.name);
        ASSERT_TRUE(sprite) << c.name;
        EXPECT_EQ(sprite->texture()->name(), c.name);
        EXPECT_EQ(sprite->texture()->width(), c.width) << c.file;
        EXPECT_EQ(sprite->texture()->path(), (folder_ / c.file).string());
    }
    setLanguage(Language::Korean);
    // With Korean set, neither the Korean folder nor the shared one has this picture. The miss is
    // recorded under the plain name, without a language folder.
    EXPECT_FALSE(Sprite::create("ko/missing.png"));
    EXPECT_FALSE(Sprite::create("missing.png"));
    EXPECT_FALSE(TextureCache::instance().requested().at("missing.png"));
    setLanguage(Language::English);
}

}  // namespace

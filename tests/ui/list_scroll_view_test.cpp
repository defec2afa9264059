// The list viewport: drags past the threshold, the snap back of short lists, the bounce after
// the last row, the glide and its stop, the wheel, the listener and the zoom limits.

#include "ui/list_scroll_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/engine/director.h"
#include "platform/engine/layer.h"
#include "platform/engine/services.h"
#include "ui/common.h"
#include "ui/common_interface.h"
#include "ui/list_row_at.h"

namespace {

constexpr float kH = engine::kDesignHeight;
constexpr engine::Size kView{340, 236};
constexpr engine::Vec2 kViewAt{223, 10};  // where the shop puts its list
constexpr float kRow = 108;

void ticks(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().tick();
}

class CountingListener : public ListScrollViewListener {
public:
    void scrollViewDidScroll(ListScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ListScrollView*) override { ++zooms; }
    int scrolls = 0;
    int zooms = 0;
};

class ListScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        engine::setScreenDpi(160);
        engine::setDisplayScale(1);
        auto scene = engine::Scene::create();
        scene_ = scene.get();
        engine::Director::instance().runWithScene(std::move(scene));
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::setScreenDpi(160);
        engine::setDisplayScale(1);
    }

    // A list of `rows` rows of 108 points, built the way the scenes build theirs.
    ListScrollView* makeList(int rows, int direction = ListScrollView::kVertical) {
        auto container = engine::Node::create();
        container->setContentSize({0, -kRow * float(rows)});
        auto view = ListScrollView::create(kView, std::move(container));
        view->setContentSize({0, -kRow * float(rows)});
        view->setAnchorPoint({0, 0});
        view->setPosition(kViewAt);
        view->setDirection(direction);
        view->setContentOffset({0, 0});
        return scene_->addChild(std::move(view));
    }

    // Touches in design points (origin bottom-left), delivered in the next tick.
    static engine::Vec2 viewLocation(engine::Vec2 p) { return {p.x, kH - p.y}; }
    static void down(engine::Vec2 p, int id = 0) {
        engine::Director::instance().queueTouch(engine::TouchPhase::Began, viewLocation(p), id);
        ticks(1);
    }
    static void move(engine::Vec2 p, int id = 0) {
        engine::Director::instance().queueTouch(engine::TouchPhase::Moved, viewLocation(p), id);
        ticks(1);
    }
    static void up(engine::Vec2 p, int id = 0) {
        engine::Director::instance().queueTouch(engine::TouchPhase::Ended, viewLocation(p), id);
        ticks(1);
    }
    // A finger pushed up by `dy` points in steps of `step`, then lifted.
    static void drag(engine::Vec2 from, float dy, float step = 10) {
        down(from);
        float moved = 0;
        while (std::fabs(moved) < std::fabs(dy)) {
            moved += dy > 0 ? step : -step;
            if (std::fabs(moved) > std::fabs(dy)) moved = dy;
            move({from.x, from.y + moved});
        }
        up({from.x, from.y + dy});
    }

    static constexpr engine::Vec2 kInside{300, 120};
    engine::Scene* scene_ = nullptr;
};

TEST_F(ListScrollViewTest, TheRangeOfAListRunsFromTheFirstRowsToTheLast) {
    ListScrollView* list = makeList(10);
    EXPECT_FLOAT_EQ(list->maxContainerOffset().y, 0);
    EXPECT_FLOAT_EQ(list->minContainerOffset().y, 10 * kRow - kView.height);
    EXPECT_FLOAT_EQ(list->maxInset().y, 0.2f * kView.height);
    EXPECT_FLOAT_EQ(list->minInset().y, 10 * kRow - kView.height - 0.2f * kView.height);
    // The view's own size is the window, which the row finder reads.
    EXPECT_FLOAT_EQ(list->contentSize().height, kView.height);
    EXPECT_FLOAT_EQ(list->getContentSize().height, -10 * kRow);
}

TEST_F(ListScrollViewTest, ADragMovesTheListWithTheFingerFromTheFirstRecognisedStep) {
    ListScrollView* list = makeList(10);
    down(kInside);
    move({kInside.x, kInside.y + 10});  // passes the 7-point threshold; does not jump
    EXPECT_TRUE(list->isTouchMoved());
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);
    move({kInside.x + 30, kInside.y + 40});  // only the vertical part counts
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 30);
    EXPECT_FLOAT_EQ(list->getContentOffset().x, 0);
    EXPECT_FLOAT_EQ(list->scrollDistance().y, 30);
}

TEST_F(ListScrollViewTest, ADragBelowTheThresholdLeavesTheListAndStaysATap) {
    ListScrollView* list = makeList(10);
    down(kInside);
    move({kInside.x, kInside.y + 6.5f});
    EXPECT_FALSE(list->isTouchMoved());
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);
    up({kInside.x, kInside.y + 6.5f});
    EXPECT_FALSE(list->isDecelerating());
    ticks(20);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);
}

TEST_F(ListScrollViewTest, AShortWobbleIsATapForTheSceneAndLeavesTheList) {
    // The scenes tell a tap by the touch's own travel (5 points either way), the list by its
    // threshold (7): a 4-point wobble is a tap for both.
    ListScrollView* list = makeList(10);
    CommonInterface* ui = CommonInterface::get_instance();
    const engine::Vec2 from = kInside, to{kInside.x + 2, kInside.y + 4};
    down(from);
    ui->RecordTouchBegan(from);
    move(to);
    up(to);
    ui->RecordTouchEnded(to);
    EXPECT_FALSE(ui->isScroll());
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);
    CommonInterface::releaseinstance();
}

TEST_F(ListScrollViewTest, TheThresholdIsSevenHundredSixtiethsOfAnInchOnTheGlass) {
    struct Case {
        float dpi;
        float scale;
        float points;  // drag length that just passes
    };
    const Case cases[] = {{160, 1, 7}, {320, 1, 14}, {320, 2, 7}, {480, 1, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        engine::setScreenDpi(c.dpi);
        engine::setDisplayScale(c.scale);
        EXPECT_FLOAT_EQ(ListScrollView::DragThresholdPoints(), c.points);
        ListScrollView* list = makeList(10);
        down(kInside);
        move({kInside.x, kInside.y + c.points - 0.5f});
        EXPECT_FALSE(list->isTouchMoved());
        move({kInside.x, kInside.y + c.points});
        EXPECT_TRUE(list->isTouchMoved());
        up({kInside.x, kInside.y + c.points});
        list->removeFromParent();
        ticks(1);
    }
}

TEST_F(ListScrollViewTest, AListWhoseRowsAllFitSnapsBackToTheTop) {
    const int rowCounts[] = {1, 2};  // 108 and 216 of 236 points
    const float drags[] = {60, -60, 150};
    for (int rows : rowCounts)
        for (float dy : drags) {
            SCOPED_TRACE(::testing::Message() << rows << " rows, drag " << dy);
            ListScrollView* list = makeList(rows);
            drag(kInside, dy);
            ticks(12);  // the first glide step, then the 0.15 s settle
            EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);
            EXPECT_FALSE(list->isAnimating());
            list->removeFromParent();
            ticks(1);
        }
}

TEST_F(ListScrollViewTest, ReleasingPastTheLastRowBouncesBackInAFewTicks) {
    ListScrollView* list = makeList(10);  // range 0 … 844
    const float last = 10 * kRow - kView.height;
    list->setContentOffset({0, last - 20});
    down(kInside);
    for (float dy = 10; dy <= 80; dy += 10) move({kInside.x, kInside.y + dy});
    // The first 10 only passed the threshold: 70 moved, 50 past the last row.
    EXPECT_FLOAT_EQ(list->getContentOffset().y, last - 20 + 70);
    up({kInside.x, kInside.y + 80});
    // The release's tick takes one more step of the last move and gives up at once.
    EXPECT_FLOAT_EQ(list->getContentOffset().y, last - 20 + 80);
    EXPECT_FALSE(list->isDecelerating());
    EXPECT_TRUE(list->isAnimating());
    const float afterStep = list->getContentOffset().y;
    EXPECT_GT(afterStep, last);
    ticks(4);
    EXPECT_GT(list->getContentOffset().y, last);
    EXPECT_LT(list->getContentOffset().y, afterStep);
    ticks(6);  // 0.15 s = 9 ticks after the start
    EXPECT_FLOAT_EQ(list->getContentOffset().y, last);
    EXPECT_FALSE(list->isAnimating());
}

TEST_F(ListScrollViewTest, ReleasingInsideTheRowsKeepsThePlace) {
    ListScrollView* list = makeList(10);
    list->setContentOffset({0, 300});
    drag(kInside, 50);
    ticks(20);
    // The list does not glide: one more step of the last move (10), then it stays.
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 300 + 40 + 10);
}

TEST_F(ListScrollViewTest, AGlideKeepsNineteenTwentiethsOfItsSpeedATickAndStopsAtOnePoint) {
    // A bouncing horizontal strip wide enough to glide, as the lists with a negative
    // height never do.
    auto strip = ListScrollView::create({200, 100});
    strip->setContentSize({5000, 100});
    strip->setDirection(ListScrollView::kHorizontal);
    strip->setPosition({0, 0});
    ListScrollView* view = scene_->addChild(std::move(strip));
    view->setContentOffset({-2000, 0});
    down({150, 50});
    move({140, 50});  // the threshold step
    move({120, 50});  // a step of −20
    up({120, 50});    // and the first glide step in the same tick
    int more = 0;
    while (view->isDecelerating() && more < 200) {
        ticks(1);
        ++more;
    }
    // 20 × 0.95^n falls to 1 or below at n = 59.
    EXPECT_EQ(more, 58);
    float x = -2020, speed = -20;
    for (int i = 0; i < 59; ++i) {
        x += speed;
        speed *= 0.95f;
    }
    EXPECT_NEAR(view->getContentOffset().x, x, 0.01f);
    EXPECT_FALSE(view->isAnimating());  // it stopped inside: nothing to settle
}

TEST_F(ListScrollViewTest, AGlideThatReachesTheEndStopsThereAndSettles) {
    auto strip = ListScrollView::create({200, 100});
    strip->setContentSize({1000, 100});
    strip->setDirection(ListScrollView::kHorizontal);
    strip->setPosition({0, 0});
    ListScrollView* view = scene_->addChild(std::move(strip));
    view->setContentOffset({-700, 0});
    down({150, 50});
    move({140, 50});
    move({110, 50});  // −30 a tick towards the end at −800
    up({110, 50});
    ticks(30);
    EXPECT_FALSE(view->isDecelerating());
    EXPECT_FALSE(view->isAnimating());
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -800);
}

TEST_F(ListScrollViewTest, ANewTouchStopsAGlideAndTheBounce) {
    ListScrollView* list = makeList(10);
    drag(kInside, -60);  // pulled down past the first row: the bounce starts
    ASSERT_TRUE(list->isAnimating());
    down(kInside);
    EXPECT_FALSE(list->isAnimating());
    const float held = list->getContentOffset().y;
    ticks(10);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, held);
}

TEST_F(ListScrollViewTest, TouchesOutsideTheWindowOrWhileHiddenAreNotTaken) {
    ListScrollView* list = makeList(10);
    down({100, 120});  // left of the view
    move({100, 200});
    EXPECT_FALSE(list->isDragging());
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);
    up({100, 200});

    list->setVisible(false);
    down(kInside);
    EXPECT_FALSE(list->isDragging());
}

TEST_F(ListScrollViewTest, TwoFingersAreTrackedButTheZoomStaysAtOne) {
    ListScrollView* list = makeList(10);
    CountingListener listener;
    list->setListener(&listener);
    down({250, 100}, 0);
    down({350, 100}, 1);
    EXPECT_FALSE(list->isDragging());  // two fingers pinch, they do not drag
    move({200, 100}, 0);
    move({400, 100}, 1);
    EXPECT_FLOAT_EQ(list->getZoomScale(), 1);
    EXPECT_EQ(listener.zooms, 0);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);
    // With wider limits the same pinch scales.
    list->setMaxScale(2);
    move({150, 100}, 0);
    EXPECT_FLOAT_EQ(list->getZoomScale(), 2);
    EXPECT_EQ(listener.zooms, 1);
}

TEST_F(ListScrollViewTest, TheWheelMovesAThirdOfARowPerNotchWithinTheRows) {
    ListScrollView* list = makeList(10);
    const float last = 10 * kRow - kView.height;
    auto wheel = [](engine::Vec2 at, float steps) {
        engine::Director::instance().queueScrollWheel(viewLocation(at), {0, steps});
        ticks(1);
    };
    wheel(kInside, -2);  // towards the player: later rows
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 72);
    wheel(kInside, 1);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 36);
    wheel(kInside, 5);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);
    wheel(kInside, -100);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, last);
    wheel({100, 120}, 3);  // not over the list
    EXPECT_FLOAT_EQ(list->getContentOffset().y, last);
    list->setTouchEnabled(false);  // the wheel reaches only layers that take touches
    wheel(kInside, 3);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, last);
}

TEST_F(ListScrollViewTest, ArrowsMoveAsFarAsANotchAndPagesAViewWithinTheRows) {
    ListScrollView* list = makeList(10);
    const float last = 10 * kRow - kView.height;
    struct Step {
        engine::Key key;
        float y;  // the offset after it
    };
    const Step steps[] = {
        {engine::Key::Down, 36},
        {engine::Key::Down, 72},
        {engine::Key::Up, 36},
        {engine::Key::Up, 0},
        {engine::Key::Up, 0},  // already at the first rows
        {engine::Key::PageDown, kView.height},
        {engine::Key::PageDown, 2 * kView.height},
        {engine::Key::PageDown, 3 * kView.height},
        {engine::Key::PageDown, last},
        {engine::Key::PageDown, last},
        {engine::Key::Left, last},  // a vertical list does not move sideways
        {engine::Key::Right, last},
        {engine::Key::PageUp, last - kView.height},
        {engine::Key::Space, last - kView.height},  // not a list's key
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(engine::keyName(s.key));
        engine::Director::instance().queueKey(s.key);
        ticks(1);
        EXPECT_FLOAT_EQ(list->getContentOffset().y, s.y);
        EXPECT_FLOAT_EQ(list->getContentOffset().x, 0);
    }
    // Like the wheel, the keys wait for a finger on the list and need touch on and the list
    // shown.
    const float at = list->getContentOffset().y;
    engine::Director::instance().queueTouch(engine::TouchPhase::Began, viewLocation(kInside));
    engine::Director::instance().queueKey(engine::Key::Up);
    ticks(1);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, at);
    engine::Director::instance().queueTouch(engine::TouchPhase::Ended, viewLocation(kInside));
    ticks(1);
    list->setTouchEnabled(false);
    engine::Director::instance().queueKey(engine::Key::Up);
    ticks(1);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, at);
    list->setTouchEnabled(true);
    list->setVisible(false);
    engine::Director::instance().queueKey(engine::Key::Up);
    ticks(1);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, at);
}

TEST_F(ListScrollViewTest, TheListenerHearsEveryMoveAndEveryTickOfABounce) {
    ListScrollView* list = makeList(10);
    CountingListener listener;
    list->setListener(&listener);
    list->setContentOffset({0, 50});
    EXPECT_EQ(listener.scrolls, 1);
    list->setContentOffsetInDuration({0, 0}, 0.15);
    ticks(9);
    EXPECT_FALSE(list->isAnimating());
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);
    // One call for each of the eight ticks on the way, and one on arrival.
    EXPECT_EQ(listener.scrolls, 1 + 8 + 1);
}

TEST_F(ListScrollViewTest, AViewThatDoesNotBounceHoldsItsOffsetInsideTheRows) {
    ListScrollView* list = makeList(10);
    list->setBounceable(false);
    list->setContentOffset({0, -50});
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);
    list->setContentOffset({0, 5000});
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 10 * kRow - kView.height);
}

TEST_F(ListScrollViewTest, TheRowFinderReadsTheViewAndItsOffset) {
    ListScrollView* list = makeList(10);
    const float top = kViewAt.y + kView.height;
    EXPECT_EQ(Common::ScrollXY({300, top - 1}, list, 108), 0);
    EXPECT_EQ(Common::ScrollXY({300, top - 109}, list, 108), 1);
    list->setContentOffset({0, 216});
    EXPECT_EQ(Common::ScrollXY({300, top - 1}, list, 108), 2);
}

TEST_F(ListScrollViewTest, ANewContainerReplacesEverythingAndClippingFollowsItsSwitch) {
    ListScrollView* list = makeList(3);
    list->getContainer()->addChild(engine::Node::create());
    engine::Node* fresh = list->setContainer(engine::Node::create());
    EXPECT_EQ(list->getContainer(), fresh);
    ASSERT_EQ(list->childCount(), 1u);
    EXPECT_EQ(list->children()[0].get(), fresh);
    EXPECT_EQ(fresh->childCount(), 0u);
    EXPECT_EQ(list->kind(), engine::Node::Kind::Clip);
    list->setClippingToBounds(false);
    EXPECT_EQ(list->kind(), engine::Node::Kind::Plain);
}

}  // namespace

TEST_F(ListScrollViewTest, TheRowUnderATouchIsOnlyInsideTheWindowAndTheRows) {
    ListScrollView* list = makeList(2);  // shorter than the window: a gap under the last row
    const float top = kViewAt.y + kView.height;
    struct Case {
        const char* where;
        engine::Vec2 point;
        int row;
    };
    const Case cases[] = {
        {"first row", {300, top - 1}, 0},
        {"second row", {300, top - 109}, 1},
        {"left of the window", {kViewAt.x - 1, top - 1}, -1},
        {"above the window", {300, top + 1}, -1},
        {"under the last row", {300, top - 2 * kRow - 1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(ListRowAt(list, c.point, 108, 2), c.row);
    }
    EXPECT_EQ(ListRowAt(list, {300, top - 109}, 108, 1), -1);  // a row the scene does not hold
    EXPECT_EQ(ListRowAt(nullptr, {300, top - 1}, 108, 2), -1);
}

TEST_F(ListScrollViewTest, TheRowUnderATouchFollowsTheScroll) {
    ListScrollView* list = makeList(10);
    const float top = kViewAt.y + kView.height;
    list->setContentOffset({0, 216});
    EXPECT_EQ(ListRowAt(list, {300, top - 1}, 108, 10), 2);
    EXPECT_EQ(ListRowAt(list, {300, top - 1}, 108, 2), -1);
}

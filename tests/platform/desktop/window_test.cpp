/*
 * Feeds SDL events to a desktop window and checks what reaches the game, the overlays and the
 * host. TestApp launches a scene with an InputLog layer, and both write to the app's one events
 * vector, so lifecycle hooks and input can be compared as a single ordered list. A test opens the
 * window, connects any host, overlay or input object, queues its events and then calls run, which
 * launches the app before it reads the queue. The layer ends the game after ticksToRun ticks, so
 * each run stops by itself unless a test closes the window first.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "desktop_fixture.h"
#include "fake_host.h"
#include "platform/desktop/desktop_window.h"
#include "platform/engine/layer.h"
#include "platform/engine/services.h"
#include "platform/host/scan_picture.h"

namespace {

using ::testing::ElementsAre;

// Notes every touch and back key the game receives, and ends the game after a few ticks.
class InputLog : public engine::Layer {
public:
    // Touches and the back key are switched on explicitly, while the wheel handler needs no such
    // call in this layer. The callback counts ticks and ends the game on the one numbered
    // ticksToRun.
    InputLog(std::vector<std::string>& out, int ticksToRun) : out_(out) {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
        schedule("end", [this, ticksToRun](float) {
            if (++ticks_ >= ticksToRun) engine::Director::instance().end();
        });
    }
    void onTouchBegan(const engine::Touch& t) override { note("began", t); }
    void onTouchMoved(const engine::Touch& t) override { note("moved", t); }
    void onTouchEnded(const engine::Touch& t) override { note("ended", t); }
    void onTouchCancelled(const engine::Touch& t) override { note("cancelled", t); }
    void onBackKey() override { out_.push_back("back"); }
    void onScrollWheel(const engine::ScrollWheel& w) override {
        out_.push_back("wheel " + std::to_string(int(w.steps.x)) + "," +
                       std::to_string(int(w.steps.y)));
    }

private:
    // The casts cut off fractions, so a location of 60.5 is noted as 60; expected strings must
    // allow for that.
    void note(const char* what, const engine::Touch& t) {
        out_.push_back(std::string(what) + " " + std::to_string(int(t.location.x)) + "," +
                       std::to_string(int(t.location.y)));
    }
    std::vector<std::string>& out_;
    int ticks_ = 0;
};

class TestApp : public engine::Application {
public:
    std::vector<std::string> events;
    // Runs inside the launch, once the scene is set and before queued input is handled. Tests use
    // it to open an overlay or to look at state that exists only while the window runs.
    std::function<void()> onLaunch;
    int ticksToRun = 5;

    bool applicationDidFinishLaunching() override {
        events.push_back("launch");
        engine::Director::instance().runWithScene(
            engine::Scene::withLayer(std::make_unique<InputLog>(events, ticksToRun)));
        // Calling an empty std::function throws, and most tests leave this one unset.
        if (onLaunch) onLaunch();
        return true;
    }
    void applicationDidEnterBackground() override { events.push_back("background"); }
    void applicationWillEnterForeground() override { events.push_back("foreground"); }
};

// SDL_Event is a union, so the part that belongs to the type is filled in. A motion event keeps
// its button state at zero, which means a drag is recognised from the earlier press and not from
// the motion itself.
void pushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

void pushWindow(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

void pushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer; the event starts zeroed, so the text stays
    // terminated even when it is cut.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

class WindowTest : public DesktopTest {};

TEST_F(WindowTest, MouseKeysAndMinimisingReachTheGameInViewCoordinates) {
    desktop::DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open(2, error)) << error;
    TestApp app;
    pushMouse(SDL_MOUSEMOTION, 10, 10);                        // no button held: no touch
    pushMouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT);  // only the left button touches
    // At scale 2 the window halves pixels into view points: 200,100 becomes 100,50, then 220,121
    // becomes 110,60.5, noted as 110,60, and 240,140 becomes 120,70.
    pushMouse(SDL_MOUSEBUTTONDOWN, 200, 100);                  // window pixels at scale 2
    pushMouse(SDL_MOUSEMOTION, 220, 121);
    pushMouse(SDL_MOUSEBUTTONUP, 240, 140);
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_ESCAPE, true);  // a held key repeats no back key
    pushKey(SDLK_a);
    pushKey(SDLK_BACKSPACE);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(window.run(app), 0);
    // Background and foreground were queued last but come right after the launch: the hooks are
    // called while the queue is read, and touches and back keys reach the layer afterwards.
    EXPECT_THAT(app.events, ElementsAre("launch", "background", "foreground", "began 100,50",
                                        "moved 110,60", "ended 120,70", "back", "back"));
    EXPECT_GE(engine::Director::instance().tickCount(), 5);
}

void pushWheel(int x, int y, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = x;
    e.wheel.y = y;
    // SDL marks a wheel whose values are reversed as flipped, and multiplying them by -1 gives the
    // normal direction.
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

TEST_F(WindowTest, TheWheelReachesTheGameInNotchesAwayFromThePlayer) {
    desktop::DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open(2, error)) << error;
    EXPECT_FLOAT_EQ(engine::displayScale(), 2);  // drag thresholds measure on the glass
    TestApp app;
    pushWheel(0, -2);
    pushWheel(1, 1, true);  // a "natural" touchpad turns the other way
    EXPECT_EQ(window.run(app), 0);
    // Notches are counts, not positions, so scale 2 does not halve them: -2 stays -2. The flipped
    // 1,1 has both signs turned.
    EXPECT_THAT(app.events, ElementsAre("launch", "wheel 0,-2", "wheel -1,-1"));
}

TEST_F(WindowTest, ClosingTheWindowEndsTheLoop) {
    desktop::DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open(1, error)) << error;
    TestApp app;
    app.ticksToRun = 1'000'000;  // only the close can end it
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(window.run(app), 0);
    // The quit was queued before run, yet the launch is noted, since the app starts before the
    // queue is read.
    EXPECT_THAT(app.events, ElementsAre("launch"));
}

TEST_F(WindowTest, AnOpenOverlayTakesTheInputUntilItAnswers) {
    desktop::DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open(1, error)) << error;
    RecordedAnswers answers;
    desktop::DesktopHost host(answers, folder_, "Hero");
    // The link goes both ways: the host opens its overlays through the window, and the window
    // needs the host to pass an overlay's answer on.
    host.setOverlays(&window);
    window.setHost(&host);
    TestApp app;
    // Opened during the launch, so the camera is already up when the first queued press is read.
    app.onLaunch = [&] { window.openCamera(); };
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);  // the camera's, not the game's
    pushMouse(SDL_MOUSEBUTTONUP, 10, 10);
    pushText("123");
    pushKey(SDLK_RETURN);  // the camera answers and closes
    pushKey(SDLK_ESCAPE);  // from here on the game hears again
    pushMouse(SDL_MOUSEBUTTONDOWN, 30, 40);
    EXPECT_EQ(window.run(app), 0);
    EXPECT_THAT(answers.lines, ElementsAre("scan 123"));
    EXPECT_THAT(app.events, ElementsAre("launch", "back", "began 30,40"));
}

TEST_F(WindowTest, ClosingTheWindowWithAnOverlayOpenAnswersIt) {
    RecordedAnswers answers;
    // Host and answers are declared outside the block so that they outlive the window, whether the
    // open overlay is answered at the end of run or when the window is destroyed.
    desktop::DesktopHost host(answers, folder_, "Hero");
    {
        desktop::DesktopWindow window;
        std::string error;
        ASSERT_TRUE(window.open(1, error)) << error;
        host.setOverlays(&window);
        window.setHost(&host);
        TestApp app;
        app.onLaunch = [&] { window.openPurchase(3); };
        // The purchase is left without any input, and the game ends after two ticks; the expected
        // list then allows exactly one answer, a failure.
        app.ticksToRun = 2;
        EXPECT_EQ(window.run(app), 0);
    }
    EXPECT_THAT(answers.lines, ElementsAre("purchase-fail"));
}

}  // namespace

namespace {

void pushDrop(const char* path) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    e.drop.file = SDL_strdup(path);  // the window frees it, as SDL's own drops
    SDL_PushEvent(&e);
}

TEST_F(WindowTest, AFileDroppedOnTheGameIsOfferedForTheNextScan) {
    // The offered picture is shared by the whole process, so one left by an earlier test is
    // withdrawn first.
    host::WithdrawScanPicture();
    desktop::DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open(1, error)) << error;
    TestApp app;
    pushDrop("/tmp/shelf photo.png");
    EXPECT_EQ(window.run(app), 0);
    EXPECT_THAT(app.events, ElementsAre("launch")) << "no touch, no back key";
    ASSERT_TRUE(host::ScanPictureOffered());
    // With value_or a missing picture shows up as a failed comparison instead of an exception.
    EXPECT_EQ(host::TakeScanPicture().value_or(""), "/tmp/shelf photo.png");
}

}  // namespace

namespace {

// Notes what the window hands over and passes it on to the director.
class NotingInput : public desktop::DirectInput {
public:
    explicit NotingInput(std::vector<std::string>& out) : out_(out) {}
    void touch(engine::TouchPhase phase, engine::Vec2 view) override {
        out_.push_back("gate touch " + std::to_string(int(phase)) + " " +
                       std::to_string(int(view.x)) + "," + std::to_string(int(view.y)));
        // Handing on to the base class is what lets the game hear the touch; without it only the
        // gate entry would appear.
        DirectInput::touch(phase, view);
    }
    void backKey() override {
        out_.push_back("gate back");
        DirectInput::backKey();
    }
    // Returns false and leaves the base class out, so the picture is refused and must not be
    // offered further.
    bool offerScanPicture(const std::string& path) override {
        out_.push_back("gate refuses " + path);
        return false;
    }
    // Not passed on to the base, yet the app's own background entry is still expected, so the
    // window calls the app's hook itself.
    void enteringBackground() override { out_.push_back("gate background"); }
    void enteringForeground() override { out_.push_back("gate foreground"); }
    void tick() override {
        ++ticks;
        DirectInput::tick();
    }
    int ticks = 0;

private:
    std::vector<std::string>& out_;
};

}  // namespace

TEST_F(WindowTest, EverythingThePlayerDoesAndEveryTickGoThroughTheGameInput) {
    desktop::DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open(2, error)) << error;
    TestApp app;
    NotingInput input(app.events);
    window.setInput(&input);
    pushMouse(SDL_MOUSEBUTTONDOWN, 200, 100);
    pushMouse(SDL_MOUSEBUTTONUP, 240, 140);
    pushKey(SDLK_ESCAPE);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    std::string picture = (folder_ / "code.png").string();
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    // Allocated with SDL's allocator because the receiver of a drop event frees the path with
    // SDL_free; the extra byte is for the terminator.
    drop.drop.file = static_cast<char*>(SDL_malloc(picture.size() + 1));
    std::memcpy(drop.drop.file, picture.c_str(), picture.size() + 1);
    SDL_PushEvent(&drop);
    EXPECT_EQ(window.run(app), 0);
    // The gate entries come while the queue is read, each lifecycle one just before the app's
    // hook. The layer hears the same touches and back key after that. The touch numbers are the
    // phases as integers, 0 for began and 2 for ended.
    EXPECT_THAT(app.events,
                ElementsAre("launch", "gate touch 0 100,50", "gate touch 2 120,70", "gate back",
                            "gate background", "background", "gate foreground", "foreground",
                            "gate refuses " + picture, "began 100,50", "ended 120,70", "back"));
    EXPECT_FALSE(host::ScanPictureOffered()) << "a refused picture is not offered to the hub";
    // Equal counts show that no tick went to the director around the input object.
    EXPECT_EQ(input.ticks, engine::Director::instance().tickCount());
}

TEST_F(WindowTest, TheWindowMeasuresTextWithItsFontsUnlessToldToLayOutAsHeadless) {
    // The measurer in place before any window opens, kept by address to tell it from the window's
    // own.
    engine::TextMeasurer* const headless = &engine::textMeasurer();
    for (bool asHeadless : {false, true}) {
        SCOPED_TRACE(asHeadless);
        desktop::DesktopWindow window;
        std::string error;
        ASSERT_TRUE(window.open(1, error)) << error;
        window.setHeadlessTextLayout(asHeadless);
        TestApp app;
        engine::TextMeasurer* during = nullptr;
        app.onLaunch = [&] { during = &engine::textMeasurer(); };
        EXPECT_EQ(window.run(app), 0);
        // In the first round the two must differ, in the second they must be the same object.
        EXPECT_EQ(during == headless, asHeadless);
        // Checked while the window still exists, so the default has to be back by the end of run.
        EXPECT_EQ(&engine::textMeasurer(), headless) << "the window puts the default back";
    }
}

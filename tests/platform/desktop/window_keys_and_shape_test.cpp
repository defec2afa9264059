// The window's keys, its focus as the background, and its size and full-screen choice kept
// between runs.

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "desktop_fixture.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/key_map.h"
#include "platform/desktop/window_memory.h"
#include "platform/engine/layer.h"

namespace {

using ::testing::ElementsAre;

// Notes every key, back key and lifecycle hook the game receives; ends after a few ticks.
class KeyLog : public engine::Layer {
public:
    // The scheduled callback runs once a tick and does two things: it ends the director on the
    // tick numbered ticksToRun, and on tick kQuitTick it pushes a Ctrl+Q. With the app's default
    // of 5 the end comes before tick 10, so the Ctrl+Q plays a part only in a longer run.
    KeyLog(std::vector<std::string>& out, int ticksToRun) : out_(out) {
        setBackKeyEnabled(true);
        schedule("end", [this, ticksToRun](float) {
            if (++ticks_ >= ticksToRun) engine::Director::instance().end();
            // The player's last key, once the game has heard the others.
            if (ticks_ == kQuitTick) {
                SDL_Event e{};
                e.type = SDL_KEYDOWN;
                e.key.keysym.sym = SDLK_q;
                e.key.keysym.mod = KMOD_LCTRL;
                SDL_PushEvent(&e);
            }
        });
    }
    void onBackKey() override { out_.push_back("back"); }
    void onKey(engine::Key key) override { out_.push_back(engine::keyName(key)); }

    // Late enough that the events queued before the run have reached the layer first; an earlier
    // quit could cut the log short.
    static constexpr int kQuitTick = 10;

private:
    // Refers to the vector owned by KeyApp, so the keys noted here and the app's background and
    // foreground entries form one list in the order they happened.
    std::vector<std::string>& out_;
    int ticks_ = 0;
};

class KeyApp : public engine::Application {
public:
    std::vector<std::string> events;
    // Read when the game launches, so a test sets it before calling run.
    int ticksToRun = 5;
    bool applicationDidFinishLaunching() override {
        engine::Director::instance().runWithScene(
            engine::Scene::withLayer(std::make_unique<KeyLog>(events, ticksToRun)));
        return true;
    }
    void applicationDidEnterBackground() override { events.push_back("background"); }
    void applicationWillEnterForeground() override { events.push_back("foreground"); }
};

// Queues a key press as if it came from the keyboard. SDL copies the event into its queue, so the
// local one may go out of scope, and the window acts on it once its loop reads the queue inside
// run.
void pushKey(SDL_Keycode code, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

void pushWindow(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    SDL_PushEvent(&e);
}

TEST(KeyMap, EachKeyIsTheGamesTheBackKeyOrTheWindows) {
    using desktop::KeyAction;
    using engine::Key;
    struct Case {
        SDL_Keycode code;
        Uint16 mod;
        bool repeat;
        KeyAction::Kind kind;
        Key key;
    };
    // SDL reports lock and shift states in the same mod bits as Ctrl and Alt, so the table checks
    // that KMOD_NUM and KMOD_LSHIFT leave a game key alone while a Ctrl, Alt or system bit takes
    // it away. Ctrl+Q is the one such combination here that yields an action.
    const Case cases[] = {
        {SDLK_SPACE, KMOD_NONE, false, KeyAction::GameKey, Key::Space},
        {SDLK_p, KMOD_NONE, false, KeyAction::GameKey, Key::P},
        {SDLK_p, KMOD_LSHIFT, false, KeyAction::GameKey, Key::P},  // caps is still P
        {SDLK_1, KMOD_NONE, false, KeyAction::GameKey, Key::One},
        {SDLK_KP_2, KMOD_NUM, false, KeyAction::GameKey, Key::Two},
        {SDLK_3, KMOD_NONE, false, KeyAction::GameKey, Key::Three},
        {SDLK_h, KMOD_NONE, false, KeyAction::GameKey, Key::H},
        {SDLK_s, KMOD_NONE, false, KeyAction::GameKey, Key::S},
        {SDLK_RETURN, KMOD_NONE, false, KeyAction::GameKey, Key::Return},
        {SDLK_KP_ENTER, KMOD_NONE, false, KeyAction::GameKey, Key::Return},
        {SDLK_UP, KMOD_NONE, false, KeyAction::GameKey, Key::Up},
        {SDLK_PAGEDOWN, KMOD_NONE, false, KeyAction::GameKey, Key::PageDown},
        // Holding a list's key scrolls on; holding any other repeats nothing.
        {SDLK_DOWN, KMOD_NONE, true, KeyAction::GameKey, Key::Down},
        {SDLK_PAGEUP, KMOD_NONE, true, KeyAction::GameKey, Key::PageUp},
        {SDLK_SPACE, KMOD_NONE, true, KeyAction::None, Key::Space},
        {SDLK_h, KMOD_NONE, true, KeyAction::None, Key::Space},
        {SDLK_ESCAPE, KMOD_NONE, false, KeyAction::Back, Key::Space},
        {SDLK_BACKSPACE, KMOD_NONE, false, KeyAction::Back, Key::Space},
        {SDLK_ESCAPE, KMOD_NONE, true, KeyAction::None, Key::Space},
        {SDLK_F11, KMOD_NONE, false, KeyAction::FullScreen, Key::Space},
        {SDLK_F11, KMOD_NONE, true, KeyAction::None, Key::Space},
        {SDLK_q, KMOD_LCTRL, false, KeyAction::Quit, Key::Space},
        {SDLK_q, KMOD_RCTRL, false, KeyAction::Quit, Key::Space},
        {SDLK_q, KMOD_NONE, false, KeyAction::None, Key::Space},
        // With Ctrl, Alt or the system key held a key belongs to the desktop, not the game.
        {SDLK_s, KMOD_LCTRL, false, KeyAction::None, Key::Space},
        {SDLK_1, KMOD_LALT, false, KeyAction::None, Key::Space},
        {SDLK_RETURN, KMOD_LGUI, false, KeyAction::None, Key::Space},
        {SDLK_a, KMOD_NONE, false, KeyAction::None, Key::Space},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SDL_GetKeyName(c.code)) + " mod " + std::to_string(c.mod) +
                     (c.repeat ? " held" : ""));
        const KeyAction a = desktop::KeyActionFor(c.code, c.mod, c.repeat);
        EXPECT_EQ(a.kind, c.kind);
        // The key counts only for GameKey; in the other rows Key::Space is a filler, so the F11
        // row says nothing about Space.
        if (c.kind == KeyAction::GameKey) {
            EXPECT_EQ(a.key, c.key);
        }
    }
}

class WindowKeysTest : public DesktopTest {};

TEST_F(WindowKeysTest, TheGamesKeysReachItAndCtrlQClosesTheWindow) {
    desktop::DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open(1, error)) << error;
    KeyApp app;
    app.ticksToRun = 1'000'000;  // only Ctrl+Q can end it
    // Seven presses are queued and five entries expected: the held Space and the Ctrl+S are
    // dropped, the held PageDown stays because a list scrolls on, and Escape arrives through
    // onBackKey.
    pushKey(SDLK_SPACE);
    pushKey(SDLK_SPACE, KMOD_NONE, true);
    pushKey(SDLK_3);
    pushKey(SDLK_RETURN);
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_s, KMOD_LCTRL);
    pushKey(SDLK_PAGEDOWN, KMOD_NONE, true);
    EXPECT_EQ(window.run(app), 0);
    EXPECT_THAT(app.events, ElementsAre("SPACE", "3", "RETURN", "back", "PAGEDOWN"));
    EXPECT_FALSE(engine::Director::instance().hasEnded()) << "the window closed, not the game";
}

TEST_F(WindowKeysTest, LosingFocusOrMinimisingIsTheBackgroundUntilBothAreOver) {
    desktop::DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open(1, error)) << error;
    KeyApp app;
    // Two conditions are followed, lost focus and minimised, and the game is in the background
    // while either holds. The first loss and gain give one pair. Then minimising gives the second
    // background, the focus loss adds nothing, restoring is not enough while focus is still away,
    // and the next gain gives the foreground. The last gain changes nothing.
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);  // the same trip away
    pushWindow(SDL_WINDOWEVENT_RESTORED);    // shown again, but another window has the keys
    pushKey(SDLK_h);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(window.run(app), 0);
    // H was queued before the final focus gains yet stands after the foreground: the lifecycle
    // hooks answer while the queue is being read, and keys reach the layer later.
    EXPECT_THAT(app.events,
                ElementsAre("background", "foreground", "background", "foreground", "H"));
}

TEST(WindowShape, ReadsWhatItWritesAndRefusesADamagedFile) {
    struct Case {
        const char* text;
        bool reads;
        int width, height;
        bool fullScreen;
    };
    // The accepted rows show that the lines may come in any order, that comments and unknown names
    // are skipped and that a missing fullscreen means windowed. The refused ones are a width of
    // 283, one below the 284 accepted above it, a missing height, a height ending in the letter O,
    // a negative width, a width of 99999 and an empty file.
    const Case cases[] = {
        {"width=1136\nheight=640\nfullscreen=0\n", true, 1136, 640, false},
        {"fullscreen=1\nheight=320\nwidth=568\n", true, 568, 320, true},
        {"# by hand\nwidth=700\nheight=500\ncolour=blue\n", true, 700, 500, false},
        {"width=284\nheight=160\n", true, 284, 160, false},
        {"width=283\nheight=160\n", false, 0, 0, false},
        {"width=1136\n", false, 0, 0, false},
        {"width=1136\nheight=64O\n", false, 0, 0, false},
        {"width=-5\nheight=640\n", false, 0, 0, false},
        {"width=99999\nheight=640\n", false, 0, 0, false},
        {"", false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        const auto shape = desktop::ReadWindowShape(in);
        // An assertion rather than an expectation, because the lines below read through the
        // optional; a refused row stops at the continue, and its zeros are never compared.
        ASSERT_EQ(shape.has_value(), c.reads);
        if (!shape) continue;
        EXPECT_EQ(shape->width, c.width);
        EXPECT_EQ(shape->height, c.height);
        EXPECT_EQ(shape->fullScreen, c.fullScreen);
        // Writes the shape as text and reads that back, so the reader and the writer are held to
        // the same format without this test fixing the exact wording.
        std::istringstream again(desktop::WindowShapeText(*shape));
        const auto reread = desktop::ReadWindowShape(again);
        ASSERT_TRUE(reread);
        EXPECT_EQ(reread->width, c.width);
        EXPECT_EQ(reread->height, c.height);
        EXPECT_EQ(reread->fullScreen, c.fullScreen);
    }
}

TEST(WindowShape, TheFirstWindowTakesTheLargestWholeScaleThatFits) {
    struct Case {
        int w, h, scale;
    };
    // Scale 1 is 568x320, and both sides must fit: 1136x640 holds it exactly twice, while 1135 is
    // one pixel short and gives 1. For 1920x1040 the height allows 3.25 and the width 3.38, so 3.
    // The result stays between 1 and 8: 400x300 and 0x0 still give 1, and 7680x4320, with room for
    // 13, gives 8.
    const Case cases[] = {
        {1920, 1080, 3}, {1920, 1040, 3}, {1366, 768, 2},   {1136, 640, 2},
        {1135, 640, 1},  {3840, 2160, 6}, {800, 600, 1},    {400, 300, 1},
        {0, 0, 1},       {7680, 4320, 8}, {15360, 8640, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(desktop::LargestScaleThatFits(c.w, c.h), c.scale);
    }
}

TEST(WindowShape, TheConfigFolderFollowsXdgAndFallsBackOnTheHome) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // replaces the variable.
    const std::string kept = config ? config : "";
    setenv("XDG_CONFIG_HOME", "/tmp/gw-config", 1);
    EXPECT_EQ(desktop::WindowMemoryPath(), "/tmp/gw-config/glyphwarden/window.conf");
    // The XDG rules accept absolute paths only, so a relative value must count as if the variable
    // were not set.
    setenv("XDG_CONFIG_HOME", "relative/not/taken", 1);
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (!home.empty()) {
        EXPECT_EQ(desktop::WindowMemoryPath(),
                  std::filesystem::path(home) / ".config" / "glyphwarden" / "window.conf");
    }
    // The environment belongs to the whole process, so later tests would see the change. An unset
    // variable is removed again rather than set to an empty string. The checks above are
    // expectations, so a failed one still gets here.
    if (config)
        setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST_F(WindowKeysTest, TheSizeAndFullScreenAreKeptOnlyOnceThePlayerChangedThem) {
    const std::filesystem::path memory = folder_ / "config" / "glyphwarden" / "window.conf";
    {
        // Each window lives in its own block and is destroyed before the file is examined, so the
        // check covers what is written during the run as well as at closing.
        desktop::DesktopWindow window;
        window.setShapeMemory(memory);
        std::string error;
        ASSERT_TRUE(window.open(1, error)) << error;
        KeyApp app;
        EXPECT_EQ(window.run(app), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(memory)) << "nothing changed, nothing written";
    // The game that just ran called end on the director, which all runs share, so the next run
    // starts from a reset one.
    engine::Director::instance().reset();
    {
        desktop::DesktopWindow window;
        window.setShapeMemory(memory);
        std::string error;
        ASSERT_TRUE(window.open(1, error)) << error;
        KeyApp app;
        // The resize comes before F11, so the file has to keep 900x400, the size of the window,
        // and not the size it takes in full screen.
        SDL_SetWindowSize(window.handle(), 900, 400);  // as the player drags its corner
        pushKey(SDLK_F11);
        EXPECT_EQ(window.run(app), 0);
        EXPECT_TRUE(window.isFullScreen());
    }
    engine::Director::instance().reset();
    const auto kept = desktop::LoadWindowShape(memory);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width, 900);
    EXPECT_EQ(kept->height, 400);
    EXPECT_TRUE(kept->fullScreen);
    {
        // Without a scale asked for, the window opens as it was left.
        desktop::DesktopWindow window;
        // The path is given before open, since open with scale 0 takes the size and full-screen
        // choice from that file.
        window.setShapeMemory(memory);
        std::string error;
        ASSERT_TRUE(window.open(0, error)) << error;
        EXPECT_TRUE(window.isFullScreen());
        KeyApp app;
        pushKey(SDLK_F11);  // and leaves full screen on F11
        EXPECT_EQ(window.run(app), 0);
        EXPECT_FALSE(window.isFullScreen());
    }
    {
        // A scale from the command line wins over what was kept.
        desktop::DesktopWindow window;
        window.setShapeMemory(memory);
        std::string error;
        ASSERT_TRUE(window.open(2, error)) << error;
        EXPECT_FALSE(window.isFullScreen());
        // Scale 2 of the 568x320 design size gives 1136x640, not the kept 900x400.
        int w = 0, h = 0;
        SDL_GetWindowSize(window.handle(), &w, &h);
        EXPECT_EQ(w, 1136);
        EXPECT_EQ(h, 640);
    }
    // The file still holds what the third window left: F11 turned full screen off and the width
    // stayed 900. The fourth window was opened at a scale and never changed by the player, so its
    // 1136 must not appear here.
    const auto last = desktop::LoadWindowShape(memory);
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->fullScreen) << "the last run left full screen";
    EXPECT_EQ(last->width, 900);
}

}  // namespace

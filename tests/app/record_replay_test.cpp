// A session played in the desktop window (SDL's dummy driver, the player's input pushed as
// SDL events while the game runs) is recorded with --record and played again headless by
// the program itself: the replay writes the same event log and leaves the same saved game.

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>

#include "actors/monster_manager.h"
#include "app/program.h"
#include "glyphwarden_process.h"
#include "platform/desktop/barcode_pictures.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/node.h"
#include "platform/host/host_bridge.h"
#include "platform/store/current_store.h"
#include "support/fresh_game.h"
#include "support/picture_folder.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr int kWindowScale = 2;  // window pixels per design point

void push(SDL_Event e) {
    SDL_PushEvent(&e);
}

// A mouse event at design point (x, y), origin bottom-left.
SDL_Event mouse(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    const int px = int(x * kWindowScale), py = int((320 - y) * kWindowScale);
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = px;
        e.motion.y = py;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = px;
        e.button.y = py;
    }
    return e;
}

SDL_Event key(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    return e;
}

SDL_Event text(const char* typed) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, typed, sizeof e.text.text - 1);
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// A file dropped on the window; the window frees the name, as SDL's own would be.
SDL_Event dropped(const std::string& path) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    e.drop.file = static_cast<char*>(SDL_malloc(path.size() + 1));
    std::memcpy(e.drop.file, path.c_str(), path.size() + 1);
    return e;
}

SDL_Event wheel(int steps) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = steps;
    return e;
}

// The player: each step waits until its moment has come, then pushes its events. It rides
// on the game's own ticks so it sees what the game has done so far.
class Player {
public:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    explicit Player(std::vector<Step> steps) : steps_(std::move(steps)) {
        engine::Director::instance().scheduler().schedule(
            &self_, "player", [this](float) { play(); }, 0);
    }
    ~Player() { engine::Director::instance().scheduler().unscheduleAll(&self_); }
    size_t stepsDone() const { return next_; }

private:
    void play() {
        // A step that never comes must not hold the window open for ever.
        if (++ticks_ == kMostTicks) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            push(quit);
        }
        if (next_ < steps_.size() && steps_[next_].ready()) {
            steps_[next_].act();
            ++next_;
            since_ = ticks_;
        }
    }

public:
    // Ticks since the last step acted.
    int64_t sinceLastStep() const { return ticks_ - since_; }

private:
    static constexpr int64_t kMostTicks = 60 * 40;
    engine::Node self_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    int64_t ticks_ = 0, since_ = 0;
};

Uint32 restoreWindow(Uint32, void*) {
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    return 0;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class RecordReplay : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const char* assets = std::getenv("GW_ASSETS");
        ASSERT_NE(assets, nullptr) << "GW_ASSETS names the generated asset folder";
        assets_ = assets;
        folder_ = testsupport::makeTestFolder("gw-record");
        // The recorded game runs in this process: it starts from nothing, as the replaying
        // process does, whatever ran here before.
        MonsterManager::releaseinstance();  // first: it loads monster pictures as it goes
        testsupport::endFreshGame();
        engine::EventLog::instance().clear();
    }
    void TearDown() override {
        storage::setCurrent(storage::SettingsStore::inMemory());
        if (!HasFailure()) fs::remove_all(folder_);  // a failure keeps the files to compare
    }
    std::string at(const std::string& name) const { return (folder_ / name).string(); }

    std::string saveDump(const std::string& save) {
        apptest::ProcessRun dump =
            apptest::runGlyphwarden(folder_, {"--save", save, "save", "dump"});
        EXPECT_EQ(dump.code, 0) << dump.err;
        return dump.out;
    }

    std::string assets_;
    fs::path folder_;
};

TEST_F(RecordReplay, ARecordedWindowSessionReplaysHeadlessToTheSameLogAndSave) {
    const auto after = [](
                           int ticks, std::function<bool()> also = [] { return true; }) {
        return [ticks, also, started = int64_t(-1)]() mutable {
            const int64_t now = engine::Director::instance().tickCount();
            if (!also()) return false;
            if (started < 0) started = now;
            return now - started >= ticks;
        };
    };
    // The `n`th time the host was called with `method`, or the game logged `line`.
    const auto onHost = [](const char* method, size_t n = 1) {
        return [method, n] {
            return engine::EventLog::instance().count(
                       engine::EventKind::Host,
                       std::string(host::kActivityClass) + " " + method + " ()V") >= n;
        };
    };
    const auto onLog = [](const char* line, size_t n = 1) {
        return [line, n] {
            return engine::EventLog::instance().count(engine::EventKind::Log, line) >= n;
        };
    };
    const std::string picture = at("shelf.png");
    ASSERT_TRUE(writeBarcodePicture(picture, ZXing::BarcodeFormat::EAN13, "4006381333931"));
    Player player({
        // The title leaves on the back key before its touch is on.
        {after(10), [] { push(key(SDLK_ESCAPE)); }},
        // The first tutorial's OK, pressed with a little wobble.
        {after(90, onLog("HomeScene")),
         [] {
             push(mouse(SDL_MOUSEBUTTONDOWN, 314, 64));
             push(mouse(SDL_MOUSEMOTION, 315, 64.5f));
             push(mouse(SDL_MOUSEMOTION, 316, 65));
             push(mouse(SDL_MOUSEBUTTONUP, 316, 65));
         }},
        // A barcode picture dropped on the village: the host reads it inside a tick.
        {after(40), [&picture] { push(dropped(picture)); }},
        // Its encounter popup: a wheel turn, and the back key abandons it once it stands.
        {after(20, onLog("CameraTakeState == 1")), [] { push(wheel(-1)); }},
        {after(130), [] { push(key(SDLK_ESCAPE)); }},
        // Once the village has zoomed back (1.5 s), the scan button and the camera's digits.
        {after(100),
         [] {
             push(mouse(SDL_MOUSEBUTTONDOWN, 500, 200));
             push(mouse(SDL_MOUSEBUTTONUP, 500, 200));
         }},
        {after(2, onHost("TakeCamera", 2)),
         [] {
             push(text("880123456789"));
             push(text("0"));
             push(key(SDLK_RETURN));
         }},
        // Into the battle once the second popup stands.
        {after(150, onLog("CameraTakeState == 1", 2)),
         [] {
             push(mouse(SDL_MOUSEBUTTONDOWN, 447, 67));
             push(mouse(SDL_MOUSEBUTTONUP, 447, 67));
         }},
        // A second away from the battle, then the back key and the end.
        {after(150, onLog("BattleScene")),
         [] {
             push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
             SDL_AddTimer(1100, restoreWindow, nullptr);
         }},
        {after(20), [] { push(key(SDLK_ESCAPE)); }},
        {after(40),
         [] {
             SDL_Event quit{};
             quit.type = SDL_QUIT;
             push(quit);
         }},
    });

    GlobalOptions options;
    options.savePath = at("played.db");
    options.logFile = at("played.log");
    options.recordFile = at("session.txt");
    options.assetFolder = assets_;
    options.language = "en";
    options.scale = kWindowScale;
    std::ostringstream out, err;
    ASSERT_EQ(RunProgram(options, "glyphwarden", out, err), 0) << err.str();
    ASSERT_EQ(player.stepsDone(), 11u) << "the session ran to its end";
    engine::EventLog::instance().streamTo("");
    storage::setCurrent(storage::SettingsStore::inMemory());

    const std::string session = apptest::readWhole(at("session.txt"));
    for (const char* line :
         {"host game-service on\n", "display-scale 2\n", "back\n", "down 314 64\n", "up 316 65\n",
          "host picture\n", "host scan 4006381333931\n", "host scan 8801234567890\n", " 0 -1\n",
          "background\n", "clock +1\n", "foreground\n"})
        EXPECT_THAT(session, HasSubstr(line));
    const auto script = linesOf(session);
    const auto firstLine = std::find_if(script.begin(), script.end(),
                                        [](const std::string& l) { return l[0] != '#'; });
    ASSERT_NE(firstLine, script.end());
    EXPECT_EQ(firstLine->rfind("clock ", 0), 0u) << "the clock's start comes first";

    // The recording is a script the program plays on a save that starts as the played one
    // did: from nothing.
    apptest::ProcessRun replay = apptest::runGlyphwarden(
        folder_, {"--headless", "--save", at("replayed.db"), "--log", at("replayed.log"),
                  "--assets", assets_, "--lang", "en", "--script", at("session.txt")});
    ASSERT_EQ(replay.code, 0) << replay.err;

    const auto played = linesOf(apptest::readWhole(at("played.log")));
    const auto replayed = linesOf(apptest::readWhole(at("replayed.log")));
    ASSERT_GT(played.size(), 30u);
    for (const char* seen : {" log BattleScene", " log CameraTakeState == 1", " battle hit "}) {
        EXPECT_TRUE(std::any_of(played.begin(), played.end(),
                                [&](const std::string& l) { return l.find(seen) != l.npos; }))
            << "the session reaches" << seen;
    }
    for (size_t i = 0; i < std::min(played.size(), replayed.size()); ++i)
        ASSERT_EQ(replayed[i], played[i]) << "first difference at log line " << i + 1;
    EXPECT_EQ(replayed.size(), played.size());
    EXPECT_EQ(saveDump(at("replayed.db")), saveDump(at("played.db")));
}

}  // namespace

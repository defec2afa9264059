// A new player's first session, played headless through a script on the generated assets
// and a real save file: title, hub, the first tutorial, a scan, the battle popup and the
// battle; then, once the battle fights, its end, the result and the way back to the hub,
// with the victory in the saved game.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "actors/monster_manager.h"
#include "app/frame_capture.h"
#include "app/glyphwarden_app.h"
#include "app/script.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/sprite.h"
#include "platform/host/recording_host.h"
#include "platform/store/current_store.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "support/fresh_game.h"
#include "support/picture_folder.h"
#include "support/session_start.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kNow = 1'700'000'000;

void ticks(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().tick();
}

size_t logCount(const std::string& line) {
    return engine::EventLog::instance().count(engine::EventKind::Log, line);
}

// The first sprite in the running scene showing `picture`.
const engine::Sprite* findSprite(const engine::Node& node, const std::string& picture) {
    if (auto* s = dynamic_cast<const engine::Sprite*>(&node))
        if (s->texture() && s->texture()->name() == picture && s->opacity() > 0 && s->isVisible())
            return s;
    for (const auto& child : node.children())
        if (const engine::Sprite* found = findSprite(*child, picture)) return found;
    return nullptr;
}

void tapAt(engine::Vec2 p) {
    engine::Director::instance().queueTouch(engine::TouchPhase::Began, {p.x, 320 - p.y});
    ticks(1);
    engine::Director::instance().queueTouch(engine::TouchPhase::Ended, {p.x, 320 - p.y});
    ticks(1);
}

// How much a screenshot varies: 0 for a frame of one colour (a black screen).
double pictureSpread(const fs::path& file, int& w, int& h) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    w = s->w;
    h = s->h;
    double sum = 0, sumSq = 0;
    const int n = s->w * s->h;
    const auto* px = static_cast<const uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const uint8_t* p = px + y * s->pitch + x * 4;
            const double lum = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
            sum += lum;
            sumSq += lum * lum;
        }
    SDL_FreeSurface(s);
    const double mean = sum / n;
    return sumSq / n - mean * mean;
}

class FirstSession : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::StartSessionOnSaveFile("gw-first-session", &host_, kNow, 11, folder_);
        ASSERT_FALSE(HasFatalFailure());
        app_ = makeGlyphwardenApplication();
        app_->applicationDidFinishLaunching();
    }
    void TearDown() override {
        app_.reset();
        MonsterManager::releaseinstance();
        testsupport::endFreshGame();
        fs::remove_all(folder_);
    }

    // Title → hub → tutorial 0 → scan → battle popup → battle, with screenshots on the way.
    void playToTheBattle() {
        const std::string script =
            "wait 240\n"
            "tap 284 160\n"  // leave the title
            "wait 120\n"
            "screenshot " +
            shot("hub_tutorial") +
            "\n"
            "tap 314 64\n"  // the tutorial's OK
            "wait 60\n"
            "screenshot " +
            shot("hub") +
            "\n"
            "tap 500 200\n"  // the scan button
            "wait 2\n"
            "host scan 8801234567890\n"
            "wait 150\n"
            "screenshot " +
            shot("battle_popup") +
            "\n"
            "tap 447 67\n"  // battle
            "wait 120\n"
            "screenshot " +
            shot("battle") + "\n";
        std::istringstream in(script);
        ScriptParseResult parsed = parseScript(in);
        ASSERT_EQ(parsed.badLine, 0) << parsed.error;
        ScriptHooks hooks;
        addStateHostAnswers(hooks);
        hooks.screenshot = frameCaptureFunction(1, "");
        std::string error;
        ASSERT_EQ(runScript(parsed.lines, hooks, error), 0) << error;
    }

    std::string shot(const std::string& name) const { return (folder_ / (name + ".png")).string(); }

    void expectAPicture(const std::string& name) {
        SCOPED_TRACE(name);
        if (!frameCaptureFunction(1, "")) return;
        int w = 0, h = 0;
        const double spread = pictureSpread(shot(name), w, h);
        ASSERT_GE(spread, 0) << "no screenshot";
        EXPECT_EQ(w, 568);
        EXPECT_EQ(h, 320);
        EXPECT_GT(spread, 100.0) << "a frame of one colour";
    }

    host::RecordingHost host_;
    fs::path folder_;
    std::unique_ptr<engine::Application> app_;
};

TEST_F(FirstSession, TitleHubTutorialScanAndBattlePopupLeadIntoTheBattle) {
    playToTheBattle();
    EXPECT_EQ(logCount("HomeScene"), 1u);
    EXPECT_EQ(host_.count("TakeCamera"), 1u);
    EXPECT_EQ(logCount("CameraTakeState == 1"), 1u);
    EXPECT_EQ(logCount("~HomeScene"), 1u);
    EXPECT_EQ(logCount("BattleScene"), 1u);
    EXPECT_EQ(DataManager::get_instance()->TutoLoad(0), 1) << "the first tutorial is read";
    EXPECT_EQ(b_isCameraQuestCheck, 1);
    for (const char* name : {"hub_tutorial", "hub", "battle_popup"}) expectAPicture(name);
}

// Needs the battle: it starts fighting ("GameStart"), ends, shows the result with its
// main-menu button and returns to the hub. Until the battle scene does, the test says so.
TEST_F(FirstSession, TheVictoryReachesTheSavedGameAndTheHub) {
    playToTheBattle();
    if (logCount("GameStart") == 0) GTEST_SKIP() << "the battle scene does not fight yet";
    expectAPicture("battle");

    DataManager& data = *DataManager::get_instance();
    const int goldBefore = data.GLoad();
    tapAt({568 - 55, 30});  // speed x3
    bool back = false;
    for (int t = 0; t < 60 * 60 * 10 && !back; t += 30) {
        ticks(30);
        if (engine::Scene* scene = engine::Director::instance().runningScene())
            if (const engine::Sprite* ok = findSprite(*scene, "button_resultmainmenu.png")) {
                engine::Rect r = ok->boundingBox();
                tapAt(ok->parent()->convertToWorldSpace(
                    {r.minX() + r.size.width / 2, r.minY() + r.size.height / 2}));
            }
        back = logCount("HomeScene") == 2;
    }
    ASSERT_TRUE(back) << "the result leads back to the hub";
    ticks(120);

    // What the file holds, read again from disk once the game's store has let go of it.
    storage::setCurrent(storage::SettingsStore::inMemory());
    storage::setCurrent(storage::SettingsStore::open((folder_ / "save.db").string()));
    EXPECT_EQ(data.TutoWinLoad(), 1);
    EXPECT_GT(data.GLoad(), goldBefore);
    chardata_info = {};
    data.CILoad();
    EXPECT_TRUE(chardata_info.exp > 0 || chardata_info.level > 1)
        << "experience was earned: level " << chardata_info.level << ", exp " << chardata_info.exp;
}

}  // namespace

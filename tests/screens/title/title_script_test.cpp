// The title played the way a person plays it: the game's own pictures, a headless script
// with a screenshot, and a touch that leaves.

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/frame_capture.h"
#include "app/glyphwarden_app.h"
#include "app/script.h"
#include "support/common_interface_fixture.h"

namespace shelltest {
namespace {

// Runs the real application on the generated pictures, first by ticking it directly and then
// through the script runner. SetUp points the texture cache at the asset folder, and play turns
// script text into a run with its hooks tied to the application. The cache's list of requested
// names and the scene log then show what happened.
class TitleScriptTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Without this variable SetUp fails and the test body does not run.
        const char* assets = std::getenv("GW_ASSETS");
        ASSERT_NE(assets, nullptr) << "GW_ASSETS names the generated asset folder";
        ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(assets) / "title.png"))
            << "build the assets target first";
        engine::TextureCache::instance().clear();
        engine::TextureCache::instance().setAssetFolder(assets);
    }

    int play(const std::string& text, std::string& error) {
        std::istringstream in(text);
        ScriptParseResult script = parseScript(in);
        // ASSERT cannot be used here because the function returns a value.
        EXPECT_EQ(script.badLine, 0) << script.error;
        ScriptHooks hooks;
        hooks.background = [this] { app_->applicationDidEnterBackground(); };
        hooks.foreground = [this] { app_->applicationWillEnterForeground(); };
        hooks.screenshot = frameCaptureFunction(1, "");
        return runScript(script.lines, hooks, error);
    }

    std::unique_ptr<engine::Application> app_ = makeGlyphwardenApplication();
};

TEST_F(TitleScriptTest, EveryPictureOfTheTitleExists) {
    for (engine::Language lang :
         {engine::Language::English, engine::Language::Korean, engine::Language::Japanese}) {
        engine::setLanguage(lang);
        // Reset for each language so that the title starts from the beginning again.
        d_GameStart = 0;
        app_->applicationDidFinishLaunching();
        ticks(240);
        engine::Director::instance().queueBackKey();
        ticks(1);
    }
    // The cache has gathered the names from all three languages, with whether each was found.
    for (const auto& [name, found] : engine::TextureCache::instance().requested())
        if (name.rfind("title", 0) == 0 || name.rfind("logo", 0) == 0 ||
            name.rfind("toggle", 0) == 0 || name.rfind("button_facebook", 0) == 0) {
            EXPECT_TRUE(found) << name;
        }
    // Shows that the language switch really reached the pictures; the loop alone would pass with
    // no names.
    EXPECT_TRUE(engine::TextureCache::instance().requested().count("title_jp.png"));
}

TEST_F(TitleScriptTest, AScriptShowsTheTitleTakesAScreenshotAndLeavesOnATap) {
    if (!frameCaptureFunction(1, "")) GTEST_SKIP() << "this build has no renderer for screenshots";
    app_->applicationDidFinishLaunching();
    const std::filesystem::path shot = folder_ / "title.png";
    std::string error;
    // The tap falls on the middle of the 568 by 320 screen.
    const std::string script = "wait 240\nscreenshot " + shot.string() + "\ntap 284 160\nwait 2\n";
    int code = play(script, error);
    ASSERT_EQ(code, 0) << error;

    int w = 0, h = 0;
    ASSERT_TRUE(engine::readPngSize(shot.string(), w, h));
    EXPECT_EQ(w, 568);
    EXPECT_EQ(h, 320);
    EXPECT_TRUE(logged("HomeScene"));
    EXPECT_TRUE(logged("~MainScene"));
    EXPECT_EQ(host_.count("loadWebview"), 1u);
}

}  // namespace
}  // namespace shelltest

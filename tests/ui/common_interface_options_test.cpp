/*
 * Opens the options panel on a bare layer and touches its buttons. OptionsTouchBegan returns the
 * button it hit, and the caller hands that button to OptionsTouchEnded with the point of release.
 * The music and sound toggles act at touch began, while the other buttons act at touch end and
 * only if released on the button. Results are read from the stored switches, the sprites'
 * textures, the logged music and sounds, and the calls recorded by host_.
 */
#include <string>
#include <vector>

#include "support/common_interface_fixture.h"
#include "ui/key_help.h"

namespace shelltest {
namespace {

using Button = CommonInterface::OptionsButton;

class OptionsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // CreateOptions takes no layer, so the parent must be set before a test opens the panel.
        ui().SetParent(layer_);
    }
    static engine::Vec2 on(Button b) { return centreOf(ui().OptionsButtonSprite(b)); }
    // A whole press: began and ended on the same button.
    static void press(Button b) {
        Button pressed = ui().OptionsTouchBegan(on(b));
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_EQ(pressed, b);
        ui().OptionsTouchEnded(on(b), pressed);
    }
};

TEST_F(OptionsTest, TogglesOpenAndCloseThePanel) {
    ui().CreateOptions(0);
    ASSERT_TRUE(ui().IsOptionsOpen());
    // Button positions are offsets from the panel's centre, which lies ten points below the
    // screen's.
    const float X = W / 2, Y = H / 2 - 10;
    struct Case {
        Button id;
        const char* file;
        engine::Vec2 position;
    };
    const Case cases[] = {
        {Button::kOptionsClose, "button_close.png", {X + 222, Y + 125}},
        {Button::kOptionsLeaderboards, "button_googleranking.png", {X - 165, Y - 70}},
        {Button::kOptionsAchievements, "button_googleachievements.png", {X - 55, Y - 70}},
        {Button::kOptionsMusic, "toggle_bgm_on.png", {X + 165, Y - 70}},
        {Button::kOptionsSound, "toggle_soundfx_on.png", {X + 55, Y - 70}},
        {Button::kOptionsMoreGames, "button_moregame.png", {X + 199, Y + 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        engine::Sprite* s = ui().OptionsButtonSprite(c.id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(textureOf(s), c.file);
        EXPECT_EQ(s->position(), c.position);
        EXPECT_EQ(s->zOrder(), 11);
    }
    EXPECT_EQ(ui().OptionsBackground()->position(), (engine::Vec2{X, Y}));
    // The close button is placed by its top right corner, so X + 222, Y + 125 is that corner and
    // not its centre.
    EXPECT_EQ(ui().OptionsButtonSprite(Button::kOptionsClose)->anchorPoint(), (engine::Vec2{1, 1}));

    // The same call closes a panel that is open.
    ui().CreateOptions(0);
    EXPECT_FALSE(ui().IsOptionsOpen());
    ticks(1);
    EXPECT_EQ(layer_->childCount(), 0u);
}

TEST_F(OptionsTest, ThePanelListsTheKeysInItsLanguageClearOfItsButtons) {
    const engine::Language languages[] = {engine::Language::Korean, engine::Language::English,
                                          engine::Language::Japanese};
    // The number picks the language here and the text in KeyHelpText, so the array must keep that
    // function's order.
    for (int lang = 0; lang < 3; ++lang) {
        SCOPED_TRACE(lang);
        engine::setLanguage(languages[lang]);
        ui().CreateOptions(0);
        engine::Label* help = ui().OptionsKeyHelp();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->text(), KeyHelpText(lang));
        EXPECT_NE(help->text().find("F11"), std::string::npos);
        const engine::Rect box = help->boundingBox();
        const engine::Rect panel = ui().OptionsBackground()->boundingBox();
        // Two opposite corners inside the panel put the whole text inside it.
        EXPECT_TRUE(panel.contains(box.origin) && panel.contains({box.maxX(), box.maxY()}))
            << "the help stays on the panel";
        for (Button b :
             {Button::kOptionsClose, Button::kOptionsLeaderboards, Button::kOptionsAchievements,
              Button::kOptionsMusic, Button::kOptionsSound, Button::kOptionsMoreGames}) {
            SCOPED_TRACE(int(b));
            const engine::Rect button = ui().OptionsButtonSprite(b)->boundingBox();
            // Two boxes are apart when one ends before the other begins on either axis. Touching
            // edges pass: a text ending at x = 100 beside a button starting at 100 is clear of it.
            const bool apart = box.maxX() <= button.minX() || button.maxX() <= box.minX() ||
                               box.maxY() <= button.minY() || button.maxY() <= box.minY();
            EXPECT_TRUE(apart);
        }
        ui().CreateOptions(0);
        EXPECT_EQ(ui().OptionsKeyHelp(), nullptr) << "it goes with the panel";
    }
    // The language is a global setting that outlives the panel, so English is put back.
    engine::setLanguage(engine::Language::English);
}

TEST_F(OptionsTest, TogglesShowTheStoredSwitches) {
    // The stored switches run backwards: 1 means off, 0 means on. They are saved before the panel
    // opens because it picks its pictures then.
    data().MusicStateSave(1);
    data().SoundStateSave(1);
    ui().CreateOptions(0);
    EXPECT_EQ(textureOf(ui().OptionsButtonSprite(Button::kOptionsMusic)), "toggle_bgm_off.png");
    EXPECT_EQ(textureOf(ui().OptionsButtonSprite(Button::kOptionsSound)), "toggle_soundfx_off.png");
}

TEST_F(OptionsTest, MusicToggleStoresItsStateAndRestartsTheHubMusic) {
    ui().CreateOptions(0);
    engine::Sprite* toggle = ui().OptionsButtonSprite(Button::kOptionsMusic);

    EXPECT_EQ(ui().OptionsTouchBegan(on(Button::kOptionsMusic)), Button::kOptionsMusic);
    EXPECT_EQ(data().MusicStateLoad(), 1);
    EXPECT_EQ(textureOf(toggle), "toggle_bgm_off.png");
    EXPECT_EQ(music(), (std::vector<std::string>{"stop"}));
    EXPECT_EQ(sounds("button1.wav"), 1u);

    EXPECT_EQ(ui().OptionsTouchBegan(on(Button::kOptionsMusic)), Button::kOptionsMusic);
    EXPECT_EQ(data().MusicStateLoad(), 0);
    EXPECT_EQ(textureOf(toggle), "toggle_bgm_on.png");
    // The list holds everything since the test began: one stop from switching off, then a stop and
    // a play from switching on.
    EXPECT_EQ(music(), (std::vector<std::string>{"stop", "stop", "play bgm1.mp3"}));
    // A toggle acts at touch began; its touch end does nothing more.
    EXPECT_FALSE(ui().OptionsTouchEnded(on(Button::kOptionsMusic), Button::kOptionsMusic));
    EXPECT_EQ(data().MusicStateLoad(), 0);
}

TEST_F(OptionsTest, SoundToggleStoresItsStateAndSilencesTheClick) {
    ui().CreateOptions(0);
    engine::Sprite* toggle = ui().OptionsButtonSprite(Button::kOptionsSound);

    ui().OptionsTouchBegan(on(Button::kOptionsSound));
    EXPECT_EQ(data().SoundStateLoad(), 1);
    EXPECT_EQ(textureOf(toggle), "toggle_soundfx_off.png");
    EXPECT_EQ(sounds("button1.wav"), 1u);  // the click of the press that switched it off

    // Only the touch began is sent, and closing waits for the touch end, so the panel is still
    // there for the next press. The click count stays at 1 because sound is off.
    ui().OptionsTouchBegan(on(Button::kOptionsClose));
    EXPECT_EQ(sounds("button1.wav"), 1u);

    ui().OptionsTouchBegan(on(Button::kOptionsSound));
    EXPECT_EQ(data().SoundStateLoad(), 0);
    EXPECT_EQ(textureOf(toggle), "toggle_soundfx_on.png");
}

TEST_F(OptionsTest, APressEnlargesTheButtonAndTheReleaseShrinksIt) {
    ui().CreateOptions(0);
    engine::Sprite* more = ui().OptionsButtonSprite(Button::kOptionsMoreGames);
    Button pressed = ui().OptionsTouchBegan(on(Button::kOptionsMoreGames));
    EXPECT_FLOAT_EQ(more->scale(), 1.1f);
    // The pressed button is still passed, since the point no longer tells which one has to shrink.
    ui().OptionsTouchEnded({5, 5}, pressed);  // released elsewhere: only shrinks back
    // The shrink takes time, so it gets fifteen ticks before the scale is read.
    ticks(15);
    EXPECT_NEAR(more->scale(), 1.0f, 1e-4);
    EXPECT_TRUE(host_.calls().empty());
}

TEST_F(OptionsTest, LeaderboardsSubmitTheKnightsProgressThenOpen) {
    // The values can be told apart in the calls below: chapter 9 goes to the first board and level
    // 12 to the second.
    chardata_info.level = 12;
    data().ChapterSave(9);
    data().MobLvSave(1, 0, 3);
    data().MobLvSave(4, 8, 1);
    data().MobLvSave(10, 3, 2);
    ui().CreateOptions(0);
    press(Button::kOptionsLeaderboards);
    EXPECT_TRUE(host_.calls().empty());  // through an action, in the next tick
    ticks(1);

    std::vector<std::string> methods;
    std::vector<int> args;
    for (const host::HostCall& c : host_.calls()) {
        // How often the panel asks this is left open; only the other calls and their order count.
        if (c.method == "isGPGSupported") continue;
        methods.push_back(c.method);
        // -1 stands for a call without arguments. A first argument that is not an int would make
        // std::get throw.
        args.push_back(c.args.empty() ? -1 : std::get<int>(c.args[0]));
    }
    EXPECT_EQ(methods, (std::vector<std::string>{
                           "GameCenterOpen", "openLeaderboard", "submitScoreToLeaderboard1",
                           "submitScoreToLeaderboard2", "submitScoreToLeaderboard3",
                           "openLeaderboard", "openLeaderboardUI"}));
    // Entries match the method list by position, so both openLeaderboard calls carry 0 and the
    // three scores are 9, 12 and 3.
    EXPECT_EQ(args, (std::vector<int>{-1, 0, 9, 12, 3, 0, -1}));
    EXPECT_TRUE(ui().IsOptionsOpen());
}

TEST_F(OptionsTest, AchievementsAndMoreGamesCallTheHost) {
    ui().CreateOptions(0);
    press(Button::kOptionsAchievements);
    // Unlike the leaderboards, these calls arrive during the press, with no tick in between.
    std::vector<std::string> methods = hostMethods();
    std::erase(methods, "isGPGSupported");
    EXPECT_EQ(methods, (std::vector<std::string>{"GameCenterOpen", "showAchievements"}));

    // Emptied so that the next list holds the second press alone; it is compared unfiltered.
    host_.clear();
    press(Button::kOptionsMoreGames);
    EXPECT_EQ(hostMethods(), (std::vector<std::string>{"JniopenURL"}));
}

TEST_F(OptionsTest, CloseRemovesThePanel) {
    ui().CreateOptions(0);
    Button pressed = ui().OptionsTouchBegan(on(Button::kOptionsClose));
    // True tells the caller that the panel was closed; the toggles return false.
    EXPECT_TRUE(ui().OptionsTouchEnded(on(Button::kOptionsClose), pressed));
    EXPECT_FALSE(ui().IsOptionsOpen());
    EXPECT_EQ(ui().OptionsTouchBegan({W / 2, H / 2}), Button::kOptionsNone);
}

TEST_F(OptionsTest, AMoveOfMoreThanFivePointsEitherWayIsAScroll) {
    struct Case {
        engine::Vec2 began, ended;
        bool scroll;
    };
    // Each axis is judged alone and exactly five points still count as a tap: (105, 95) is about
    // 7.1 points away in a straight line, yet it is no scroll, while 5.5 to the right or 5.1 down
    // is.
    const Case cases[] = {
        {{100, 100}, {100, 100}, false},   {{100, 100}, {105, 95}, false},
        {{100, 100}, {105.5f, 100}, true}, {{100, 100}, {94, 100}, true},
        {{100, 100}, {100, 106}, true},    {{100, 100}, {100, 94.9f}, true},
    };
    // Each pair replaces the last, and no panel has to be open for it.
    for (const Case& c : cases) {
        ui().RecordTouchBegan(c.began);
        ui().RecordTouchEnded(c.ended);
        EXPECT_EQ(ui().isScroll(), c.scroll) << c.ended.x << "," << c.ended.y;
    }
}

}  // namespace
}  // namespace shelltest

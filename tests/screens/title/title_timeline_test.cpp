/*
 * Plays the running title tick by tick, at 60 ticks a second, and checks when logos, touch and the
 * web view take their turn, how the player leaves for the hub, and how the title looks in three
 * languages. startTitle() already spends one tick, so the counts after it are one short of the
 * full time: 29 more make 0.5 s and 209 more make 3.5 s. d_GameStart decides the path: at 0 the
 * title shows its logos and sets it to 1, and at 1 it skips them along with the web view check.
 * Input is queued on the Director and takes effect in the next tick.
 */
#include <string>
#include <vector>

#include "content/messages.h"
#include "platform/store/current_store.h"
#include "screens/hub/home_scene.h"
#include "support/common_interface_fixture.h"

namespace shelltest {
namespace {

class TitleTest : public ShellTest {
protected:
    // Starts the title the way the application does, as the running scene.
    MainScene* startTitle() {
        engine::Director::instance().replaceScene(MainScene::scene());
        ticks(1);  // the empty scene of the fixture goes
        return title();
    }
    // The running title, or null once it was left.
    static MainScene* title() {
        // The scene is checked for null and for children first, since front() on an empty list is
        // undefined. The cast then gives null when another screen, such as the hub, is running.
        engine::Scene* scene = engine::Director::instance().runningScene();
        if (scene == nullptr || scene->childCount() == 0) return nullptr;
        return dynamic_cast<MainScene*>(scene->children().front().get());
    }
    static bool onHub() {
        engine::Scene* scene = engine::Director::instance().runningScene();
        return scene != nullptr && scene->childCount() > 0 &&
               dynamic_cast<HomeScene*>(scene->children().front().get()) != nullptr;
    }
    // The default point is the middle of the 568 x 320 view.
    static void touch(engine::Vec2 view = {284, 160}) {
        engine::Director::instance().queueTouch(engine::TouchPhase::Began, view);
        ticks(1);
    }
    size_t webViews() const { return host_.count("loadWebview"); }
};

TEST_F(TitleTest, FirstTitleShowsTheLogosThenTakesTouches) {
    MainScene* t = startTitle();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(logged("MainScene"));
    // Set by the title itself, so the next one built in this process takes the path without logos.
    EXPECT_EQ(d_GameStart, 1);
    ASSERT_NE(t->StudioLogo(), nullptr);
    ASSERT_NE(t->GameLogo(), nullptr);
    EXPECT_EQ(textureOf(t->StudioLogo()), "logo_studio.png");
    EXPECT_EQ(t->StudioLogo()->opacity(), 255);
    EXPECT_EQ(t->StudioLogo()->zOrder(), 1000);
    EXPECT_EQ(t->GameLogo()->zOrder(), 1001);
    EXPECT_EQ(t->GameLogo()->position(), (engine::Vec2{W / 2, H / 2}));

    // 0.5 s of waiting, then 2 s of fading in.
    ticks(29);
    EXPECT_EQ(t->GameLogo()->opacity(), 0);
    // Reaches tick 90, halfway through the fade from tick 30 to tick 150, so the opacity must lie
    // strictly between its ends.
    ticks(60);
    EXPECT_GT(t->GameLogo()->opacity(), 0);
    EXPECT_LT(t->GameLogo()->opacity(), 255);

    // Touch is off until the logo has stayed for a second: 3.5 s after the title was built.
    ticks(209 - 1 - 29 - 60);
    // Tick 209 in all: 1 in startTitle(), then 29, 60 and 119. Touch comes on with tick 210, which
    // is 0.5 + 2 + 1 s.
    EXPECT_FALSE(t->isTouchEnabled());
    EXPECT_EQ(webViews(), 0u);
    ticks(1);
    EXPECT_TRUE(t->isTouchEnabled());
    EXPECT_EQ(t->StudioLogo()->opacity(), 0);
    EXPECT_EQ(t->GameLogo()->opacity(), 0);
    // A first start has no "webviewTime" yet: the web view opens at once.
    EXPECT_EQ(webViews(), 1u);
    EXPECT_EQ(storage::current().getString("webviewTime"), std::to_string(now() + 144000));
}

TEST_F(TitleTest, ALaterTitleSkipsTheLogosAndTakesTouchesAfterHalfASecond) {
    d_GameStart = 1;
    MainScene* t = startTitle();
    EXPECT_EQ(t->StudioLogo(), nullptr);
    EXPECT_EQ(t->GameLogo(), nullptr);
    // Together with the tick in startTitle() this is tick 29; tick 30 completes the half second.
    ticks(28);
    EXPECT_FALSE(t->isTouchEnabled());
    ticks(1);
    EXPECT_TRUE(t->isTouchEnabled());
    EXPECT_EQ(webViews(), 0u);  // only the title with logos checks the web view
}

TEST_F(TitleTest, TheWebViewWaitsForItsSpacing) {
    // The title becomes touchable 3 s of clock time after kNow (210 ticks).
    const int64_t at = kNow + 3;
    struct Case {
        bool saved;
        int64_t stored;
        bool opens;
    };
    // The view opens when the stored time lies more than 144000 s behind the clock, so at - 144001
    // opens it and at - 144000 does not. A time ahead of the clock keeps it shut.
    const Case cases[] = {
        {false, 0, true},                                        // a first start
        {true, at - 144000, false},                              // exactly the spacing ago: not yet
        {true, at - 144001, true},  {true, at + 144000, false},  // as every opening leaves it
        {true, at - 400000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        storage::setCurrent(storage::SettingsStore::inMemory());
        // Ticks move even a fixed clock on, so it is set back for each case; otherwise the later
        // cases would run past `at`.
        engine::WallClock::instance().setFixed(kNow);
        host_.clear();
        // The previous case's title left this at 1, which would skip the logos and with them the
        // web view check.
        d_GameStart = 0;
        if (c.saved) storage::current().setString("webviewTime", std::to_string(c.stored));

        startTitle();
        ticks(209);
        // 210 ticks are 3.5 s, and the clock reads whole seconds. The stored times above are built
        // around this moment, so a case stops here if the clock disagrees.
        ASSERT_EQ(now(), at);
        EXPECT_EQ(webViews(), c.opens ? 1u : 0u);
        EXPECT_EQ(storage::current().getString("webviewTime"),
                  c.opens ? std::to_string(at + 144000) : std::to_string(c.stored));
    }
}

TEST_F(TitleTest, ATouchLeavesForTheHubOnceTouchIsOn) {
    d_GameStart = 1;
    startTitle();
    touch();  // touch is still off
    EXPECT_NE(title(), nullptr);
    ticks(29);
    // This touch lands on tick 32: one tick in startTitle(), one for the early touch, 29 of
    // waiting and its own. Touch has been on since tick 30.
    touch();
    EXPECT_EQ(title(), nullptr);
    EXPECT_TRUE(onHub());
    EXPECT_TRUE(logged("~MainScene"));
    EXPECT_TRUE(logged("HomeScene"));
    // A count of one also shows that the early touch made no sound.
    EXPECT_EQ(sounds("button1.wav"), 1u);
    // The hub's outdoor frames are ready for it.
    const auto& asked = engine::TextureCache::instance().requested();
    // The fixture's asset folder holds none of these pictures, so the test looks at the names
    // requested, not at loaded textures.
    for (const char* name : {"cat4.png", "mnpc_shop4.png", "timerfinished.png", "fairy8.png"})
        EXPECT_TRUE(asked.count(name)) << name;
}

TEST_F(TitleTest, TheBackKeyLeavesEvenBeforeTouchIsOn) {
    startTitle();
    ticks(10);
    engine::Director::instance().queueBackKey();
    ticks(1);
    EXPECT_TRUE(onHub());
    EXPECT_EQ(sounds("button1.wav"), 1u);
    EXPECT_EQ(webViews(), 0u);  // the logos never finished
    // Runs well past tick 210, where the web view would have opened. Leaving the title must also
    // end its pending logo sequence.
    ticks(300);
    EXPECT_EQ(webViews(), 0u);
}

// Both inputs wait in the queue for the same tick. If each of them left the title, the sound and
// the "HomeScene" line would appear twice.
TEST_F(TitleTest, ATouchAndTheBackKeyInOneTickLeaveOnce) {
    d_GameStart = 1;
    startTitle();
    ticks(30);
    engine::Director::instance().queueTouch(engine::TouchPhase::Began, {10, 10});
    engine::Director::instance().queueBackKey();
    ticks(1);
    EXPECT_TRUE(onHub());
    EXPECT_EQ(sounds("button1.wav"), 1u);
    EXPECT_EQ(engine::EventLog::instance().count(engine::EventKind::Log, "HomeScene"), 1u);
}

TEST_F(TitleTest, LeavingIsSilentWithSoundOff) {
    // State 1 is sound off; leaving itself must still work.
    data().SoundStateSave(1);
    startTitle();
    engine::Director::instance().queueBackKey();
    ticks(1);
    EXPECT_TRUE(onHub());
    EXPECT_EQ(sounds("button1.wav"), 0u);
}

TEST_F(TitleTest, LaysOutTheEnglishTitle) {
    MainScene* t = startTitle();
    EXPECT_EQ(textureOf(t->Background()), "title_background.png");
    EXPECT_EQ(t->Background()->anchorPoint(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(t->Background()->position(), (engine::Vec2{W / 2, 0}));
    EXPECT_EQ(textureOf(t->Title()), "title.png");

    engine::Label* prompt = t->StartPrompt();
    EXPECT_EQ(prompt->text(), "TOUCH TO START");
    EXPECT_EQ(prompt->fontKind(), engine::Label::FontKind::Bitmap);
    EXPECT_EQ(prompt->scale(), 0.5f);
    EXPECT_EQ(prompt->color(), (engine::Color3{255, 222, 0}));
    EXPECT_EQ(prompt->position(), (engine::Vec2{W / 2, 50}));

    engine::Label* notice = t->Notice();
    EXPECT_EQ(notice->text(),
              "Glyphwarden do not store data\non a local device or a server.\nDeleting the game "
              "will also delete all of "
              "its data.");
    EXPECT_EQ(notice->fontKind(), engine::Label::FontKind::Bitmap);
    EXPECT_EQ(notice->scale(), 0.4f);
    EXPECT_EQ(notice->position(), (engine::Vec2{W / 2, 20}));
}

TEST_F(TitleTest, KoreanAndJapaneseTitlesUseTheirPicturesAndFonts) {
    struct Case {
        engine::Language lang;
        int index;
        const char* picture;
        const char* font;
    };
    for (const Case& c :
         {Case{engine::Language::Korean, 0, "title_kr.png", "fonts/BMHANNA_11yrs_ttf.ttf"},
          Case{engine::Language::Japanese, 2, "title_jp.png", "fonts/PixelMplus10-Regular.ttf"}}) {
        // Set before the title is built, which is when it picks its picture and font. The second
        // pass runs without logos, because the first left d_GameStart at 1, and the layout must
        // not depend on that.
        engine::setLanguage(c.lang);
        MainScene* t = startTitle();
        EXPECT_EQ(textureOf(t->Title()), c.picture);
        EXPECT_EQ(t->Notice()->fontKind(), engine::Label::FontKind::TrueType);
        EXPECT_EQ(t->Notice()->fontFile(), c.font);
        EXPECT_EQ(t->Notice()->fontSize(), 12.0f);
        EXPECT_EQ(t->Notice()->text(), MessageText(41, c.index));
        EXPECT_EQ(t->StartPrompt()->fontKind(), engine::Label::FontKind::Bitmap);
    }
}

TEST_F(TitleTest, TheTitleDropsInThenShakesToFivePointsRight) {
    // Does not go through startTitle(), whose tick would already have moved the drop on from its
    // starting scale of 2.
    engine::Director::instance().replaceScene(MainScene::scene());
    MainScene* t = title();
    EXPECT_EQ(t->Title()->scale(), 2.0f);
    EXPECT_EQ(t->Title()->position(), (engine::Vec2{W / 2, H / 2 + 40}));
    ticks(6);  // the 0.1 s drop
    EXPECT_NEAR(t->Title()->scale(), 1.0f, 1e-4);
    ticks(18);  // six moves of 0.05 s
    EXPECT_NEAR(t->Title()->positionX(), W / 2 + 5, 1e-3);
    EXPECT_EQ(t->Title()->positionY(), H / 2 + 40);
}

TEST_F(TitleTest, ThePromptBlinksForever) {
    MainScene* t = startTitle();
    int changes = 0;
    bool last = t->StartPrompt()->isVisible();
    // 600 ticks are 10 s, or 50 blinks with two changes each. The tolerance of 2 covers a blink
    // cut off at either end.
    for (int i = 0; i < 600; ++i) {
        ticks(1);
        if (t->StartPrompt()->isVisible() != last) ++changes;
        last = t->StartPrompt()->isVisible();
    }
    // Two changes per 0.2 s blink, over 10 s.
    EXPECT_NEAR(changes, 100, 2);
}

// AndPVPMyInfoCheck is the handshake: the values are written first and the flag raised last, then
// the title's tick copies the rank, saves the name as the player's ID and lowers the flag.
TEST_F(TitleTest, TheTickTakesOverTheHostsDuelInfo) {
    startTitle();
    _andpvpmyname = "Rook";
    _andpvpmyrank = 42;
    AndPVPMyInfoCheck = 1;
    ticks(1);
    EXPECT_EQ(AndPVPMyInfoCheck, 0);
    EXPECT_EQ(pvpmyinfo.my_rank, 42);
    EXPECT_EQ(data().MYIDLoad(), "Rook");

    // Unflagged values are left alone.
    _andpvpmyrank = 7;
    // The flag is still 0 from the tick before, so the 7 is not copied and the rank stays 42.
    ticks(1);
    EXPECT_EQ(pvpmyinfo.my_rank, 42);
}

}  // namespace
}  // namespace shelltest

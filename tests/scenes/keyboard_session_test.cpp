// The first session played with the keys where a key stands for a touch: the tutorial's OK,
// the battle's pause, speeds and heal, and the hub's quit question, each answered through the
// touch it stands for, refusals included.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "actors/monster_manager.h"
#include "app/glyphwarden_app.h"
#include "app/script.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/label.h"
#include "platform/host/recording_host.h"
#include "screens/battle/battle_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "support/fresh_game.h"
#include "support/session_start.h"
#include "ui/common_interface.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kNow = 1'700'000'000;

class KeyboardSession : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::StartSessionOnSaveFile("gw-keyboard-session", &host_, kNow, 11, folder_);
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

    // Plays `script`; false (with the reason) when it does not run to its end.
    void play(const std::string& script) {
        std::istringstream in(script);
        ScriptParseResult parsed = parseScript(in);
        ASSERT_EQ(parsed.badLine, 0) << parsed.error;
        ScriptHooks hooks;
        addStateHostAnswers(hooks);
        std::string error;
        ASSERT_EQ(runScript(parsed.lines, hooks, error), 0) << error;
    }

    // Title, then the hub with its first tutorial picture open.
    void playToTheTutorial() {
        play("wait 240\ntap 284 160\nwait 120\n");
        ASSERT_TRUE(CommonInterface::get_instance()->IsTutorialOpen());
    }

    host::RecordingHost host_;
    fs::path folder_;
    std::unique_ptr<engine::Application> app_;
};

TEST_F(KeyboardSession, ReturnAnswersTheTutorialAndTheQuitQuestionAsTheirButtonsWould) {
    playToTheTutorial();
    play("key RETURN\nwait 60\n");
    EXPECT_FALSE(CommonInterface::get_instance()->IsTutorialOpen());
    EXPECT_EQ(DataManager::get_instance()->TutoLoad(0), 1) << "the first tutorial is read";

    play("key RETURN\nwait 10\n");  // nothing is open: nothing to answer
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    EXPECT_FALSE(CommonInterface::get_instance()->IsPopupYNOpen());

    play("key ESCAPE\nwait 30\n");
    ASSERT_TRUE(CommonInterface::get_instance()->IsPopupYNOpen()) << "the quit question";
    play("key RETURN\nwait 1\n");
    EXPECT_TRUE(engine::Director::instance().hasEnded()) << "yes: the game ends";
}

TEST_F(KeyboardSession, TheBattleKeysPauseResumeRefuseASpeedTooHighAndHeal) {
    playToTheTutorial();
    play(
        "key RETURN\nwait 60\n"
        "tap 500 200\nwait 2\nhost scan 8801234567890\nwait 150\n"
        "tap 447 67\nwait 120\n");
    BattleScene* battle = BattleScene::running();
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(battle->battle_state(), BattleScene::kRunning);

    play("key SPACE\nwait 5\n");
    EXPECT_EQ(battle->battle_state(), BattleScene::kPaused);
    play("key 2\nwait 5\n");  // the speed buttons are not live under the pause panel
    EXPECT_FLOAT_EQ(d_BtGameSpeed, 1);
    play("key P\nwait 5\n");
    EXPECT_EQ(battle->battle_state(), BattleScene::kRunning);

    play("key 3\n");  // a new knight is far below level 30
    EXPECT_FLOAT_EQ(d_BtGameSpeed, 1);
    ASSERT_NE(battle->message_label(), nullptr);
    EXPECT_EQ(battle->message_label()->opacity(), 255) << "the speed's refusal shows";

    const int ap = DataManager::get_instance()->APpresentLoad();
    ASSERT_GE(ap, 30);
    play("key H\nwait 2\n");
    EXPECT_EQ(DataManager::get_instance()->APpresentLoad(), ap - 30);
    play("key H\nwait 2\n");  // once a battle
    EXPECT_EQ(DataManager::get_instance()->APpresentLoad(), ap - 30);
}

}  // namespace

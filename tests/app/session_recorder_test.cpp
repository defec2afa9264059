// The session recorder on its own: what it feeds the game, when, and the lines it writes,
// played back through the script runner to the same touches on the same ticks.

#include "app/session_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/script.h"
#include "glyphwarden_process.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/layer.h"
#include "platform/engine/services.h"
#include "platform/host/scan_picture.h"
#include "support/picture_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::TouchPhase;
using ::testing::ElementsAre;

// Every input the game receives, with the tick it arrives in.
class InputLog : public engine::Layer {
public:
    // Keeps a reference to the caller's vector, so lines land there as the input arrives. Touches
    // and the back key are switched on here, before the layer joins a scene.
    explicit InputLog(std::vector<std::string>& out) : out_(out) {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }
    void onTouchBegan(const engine::Touch& t) override { note("began", t.location); }
    void onTouchMoved(const engine::Touch& t) override { note("moved", t.location); }
    void onTouchEnded(const engine::Touch& t) override { note("ended", t.location); }
    void onTouchCancelled(const engine::Touch& t) override { note("cancelled", t.location); }
    void onBackKey() override { note("back", {}); }
    // Logs the vertical step alone, cut to a whole number: steps of 0,-1 at 20,40 give "wheel -1
    // 20,40".
    void onScrollWheel(const engine::ScrollWheel& w) override {
        note("wheel " + std::to_string(int(w.steps.y)), w.location);
    }

private:
    // Puts the Director's tick count in front, so comparing two logs compares the timing as well
    // as the input. The back key passes an empty point and reads as 0,0.
    void note(const std::string& what, engine::Vec2 at) {
        std::ostringstream line;
        line << engine::Director::instance().tickCount() << " " << what << " " << at.x << ","
             << at.y;
        out_.push_back(line.str());
    }
    std::vector<std::string>& out_;
};

// The game's side of the answers: what arrived, and whether a tick was running then.
class GameAnswers : public desktop::HostAnswers {
public:
    void scanned(int64_t n) override { note("scan " + std::to_string(n)); }
    void cameraFailed() override { note("camera-fail"); }
    void cameraClosed() override { note("camera-close"); }
    void playerInfo(const std::string& name, int64_t rank) override {
        note("me " + name + " " + std::to_string(rank));
    }
    void opponentInfo(int64_t code, const std::string& name, int64_t rank) override {
        note("opponent " + std::to_string(code) + " " + name + " " + std::to_string(rank));
    }
    // Accepts each card it is given, so a false that a test sees for a damaged code comes from the
    // recorder and not from here.
    bool duelCard(int64_t code, const std::string& name, int64_t rank) override {
        note("card " + std::to_string(code) + " " + name + " " + std::to_string(rank));
        return true;
    }
    void duelCardRefused() override { note("card-refused"); }
    bool duelLobbyOpen() const override { return false; }
    void purchased(int pack) override { note("purchase " + std::to_string(pack)); }
    void purchaseFailed() override { note("purchase-fail"); }
    std::vector<std::string> lines;

private:
    // Asks the Director at the moment of arrival. An answer held back until the tick is over reads
    // "after tick 3"; one let through too early would read "in tick 3".
    void note(const std::string& what) {
        const auto& d = engine::Director::instance();
        lines.push_back(what + (d.inTick() ? " in tick " : " after tick ") +
                        std::to_string(d.tickCount()));
    }
};

// Runs a recorder against a scene with one InputLog. A test feeds the recorder, compares played_
// or game_.lines with what it expects, then reads the written script or plays it again. The
// Director and the wall clock are shared by the whole process, so SetUp and TearDown both put them
// into a known state.
class SessionRecorderTest : public ::testing::Test {
protected:
    // The clock and the scale are set before start(), since the recording opens with them as
    // "clock 1700000000" and "display-scale 1". The game is already running by then, so the
    // recorder's first tick is the game's tick 1. A failed open is a fatal failure in SetUp, and
    // gtest then skips the test body.
    void SetUp() override {
        folder_ = testsupport::makeTestFolder("gw-recorder");
        engine::Director::instance().reset();
        engine::WallClock::instance().setFixed(1'700'000'000);
        engine::setDisplayScale(1);  // a window run before may have left its own
        startGame(played_);
        ASSERT_TRUE(recorder_.open((folder_ / "session.txt").string(), error_)) << error_;
        recorder_.start();
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::WallClock::instance().useSystemTime();
        fs::remove_all(folder_);
    }

    // Resets the Director before running the scene, so the tick count starts over. Without that a
    // replay's tick numbers could not be compared with those of the recording.
    static void startGame(std::vector<std::string>& log) {
        auto scene = engine::Scene::create();
        scene->addChild(std::make_unique<InputLog>(log));
        engine::Director::instance().reset();
        engine::Director::instance().runWithScene(std::move(scene));
    }
    // Ticks go through the recorder and not straight to the Director, because the recorder feeds
    // the waiting input and counts the idle ticks it writes as waits.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) recorder_.tick();
    }
    // Finishes the recording before reading it, so the closing wait is in the file; call it after
    // the last tick of a test. Blank lines and # lines are dropped, which leaves the commands.
    std::vector<std::string> scriptLines() {
        recorder_.finish();
        std::istringstream in(apptest::readWhole(folder_ / "session.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') lines.push_back(line);
        return lines;
    }
    // Plays the recording again on a fresh game: the touches it gives.
    std::vector<std::string> replayed() {
        ScriptParseResult script;
        EXPECT_TRUE(loadScript((folder_ / "session.txt").string(), script, error_)) << error_;
        std::vector<std::string> log;
        startGame(log);
        ScriptHooks hooks;
        // The recordings played back here hold host lines of these two kinds. The stubs accept
        // them and do nothing, which is enough because the log compares input alone.
        for (const char* answer : {"game-service", "picture"})
            hooks.host[answer] = [](const std::vector<std::string>&, std::string&) { return true; };
        EXPECT_EQ(runScript(script.lines, hooks, error_), 0) << error_;
        return log;
    }

    fs::path folder_;
    std::string error_;
    std::vector<std::string> played_;
    GameAnswers game_;
    // Declared after game_ because it is built on it: members are constructed in this order and
    // destroyed in reverse, so the game's side outlives the recorder.
    SessionRecorder recorder_{game_};
};

TEST_F(SessionRecorderTest, InputWaitsForATickOfItsOwnAndMovesKeepTheirLatestPoint) {
    ticks(5);
    recorder_.touch(TouchPhase::Began, {100, 300});
    recorder_.touch(TouchPhase::Moved, {101, 299});
    recorder_.touch(TouchPhase::Moved, {102, 298});  // the game only sees this one
    recorder_.touch(TouchPhase::Ended, {102, 298});
    recorder_.backKey();
    // These two ticks deliver the press and the move. The release and the back key are still
    // waiting when the wheel and the cancel join the queue behind them.
    ticks(2);
    recorder_.scrollWheel({20, 40}, {0, -1});
    recorder_.touch(TouchPhase::Cancelled, {5, 6});
    ticks(10);
    EXPECT_THAT(played_, ElementsAre("6 began 100,300", "7 moved 102,298", "8 ended 102,298",
                                     "9 back 0,0", "10 wheel -1 20,40", "11 cancelled 5,6"));
    // The script counts y from the other edge of a 320 high screen, so 300 becomes 20 and 40
    // becomes 280. Each input command takes a tick itself, and the waits are the idle ticks: 5
    // before, 6 inputs, 6 after, which makes the 17 ticks run.
    EXPECT_THAT(scriptLines(),
                ElementsAre("clock 1700000000", "host game-service on", "display-scale 1", "wait 5",
                            "down 100 20", "move 102 22", "up 102 22", "back", "wheel 20 280 0 -1",
                            "cancel 5 314", "wait 6"));
    EXPECT_EQ(replayed(), played_);
}

TEST_F(SessionRecorderTest, AnAnswerGivenInsideATickReachesTheGameRightAfterIt) {
    // The host answers while the game asks, inside a tick (the local leaderboard does).
    struct Asking : engine::Layer {
        explicit Asking(SessionRecorder& r) {
            // Answers in the third tick, while the Director is still inside it; this is the moment
            // at which the recorder has to hold an answer back.
            schedule("ask", [&r, this](float) {
                if (++ticks == 3) r.playerInfo("Sir  Lancelot #1", 5);
            });
        }
        int ticks = 0;
    };
    engine::Director::instance().runningScene()->addChild(std::make_unique<Asking>(recorder_));
    ticks(4);
    // Between ticks (an overlay's answer) it goes at once.
    recorder_.scanned(8801234567890);
    recorder_.purchaseFailed();
    ticks(1);
    // The double space comes out single and the # as _, in what the game gets and in the file
    // alike, so a replay hands over the same name.
    EXPECT_THAT(game_.lines,
                ElementsAre("me Sir Lancelot _1 5 after tick 3", "scan 8801234567890 after tick 4",
                            "purchase-fail after tick 4"));
    // Host lines take no tick, so the waits add up to the five ticks run: 3 up to the held answer,
    // 1 up to the overlay's two, 1 after them.
    EXPECT_THAT(scriptLines(),
                ElementsAre("clock 1700000000", "host game-service on", "display-scale 1", "wait 3",
                            "host me Sir Lancelot _1 5", "wait 1", "host scan 8801234567890",
                            "host purchase-fail", "wait 1"));
}

TEST_F(SessionRecorderTest, ACardGivenInsideATickIsAnsweredByItsCodeAndReachesTheGameAfter) {
    // The duel search reads a dropped card while the game asks, inside a tick.
    struct Asking : engine::Layer {
        Asking(SessionRecorder& r, std::vector<bool>& taken) {
            schedule("ask", [&r, &taken, this](float) {
                // Answers in the second tick alone. The results go into a vector so the test can
                // tell them apart from what later reaches the game.
                if (++ticks != 2) return;
                taken.push_back(r.duelCard(1000010000400, "Ari", 3));      // reads cleanly
                taken.push_back(r.duelCard(999999999999999999, "Bo", 7));  // damaged
                r.duelCardRefused();
            });
        }
        int ticks = 0;
    };
    std::vector<bool> taken;
    engine::Director::instance().runningScene()->addChild(
        std::make_unique<Asking>(recorder_, taken));
    ticks(3);
    recorder_.duelCard(1000010000400, "Ari  Lee", 3);  // typed on the overlay: at once
    // The verdict comes back inside the tick, before the game has been handed the card. The card
    // judged false is still passed on and written, as the next two checks show.
    EXPECT_THAT(taken, ElementsAre(true, false));
    EXPECT_THAT(game_.lines, ElementsAre("card 1000010000400 Ari 3 after tick 2",
                                         "card 999999999999999999 Bo 7 after tick 2",
                                         "card-refused after tick 2",
                                         "card 1000010000400 Ari Lee 3 after tick 3"));
    EXPECT_THAT(scriptLines(),
                ElementsAre("clock 1700000000", "host game-service on", "display-scale 1", "wait 2",
                            "host card 1000010000400 Ari 3", "host card 999999999999999999 Bo 7",
                            "host card-refused", "wait 1", "host card 1000010000400 Ari Lee 3"));
}

TEST_F(SessionRecorderTest, APictureWithdrawnBetweenTicksIsWrittenAndOneTakenInATickIsNot) {
    struct Taking : engine::Layer {
        Taking() {
            schedule("take", [this](float) {
                // The third tick is the first one after b.png is offered, so this takes b.png;
                // a.png was withdrawn before it.
                if (++ticks == 3) host::TakeScanPicture();  // the hub's scan reads it
            });
        }
        int ticks = 0;
    };
    engine::Director::instance().runningScene()->addChild(std::make_unique<Taking>());
    recorder_.offerScanPicture("/tmp/a.png");
    ticks(1);
    host::WithdrawScanPicture();  // the window moved on to another scene
    ticks(1);
    recorder_.offerScanPicture("/tmp/b.png");
    ticks(3);
    EXPECT_FALSE(host::ScanPictureOffered());
    // The withdrawal came from outside the game, so a replay can know of it just from a line. The
    // taking is the game's own act inside a tick and happens again when the replay runs that tick,
    // so it gets none.
    EXPECT_THAT(
        scriptLines(),
        ElementsAre("clock 1700000000", "host game-service on", "display-scale 1", "host picture",
                    "wait 1", "host picture-withdrawn", "wait 1", "host picture", "wait 3"));
}

TEST_F(SessionRecorderTest, TouchPointsLieOnAGridTheScriptCarriesExactly) {
    // Fractions that binary or short decimals cannot hold exactly, points close to the edges, and
    // one outside the 320 high screen.
    const engine::Vec2 points[] = {{100.3f, 50.7f},
                                   {0.001f, 319.999f},
                                   {567.99f, 0.5f},
                                   {-3.2f, 400.1f},
                                   {1.0f / 3, 2.0f / 3}};
    for (engine::Vec2 p : points) {
        const engine::Vec2 fed = recordablePoint(p);
        // 1/128 is half a step of a grid of 64ths, the furthest that rounding to the nearest grid
        // point can move a coordinate.
        EXPECT_NEAR(fed.x, p.x, 1.0 / 128);
        EXPECT_NEAR(fed.y, p.y, 1.0 / 128);
        recorder_.touch(TouchPhase::Began, p);
        recorder_.touch(TouchPhase::Ended, p);
    }
    // Five presses and five releases take one tick each, ten in all; twelve leaves two to spare.
    ticks(12);
    ASSERT_EQ(played_.size(), 10u);
    EXPECT_EQ(replayed(), played_) << "the replay touches the very same points";
}

TEST_F(SessionRecorderTest, AwayFromTheGameNoTickRunsAndADroppedPictureIsWrittenDown) {
    ticks(2);
    recorder_.touch(TouchPhase::Began, {10, 10});
    // The press has not been fed yet. It stays queued over the trip to the background and arrives
    // in tick 3, so its line stands after "foreground".
    recorder_.enteringBackground();
    recorder_.enteringForeground();  // the clock was fixed: it does not jump
    ticks(1);
    EXPECT_TRUE(recorder_.offerScanPicture("/tmp/code.png"));
    EXPECT_EQ(host::TakeScanPicture(), "/tmp/code.png") << "offered to the hub as it is";
    // No wait follows the down, which takes the third tick itself. The picture's line carries no
    // path.
    EXPECT_THAT(scriptLines(),
                ElementsAre("clock 1700000000", "host game-service on", "display-scale 1", "wait 2",
                            "background", "foreground", "down 10 310", "host picture"));
    EXPECT_EQ(replayed(), played_);
    host::WithdrawScanPicture();  // the replay's, which no hub took
}

// Stands outside the fixture, whose SetUp would fix the clock before the recorder starts.
TEST(SessionRecorderStart, WithoutAFixedClockTheRecordingStartsAtTheCurrentTime) {
    const fs::path folder = testsupport::makeTestFolder("gw-recorder-clock");
    engine::Director::instance().reset();
    auto& clock = engine::WallClock::instance();
    clock.useSystemTime();
    GameAnswers game;
    SessionRecorder recorder(game);
    std::string error;
    ASSERT_TRUE(recorder.open((folder / "s.txt").string(), error)) << error;
    const int64_t before = clock.now();
    recorder.start();
    EXPECT_TRUE(clock.isFixed()) << "the clock then follows the ticks, as the replay's does";
    const int64_t start = clock.now();
    EXPECT_GE(start, before);
    // Real time runs on between the two readings, so up to two seconds of difference are allowed.
    EXPECT_LE(start, before + 2);
    recorder.finish();
    // The newlines on both sides make this match a whole line and not part of a longer one.
    EXPECT_NE(apptest::readWhole(folder / "s.txt").find("\nclock " + std::to_string(start) + "\n"),
              std::string::npos);
    // The folder no/such does not exist, so the file cannot be created. The rfind at position 0
    // asks whether the error starts with this text.
    EXPECT_FALSE(recorder.open((folder / "no" / "such" / "s.txt").string(), error));
    EXPECT_EQ(error.rfind("cannot write the recording ", 0), 0u);
    clock.useSystemTime();
    fs::remove_all(folder);
}

}  // namespace

/*
 * Tests the script language that drives the game from text: which lines the parser refuses, and
 * what the accepted lines do when played. A script goes through parse (or loadScript for a file)
 * into a list of lines, and runScript then plays that list against the shared Director, the wall
 * clock and the hooks it is handed. Input is observed through a layer that logs each event with
 * its tick number, so the tests pin timing as well as content. The Director, the wall clock and
 * the display scale are process-wide, so tests reset the Director before a run and put back the
 * clock or scale they changed.
 */
#include "app/script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/keys.h"
#include "platform/engine/layer.h"
#include "platform/engine/services.h"
#include "platform/host/recording_host.h"
#include "platform/host/scan_picture.h"
#include "state/game_state.h"

namespace {

// Feeds the parser from memory, so these tests need no file on disk; loadScript has its own test
// at the end.
ScriptParseResult parse(const std::string& text) {
    std::istringstream in(text);
    return parseScript(in);
}

// Writes each input event it hears as one string that starts with the Director's tick count, for
// example "3 began 100,300". It holds a reference to the test's vector, not a copy, because the
// scene takes ownership of the layer and the test still has to read the log afterwards. The vector
// must therefore outlive the scene.
class TouchLog : public engine::Layer {
public:
    explicit TouchLog(std::vector<std::string>& out) : out_(out) {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }
    void onTouchBegan(const engine::Touch& t) override { note("began", t); }
    void onTouchEnded(const engine::Touch& t) override { note("ended", t); }
    void onTouchCancelled(const engine::Touch& t) override { note("cancelled", t); }
    // The back key has its own callback and is logged as "back" without a key name, which lets a
    // test tell it from an ordinary key.
    void onBackKey() override {
        out_.push_back(std::to_string(engine::Director::instance().tickCount()) + " back");
    }
    void onKey(engine::Key key) override {
        out_.push_back(std::to_string(engine::Director::instance().tickCount()) + " key " +
                       engine::keyName(key));
    }
    void onScrollWheel(const engine::ScrollWheel& w) override {
        out_.push_back(std::to_string(engine::Director::instance().tickCount()) + " wheel " +
                       std::to_string(int(w.location.x)) + "," + std::to_string(int(w.location.y)) +
                       " " + std::to_string(int(w.steps.x)) + "," + std::to_string(int(w.steps.y)));
    }

private:
    // Coordinates are cut to whole numbers, so the expected strings stay free of float formatting;
    // 100.7 would be logged as 100.
    void note(const char* what, const engine::Touch& t) {
        out_.push_back(std::to_string(engine::Director::instance().tickCount()) + " " + what + " " +
                       std::to_string(int(t.location.x)) + "," + std::to_string(int(t.location.y)));
    }
    std::vector<std::string>& out_;
};

}  // namespace

TEST(ScriptParse, NamesTheFirstLineThatDoesNotRead) {
    struct Case {
        const char* text;
        int badLine;
    };
    // badLine counts from 1, and 0 means the whole text was accepted. With "wait 5\nwait -1\n" the
    // first line reads and the second does not, so 2 is expected. Some refusals depend on earlier
    // lines: "tap 1 1" is fine alone but is refused after "background". The value 1e39 is finite
    // as a double yet larger than any float, and it is refused along with nan and inf.
    const Case cases[] = {
        {"wait 5\n# a comment\n\ntap 1 2   # trailing comment\nback\n", 0},
        {"wait\n", 1},
        {"wait 5\nwait -1\n", 2},
        {"tap 1\n", 1},
        {"tap 1 x\n", 1},
        {"jump 3\n", 1},
        {"clock +60\nclock 1700000000\nclock +x\n", 3},
        {"host\n", 1},
        {"background now\n", 1},
        {"screenshot\n", 1},
        // Coordinates are finite numbers.
        {"tap nan nan\n", 1},
        {"tap inf 1\n", 1},
        {"down 1 -inf\n", 1},
        {"move 1e39 1\n", 1},
        {"tap 0.5 -3\n", 0},
        // The clock stays within 1970 to the end of the year 9999.
        {"clock +-5\n", 1},
        {"clock +\n", 1},
        {"clock -5\n", 1},
        {"clock 253402300799\nclock 0\nclock +0\n", 0},
        {"clock 253402300800\n", 1},
        {"clock +253402300800\n", 1},
        {"clock 99999999999999999999\n", 1},
        // Host answers are checked with the rest, before anything runs.
        {"wait 1\nhost nonsense 1\n", 2},
        {"host scan\n", 1},
        {"host scan 12x\n", 1},
        {"host camera-fail now\n", 1},
        {"host me Arthur\n", 1},
        {"host opponent 1 Arthur x\n", 1},
        {"host purchase 99999999999\n", 1},
        {"host scan 8801234567893\nhost camera-close\nhost me Arthur 3\n"
         "host opponent 1 Arthur 2\nhost purchase 1\nhost purchase-fail\n",
         0},
        // Names of several words; RANK and CODE stay at the ends.
        {"host me Sir Arthur 3\nhost opponent 7 The Green Knight 2\n", 0},
        {"host opponent 7 Arthur\n", 1},
        {"host game-service on\nhost game-service off\n", 0},
        {"host game-service yes\n", 1},
        {"host picture\n", 0},
        {"host picture now.png\n", 1},
        {"host picture-withdrawn\nhost card-refused\nhost card 7 Sir Bo 2\n", 0},
        {"host card-refused now\n", 1},
        {"host game-service\n", 1},
        // The lines a recorded session adds.
        {"cancel 10 20\nwheel 100 50 0 -1\ndisplay-scale 2.5\n", 0},
        {"cancel 10\n", 1},
        {"wheel 1 2 3\n", 1},
        {"wheel 1 2 3 nan\n", 1},
        {"display-scale 0\n", 1},
        {"display-scale -1\n", 1},
        {"display-scale 65\n", 1},
        {"background\nwheel 1 1 0 1\n", 2},
        {"background\ncancel 1 1\n", 2},
        // Lifecycle lines pair up, and the game takes no input while away.
        {"foreground\n", 1},
        {"background\nbackground\n", 2},
        {"background\ntap 1 1\n", 2},
        {"background\nback\n", 2},
        {"background\nwait 5\nscreenshot a.png\nforeground\ntap 1 1\n", 0},
        // Keys by the names the README lists.
        {"key SPACE\nkey P\nkey 1\nkey 2\nkey 3\nkey H\nkey S\nkey RETURN\n", 0},
        {"key UP\nkey DOWN\nkey LEFT\nkey RIGHT\nkey PAGEUP\nkey PAGEDOWN\n", 0},
        {"key ESCAPE\nkey CTRL+Q\n", 0},
        {"key\n", 1},
        {"key SPACE SPACE\n", 1},
        {"key space\n", 1},
        {"key 4\n", 1},
        {"key F11\n", 1},
        {"background\nkey SPACE\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptParseResult r = parse(c.text);
        EXPECT_EQ(r.badLine, c.badLine);
        // For a refused script the message must begin with the line number, since rfind with
        // position 0 matches only at the start. The list must also be empty, even when good lines
        // came before the bad one, so a caller cannot play half a script by mistake.
        if (c.badLine) {
            EXPECT_EQ(r.error.rfind("line " + std::to_string(c.badLine) + ": ", 0), 0u) << r.error;
            EXPECT_TRUE(r.lines.empty()) << "a refused script plays none of its lines";
        }
    }
}

TEST(ScriptRun, TapsArriveInViewCoordinatesOnConsecutiveTicks) {
    auto& director = engine::Director::instance();
    // Tick numbers count from this reset, so the expected values do not depend on which tests ran
    // earlier.
    director.reset();
    std::vector<std::string> touches;
    auto scene = engine::Scene::create();
    scene->addChild(std::make_unique<TouchLog>(touches));
    director.runWithScene(std::move(scene));

    std::string error;
    ScriptParseResult r = parse("wait 2\ntap 100 20\n");
    ASSERT_EQ(r.badLine, 0);
    EXPECT_EQ(runScript(r.lines, {}, error), 0);
    // "wait 2" uses ticks 1 and 2, so the touch begins on tick 3 and ends on tick 4. Script y runs
    // down from the top while the view's y runs up from the bottom of a 320-high view: 320 - 20 =
    // 300.
    EXPECT_EQ(touches, (std::vector<std::string>{"3 began 100,300", "4 ended 100,300"}));
    director.reset();
}

TEST(ScriptRun, KeysArriveOneATickEscapeIsTheBackKeyAndCtrlQEndsTheGame) {
    auto& director = engine::Director::instance();
    director.reset();
    std::vector<std::string> heard;
    auto scene = engine::Scene::create();
    scene->addChild(std::make_unique<TouchLog>(heard));
    director.runWithScene(std::move(scene));

    std::string error;
    ScriptParseResult r =
        parse("key SPACE\nwait 1\nkey 3\nkey ESCAPE\nkey PAGEDOWN\nkey CTRL+Q\nkey H\n");
    ASSERT_EQ(r.badLine, 0) << r.error;
    // Ending the game from a script counts as success: the run returns 0 although "key H" is still
    // left to play.
    EXPECT_EQ(runScript(r.lines, {}, error), 0) << error;
    // Each key takes one tick and "wait 1" takes tick 2, which puts key 3 on tick 3. ESCAPE
    // arrives through onBackKey, CTRL+Q is not passed to the layer as a key, and H is never heard
    // because the game has ended by then.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"1 key SPACE", "3 key 3", "4 back", "5 key PAGEDOWN"}));
    EXPECT_TRUE(director.hasEnded());
    director.reset();
}

TEST(ScriptParse, EveryKeyNameReadsBackAsItsKey) {
    // The loop walks the enum by number, so it relies on Space being the first key, PageDown the
    // last and the values between them having no gaps. A key added outside that range would go
    // unchecked here.
    for (int k = int(engine::Key::Space); k <= int(engine::Key::PageDown); ++k) {
        const auto key = engine::Key(k);
        SCOPED_TRACE(engine::keyName(key));
        EXPECT_EQ(engine::keyNamed(engine::keyName(key)), key);
    }
    EXPECT_EQ(engine::keyNamed("F11"), std::nullopt);
}

TEST(ScriptRun, CancelWheelAndDisplayScaleLinesReachTheGame) {
    auto& director = engine::Director::instance();
    director.reset();
    std::vector<std::string> touches;
    auto scene = engine::Scene::create();
    scene->addChild(std::make_unique<TouchLog>(touches));
    director.runWithScene(std::move(scene));
    // The display scale is kept outside the Director, so the old value is saved here and put back
    // at the end; otherwise later tests would start at 1.5.
    const float scaleBefore = engine::displayScale();

    std::string error;
    ScriptParseResult r = parse("cancel 100 20\nwait 1\nwheel 50 300 0 -2\ndisplay-scale 1.5\n");
    ASSERT_EQ(r.badLine, 0) << r.error;
    EXPECT_EQ(runScript(r.lines, {}, error), 0) << error;
    // The cancel takes tick 1, the wait tick 2 and the wheel tick 3. The wheel's position is
    // flipped like a touch, 320 - 300 = 20, but its steps keep their sign, so -2 stays -2.
    EXPECT_EQ(touches, (std::vector<std::string>{"1 cancelled 100,300", "3 wheel 50,20 0,-2"}));
    EXPECT_FLOAT_EQ(engine::displayScale(), 1.5f);
    engine::setDisplayScale(scaleBefore);
    director.reset();
}

TEST(ScriptRun, NamesOfSeveralWordsTheGameServiceAndDroppedPicturesReachTheHost) {
    engine::Director::instance().reset();
    host::RecordingHost host;
    ScriptHooks hooks;
    // The hooks act on this host object, so an answer given in one run is still in force when the
    // host is asked directly after it. The same hooks serve each of the runs below.
    addRecordingHostAnswers(hooks, host);
    std::string error;
    ScriptParseResult r = parse("host game-service on\n");
    ASSERT_EQ(runScript(r.lines, hooks, error), 0) << error;
    // The signature strings follow JNI notation: "()Z" takes nothing and returns a boolean, "()V"
    // takes nothing and returns nothing.
    EXPECT_TRUE(host.callBool("c", "isGPGSupported", "()Z", {}));
    r = parse("host game-service off\n");
    ASSERT_EQ(runScript(r.lines, hooks, error), 0) << error;
    EXPECT_FALSE(host.callBool("c", "isGPGSupported", "()Z", {}));

    // A picture dropped on the game is offered, and the host's camera takes it.
    r = parse("host picture\n");
    ASSERT_EQ(runScript(r.lines, hooks, error), 0) << error;
    EXPECT_TRUE(host::ScanPictureOffered());
    host.callVoid("c", "TakeCamera", "()V", {});
    EXPECT_FALSE(host::ScanPictureOffered()) << "none is left over for a later scan";
    // The duel search takes a card's picture; one the window withdrew is gone.
    r = parse("host picture\n");
    ASSERT_EQ(runScript(r.lines, hooks, error), 0) << error;
    host.callVoid("c", "PvpDataLoad", "()V", {});
    EXPECT_FALSE(host::ScanPictureOffered());
    r = parse("host picture\nhost picture-withdrawn\n");
    ASSERT_EQ(runScript(r.lines, hooks, error), 0) << error;
    EXPECT_FALSE(host::ScanPictureOffered());

    // The opponent line is answered through the game state, not the recording host, so its hooks
    // are added to the same set before that line is played.
    addStateHostAnswers(hooks);
    r = parse("host opponent 7 The  Green Knight 2\n");
    ASSERT_EQ(runScript(r.lines, hooks, error), 0) << error;
    // The first word after "opponent" is the code and the last is the rank; what lies between is
    // the name. It is put together again from its words, so the double space in the script becomes
    // a single one.
    EXPECT_EQ(_andpvpyourname, "The Green Knight");
    EXPECT_EQ(_andpvpyourrank, 2);
}

TEST(ScriptParse, TheClockAndServiceLinesAtTheTopSetUpTheLaunch) {
    struct Case {
        const char* text;
        size_t setUp;
    };
    // setUp is the length of the unbroken run of set-up lines at the start. In the first case two
    // clock lines and the game-service line give 3, and "wait 1" ends the run, so the later clock
    // line is not counted. Comments do not count as lines. A relative "clock +5" does not qualify
    // and also stops the count, even with an absolute clock line right after it.
    const Case cases[] = {
        {"clock 1000\nhost game-service on\nclock 2000\nwait 1\nclock 3000\n", 3},
        {"# a comment first\nclock 1000\ntap 1 1\n", 1},
        {"clock +5\nclock 1000\n", 0},
        {"host scan 1\nclock 1000\n", 0},
        {"wait 1\n", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptParseResult r = parse(c.text);
        ASSERT_EQ(r.badLine, 0) << r.error;
        EXPECT_EQ(launchSetUpLines(r.lines), c.setUp);
    }
}

TEST(ScriptRun, ClockLinesSetAndMoveTheWallClock) {
    engine::Director::instance().reset();
    auto& clock = engine::WallClock::instance();
    std::string error;
    ScriptParseResult r = parse("clock 1000\nwait 120\nclock +30\n");
    ASSERT_EQ(runScript(r.lines, {}, error), 0);
    // The wall clock advances with the ticks at 60 to the second, so 120 ticks add 2 seconds to
    // 1000 before the last line adds 30.
    EXPECT_EQ(clock.now(), 1000 + 2 + 30);
    clock.useSystemTime();
}

TEST(ScriptRun, LinesNeedingAMissingHookFailWithTheirLineNumber) {
    engine::Director::instance().reset();
    std::string error;
    ScriptParseResult r = parse("wait 1\nscreenshot out.png\n");
    // A screenshot line parses without a renderer, because the parser knows nothing of the hooks;
    // the lack shows only when the line is played. The run then returns 2, and the message carries
    // the number of the script line.
    EXPECT_EQ(runScript(r.lines, {}, error), 2);
    EXPECT_EQ(error, "line 2: no renderer");

    // A host answer the runner was given no hook for.
    r = parse("host camera-fail\n");
    ASSERT_EQ(r.badLine, 0);
    EXPECT_EQ(runScript(r.lines, {}, error), 2);
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u);
}

TEST(ScriptRun, LifecycleLinesCallTheApplicationHooks) {
    engine::Director::instance().reset();
    std::vector<std::string> calls;
    ScriptHooks hooks;
    // Both hooks append to one list, so the check below covers their order as well as the fact
    // that each was called once.
    hooks.background = [&] { calls.push_back("background"); };
    hooks.foreground = [&] { calls.push_back("foreground"); };
    std::string error;
    ScriptParseResult r = parse("background\nforeground\n");
    ASSERT_EQ(runScript(r.lines, hooks, error), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"background", "foreground"}));
}

TEST(ScriptRun, NoTickRunsBetweenBackgroundAndForeground) {
    auto& director = engine::Director::instance();
    director.reset();
    auto& clock = engine::WallClock::instance();
    // A fixed start makes the final time exact; the clock still moves with the ticks from there.
    clock.setFixed(5000);
    std::vector<std::string> touches;
    auto scene = engine::Scene::create();
    scene->addChild(std::make_unique<TouchLog>(touches));
    director.runWithScene(std::move(scene));
    std::string error;
    ScriptParseResult r = parse("wait 60\nbackground\nwait 600\nforeground\nwait 60\ntap 1 1\n");
    ASSERT_EQ(r.badLine, 0) << r.error;
    // No hooks are given, yet the run succeeds: unlike a screenshot, the background and foreground
    // lines do not need theirs.
    ASSERT_EQ(runScript(r.lines, {}, error), 0) << error;
    // The 600 ticks waited in the background are not run: 60 before, 60 after and 2 for the tap
    // make 122. That is 2 whole seconds on the clock, the last two ticks being too few for a
    // third. The tap's y of 319 is 320 - 1.
    EXPECT_EQ(director.tickCount(), 122);
    EXPECT_EQ(clock.now(), 5000 + 2) << "the clock moves with the ticks only";
    EXPECT_EQ(touches, (std::vector<std::string>{"121 began 1,319", "122 ended 1,319"}));
    clock.useSystemTime();
    director.reset();
}

TEST(ScriptRun, AClockMovedPastTheYear9999StopsTheRun) {
    engine::Director::instance().reset();
    auto& clock = engine::WallClock::instance();
    std::string error;
    ScriptParseResult r = parse("clock 253402300000\nclock +799\nclock +1\nwait 1\n");
    // Each line is within range on its own, so parsing accepts the script; only the running total
    // can go past the limit.
    ASSERT_EQ(r.badLine, 0) << r.error;
    EXPECT_EQ(runScript(r.lines, {}, error), 2);
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    EXPECT_EQ(clock.now(), 253402300799);
    clock.useSystemTime();
}

TEST(ScriptLoad, RefusesAFolderAndAFileThatIsNotThere) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("gw-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ScriptParseResult r;
    std::string error;
    // A folder needs its own check because on Linux it can be opened like a file and only fails on
    // reading, which could pass for an empty script.
    EXPECT_FALSE(loadScript(folder.string(), r, error));
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
    EXPECT_FALSE(loadScript((folder / "none.txt").string(), r, error));
    EXPECT_EQ(error.rfind("cannot read the script ", 0), 0u) << error;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before loadScript opens it. The blank second line still counts, which makes the bad line
    // number 3.
    std::ofstream(folder / "bad.txt") << "wait 1\n\nhost scan many\n";
    EXPECT_FALSE(loadScript((folder / "bad.txt").string(), r, error));
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    std::ofstream(folder / "good.txt") << "wait 1\nback\n";
    EXPECT_TRUE(loadScript((folder / "good.txt").string(), r, error)) << error;
    // The same result object went through the failed loads above, so a count of exactly 2 also
    // shows that nothing from them was left in it.
    EXPECT_EQ(r.lines.size(), 2u);
    std::filesystem::remove_all(folder);
}

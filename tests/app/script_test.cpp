#include "app/script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/layer.h"

namespace {

ScriptParseResult parse(const std::string& text) {
    std::istringstream in(text);
    return parseScript(in);
}

class TouchLog : public engine::Layer {
public:
    explicit TouchLog(std::vector<std::string>& out) : out_(out) { setTouchEnabled(true); }
    void onTouchBegan(const engine::Touch& t) override { note("began", t); }
    void onTouchEnded(const engine::Touch& t) override { note("ended", t); }

private:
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptParseResult r = parse(c.text);
        EXPECT_EQ(r.badLine, c.badLine);
        if (c.badLine) {
            EXPECT_NE(r.error.find("line " + std::to_string(c.badLine)), std::string::npos);
        }
    }
}

TEST(ScriptRun, TapsArriveInViewCoordinatesOnConsecutiveTicks) {
    auto& director = engine::Director::instance();
    director.reset();
    std::vector<std::string> touches;
    auto scene = engine::Scene::create();
    scene->addChild(std::make_unique<TouchLog>(touches));
    director.runWithScene(std::move(scene));

    std::string error;
    ScriptParseResult r = parse("wait 2\ntap 100 20\n");
    ASSERT_EQ(r.badLine, 0);
    EXPECT_EQ(runScript(r.lines, {}, error), 0);
    EXPECT_EQ(touches, (std::vector<std::string>{"3 began 100,300", "4 ended 100,300"}));
    director.reset();
}

TEST(ScriptRun, ClockLinesSetAndMoveTheWallClock) {
    engine::Director::instance().reset();
    auto& clock = engine::WallClock::instance();
    std::string error;
    ScriptParseResult r = parse("clock 1000\nwait 120\nclock +30\n");
    ASSERT_EQ(runScript(r.lines, {}, error), 0);
    EXPECT_EQ(clock.now(), 1000 + 2 + 30);
    clock.useSystemTime();
}

TEST(ScriptRun, LinesNeedingAMissingHookFailWithTheirLineNumber) {
    engine::Director::instance().reset();
    std::string error;
    ScriptParseResult r = parse("wait 1\nscreenshot out.png\n");
    EXPECT_EQ(runScript(r.lines, {}, error), 2);
    EXPECT_EQ(error, "line 2: no renderer");

    r = parse("host nonsense 1\n");
    EXPECT_EQ(runScript(r.lines, {}, error), 2);
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u);
}

TEST(ScriptRun, LifecycleLinesCallTheApplicationHooks) {
    engine::Director::instance().reset();
    std::vector<std::string> calls;
    ScriptHooks hooks;
    hooks.background = [&] { calls.push_back("background"); };
    hooks.foreground = [&] { calls.push_back("foreground"); };
    std::string error;
    ScriptParseResult r = parse("background\nforeground\n");
    ASSERT_EQ(runScript(r.lines, hooks, error), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"background", "foreground"}));
}

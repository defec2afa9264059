#include "app/script.h"

#include <charconv>
#include <sstream>

#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/headless/headless_loop.h"

namespace {

bool readInt64(const std::string& word, int64_t& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool readFloat(const std::string& word, float& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// How many words each verb takes (−1: checked by its own rule).
int expectedWords(const std::string& verb) {
    if (verb == "wait" || verb == "clock" || verb == "screenshot") return 1;
    if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") return 2;
    if (verb == "back" || verb == "background" || verb == "foreground") return 0;
    if (verb == "host") return -1;
    return -2;
}

std::string checkLine(const ScriptLine& line) {
    int expected = expectedWords(line.verb);
    if (expected == -2) return "unknown command '" + line.verb + "'";
    if (expected == -1) return line.words.empty() ? "host needs an answer" : "";
    if (int(line.words.size()) != expected)
        return line.verb + " takes " + std::to_string(expected) + " value(s)";
    if (line.verb == "wait") {
        int64_t n;
        if (!readInt64(line.words[0], n) || n < 0 || n > 100'000'000)
            return "wait needs a tick count";
    } else if (line.verb == "clock") {
        std::string w = line.words[0];
        int64_t n;
        if (!readInt64(w[0] == '+' ? w.substr(1) : w, n)) return "clock needs +SECONDS or EPOCH";
    } else if (expected == 2) {
        float x, y;
        if (!readFloat(line.words[0], x) || !readFloat(line.words[1], y))
            return line.verb + " needs X Y";
    }
    return "";
}

engine::Vec2 designToView(float x, float y) {
    return {x, engine::kDesignHeight - y};
}

}  // namespace

ScriptParseResult parseScript(std::istream& in) {
    ScriptParseResult result;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        ScriptLine line;
        line.number = number;
        if (!(words >> line.verb)) continue;
        for (std::string w; words >> w;) line.words.push_back(w);
        if (std::string problem = checkLine(line); !problem.empty()) {
            result.badLine = number;
            result.error = "line " + std::to_string(number) + ": " + problem;
            return result;
        }
        result.lines.push_back(std::move(line));
    }
    return result;
}

int runScript(const std::vector<ScriptLine>& lines, const ScriptHooks& hooks, std::string& error) {
    auto& director = engine::Director::instance();
    auto fail = [&](const ScriptLine& line, const std::string& why) {
        error = "line " + std::to_string(line.number) + ": " + why;
        return 2;
    };
    for (const ScriptLine& line : lines) {
        if (director.hasEnded()) break;
        const auto& w = line.words;
        if (line.verb == "wait") {
            int64_t n = 0;
            readInt64(w[0], n);
            headless::runTicks(n);
        } else if (line.verb == "tap") {
            float x = std::stof(w[0]), y = std::stof(w[1]);
            director.queueTouch(engine::TouchPhase::Began, designToView(x, y));
            headless::runTicks(1);
            director.queueTouch(engine::TouchPhase::Ended, designToView(x, y));
            headless::runTicks(1);
        } else if (line.verb == "down" || line.verb == "move" || line.verb == "up") {
            auto phase = line.verb == "down"   ? engine::TouchPhase::Began
                         : line.verb == "move" ? engine::TouchPhase::Moved
                                               : engine::TouchPhase::Ended;
            director.queueTouch(phase, designToView(std::stof(w[0]), std::stof(w[1])));
            headless::runTicks(1);
        } else if (line.verb == "back") {
            director.queueBackKey();
            headless::runTicks(1);
        } else if (line.verb == "clock") {
            auto& clock = engine::WallClock::instance();
            int64_t n = 0;
            if (w[0][0] == '+') {
                readInt64(w[0].substr(1), n);
                clock.advanceSeconds(n);
            } else {
                readInt64(w[0], n);
                clock.setFixed(n);
            }
        } else if (line.verb == "background") {
            if (hooks.background) hooks.background();
        } else if (line.verb == "foreground") {
            if (hooks.foreground) hooks.foreground();
        } else if (line.verb == "screenshot") {
            std::string why = "no renderer";
            if (!hooks.screenshot || !hooks.screenshot(w[0], why)) return fail(line, why);
        } else if (line.verb == "host") {
            auto it = hooks.host.find(w[0]);
            if (it == hooks.host.end()) return fail(line, "unknown host answer '" + w[0] + "'");
            std::string why;
            if (!it->second(std::vector<std::string>(w.begin() + 1, w.end()), why))
                return fail(line, why);
        }
    }
    return 0;
}

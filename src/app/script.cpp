/*
 * Turns a text script into a run of the game without a window. loadScript reads the file whole and
 * hands it to parseScript, which splits each line into a verb and words and has checkLine test
 * them. runScript reads the same words again without testing them, so lines that did not come
 * through parseScript break its assumptions. It queues input on the director and runs the ticks,
 * moves the wall clock, and calls the hooks for pictures, lifecycle changes and host answers.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_words.h"
#include "app/echo_word.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/keys.h"
#include "platform/engine/services.h"
#include "platform/headless/headless_loop.h"
#include "platform/store/output_file.h"

namespace {

// Limits a single wait line, not the script: two lines of 100000000 both pass, one of 100000001 is
// refused.
constexpr int64_t kMostTicksPerWait = 100'000'000;
constexpr float kLargestDisplayScale = 64;
// Far more than a recorded session needs. Each line costs a few hundred bytes once parsed,
// so the bound on the file bounds the memory too.
constexpr size_t kLargestScriptBytes = 8u << 20;

// A design coordinate: a plain finite decimal (no nan, no inf).
bool readCoordinate(const std::string& word, float& out) {
    // Both branches need the parse to stop exactly here, so "12px" is refused although 12 was
    // read. `out` may already be overwritten by then; it counts only after a true result.
    const char* end = word.data() + word.size();
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library has no floating-point from_chars; strtof reads the
    // same decimals once the forms from_chars refuses (a sign of "+", blanks, hex) are out.
    if (word.empty() || word.find_first_of("+xX \t") != std::string::npos) return false;
    char* stop = nullptr;
    out = std::strtof(word.c_str(), &stop);
    return stop == end && std::isfinite(out);
#else
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return !word.empty() && ec == std::errc() && ptr == end && std::isfinite(out);
#endif
}

// "+S": seconds forward, digits only after the plus.
bool readAdvance(const std::string& word, int64_t& seconds) {
    // The digit test keeps a second sign from reaching ReadInt64, as in "+-5". S is bounded on its
    // own here; whether it fits after the current time is checked in runScript.
    if (word.size() < 2 || word[0] != '+' || word[1] < '0' || word[1] > '9') return false;
    return ReadInt64(word.substr(1), seconds) && seconds <= kLatestEpoch;
}

// How many words each verb takes (−1: checked by its own rule, −2: no such verb).
int expectedWords(const std::string& verb) {
    // A new verb needs its count here and a branch in runScript, which passes over a verb it does
    // not know without an error.
    if (verb == "wait" || verb == "clock" || verb == "screenshot" || verb == "display-scale" ||
        verb == "key")
        return 1;
    if (verb == "tap" || verb == "down" || verb == "move" || verb == "up" || verb == "cancel")
        return 2;
    if (verb == "wheel") return 4;
    if (verb == "back" || verb == "background" || verb == "foreground") return 0;
    if (verb == "host") return -1;
    return -2;
}

// These verbs are refused while the game is in the background. The others, such as wait and clock,
// stay allowed there.
bool isInput(const std::string& verb) {
    return verb == "tap" || verb == "down" || verb == "move" || verb == "up" || verb == "cancel" ||
           verb == "wheel" || verb == "back" || verb == "key";
}

// The keys a script may press: the game's own, Escape (the back key) and Ctrl+Q (the end of
// the game, as when the window is closed).
constexpr const char* kEscape = "ESCAPE";
constexpr const char* kQuit = "CTRL+Q";

// Empty means the key is good. runScript handles Escape and Ctrl+Q before it dereferences
// keyNamed, so those two may be unknown to it; any other accepted name must be known, or that
// dereference has nothing to read.
std::string checkKey(const std::string& name) {
    if (name == kEscape || name == kQuit || engine::keyNamed(name)) return "";
    if (name == "F11") return "F11 changes the desktop window; a headless run has none";
    return "key needs ESCAPE, CTRL+Q, SPACE, P, 1, 2, 3, H, S, RETURN, UP, DOWN, LEFT, RIGHT, "
           "PAGEUP or PAGEDOWN, not " +
           EchoWord(name);
}

std::string checkHostLine(const ScriptLine& line) {
    if (line.words.empty()) return "host needs an answer";
    // The first form with this name decides, and its check sees just the words after the name:
    // `host scan 5` hands it "5" alone.
    for (const HostAnswerForm& form : hostAnswerForms()) {
        if (line.words[0] != form.name) continue;
        std::string problem = form.check({line.words.begin() + 1, line.words.end()});
        if (problem.empty()) return "";
        return problem + " (usage: host " + form.usage + ")";
    }
    return "unknown host answer '" + EchoWord(line.words[0]) + "'";
}

// `inBackground` follows the lifecycle lines, which the file fixes in advance.
std::string checkLine(const ScriptLine& line, bool& inBackground) {
    int expected = expectedWords(line.verb);
    if (expected == -2) return "unknown command '" + EchoWord(line.verb) + "'";
    if (expected == -1) return checkHostLine(line);
    // The count is settled before the branches below index the words. Words split at blanks are
    // also never empty, so the first character of one can be read.
    if (int(line.words.size()) != expected)
        return line.verb + " takes " + std::to_string(expected) + " value(s)";
    if (line.verb == "wait") {
        int64_t n;
        if (!ReadInt64(line.words[0], n) || n < 0 || n > kMostTicksPerWait)
            return "wait needs a tick count from 0 to " + std::to_string(kMostTicksPerWait);
    } else if (line.verb == "clock") {
        const std::string& w = line.words[0];
        int64_t n;
        // A leading plus picks the relative form: "+60" goes to readAdvance, "60" to ReadEpoch.
        if (!(w[0] == '+' ? readAdvance(w, n) : ReadEpoch(w, n)))
            return "clock needs +SECONDS or an EPOCH from 0 to 253402300799 (the end of the "
                   "year 9999), not " +
                   EchoWord(w);
    } else if (expected == 2) {
        // The verbs with two words are the five touch ones, so one check of the pair serves them
        // all.
        float x, y;
        if (!readCoordinate(line.words[0], x) || !readCoordinate(line.words[1], y))
            return line.verb + " needs X Y, two finite numbers";
    } else if (line.verb == "display-scale") {
        float scale;
        if (!readCoordinate(line.words[0], scale) || scale <= 0 || scale > kLargestDisplayScale)
            return "display-scale needs the pixels per design point, above 0 and at most " +
                   std::to_string(int(kLargestDisplayScale));
    } else if (line.verb == "key") {
        if (std::string problem = checkKey(line.words[0]); !problem.empty()) return problem;
    } else if (line.verb == "wheel") {
        for (const std::string& word : line.words) {
            float value;
            if (!readCoordinate(word, value))
                return "wheel needs X Y STEPS_X STEPS_Y, four finite numbers";
        }
    }
    // Input lines in runScript run a tick without looking at the background flag, so this refusal
    // is what keeps ticks from running there. `wait` may pass because runScript skips its ticks
    // itself.
    if (isInput(line.verb) && inBackground)
        return line.verb + " while the game is in the background (foreground first)";
    // The flag changes only after the other checks have passed, and the two verbs must alternate.
    // A script may still end while in the background.
    if (line.verb == "background") {
        if (inBackground) return "background while already in the background";
        inBackground = true;
    } else if (line.verb == "foreground") {
        if (!inBackground) return "foreground without background";
        inBackground = false;
    }
    return "";
}

// The touch point of a checked "X Y" pair, in view coordinates (origin top-left).
engine::Vec2 touchPoint(const std::vector<std::string>& words) {
    // Needs words that checkLine accepted, since failed reads are ignored. Script y counts from
    // the bottom, so 0 becomes kDesignHeight and kDesignHeight becomes 0. Words past the second
    // are left alone, which lets `wheel` pass all four of its own.
    float x = 0, y = 0;
    readCoordinate(words[0], x);
    readCoordinate(words[1], y);
    return {x, engine::kDesignHeight - y};
}

}  // namespace

ScriptParseResult parseScript(std::istream& in) {
    ScriptParseResult result;
    std::string text;
    int number = 0;
    bool inBackground = false;
    while (std::getline(in, text)) {
        ++number;
        // Everything from '#' on is dropped before splitting, so no word can hold one, a
        // screenshot's file name included. Lines left blank are skipped but still counted, which
        // keeps `number` equal to the line an editor shows.
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        ScriptLine line;
        line.number = number;
        if (!(words >> line.verb)) continue;
        for (std::string w; words >> w;) line.words.push_back(w);
        if (std::string problem = checkLine(line, inBackground); !problem.empty()) {
            // The lines accepted so far are dropped too, so a caller cannot play the part before
            // the error.
            result.badLine = number;
            result.error = "line " + std::to_string(number) + ": " + problem;
            result.lines.clear();
            return result;
        }
        result.lines.push_back(std::move(line));
    }
    return result;
}

bool loadScript(const std::string& path, ScriptParseResult& out, std::string& error) {
    std::error_code ec;
    // The error-code overload does not throw for a path it cannot look up; it yields false, and
    // readRegularFile below then gives the reason.
    if (std::filesystem::is_directory(path, ec)) {
        error = "the script " + EchoWord(path) + " is a folder, not a file";
        return false;
    }
    // Read whole and checked before it plays, so its size is bounded: a FIFO or a device is
    // refused rather than waited on.
    std::string text, why;
    if (!storage::readRegularFile(path, kLargestScriptBytes, text, why)) {
        error = "cannot read the script " + EchoWord(path) + " (" + why + ")";
        return false;
    }
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in, the mark would stick to the first word, and an opening `wait 1` would be an unknown
    // command.
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    std::istringstream in(std::move(text));
    // `out` is filled even when a line is bad: it then has no lines, and badLine holds the number.
    out = parseScript(in);
    if (out.badLine) {
        error = out.error;
        return false;
    }
    return true;
}

// Counts the leading run only: `clock 1000`, `host game-service on`, `wait 5`, `clock 2000` gives
// 2, because the wait ends the run. `clock +5` would end it as well. The result is also the index
// of the first line after the set-up.
size_t launchSetUpLines(const std::vector<ScriptLine>& lines) {
    size_t n = 0;
    for (; n < lines.size(); ++n) {
        const ScriptLine& line = lines[n];
        const bool setsTheClock = line.verb == "clock" && line.words[0][0] != '+';
        const bool namesTheService = line.verb == "host" && line.words[0] == "game-service";
        if (!setsTheClock && !namesTheService) break;
    }
    return n;
}

int runScript(const std::vector<ScriptLine>& lines, const ScriptHooks& hooks, std::string& error) {
    auto& director = engine::Director::instance();
    // Sets the message and yields 2, the result for a line that could not be carried out.
    auto fail = [&](const ScriptLine& line, const std::string& why) {
        error = "line " + std::to_string(line.number) + ": " + why;
        return 2;
    };
    bool inBackground = false;
    for (const ScriptLine& line : lines) {
        // Tested before each line, as a tick or Ctrl+Q may have ended the game. The remaining
        // lines are then skipped and the result is still 0.
        if (director.hasEnded()) break;
        const auto& w = line.words;
        if (line.verb == "wait") {
            int64_t n = 0;
            ReadInt64(w[0], n);
            if (!inBackground) headless::runTicks(n);
        } else if (line.verb == "tap") {
            // Press and release go into separate ticks, so a tap costs two ticks, the same as
            // `down` followed by `up`.
            director.queueTouch(engine::TouchPhase::Began, touchPoint(w));
            headless::runTicks(1);
            director.queueTouch(engine::TouchPhase::Ended, touchPoint(w));
            headless::runTicks(1);
        } else if (line.verb == "down" || line.verb == "move" || line.verb == "up" ||
                   line.verb == "cancel") {
            auto phase = line.verb == "down"   ? engine::TouchPhase::Began
                         : line.verb == "move" ? engine::TouchPhase::Moved
                         : line.verb == "up"   ? engine::TouchPhase::Ended
                                               : engine::TouchPhase::Cancelled;
            director.queueTouch(phase, touchPoint(w));
            headless::runTicks(1);
        } else if (line.verb == "wheel") {
            float dx = 0, dy = 0;
            // Words 0 and 1 are the pointer's place, 2 and 3 the steps. The steps keep their
            // signs: only the place has its y flipped.
            readCoordinate(w[2], dx);
            readCoordinate(w[3], dy);
            director.queueScrollWheel(touchPoint(w), {dx, dy});
            headless::runTicks(1);
        } else if (line.verb == "back" || (line.verb == "key" && w[0] == kEscape)) {
            director.queueBackKey();
            headless::runTicks(1);
        } else if (line.verb == "key" && w[0] == kQuit) {
            director.end();
        } else if (line.verb == "key") {
            // The dereference relies on checkKey having accepted the name and on the two branches
            // above having taken Escape and Ctrl+Q.
            director.queueKey(*engine::keyNamed(w[0]));
            headless::runTicks(1);
        } else if (line.verb == "clock") {
            auto& clock = engine::WallClock::instance();
            int64_t n = 0;
            if (w[0][0] == '+') {
                ReadInt64(w[0].substr(1), n);
                // Parsing could not test this, as the clock's time is known only now. Ten seconds
                // before the limit, +10 passes and +11 fails.
                if (n > kLatestEpoch - clock.now())
                    return fail(line, "clock " + w[0] + " goes past the end of the year 9999");
                clock.advanceSeconds(n);
            } else {
                ReadInt64(w[0], n);
                clock.setFixed(n);
            }
        } else if (line.verb == "display-scale") {
            float scale = 1;
            readCoordinate(w[0], scale);
            engine::setDisplayScale(scale);
        } else if (line.verb == "background") {
            inBackground = true;
            if (hooks.background) hooks.background();
        } else if (line.verb == "foreground") {
            inBackground = false;
            if (hooks.foreground) hooks.foreground();
        } else if (line.verb == "screenshot") {
            // A missing hook gives 2, while a hook that fails gives 1, so the caller can tell the
            // two apart.
            if (!hooks.screenshot) return fail(line, "no renderer");
            std::string why;
            if (!hooks.screenshot(w[0], why)) {
                // The picture was asked for and not written: like a change not saved.
                fail(line, why);
                return 1;
            }
        } else if (line.verb == "host") {
            // Parsing accepts the names in hostAnswerForms, but an action exists only if it was
            // put into hooks.host for this run.
            auto it = hooks.host.find(w[0]);
            if (it == hooks.host.end())
                return fail(line, "no host answers '" + EchoWord(w[0]) + "' in this run");
            std::string why;
            if (!it->second(std::vector<std::string>(w.begin() + 1, w.end()), why))
                return fail(line, why);
        }
    }
    return 0;
}

#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <string>
#include <vector>

// One line of a headless script, already checked.
struct ScriptLine {
    int number = 0;  // 1-based line in the file
    // wait, tap, down, move, up, cancel, wheel, back, key, clock, display-scale, background,
    // foreground, screenshot, host
    std::string verb;
    std::vector<std::string> words;  // the rest of the line
};

struct ScriptParseResult {
    std::vector<ScriptLine> lines;
    int badLine = 0;  // 0 when every line reads
    std::string error;
};

// Reads and checks every line, host answers included, before any of them runs: a script
// either plays from its first line or is refused whole, naming its first bad line.
ScriptParseResult parseScript(std::istream& in);

// Reads the script file and parses it. False with one line in `error` when the file cannot
// be read (a folder is refused by name) or a line does not read.
bool loadScript(const std::string& path, ScriptParseResult& out, std::string& error);

// A host answer a script may give: its name, its words and their check. The runner's hooks
// carry the matching actions (addStateHostAnswers).
struct HostAnswerForm {
    const char* name;
    const char* usage;  // "scan NUMBER"
    // Empty when the words read; otherwise why not.
    std::string (*check)(const std::vector<std::string>& words);
};
const std::vector<HostAnswerForm>& hostAnswerForms();

// What the runner needs from the program around it.
struct ScriptHooks {
    std::function<void()> background;
    std::function<void()> foreground;
    // Draws the current frame into a PNG; empty (or returning false with a message) when
    // this build has no renderer.
    std::function<bool(const std::string& file, std::string& error)> screenshot;
    // Host answers by name ("scan", "camera-fail", ...): each takes the words after the name
    // and returns false with a message when they do not read.
    std::map<std::string, std::function<bool(const std::vector<std::string>&, std::string&)>> host;
};

// Plays the lines on the running director. Returns 0, or 2 with `error` naming the line (1
// when a screenshot could not be written).
// Between `background` and `foreground` no tick runs, as on a minimised desktop window:
// `wait` lets no game time pass (move the clock with `clock +S` to be away for a while).
int runScript(const std::vector<ScriptLine>& lines, const ScriptHooks& hooks, std::string& error);

// The host answers the game state offers, for the runner's `host` lines.
void addStateHostAnswers(ScriptHooks& hooks);

namespace host {
class RecordingHost;
}
// The answers that speak for a recording host `host`, so that a session recorded on the
// desktop replays the same calls: `host game-service on|off` (whether the host says a game
// service is there: the desktop's local leaderboard always is, a bare headless run has
// none), `host picture` (a barcode picture dropped on the game, which the hub takes as a
// press of its scan button and the duel lobby's search as a friend's card; the host's camera
// or search then takes it, and the reading follows as an answer of its own) and
// `host picture-withdrawn` (the window moved on to another scene before any took it).
void addRecordingHostAnswers(ScriptHooks& hooks, host::RecordingHost& host);

// How many of the first lines set up the world the game launches into: `clock EPOCH` (the
// title seeds its random draws from the clock) and `host game-service on|off`.
size_t launchSetUpLines(const std::vector<ScriptLine>& lines);

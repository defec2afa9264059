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
    std::string
        verb;  // wait, tap, down, move, up, back, clock, background, foreground, screenshot, host
    std::vector<std::string> words;  // the rest of the line
};

struct ScriptParseResult {
    std::vector<ScriptLine> lines;
    int badLine = 0;  // 0 when every line reads
    std::string error;
};

ScriptParseResult parseScript(std::istream& in);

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

// Plays the lines on the running director. Returns 0, or 2 with `error` naming the line.
int runScript(const std::vector<ScriptLine>& lines, const ScriptHooks& hooks, std::string& error);

// The host answers the game state offers, for the runner's `host` lines.
void addStateHostAnswers(ScriptHooks& hooks);

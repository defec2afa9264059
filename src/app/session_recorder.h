#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/game_input.h"
#include "platform/desktop/host_answers.h"

// Writes what the player does in the desktop window as a headless script that plays the
// same game again tick for tick (glyphwarden --record FILE).
//
// A script can give the game one input per tick and host answers only between ticks, so
// while recording the game is fed the same way: input waits for the next tick that has none
// (a run of mouse moves keeps only its latest point), and an answer the host gives inside a
// tick (the local leaderboard's names, read while the game asks) reaches the game right
// after that tick. Touch points are kept to 1/64 of a design point, which the script's
// decimal numbers carry exactly. The wall clock advances with the ticks, as under --clock;
// without --clock it starts at the current time and jumps ahead by the time the window was
// minimised, and each jump is written down. So is the window's pixels per design point,
// which sets how far a finger goes before a list drags.
class SessionRecorder : public desktop::GameInput, public desktop::HostAnswers {
public:
    // The answers go on to `game`, the game's entry points.
    explicit SessionRecorder(desktop::HostAnswers& game) : game_(game) {}

    // False with one line in `error` when the file cannot be written.
    bool open(const std::string& path, std::string& error);
    // Before the game launches: fixes the clock and writes the lines that set up the replay.
    void start();
    // After the last tick: the ticks since the last line.
    void finish();

    // desktop::GameInput
    void touch(engine::TouchPhase phase, engine::Vec2 view) override;
    void backKey() override;
    void key(engine::Key key) override;
    void scrollWheel(engine::Vec2 view, engine::Vec2 steps) override;
    bool offerScanPicture(const std::string& path) override;
    void enteringBackground() override;
    void enteringForeground() override;
    void tick() override;

    // desktop::HostAnswers
    void scanned(int64_t number) override;
    void cameraFailed() override;
    void cameraClosed() override;
    void playerInfo(const std::string& name, int64_t rank) override;
    void opponentInfo(int64_t code, const std::string& name, int64_t rank) override;
    // The game's answer to a card given inside a tick is known at once: it depends on the
    // code alone.
    bool duelCard(int64_t code, const std::string& name, int64_t rank) override;
    void duelCardRefused() override;
    bool duelLobbyOpen() const override { return game_.duelLobbyOpen(); }
    bool duelLobbyMessageOpen() const override { return game_.duelLobbyMessageOpen(); }
    void purchased(int pack) override;
    void purchaseFailed() override;

private:
    enum class InputKind { Touch, BackKey, Wheel, Key };
    struct Input {
        InputKind kind = InputKind::BackKey;
        engine::TouchPhase phase = engine::TouchPhase::Began;
        engine::Vec2 view;
        engine::Vec2 steps;
        engine::Key key = engine::Key::Space;
    };
    struct Answer {
        std::string line;
        std::function<void()> deliver;
    };

    void feed(const Input& input);
    void answer(std::string line, std::function<void()> deliver);
    void noteDisplayScale();
    // A picture offered to the game that went away between ticks (the window withdraws it
    // when the scene changes) is written as withdrawn; one taken in a tick goes unwritten,
    // since the replay's host takes it at the same call.
    void notePictureWithdrawn();
    // Brings the script up to `tick` ticks with a wait, then writes `line`.
    void writeAt(int64_t tick, const std::string& line);

    desktop::HostAnswers& game_;
    std::ofstream out_;
    std::deque<Input> waiting_;
    std::vector<Answer> afterTick_;
    bool inTick_ = false;
    int64_t written_ = 0;     // the ticks the lines so far run
    float displayScale_ = 0;  // as last written
    bool pictureOffered_ = false;
    bool clockFollowsTime_ = false;
    std::chrono::steady_clock::time_point awaySince_;
};

// A point of the view as the script's "X Y" (design points, origin bottom-left).
std::string scriptPoint(engine::Vec2 view);
// The point the recorder feeds the game: `view` on the 1/64-point grid.
engine::Vec2 recordablePoint(engine::Vec2 view);

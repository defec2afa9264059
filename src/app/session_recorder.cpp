/*
 * Stands between the desktop window and the game, writing a script while it passes things on.
 * Input collects in waiting_; tick takes one entry at a time, queues it on the director and writes
 * its line. Host answers that arrive inside a tick are held in afterTick_ until it ends. Lines get
 * their place in time from writeAt, which compares the director's tick count with written_, the
 * ticks the script already covers. open and start come before the first tick, finish after the
 * last.
 */
#include "app/session_recorder.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "app/command_words.h"
#include "encounters/duel_code_reader.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/services.h"
#include "platform/host/scan_picture.h"
#include "state/shortest_text.h"

namespace {

constexpr float kGrid = 64;  // steps per design point

std::string number(float value) {
    return ShortestText(value);
}

// Cancelled leaves the switch to reach the final return, which also gives a value for a phase
// outside the enum.
const char* verbOf(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return "down";
        case engine::TouchPhase::Moved:
            return "move";
        case engine::TouchPhase::Ended:
            return "up";
        case engine::TouchPhase::Cancelled:
            break;
    }
    return "cancel";
}

// The script splits its lines at blanks and ends them at '#': a name goes in as words
// apart by single spaces with no '#', and the game is given the name the script holds.
std::string scriptName(std::string name) {
    // "A#1  B" becomes "A_1 B". Line breaks count as blanks too, so a name cannot split its script
    // line, and an empty or blank name becomes "_" to keep a word in its place.
    for (char& c : name)
        if (c == '#') c = '_';
    std::istringstream words(name);
    std::string out;
    for (std::string w; words >> w;) out += (out.empty() ? "" : " ") + w;
    return out.empty() ? "_" : out;
}

const char* languageCode(engine::Language language) {
    switch (language) {
        case engine::Language::Korean:
            return "ko";
        case engine::Language::Japanese:
            return "ja";
        case engine::Language::English:
            break;
    }
    return "en";
}

}  // namespace

// Sixty-fourths are exact in binary, so feeding and writing the same rounded point lets the replay
// match. For example 10.3 * 64 is 659.2, which rounds to 659 and gives 10.296875.
engine::Vec2 recordablePoint(engine::Vec2 view) {
    return {std::round(view.x * kGrid) / kGrid, std::round(view.y * kGrid) / kGrid};
}

// Undoes the flip that the script runner makes when it reads a point, so y is measured from the
// bottom again.
std::string scriptPoint(engine::Vec2 view) {
    return number(view.x) + " " + number(engine::kDesignHeight - view.y);
}

bool SessionRecorder::open(const std::string& path, std::string& error) {
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        error = "cannot write the recording " + path;
        return false;
    }
    return true;
}

void SessionRecorder::start() {
    auto& clock = engine::WallClock::instance();
    // Remembered before the clock is fixed, since afterwards isFixed could no longer tell the two
    // cases apart. enteringForeground uses it to decide whether time away moves the clock.
    clockFollowsTime_ = !clock.isFixed();
    if (clockFollowsTime_) clock.setFixed(clock.now());
    out_ << "# A session recorded with glyphwarden --record. Play it again with\n"
            "#   glyphwarden --headless --lang "
         << languageCode(engine::language())
         << " --save COPY_OF_THE_SAVE --script THIS_FILE\n"
            "# on a copy of the saved game as it was when the recording started.\n";
    // Starting from the current count keeps ticks that ran before the recording out of the first
    // wait.
    written_ = engine::Director::instance().tickCount();
    writeAt(written_, "clock " + std::to_string(clock.now()));
    // The desktop's local leaderboard always answers for the game service.
    writeAt(written_, "host game-service on");
    noteDisplayScale();
}

void SessionRecorder::noteDisplayScale() {
    const float scale = engine::displayScale();
    // displayScale_ starts at 0, so the first call writes a line for any real scale; later calls
    // write only on a change.
    if (scale == displayScale_) return;
    displayScale_ = scale;
    writeAt(engine::Director::instance().tickCount(), "display-scale " + number(scale));
}

void SessionRecorder::finish() {
    // An empty line adds just the closing wait, if ticks have run since the last one.
    writeAt(engine::Director::instance().tickCount(), "");
    out_.flush();
}

void SessionRecorder::writeAt(int64_t tick, const std::string& line) {
    // With written_ at 6, a line for tick 9 is preceded by "wait 3"; a second line for tick 9 gets
    // no wait.
    if (tick > written_) {
        out_ << "wait " << tick - written_ << "\n";
        written_ = tick;
    }
    if (!line.empty()) out_ << line << "\n";
    // Flushed line by line: a session that ends in a crash still replays up to it.
    out_.flush();
}

void SessionRecorder::touch(engine::TouchPhase phase, engine::Vec2 view) {
    Input input{InputKind::Touch, phase, recordablePoint(view), {}};
    // Mouse moves come faster than ticks: only the latest of a run reaches the game.
    if (phase == engine::TouchPhase::Moved && !waiting_.empty() &&
        waiting_.back().kind == InputKind::Touch &&
        waiting_.back().phase == engine::TouchPhase::Moved) {
        waiting_.back() = input;
        return;
    }
    waiting_.push_back(input);
}

void SessionRecorder::backKey() {
    waiting_.push_back({InputKind::BackKey, engine::TouchPhase::Began, {}, {}});
}

void SessionRecorder::key(engine::Key key) {
    Input input{InputKind::Key, engine::TouchPhase::Began, {}, {}};
    input.key = key;
    waiting_.push_back(input);
}

void SessionRecorder::scrollWheel(engine::Vec2 view, engine::Vec2 steps) {
    waiting_.push_back({InputKind::Wheel, engine::TouchPhase::Moved, recordablePoint(view), steps});
}

bool SessionRecorder::offerScanPicture(const std::string& path) {
    // The hub takes it on its next tick and the host reads it then; that reading is written
    // as an answer of its own after the tick.
    notePictureWithdrawn();
    writeAt(engine::Director::instance().tickCount(), "host picture");
    host::OfferScanPicture(path);
    pictureOffered_ = true;
    return true;
}

void SessionRecorder::notePictureWithdrawn() {
    // pictureOffered_ is what the script has announced and ScanPictureOffered what the host still
    // holds. Only an announced picture that is no longer held needs a line.
    if (!pictureOffered_ || host::ScanPictureOffered()) return;
    pictureOffered_ = false;
    writeAt(engine::Director::instance().tickCount(), "host picture-withdrawn");
}

void SessionRecorder::enteringBackground() {
    writeAt(engine::Director::instance().tickCount(), "background");
    // The steady clock measures the time away, so a change to the system's time does not count as
    // absence.
    awaySince_ = std::chrono::steady_clock::now();
}

void SessionRecorder::enteringForeground() {
    const int64_t tick = engine::Director::instance().tickCount();
    if (clockFollowsTime_) {
        auto& clock = engine::WallClock::instance();
        const auto away = std::chrono::steady_clock::now() - awaySince_;
        int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(away).count();
        // Whole seconds only, so 90.7 away counts as 90. The cap at the room left before
        // kLatestEpoch matters because runScript refuses a jump beyond it.
        seconds = std::min(std::max<int64_t>(seconds, 0), kLatestEpoch - clock.now());
        if (seconds > 0) {
            clock.advanceSeconds(seconds);
            // Written ahead of "foreground", so the replay has moved its clock by the time the
            // game returns.
            writeAt(tick, "clock +" + std::to_string(seconds));
        }
    }
    writeAt(tick, "foreground");
}

void SessionRecorder::feed(const Input& input) {
    auto& director = engine::Director::instance();
    // Read once, before the tick runs, so the line names the tick that will handle the input.
    const int64_t tick = director.tickCount();
    switch (input.kind) {
        case InputKind::Touch:
            director.queueTouch(input.phase, input.view);
            writeAt(tick, std::string(verbOf(input.phase)) + " " + scriptPoint(input.view));
            break;
        case InputKind::BackKey:
            director.queueBackKey();
            writeAt(tick, "back");
            break;
        case InputKind::Key:
            director.queueKey(input.key);
            writeAt(tick, std::string("key ") + engine::keyName(input.key));
            break;
        case InputKind::Wheel:
            director.queueScrollWheel(input.view, input.steps);
            writeAt(tick, "wheel " + scriptPoint(input.view) + " " + number(input.steps.x) + " " +
                              number(input.steps.y));
            break;
    }
    // The input line runs the tick it is dispatched in.
    written_ = tick + 1;
}

void SessionRecorder::tick() {
    // Both notes go before the input, because the replay runs the tick as soon as it reads the
    // input line and would apply them too late.
    noteDisplayScale();
    notePictureWithdrawn();
    if (!waiting_.empty()) {
        feed(waiting_.front());
        waiting_.pop_front();
    }
    // Marks the span in which answers are held back, since the script has no way to place one
    // inside a tick.
    inTick_ = true;
    engine::Director::instance().tick();
    inTick_ = false;
    if (!host::ScanPictureOffered()) pictureOffered_ = false;  // taken in the tick
    std::vector<Answer> answers;
    // The list is emptied before delivery, so a delivery that leads to another answer does not
    // alter the list being walked. inTick_ is already false, so such an answer goes straight
    // through.
    answers.swap(afterTick_);
    for (Answer& a : answers) answer(std::move(a.line), std::move(a.deliver));
}

void SessionRecorder::answer(std::string line, std::function<void()> deliver) {
    if (inTick_) {
        afterTick_.push_back({std::move(line), std::move(deliver)});
        return;
    }
    // Written before it is delivered, so lines that the delivery itself causes come after it.
    writeAt(engine::Director::instance().tickCount(), line);
    deliver();
}

// The values are captured by copy, here and in the answers below, because delivery may happen
// after this call has returned.
void SessionRecorder::scanned(int64_t number) {
    answer("host scan " + std::to_string(number), [this, number] { game_.scanned(number); });
}

void SessionRecorder::cameraFailed() {
    answer("host camera-fail", [this] { game_.cameraFailed(); });
}

void SessionRecorder::cameraClosed() {
    answer("host camera-close", [this] { game_.cameraClosed(); });
}

void SessionRecorder::playerInfo(const std::string& name, int64_t rank) {
    // The game is handed this cleaned name, not the original, so that it sees the same text as in
    // the replay.
    const std::string shown = scriptName(name);
    answer("host me " + shown + " " + std::to_string(rank),
           [this, shown, rank] { game_.playerInfo(shown, rank); });
}

void SessionRecorder::opponentInfo(int64_t code, const std::string& name, int64_t rank) {
    const std::string shown = scriptName(name);
    answer("host opponent " + std::to_string(code) + " " + shown + " " + std::to_string(rank),
           [this, code, shown, rank] { game_.opponentInfo(code, shown, rank); });
}

bool SessionRecorder::duelCard(int64_t code, const std::string& name, int64_t rank) {
    const std::string shown = scriptName(name);
    const std::string line =
        "host card " + std::to_string(code) + " " + shown + " " + std::to_string(rank);
    // Outside a tick the card is delivered at once and the game's own result returned, which
    // `answer` could not pass back.
    if (!inTick_) {
        writeAt(engine::Director::instance().tickCount(), line);
        return game_.duelCard(code, shown, rank);
    }
    answer(line, [this, code, shown, rank] { game_.duelCard(code, shown, rank); });
    // The game takes a card whose code reads cleanly (OfferDuelCard): known now, though the
    // card reaches it only after the tick.
    return code >= 0 && DecodeDuelCode(code).valid;
}

void SessionRecorder::duelCardRefused() {
    answer("host card-refused", [this] { game_.duelCardRefused(); });
}

void SessionRecorder::purchased(int pack) {
    answer("host purchase " + std::to_string(pack), [this, pack] { game_.purchased(pack); });
}

void SessionRecorder::purchaseFailed() {
    answer("host purchase-fail", [this] { game_.purchaseFailed(); });
}

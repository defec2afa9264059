#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Everything observable that is not a picture: debug lines, sounds, music calls, host calls
// and the battle's combat log, each stamped with the tick it happened in. Tests read it;
// --log streams it. Store lines carry the saved game's digest, only when a crash test asks;
// frame lines the window's figures of the last second, only while its statistics are on.
enum class EventKind { Log, Sound, Music, Host, Battle, Store, Frame };

struct Event {
    int64_t tick;
    EventKind kind;
    std::string text;  // "GameStart", "button1.wav", "play bgm1.mp3", "CLASS METHOD SIG ARGS"
};

class EventLog {
public:
    static EventLog& instance();

    void record(EventKind kind, std::string text);
    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }

    // Streams every event as "TICK kind TEXT" to a file as it happens; empty path stops it.
    bool streamTo(const std::string& path);

    // Only the latest events are kept in memory; a long desktop session must not grow
    // without bound, while a test sees everything it caused.
    void setMemoryLimit(size_t maxEvents) { limit_ = maxEvents; }

    bool contains(EventKind kind, const std::string& text) const;
    size_t count(EventKind kind, const std::string& text) const;

    static const char* kindName(EventKind kind);

private:
    std::vector<Event> events_;
    size_t limit_ = 1'000'000;
    std::FILE* stream_ = nullptr;
};

// The debug log of the game: one line per call.
void log(const std::string& text);

}  // namespace engine

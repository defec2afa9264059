/*
 * Keeps a bounded list of events in memory and, while a stream is open, also writes each one to a
 * file. record() is the one way in: it stamps the director's current tick, writes the line, then
 * stores the event. Searches look only at memory, so they miss events already trimmed.
 */
#include "platform/engine/events.h"

#include <algorithm>

#include "platform/engine/director.h"

namespace engine {

EventLog& EventLog::instance() {
    static EventLog* log = new EventLog();
    return *log;
}

const char* EventLog::kindName(EventKind kind) {
    switch (kind) {
        case EventKind::Log:
            return "log";
        case EventKind::Sound:
            return "sound";
        case EventKind::Music:
            return "music";
        case EventKind::Host:
            return "host";
        case EventKind::Battle:
            return "battle";
        case EventKind::Store:
            return "store";
        case EventKind::Frame:
            return "frame";
    }
    return "?";
}

void EventLog::record(EventKind kind, std::string text) {
    int64_t tick = Director::instance().tickCount();
    if (stream_) {
        std::fprintf(stream_, "%lld %s %s\n", static_cast<long long>(tick), kindName(kind),
                     text.c_str());
        // Flushed line by line, so the file holds everything up to the last event if the process
        // dies.
        std::fflush(stream_);
    }
    // Drops the oldest half in one go, so the costly shift is rare: at a limit of 1000, 500 go and
    // the next 500 events append freely.
    if (events_.size() >= limit_)
        events_.erase(events_.begin(), events_.begin() + long(events_.size() / 2));
    events_.push_back({tick, kind, std::move(text)});
}

bool EventLog::streamTo(const std::string& path) {
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
    if (path.empty()) return true;
    // Mode "w" empties an existing file. If opening fails, stream_ is null and recording goes on
    // in memory only.
    stream_ = std::fopen(path.c_str(), "w");
    return stream_ != nullptr;
}

bool EventLog::contains(EventKind kind, const std::string& text) const {
    return count(kind, text) > 0;
}

// The whole text must match: "bgm1" does not count "play bgm1.mp3".
size_t EventLog::count(EventKind kind, const std::string& text) const {
    return size_t(std::count_if(events_.begin(), events_.end(),
                                [&](const Event& e) { return e.kind == kind && e.text == text; }));
}

void log(const std::string& text) {
    EventLog::instance().record(EventKind::Log, text);
}

}  // namespace engine

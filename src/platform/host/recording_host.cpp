/*
 * Stands in for the host application by logging calls, keeping them in a list and answering
 * booleans from a table. Both call kinds pass through one recording step, which writes the event
 * log, stores the call and then runs the reaction registered for the method. The process-wide
 * bridge falls back to a single such host until another is set, and a reset returns to it in its
 * empty state.
 */
#include "platform/host/recording_host.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/events.h"
#include "platform/host/host_state.h"
#include "platform/host/jni_types.h"
#include "platform/host/scan_picture.h"

namespace host {

std::string formatArgs(const std::vector<HostArg>& args) {
    std::string out;
    for (const HostArg& a : args) {
        if (!out.empty()) out += ' ';
        if (const int* i = std::get_if<int>(&a))
            out += std::to_string(*i);
        else if (const int64_t* l = std::get_if<int64_t>(&a))
            out += std::to_string(*l);
        else if (const double* d = std::get_if<double>(&a)) {
            char text[40];
            // 17 significant digits let a double be read back exactly, so 0.1 appears as
            // 0.10000000000000001; the longest result fits in 40 bytes.
            std::snprintf(text, sizeof text, "%.17g", *d);
            out += text;
        } else
            out += std::get<std::string>(a);
    }
    return out;
}

void recordHostEvent(const std::string& cls, const std::string& method,
                     const std::string& signature, const std::vector<HostArg>& args) {
    std::string text = cls + " " + method + " " + signature;
    std::string formatted = formatArgs(args);
    if (!formatted.empty()) text += " " + formatted;
    engine::EventLog::instance().record(engine::EventKind::Host, text);
}

void RecordingHost::record(const HostCall& call) {
    recordHostEvent(call.cls, call.method, call.signature, call.args);
    calls_.push_back(call);
    // Runs last, so the reaction finds this call already in the list.
    if (auto it = reactions_.find(call.method); it != reactions_.end()) it->second(call);
}

void RecordingHost::callVoid(const std::string& cls, const std::string& method,
                             const std::string& signature, const std::vector<HostArg>& args) {
    record({cls, method, signature, args});
}

bool RecordingHost::callBool(const std::string& cls, const std::string& method,
                             const std::string& signature, const std::vector<HostArg>& args) {
    record({cls, method, signature, args});
    // Looked up after recording, so a reaction can still set the answer for this very call.
    auto it = answers_.find(method);
    return it != answers_.end() && it->second;
}

size_t RecordingHost::count(const std::string& method) const {
    return size_t(std::count_if(calls_.begin(), calls_.end(),
                                [&](const HostCall& c) { return c.method == method; }));
}

namespace {
HostBridge* current = nullptr;
RecordingHost& defaultHost() {
    static auto* h = new RecordingHost();
    return *h;
}
}  // namespace

HostBridge& bridge() {
    return current ? *current : defaultHost();
}
void setBridge(HostBridge* b) {
    current = b;
}

void ResetHostState() {
    current = nullptr;
    // Assigning in place keeps the object's address, so references to the default host stay valid.
    defaultHost() = RecordingHost();  // no calls recorded, no answers, no handlers
    setStringReader(nullptr);
    WithdrawScanPicture();
}

}  // namespace host

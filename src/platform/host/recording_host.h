#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host/host_bridge.h"

namespace host {

struct HostCall {
    std::string cls, method, signature;
    std::vector<HostArg> args;
};

// Records every call (also into the engine's event log) and answers boolean calls from a
// table that tests and scripts fill; unknown boolean methods answer false.
class RecordingHost : public HostBridge {
public:
    void callVoid(const std::string& cls, const std::string& method, const std::string& signature,
                  const std::vector<HostArg>& args) override;
    bool callBool(const std::string& cls, const std::string& method, const std::string& signature,
                  const std::vector<HostArg>& args) override;

    void setAnswer(const std::string& method, bool value) { answers_[method] = value; }
    // Lets a test react to a call, e.g. answer "TakeCamera" through the entry points.
    void onCall(const std::string& method, std::function<void(const HostCall&)> fn) {
        reactions_[method] = std::move(fn);
    }

    const std::vector<HostCall>& calls() const { return calls_; }
    size_t count(const std::string& method) const;
    void clear() { calls_.clear(); }

private:
    void record(const HostCall& call);
    std::vector<HostCall> calls_;
    std::map<std::string, bool> answers_;
    std::map<std::string, std::function<void(const HostCall&)>> reactions_;
};

// Writes a host call into the event log as "CLASS METHOD SIGNATURE ARGS".
void recordHostEvent(const std::string& cls, const std::string& method,
                     const std::string& signature, const std::vector<HostArg>& args);

}  // namespace host

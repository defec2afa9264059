#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace host {

using HostArg = std::variant<int, int64_t, double, std::string>;

// The host application is reached by static method calls named by class, method and JNI
// signature. Only boolean methods answer; everything else reports back later through the
// native entry points.
class HostBridge {
public:
    virtual ~HostBridge() = default;
    virtual void callVoid(const std::string& cls, const std::string& method,
                          const std::string& signature, const std::vector<HostArg>& args) = 0;
    virtual bool callBool(const std::string& cls, const std::string& method,
                          const std::string& signature, const std::vector<HostArg>& args) = 0;
};

// The class every game call goes to.
inline constexpr const char* kActivityClass = "com/pebbleloomgames/glyphwarden/Glyphwarden";

// The process-wide bridge. Defaults to a recording host so code under test never needs set-up.
HostBridge& bridge();
void setBridge(HostBridge* bridge);  // not owned; nullptr restores the default

std::string formatArgs(const std::vector<HostArg>& args);

}  // namespace host

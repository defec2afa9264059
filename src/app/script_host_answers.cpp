#include <charconv>

#include "app/script.h"
#include "state/host_answers.h"

namespace {

bool readInt64(const std::string& word, int64_t& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

using Words = std::vector<std::string>;

bool needs(const Words& w, size_t n, const char* usage, std::string& error) {
    if (w.size() == n) return true;
    error = std::string("usage: host ") + usage;
    return false;
}

}  // namespace

void addStateHostAnswers(ScriptHooks& hooks) {
    hooks.host["scan"] = [](const Words& w, std::string& error) {
        int64_t number = 0;
        if (!needs(w, 1, "scan NUMBER", error)) return false;
        if (!readInt64(w[0], number)) return (error = "host scan needs a number", false);
        HostScan(number);
        return true;
    };
    hooks.host["camera-fail"] = [](const Words& w, std::string& error) {
        if (!needs(w, 0, "camera-fail", error)) return false;
        HostCameraFail();
        return true;
    };
    hooks.host["camera-close"] = [](const Words& w, std::string& error) {
        if (!needs(w, 0, "camera-close", error)) return false;
        HostCameraClose();
        return true;
    };
    hooks.host["me"] = [](const Words& w, std::string& error) {
        int64_t rank = 0;
        if (!needs(w, 2, "me NAME RANK", error)) return false;
        if (!readInt64(w[1], rank)) return (error = "host me needs a rank", false);
        HostMe(w[0], rank);
        return true;
    };
    hooks.host["opponent"] = [](const Words& w, std::string& error) {
        int64_t code = 0, rank = 0;
        if (!needs(w, 3, "opponent CODE NAME RANK", error)) return false;
        if (!readInt64(w[0], code) || !readInt64(w[2], rank))
            return (error = "host opponent needs CODE NAME RANK", false);
        HostOpponent(code, w[1], rank);
        return true;
    };
    hooks.host["purchase"] = [](const Words& w, std::string& error) {
        int64_t pack = 0;
        if (!needs(w, 1, "purchase PACK", error)) return false;
        if (!readInt64(w[0], pack) || pack < INT32_MIN || pack > INT32_MAX)
            return (error = "host purchase needs a pack number", false);
        HostPurchase(int(pack));
        return true;
    };
    hooks.host["purchase-fail"] = [](const Words& w, std::string& error) {
        if (!needs(w, 0, "purchase-fail", error)) return false;
        HostPurchaseFail();
        return true;
    };
}

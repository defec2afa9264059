/*
 * Gives scripts their host lines in two halves: a table of names with word checks for parseScript,
 * and hooks that carry the answers out for runScript. A name has to stand in both, spelled alike:
 * one missing from the table is refused at parse, one missing from the hooks fails when its line
 * is played. A check returns an empty string when the words read; the hooks run the same check
 * again before converting them, so a hook called with other words refuses them too.
 */
#include <climits>

#include "app/command_words.h"
#include "app/script.h"
#include "state/host_answers.h"

namespace {

using Words = std::vector<std::string>;

std::string wordCount(const Words& w, size_t n) {
    if (w.size() == n) return "";
    return "takes " + std::to_string(n) + " word(s)";
}

std::string checkScan(const Words& w) {
    int64_t number = 0;
    // The count is tested before w[0] is touched, as a bare host scan brings no words.
    if (std::string e = wordCount(w, 1); !e.empty()) return e;
    return ReadInt64(w[0], number) ? "" : "NUMBER is a 64-bit integer";
}

std::string checkNothing(const Words& w) {
    return wordCount(w, 0);
}

// NAME may be any single word; since the script splits at blanks, me Ann Lee 5 arrives as three
// words and is refused.
std::string checkMe(const Words& w) {
    int64_t rank = 0;
    if (std::string e = wordCount(w, 2); !e.empty()) return e;
    return ReadInt64(w[1], rank) ? "" : "RANK is a 64-bit integer";
}

std::string checkOpponent(const Words& w) {
    int64_t code = 0, rank = 0;
    if (std::string e = wordCount(w, 3); !e.empty()) return e;
    return ReadInt64(w[0], code) && ReadInt64(w[2], rank) ? ""
                                                          : "CODE and RANK are 64-bit integers";
}

std::string checkPurchase(const Words& w) {
    int pack = 0;
    if (std::string e = wordCount(w, 1); !e.empty()) return e;
    // The limits are those of int itself, so a number such as 3000000000 is refused rather than
    // cut down to fit.
    return ReadInt(w[0], INT_MIN, INT_MAX, pack) ? "" : "PACK is a 32-bit integer";
}

// Runs a host answer whose words the script's parse already checked.
bool checkedThen(const Words& w, std::string& error, std::string (*check)(const Words&)) {
    error = check(w);
    return error.empty();
}

}  // namespace

const std::vector<HostAnswerForm>& hostAnswerForms() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // good.
    static const std::vector<HostAnswerForm> forms = {
        {"scan", "scan NUMBER", checkScan},
        {"camera-fail", "camera-fail", checkNothing},
        {"camera-close", "camera-close", checkNothing},
        {"me", "me NAME RANK", checkMe},
        {"opponent", "opponent CODE NAME RANK", checkOpponent},
        {"purchase", "purchase PACK", checkPurchase},
        {"purchase-fail", "purchase-fail", checkNothing},
    };
    return forms;
}

void addStateHostAnswers(ScriptHooks& hooks) {
    hooks.host["scan"] = [](const Words& w, std::string& error) {
        if (!checkedThen(w, error, checkScan)) return false;
        int64_t number = 0;
        // The result of the read can be dropped: checkedThen has just read the same word with
        // success.
        ReadInt64(w[0], number);
        HostScan(number);
        return true;
    };
    hooks.host["camera-fail"] = [](const Words& w, std::string& error) {
        if (!checkedThen(w, error, checkNothing)) return false;
        HostCameraFail();
        return true;
    };
    hooks.host["camera-close"] = [](const Words& w, std::string& error) {
        if (!checkedThen(w, error, checkNothing)) return false;
        HostCameraClose();
        return true;
    };
    hooks.host["me"] = [](const Words& w, std::string& error) {
        if (!checkedThen(w, error, checkMe)) return false;
        int64_t rank = 0;
        ReadInt64(w[1], rank);
        HostMe(w[0], rank);
        return true;
    };
    hooks.host["opponent"] = [](const Words& w, std::string& error) {
        if (!checkedThen(w, error, checkOpponent)) return false;
        int64_t code = 0, rank = 0;
        ReadInt64(w[0], code);
        ReadInt64(w[2], rank);
        HostOpponent(code, w[1], rank);
        return true;
    };
    hooks.host["purchase"] = [](const Words& w, std::string& error) {
        if (!checkedThen(w, error, checkPurchase)) return false;
        int pack = 0;
        ReadInt(w[0], INT_MIN, INT_MAX, pack);
        HostPurchase(pack);
        return true;
    };
    hooks.host["purchase-fail"] = [](const Words& w, std::string& error) {
        if (!checkedThen(w, error, checkNothing)) return false;
        HostPurchaseFail();
        return true;
    };
}

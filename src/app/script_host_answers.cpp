#include <climits>

#include "app/command_words.h"
#include "app/script.h"
#include "encounters/duel_hand_over.h"
#include "platform/host/recording_host.h"
#include "platform/host/scan_picture.h"
#include "state/host_answers.h"

namespace {

using Words = std::vector<std::string>;

std::string wordCount(const Words& w, size_t n) {
    if (w.size() == n) return "";
    return "takes " + std::to_string(n) + " word(s)";
}

std::string checkScan(const Words& w) {
    int64_t number = 0;
    if (std::string e = wordCount(w, 1); !e.empty()) return e;
    return ReadInt64(w[0], number) ? "" : "NUMBER is a 64-bit integer";
}

std::string checkNothing(const Words& w) {
    return wordCount(w, 0);
}

// A name may be several words (a friend's knight on the local leaderboard often is); the
// script keeps them apart by single spaces, as the leaderboard does.
std::string nameOf(const Words& w, size_t first, size_t end) {
    std::string name;
    for (size_t i = first; i < end; ++i) name += (i == first ? "" : " ") + w[i];
    return name;
}

std::string checkMe(const Words& w) {
    int64_t rank = 0;
    if (w.size() < 2) return "takes NAME and RANK";
    return ReadInt64(w.back(), rank) ? "" : "RANK is a 64-bit integer";
}

std::string checkOpponent(const Words& w) {
    int64_t code = 0, rank = 0;
    if (w.size() < 3) return "takes CODE, NAME and RANK";
    return ReadInt64(w.front(), code) && ReadInt64(w.back(), rank)
               ? ""
               : "CODE and RANK are 64-bit integers";
}

std::string checkOnOff(const Words& w) {
    if (std::string e = wordCount(w, 1); !e.empty()) return e;
    return w[0] == "on" || w[0] == "off" ? "" : "takes on or off";
}

std::string checkPurchase(const Words& w) {
    int pack = 0;
    if (std::string e = wordCount(w, 1); !e.empty()) return e;
    return ReadInt(w[0], INT_MIN, INT_MAX, pack) ? "" : "PACK is a 32-bit integer";
}

// Runs a host answer whose words the script's parse already checked.
bool checkedThen(const Words& w, std::string& error, std::string (*check)(const Words&)) {
    error = check(w);
    return error.empty();
}

}  // namespace

const std::vector<HostAnswerForm>& hostAnswerForms() {
    static const std::vector<HostAnswerForm> forms = {
        {"scan", "scan NUMBER", checkScan},
        {"camera-fail", "camera-fail", checkNothing},
        {"camera-close", "camera-close", checkNothing},
        {"me", "me NAME RANK", checkMe},
        {"opponent", "opponent CODE NAME RANK", checkOpponent},
        {"card", "card CODE NAME RANK", checkOpponent},
        {"card-refused", "card-refused", checkNothing},
        {"purchase", "purchase PACK", checkPurchase},
        {"purchase-fail", "purchase-fail", checkNothing},
        {"game-service", "game-service on|off", checkOnOff},
        {"picture", "picture", checkNothing},
        {"picture-withdrawn", "picture-withdrawn", checkNothing},
    };
    return forms;
}

void addStateHostAnswers(ScriptHooks& hooks) {
    hooks.host["scan"] = [](const Words& w, std::string& error) {
        if (!checkedThen(w, error, checkScan)) return false;
        int64_t number = 0;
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
        ReadInt64(w.back(), rank);
        HostMe(nameOf(w, 0, w.size() - 1), rank);
        return true;
    };
    hooks.host["opponent"] = [](const Words& w, std::string& error) {
        if (!checkedThen(w, error, checkOpponent)) return false;
        int64_t code = 0, rank = 0;
        ReadInt64(w.front(), code);
        ReadInt64(w.back(), rank);
        HostOpponent(code, nameOf(w, 1, w.size() - 1), rank);
        return true;
    };
    // A friend's duel card shown to the desktop's camera: taken like the service's opponent
    // when its code reads cleanly, refused with the lobby's message otherwise.
    hooks.host["card"] = [](const Words& w, std::string& error) {
        if (!checkedThen(w, error, checkOpponent)) return false;
        int64_t code = 0, rank = 0;
        ReadInt64(w.front(), code);
        ReadInt64(w.back(), rank);
        OfferDuelCard(code, nameOf(w, 1, w.size() - 1), rank);
        return true;
    };
    hooks.host["card-refused"] = [](const Words& w, std::string& error) {
        if (!checkedThen(w, error, checkNothing)) return false;
        RefuseDuelCard();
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

void addRecordingHostAnswers(ScriptHooks& hooks, host::RecordingHost& host) {
    hooks.host["game-service"] = [&host](const Words& w, std::string& error) {
        if (!checkedThen(w, error, checkOnOff)) return false;
        host.setAnswer("isGPGSupported", w[0] == "on");
        return true;
    };
    hooks.host["picture"] = [](const Words& w, std::string& error) {
        if (!checkedThen(w, error, checkNothing)) return false;
        host::OfferScanPicture("(a picture dropped on the game)");
        return true;
    };
    hooks.host["picture-withdrawn"] = [](const Words& w, std::string& error) {
        if (!checkedThen(w, error, checkNothing)) return false;
        host::WithdrawScanPicture();
        return true;
    };
    // The camera (or the duel search, for a friend's card) takes a picture handed in, as the
    // desktop host's does, so none is left over for a later scan.
    for (const char* taker : {"TakeCamera", "PvpDataLoad"})
        host.onCall(taker, [](const host::HostCall&) { host::TakeScanPicture(); });
}

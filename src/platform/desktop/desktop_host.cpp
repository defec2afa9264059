/*
 * Turns the game's host calls into local actions and sends the outcomes back through HostAnswers.
 * A call enters at callVoid, which reads a waiting picture, opens an overlay, consults the local
 * leaderboard or just logs. An overlay's result comes back later through methods such as
 * cameraDigits, duelCardPicture or purchaseAnswered. Two flags link the duel calls: one says the
 * duel camera is open, the other that searches now go to the leaderboard, until sceneChanged
 * clears it.
 */
#include "platform/desktop/desktop_host.h"

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "platform/desktop/barcode_reader.h"
#include "platform/desktop/camera_stream.h"
#include "platform/desktop/duel_card.h"
#include "platform/engine/events.h"
#include "platform/host/recording_host.h"
#include "platform/host/scan_picture.h"

namespace desktop {
namespace {

// Empty text fails too, so a caller that passes this check has at least one digit and no sign or
// space to hand to strtoll.
bool isDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The store packs by host method.
int packOf(const std::string& method) {
    // Names must match exactly. Pack numbers start at 1, which leaves 0 free to tell callVoid that
    // the method is no store call.
    static const std::map<std::string, int> packs = {
        {"JniInApp1", 1}, {"JniInApp2", 2}, {"JniInApp3", 3}, {"JniInApp4", 4}};
    auto it = packs.find(method);
    return it == packs.end() ? 0 : it->second;
}

double firstNumber(const std::vector<host::HostArg>& args) {
    if (args.empty()) return -1;
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            // The choice must be made at compile time: a string has no conversion to double, so a
            // plain if would not compile.
            if constexpr (std::is_same_v<T, std::string>)
                return -1;
            else
                return double(v);
        },
        args.front());
}

}  // namespace

std::string localPlayerName(const std::string& nameless) {
    const char* user = std::getenv("USER");
    // A USER that is set but empty counts as no name.
    return user && *user ? user : nameless;
}

DesktopHost::DesktopHost(HostAnswers& answers, std::filesystem::path dataFolder,
                         std::string namelessPlayer)
    : answers_(answers),
      leaderboard_(std::move(dataFolder)),
      cameraPipeline_(cameraPipelineFor("")),
      namelessPlayer_(std::move(namelessPlayer)) {}

void DesktopHost::callVoid(const std::string& cls, const std::string& method,
                           const std::string& signature, const std::vector<host::HostArg>& args) {
    host::recordHostEvent(cls, method, signature, args);
    if (method == "TakeCamera") {
        if (auto picture = host::TakeScanPicture()) {
            // The player handed the picture in already: read it instead of asking.
            std::string error;
            // A false result means cameraPicture has sent no answer, and no overlay is open for
            // another try, so the failure is reported here.
            if (!cameraPicture(*picture, error)) answers_.cameraFailed();
        } else if (overlays_)
            overlays_->openCamera();
        else
            answers_.cameraClosed();
    } else if (method == "PvpDataLoad") {
        loadDuelData();
    } else if (method == "submitScoreToLeaderboard4") {
        if (!leaderboard_.submitDuelCode(firstNumber(args)))
            engine::log("DesktopHost: the duel code was not kept");
    } else if (int pack = packOf(method); pack != 0) {
        if (overlays_)
            overlays_->openPurchase(pack);
        else
            answers_.purchaseFailed();
    } else {
        // Web pages, reviews, sharing, achievements and the remaining leaderboard calls need
        // the network and a game service; the desktop only notes them.
        SDL_Log("host: %s %s %s (offline)", method.c_str(), signature.c_str(),
                host::formatArgs(args).c_str());
    }
}

bool DesktopHost::callBool(const std::string& cls, const std::string& method,
                           const std::string& signature, const std::vector<host::HostArg>& args) {
    host::recordHostEvent(cls, method, signature, args);
    // The local leaderboard always stands in for the game service.
    return method == "isGPGSupported";
}

void DesktopHost::loadDuelData() {
    // The player's own details go out on every load, before any of the early returns below.
    answers_.playerInfo(localPlayerName(namelessPlayer_), leaderboard_.playerRank());
    // A card dropped on the lobby is shown to the camera at its next search.
    if (auto picture = host::TakeScanPicture()) {
        std::string error;
        if (!duelCardPicture(*picture, error)) {
            engine::log("DesktopHost: " + error);
            answers_.duelCardRefused();
        }
        // The picture uses up this search even when it was refused: neither the camera nor the
        // leaderboard follows in the same call.
        return;
    }
    if (overlays_ != nullptr && !duelCameraDismissed_ && answers_.duelLobbyOpen()) {
        if (!duelCameraOpen_ && !answers_.duelLobbyMessageOpen()) {
            duelCameraOpen_ = true;
            overlays_->openDuelCamera();
        }
        // Also reached when the camera is already open or a lobby message is showing, so repeated
        // searches neither open a second camera nor bring in a leaderboard opponent meanwhile.
        return;
    }
    if (auto opponent = leaderboard_.nextOpponent())
        answers_.opponentInfo(opponent->code, opponent->name, opponent->rank);
}

void DesktopHost::offerCard(int64_t code) {
    const Opponent opponent = leaderboard_.cardOpponent(code);
    // A card that is turned down is not remembered and leaves duelCameraDismissed_ as it was, so a
    // later search can still ask for another.
    if (!answers_.duelCard(code, opponent.name, opponent.rank)) return;
    duelCameraDismissed_ = true;
    if (!leaderboard_.rememberCard(opponent))
        engine::log("DesktopHost: the duel card was not kept in " +
                    leaderboard_.cardsFile().string());
}

void DesktopHost::duelCardDigits(const std::string& digits) {
    duelCameraOpen_ = false;
    // Eighteen digits reach at most 999999999999999999, below the 64-bit limit of about 9.22e18; a
    // nineteen-digit number could exceed it, and strtoll would then clamp the value.
    if (!isDigits(digits) || digits.size() > kMaxScanDigits) {
        answers_.duelCardRefused();
        return;
    }
    offerCard(std::strtoll(digits.c_str(), nullptr, 10));
}

bool DesktopHost::duelCardPicture(const std::string& path, std::string& error) {
    BarcodeReading reading = readBarcodeFile(path);
    // Checked before duelCameraOpen_ is cleared, because the camera stays open after a file that
    // is no picture.
    if (reading.outcome == BarcodeReading::Outcome::BadPicture) {
        error = reading.error;
        return false;
    }
    duelCameraOpen_ = false;
    // A product barcode, a Code 128 of letters, or nothing readable is no duel card.
    if (reading.outcome != BarcodeReading::Outcome::Read ||
        !isDuelCardReading(reading.format, reading.text)) {
        answers_.duelCardRefused();
        return true;
    }
    offerCard(std::strtoll(reading.text.c_str(), nullptr, 10));
    return true;
}

void DesktopHost::duelCameraClosed() {
    duelCameraOpen_ = false;
    // Set so that later searches in this lobby skip the camera; the search that opened it is
    // answered just below, if the leaderboard has an opponent.
    duelCameraDismissed_ = true;
    if (auto opponent = leaderboard_.nextOpponent())
        answers_.opponentInfo(opponent->code, opponent->name, opponent->rank);
}

void DesktopHost::sceneChanged() {
    // A camera open now was asked for by the lobby that just came in; it answers itself.
    duelCameraDismissed_ = false;
    host::WithdrawScanPicture();
}

void DesktopHost::cameraDigits(const std::string& digits) {
    if (!isDigits(digits) || digits.size() > kMaxScanDigits) {
        answers_.cameraFailed();
        return;
    }
    // Base 10 is given explicitly so that leading zeros don't mean octal: "0123" becomes 123.
    answers_.scanned(std::strtoll(digits.c_str(), nullptr, 10));
}

bool DesktopHost::cameraPicture(const std::string& path, std::string& error) {
    BarcodeReading reading = readBarcodeFile(path);
    if (reading.outcome == BarcodeReading::Outcome::BadPicture) {
        error = reading.error;
        return false;
    }
    // A code the game cannot take as a number (letters in a Code 128) reads as nothing.
    if (reading.outcome == BarcodeReading::Outcome::NoBarcode)
        answers_.cameraFailed();
    else
        cameraDigits(reading.text);
    return true;
}

void DesktopHost::cameraClosed() {
    answers_.cameraClosed();
}

void DesktopHost::purchaseAnswered(int pack, bool confirmed) {
    if (confirmed)
        answers_.purchased(pack);
    else
        answers_.purchaseFailed();
}

}  // namespace desktop

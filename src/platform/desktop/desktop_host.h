#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/host_answers.h"
#include "platform/desktop/local_leaderboard.h"
#include "platform/host/host_bridge.h"

namespace desktop {

// The host application of the desktop game. The camera is an overlay that takes typed
// digits or a picture of a barcode; duels use a local leaderboard in the data folder and
// friends' duel cards shown to the camera (the lobby's first search asks for one); the
// store asks for confirmation; web pages, reviews, sharing, achievements and the other
// leaderboard calls have no network here and are only logged. Every call is also recorded
// as a host event.
class DesktopHost : public host::HostBridge {
public:
    // `namelessPlayer` names a player who has no login name, in the player's language.
    DesktopHost(HostAnswers& answers, std::filesystem::path dataFolder, std::string namelessPlayer);

    // Without overlays (no window) the camera closes at once and purchases fail.
    void setOverlays(HostOverlays* overlays) { overlays_ = overlays; }
    // The GStreamer pipeline the camera overlay reads live (see cameraPipelineFor).
    void setCameraPipeline(std::string pipeline) { cameraPipeline_ = std::move(pipeline); }
    const std::string& cameraPipeline() const { return cameraPipeline_; }

    void callVoid(const std::string& cls, const std::string& method, const std::string& signature,
                  const std::vector<host::HostArg>& args) override;
    bool callBool(const std::string& cls, const std::string& method, const std::string& signature,
                  const std::vector<host::HostArg>& args) override;

    // What the camera overlay ends with.
    void cameraDigits(const std::string& digits);  // typed; not all digits: state 2
    // A picture; false (camera still open) when the file is not a picture at all.
    bool cameraPicture(const std::string& path, std::string& error);
    void cameraClosed();
    // What the duel camera ends with: a typed duel code, a card's picture (false, camera
    // still open, when the file is not a picture at all), or Escape, which leaves the search
    // to the local leaderboard for the rest of the lobby's visit.
    void duelCardDigits(const std::string& digits);
    bool duelCardPicture(const std::string& path, std::string& error);
    void duelCameraClosed();
    // The window moved on to another scene: the next lobby asks for a card again, and a
    // picture dropped on the last scene is not kept for the next. The camera is modal, so
    // the lobby cannot be left while it asks.
    void sceneChanged();
    // What the store overlay ends with.
    void purchaseAnswered(int pack, bool confirmed);

    LocalLeaderboard& leaderboard() { return leaderboard_; }

    // At most this many digits fit the game's 64-bit barcode number.
    static constexpr size_t kMaxScanDigits = 18;

private:
    void loadDuelData();
    void offerCard(int64_t code);

    bool duelCameraOpen_ = false;
    bool duelCameraDismissed_ = false;

    HostAnswers& answers_;
    HostOverlays* overlays_ = nullptr;
    LocalLeaderboard leaderboard_;
    std::string cameraPipeline_;
    std::string namelessPlayer_;
};

// The player's name on the local leaderboard: the login name, or `nameless` where there is none.
std::string localPlayerName(const std::string& nameless);

}  // namespace desktop

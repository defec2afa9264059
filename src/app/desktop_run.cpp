/*
 * Runs the game in a desktop window and shows start-up refusals in one. runDesktop opens the
 * window first, then links window, host and game to each other, runs the application and takes the
 * global links down again. Host answers travel back through GameEntryPoints into the game's Host
 * functions.
 */
#include "app/desktop_run.h"

#include <filesystem>
#include <iostream>

#include "app/first_scene.h"
#include "app/save_trouble_texts.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/desktop_window.h"
#include "platform/host/host_bridge.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "state/host_answers.h"

namespace {

// The desktop host answers through the game's own entry points, as a phone's host would.
class GameEntryPoints : public desktop::HostAnswers {
public:
    void scanned(int64_t number) override { HostScan(number); }
    void cameraFailed() override { HostCameraFail(); }
    void cameraClosed() override { HostCameraClose(); }
    void playerInfo(const std::string& name, int64_t rank) override { HostMe(name, rank); }
    void opponentInfo(int64_t code, const std::string& name, int64_t rank) override {
        HostOpponent(code, name, rank);
    }
    void purchased(int pack) override { HostPurchase(pack); }
    void purchaseFailed() override { HostPurchaseFail(); }
};

// The leaderboard files sit beside the saved game, so a --save elsewhere (a test, a second
// player) brings its own duel code and opponents.
std::filesystem::path dataFolder(const GlobalOptions& options) {
    std::filesystem::path save =
        options.savePath.empty() ? storage::defaultSavePath() : options.savePath;
    // A bare file name has no parent path, so "my.save" gives "." while "saves/my.save" gives
    // "saves".
    std::filesystem::path folder = save.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

int runDesktop(const GlobalOptions& options) {
    desktop::DesktopWindow window;
    std::string error;
    if (!window.open(options.scale, error)) {
        std::cerr << "no display (SDL: " << error
                  << "): run headless with --headless --script FILE\n";
        return 2;
    }
    // Declared before the host that refers to it, so it is destroyed after that host.
    GameEntryPoints entryPoints;
    desktop::DesktopHost desktopHost(entryPoints, dataFolder(options));
    desktopHost.setOverlays(&window);
    window.setHost(&desktopHost);
    // The bridge and the trouble screen are set before the application is made, so they are
    // already in place for whatever it does while being built or launched.
    host::setBridge(&desktopHost);
    storage::setTroubleScreen([&window](const std::string& line) {
        window.showBanner(SaveTroubleHeadline(SaveTrouble::StoppedSaving, engine::language()) +
                          "\n" + line);
    });
    auto app = makeFirstApplication();
    int code = window.run(*app);
    // Both registrations point at locals of this function, the callback through its captured
    // window, so they are cleared before those locals go away.
    storage::setTroubleScreen(nullptr);
    host::setBridge(nullptr);
    return code;
}

// The window is local to this call and separate from the one runDesktop opens; no host or bridge
// is attached to it.
void ShowDesktopNotice(const GlobalOptions& options, const std::string& line) {
    desktop::DesktopWindow window;
    std::string error;
    if (window.open(options.scale, error))
        window.showNotice(
            SaveTroubleHeadline(SaveTrouble::Refused, engine::language()) + "\n" + line,
            SaveTroubleQuitHint(engine::language()));
}

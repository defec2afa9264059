/*
 * Runs the game in a desktop window and connects the window, the host and the game. The game
 * reaches DesktopHost through the host bridge, and the host's answers come back through
 * GameEntryPoints into the game's own functions, by way of the SessionRecorder when a recording is
 * asked for. runDesktop makes these links before it creates the application and cuts the bridge
 * and the trouble screen after the window loop ends. ShowDesktopNotice needs only a window, for a
 * single message.
 */
#include "app/desktop_run.h"

#include <filesystem>
#include <iostream>

#include "app/first_scene.h"
#include "app/save_trouble_texts.h"
#include "app/session_recorder.h"
#include "encounters/duel_hand_over.h"
#include "platform/desktop/camera_stream.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/desktop_window.h"
#include "platform/host/host_bridge.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "state/game_state.h"
#include "state/host_answers.h"
#include "ui/common_interface.h"
#include "ui/nameless_player.h"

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
    bool duelCard(int64_t code, const std::string& name, int64_t rank) override {
        return OfferDuelCard(code, name, rank);
    }
    void duelCardRefused() override { RefuseDuelCard(); }
    bool duelLobbyOpen() const override { return b_isPVP != 0; }
    bool duelLobbyMessageOpen() const override {
        // The interface may not exist yet; a null pointer then counts as no open message.
        const CommonInterface* ui = CommonInterface::existing();
        return b_isPVP != 0 && ui != nullptr && ui->IsPopupYNOpen();
    }
    void purchased(int pack) override { HostPurchase(pack); }
    void purchaseFailed() override { HostPurchaseFail(); }
};

}  // namespace

std::filesystem::path desktopDataFolder(const GlobalOptions& options) {
    std::filesystem::path save =
        options.savePath.empty() ? storage::defaultSavePath() : options.savePath;
    std::filesystem::path folder = save.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

int runDesktop(const GlobalOptions& options) {
    desktop::DesktopWindow window;
    std::string error;
    window.setShapeMemory(desktop::WindowMemoryPath());
    if (!window.open(options.scale, error)) {
        std::cerr << "no display (SDL: " << error
                  << "): run headless with --headless --script FILE\n";
        return 2;
    }
    // Locals are destroyed in reverse order, so the entry points and the recorder outlive the host
    // that is given them, and the window outlives the application.
    GameEntryPoints entryPoints;
    desktop::HostAnswers* answers = &entryPoints;
    std::unique_ptr<SessionRecorder> recorder;
    if (!options.recordFile.empty()) {
        recorder = std::make_unique<SessionRecorder>(entryPoints);
        if (!recorder->open(options.recordFile, error)) {
            std::cerr << error << "\n";
            return 2;
        }
        // From here the host answers to the recorder, which was given the entry points, and the
        // window's input goes to it too.
        answers = recorder.get();
        window.setInput(recorder.get());
        window.setHeadlessTextLayout(true);
        recorder->start();
    }
    desktop::DesktopHost desktopHost(*answers, desktopDataFolder(options), NamelessPlayerName());
    desktopHost.setOverlays(&window);
    desktopHost.setCameraPipeline(desktop::cameraPipelineFor(options.cameraPipeline));
    window.setHost(&desktopHost);
    window.setStatsShown(options.stats);
    host::setBridge(&desktopHost);
    // The language is read when saving fails, not now, so the headline follows a language changed
    // during play.
    storage::setTroubleScreen([&window](const std::string& line) {
        window.showBanner(SaveTroubleHeadline(SaveTrouble::StoppedSaving, engine::language()) +
                          "\n" + line);
    });
    auto app = makeFirstApplication();
    int code = window.run(*app);
    if (recorder) recorder->finish();
    // The trouble screen refers to `window` and the bridge points at `desktopHost`. Both are
    // locals, so these links must be cut before returning.
    storage::setTroubleScreen(nullptr);
    host::setBridge(nullptr);
    return code;
}

void ShowDesktopNotice(const GlobalOptions& options, const std::string& line) {
    desktop::DesktopWindow window;
    std::string error;
    if (window.open(options.scale, error))
        window.showNotice(
            SaveTroubleHeadline(SaveTrouble::Refused, engine::language()) + "\n" + line,
            SaveTroubleQuitHint(engine::language()));
}

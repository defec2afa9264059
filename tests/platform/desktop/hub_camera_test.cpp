// The hub's scan with the desktop host: the camera overlay plays a barcode picture through
// a GStreamer pipeline, reads it and the hub opens the encounter it summons.

#include <chrono>
#include <filesystem>
#include <memory>

#include "barcode_pictures.h"
#include "encounters/duel_hand_over.h"
#include "platform/desktop/camera_overlay.h"
#include "platform/desktop/desktop_host.h"
#include "screens/hub/hub_fixture.h"
#include "state/host_answers.h"

namespace hubtest {
namespace {

// The desktop host's answers reach the game's entry points, as in the game's window.
class EntryPoints : public desktop::HostAnswers {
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
    // No duel lobby takes part in this test, so the answer is fixed.
    bool duelLobbyOpen() const override { return false; }
    void purchased(int pack) override { HostPurchase(pack); }
    void purchaseFailed() override { HostPurchaseFail(); }
};

// Opens the real camera overlay, as the window does.
class CameraOnly : public desktop::HostOverlays {
public:
    explicit CameraOnly(desktop::DesktopHost& host) : host_(host) {}
    // The overlay is kept here so that the test can drive its update() itself; a second call would
    // replace the one held.
    void openCamera() override { camera = std::make_unique<desktop::CameraOverlay>(host_); }
    void openDuelCamera() override {}
    void openPurchase(int) override {}
    std::unique_ptr<desktop::CameraOverlay> camera;

private:
    desktop::DesktopHost& host_;
};

class HubCameraTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        folder_ =
            std::filesystem::temp_directory_path() / ("gw-hub-camera-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // The test body left the bridge on its local desktopHost, which is gone by now, so the
        // fixture's own host goes back in before the base teardown runs.
        host::setBridge(&host_);
        HubTest::TearDown();
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

TEST_F(HubCameraTest, ABarcodePlayedThroughAPipelineIsScannedInTheHub) {
    const std::string picture = (folder_ / "shelf.png").string();
    // The last digit is the EAN-13 check digit: 28 + 3 × 33 = 127, which 3 brings up to 130.
    ASSERT_TRUE(writeBarcodePicture(picture, ZXing::BarcodeFormat::EAN13, "8801234567893"));
    // Locals are destroyed in reverse order: the overlay first, then the desktop host it refers
    // to, then the entry points that host was given.
    EntryPoints entryPoints;
    desktop::DesktopHost desktopHost(entryPoints, folder_, "Hero");
    CameraOnly overlays(desktopHost);
    desktopHost.setOverlays(&overlays);
    // One still picture is repeated as a stream of 30 frames per second and turned to 8-bit grey
    // before the appsink. This is set before the scan button is pressed, since that press opens
    // the overlay.
    desktopHost.setCameraPipeline("multifilesrc location=" + picture +
                                  " loop=true caps=image/png,framerate=30/1 ! pngdec ! "
                                  "videoconvert ! video/x-raw,format=GRAY8 ! appsink");
    host::setBridge(&desktopHost);

    hintsShownFor(10);
    HomeScene* h = enterHub();
    press(kScanButton);
    // The pointer starts null and only openCamera() fills it, so this shows that the press
    // travelled through the bridge to the overlays.
    ASSERT_NE(overlays.camera, nullptr) << "the scan button opens the camera";
    EXPECT_TRUE(engine::EventLog::instance().contains(
        engine::EventKind::Host, std::string(host::kActivityClass) + " TakeCamera ()V"));

    // The game keeps ticking while the camera looks, as in the window's loop.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool redraw = false;
    // update() returns false once the camera is done, which ends the loop. A picture that is never
    // read would keep it going, so the deadline fails the test after 30 seconds and prints the
    // camera's line.
    while (overlays.camera->update(redraw)) {
        ASSERT_LT(std::chrono::steady_clock::now(), until) << overlays.camera->cameraLine();
        ticks(1);
    }
    overlays.camera.reset();
    ticks(1);
    EXPECT_TRUE(logged("CameraTakeState == 1"));
    EXPECT_EQ(h->PopupState(), kBattlePopupOpen);
    EXPECT_EQ(isCameraTake, 1);
}

}  // namespace
}  // namespace hubtest

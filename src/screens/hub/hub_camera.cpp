// The host's camera answers through CameraTakeState: 1 a barcode read into barcodenum, 2 one
// that could not be read, 3 the camera closed with nothing.

#include "screens/hub/hub_camera.h"

#include "actors/monster_manager.h"
#include "platform/engine/actions.h"
#include "platform/engine/events.h"
#include "platform/engine/services.h"
#include "platform/engine/texture.h"
#include "platform/host/host_bridge.h"
#include "platform/host/scan_picture.h"
#include "state/game_state.h"
#include "ui/common_interface.h"
#include "ui/image_loading.h"

namespace {

constexpr int kUnreadableKind = 14;

void RestoreGraphics(ImageLoading* images) {
    engine::TextureCache::instance().reloadAll();
    engine::postNotification("event_come_to_foreground");
    images->NPCOutTexDelete();
    images->NPCOutTexLoad();
    images->CommonInterfaceTexLoad(0);
    images->CommonInterfaceTexLoad(1);
}

}  // namespace

void OpenCamera(engine::Node& runner) {
    runner.runAction(engine::CallFunc([] {
        host::bridge().callVoid(host::kActivityClass, "TakeCamera", "()V", {});
        // A picture handed in for this scan has been read by now, or is not wanted.
        host::WithdrawScanPicture();
    }));
}

CameraAnswer TakeCameraAnswer(bool popupOpen) {
    const int state = CameraTakeState.load();
    // An answer that needs a popup of its own waits until the open one is closed.
    if ((state == 1 || state == 2) && popupOpen) return CameraAnswer::None;
    ImageLoading* images = ImageLoading::get_instance();
    CommonInterface* ui = CommonInterface::get_instance();
    switch (state) {
        case 1:
            engine::log("CameraTakeState == 1");
            RestoreGraphics(images);
            CameraTakeState = 0;
            MonsterManager::get_instance()->BarcodeArray(barcodenum);
            return CameraAnswer::Barcode;
        case 2:
            engine::log("CameraTakeState == 2");
            CameraTakeState = 0;
            if (ui->IsPopupYNOpen()) ui->CreatePopupYN(0);
            ui->CreatePopupYN(kUnreadableKind);
            images->NPCOutTexDelete();
            images->NPCOutTexLoad();
            images->CommonInterfaceTexLoad(0);
            images->CommonInterfaceTexLoad(1);
            return CameraAnswer::Unreadable;
        case 3:
            CameraTakeState = 0;
            RestoreGraphics(images);
            return CameraAnswer::None;
        default:
            return CameraAnswer::None;
    }
}

#pragma once

#include "platform/engine/node.h"

// What the host's camera answered a scan with, as the hub takes it.
enum class CameraAnswer {
    None,        // nothing yet, or an answer that waits until the open popup is closed
    Barcode,     // read: the encounter is set up for the battle popup
    Unreadable,  // the message is shown
};

// Opens the host's camera for a scan through an action on `runner`: the host may take the
// screen over at once.
void OpenCamera(engine::Node& runner);

// Takes the camera's answer once; the graphics the camera's activity may have lost are loaded
// again. An answer that needs a popup of its own waits while `popupOpen`.
CameraAnswer TakeCameraAnswer(bool popupOpen);

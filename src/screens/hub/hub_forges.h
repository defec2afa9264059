#pragma once

#include "platform/engine/layer.h"
#include "screens/hub/forge_job_popup.h"
#include "screens/hub/forge_timers.h"

class HubBadgeSigns;
class HubBuildings;

// What the hub does next after a forge's button or the forge popup: leave for the forge's
// screen, or show `popupState` (a HubPopupState).
struct ForgeStep {
    bool leave = false;
    int popupState = 0;
};

// The forges as the hub hands them over: the clocks over busy forges, the badge over an idle
// forge with something to forge, collecting a finished job, and the popup that finishes a
// running one early for potions or gold.
class HubForges {
public:
    HubForges(engine::Layer* hub, HubBuildings& buildings, HubBadgeSigns& badges)
        : hub_(hub), buildings_(buildings), badges_(badges) {}

    void PlaceTimers();
    void RefreshBadge(int slot);
    // The button of forge `slot` (1-3) was released on the bare village.
    ForgeStep ButtonReleased(int slot);
    // A button of the forge popup open in `popupState` was released.
    ForgeStep PopupReleased(int popupState, int button);
    // One tick of the clocks and of the forge keepers at the hub's counts.
    void Tick(int tickCount, int frameCount);

    ForgeTimers& Timers() { return timers_; }
    const ForgeTimers& Timers() const { return timers_; }
    ForgeJobPopup& Popup() { return popup_; }
    const ForgeJobPopup& Popup() const { return popup_; }

private:
    void afterPaid(int slot);

    engine::Layer* hub_;
    HubBuildings& buildings_;
    HubBadgeSigns& badges_;
    ForgeTimers timers_;
    ForgeJobPopup popup_;
};

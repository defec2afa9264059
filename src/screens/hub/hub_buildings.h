#pragma once

#include <array>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "screens/hub/hub_layout.h"

// The village's buildings on the hub: the keepers in front of them, the buttons (hidden until
// the tutorial unlocks them) and the action-point signs with their costs. It places, reveals
// and animates them; which of them a touch presses and what that does is the hub's to say.
class HubBuildings {
public:
    explicit HubBuildings(engine::Layer* hub) : hub_(hub) {}

    // Keepers first, then the buttons and signs, the options button last, above the rest.
    void Place();
    // Shows a button, with its action-point sign when it has one.
    void Reveal(int buttonId);
    void RevealWithCost(int buttonId, int signIndex);
    // A keeper steps aside once his building opens.
    void RemoveKeeper(HubKeeper k);
    void RebuildScanButton(const char* file);
    // One tick of the indoor keepers' frames, and of forge `slot`'s keeper, at work while its
    // job runs.
    void AnimateKeepers(int frameCount);
    void AnimateForgeKeeper(int slot, bool working, int frameCount);
    // Forgets every piece (the hub has taken all its children down).
    void Forget();

    // The button `id` of the village (null for the info bar's and unknown ids).
    engine::Sprite* Button(int id) const;
    engine::Sprite* Keeper(HubKeeper k) const { return keepers_[k]; }
    engine::Sprite* ApSign(int i) const { return apSigns_[i]; }
    engine::Label* ApCostLabel(int i) const { return apCosts_[i]; }

private:
    engine::Layer* hub_;
    std::array<engine::NodeHandle<engine::Sprite>, kHubButtonIds> buttons_{};
    std::array<engine::NodeHandle<engine::Sprite>, kHubKeepers> keepers_{};
    std::array<engine::NodeHandle<engine::Sprite>, kApSigns> apSigns_{};
    std::array<engine::NodeHandle<engine::Label>, kApSigns> apCosts_{};
};

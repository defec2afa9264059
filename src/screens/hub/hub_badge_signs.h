#pragma once

#include <array>

#include "platform/engine/geometry.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "screens/hub/hub_layout.h"

class HubBuildings;

// The bouncing badges over the hub's buildings and the collections' new-quest notice. When a
// badge is due is told by hub_badges.h; this places and takes them down.
class HubBadgeSigns {
public:
    explicit HubBadgeSigns(engine::Layer* hub) : hub_(hub) {}

    // The badges of the shop, the collections and the pub, over the buttons that show.
    void PlaceAll(const HubBuildings& buildings);
    void Place(HubBadge b, engine::Vec2 at);
    void Remove(HubBadge b);
    // Forgets every badge (the hub has taken all its children down).
    void Forget();

    engine::Sprite* Badge(HubBadge b) const { return badges_[b]; }
    engine::Sprite* QuestNotice() const { return questNotice_; }

private:
    engine::Layer* hub_;
    std::array<engine::NodeHandle<engine::Sprite>, kHubBadges> badges_{};
    engine::NodeHandle<engine::Sprite> questNotice_;
};

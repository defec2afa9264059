// Badges over the shop, the collections and the pub: something free or affordable waits
// inside. Each shows only while its button is visible.

#include "screens/hub/hub_badge_signs.h"

#include "screens/hub/hub_badges.h"
#include "screens/hub/hub_buildings.h"
#include "ui/animation_manager.h"
#include "ui/image_draw.h"

namespace {

constexpr int kBadgeZ = 2;
// The shop's and the pub's badges hang on the roof's corner, as the library's does: 65 above
// the foot they covered the first letters of the sign and the duel sign's end.
constexpr float kRoofBadgeHeight = 105;

bool Visible(const engine::Sprite* button) {
    return button != nullptr && button->opacity() == 255;
}

}  // namespace

void HubBadgeSigns::Place(HubBadge b, engine::Vec2 at) {
    Remove(b);
    badges_[b] = ImageDraw(hub_, "notification.png", {0.5f, 0.5f}, 255, at, kBadgeZ);
    if (badges_[b] != nullptr)
        badges_[b]->runAction(AnimationManager::get_instance()->NotificationBounce());
}

void HubBadgeSigns::Remove(HubBadge b) {
    if (badges_[b] == nullptr) return;
    badges_[b]->removeFromParent();
    badges_[b] = nullptr;
}

void HubBadgeSigns::PlaceAll(const HubBuildings& buildings) {
    if (engine::Sprite* shop = buildings.Button(kShopButton); Visible(shop) && ShopBadgeDue()) {
        Place(kShopBadge, {shop->positionX() - 37, shop->positionY() + kRoofBadgeHeight});
    }
    if (engine::Sprite* books = buildings.Button(kCollectionsButton); Visible(books)) {
        const engine::Vec2 p = books->position();
        switch (CollectionsBadgeDue()) {
            case QuestBadge::RewardsWaiting:
                Place(kCollectionsBadge, {p.x - 37, p.y + 105});
                break;
            case QuestBadge::NewQuests:
                questNotice_ = ImageDraw(hub_, "notification_quest.png", {0.5f, 0}, 255,
                                         {p.x, p.y + 85}, kBadgeZ);
                break;
            case QuestBadge::None:
                break;
        }
    }
    if (engine::Sprite* pub = buildings.Button(kPubButton); Visible(pub) && PubBadgeDue()) {
        Place(kPubBadge, {pub->positionX() - 37, pub->positionY() + kRoofBadgeHeight});
    }
}

void HubBadgeSigns::Forget() {
    badges_.fill(nullptr);
    questNotice_ = nullptr;
}

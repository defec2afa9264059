// Badges over the shop, the collections and the pub: something free or affordable waits
// inside. Each shows only while its button is visible.

#include "screens/hub/home_scene.h"
#include "screens/hub/hub_badges.h"
#include "ui/animation_manager.h"
#include "ui/image_draw.h"

namespace {

constexpr int kBadgeZ = 2;

// Full opacity is the test for a button on show: layoutVillage creates most buttons at opacity 0,
// so a locked one gets no badge. A missing sprite counts as hidden too.
bool Visible(const engine::Sprite* button) {
    return button != nullptr && button->opacity() == 255;
}

}  // namespace

// Removing the old badge first keeps one sprite per slot, so a repeated call moves the badge
// instead of stacking a second one over it.
void HomeScene::placeBadge(HubBadge b, engine::Vec2 at) {
    removeBadge(b);
    badges_[b] = ImageDraw(this, "notification.png", {0.5f, 0.5f}, 255, at, kBadgeZ);
    if (badges_[b] != nullptr) badges_[b]->runAction(animation_->NotificationBounce());
}

// The slot is cleared along with the sprite, which makes a second call on the same badge do
// nothing.
void HomeScene::removeBadge(HubBadge b) {
    if (badges_[b] == nullptr) return;
    badges_[b]->removeFromParent();
    badges_[b] = nullptr;
}

void HomeScene::placeBadges() {
    if (engine::Sprite* shop = buttons_[kShopButton]; Visible(shop) && ShopBadgeDue()) {
        // A shop at (300, 200) gets its badge centred at (263, 265), up and left of the button's
        // anchor.
        placeBadge(kShopBadge, {shop->positionX() - 37, shop->positionY() + 65});
    }
    if (engine::Sprite* books = buttons_[kCollectionsButton]; Visible(books)) {
        const engine::Vec2 p = books->position();
        switch (CollectionsBadgeDue()) {
            case QuestBadge::RewardsWaiting:
                placeBadge(kCollectionsBadge, {p.x - 37, p.y + 105});
                break;
            case QuestBadge::NewQuests:
                // This notice is held in questNotice_ and not in badges_, so removeBadge does not
                // reach it, and it gets no bounce.
                questNotice_ = ImageDraw(this, "notification_quest.png", {0.5f, 0}, 255,
                                         {p.x, p.y + 85}, kBadgeZ);
                break;
            case QuestBadge::None:
                break;
        }
    }
    if (engine::Sprite* pub = buttons_[kPubButton]; Visible(pub) && PubBadgeDue()) {
        placeBadge(kPubBadge, {pub->positionX() - 37, pub->positionY() + 65});
    }
}

// The tutorial hints that unlock the hub piece by piece, the reveal of a button once its hint
// has been read, and the order in which popups that fall due together are shown.

#include "platform/engine/actions.h"
#include "platform/engine/clock.h"
#include "screens/hub/home_scene.h"
#include "screens/hub/hub_popup_states.h"
#include "screens/hub/tutorial_unlocks.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/animation_manager.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"

namespace {

constexpr int kReviewKind = 18;
constexpr int kLevelUpKind = 13;

// The button each tutorial hint opens, and the sign that goes with it (-1 none).
struct HintReveal {
    int k;
    int buttonId;
    int sign;
};
constexpr HintReveal kReveals[] = {
    {0, kScanButton, kScanSign},
    {1, kEquipmentButton, -1},
    {2, kRandomDungeonButton, kDungeonSign},
    {3, kArmourForgeButton, -1},
    {4, kWeaponForgeButton, -1},
    {5, kHelmetForgeButton, -1},
    {6, kShopButton, -1},
    {7, kCollectionsButton, -1},
    {8, kScanButton, kScanSign},
    {9, kCampaignButton, kCampaignSign},
    {10, kScanButton, kScanSign},
    {11, kPubButton, -1},
    {16, kDuelButton, -1},
};

const HintReveal* FindReveal(int k) {
    for (const HintReveal& r : kReveals)
        if (r.k == k) return &r;
    return nullptr;
}

bool IsReviewHint(int k) {
    return k == 12 || k == 13 || k == 14;
}

}  // namespace

void HomeScene::unlockButtons() {
    const int wins = data_->TutoWinLoad();
    const int losses = data_->TutoLoseLoad();
    int count = 0;
    const TutorialUnlock* unlocks = TutorialUnlocks(count);
    for (int i = 0; i < count; ++i) {
        const TutorialUnlock& t = unlocks[i];
        if (!TutorialDue(t, wins, losses)) continue;
        if (t.k == 7) {
            // Expired quests are replaced before the collections open.
            const int64_t now = engine::WallClock::instance().now();
            const int64_t stored = data_->QuestTimeLoad();
            if (stored <= now) {
                data_->QuestTimeSave((stored - now) % 3600);
                data_->QuestSetting();
            }
        }
        const bool shown = data_->TutoLoad(t.k) != 0;
        if (IsReviewHint(t.k)) {
            if (!shown) {
                data_->TutoSave(t.k, 1);
                queuePopup(kReviewAsked);
            }
            continue;
        }
        if (!shown) {
            data_->TutoSave(t.k, 1);
            queuePopup(TutorialState(t.k));
            continue;
        }
        const HintReveal* r = FindReveal(t.k);
        if (t.k == 8) rebuildScanButton(ScanButtonFile(true, false));
        if (t.k == 10) rebuildScanButton(ScanButtonFile(true, true));
        if (t.k == 6) removeKeeper(kShopKeeper);
        if (t.k == 7) removeKeeper(kCollectionsKeeper);
        if (t.k == 11) removeKeeper(kPubKeeper);
        if (r->sign >= 0)
            revealWithCost(r->buttonId, r->sign);
        else
            reveal(r->buttonId);
        if (t.k == 11) {
            if (data_->TutoLoad(kDuelHint) == 0) {
                if (wins > kDuelHintMinWins) {
                    data_->TutoSave(kDuelHint, 1);
                    queuePopup(TutorialState(kDuelHint));
                }
            } else {
                reveal(kDuelButton);
            }
        }
    }
}

void HomeScene::reveal(int buttonId) {
    if (buttonId > 0 && buttonId < kHubButtonIds && buttons_[buttonId] != nullptr)
        buttons_[buttonId]->setOpacity(255);
}

void HomeScene::revealWithCost(int buttonId, int signIndex) {
    reveal(buttonId);
    if (apSigns_[signIndex] != nullptr) apSigns_[signIndex]->setOpacity(255);
    if (apCosts_[signIndex] != nullptr) apCosts_[signIndex]->setOpacity(255);
}

void HomeScene::removeKeeper(HubKeeper k) {
    if (keepers_[k] == nullptr) return;
    keepers_[k]->removeFromParent();
    keepers_[k] = nullptr;
}

void HomeScene::rebuildScanButton(const char* file) {
    const HubButtonPlace* place = FindHubButton(kScanButton);
    if (buttons_[kScanButton] != nullptr) buttons_[kScanButton]->removeFromParent();
    buttons_[kScanButton] = ImageDraw(this, file, {0.5f, 0}, 255, place->position, 1);
}

// --- popups that fall due together -------------------------------------------------------------

void HomeScene::queuePopup(int state) {
    queuedPopups_.push_back(state);
}

void HomeScene::showNextQueuedPopup() {
    if (queuedPopups_.empty()) return;
    const int state = queuedPopups_.front();
    queuedPopups_.pop_front();
    showPopupState(state);
}

void HomeScene::showPopupState(int state) {
    if (state == kReviewAsked) {
        ui_->CreatePopupYN(kReviewKind);
    } else if (IsTutorialState(state)) {
        ui_->CreateTutorialPopup(TutorialOfState(state));
    } else {
        return;
    }
    popupState_ = state;
}

void HomeScene::showLevelUpIfPending() {
    if (m_isLevelup == 0 || popupState_ != kNoPopup) return;
    m_isLevelup = 0;
    ui_->CreatePopupYN(kLevelUpKind);
    popupState_ = kLevelUpShown;
}

// --- the reveal --------------------------------------------------------------------------------

void HomeScene::TutorialEffect(int state) {
    ui_->DeleteTutorialPopup();
    setTouchEnabled(false);
    const int k = TutorialOfState(state);
    if (state == kKeepingBoxHintShown) {
        tutorial_.PointAtWithoutDust({DeviceWH::WH().x / 2 - 220, 262});
    } else if (const HintReveal* r = FindReveal(k)) {
        if (k == 6) removeKeeper(kShopKeeper);
        if (k == 7) removeKeeper(kCollectionsKeeper);
        if (k == 11) removeKeeper(kPubKeeper);
        if (k == 8) rebuildScanButton(ScanButtonFile(true, false));
        if (k == 10) rebuildScanButton(ScanButtonFile(true, true));
        tutorial_.PointAt(FindHubButton(r->buttonId)->position);
        if (r->sign >= 0)
            revealWithCost(r->buttonId, r->sign);
        else
            reveal(r->buttonId);
    } else {
        CTouchEnable();
    }
    scheduleTick();
    popupState_ = kNoPopup;
    showNextQueuedPopup();
    showLevelUpIfPending();
}

void HomeScene::ShowTutorialArrow(bool shown) {
    tutorial_.ShowArrow(shown);
}

// The daily check-in popup: the streak's five rows, today's row bouncing in, and its reward
// paid at once with 60 AP on top.

#include <ctime>

#include "content/numbered_text.h"
#include "platform/engine/clock.h"
#include "screens/hub/daily_check.h"
#include "screens/hub/home_scene.h"
#include "screens/hub/hub_popup_states.h"
#include "state/data_manager.h"
#include "state/record_rules.h"
#include "ui/animation_manager.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"

namespace {

constexpr int kDailyZ = 5;

}  // namespace

// The date is taken in UTC, so the check-in day turns at UTC midnight whatever the device's time
// zone. tm_mon counts from 0: 5 March goes in as month 2, day 5.
void HomeScene::DailyCheck() {
    const std::time_t now = std::time_t(engine::WallClock::instance().now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    const DailyCheckOutcome outcome =
        DailyCheckFor(data_->DailyCheckLoad(), utc.tm_mon, utc.tm_mday);
    // With no popup to close, the tick is started here; otherwise closeDailyPopup starts it.
    if (outcome.alreadyDone) {
        popupState_ = kNoPopup;
        scheduleTick();
        return;
    }
    popupState_ = kDailyCheckOpen;
    showDailyPopup(outcome.day);
    data_->DailyCheckSave(outcome.newValue);
}

// day counts from 1 and must not exceed kDailyStreakDays, since day - 1 indexes the rows. The
// reward is paid here, while the popup opens; closing it pays nothing.
void HomeScene::showDailyPopup(int day) {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    daily_.background =
        ImageDraw(this, "daily_background.png", {0.5f, 0.5f}, 255, wh * 0.5f, kDailyZ);
    daily_.ok = ImageDraw(this, "button_ok.png", {0.5f, 0.5f}, 255, {W / 2, H / 2 - 120}, kDailyZ);
    for (int i = 0; i < kDailyStreakDays; ++i) {
        // Today's row already counts as received. With day 3, rows 0 to 2 use the "ok" pictures
        // and row 2 sits at H/2 + 75 - 68 = H/2 + 7; row 3 is still to come and sits at H/2 + 75 -
        // 108 = H/2 - 33.
        const bool received = i < day;
        const std::string file =
            NumberedText(received ? "list_dailyok%d.png" : "list_daily%d.png", i + 1);
        const float y = H / 2 + 75 - (received ? 34.0f : 36.0f) * float(i);
        daily_.rows[i] = ImageDraw(this, file, {0.5f, 0.5f}, 255, {W / 2, y}, kDailyZ);
    }
    if (engine::Sprite* today = daily_.rows[day - 1]) {
        today->setScale(3.0f);
        today->runAction(animation_->ScaleBounce(0.5, 1.0f));
    }

    data_->DeTSave(engine::WallClock::instance().now());
    data_->APpresentSave(data_->APpresentLoad() + kDailyCheckAP);  // may pass the cap
    const DailyReward reward = DailyRewardOf(day);
    if (reward.gold != 0) data_->GSave(AddMoney(data_->GLoad(), reward.gold));
    if (reward.potions != 0) data_->CSave(data_->CLoad() + reward.potions);
    ui_->RefreshPotions();
    ui_->RefreshGold();
    ui_->RefreshAP();
    // At or above the total there is nothing left to recover, so the countdown is hidden.
    if (data_->APpresentLoad() >= data_->APtotalLoad()) ui_->HideRecoveryTimer();
}

void HomeScene::closeDailyPopup() {
    if (daily_.background != nullptr) daily_.background->removeFromParent();
    if (daily_.ok != nullptr) daily_.ok->removeFromParent();
    for (engine::Sprite* row : daily_.rows)
        if (row != nullptr) row->removeFromParent();
    daily_ = {};
    // The state is cleared before the queue is asked, because showNextQueuedPopup may set it to
    // the next popup's state.
    popupState_ = kNoPopup;
    scheduleTick();
    showNextQueuedPopup();
    showLevelUpIfPending();
}

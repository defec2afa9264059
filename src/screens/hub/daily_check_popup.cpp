/*
 * Shows the daily check-in and pays its reward. OpenIfDue has DailyCheckFor judge the saved value
 * against today's UTC date; when a check-in is due, show draws the rows and adds the reward to the
 * saved game, and then the new value is stored so that a second call on that date returns false.
 * Close only takes the sprites down.
 */
#include "screens/hub/daily_check_popup.h"

#include <ctime>

#include "content/numbered_text.h"
#include "platform/engine/clock.h"
#include "screens/hub/daily_check.h"
#include "state/data_manager.h"
#include "state/record_rules.h"
#include "ui/animation_manager.h"
#include "ui/answer_key.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"

namespace {

// Above the info bar (z 10): the popup is taller than the room under the bar, and its frame
// hid beneath it.
constexpr int kDailyZ = 12;

}  // namespace

bool DailyCheckPopup::OpenIfDue(engine::Layer* parent) {
    DataManager* data = DataManager::get_instance();
    const std::time_t now = std::time_t(engine::WallClock::instance().now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    const DailyCheckOutcome outcome =
        DailyCheckFor(data->DailyCheckLoad(), utc.tm_mon, utc.tm_mday);
    if (outcome.alreadyDone) return false;
    show(parent, outcome.day);
    data->DailyCheckSave(outcome.newValue);
    return true;
}

void DailyCheckPopup::show(engine::Layer* parent, int day) {
    DataManager* data = DataManager::get_instance();
    CommonInterface* ui = CommonInterface::get_instance();
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    pieces_.background =
        ImageDraw(parent, "daily_background.png", {0.5f, 0.5f}, 255, wh * 0.5f, kDailyZ);
    pieces_.ok =
        ImageDraw(parent, "button_ok.png", {0.5f, 0.5f}, 255, {W / 2, H / 2 - 120}, kDailyZ);
    for (int i = 0; i < kDailyStreakDays; ++i) {
        // Today's row counts as received. On day 2 the second row uses the "ok" image at 75 - 34 =
        // 41 above the middle, and the third the plain one at 75 - 72 = 3.
        const bool received = i < day;
        const std::string file =
            NumberedText(received ? "list_dailyok%d.png" : "list_daily%d.png", i + 1);
        const float y = H / 2 + 75 - (received ? 34.0f : 36.0f) * float(i);
        pieces_.rows[i] = ImageDraw(parent, file, {0.5f, 0.5f}, 255, {W / 2, y}, kDailyZ);
    }
    AddAnswerKey(pieces_.background.get(), pieces_.ok.get());
    // day must be 1-5 here, which DailyCheckFor ensures when a check-in is due.
    if (engine::Sprite* today = pieces_.rows[day - 1]) {
        today->setScale(3.0f);
        today->runAction(AnimationManager::get_instance()->ScaleBounce(0.5, 1.0f));
    }

    data->DeTSave(engine::WallClock::instance().now());
    data->APpresentSave(data->APpresentLoad() + kDailyCheckAP);  // may pass the cap
    const DailyReward reward = DailyRewardOf(day);
    if (reward.gold != 0) data->GSave(AddMoney(data->GLoad(), reward.gold));
    if (reward.potions != 0) data->CSave(data->CLoad() + reward.potions);
    // The displays are refreshed after all the saves, so that they can show the new amounts.
    ui->RefreshPotions();
    ui->RefreshGold();
    ui->RefreshAP();
    // The AP just added may have filled the bar, leaving nothing to recover.
    if (data->APpresentLoad() >= data->APtotalLoad()) ui->HideRecoveryTimer();
}

void DailyCheckPopup::Close() {
    pieces_.background.remove();
    pieces_.ok.remove();
    for (engine::NodeHandle<engine::Sprite>& row : pieces_.rows) row.remove();
    pieces_ = {};
}

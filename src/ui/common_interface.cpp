/*
 * Draws the info bar into a scene's layer and runs the clock that gives back action points.
 * CreateInfoBar attaches to the layer, builds the pieces empty, has the Refresh methods fill them
 * from the saved game, and starts the clock when AP is below its cap. From then on the scene must
 * call APRecoveryCheck each tick; it counts seconds, saves the new AP and rewrites the labels. The
 * seconds live in m_RecoveryTimeCount, which building or deleting a bar leaves alone, so the
 * countdown carries on from one scene to the next.
 */
#include "ui/common_interface.h"

#include <memory>
#include <string>

#include "content/numbered_text.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/action_points.h"
#include "ui/animation_manager.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/localized_text.h"

namespace {

constexpr int kInfoBarZ = 10;
constexpr int kInfoTextZ = 11;
constexpr float kInfoTextScale = 0.5f;
constexpr engine::Color3 kYellow{255, 222, 0};

engine::Label* NumberLabel(engine::Node* parent, const std::string& text, engine::Vec2 anchor,
                           engine::Vec2 position) {
    return ImageFont::Create(parent, text, kFontList[kLangEnglish], anchor, 255, position,
                             kInfoTextScale, kInfoTextZ);
}

}  // namespace

// The remainder keeps a loaded value within one recovery step: 400 % 180 = 40, which the bar then
// shows as 02:20.
CommonInterface::CommonInterface()
    : data_(DataManager::get_instance()), animation_(AnimationManager::get_instance()) {
    engine::log("CommonInterface");
    // The clock resumes where the last recovery step left it.
    if (data_->APpresentLoad() < data_->APtotalLoad())
        m_RecoveryTimeCount = int(data_->DeTLoad() % kRecoverySeconds);
}

// The pieces belong to their scene and stay with it.
CommonInterface::~CommonInterface() {
    engine::log("~CommonInterface");
}

// --- parent -----------------------------------------------------------------------------------

void CommonInterface::SetParent(engine::Node* parent) {
    attachTo(parent);
}

void CommonInterface::attachTo(engine::Node* parent) {
    // A repeated call with the same layer must keep the handles, or popups open on it could no
    // longer be closed from here.
    if (parent == nullptr || parent == parent_.get()) return;
    // Pieces left on an earlier parent stay with it; they are no longer ours to track.
    info_ = {};
    options_ = {};
    popup_ = {};
    fairy_ = {};
    tutorial_ = {};
    stopClock();
    parent_ = parent;
}

// --- info bar ---------------------------------------------------------------------------------

void CommonInterface::CreateInfoBar(engine::Node* parent) {
    if (parent == nullptr) return;
    attachTo(parent);
    // On a new layer attachTo has already emptied the handles; this is for a second call on the
    // same layer, where the old bar would otherwise stay under the new one, untracked.
    if (HasInfoBar()) DeleteInfoBar();

    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    info_.background =
        ImageDraw(parent, "top_background.png", {0.5f, 1}, 255, {W / 2, H}, kInfoBarZ);
    // Anchored at its left edge, so the setScaleX in RefreshLevel fills it from left to right.
    info_.expBar = ImageDraw(parent, "top_exp.png", {0, 1}, 255, {W / 2 - 278, H}, kInfoBarZ);
    info_.useAP =
        ImageDraw(parent, "button_useap.png", {0.5f, 0.5f}, 255, {W / 2 + 250, H - 16}, kInfoTextZ);
    float buttonY = info_.useAP ? info_.useAP->positionY() : H - 16;

    info_.potions = NumberLabel(parent, "", {0, 0.5f}, {W / 2 + 170, buttonY - 2});
    info_.level = NumberLabel(parent, "", {0, 1}, {W / 2 - 270, H - 10});
    if (info_.level) info_.level->setColor(kYellow);
    info_.gold = NumberLabel(parent, "", {0, 1}, {W / 2 - 177, H - 10});
    info_.ap = NumberLabel(parent, "", {0, 1}, {W / 2 - 5, H - 10});
    info_.recovery = NumberLabel(parent, "", {0, 1}, {W / 2 + 85, H - 10});
    // Starts invisible; RefreshAP can only hide the countdown, so the AP test at the end of this
    // method is what shows it.
    if (info_.recovery) {
        info_.recovery->setColor(kYellow);
        info_.recovery->setOpacity(0);
    }

    RefreshPotions();
    RefreshLevel();
    RefreshGold();
    RefreshAP();
    setCountdownText();
    if (data_->APpresentLoad() < data_->APtotalLoad()) {
        if (info_.recovery) info_.recovery->setOpacity(255);
        startClock();
    }
}

void CommonInterface::DeleteInfoBar() {
    removePieces(info_.background, info_.expBar, info_.useAP, info_.potions, info_.level,
                 info_.gold, info_.ap, info_.recovery);
    stopClock();
}

// With 7 of 30 points the text is 007/030. Hiding the countdown here does not stop the clock;
// HideRecoveryTimer does both.
void CommonInterface::RefreshAP() {
    int ap = data_->APpresentLoad();
    int cap = data_->APtotalLoad();
    if (info_.ap) info_.ap->setText(NumberedText("%03d/%03d", ap, cap));
    if (ap >= cap && info_.recovery) info_.recovery->setOpacity(0);
}

void CommonInterface::RefreshPotions() {
    engine::Label* potions = info_.potions.get();
    if (potions == nullptr) return;
    // Full size comes first, so a shrink made for an earlier, longer count does not stay on a
    // shorter one.
    potions->setScale(kInfoTextScale);
    potions->setText(NumberedText("%d", data_->CLoad()));
    // A count of six digits and more reached under the use button beside it.
    if (info_.useAP) {
        constexpr float kGap = 3;
        // The label is anchored at its left edge, so its position is where the digits begin. With
        // a button 60 wide the room is 80 - 30 - 3 = 47.
        const float room = info_.useAP->boundingBox().minX() - potions->positionX() - kGap;
        FitToWidth(potions, room);
    }
}

void CommonInterface::RefreshGold() {
    if (info_.gold) info_.gold->setText(NumberedText("%d", data_->GLoad()));
}

void CommonInterface::RefreshLevel() {
    int level = chardata_info.level;
    if (info_.level) info_.level->setText(NumberedText("Lv.%d", level));
    if (info_.expBar) info_.expBar->setScaleX(ExperienceFraction(level, chardata_info.exp));
}

void CommonInterface::HideRecoveryTimer() {
    if (info_.recovery) info_.recovery->setOpacity(0);
    stopClock();
}

// --- recovery clock ---------------------------------------------------------------------------

void CommonInterface::startClock() {
    clockRunning_ = true;
    clockTicks_ = 0;
}

// Keeps the seconds already counted; startClock clears only the ticks within the current second.
void CommonInterface::stopClock() {
    clockRunning_ = false;
}

void CommonInterface::setCountdownText() {
    if (!info_.recovery) return;
    // The count runs from 0 to 180, so this goes from 03:00 down to 00:00; a count of 75 leaves
    // 105, shown as 01:45.
    int left = kRecoverySeconds - m_RecoveryTimeCount;
    info_.recovery->setText(NumberedText("%02d:%02d", left / 60, left % 60));
}

void CommonInterface::APRecoveryCheck() {
    if (!IsRecoveryClockRunning()) return;
    // Everything below runs once a second, not once a tick.
    if (++clockTicks_ % engine::kTicksPerSecond != 0) return;

    // The count reaches 180 and shows 00:00 for a whole second before the point is given,
    // so a point takes 181 s on screen.
    int before = m_RecoveryTimeCount++;
    // Compares the count from before the increment: 179 becomes 180 and gives nothing, and the
    // next second finds 180 and pays out. The reset to 0 replaces the 181, so the text never goes
    // negative.
    if (before >= kRecoverySeconds) {
        data_->DeTSave(engine::WallClock::instance().now());
        m_RecoveryTimeCount = 0;
        int cap = data_->APtotalLoad();
        int ap = data_->APpresentLoad();
        // AP may have been filled by other means while the clock ran; the step then adds nothing,
        // and the test below stops the clock.
        if (ap < cap) {
            data_->APpresentSave(ap + 1);
            RefreshAP();
        }
        if (data_->APpresentLoad() >= cap) HideRecoveryTimer();
    }
    // A one-off request to redraw AP, cleared once served. It is seen only while the clock runs,
    // and up to a second late.
    if (returnPlayer != 0) {
        returnPlayer = 0;
        RefreshAP();
    }
    setCountdownText();
}

// --- tap or drag ------------------------------------------------------------------------------

bool CommonInterface::isScroll() const {
    // Each axis is judged alone and exactly 5 still counts as a tap, so a move of (4, 4) is a tap
    // and (6, 0) a scroll.
    constexpr float kTapSlack = 5;
    float dx = touchBegan_.x - touchEnded_.x;
    float dy = touchBegan_.y - touchEnded_.y;
    return dx > kTapSlack || dx < -kTapSlack || dy > kTapSlack || dy < -kTapSlack;
}

#include "ui/common_interface.h"

#include <memory>
#include <string>

#include "content/numbered_text.h"
#include "platform/engine/clock.h"
#include "platform/engine/events.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/action_points.h"
#include "ui/animation_manager.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"

namespace {

CommonInterface* instance = nullptr;

constexpr int kInfoBarZ = 10;
constexpr int kInfoTextZ = 11;
constexpr float kInfoTextScale = 0.5f;
constexpr engine::Color3 kYellow{255, 222, 0};
constexpr int kTicksPerSecond = 60;

// Left on every parent the interface draws into. The parent owns it, so it dies with the
// parent's tree, and its death is the moment the interface's handles stop being valid.
class ParentMarker : public engine::Node {
public:
    ~ParentMarker() override {
        if (instance != nullptr) instance->MarkerDestroyed(this);
    }
};

engine::Label* NumberLabel(engine::Node* parent, const std::string& text, engine::Vec2 anchor,
                           engine::Vec2 position) {
    return ImageFont::Create(parent, text, kFontList[kLangEnglish], anchor, 255, position,
                             kInfoTextScale, kInfoTextZ);
}

void Remove(engine::Node*& node) {
    if (node != nullptr) node->removeFromParent();
    node = nullptr;
}

template <class T>
void Remove(T*& node) {
    engine::Node* base = node;
    Remove(base);
    node = nullptr;
}

}  // namespace

CommonInterface* CommonInterface::get_instance() {
    if (instance == nullptr) instance = new CommonInterface();
    return instance;
}

void CommonInterface::releaseinstance() {
    CommonInterface* dying = instance;
    instance = nullptr;  // the marker must not call back into a half-destroyed object
    delete dying;
}

CommonInterface::CommonInterface()
    : data_(DataManager::get_instance()), animation_(AnimationManager::get_instance()) {
    engine::log("CommonInterface");
    // The clock resumes where the last recovery step left it.
    if (data_->APpresentLoad() < data_->APtotalLoad())
        m_RecoveryTimeCount = int(data_->DeTLoad() % kRecoverySeconds);
}

CommonInterface::~CommonInterface() {
    engine::log("~CommonInterface");
    // The pieces belong to their scene; only the marker would still point back here.
    if (marker_ != nullptr && !marker_->isDetached()) marker_->removeFromParent();
}

// --- parent -----------------------------------------------------------------------------------

void CommonInterface::SetParent(engine::Node* parent) {
    attachTo(parent);
}

void CommonInterface::attachTo(engine::Node* parent) {
    if (parent == nullptr) return;
    // A marker taken off with its parent's other children dies at the end of the tick; the
    // parent then needs a fresh one.
    if (parent == parent_ && marker_ != nullptr && !marker_->isDetached()) return;
    // Pieces left on an earlier parent stay with it; they are no longer ours to track.
    if (marker_ != nullptr && !marker_->isDetached()) {
        engine::Node* old = marker_;
        marker_ = nullptr;
        parent_ = nullptr;
        old->removeFromParent();
    }
    forgetAll();
    parent_ = parent;
    marker_ = parent->addChild(std::make_unique<ParentMarker>());
}

void CommonInterface::MarkerDestroyed(const engine::Node* marker) {
    if (marker != marker_) return;
    forgetAll();
    parent_ = nullptr;
    marker_ = nullptr;
}

void CommonInterface::forgetAll() {
    infoBackground_ = expBar_ = useAPButton_ = nullptr;
    potionLabel_ = levelLabel_ = goldLabel_ = apLabel_ = recoveryLabel_ = nullptr;
    optionsBackground_ = optionsClose_ = optionsLeaderboards_ = optionsAchievements_ = nullptr;
    optionsMusic_ = optionsSound_ = optionsMoreGames_ = nullptr;
    popupDimmer_ = popupBackground_ = popupYes_ = popupNo_ = nullptr;
    popupText_ = nullptr;
    popupKind_ = 0;
    fairyDimmer_ = fairyBackground_ = fairyYes_ = fairyNo_ = nullptr;
    tutorialPicture_ = tutorialOK_ = nullptr;
    clockRunning_ = false;
}

// --- info bar ---------------------------------------------------------------------------------

void CommonInterface::CreateInfoBar(engine::Node* parent) {
    if (parent == nullptr) return;
    attachTo(parent);
    if (HasInfoBar()) DeleteInfoBar();

    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    infoBackground_ =
        ImageDraw(parent, "top_background.png", {0.5f, 1}, 255, {W / 2, H}, kInfoBarZ).sprite();
    expBar_ = ImageDraw(parent, "top_exp.png", {0, 1}, 255, {W / 2 - 278, H}, kInfoBarZ).sprite();
    useAPButton_ =
        ImageDraw(parent, "button_useap.png", {0.5f, 0.5f}, 255, {W / 2 + 250, H - 16}, kInfoTextZ)
            .sprite();
    float buttonY = useAPButton_ != nullptr ? useAPButton_->positionY() : H - 16;

    potionLabel_ = NumberLabel(parent, "", {0, 0.5f}, {W / 2 + 170, buttonY - 2});
    levelLabel_ = NumberLabel(parent, "", {0, 1}, {W / 2 - 270, H - 10});
    if (levelLabel_ != nullptr) levelLabel_->setColor(kYellow);
    goldLabel_ = NumberLabel(parent, "", {0, 1}, {W / 2 - 177, H - 10});
    apLabel_ = NumberLabel(parent, "", {0, 1}, {W / 2 - 5, H - 10});
    recoveryLabel_ = NumberLabel(parent, "", {0, 1}, {W / 2 + 85, H - 10});
    if (recoveryLabel_ != nullptr) {
        recoveryLabel_->setColor(kYellow);
        recoveryLabel_->setOpacity(0);
    }

    RefreshPotions();
    RefreshLevel();
    RefreshGold();
    RefreshAP();
    setCountdownText();
    if (data_->APpresentLoad() < data_->APtotalLoad()) {
        if (recoveryLabel_ != nullptr) recoveryLabel_->setOpacity(255);
        startClock();
    }
}

void CommonInterface::DeleteInfoBar() {
    Remove(infoBackground_);
    Remove(expBar_);
    Remove(useAPButton_);
    Remove(potionLabel_);
    Remove(levelLabel_);
    Remove(goldLabel_);
    Remove(apLabel_);
    Remove(recoveryLabel_);
    stopClock();
}

void CommonInterface::RefreshAP() {
    int ap = data_->APpresentLoad();
    int cap = data_->APtotalLoad();
    if (apLabel_ != nullptr) apLabel_->setText(NumberedText("%03d/%03d", ap, cap));
    if (ap >= cap && recoveryLabel_ != nullptr) recoveryLabel_->setOpacity(0);
}

void CommonInterface::RefreshPotions() {
    if (potionLabel_ != nullptr) potionLabel_->setText(NumberedText("%d", data_->CLoad()));
}

void CommonInterface::RefreshGold() {
    if (goldLabel_ != nullptr) goldLabel_->setText(NumberedText("%d", data_->GLoad()));
}

void CommonInterface::RefreshLevel() {
    int level = chardata_info.level;
    if (levelLabel_ != nullptr) levelLabel_->setText(NumberedText("Lv.%d", level));
    if (expBar_ != nullptr) expBar_->setScaleX(ExperienceFraction(level, chardata_info.exp));
}

void CommonInterface::HideRecoveryTimer() {
    if (recoveryLabel_ != nullptr) recoveryLabel_->setOpacity(0);
    stopClock();
}

// --- recovery clock ---------------------------------------------------------------------------

void CommonInterface::startClock() {
    clockRunning_ = true;
    clockTicks_ = 0;
}

void CommonInterface::stopClock() {
    clockRunning_ = false;
}

void CommonInterface::setCountdownText() {
    if (recoveryLabel_ == nullptr) return;
    int left = kRecoverySeconds - m_RecoveryTimeCount;
    recoveryLabel_->setText(NumberedText("%02d:%02d", left / 60, left % 60));
}

void CommonInterface::APRecoveryCheck() {
    if (!clockRunning_) return;
    if (++clockTicks_ % kTicksPerSecond != 0) return;

    // The count reaches 180 and shows 00:00 for a whole second before the point is given,
    // so a point takes 181 s on screen.
    int before = m_RecoveryTimeCount++;
    if (before >= kRecoverySeconds) {
        data_->DeTSave(engine::WallClock::instance().now());
        m_RecoveryTimeCount = 0;
        int cap = data_->APtotalLoad();
        int ap = data_->APpresentLoad();
        if (ap < cap) {
            data_->APpresentSave(ap + 1);
            RefreshAP();
        }
        if (data_->APpresentLoad() >= cap) HideRecoveryTimer();
    }
    if (returnPlayer != 0) {
        returnPlayer = 0;
        RefreshAP();
    }
    setCountdownText();
}

// --- tap or drag ------------------------------------------------------------------------------

bool CommonInterface::isScroll() const {
    constexpr float kTapSlack = 5;
    float dx = touchBegan_.x - touchEnded_.x;
    float dy = touchBegan_.y - touchEnded_.y;
    return dx > kTapSlack || dx < -kTapSlack || dy > kTapSlack || dy < -kTapSlack;
}

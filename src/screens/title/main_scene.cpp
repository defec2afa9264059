/*
 * Runs the title screen from start-up to the hub. The constructor loads the saved game, catches up
 * action points, lays out the pictures and schedules the per-frame check. Touch is enabled by a
 * delayed action, after the logos on the first title and after half a second on later ones, while
 * the back key is enabled from the start. Either input ends in leave(), which takes the screen
 * down once and moves to the hub. The first title also checks whether the web view is due, using a
 * time kept in the settings store.
 */
#include "screens/title/main_scene.h"

#include <cstdio>
#include <cstdlib>

#include "content/messages.h"
#include "economy/item_manager.h"
#include "economy/saved_game_start.h"
#include "platform/engine/actions.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/services.h"
#include "platform/host/host_bridge.h"
#include "platform/store/current_store.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/my_duel_info.h"
#include "ui/action_points.h"
#include "ui/animation_manager.h"
#include "ui/button_sound.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/image_loading.h"
#include "ui/localized_text.h"
#include "ui/screen_navigation.h"

namespace {

constexpr const char* kWebViewKey = "webviewTime";
constexpr engine::Color3 kPromptColour{255, 222, 0};
constexpr int kNoticeRow = 41;
constexpr int kLogoZ = 1000;

const char* TitleFile(int lang) {
    switch (lang) {
        case kLangKorean:
            return "title_kr.png";
        case kLangJapanese:
            return "title_jp.png";
        default:
            return "title.png";
    }
}

}  // namespace

std::unique_ptr<engine::Scene> MainScene::scene() {
    return engine::Scene::withLayer(std::make_unique<MainScene>());
}

MainScene::MainScene() {
    setBackKeyEnabled(true);
    engine::log("MainScene");
    srand48(long(engine::WallClock::instance().now()));

    data_ = DataManager::get_instance();
    animation_ = AnimationManager::get_instance();
    // Every texture set starts unloaded on a fresh title.
    ImageLoading::releaseinstance();
    // Fetched only after the release above, so the pointer belongs to the new instance and not the
    // released one.
    images_ = ImageLoading::get_instance();
    items_ = ItemManager::get_instance();

    LoadSavedGameAtStart();
    images_->CommonInterfaceTexLoad(1);
    CatchUpActionPoints();

    layout();
    schedule("APCheck", [this](float) { APCheck(); });
}

MainScene::~MainScene() {
    engine::log("~MainScene");
}

void MainScene::layout() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    const int lang = DeviceWH::WhatLang();

    background_ = ImageDraw(this, "title_background.png", {0.5f, 0}, 255, {W / 2, 0}, 0);
    title_ = ImageDraw(this, TitleFile(lang), {0.5f, 0.5f}, 255, {W / 2, H / 2 + 40}, 1);
    startPrompt_ = ImageFont::Create(this, "TOUCH TO START", kFontList[kLangEnglish], {0.5f, 0.5f},
                                     255, {W / 2, 50}, 0.5f, 1);
    if (startPrompt_ != nullptr) startPrompt_->setColor(kPromptColour);
    notice_ = CreateLocalizedText(this, MessageText(kNoticeRow, lang), 12, 0.4f, {0.5f, 0.5f}, 255,
                                  {W / 2, 20}, 1);

    if (title_ != nullptr) {
        // The scale the picture was drawn with is the one to end on. A title at 0.5 starts at 1.0,
        // shrinks to 0.5 in a tenth of a second and then begins its patrol around its position.
        float scale = title_->scale();
        title_->setScale(scale * 2);
        title_->runAction(
            engine::Seq(engine::ScaleTo(0.1, scale), animation_->MovePatrol(title_->position())));
    }
    if (startPrompt_ != nullptr) startPrompt_->runAction(animation_->FlashImage(0.2));

    if (d_GameStart == 0) {
        const engine::Vec2 centre{W / 2, H / 2};
        studioLogo_ = ImageDraw(this, "logo_studio.png", {0.5f, 0.5f}, 255, centre, kLogoZ);
        // Starts fully transparent and one layer above the studio logo, so it fades in over it.
        gameLogo_ = ImageDraw(this, "logo.png", {0.5f, 0.5f}, 0, centre, kLogoZ + 1);
        auto enable = engine::CallFunc([this] { CTouchEnable(); });
        // The waits add up to 0.5 + 2.0 + 1.0 = 3.5 seconds, the same as the single delay in the
        // other branch. Change both together.
        if (gameLogo_ != nullptr)
            gameLogo_->runAction(engine::Seq(engine::DelayTime(0.5), engine::FadeIn(2.0),
                                             engine::DelayTime(1.0), std::move(enable)));
        else
            // Without its picture the logo's timing still holds, so the title behaves the same.
            runAction(engine::Seq(engine::DelayTime(3.5), std::move(enable)));
        // Makes later titles in this process take the short branch, without logos.
        d_GameStart = 1;
    } else {
        runAction(
            engine::Seq(engine::DelayTime(0.5), engine::CallFunc([this] { CTouchEnable(); })));
    }
}

void MainScene::CTouchEnable() {
    setTouchEnabled(true);
    // Both logos are null on a later title, so it returns here without considering the web view.
    if (studioLogo_ == nullptr && gameLogo_ == nullptr) return;
    // The logos are only made transparent; they stay children of the layer until leave() removes
    // them.
    if (studioLogo_ != nullptr) studioLogo_->setOpacity(0);
    if (gameLogo_ != nullptr) gameLogo_->setOpacity(0);
    CheckWebView();
}

void MainScene::APCheck() {
    TakeOverMyDuelInfo();
}

void MainScene::onTouchBegan(const engine::Touch&) {
    leave();
}

// The back key never quits from the title; it only goes on to the hub.
void MainScene::onBackKey() {
    leave();
}

void MainScene::leave() {
    // A touch and the back key can both arrive before the scene is replaced; the flag lets only
    // the first one through.
    if (leaving_) return;
    leaving_ = true;
    setTouchEnabled(false);
    setBackKeyEnabled(false);
    unschedule("APCheck");
    // The back key works before touch does, so a delayed CTouchEnable() may still be waiting on
    // this layer. Stopping the actions keeps it from turning touch on again during the change of
    // scene.
    stopAllActions();
    removeAllChildren();
    // The nodes went with removeAllChildren(), so the getters now return null.
    background_ = title_ = studioLogo_ = gameLogo_ = nullptr;
    startPrompt_ = notice_ = nullptr;

    PlayButtonSound();
    images_->NPCOutTexLoad();
    engine::Director::instance().replaceScene(NewScreen(Screen::Hub));
}

bool CheckWebView() {
    storage::SettingsStore& store = storage::current();
    int64_t now = engine::WallClock::instance().now();
    int64_t stored = store.getInt(kWebViewKey);
    // The comparison is strict: a difference of exactly 144000 seconds still returns false, and
    // 144001 opens the view.
    if (now - stored <= kWebViewSpacing) return false;
    // The longest 64-bit number takes 20 characters with its sign, plus the terminator, so 24 is
    // enough.
    char text[24];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(now + kWebViewSpacing));
    store.setString(kWebViewKey, text);
    // The new time is stored and flushed before the host is called, so it does not depend on the
    // game still running after the web view opens.
    store.flush();
    host::bridge().callVoid(host::kActivityClass, "loadWebview", "()V", {});
    return true;
}

#pragma once

#include <memory>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

class AnimationManager;
class DataManager;
class ImageLoading;
class ItemManager;

// The title: loads the saved game, catches up action points, shows the title with its
// entrance, a blinking prompt and (on the first title of the process) the logos, and leaves
// for the home hub on any touch or the back key.
class MainScene : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();

    MainScene();
    ~MainScene() override;

    void onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override;

    // Turns touch on; on the first title also hides the logos and opens the web view when
    // its spacing has passed.
    void CTouchEnable();
    // The per-frame tick: takes over the player's duel name and rank from the host.
    void APCheck();

    engine::Sprite* Background() const { return background_; }
    engine::Sprite* Title() const { return title_; }
    engine::Label* StartPrompt() const { return startPrompt_; }
    engine::Label* Notice() const { return notice_; }
    engine::Sprite* StudioLogo() const { return studioLogo_; }
    engine::Sprite* GameLogo() const { return gameLogo_; }

private:
    void layout();
    void leave();

    DataManager* data_;
    AnimationManager* animation_;
    ImageLoading* images_;
    ItemManager* items_;

    engine::NodeHandle<engine::Sprite> background_;
    engine::NodeHandle<engine::Sprite> title_;
    engine::NodeHandle<engine::Label> startPrompt_;
    engine::NodeHandle<engine::Label> notice_;
    engine::NodeHandle<engine::Sprite> studioLogo_;
    engine::NodeHandle<engine::Sprite> gameLogo_;
    bool leaving_ = false;
};

// The web view is offered at most once per this many seconds of wall-clock time.
inline constexpr int64_t kWebViewSpacing = 144000;
// Opens the host's web view when the stored "webviewTime" lies more than the spacing in the
// past, and stores now + the spacing; true when it opened.
bool CheckWebView();

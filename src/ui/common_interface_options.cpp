// The options panel of CommonInterface: music and sound switches, the game service's
// leaderboards and achievements, and the link to more games.

#include "content/table_sizes.h"
#include "platform/engine/actions.h"
#include "platform/engine/audio.h"
#include "platform/host/game_sharing.h"
#include "platform/host/host_bridge.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/animation_manager.h"
#include "ui/button_sound.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/ink_colours.h"
#include "ui/key_help.h"
#include "ui/localized_text.h"

namespace {

constexpr const char* kMusicOn = "toggle_bgm_on.png";
constexpr const char* kMusicOff = "toggle_bgm_off.png";
constexpr const char* kSoundOn = "toggle_soundfx_on.png";
constexpr const char* kSoundOff = "toggle_soundfx_off.png";
constexpr const char* kHubMusic = "bgm1.mp3";
constexpr float kPressScale = 1.1f;

// The signature "()V" means a host method that takes no arguments and returns nothing; a method of
// another shape cannot go through here.
void CallHost(const char* method) {
    host::bridge().callVoid(host::kActivityClass, method, "()V", {});
}

// Monster kinds the knight has defeated at least once, over every group.
int CollectedMonsterKinds() {
    // MobLvLoad counts groups from 1 but rows from 0, so the third row of the first group is
    // MobLvLoad(1, 2). A kind adds one however large its saved value is.
    DataManager* data = DataManager::get_instance();
    int kinds = 0;
    for (int g = 0; g < content::kMonsterGroups; ++g)
        for (int i = 0; i < content::kMonsterRowsPerGroup[g]; ++i)
            if (data->MobLvLoad(g + 1, i) != 0) ++kinds;
    return kinds;
}

}  // namespace

// The panel's buttons and text are children of the scene's layer, not of the background, so
// removing the background would leave them on screen. A piece added to CreateOptions must be added
// to this list too.
void CommonInterface::removeOptions() {
    removePieces(options_.background, options_.close, options_.leaderboards, options_.achievements,
                 options_.music, options_.sound, options_.moreGames, options_.keys);
}

void CommonInterface::CreateOptions(int) {
    if (IsOptionsOpen()) {
        removeOptions();
        return;
    }
    if (!parent_) return;

    const engine::Vec2 wh = DeviceWH::WH();
    // The panel's centre, 10 points below the screen's; every piece is placed from it. On an 800 ×
    // 480 layout it is (400, 230), and the close button's top right corner lands on (622, 355).
    const float X = wh.x / 2, Y = wh.y / 2 - 10;
    const engine::Vec2 centre{0.5f, 0.5f};
    options_.background =
        ImageDraw(parent_.get(), "options_background.png", centre, 255, {X, Y}, 10);
    // IsOptionsOpen looks only at the background, so buttons drawn without one could not be closed
    // by a second call.
    if (!options_.background) return;
    options_.close =
        ImageDraw(parent_.get(), "button_close.png", {1, 1}, 255, {X + 222, Y + 125}, 11);
    options_.leaderboards =
        ImageDraw(parent_.get(), "button_googleranking.png", centre, 255, {X - 165, Y - 70}, 11);
    options_.achievements = ImageDraw(parent_.get(), "button_googleachievements.png", centre, 255,
                                      {X - 55, Y - 70}, 11);
    options_.music = ImageDraw(parent_.get(), kMusicOn, centre, 255, {X + 165, Y - 70}, 11);
    options_.sound = ImageDraw(parent_.get(), kSoundOn, centre, 255, {X + 55, Y - 70}, 11);
    options_.moreGames =
        ImageDraw(parent_.get(), "button_moregame.png", centre, 255, {X + 199, Y + 50}, 11);

    // The free middle of the panel, between its title and its buttons.
    options_.keys = CreateLocalizedText(parent_.get(), KeyHelpText(DeviceWH::WhatLang()), 13, 0.4f,
                                        centre, 255, {X - 10, Y + 22}, 11);
    Ink(options_.keys.get());

    // The saved states read backwards: 1 is off and 0 is on. Both switches are built with their
    // "on" picture and swapped here.
    if (options_.music && data_->MusicStateLoad() == 1) options_.music->setTexture(kMusicOff);
    if (options_.sound && data_->SoundStateLoad() == 1) options_.sound->setTexture(kSoundOff);
}

// Gives null for kOptionsNone and for a button that is gone; OptionsTouchEnded relies on this to
// ignore a touch that pressed nothing.
engine::Sprite* CommonInterface::OptionsButtonSprite(OptionsButton id) const {
    switch (id) {
        case kOptionsClose:
            return options_.close.get();
        case kOptionsLeaderboards:
            return options_.leaderboards.get();
        case kOptionsAchievements:
            return options_.achievements.get();
        case kOptionsMoreGames:
            return options_.moreGames.get();
        case kOptionsMusic:
            return options_.music.get();
        case kOptionsSound:
            return options_.sound.get();
        default:
            return nullptr;
    }
}

CommonInterface::OptionsButton CommonInterface::OptionsTouchBegan(engine::Vec2 point) {
    if (!IsOptionsOpen()) return kOptionsNone;
    // The buttons sit directly on the layer, so the layout point is tested as it is, without the
    // shift into a box's own space that the message popups need.
    auto on = [point](const engine::Sprite* s) {
        return s != nullptr && s->boundingBox().contains(point);
    };

    // The switches act now and play their own click, so they return before the loop that clicks
    // and enlarges the other buttons.
    if (on(options_.music.get())) {
        ToggleMusic();
        return kOptionsMusic;
    }
    if (on(options_.sound.get())) {
        ToggleSound();
        return kOptionsSound;
    }
    for (OptionsButton id :
         {kOptionsClose, kOptionsLeaderboards, kOptionsAchievements, kOptionsMoreGames}) {
        engine::Sprite* button = OptionsButtonSprite(id);
        if (!on(button)) continue;
        PlayButtonSound();
        button->setScale(button->scale() * kPressScale);
        return id;
    }
    return kOptionsNone;
}

bool CommonInterface::OptionsTouchEnded(engine::Vec2 point, OptionsButton pressed) {
    // The panel may have been removed while the finger was down.
    if (!IsOptionsOpen()) return false;
    // The switches already acted at touch began and were not enlarged, so there is nothing to
    // shrink or do.
    if (pressed == kOptionsMusic || pressed == kOptionsSound) return false;
    engine::Sprite* button = OptionsButtonSprite(pressed);
    if (button == nullptr) return false;
    // Runs before the box test, so a button the finger slid off shrinks back as well. The target
    // is a fixed 1.0, not a division by 1.1, so a quick second press that enlarged a half-shrunk
    // button still ends at its own size.
    button->runAction(animation_->ScaleBtoS(0.2, 1.0f));
    if (!button->boundingBox().contains(point)) return false;

    switch (pressed) {
        case kOptionsClose:
            // This takes the pressed button away too, so the sprite pointer must not be used after
            // it.
            removeOptions();
            return true;
        case kOptionsLeaderboards:
            // Through an action, as the host may take over the screen at once.
            button->runAction(engine::CallFunc([] {
                // The function captures nothing and fetches the data manager itself, so it does
                // not depend on the panel still being there when it runs.
                CallHost("GameCenterOpen");
                DataManager* data = DataManager::get_instance();
                // The score goes in before the leaderboards open, so that they can take it into
                // account.
                GameSharing::SubmitScore(data->ChapterLoad(), chardata_info.level,
                                         CollectedMonsterKinds(), 0);
                GameSharing::ShowLeaderboards(0);
            }));
            return false;
        case kOptionsAchievements:
            CallHost("GameCenterOpen");
            GameSharing::ShowAchievementsUI();
            return false;
        case kOptionsMoreGames:
            CallHost("JniopenURL");
            return false;
        default:
            return false;
    }
}

void CommonInterface::ToggleMusic() {
    PlayButtonSound();
    // The state is saved whether or not the panel is there; only the picture change needs the
    // button.
    if (data_->MusicStateLoad() != 0) {
        if (options_.music) options_.music->setTexture(kMusicOn);
        data_->MusicStateSave(0);
        engine::audio::stopBackgroundMusic();
        // Switching music back on starts this track from the beginning, whichever one was playing
        // when it was switched off.
        engine::audio::playBackgroundMusic(kHubMusic, true);
    } else {
        if (options_.music) options_.music->setTexture(kMusicOff);
        data_->MusicStateSave(1);
        engine::audio::stopBackgroundMusic();
    }
}

void CommonInterface::ToggleSound() {
    // The click comes before the state changes, and it follows the old state: switching effects
    // off is still heard, while switching them on is silent.
    PlayButtonSound();
    if (data_->SoundStateLoad() != 0) {
        if (options_.sound) options_.sound->setTexture(kSoundOn);
        data_->SoundStateSave(0);
    } else {
        if (options_.sound) options_.sound->setTexture(kSoundOff);
        data_->SoundStateSave(1);
    }
}

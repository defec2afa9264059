/*
 * Builds one visit to the hub and takes it down again. The constructor fetches the shared
 * managers, settles the chapter stage and calls init(), which places the buildings, decides which
 * popup opens, and only then starts the music and fills in walkers, timers, badges and fairies.
 * popupState_ and queue_, read together through popupOpen(), keep these popups from opening over
 * one another. Both exits, leaveFor() and enterBattle(), set leaving_, turn touches off, call
 * Deinit() and replace the scene.
 */
#include "screens/hub/home_scene.h"

#include "actors/monster_manager.h"
#include "economy/item_manager.h"
#include "platform/engine/actions.h"
#include "platform/engine/audio.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/host/host_bridge.h"
#include "screens/hub/collection_achievement.h"
#include "screens/hub/hub_action_points.h"
#include "screens/hub/hub_destinations.h"
#include "screens/hub/hub_popup_states.h"
#include "screens/hub/tutorial_unlocks.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/animation_manager.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_loading.h"
#include "ui/screen_navigation.h"

namespace {

constexpr const char* kHubMusic = "bgm1.mp3";
constexpr const char* kTickKey = "APCheck";

}  // namespace

std::unique_ptr<engine::Scene> HomeScene::scene() {
    return engine::Scene::withLayer(std::make_unique<HomeScene>());
}

HomeScene::HomeScene() {
    engine::log("HomeScene");
    data_ = DataManager::get_instance();
    for (int k = 1; k <= 3; ++k) data_->StrItemLoad(k);
    animation_ = AnimationManager::get_instance();
    ui_ = CommonInterface::get_instance();
    images_ = ImageLoading::get_instance();
    monsters_ = MonsterManager::get_instance();
    items_ = ItemManager::get_instance();

    setBackKeyEnabled(true);
    CatchUpActionPointsAtHub();

    const int frontier = data_->ChapterLoad();
    // At -1 the stage takes the saved frontier as it is; otherwise a difference moves it on by
    // one, so 4 with a frontier of 5 becomes 5.
    if (m_PresentChapterStage == -1) {
        m_PresentChapterStage = frontier;
    } else if (m_PresentChapterStage != frontier) {
        // A stage was cleared since the last visit: the popup opens on the next one.
        ++m_PresentChapterStage;
    }
    init();
}

HomeScene::~HomeScene() {
    engine::log("~HomeScene");
}

void HomeScene::init() {
    const engine::Vec2 wh = DeviceWH::WH();
    b_isPVP = 0;
    ui_->CreateInfoBar(this);

    battlePopup_.ShowBackdropAndZoomOut(wh * 0.5f);

    mainBackground_ = ImageDraw(this, "main_background.png", {0.5f, 0}, 255, {wh.x / 2, 0}, 0);
    // Touches come on a second after the build. Without the background picture the delay runs on
    // the layer itself, so a missing image does not leave the hub deaf to touches.
    if (mainBackground_ != nullptr)
        mainBackground_->runAction(
            engine::Seq(engine::DelayTime(1.0), engine::CallFunc([this] { CTouchEnable(); })));
    else
        runAction(
            engine::Seq(engine::DelayTime(1.0), engine::CallFunc([this] { CTouchEnable(); })));

    buildings_.Place();
    unlockButtons();

    // The hint is queued before the check-in is considered: a queued popup makes popupOpen() true,
    // and the check-in is then passed over in this build.
    if (items_info[0].kind != 0 && !popupOpen() && data_->TutoLoad(kKeepingBoxHint) == 0) {
        data_->TutoSave(kKeepingBoxHint, 1);
        queue_.Add(TutorialState(kKeepingBoxHint));
    }
    if (data_->TutoWinLoad() > 20 && !popupOpen()) DailyCheck();
    showNextQueuedPopup();

    // This has to follow the popup decisions above, because playHubMusic() starts the tick only
    // when nothing is open.
    playHubMusic();

    items_->Total_ItemCount(0);
    frameCount_ = 0;
    walkers_.Place(this);
    items_->Item_FindEquip();
    forges_.PlaceTimers();
    badges_.PlaceAll(buildings_);

    if (chardata_info.level > 2) fairies_.Appear();
    // With another popup open the flag stays set, so the level-up is not lost.
    if (m_isLevelup != 0 && !popupOpen()) {
        m_isLevelup = 0;
        ui_->CreatePopupYN(13);
        popupState_ = kLevelUpShown;
    }
    GameCenterCheck();
}

void HomeScene::playHubMusic() {
    const bool musicOn = data_->MusicStateLoad() == 0;
    if (popupOpen()) {
        if (musicOn) {
            // No tick is started on this path to fade the battle's music, so the flag is cleared
            // and the hub's music replaces it at once.
            b_BattletoHome = 0;
            engine::audio::stopBackgroundMusic();
            engine::audio::playBackgroundMusic(kHubMusic, true);
        }
        return;
    }
    scheduleTick();
    // Straight after a battle the tick fades the battle's music out first.
    if (musicOn && b_BattletoHome == 0) {
        engine::audio::stopBackgroundMusic();
        engine::audio::playBackgroundMusic(kHubMusic, true);
    }
}

void HomeScene::scheduleTick() {
    schedule(kTickKey, [this](float) { APCheck(); });
    tickScheduled_ = true;
}

void HomeScene::Deinit() {
    // The tick and the layer's actions stop before the sprites are removed; the Forget() calls
    // then drop what the pieces still hold of them. popupState_ and the queue are left alone.
    unschedule(kTickKey);
    tickScheduled_ = false;
    stopAllActions();
    forges_.Popup().Close();
    removeAllChildren();
    buildings_.Forget();
    badges_.Forget();
    mainBackground_ = nullptr;
    tutorial_.Forget();
    forges_.Timers().Forget();
    walkers_.Forget();
    fairies_.Forget();
    battlePopup_.Forget();
    daily_.Forget();
    press_.clear();
}

void HomeScene::CTouchEnable() {
    tutorial_.RemoveDust();
    // Once an exit has begun, leaving_ keeps a late call from the delay or a popup's callback from
    // turning touches back on.
    if (!leaving_) setTouchEnabled(true);
}

void HomeScene::GameCenterCheck() {
    data_->MYPvpCharInfoSet();
    UnlockCollectionAchievement();
    host::bridge().callVoid(host::kActivityClass, "PvpDataLoad", "()V", {});
}

void HomeScene::ReviewOpen() {
    host::bridge().callVoid(host::kActivityClass, "JniopenReview", "()V", {});
}

engine::Sprite* HomeScene::Button(int id) const {
    // This button belongs to the shared interface, not to the buildings.
    if (id == kUseAPButton) return ui_->UseAPButton();
    return buildings_.Button(id);
}

void HomeScene::leaveFor(int buttonId) {
    const HubDestination* to = FindHubDestination(buttonId);
    // An id without a destination returns before leaving_ is set, so the hub stays usable.
    if (to == nullptr) return;
    leaving_ = true;
    setTouchEnabled(false);
    ui_->DeleteInfoBar();
    LoadScreenTextures(to->screen);
    Deinit();
    engine::Director::instance().replaceScene(NewScreen(to->screen));
}

// Unlike leaveFor(), this exit stops the music and does not call DeleteInfoBar() itself.
void HomeScene::enterBattle() {
    leaving_ = true;
    setTouchEnabled(false);
    monsters_->DestroyImage();
    Deinit();
    engine::audio::stopBackgroundMusic();
    engine::Director::instance().replaceScene(NewScreen(Screen::Battle));
}

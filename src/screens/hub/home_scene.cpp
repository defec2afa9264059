#include "screens/hub/home_scene.h"

#include "actors/monster_manager.h"
#include "content/table_sizes.h"
#include "economy/item_manager.h"
#include "platform/engine/actions.h"
#include "platform/engine/audio.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/host/game_sharing.h"
#include "platform/host/host_bridge.h"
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

// Monster kinds per group, for the collection's achievements.
constexpr int kGroupSizes[10] = {6, 7, 8, 9, 8, 7, 6, 5, 4, 4};
// Achievement n + 1 unlocks with at least kCollectionSteps[n] kinds, the highest step only.
constexpr int kCollectionSteps[6] = {10, 20, 30, 40, 50, 60};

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
    if (mainBackground_ != nullptr)
        mainBackground_->runAction(
            engine::Seq(engine::DelayTime(1.0), engine::CallFunc([this] { CTouchEnable(); })));
    else
        runAction(
            engine::Seq(engine::DelayTime(1.0), engine::CallFunc([this] { CTouchEnable(); })));

    layoutVillage();
    unlockButtons();

    if (items_info[0].kind != 0 && !popupOpen() && data_->TutoLoad(kKeepingBoxHint) == 0) {
        data_->TutoSave(kKeepingBoxHint, 1);
        queuePopup(TutorialState(kKeepingBoxHint));
    }
    if (data_->TutoWinLoad() > 20 && !popupOpen()) DailyCheck();
    showNextQueuedPopup();

    playHubMusic();

    items_->Total_ItemCount(0);
    frameCount_ = 0;
    walkers_.Place(this);
    items_->Item_FindEquip();
    placeForgeTimers();
    placeBadges();

    if (chardata_info.level > 2) fairies_.Appear();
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
    unschedule(kTickKey);
    tickScheduled_ = false;
    stopAllActions();
    forgePopup_.Close();
    removeAllChildren();
    buttons_.fill(nullptr);
    keepers_.fill(nullptr);
    apSigns_.fill(nullptr);
    apCosts_.fill(nullptr);
    badges_.fill(nullptr);
    questNotice_ = mainBackground_ = nullptr;
    tutorial_.Forget();
    forgeTimers_.Forget();
    walkers_.Forget();
    fairies_.Forget();
    battlePopup_.Forget();
    daily_.Forget();
    press_.clear();
}

void HomeScene::CTouchEnable() {
    tutorial_.RemoveDust();
    if (!leaving_) setTouchEnabled(true);
}

void HomeScene::GameCenterCheck() {
    data_->MYPvpCharInfoSet();
    int kinds = 0;
    for (int g = 1; g <= 10; ++g)
        for (int i = 0; i < kGroupSizes[g - 1]; ++i)
            if (data_->MobLvLoad(g, i) != 0) ++kinds;
    for (int n = 5; n >= 0; --n)
        if (kinds >= kCollectionSteps[n]) {
            GameSharing::UnlockAchivement(n + 1);
            break;
        }
    host::bridge().callVoid(host::kActivityClass, "PvpDataLoad", "()V", {});
}

void HomeScene::openURL() {
    host::bridge().callVoid(host::kActivityClass, "JniopenURL", "()V", {});
}

void HomeScene::ReviewOpen() {
    host::bridge().callVoid(host::kActivityClass, "JniopenReview", "()V", {});
}

engine::Sprite* HomeScene::Button(int id) const {
    if (id == kUseAPButton) return ui_->UseAPButton();
    if (id < 0 || id >= kHubButtonIds) return nullptr;
    return buttons_[id];
}

void HomeScene::leaveFor(int buttonId) {
    const HubDestination* to = FindHubDestination(buttonId);
    if (to == nullptr) return;
    leaving_ = true;
    setTouchEnabled(false);
    ui_->DeleteInfoBar();
    LoadScreenTextures(to->screen);
    Deinit();
    engine::Director::instance().replaceScene(NewScreen(to->screen));
}

void HomeScene::enterBattle() {
    leaving_ = true;
    setTouchEnabled(false);
    monsters_->DestroyImage();
    Deinit();
    engine::audio::stopBackgroundMusic();
    engine::Director::instance().replaceScene(NewScreen(Screen::Battle));
}

/*
 * Builds the library's room and runs its per-frame tick. The constructor loads the quests, lays
 * out the room, replaces expired quests and only then shows the quest page. From then on APCheck
 * drives the librarian's pictures, the expiry check and the timer, with expiry_ as the time both
 * of the latter work from. Deinit stops the tick and the actions before it takes the children
 * down.
 */
#include "screens/library/library_scene.h"

#include <cstdlib>

#include "content/numbered_text.h"
#include "encounters/quest_rules.h"
#include "platform/engine/actions.h"
#include "platform/engine/clock.h"
#include "platform/engine/events.h"
#include "state/data_manager.h"
#include "ui/animation_manager.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_loading.h"

namespace {

constexpr const char* kTickKey = "APCheck";
constexpr int kFramesPerSecond = 60;
constexpr int kLibrarianStepFrames = 6;
constexpr int kLibrarianPictures = 4;
constexpr double kTouchDelay = 1.0;

}  // namespace

std::unique_ptr<engine::Scene> LibraryScene::scene() {
    return engine::Scene::withLayer(std::make_unique<LibraryScene>());
}

LibraryScene::LibraryScene() {
    engine::log("LibraryScene");
    data_ = DataManager::get_instance();
    ui_ = CommonInterface::get_instance();
    animation_ = AnimationManager::get_instance();
    setBackKeyEnabled(true);

    // Loads the quests, or draws the first ones when the saved game has none.
    expiry_ = data_->QuestTimeLoad();
    ui_->CreateInfoBar(this);
    schedule(kTickKey, [this](float) { APCheck(); });
    tickScheduled_ = true;
    layoutRoom();
    // Quests may have run out since they were saved. QuestSetting does not touch expiry_, so it is
    // loaded again; otherwise the next check would still compare against the old time.
    if (QuestExpired(expiry_, engine::WallClock::instance().now())) {
        data_->QuestSetting();
        expiry_ = data_->QuestTimeLoad();
    }
    showQuestPage();
    runAction(
        engine::Seq(engine::DelayTime(kTouchDelay), engine::CallFunc([this] { CTouchEnable(); })));
}

LibraryScene::~LibraryScene() {
    engine::log("~LibraryScene");
}

void LibraryScene::layoutRoom() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    // The list column is centred 104 right of the middle, as showQuestPage also assumes; the two
    // tabs stand 90 to either side of that line, at 14 and 194.
    background_ = ImageDraw(this, "collections_background.png", {0.5f, 0}, 255, {W / 2, 0}, 0);
    listBackground_ =
        ImageDraw(this, "moblist_background.png", {0.5f, 1}, 255, {W / 2 + 104, H - 50}, 0);
    cover_ = ImageDraw(this, "list_coverbottom.png", {0.5f, 0}, 255, {W / 2 + 104, 0}, 1);
    librarian_ = ImageDraw(this, "npc_collections1.png", {0.5f, 0}, 255, {W / 2 - 180, 82}, 0);
    mainMenu_ = ImageDraw(this, "button_mainmenu.png", {0, 0}, 255, {0, 0}, 0);
    questTab_ = ImageDraw(this, "library_tap1_pushed.png", {0.5f, 1}, 255, {W / 2 + 14, H - 32}, 1);
    collectionTab_ = ImageDraw(this, "library_tap2.png", {0.5f, 1}, 255, {W / 2 + 194, H - 32}, 1);
}

void LibraryScene::CTouchEnable() {
    // The delayed call from the constructor can arrive after leaving has begun and must not make
    // the buttons live again.
    if (!leaving_) setTouchEnabled(true);
}

void LibraryScene::APCheck() {
    ui_->APRecoveryCheck();
    ++frame_;
    if (frame_ % kLibrarianStepFrames == 0) animateLibrarian();
    if (frame_ % kFramesPerSecond == 0) {
        // Checked before the timer is refreshed, so that the timer counts towards the new expiry
        // when the quests have just changed.
        checkExpiry();
        refreshTimer();
    }
}

void LibraryScene::animateLibrarian() {
    // Pictures are numbered from 1: 1 gives 2, 3 gives 4, and 4 % 4 + 1 brings it back to 1.
    librarianPicture_ = librarianPicture_ % kLibrarianPictures + 1;
    if (librarian_ != nullptr)
        librarian_->setTexture(NumberedText("npc_collections%d.png", librarianPicture_));
}

void LibraryScene::checkExpiry() {
    if (!QuestExpired(expiry_, engine::WallClock::instance().now())) return;
    data_->QuestSetting();
    expiry_ = data_->QuestTimeLoad();
    // New quests close a treasure box that was still open on the old ones.
    if (popup_ == kTreasureOpen) closePopup();
    // The collection page shows no quests and stays up; showQuestPage reads the new ones when the
    // player switches back.
    if (page_ == kQuestPage) showQuestPage();
}

void LibraryScene::Deinit() {
    unschedule(kTickKey);
    tickScheduled_ = false;
    // Also cancels the delayed CTouchEnable if it is still waiting.
    stopAllActions();
    removeAllChildren();
    // The tick's helpers test these for null, so a cleared handle means there is nothing to draw
    // on.
    background_ = listBackground_ = cover_ = librarian_ = mainMenu_ = nullptr;
    questTab_ = collectionTab_ = nullptr;
    pageRoot_ = nullptr;
    wordsPlate_ = timerPlate_ = nullptr;
    words_ = timer_ = nullptr;
    quests_ = {};
    list_ = nullptr;
    press_.clear();
}

int LibraryScene::GachaGetItemKind() {
    return TreasureKind(static_cast<int>(lrand48() % 100));
}

int LibraryScene::GachaGetItemLevel(int kind) {
    // The rank uses one draw, 0 to 999, and the row a second, in that order; swapping them would
    // change the prize a given generator state yields.
    const int rank = TreasureRank(static_cast<int>(lrand48() % 1000));
    return TreasureRow(kind, rank, lrand48());
}

/*
 * Runs the shared workshop behind the three forges, which differ only in their ForgeConstants. The
 * constructor loads the pictures, draws the room and builds the list: one row per pair that
 * ForgeablePairs finds, or the smith's speech when there is none. A per-frame tick then animates
 * the smith until leave or openShopForPotions stops it, gives the textures back and replaces the
 * scene. rows_ and rowBest_ run in parallel, so they must be filled and cleared together.
 */
#include "screens/forge/forge_scene.h"

#include "content/messages.h"
#include "economy/forge_start.h"
#include "economy/item_manager.h"
#include "platform/engine/actions.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_loading.h"
#include "ui/ink_colours.h"
#include "ui/item_popups.h"
#include "ui/localized_text.h"
#include "ui/screen_navigation.h"
#include "ui/scroll_view_manager.h"

// The smiths' speeches ask, each in its own way, for two identical items.
const ForgeConstants kWeaponForgeConstants = {
    "WeaponForge", 1, "weapon_background.png", "npc_weapon1.png", 1, 18, true};
// The numbers are the item kind, the keeper set and the speech's message row, here 2, 2 and 19.
// The order follows the fields of ForgeConstants.
const ForgeConstants kArmorForgeConstants = {
    "ArmorForge", 2, "armor_background.png", "npc_armor1.png", 2, 19, false};
const ForgeConstants kHelmetForgeConstants = {
    "HelmetForge", 3, "helmet_background.png", "npc_helmet1.png", 3, 20, false};

namespace {

constexpr int kSmithTicksPerFrame = 6;
constexpr float kSpeechSize = 17;
constexpr float kSpeechScale = 0.5f;
// The speech ends this far right of the frame's centre, inside its border.
constexpr float kSpeechRightOfFrameCentre = 168;

}  // namespace

std::unique_ptr<engine::Scene> WeaponForge::scene() {
    return engine::Scene::withLayer(std::make_unique<WeaponForge>());
}
std::unique_ptr<engine::Scene> ArmorForge::scene() {
    return engine::Scene::withLayer(std::make_unique<ArmorForge>());
}
std::unique_ptr<engine::Scene> HelmetForge::scene() {
    return engine::Scene::withLayer(std::make_unique<HelmetForge>());
}

// Only a reference to the constants is kept, so they must outlive the scene, as the three global
// sets do.
ForgeScene::ForgeScene(const ForgeConstants& constants) : constants_(constants) {
    engine::log(constants_.name);
    ui_ = CommonInterface::get_instance();
    data_ = DataManager::get_instance();
    images_ = ImageLoading::get_instance();
    items_ = ItemManager::get_instance();

    // ForgeablePairs is given the item manager but no kind, so this call for the forge's kind
    // comes before the list is built.
    items_->Total_ItemCount(constants_.kind);
    setBackKeyEnabled(true);
    runAction(engine::Seq(engine::DelayTime(1.0), engine::CallFunc([this] { CTouchEnable(); })));
    // The hub loads the forge pictures before it comes here; loading twice keeps one
    // texture per slot, so a forge opened some other way still finds them.
    images_->ForgeTexLoad(1);
    // Loaded before the tick is scheduled, because APCheck reads this set's frames.
    images_->NPCInTexLoad(constants_.smithSet);
    ui_->CreateInfoBar(this);
    schedule("APCheck", [this](float) { APCheck(); });
    layout();
    // Nothing is shown yet, so this call builds. It follows layout because the speech takes its
    // position from the list frame.
    CreateScrollFunc(constants_.kind);
}

ForgeScene::~ForgeScene() {
    engine::log(std::string("~") + constants_.name);
}

void ForgeScene::layout() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    const float frameX = 104 + W / 2;
    ImageDraw(this, constants_.background, {0.5f, 0}, 255, {W / 2, 0}, 0);
    listFrame_ = drawListFrame("moblist_background.png", {frameX, H - 32});
    smith_ = ImageDraw(this, constants_.smith, {0.5f, 0}, 255, {W / 2 - 180, 82}, 0);
    drawMainMenuButton();
}

void ForgeScene::CTouchEnable() {
    setTouchEnabled(true);
}

// --- the list --------------------------------------------------------------------------------

void ForgeScene::CreateScrollFunc(int kind) {
    // Works as a toggle: with a list or speech on screen the call only removes it, whatever the
    // kind, so a rebuild takes two calls.
    if (list_ || speech_) {
        removeList();
        return;
    }
    if (kind != constants_.kind) return;
    buildList();
}

// The rows belong to the list's container and go with it. Leaving old entries in either vector
// would shift the indices, as buildList only appends.
void ForgeScene::removeList() {
    list_.remove();
    speech_.remove();
    rows_.clear();
    rowBest_.clear();
}

void ForgeScene::buildList() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    const std::vector<ForgePair> pairs = ForgeablePairs(*items_);
    auto container = std::make_unique<engine::Node>();
    for (size_t i = 0; i < pairs.size(); ++i) {
        auto* row = container->addChild(std::make_unique<ScrollViewManager>());
        // Rows run downwards from the top: the first at H - 50, the second at H - 158, the third
        // at H - 266.
        row->CreateForgeScrollImage(constants_.kind, {0, H - 50 - float(kRowPitch) * float(i)},
                                    pairs[i].best, pairs[i].second);
        rows_.push_back(row);
        rowBest_.push_back(pairs[i].best);
    }
    // The height is negative because the rows extend downwards: three pairs give -324.
    const engine::Size content{0, -float(kRowPitch) * float(pairs.size())};
    container->setContentSize(content);
    // The container is handed over here, so its rows and size have to be set before this line.
    auto view = ListScrollView::create({340, H - 50}, std::move(container));
    view->setContentSize(content);
    view->setAnchorPoint({0, 0});
    view->setPosition({W / 2 - 61, 10});
    view->setDirection(ListScrollView::kVertical);
    view->setContentOffset({0, 0});
    // A list built while a popup is open must not scroll beneath it.
    view->setTouchEnabled(popupState_ == kNoPopup);
    list_ = addChild(std::move(view), 1);

    // The empty view is still created, so list_ is set even when only the speech is to be seen;
    // the speech lies above it, at 2 against 1.
    if (pairs.empty()) {
        const float frameX = listFrame_ ? listFrame_->positionX() : 104 + W / 2;
        speech_ =
            CreateLocalizedText(this, MessageText(constants_.speechRow, DeviceWH::WhatLang()),
                                kSpeechSize, kSpeechScale, {0, 1}, 255, {frameX - 160, H - 50}, 2);
        // The words stand on the list's parchment: dark ink, as the shop's merchant speaks.
        Ink(speech_.get());
        // The text starts 160 left of the frame's centre and may end 168 right of it, which leaves
        // 328.
        fitSpeech(kSpeechRightOfFrameCentre + 160);
    }
}

// The Korean and Japanese speeches run wider than the list frame at their size; they are
// shrunk to stay on it, so no word is cut off at the screen's edge.
void ForgeScene::fitSpeech(float maxWidth) {
    engine::Label* speech = speech_.get();
    if (speech == nullptr) return;
    const float width = speech->boundingBox().size.width;
    // The measured width already includes the present scale, so the ratio multiplies that scale. A
    // speech 410 wide at scale 0.5 ends at 0.4 for a room of 328; one that fits is never enlarged.
    if (width > maxWidth && width > 0) speech->setScale(speech->scale() * maxWidth / width);
}

// --- the tick --------------------------------------------------------------------------------

void ForgeScene::APCheck() {
    // Comes before the check for the smith, so the action points recover even without his picture.
    ui_->APRecoveryCheck();
    ++smithTicks_;
    if (!smith_) return;
    // The division runs before the remainder: tick 13 gives step 2, and kKeeperFrames wraps the
    // steps round to the first picture.
    const int frame = smithTicks_ / kSmithTicksPerFrame % ImageLoading::kKeeperFrames;
    // Sets count from 1 and the array from 0. A frame without a texture leaves the previous
    // picture standing.
    if (const engine::TexturePtr& t = images_->npcInTex[constants_.smithSet - 1][frame])
        smith_->setTexture(t);
}

// --- leaving ---------------------------------------------------------------------------------

void ForgeScene::leave() {
    // A second call would give the textures back and replace the scene twice.
    if (leaving_) return;
    leaving_ = true;
    setTouchEnabled(false);
    setBackKeyEnabled(false);
    // The tick reads the keeper textures, so it stops before they are deleted.
    unschedule("APCheck");
    images_->ForgeTexLoad(0);
    ui_->DeleteInfoBar();
    images_->NPCInTexDelete();
    engine::Director::instance().replaceScene(NewScreen(Screen::Hub));
}

// The potion question's yes: the shop opens on its AP-potion tab.
void ForgeScene::openShopForPotions() {
    // With this set, a back key that still reaches leave returns at once and cannot put the hub in
    // the shop's place.
    leaving_ = true;
    setTouchEnabled(false);
    unschedule("APCheck");
    // Set before the shop is created, so that it finds its tab chosen.
    m_ShopKindState = 1;
    images_->ForgeTexLoad(0);
    ui_->DeleteInfoBar();
    images_->NPCInTexDelete();
    // The shop's pictures are loaded after the forge's are given back and before the new screen is
    // built.
    LoadScreenTextures(Screen::Shop);
    engine::Director::instance().replaceScene(NewScreen(Screen::Shop));
}

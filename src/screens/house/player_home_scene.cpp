/*
 * Draws the equipment screen and keeps it in step with the player's items: the fixed pieces, the
 * list of one tab, the knight's puppet and his four values. The constructor loads the tab
 * pictures, lays out the fixed pieces and then fills in list, knight and values. After an item or
 * slot changes, the button handlers come back through drawKnight(), SetupCharacterStat(),
 * redrawCounts() and rebuildList(). CreateScrollFunc() is a toggle, so a shown list must be taken
 * down before another is built. Both exits, to the hub and to the shop, pass through Deinit().
 */
#include "screens/house/player_home_scene.h"

#include <cstdio>

#include "actors/character_manager.h"
#include "content/numbered_text.h"
#include "content/weapons.h"
#include "economy/equipment_rules.h"
#include "economy/item_manager.h"
#include "platform/engine/actions.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/image_loading.h"
#include "ui/screen_navigation.h"
#include "ui/scroll_view_manager.h"

namespace {

constexpr engine::Color3 kSlotCounterColour{255, 222, 0};
constexpr float kValueScale = 0.5f;
constexpr uint8_t kMarkerOpacity = 110;
// Counted in ticks of APCheck(): the swing frame shows when the count modulo 100 is 0 and the
// resting frame returns at 15, leaving 85 ticks of rest.
constexpr int kPoseCycle = 100;
constexpr int kSwingTick = 0;
constexpr int kRecoverTick = 15;
// Where the weapon sits on the knight's body, standing and swinging.
constexpr engine::Vec2 kBowAt{43, 15};
constexpr engine::Vec2 kBladeAt{20, 21};
constexpr engine::Vec2 kBladeSwingAt{68, 8};
constexpr float kSwingDegrees = 45;

}  // namespace

std::unique_ptr<engine::Scene> PlayerHomeScene::scene() {
    return engine::Scene::withLayer(std::make_unique<PlayerHomeScene>());
}

// The order matters: layout() makes the tab sprites that CreateScrollFunc(1) retextures through
// showTabs(), and the weapon buttons on which SetupCharacterStat() places the marker.
PlayerHomeScene::PlayerHomeScene() {
    engine::log("PlayerHomeScene");
    party_ = CharacterManager::get_instance();
    ui_ = CommonInterface::get_instance();
    data_ = DataManager::get_instance();
    images_ = ImageLoading::get_instance();
    items_ = ItemManager::get_instance();

    items_->Total_ItemCount(0);
    items_->Rank_ItemArray();
    setBackKeyEnabled(true);
    runAction(engine::Seq(engine::DelayTime(1.0), engine::CallFunc([this] { CTouchEnable(); })));
    // The hub loads the tab pictures before it comes here; loading twice keeps one texture
    // per slot, so the screen opened some other way still finds them.
    images_->InvenTexLoad(1);
    ui_->CreateInfoBar(this);
    // The name is the key by which Deinit() unschedules the tick; change both together.
    schedule("APCheck", [this](float) { APCheck(); });
    layout();
    CreateScrollFunc(1);
    drawKnight();
    SetupCharacterStat();
}

// Only logs. The tick, the puppet and the textures are given back by Deinit(), which leave() and
// openShop() call before they replace the scene.
PlayerHomeScene::~PlayerHomeScene() {
    engine::log("~PlayerHomeScene");
}

void PlayerHomeScene::layout() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    const float frameX = 104 + W / 2;
    const float frameY = H - 63;

    ImageDraw(this, "home_background.png", {0.5f, 0}, 255, {W / 2, 0}, 0);
    listFrame_ = drawListFrame("list_background.png", {frameX, frameY});
    slotCounter_ = ImageFont::Create(this, "", kFontList[kLangEnglish], {0.5f, 0}, 255, {165, 5},
                                     kValueScale, 1);
    if (slotCounter_) slotCounter_->setColor(kSlotCounterColour);
    redrawSlotCounter();
    ImageDraw(this, "info_home.png", {0.5f, 0.5f}, 255, {W / 2 - 220, H - 126}, 0);
    drawMainMenuButton();
    // Tabs stand 72 apart, centred on the frame: tab 1 at frameX - 144, tab 3 at frameX, tab 5 at
    // frameX + 144.
    for (int t = 1; t <= kTabs; ++t)
        tabs_[t - 1] = ImageDraw(this, NumberedText("home_tap%d.png", t), {0.5f, 0.5f}, 255,
                                 {frameX - 144 + 72 * float(t - 1), frameY + 6}, 0);
    for (int c = 1; c <= kWeaponClasses; ++c)
        weaponButtons_[c - 1] =
            ImageDraw(this, NumberedText("button_weapon%d.png", c), {0.5f, 0.5f}, 255,
                      {W / 2 - 244 + 64 * float(c - 1), H - 76}, 0);
}

void PlayerHomeScene::CTouchEnable() {
    setTouchEnabled(true);
}

// --- the lists -------------------------------------------------------------------------------

void PlayerHomeScene::CreateScrollFunc(int tab) {
    // With a list up, the tab asked for is ignored and the scroll offset is saved before the view
    // goes. rows_ and rowItems_ describe the removed list, so they are emptied with it.
    if (list_) {
        savedOffsetY_ = list_->getContentOffset().y;
        list_.remove();
        rows_.clear();
        rowItems_.clear();
        return;
    }
    buildList(tab);
}

// Needs a list on screen: the first call removes it, the second builds it from the items as they
// are now. With none up, the pair would build one and remove it again.
void PlayerHomeScene::rebuildList(bool keepOffset) {
    CreateScrollFunc(tab_);
    // Has to stand between the two calls, since removing the list overwrites savedOffsetY_ and
    // building reads it.
    if (!keepOffset) savedOffsetY_ = 0;
    CreateScrollFunc(tab_);
}

void PlayerHomeScene::buildList(int tab) {
    if (!IsEquipmentTab(tab)) return;
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    tab_ = tab;
    showTabs();
    items_->Rank_ItemArray();

    rowItems_ = EquipmentTabItems(tab);
    const int n = int(rowItems_.size());
    auto container = std::make_unique<engine::Node>();
    // Runs one pass more than there are items, for the slot row. After a build rows_ is therefore
    // one longer than rowItems_: with 3 items, rows_[3] is the slot row and has no entry in
    // rowItems_.
    for (int i = 0; i <= n; ++i) {
        auto* row = container->addChild(std::make_unique<ScrollViewManager>());
        const engine::Vec2 at{0, H - 84 - float(kRowPitch) * float(i)};
        if (i < n)
            row->CreateInvenScrollImage(tab, at, rowItems_[i]);
        else
            row->CreateInvenScrollImage(ScrollViewManager::kSlotRowTab, at, 0);
        rows_.push_back(row);
    }
    // Past the last record a slot could hold nothing: its buttons stay dimmed.
    if (!items_->CanBuySlot()) {
        ScrollViewManager* slotRow = rows_.back();
        for (engine::Node* piece : {static_cast<engine::Node*>(slotRow->goldSlotButton),
                                    static_cast<engine::Node*>(slotRow->cashSlotButton),
                                    static_cast<engine::Node*>(slotRow->priceLabel),
                                    static_cast<engine::Node*>(slotRow->cashPriceLabel)})
            if (piece != nullptr) piece->setOpacity(ScrollViewManager::kDimmed);
    }

    // Negative because the rows run downwards from the top: 3 items and the slot row give -108 * 4
    // = -432.
    const engine::Size content{0, -float(kRowPitch) * float(n + 1)};
    container->setContentSize(content);
    auto view = ListScrollView::create({340, H - 84}, std::move(container));
    view->setContentSize(content);
    view->setAnchorPoint({0, 0});
    view->setPosition({W / 2 - 61, 10});
    view->setDirection(ListScrollView::kVertical);
    view->setContentOffset({0, savedOffsetY_});
    // Fewer rows than before (an item sold) may leave the offset past the end.
    view->relocateContainer(false);
    // A list built while a popup is up must not take touches under it.
    view->setTouchEnabled(popupState_ == kNoPopup);
    list_ = addChild(std::move(view), 1);
}

// Goes by tab_, which must be set first. The chosen tab takes picture 1 of its pair, the others
// picture 0; an empty texture leaves the sprite as it is.
void PlayerHomeScene::showTabs() {
    for (int t = 1; t <= kTabs; ++t) {
        engine::Sprite* sprite = tabs_[t - 1].get();
        if (sprite == nullptr) continue;
        if (const engine::TexturePtr& look = images_->homeTabTex[t - 1][t == tab_ ? 1 : 0])
            sprite->setTexture(look);
    }
}

void PlayerHomeScene::redrawSlotCounter() {
    if (!slotCounter_) return;
    items_->Total_ItemCount(0);
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", items_->item_count, items_->SlotCount());
    slotCounter_->setText(text);
}

void PlayerHomeScene::redrawCounts() {
    ui_->RefreshGold();
    ui_->RefreshPotions();
    redrawSlotCounter();
}

// --- the knight ------------------------------------------------------------------------------

void PlayerHomeScene::SetupCharacterStat() {
    party_->CharacterInfoLoad();
    const FighterStats& knight = party_->fighters[kFighterKnight].stats;
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    const std::string font = kFontList[kLangEnglish];
    // hpLabel_ stands for the whole set: while it is empty the labels and the marker are made,
    // later calls reuse them.
    if (!hpLabel_) {
        hpLabel_ = ImageFont::Create(this, "", font, {0, 0.5f}, 255, {W / 2 - 253, H - 120},
                                     kValueScale, 1);
        speedLabel_ = ImageFont::Create(this, "", font, {0, 0.5f}, 255, {W / 2 - 253, H - 134},
                                        kValueScale, 1);
        attackLabel_ = ImageFont::Create(this, "", font, {0, 0.5f}, 255, {W / 2 - 160, H - 120},
                                         kValueScale, 1);
        defenceLabel_ = ImageFont::Create(this, "", font, {0, 0.5f}, 255, {W / 2 - 160, H - 134},
                                          kValueScale, 1);
        // The picture is a solid plate a little larger than a button: see-through, it lights
        // the weapon in hand without hiding its icon.
        marker_ = ImageDraw(this, "button_weaponsel.png", {0.5f, 0.5f}, kMarkerOpacity, {0, 0}, 1);
    }
    char text[32];
    if (hpLabel_) {
        std::snprintf(text, sizeof text, "%.0f", double(knight.hp_max));
        hpLabel_->setText(text);
    }
    if (speedLabel_) {
        std::snprintf(text, sizeof text, "%.1f", double(knight.speed));
        speedLabel_->setText(text);
    }
    if (attackLabel_) attackLabel_->setText(std::to_string(knight.attack));
    if (defenceLabel_) defenceLabel_->setText(std::to_string(knight.defence));

    weaponClassInHand_ = WeaponClassInHand();
    // Classes 1 to 3 map to buttons 0 to 2. For a value outside that range the marker stays where
    // it last was.
    if (marker_ && weaponClassInHand_ >= 1 && weaponClassInHand_ <= kWeaponClasses)
        if (engine::Sprite* button = weaponButtons_[weaponClassInHand_ - 1].get())
            marker_->setPosition(button->position());
}

void PlayerHomeScene::drawKnight() {
    const engine::Vec2 wh = DeviceWH::WH();
    // The battle's own puppet of the knight, dressed in what he wears now; it frees the
    // party's textures first, so the idle swing's frames are loaded after it.
    party_->DeleteCharacter(this);
    party_->CreateCharacter(this, {wh.x / 2 - 185, 80});
    const FighterRecord& knight = party_->fighters[kFighterKnight];
    // Row 0 is picture 1, which leaves 0 free to mean that nothing is loaded. The numbers are kept
    // because Deinit() must name the same pictures to free them.
    armourPicture_ = knight.armour_row + 1;
    helmetPicture_ = knight.helmet_row + 1;
    images_->CharTexLoad(1, armourPicture_, helmetPicture_, 0);
    weaponClassInHand_ = knight.stats.weapon_class;
    // The tick counts up before it compares, so the first swing comes at tick 100, not at once,
    // and ends at tick 115.
    poseTicks_ = 0;
}

// Looked up on each call, because drawKnight() makes a new puppet; do not keep the pointer across
// a change of equipment.
engine::Sprite* PlayerHomeScene::KnightBody() const {
    return party_->fighters[kFighterKnight].puppet.body.get();
}

engine::Sprite* PlayerHomeScene::KnightWeapon() const {
    return party_->fighters[kFighterKnight].puppet.weapon.get();
}

// Frame 1 is the rest and frame 2 the swing, while the texture arrays count from 0. A part without
// a sprite or a texture is skipped.
void PlayerHomeScene::showKnightFrame(int frame) {
    const int f = frame - 1;
    const Puppet& puppet = party_->fighters[kFighterKnight].puppet;
    if (engine::Sprite* body = puppet.body.get())
        if (const engine::TexturePtr& t = images_->charHelmTex[0][f]) body->setTexture(t);
    if (engine::Sprite* armour = puppet.armour.get())
        if (const engine::TexturePtr& t = images_->charArmorTex[0][f]) armour->setTexture(t);
    if (engine::Sprite* hair = puppet.hair.get())
        if (const engine::TexturePtr& t = images_->charHairTex[0][f]) hair->setTexture(t);
    engine::Sprite* weapon = puppet.weapon.get();
    if (weapon == nullptr) return;
    const bool bow = weaponClassInHand_ == kWeaponBow;
    const bool swing = frame == 2;
    // Both branches set place, turn and flip, so the resting frame undoes what the swing did. A
    // bow stays in place and tilts to -45 degrees; a blade moves from {20, 21} to {68, 8}, turns
    // to 45 and is mirrored.
    if (bow) {
        weapon->setPosition(kBowAt);
        weapon->setRotation(swing ? -kSwingDegrees : 0);
        weapon->setFlipX(false);
    } else {
        weapon->setPosition(swing ? kBladeSwingAt : kBladeAt);
        weapon->setRotation(swing ? kSwingDegrees : 0);
        weapon->setFlipX(swing);
    }
}

// --- the tick --------------------------------------------------------------------------------

void PlayerHomeScene::APCheck() {
    ui_->APRecoveryCheck();
    ++poseTicks_;
    if (poseTicks_ % kPoseCycle == kSwingTick) showKnightFrame(2);
    if (poseTicks_ % kPoseCycle == kRecoverTick) showKnightFrame(1);
}

// --- leaving ---------------------------------------------------------------------------------

void PlayerHomeScene::Deinit() {
    // Comes first so that no later tick reaches for the puppet and textures released below.
    unschedule("APCheck");
    list_.remove();
    rows_.clear();
    rowItems_.clear();
    party_->DeleteCharacter(this);
    // Skipped when no knight was drawn. Zeroing the numbers afterwards keeps a second call from
    // freeing the same textures again.
    if (armourPicture_ != 0) images_->CharTexLoad(0, armourPicture_, helmetPicture_, 0);
    armourPicture_ = helmetPicture_ = 0;
}

void PlayerHomeScene::leave() {
    // The flag is shared with openShop(), so whichever exit starts first shuts out the other.
    if (leaving_) return;
    leaving_ = true;
    data_->MYPvpCharInfoSet();
    setTouchEnabled(false);
    setBackKeyEnabled(false);
    images_->InvenTexLoad(0);
    ui_->DeleteInfoBar();
    Deinit();
    engine::Director::instance().replaceScene(NewScreen(Screen::Hub));
}

// A question answered yes that offers the shop, on its potion (1) or gold (2) tab.
void PlayerHomeScene::openShop(int shopKind) {
    if (leaving_) return;
    leaving_ = true;
    data_->MYPvpCharInfoSet();
    setTouchEnabled(false);
    // Written before NewScreen() makes the shop, so the tab is already chosen by then.
    m_ShopKindState = shopKind;
    images_->InvenTexLoad(0);
    ui_->DeleteInfoBar();
    Deinit();
    LoadScreenTextures(Screen::Shop);
    engine::Director::instance().replaceScene(NewScreen(Screen::Shop));
}

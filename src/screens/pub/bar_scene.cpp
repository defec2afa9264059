/*
 * Builds and runs the pub screen: the room with its innkeeper, the hired mercenary's panel and the
 * scrolling list of candidates. The constructor loads the soldier records and textures, lays out
 * the fixed pictures, fills the panel, and checks the refresh clock before the list is first
 * drawn. From then on a scheduled tick animates the innkeeper and, once in 60 ticks, repeats the
 * clock check, which may replace the list. Hiring and levelling up come back to the same drawing
 * methods, so these clear their old nodes before making new ones. Leaving stops the tick and
 * empties the scene before the hub replaces it.
 */
#include "screens/pub/bar_scene.h"

#include <cstdio>

#include "actors/character_manager.h"
#include "content/mercenary_names.h"
#include "economy/item_manager.h"
#include "economy/mercenary_hall.h"
#include "platform/engine/actions.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/image_loading.h"
#include "ui/list_scroll_view.h"
#include "ui/localized_text.h"
#include "ui/screen_navigation.h"
#include "ui/scroll_view_manager.h"
#include "ui/soldier_figure.h"

namespace {

// Counted from 1, while npcInTex counts from 0, so the tick reads slot 6 - 1 = 5.
constexpr int kInnkeeperSet = 6;  // the innkeeper's indoor keeper set
constexpr int kKeeperTicksPerFrame = 6;
constexpr int kTicksPerSecond = 60;
constexpr engine::Color3 kYellow{255, 255, 0};
constexpr int kFigureZ = 5;
constexpr float kFigureHeadroom = 3;

// The argument's type picks the overload and must agree with the format: a double for the %f forms
// here, an int for %d below. Text beyond 31 characters is cut to fit the buffer.
std::string Format(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Format(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::unique_ptr<engine::Scene> BarScene::scene() {
    return engine::Scene::withLayer(std::make_unique<BarScene>());
}

BarScene::BarScene() {
    engine::log("BarScene");
    characters_ = CharacterManager::get_instance();
    ui_ = CommonInterface::get_instance();
    data_ = DataManager::get_instance();
    images_ = ImageLoading::get_instance();
    // The pub's main-menu and AP-potion buttons count only while shown.
    menuArea_ = PressArea::ShownBox;

    setBackKeyEnabled(true);
    // Touches stay off for the first second. The wait is an action of this scene, so the
    // stopAllActions in Deinit also cancels it if the player leaves earlier by the back key.
    runAction(engine::Seq(engine::DelayTime(1.0), engine::CallFunc([this] { CTouchEnable(); })));
    data_->SoldierLoad();
    data_->WaitSoldierLoad(false);
    characters_->SoldierInfoLoad(0);

    images_->NPCInTexLoad(kInnkeeperSet);
    ui_->CreateInfoBar(this);
    // The fixed pictures come first because the later steps use them: SetupSoldierStat shows or
    // hides infoButton_, and RefreshTimeCheck writes into countdown_.
    layout();
    SetupSoldierStat();
    // The candidates change while the game is closed: the clock is looked at before the
    // list is first drawn.
    RefreshTimeCheck();
    // RefreshTimeCheck has already built the list if new candidates were due; this covers the case
    // where none were.
    if (!list_) CreateScrollFunc();
    schedule("APCheck", [this](float) { APCheck(); });
}

BarScene::~BarScene() {
    engine::log("~BarScene");
}

void BarScene::layout() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    const float frameX = 104 + W / 2;

    ImageDraw(this, "pub_background.png", {0.5f, 0}, 255, {W / 2, 0}, 0);
    drawListFrame("moblist_background.png", {frameX, H - 32});
    innkeeper_ = ImageDraw(this, "npc_pub1.png", {0.5f, 0}, 255, {W / 2 - 180, 82}, 0);
    drawMainMenuButton();
    infoButton_ =
        ImageDraw(this, "button_iteminfo.png", {0.5f, 0.5f}, 255, {259 + W / 2, H - 54}, 2);
    ImageFont::Create(this, "Refresh", kFontList[kLangEnglish], {0, 0.5f}, 255, {223, H - 165},
                      0.5f, 0);
    countdown_ = ImageFont::Create(this, "00:00:00", kFontList[kLangEnglish], {0, 0.5f}, 255,
                                   {313, H - 165}, 0.5f, 0);
    if (countdown_) countdown_->setColor(kYellow);
    refreshButton_ = ImageDraw(this, "button_refresh.png", {0.5f, 0.5f}, 255, {485, H - 165}, 0);
}

void BarScene::CTouchEnable() {
    setTouchEnabled(true);
}

// --- the hired mercenary -----------------------------------------------------------------------

void BarScene::SetupSoldierStat() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    const MercenaryRecord& m = soldata_info;
    // Level 0 marks an empty record, that is, no mercenary hired. A lapsed contract keeps its
    // level, so such a mercenary still fills the panel.
    const bool hired = m.level != 0;
    const engine::Vec2 panelAt{223, H - 150};

    const char* panelFile = hired ? "list_bar_equiped.png" : "list_bar_empty.png";
    // The panel sprite is made once and afterwards only changes its picture, while the figure and
    // labels on it are made anew on each call.
    if (!panel_)
        panel_ = ImageDraw(this, panelFile, {0, 0}, 255, panelAt, 1);
    else
        panel_->setTexture(std::string(panelFile));
    if (infoButton_) infoButton_->setVisible(hired);

    // The old figure and texts go before the hired test, so an empty panel ends up bare and a
    // second call does not draw new labels over old ones.
    removeFigure();
    name_.remove();
    level_.remove();
    for (auto& v : values_) v.remove();
    if (hired) {
        characters_->SoldierInfoLoad(0);
        const FighterStats& s = characters_->fighters[kFighterMercenary].stats;
        figure_ = CreateSoldierFigure(this, {panelAt.x + 60, panelAt.y + 15}, m.weapon_row,
                                      m.armour_row, m.helmet_row, kFigureZ)
                      .body;
        fitFigureIntoPanel();
        name_ = CreateLocalizedText(this, MercenaryName(m.name_row, DeviceWH::WhatLang()), 17, 0.5f,
                                    {0, 0.5f}, 255, {58 + W / 2, H - 59}, 10);
        level_ = ImageFont::Create(this, Format("Lv.%d", m.level), kFontList[kLangEnglish],
                                   {0, 0.5f}, 255, {W / 2 - 50, H - 60}, 0.5f, 10);
        if (level_) level_->setColor(kYellow);
        // Texts and heights are paired by index: health, attack, defence, speed, each 17 below the
        // one before. A reordering must be made in both arrays.
        const std::string texts[4] = {Format("%.0f", double(s.hp_max)), Format("%d", s.attack),
                                      Format("%d", s.defence), Format("%.1f", double(s.speed))};
        const float ys[4] = {H - 80, H - 97, H - 114, H - 131};
        for (int i = 0; i < 4; ++i)
            values_[i] = ImageFont::Create(this, texts[i], kFontList[kLangEnglish], {0, 0.5f}, 255,
                                           {79 + W / 2, ys[i]}, 0.4f, 10);
    }
    showOffer();
}

// The figure stands on the panel's floor; a tall helmet would reach over the panel's top
// edge into the info bar, so the figure is shrunk until it fits.
void BarScene::fitFigureIntoPanel() {
    if (!figure_ || !panel_) return;
    const float room = panel_->boundingBox().maxY() - figure_->positionY() - kFigureHeadroom;
    const float height = figure_->boundingBox().size.height;
    // The measured height already contains the present scale, so the new scale is built on it: at
    // scale 1, a figure 75 high with 60 of room gets 1 * 60 / 75 = 0.8. It only ever shrinks, and
    // the test for a positive height keeps the division valid.
    if (height > room && height > 0) figure_->setScale(figure_->scale() * room / height);
}

void BarScene::removeFigure() {
    figure_.remove();
}

// The level-up button while the mercenary may still grow, the rehire button after a lapse.
void BarScene::showOffer() {
    const engine::Vec2 wh = DeviceWH::WH();
    offerButton_.remove();
    // The price label is a child of the button and goes with it, so only the handle needs clearing
    // here.
    offerPrice_.reset();
    const MercenaryOffer offer = MercenaryOfferNow();
    if (offer == MercenaryOffer::None) return;
    const char* file = offer == MercenaryOffer::LevelUp ? "button_lvup.png" : "button_rehire.png";
    offerButton_ = ImageDraw(this, file, {0, 0}, 255, {430, wh.y - 145}, 2);
    if (!offerButton_) return;
    const engine::Size size = offerButton_->contentSize();
    offerPrice_ = ImageFont::Create(offerButton_.get(), Format("%d", MercenaryOfferPrice()),
                                    kFontList[kLangEnglish], {0.5f, 0.5f}, 255,
                                    {size.width / 2, 11}, 0.5f, 1);
}

// --- the candidates ----------------------------------------------------------------------------

void BarScene::CreateScrollFunc() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    DeleteScrollFunc();
    characters_->SoldierInfoLoad(0);
    auto container = std::make_unique<engine::Node>();
    for (int i = 0; i < kCandidates; ++i) {
        auto* row = container->addChild(std::make_unique<ScrollViewManager>());
        // Rows run downwards from the top of the view at a pitch of 107: row 0 sits at H - 192,
        // row 1 at H - 299. touchBeganOnRow uses the same pitch to turn a point back into a row.
        row->CreateBarScrollImage(0, {0, H - 192 - float(kRowPitch) * i}, i);
        rows_.push_back(row);
    }
    const engine::Size content{0, -float(kRowPitch) * kCandidates};
    container->setContentSize(content);
    auto view = ListScrollView::create({340, H - 192}, std::move(container));
    view->setContentSize(content);
    view->setAnchorPoint({0, 0});
    view->setPosition({W / 2 - 60, 10});
    view->setDirection(ListScrollView::kVertical);
    view->setContentOffset({0, 0});
    // A list rebuilt while a popup is open must not scroll beneath it.
    view->setTouchEnabled(popupState_ == kNoPopup);
    list_ = addChild(std::move(view), 1);
}

void BarScene::DeleteScrollFunc() {
    list_.remove();
    // The rows belong to the container just removed. The handles are dropped with it, because
    // touch handling takes the number of rows from this vector.
    rows_.clear();
}

void BarScene::RefreshTimeCheck() {
    // A popup or question shows a candidate and his price, or keeps his place for a yes: the
    // hall waits until it is answered, so what the player chose is who is hired.
    if (popupState_ == kNoPopup && RefreshCandidatesWhenDue()) CreateScrollFunc();
    if (countdown_) {
        // Taken from the wall clock each time rather than counted down, so slow frames cannot make
        // it drift. While a popup holds the refresh back, the difference may reach zero or less,
        // and CandidateRefreshText receives it as it is.
        const int64_t left = data_->SoldierRefleshTimeLoad() - engine::WallClock::instance().now();
        countdown_->setText(CandidateRefreshText(left));
    }
}

// --- the tick ----------------------------------------------------------------------------------

void BarScene::APCheck() {
    ui_->APRecoveryCheck();
    ++keeperTicks_;
    if (innkeeper_) {
        // Whole-number division holds each picture for six ticks: ticks 6 to 11 give 1 and ticks
        // 12 to 17 give 2. The remainder then wraps the result to the first picture after the
        // last.
        const int frame = keeperTicks_ / kKeeperTicksPerFrame % ImageLoading::kKeeperFrames;
        if (const engine::TexturePtr& t = images_->npcInTex[kInnkeeperSet - 1][frame])
            innkeeper_->setTexture(t);
    }
    if (++refreshTicks_ % kTicksPerSecond == 0) RefreshTimeCheck();
}

// --- leaving -----------------------------------------------------------------------------------

void BarScene::Deinit() {
    // The tick is stopped before the nodes it writes to are removed. The list and figure are taken
    // out through their handles first, and removeAllChildren clears the rest.
    unschedule("APCheck");
    stopAllActions();
    DeleteScrollFunc();
    removeFigure();
    removeAllChildren();
    images_->ShopTexLoad(0);
}

void BarScene::leave() {
    // The flag is shared with goToShop, so whichever exit is taken first wins and the scene is
    // replaced once.
    if (leaving_) return;
    leaving_ = true;
    setTouchEnabled(false);
    setBackKeyEnabled(false);
    ui_->DeleteInfoBar();
    images_->NPCInTexDelete();
    Deinit();
    engine::Director::instance().replaceScene(NewScreen(Screen::Hub));
}

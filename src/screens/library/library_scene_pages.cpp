// The library's two pages: the quests with their boxes and timer, and the collection list.

#include <algorithm>

#include "content/messages.h"
#include "content/monsters.h"
#include "content/numbered_text.h"
#include "content/text_cell.h"
#include "encounters/collection_index.h"
#include "encounters/quest_rules.h"
#include "platform/engine/clock.h"
#include "screens/library/library_scene.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/list_scroll_view.h"
#include "ui/localized_text.h"
#include "ui/scroll_view_manager.h"

namespace {

constexpr engine::Color3 kQuestYellow{255, 255, 0};
constexpr engine::Color3 kTimerBlue{95, 231, 255};
constexpr int kAllCompleteRow = 32;
constexpr int kHuntRow = 31;
constexpr int kCardsPerLine = 3;
constexpr float kCardWidth = 108;
constexpr float kCardPitch = 128;
constexpr uint8_t kInactiveOpacity = 254;
constexpr uint8_t kPlateOpacity = 160;
constexpr float kPlatePadding = 8;
constexpr float kQuestTextWidth = 92;  // the quests stand 100 apart
constexpr float kQuestTextSize = 15;
constexpr float kQuestTextScale = 0.5f;
// The quest's text (up to three lines) centred this far above the middle, clear of the timer
// below it; the wanted monster above it fits this box, under the tabs.
constexpr float kQuestTextAbove = 9;
constexpr engine::Size kWantedBox{96, 54};
// The timer's bottom edge below the screen's middle, and the librarian's words' centre: the
// kill counts take two lines of the game's fonts above the timer, so it stands clear of them.
constexpr float kTimerDrop = 40;
constexpr float kWordsY = 84;

// A dark panel just behind a text that stands on the light list background, so yellow and
// blue read on it.
engine::Sprite* PlateBehind(engine::Node* parent, const engine::Label* label, int z) {
    if (label == nullptr) return nullptr;
    const engine::Rect box = label->boundingBox();
    const engine::Vec2 centre{box.origin.x + box.size.width / 2,
                              box.origin.y + box.size.height / 2};
    engine::Sprite* s = ImageDraw(parent, "black.png", {0.5f, 0.5f}, kPlateOpacity, centre, z);
    if (s != nullptr && s->contentSize().width > 0 && s->contentSize().height > 0)
        s->setScale((box.size.width + kPlatePadding) / s->contentSize().width,
                    (box.size.height + kPlatePadding) / s->contentSize().height);
    return s;
}

// Long names shrink to the quest's column so that neighbouring counts never overlap.
void FitWidth(engine::Label* label, float width) {
    const float shown = label->boundingBox().size.width;
    if (shown > width) label->setScale(label->scaleX() * width / shown);
}

}  // namespace

void LibraryScene::clearPage() {
    if (pageRoot_ != nullptr) pageRoot_->removeFromParent();
    pageRoot_ = addChild(engine::Node::create(), 0);
    wordsPlate_ = timerPlate_ = nullptr;
    words_ = timer_ = nullptr;
    quests_ = {};
    list_ = nullptr;
}

void LibraryScene::showTabs() {
    if (questTab_ != nullptr)
        questTab_->setTexture(page_ == kQuestPage ? "library_tap1_pushed.png" : "library_tap1.png");
    if (collectionTab_ != nullptr)
        collectionTab_->setTexture(page_ == kCollectionPage ? "library_tap2_pushed.png"
                                                            : "library_tap2.png");
}

void LibraryScene::showQuestPage() {
    page_ = kQuestPage;
    showTabs();
    clearPage();
    const engine::Vec2 wh = DeviceWH::WH();
    const float H = wh.y, X = wh.x / 2 + 104;
    const int lang = DeviceWH::WhatLang();
    for (int k = 0; k < kQuests; ++k) {
        const QuestRecord& q = quest_info[k];
        QuestPieces& p = quests_[k];
        const float x = X - 100 + 100.0f * k;
        // The name (on the lines the tables give it) and the count at the page's size; the
        // wanted monster stands on the plate behind them, shrunk to the room above it.
        const std::string name = RowName(MonsterRow(q.group, q.number), lang);
        p.label = CreateLocalizedText(pageRoot_, QuestKillText(name, q.kills, q.kills_needed),
                                      kQuestTextSize, kQuestTextScale, {0.5f, 0.5f}, 255,
                                      {x, H / 2 + kQuestTextAbove}, 2);
        if (p.label != nullptr) {
            p.label->setColor(kQuestYellow);
            FitWidth(p.label, kQuestTextWidth);
        }
        p.plate = PlateBehind(pageRoot_, p.label, 1);
        const float feet = p.plate != nullptr ? p.plate->boundingBox().maxY() + 2 : H / 2 + 12;
        p.monster = ImageDraw(pageRoot_, NumberedText("mob%d_%d_1.png", q.group, q.number + 1),
                              {0.5f, 0}, 255, {x, feet}, 1);
        if (p.monster != nullptr) {
            p.monster->setFlipX(true);
            const engine::Size size = p.monster->contentSize();
            p.monster->setScale(
                std::min({1.0f, kWantedBox.width / size.width, kWantedBox.height / size.height}));
        }
        const bool ready = QuestRewardReady(q);
        p.button = ImageDraw(pageRoot_, ready ? "button_rewardget.png" : "button_rewardgetoff.png",
                             {0.5f, 0.5f}, ready ? 255 : kInactiveOpacity, {x, 37}, 1);
    }
    const int row = AllQuestsComplete(quest_info) ? kAllCompleteRow : kHuntRow;
    words_ = CreateLocalizedText(pageRoot_, MessageText(row, lang), 11, 0.35f, {0.5f, 0.5f}, 255,
                                 {X, kWordsY}, 2);
    wordsPlate_ = PlateBehind(pageRoot_, words_, 1);
    timer_ = ImageFont::Create(pageRoot_, QuestTimerText(quest_info, 0), kFontList[kLangEnglish],
                               {0.5f, 0}, 255, {X, H / 2 - kTimerDrop}, 0.5f, 2);
    if (timer_ != nullptr) timer_->setColor(kTimerBlue);
    timerPlate_ = PlateBehind(pageRoot_, timer_, 1);
    refreshTimer();
}

void LibraryScene::refreshTimer() {
    if (timer_ == nullptr) return;
    timer_->setText(QuestTimerText(quest_info, expiry_ - engine::WallClock::instance().now()));
}

void LibraryScene::showCollectionPage() {
    page_ = kCollectionPage;
    showTabs();
    clearPage();
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    const int lines = (kCollectionSize + kCardsPerLine - 1) / kCardsPerLine;
    auto container = engine::Node::create();
    for (int i = 0; i < kCollectionSize; ++i) {
        auto* card = container->addChild(std::make_unique<ScrollViewManager>());
        card->CreateShopScrollImage(
            ScrollViewManager::kCollectionCell,
            {kCardWidth * float(i % kCardsPerLine), H - 85 - kCardPitch * float(i / kCardsPerLine)},
            i, 0);
    }
    const engine::Size content{0, -kCardPitch * float(lines)};
    container->setContentSize(content);
    auto view = ListScrollView::create({330, H - 85}, std::move(container));
    view->setContentSize(content);
    view->setAnchorPoint({0, 0});
    view->setPosition({W / 2 - 58, 10});
    view->setDirection(ListScrollView::kVertical);
    view->setContentOffset({0, 0});
    list_ = pageRoot_->addChild(std::move(view));
}

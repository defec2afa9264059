/*
 * Draws the campaign's title, arrows, reward and all-cleared notice on a parent layer and keeps
 * their handles in pieces_. BuildTitle comes before Refresh, which then sets the title's number
 * and the arrows' visibility from m_PresentChapterStage and the saved progress. Between stages
 * RemoveStagePieces clears all but the arrows, so the next BuildTitle finds them and leaves them
 * as they are.
 */
#include "screens/hub/chapter_popup.h"

#include "content/chapters.h"
#include "content/messages.h"
#include "content/numbered_text.h"
#include "screens/hub/hub_popup_pieces.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/localized_text.h"

namespace {

constexpr int kAllClearedRow = 34;
// The all-cleared text stays inside the popup's frame (the Korean one reached it).
constexpr float kAllClearedRoom = 440;

}  // namespace

// The background and title are made anew on each call, so the previous ones must have gone through
// RemoveStagePieces first. Stage 0 reads "CHAPTER 1".
void ChapterPopup::BuildTitle(engine::Layer* parent, int stage) {
    const engine::Vec2 at{hubpopup::W() / 2, hubpopup::H() / 2 + 135};
    pieces_.background =
        ImageDraw(parent, "chapter_background.png", {0.5f, 0.5f}, 255, at, hubpopup::kPopupZ);
    pieces_.title = hubpopup::Number(parent, NumberedText("CHAPTER %d", stage + 1), {0.5f, 0.5f},
                                     at, 1.0f, hubpopup::kButtonZ);
    if (pieces_.title != nullptr) pieces_.title->setColor(hubpopup::kYellow);
    // RemoveStagePieces leaves the arrows standing; without this test each step to another stage
    // would hang a second pair over the first.
    if (pieces_.leftArrow == nullptr)
        pieces_.leftArrow = ImageDraw(parent, "arrow.png", {0.5f, 0.5f}, 255, {at.x - 170, at.y},
                                      hubpopup::kPopupZ);
    if (pieces_.rightArrow == nullptr) {
        pieces_.rightArrow = ImageDraw(parent, "arrow.png", {0.5f, 0.5f}, 255, {at.x + 170, at.y},
                                       hubpopup::kPopupZ);
        if (pieces_.rightArrow != nullptr) pieces_.rightArrow->setFlipX(true);
    }
}

void ChapterPopup::BuildStageReward(engine::Layer* parent) {
    using hubpopup::H;
    using hubpopup::kPopupZ;
    using hubpopup::Number;
    using hubpopup::W;
    const ChapterReward* reward = ChapterRewardRow(m_PresentChapterStage);
    // A stage without a row in the reward table shows no reward line at all.
    if (reward == nullptr) return;
    const float y = H() / 2 - 143;
    pieces_.rewardTitle = Number(parent, "Reward", {0.5f, 0.5f}, {W() / 2 - 64, y}, 0.5f, kPopupZ);
    if (pieces_.rewardTitle != nullptr) pieces_.rewardTitle->setColor(hubpopup::kYellow);
    // Equality with the saved progress marks a stage not yet cleared. With progress at 12, stage
    // 12 shows its first-clear reward and stage 11 the replay choice.
    if (m_PresentChapterStage == DataManager::get_instance()->ChapterLoad()) {
        // Any kind other than potions is drawn as gold. An amount of 3 reads "X3" for potions and
        // "3" for gold.
        const bool potions = reward->reward_kind == kChapterRewardPotions;
        pieces_.rewardIcon = ImageDraw(parent, potions ? "potion.png" : "gold.png", {0.5f, 0.5f},
                                       255, {W() / 2 - 10, y}, kPopupZ);
        pieces_.rewardAmount =
            Number(parent, NumberedText(potions ? "X%d" : "%d", reward->reward_amount), {0, 0.5f},
                   {W() / 2 + 5, y}, 0.5f, kPopupZ);
        return;
    }
    // A stage already cleared pays its replay gold or one potion.
    pieces_.rewardIcon =
        ImageDraw(parent, "gold.png", {0.5f, 0.5f}, 255, {W() / 2 - 10, y}, kPopupZ);
    pieces_.rewardAmount = Number(parent, NumberedText("%d or", reward->replay_gold), {0, 0.5f},
                                  {W() / 2 + 5, y}, 0.5f, kPopupZ);
    pieces_.replayPotion =
        ImageDraw(parent, "potion.png", {0.5f, 0.5f}, 255, {W() / 2 + 119, y}, kPopupZ);
    pieces_.replayPotionAmount = Number(parent, "X1", {0, 0.5f}, {W() / 2 + 134, y}, 0.5f, kPopupZ);
}

void ChapterPopup::BuildAllCleared(engine::Layer* parent) {
    pieces_.allCleared = CreateLocalizedText(
        parent, MessageText(kAllClearedRow, DeviceWH::WhatLang()), 17, 0.5f, {0.5f, 0.5f}, 255,
        {hubpopup::W() / 2, hubpopup::H() / 2 + 40}, hubpopup::kPopupZ);
    FitToWidth(pieces_.allCleared.get(), kAllClearedRoom);
}

// Changes the existing pieces instead of rebuilding them, and skips any that have not been built.
// With progress at 5, stage 5 hides the right arrow and stage 4 shows it; stage 0 hides the left
// one.
void ChapterPopup::Refresh() {
    if (pieces_.leftArrow != nullptr) pieces_.leftArrow->setVisible(m_PresentChapterStage > 0);
    if (pieces_.rightArrow != nullptr)
        pieces_.rightArrow->setVisible(m_PresentChapterStage <
                                       DataManager::get_instance()->ChapterLoad());
    if (pieces_.title != nullptr)
        pieces_.title->setText(NumberedText("CHAPTER %d", m_PresentChapterStage + 1));
}

// Covers both reward layouts and the notice, so the caller need not know which of them was built.
void ChapterPopup::RemoveStagePieces() {
    pieces_.background.remove();
    pieces_.title.remove();
    pieces_.rewardTitle.remove();
    pieces_.rewardIcon.remove();
    pieces_.rewardAmount.remove();
    pieces_.replayPotion.remove();
    pieces_.replayPotionAmount.remove();
    pieces_.allCleared.remove();
}

void ChapterPopup::Close() {
    RemoveStagePieces();
    pieces_.leftArrow.remove();
    pieces_.rightArrow.remove();
    pieces_ = {};
}

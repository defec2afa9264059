#pragma once

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

// The campaign's part of the battle popup: the chapter's title with the arrows between the
// stages, the stage's reward (first clear, or replay gold or a potion), and the notice once
// every chapter is cleared. It hangs its pieces on the hub; the battle popup decides when.
class ChapterPopup {
public:
    struct Pieces {
        engine::NodeHandle<engine::Sprite> background;
        engine::NodeHandle<engine::Label> title;
        engine::NodeHandle<engine::Sprite> leftArrow;
        engine::NodeHandle<engine::Sprite> rightArrow;
        engine::NodeHandle<engine::Label> allCleared;
        engine::NodeHandle<engine::Label> rewardTitle;
        engine::NodeHandle<engine::Sprite> rewardIcon;
        engine::NodeHandle<engine::Label> rewardAmount;
        engine::NodeHandle<engine::Sprite> replayPotion;
        engine::NodeHandle<engine::Label> replayPotionAmount;
    };

    // The title of `stage` (0-based), and the arrows once, over `parent`.
    void BuildTitle(engine::Layer* parent, int stage);
    // The reward of the stage shown (m_PresentChapterStage).
    void BuildStageReward(engine::Layer* parent);
    void BuildAllCleared(engine::Layer* parent);
    // Left while an earlier stage exists, right while the stage shown is below the frontier;
    // the title follows the stage shown.
    void Refresh();
    // Takes down what a stage shows; the arrows stay for the next stage.
    void RemoveStagePieces();
    // Takes down everything, the arrows too.
    void Close();
    const Pieces& pieces() const { return pieces_; }

private:
    Pieces pieces_;
};

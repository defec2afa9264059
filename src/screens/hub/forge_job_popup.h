#pragma once

#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"

// The popup of a forge job that is still running, opened from the hub's forge building: the
// item being forged with its property and result, and the prices of finishing it now with AP
// potions or with gold. The prices are worked out once, when it opens; a price the player
// cannot pay is shown dimmed. Its button ids are the hub's: 9 close, 8 potions, 10 gold.
class ForgeJobPopup {
public:
    // Nothing happens when it is already open or `kind` has no job.
    void Open(engine::Node* parent, int kind);
    void Close();
    bool IsOpen() const { return background_ != nullptr; }
    int Kind() const { return kind_; }

    // The button under a layout point, or 0.
    int ButtonAt(engine::Vec2 point) const;
    engine::Sprite* ButtonSprite(int id) const;

    int PotionPrice() const { return potionPrice_; }
    int GoldPrice() const { return goldPrice_; }
    engine::Sprite* Background() const { return background_; }

private:
    engine::NodeHandle<engine::Sprite> dimmer_;
    engine::NodeHandle<engine::Sprite> background_;
    engine::NodeHandle<engine::Sprite> close_;
    engine::NodeHandle<engine::Sprite> potions_;
    engine::NodeHandle<engine::Sprite> gold_;
    int kind_ = 0;
    int potionPrice_ = 0;
    int goldPrice_ = 0;
};

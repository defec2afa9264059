/*
 * Passes touches to the shared options panel and keeps the tutorial's arrow hidden while it is
 * open. The button recorded when a touch begins is used when it ends or is cancelled, then reset.
 */
#include "screens/hub/hub_options.h"

#include "platform/engine/sprite.h"
#include "ui/animation_manager.h"

void HubOptions::Open() {
    CommonInterface::get_instance()->CreateOptions();
    tutorial_.ShowArrow(false);
}

void HubOptions::Close() {
    CommonInterface* ui = CommonInterface::get_instance();
    // CreateOptions also takes an open panel down; without this check, closing twice would open it
    // again.
    if (ui->IsOptionsOpen()) ui->CreateOptions();
    tutorial_.ShowArrow(true);
}

void HubOptions::TouchBegan(engine::Vec2 point) {
    pressed_ = CommonInterface::get_instance()->OptionsTouchBegan(point);
}

bool HubOptions::TouchEnded(engine::Vec2 point) {
    const bool closed = CommonInterface::get_instance()->OptionsTouchEnded(
        point, CommonInterface::OptionsButton(pressed_));
    // The panel can close itself here without Close, so the arrow returns here too.
    if (closed) tutorial_.ShowArrow(true);
    pressed_ = CommonInterface::kOptionsNone;
    return closed;
}

void HubOptions::TouchCancelled(bool open) {
    if (open && pressed_ != CommonInterface::kOptionsNone)
        if (engine::Sprite* s = CommonInterface::get_instance()->OptionsButtonSprite(
                CommonInterface::OptionsButton(pressed_)))
            s->runAction(AnimationManager::get_instance()->ScaleBtoS(0.2, 1.0f));
    pressed_ = CommonInterface::kOptionsNone;
}

#include "platform/desktop/game_input.h"

#include "platform/engine/director.h"
#include "platform/host/scan_picture.h"

namespace desktop {

void DirectInput::touch(engine::TouchPhase phase, engine::Vec2 view) {
    engine::Director::instance().queueTouch(phase, view);
}

void DirectInput::backKey() {
    engine::Director::instance().queueBackKey();
}

void DirectInput::key(engine::Key key) {
    engine::Director::instance().queueKey(key);
}

void DirectInput::scrollWheel(engine::Vec2 view, engine::Vec2 steps) {
    engine::Director::instance().queueScrollWheel(view, steps);
}

bool DirectInput::offerScanPicture(const std::string& path) {
    // The hub takes it as a press of its scan button on its next tick.
    host::OfferScanPicture(path);
    return true;
}

void DirectInput::tick() {
    engine::Director::instance().tick();
}

}  // namespace desktop

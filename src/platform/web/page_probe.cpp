// What the browser test asks the running game, since it sees only the page: how often a line
// was logged (a scene's start, a battle's start), where a picture is shown, so it can tap a
// button wherever the scene put it, the window's frame figures and the saved game's
// fingerprint.
#include <emscripten.h>

#include <cmath>
#include <string>

#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/sprite.h"
#include "platform/store/current_store.h"
#include "platform/store/store_digest.h"

namespace {

const engine::Sprite* shownSprite(const engine::Node& node, const std::string& picture) {
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        if (sprite->texture() && sprite->texture()->name() == picture && sprite->opacity() > 0 &&
            sprite->isVisible())
            return sprite;
    for (const auto& child : node.children())
        if (const engine::Sprite* found = shownSprite(*child, picture)) return found;
    return nullptr;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int gw_log_count(const char* line) {
    if (line == nullptr) return 0;
    return int(engine::EventLog::instance().count(engine::EventKind::Log, line));
}

// The fingerprint of the whole saved game as the store holds it, so the test can tell that a
// reloaded page came back to the same game.
EMSCRIPTEN_KEEPALIVE const char* gw_save_digest() {
    static std::string digest;
    digest = storage::contentsDigest(storage::current().snapshot());
    return digest.c_str();
}

// The window's frame figures of the last `seconds` seconds it logged them (F3 or --stats on),
// a line a second, oldest first.
EMSCRIPTEN_KEEPALIVE const char* gw_frame_stats(int seconds) {
    static std::string lines;
    lines.clear();
    const auto& events = engine::EventLog::instance().events();
    int taken = 0;
    for (auto it = events.rbegin(); it != events.rend() && taken < seconds; ++it) {
        if (it->kind != engine::EventKind::Frame) continue;
        lines.insert(0, it->text + "\n");
        ++taken;
    }
    return lines.c_str();
}

// The middle of the first shown sprite of `picture` in design points from the top left, as
// x * 1000 + y; -1 when none is shown.
EMSCRIPTEN_KEEPALIVE int gw_picture_at(const char* picture) {
    const engine::Node* scene = engine::Director::instance().runningScene();
    if (picture == nullptr || scene == nullptr) return -1;
    const engine::Sprite* sprite = shownSprite(*scene, picture);
    if (sprite == nullptr || sprite->parent() == nullptr) return -1;
    const engine::Rect box = sprite->boundingBox();
    const engine::Vec2 world = sprite->parent()->convertToWorldSpace(
        {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    const int x = int(std::lround(world.x));
    const int y = int(std::lround(engine::kDesignHeight - world.y));
    if (x < 0 || y < 0 || x >= 1000 || y >= 1000) return -1;
    return x * 1000 + y;
}

}  // extern "C"

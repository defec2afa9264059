#pragma once

#include <cstdint>
#include <cstdlib>

#include "economy/item_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/services.h"
#include "platform/engine/texture.h"
#include "platform/host/host_bridge.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "shell/main_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/animation_manager.h"
#include "ui/common_interface.h"
#include "ui/image_loading.h"

namespace testsupport {

// The process as it is when the game starts: fresh records, an empty in-memory store, a
// clock fixed at `now`, English, `host` answering the host calls, seeded draws, a director
// with no scene, an empty event log and no textures.
inline void startFreshGame(host::HostBridge* host, int64_t now, long seed = 1) {
    ResetGameState();
    d_GameStart = 0;
    storage::setCurrent(storage::SettingsStore::inMemory());
    engine::WallClock::instance().setFixed(now);
    engine::setLanguage(engine::Language::English);
    host::setBridge(host);
    srand48(seed);
    engine::Director::instance().reset();
    engine::EventLog::instance().clear();
    engine::TextureCache::instance().clear();
    engine::TextureCache::instance().forgetRequests();
}

// Drops every scene and singleton the game made, so the next test starts from nothing.
inline void endFreshGame() {
    engine::Director::instance().reset();
    CommonInterface::releaseinstance();
    ImageLoading::releaseinstance();
    ItemManager::releaseinstance();
    AnimationManager::releaseinstance();
    DataManager::releaseinstance();
    host::setBridge(nullptr);
    storage::setCurrent(storage::SettingsStore::inMemory());
    engine::WallClock::instance().useSystemTime();
    engine::setLanguage(engine::Language::English);
    engine::TextureCache::instance().clear();
    ResetGameState();
    d_GameStart = 0;
}

}  // namespace testsupport

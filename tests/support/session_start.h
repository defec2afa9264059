#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/texture.h"
#include "platform/host/host_bridge.h"
#include "platform/store/current_store.h"
#include "platform/store/settings_store.h"
#include "support/fresh_game.h"
#include "support/picture_folder.h"

namespace testsupport {

// A process about to launch the whole game on the generated pictures, saving to "save.db" in
// a fresh folder of its own (returned in `folder`), started as startFreshGame starts one.
// A fatal failure, for the caller to stop on, when ctest names no built asset folder.
inline void StartSessionOnSaveFile(const std::string& prefix, host::HostBridge* host, int64_t now,
                                   long seed, std::filesystem::path& folder) {
    const char* assets = std::getenv("GW_ASSETS");
    ASSERT_NE(assets, nullptr) << "GW_ASSETS names the generated asset folder";
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(assets) / "manifest.txt"))
        << "build the assets target first";
    folder = makeTestFolder(prefix);
    startFreshGame(host, now, seed);
    storage::setCurrent(storage::SettingsStore::open((folder / "save.db").string()));
    engine::TextureCache::instance().setAssetFolder(assets);
}

}  // namespace testsupport

#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "economy/item_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/label.h"
#include "platform/engine/services.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "platform/host/host_bridge.h"
#include "platform/host/recording_host.h"
#include "platform/store/settings_store.h"
#include "screens/title/main_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "support/fresh_game.h"
#include "support/picture_folder.h"
#include "ui/animation_manager.h"
#include "ui/common_interface.h"
#include "ui/image_loading.h"

namespace shelltest {

inline constexpr int64_t kNow = 1'700'000'000;  // inside 32 bits, as stored stamps must be
inline constexpr float W = 568;
inline constexpr float H = 320;

// A process just started: fresh globals, an empty in-memory store, a fixed clock, a
// recording host, English, no singletons, an empty scene to draw into, and an asset folder
// holding the pictures the shell asks for (headers only: the headless engine reads nothing
// else), at the sizes the layout relies on.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::startFreshGame(&host_, kNow);

        folder_ = testsupport::makeTestFolder("gw-shell");
        for (const auto& [name, w, h] : pictures()) writePngHeader(name, w, h);
        engine::TextureCache::instance().setAssetFolder(folder_.string());

        auto scene = engine::Scene::create();
        auto layer = std::make_unique<engine::Layer>();
        layer_ = layer.get();
        scene->addChild(std::move(layer));
        engine::Director::instance().runWithScene(std::move(scene));
    }

    void TearDown() override {
        testsupport::endFreshGame();
        std::filesystem::remove_all(folder_);
    }

    struct Picture {
        std::string name;
        int w, h;
    };
    static std::vector<Picture> pictures() {
        std::vector<Picture> list = {
            {"top_background.png", 568, 40},
            {"top_exp.png", 300, 6},
            {"button_useap.png", 40, 28},
            {"options_background.png", 460, 260},
            {"button_close.png", 40, 40},
            {"button_googleranking.png", 80, 80},
            {"button_googleachievements.png", 80, 80},
            {"toggle_bgm_on.png", 80, 80},
            {"toggle_bgm_off.png", 80, 80},
            {"toggle_soundfx_on.png", 80, 80},
            {"toggle_soundfx_off.png", 80, 80},
            {"button_facebook_in.png", 60, 30},
            {"button_facebook_off.png", 60, 30},
            {"button_moregame.png", 60, 40},
            {"black.png", 568, 320},
            {"yesno_background.png", 420, 192},
            {"button_yes.png", 80, 40},
            {"button_no.png", 80, 40},
            {"button_nothanks.png", 80, 40},
            {"button_ok2.png", 80, 40},
            {"potion.png", 20, 20},
            {"title_background.png", 568, 320},
            {"title.png", 300, 120},
            {"title_kr.png", 300, 120},
            {"title_jp.png", 300, 120},
            {"logo_studio.png", 568, 320},
            {"logo.png", 200, 100},
        };
        for (const char* lang : {"kr", "en", "jp"})
            for (int k = 1; k <= 17; ++k) {
                char name[32];
                std::snprintf(name, sizeof name, "popup_tuto%02d%s.png", k, lang);
                list.push_back({name, 460, 192});
            }
        return list;
    }

    void writePngHeader(const std::string& name, uint32_t w, uint32_t h) {
        testsupport::writePngHeader(folder_ / name, w, h);
    }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().tick();
    }
    static int64_t now() { return engine::WallClock::instance().now(); }

    static DataManager& data() { return *DataManager::get_instance(); }
    static CommonInterface& ui() { return *CommonInterface::get_instance(); }

    static bool logged(const std::string& line) {
        return engine::EventLog::instance().contains(engine::EventKind::Log, line);
    }
    static size_t sounds(const std::string& file) {
        return engine::EventLog::instance().count(engine::EventKind::Sound, file);
    }
    static std::vector<std::string> music() {
        std::vector<std::string> out;
        for (const engine::Event& e : engine::EventLog::instance().events())
            if (e.kind == engine::EventKind::Music) out.push_back(e.text);
        return out;
    }
    // The host methods called so far, in order.
    std::vector<std::string> hostMethods() const {
        std::vector<std::string> out;
        for (const host::HostCall& c : host_.calls()) out.push_back(c.method);
        return out;
    }

    static std::string textureOf(const engine::Sprite* s) {
        return s != nullptr && s->texture() ? s->texture()->name() : std::string();
    }
    // The centre of a node's box, in its parent's space.
    static engine::Vec2 centreOf(const engine::Node* n) {
        engine::Rect r = n->boundingBox();
        return {r.minX() + r.size.width / 2, r.minY() + r.size.height / 2};
    }

    // How many sprites on the test layer show `file`: what the player sees, which stays
    // true to check after a removed sprite is freed and its address reused.
    size_t onLayerShowing(const std::string& file) const {
        size_t n = 0;
        for (const auto& c : layer_->children())
            if (auto* s = dynamic_cast<const engine::Sprite*>(c.get()))
                if (textureOf(s) == file) ++n;
        return n;
    }

    host::RecordingHost host_;
    engine::Layer* layer_ = nullptr;
    std::filesystem::path folder_;
};

}  // namespace shelltest

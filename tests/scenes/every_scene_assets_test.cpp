// Plays every scene and overlay the game has on the generated asset folder and fails on any
// picture, font or sound the game asked for that the folder does not hold. A new scene joins
// by adding a step to the table below.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "actors/monster_manager.h"
#include "app/glyphwarden_app.h"
#include "economy/item_manager.h"
#include "economy/saved_game_start.h"
#include "effects/effect_gallery.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/services.h"
#include "platform/engine/texture.h"
#include "platform/host/recording_host.h"
#include "screens/forge/forge_scene.h"
#include "screens/house/player_home_scene.h"
#include "screens/hub/home_scene.h"
#include "screens/pub/bar_scene.h"
#include "screens/shop/shop_scene.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/host_answers.h"
#include "support/fresh_game.h"
#include "ui/common_interface.h"
#include "ui/image_loading.h"
#include "ui/list_gallery.h"
#include "ui/popup_catalogue.h"
#include "ui/popup_gallery.h"
#include "ui/screen_navigation.h"

namespace {

namespace fs = std::filesystem;

// Each language loop below puts the enum's integer in a SCOPED_TRACE, so a failure inside the loop
// shows which language was playing. The file checks run once after the loop, outside that trace,
// on everything the languages asked for together.
constexpr engine::Language kLanguages[] = {engine::Language::Korean, engine::Language::English,
                                           engine::Language::Japanese};

void ticks(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().tick();
}

// The tests drive process-wide singletons, and the evidence piles up while they play: the texture
// cache notes each picture asked for, the event log notes sounds and music, and fonts_ holds the
// label fonts. A test therefore plays all its scenes first and calls expectNothingMissing() once
// at its end.
class EveryScene : public ::testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("GW_ASSETS");
        // Checked before the assignment below, because building a path from a null pointer is
        // undefined. A fatal failure in SetUp makes googletest skip the test body, though TearDown
        // still runs.
        ASSERT_NE(folder, nullptr) << "GW_ASSETS names the generated asset folder";
        assets_ = folder;
        ASSERT_TRUE(fs::exists(assets_ / "manifest.txt")) << "build the assets target first";

        // The hub test builds its forge jobs relative to this same 1'700'000'000, so the two
        // numbers have to change together.
        testsupport::startFreshGame(&host_, 1'700'000'000, 7);
        engine::TextureCache::instance().setAssetFolder(assets_.string());
    }

    void TearDown() override { testsupport::endFreshGame(); }

    // Fonts are not loaded headless, so they are gathered from the labels on screen.
    void gatherFonts(const engine::Node& node) {
        // The cast gives null for a node that is not a label, and the walk then simply goes on to
        // its children. The set keeps one entry per font however many labels and ticks repeat it.
        if (auto* label = dynamic_cast<const engine::Label*>(&node))
            fonts_.insert(label->fontFile());
        for (const auto& child : node.children()) gatherFonts(*child);
    }
    void tickAndGather(int n) {
        for (int i = 0; i < n; ++i) {
            // One tick at a time, with a walk after each, so a label that is on screen for a
            // single tick is still caught. A plain ticks(n) would show only the labels left at the
            // end.
            ticks(1);
            if (auto* scene = engine::Director::instance().runningScene()) gatherFonts(*scene);
        }
    }

    // Every yes/no kind, the fairy offer, every tutorial picture and the options panel,
    // on whatever scene is running.
    void openEveryOverlay() {
        auto* scene = engine::Director::instance().runningScene();
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_NE(scene, nullptr);
        CommonInterface& ui = *CommonInterface::get_instance();
        ui.CreateInfoBar(scene);
        int count = 0;
        // PopupKinds writes the table's length into count, so it has to run before the loop reads
        // it. The kinds come from the catalogue, so a kind added there is opened here without an
        // edit.
        const PopupKindInfo* kinds = PopupKinds(count);
        for (int i = 0; i < count; ++i) {
            ui.CreatePopupYN(kinds[i].kind);
            // The ticks fall between the call with the kind and the call with 0, so the popup's
            // labels are gathered while it is up.
            tickAndGather(2);
            ui.CreatePopupYN(0);
        }
        ui.CreateFairyPopupYN(1);
        tickAndGather(2);
        ui.CreateFairyPopupYN(0);
        for (int k = 0; k < 17; ++k) {  // pictures 01 to 17
            ui.CreateTutorialPopup(k);
            tickAndGather(1);
        }
        ui.DeleteTutorialPopup();
        ui.CreateOptions();
        ui.OptionsTouchBegan({0, 0});
        // Each switch is flipped twice, so both directions run and music and sound end on the
        // settings they started with, ready for the next launch or language.
        ui.ToggleMusic();
        ui.ToggleSound();
        ui.ToggleSound();
        ui.ToggleMusic();
        tickAndGather(2);
        ui.CreateOptions();
        ui.DeleteInfoBar();
    }

    void expectNothingMissing() {
        size_t pictures = 0;
        for (const auto& [name, found] : engine::TextureCache::instance().requested()) {
            ++pictures;
            // A picture has to pass twice: found is the cache's own answer, and the next check
            // looks for the file on disk in the generated folder.
            EXPECT_TRUE(found) << "picture " << name;
            EXPECT_TRUE(fs::exists(assets_ / name)) << "picture " << name;
        }
        // With no requests the loop above checks nothing and would pass, so an empty record has to
        // count as a failure.
        EXPECT_GT(pictures, 0u) << "the scenes asked for no picture at all";
        for (const std::string& font : fonts_) {
            EXPECT_TRUE(fs::exists(assets_ / font)) << "font " << font;
        }
        for (const engine::Event& e : engine::EventLog::instance().events()) {
            std::string file;
            if (e.kind == engine::EventKind::Sound) file = e.text;
            // A sound event's text is the file name itself, while a music event needs the five
            // characters "play " cut off: "play a.ogg" gives "a.ogg". The rfind at position 0 is a
            // starts-with test. Other events leave file empty and are skipped.
            if (e.kind == engine::EventKind::Music && e.text.rfind("play ", 0) == 0)
                file = e.text.substr(5);
            if (!file.empty()) {
                EXPECT_TRUE(fs::exists(assets_ / file)) << "sound " << file;
            }
        }
    }

    fs::path assets_;
    host::RecordingHost host_;
    std::set<std::string> fonts_;
};

TEST_F(EveryScene, TheTitleAndTheCommonInterfaceFindEveryFileInEveryLanguage) {
    for (engine::Language lang : kLanguages) {
        SCOPED_TRACE(static_cast<int>(lang));
        engine::setLanguage(lang);
        for (int launch = 0; launch < 2; ++launch) {  // with the logos, then without
            // The application is owned by this variable and destroyed at the end of each pass,
            // before the next launch builds its own.
            auto app = makeGlyphwardenApplication();
            app->applicationDidFinishLaunching();
            tickAndGather(300);
            app->applicationDidEnterBackground();
            app->applicationWillEnterForeground();
            openEveryOverlay();
            engine::Director::instance().queueBackKey();
            tickAndGather(3);
        }
        // Released after both launches, so the second launch meets the instances the first one
        // left, while the next language starts with new ones.
        CommonInterface::releaseinstance();
        ImageLoading::releaseinstance();
    }
    // Shows that the run got as far as the hub; otherwise a run stuck on the title could pass on
    // the title's files alone. One entry from any of the six launches is enough.
    EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Log, "HomeScene"));
    expectNothingMissing();
}

TEST_F(EveryScene, TheHubAndItsPopupsFindEveryFileInEveryLanguage) {
    for (engine::Language lang : kLanguages) {
        SCOPED_TRACE(static_cast<int>(lang));
        engine::setLanguage(lang);
        LoadSavedGameAtStart();
        DataManager& data = *DataManager::get_instance();
        // A hub with everything open: every keeper, button, badge, timer and walker, both
        // fairies and the daily check-in.
        data.TutoWinSave(450);
        data.TutoLoseSave(1);
        // Marks all 17 tutorials, 0 to 16, as read.
        for (int k = 0; k <= 16; ++k) data.TutoSave(k, 1);
        data.DailyCheckSave(0);
        // CISave stores the global chardata_info, so the level has to be set before the call.
        chardata_info.level = 3;
        data.CISave();
        // Measured against the game's clock, this job began 10 seconds ago and lasts 3600, so it
        // is still running with 3590 to go. The next one began 7200 seconds ago with the same
        // length, so it ended an hour ago. The hub thus shows both a running and a finished job.
        itemstr_info[0] = ForgeJob{0, 1'700'000'000 - 10, 3600, 1, 2};
        itemstr_info[1] = ForgeJob{0, 1'700'000'000 - 7200, 3600, 1, 2};
        data.StrItemSave(1);
        data.StrItemSave(2);
        data.GSave(1'000'000);
        ImageLoading::get_instance()->NPCOutTexLoad();
        engine::Director::instance().runWithScene(HomeScene::scene());
        tickAndGather(120);
        engine::Director::instance().queueBackKey();  // closes the daily check-in
        tickAndGather(600);                           // the fairy crosses the village
        // The layer is the scene's first child. The cast gives null if another screen is running
        // by now, which the assertion below turns into a failure. The pointer is borrowed from the
        // scene and is good only while that scene lives.
        auto* hub = dynamic_cast<HomeScene*>(
            engine::Director::instance().runningScene()->children().front().get());
        ASSERT_NE(hub, nullptr);
        // The running weapon job's popup.
        engine::Director::instance().queueTouch(engine::TouchPhase::Began, {288, 320 - 91});
        tickAndGather(1);
        // Touches count y from the top of the 320-high screen, so a point 91 above the bottom is
        // sent as 320 - 91 = 229. Began gets a tick of its own before Ended is queued at the same
        // spot.
        engine::Director::instance().queueTouch(engine::TouchPhase::Ended, {288, 320 - 91});
        tickAndGather(40);
        // Confirms that the touch hit the job and opened its popup; a miss would otherwise only
        // mean fewer pictures asked for.
        EXPECT_EQ(hub->PopupState(), 5);
        engine::Director::instance().queueBackKey();
        tickAndGather(2);
        // A scan with its daily bonus, then the campaign on a replayed stage.
        isCameraTake = 1;
        // The global keeps its value from the previous language, and the search below would not
        // start unless it is cleared.
        m_DailyKind = 0;
        // Tries the codes 1, 2, 3 and so on until one sets a daily kind, then sends that same code
        // as the host's scan. If 4 were the first, 1 to 3 would only be tried and 4 scanned. The
        // limit stops the search after 999 codes.
        for (int64_t n = 1; m_DailyKind == 0 && n < 1000; ++n) {
            isCameraTake = 1;
            MonsterManager::get_instance()->BarcodeArray(n);
            if (m_DailyKind != 0) HostScan(n);
        }
        isCameraTake = 1;
        tickAndGather(200);
        engine::Director::instance().queueBackKey();
        tickAndGather(120);
        data.ChapterSave(5);
        m_PresentChapterStage = 3;
        hub->CreateBattlePopup(2);
        tickAndGather(200);
        hub->ChapterCheck(4);
        tickAndGather(2);
        engine::Director::instance().queueBackKey();
        tickAndGather(120);
        m_PresentChapterStage = 80;
        hub->CreateBattlePopup(2);
        tickAndGather(60);
        engine::Director::instance().queueBackKey();
        tickAndGather(120);
        // Drops the scene before the managers are released, so hub must not be used past this
        // line.
        engine::Director::instance().reset();
        MonsterManager::releaseinstance();
        CommonInterface::releaseinstance();
        ImageLoading::releaseinstance();
    }
    expectNothingMissing();
}

TEST_F(EveryScene, TheEffectGalleryFindsEveryPictureAtEverySpeed) {
    engine::Director::instance().runWithScene(EffectGallery::scene());
    auto* gallery = dynamic_cast<EffectGallery*>(
        engine::Director::instance().runningScene()->children().front().get());
    ASSERT_NE(gallery, nullptr);
    // One whole pass shows each effect at speeds 1, 2 and 3.
    for (int i = 0; i < 200'000 && gallery->Rounds() == 0; ++i) tickAndGather(1);
    // The loop above ends on a finished round or on its tick limit. At the limit Rounds() is still
    // 0, so a gallery that gets stuck fails here instead of hanging the test.
    EXPECT_EQ(gallery->Rounds(), 1);
    expectNothingMissing();
}

TEST_F(EveryScene, TheListGalleryFindsEveryRowAndPopupPictureInEveryLanguage) {
    for (engine::Language lang : kLanguages) {
        SCOPED_TRACE(static_cast<int>(lang));
        engine::setLanguage(lang);
        engine::Director::instance().runWithScene(ListGallery::scene());
        auto* gallery = dynamic_cast<ListGallery*>(
            engine::Director::instance().runningScene()->children().front().get());
        ASSERT_NE(gallery, nullptr);
        const size_t pages = ListGallery::PageNames().size();
        for (size_t page = 0; page < pages; ++page) {
            // Keeps the loop's counter and the gallery's page in step, so a page that is skipped
            // or shown twice is noticed.
            EXPECT_EQ(gallery->CurrentPage(), page);
            tickAndGather(30);
            gallery->NextPage();
        }
        // NextPage is called once per page, so the last call wraps round and completes exactly one
        // round. With three pages the calls lead 0 to 1, 1 to 2 and 2 back to 0.
        EXPECT_EQ(gallery->Rounds(), 1);
        engine::Director::instance().reset();
    }
    expectNothingMissing();
}

TEST_F(EveryScene, TheShopAndThePubFindEveryFileInEveryLanguage) {
    for (engine::Language lang : kLanguages) {
        SCOPED_TRACE(static_cast<int>(lang));
        engine::setLanguage(lang);
        LoadSavedGameAtStart();
        engine::Director::instance().replaceScene(ShopScene::scene());
        tickAndGather(70);
        auto* shop = dynamic_cast<ShopScene*>(
            engine::Director::instance().runningScene()->children().front().get());
        ASSERT_NE(shop, nullptr);
        // Shop tabs count from 0, so the loop runs from kTabs - 1 down to 0. Each pass first asks
        // for the tab already showing and then for the next one, which covers both the repeat and
        // the change.
        for (int tab = ShopScene::kTabs - 1; tab >= 0; --tab) {
            shop->CreateScrollFunc(shop->CurrentTab());
            shop->CreateScrollFunc(tab);
            tickAndGather(2);
        }
        ItemManager::get_instance()->CreateItemGachaPopup(1, 0, shop);
        tickAndGather(30);
        // The popup was given the shop as its parent, so it is taken down before the pub replaces
        // that scene.
        ItemManager::get_instance()->DeleteItemGachaPopup();
        engine::Director::instance().replaceScene(BarScene::scene());
        tickAndGather(70);
        engine::Director::instance().queueBackKey();
        tickAndGather(3);
    }
    // The fixture has not been torn down yet, so this entry comes from a pub that was left while
    // the loop was running.
    EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Log, "~BarScene"));
    expectNothingMissing();
}

// Each forge with a pair to forge and its title popup, and every tab of the equipment screen
// with its item popup and the knight's swing.
TEST_F(EveryScene, TheForgesAndTheEquipmentScreenFindEveryFileInEveryLanguage) {
    for (engine::Language lang : kLanguages) {
        SCOPED_TRACE(static_cast<int>(lang));
        engine::setLanguage(lang);
        LoadSavedGameAtStart();
        ItemManager& items = *ItemManager::get_instance();
        // Gives each of the three forges two items of its kind, alike except for the last
        // argument, before any forge scene is built.
        for (int kind = 1; kind <= 3; ++kind) {
            items.ItemGet(kind, 1, 1);
            items.ItemGet(kind, 1, 2);
        }
        const ScreenFactory forges[] = {WeaponForge::scene, ArmorForge::scene, HelmetForge::scene};
        for (ScreenFactory forge : forges) {
            // The table holds factories rather than scenes, so each forge is built here, on its
            // own turn, and after the items exist.
            engine::Director::instance().replaceScene(forge());
            tickAndGather(70);
            auto* scene = dynamic_cast<ForgeScene*>(
                engine::Director::instance().runningScene()->children().front().get());
            ASSERT_NE(scene, nullptr);
            // Keep this ahead of the next call, which reads best_copy[1] after the count for the
            // same kind has run.
            items.Total_ItemCount(scene->Constants().kind);
            items.Item_PropertiesCount(scene->Constants().kind, items.best_copy[1]);
            items.CreateTitleSelectPopup(scene, scene->Constants().weaponTitles);
            tickAndGather(30);
        }
        engine::Director::instance().replaceScene(PlayerHomeScene::scene());
        tickAndGather(70);
        auto* home = dynamic_cast<PlayerHomeScene*>(
            engine::Director::instance().runningScene()->children().front().get());
        ASSERT_NE(home, nullptr);
        // These tabs count from 1, unlike the shop's, so the loop runs from kTabs down to and
        // including 1.
        for (int tab = PlayerHomeScene::kTabs; tab >= 1; --tab) {
            home->CreateScrollFunc(home->CurrentTab());
            home->CreateScrollFunc(tab);
            tickAndGather(2);
        }
        items.CreateItemInfoPopup(0, 0, home);
        tickAndGather(120);
        items.DeleteItemInfoPopup();
        engine::Director::instance().queueBackKey();
        tickAndGather(3);
    }
    EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Log, "~PlayerHomeScene"));
    expectNothingMissing();
}

}  // namespace

namespace {

TEST_F(EveryScene, ThePopupGalleryFindsEveryPictureInEveryLanguage) {
    for (engine::Language lang : kLanguages) {
        SCOPED_TRACE(static_cast<int>(lang));
        engine::setLanguage(lang);
        engine::Director::instance().runWithScene(PopupGallery::scene());
        auto* gallery = dynamic_cast<PopupGallery*>(
            engine::Director::instance().runningScene()->children().front().get());
        ASSERT_NE(gallery, nullptr);
        // The tick limit applies to each language afresh, since every pass starts a new gallery
        // whose round count is expected to go from 0 to 1.
        for (int i = 0; i < 10'000 && gallery->Rounds() == 0; ++i) tickAndGather(1);
        EXPECT_EQ(gallery->Rounds(), 1);
        engine::Director::instance().reset();
        CommonInterface::releaseinstance();
    }
    expectNothingMissing();
}

}  // namespace

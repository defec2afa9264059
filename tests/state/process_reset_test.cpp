// One call puts the whole process back to how it starts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "platform/engine/services.h"
#include "platform/engine/texture.h"
#include "platform/host/host_bridge.h"
#include "platform/host/recording_host.h"
#include "platform/host/scan_picture.h"
#include "platform/store/current_store.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/process_state.h"

namespace {

TEST(ProcessReset, EveryLayerStartsOverFromOneCall) {
    // A process that has been played for a while.
    DataManager::get_instance()->GSave(500);
    d_GameStart = 1;
    m_RecoveryTimeCount = 77;
    chardata_info.level = 12;
    host::bridge().callVoid("cls", "Vibrate", "()V", {});  // recorded by the built-in host
    host::OfferScanPicture("/tmp/dropped.png");
    engine::setLanguage(engine::Language::Japanese);
    engine::WallClock::instance().setFixed(1'700'000'000);
    engine::Director::instance().runWithScene(engine::Scene::create());
    engine::TextureCache::instance().get("never_there.png");
    engine::log("something happened");
    srand48(99);

    ResetProcess();

    EXPECT_FALSE(DataManager::exists());
    EXPECT_EQ(d_GameStart, 0);
    EXPECT_EQ(m_RecoveryTimeCount, 0);
    EXPECT_EQ(chardata_info.level, 0);
    auto* builtIn = dynamic_cast<host::RecordingHost*>(&host::bridge());
    ASSERT_NE(builtIn, nullptr);
    EXPECT_TRUE(builtIn->calls().empty());
    EXPECT_FALSE(host::ScanPictureOffered());
    EXPECT_EQ(engine::language(), engine::Language::English);
    EXPECT_FALSE(engine::WallClock::instance().isFixed());
    EXPECT_EQ(engine::Director::instance().runningScene(), nullptr);
    EXPECT_TRUE(engine::TextureCache::instance().requested().empty());
    EXPECT_TRUE(engine::EventLog::instance().events().empty());
    EXPECT_FALSE(storage::current().persistent());
    EXPECT_EQ(DataManager::get_instance()->GLoad(), 0) << "a fresh store";
    // The first draw of an unseeded generator, worked out from its documented start state
    // (X0 = 0x1234ABCD330E, a = 0x5DEECE66D, c = 0xB, the top 31 of 48 bits).
    EXPECT_EQ(lrand48(), 851401618L);
    ResetProcess();
}

}  // namespace

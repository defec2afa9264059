#include "app/screen_registry.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/events.h"
#include "screens/hub/hub_fixture.h"
#include "ui/screen_navigation.h"

namespace {

using ScreenRegistryTest = hubtest::HubTest;

}  // namespace

// Screens leave for each other by destination only, so a destination the program forgot to
// register, or registered with another screen's scene, shows first when a player walks
// there. Every destination must build the screen it names.
TEST_F(ScreenRegistryTest, EveryDestinationBuildsTheScreenItNames) {
    RegisterScreens();
    struct Case {
        Screen screen;
        const char* logged;  // what the screen's constructor writes to the log
    };
    for (const Case& c :
         {Case{Screen::Title, "MainScene"}, Case{Screen::Hub, "HomeScene"},
          Case{Screen::Shop, "ShopScene"}, Case{Screen::Pub, "BarScene"},
          Case{Screen::House, "PlayerHomeScene"}, Case{Screen::Library, "LibraryScene"},
          Case{Screen::Duel, "PVPScene"}, Case{Screen::WeaponForge, "WeaponForge"},
          Case{Screen::ArmourForge, "ArmorForge"}, Case{Screen::HelmetForge, "HelmetForge"},
          Case{Screen::Battle, "BattleScene"}}) {
        SCOPED_TRACE(c.logged);
        ASSERT_TRUE(IsScreenRegistered(c.screen));
        engine::EventLog::instance().clear();
        LoadScreenTextures(c.screen);
        engine::Director::instance().replaceScene(NewScreen(c.screen));
        ticks(2);
        EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Log, c.logged));
    }
}

#include "ui/screen_navigation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/screen_registry.h"
#include "platform/engine/layer.h"

namespace {

// What the stand-in factories and loaders were asked for, in order.
std::vector<std::string>& calls() {
    static std::vector<std::string> seen;
    return seen;
}

std::unique_ptr<engine::Scene> FirstShop() {
    calls().push_back("first shop");
    return engine::Scene::create();
}
std::unique_ptr<engine::Scene> SecondShop() {
    calls().push_back("second shop");
    return engine::Scene::create();
}
void LoadShopSet() {
    calls().push_back("shop set");
}

// Stand-ins take the place of the real screens for a test; the program's own come back
// after it, for the tests that follow in this binary.
class ScreenNavigationTest : public ::testing::Test {
protected:
    void SetUp() override { calls().clear(); }
    void TearDown() override { RegisterScreens(); }
};

}  // namespace

TEST_F(ScreenNavigationTest, ADestinationBuildsWhatWasRegisteredLastAndLoadsOnlyWhenAsked) {
    RegisterScreen(Screen::Shop, FirstShop, LoadShopSet);
    RegisterScreen(Screen::Shop, SecondShop, LoadShopSet);
    ASSERT_TRUE(IsScreenRegistered(Screen::Shop));

    EXPECT_NE(NewScreen(Screen::Shop), nullptr);
    EXPECT_EQ(calls(), (std::vector<std::string>{"second shop"}))
        << "building a screen loads no textures by itself";
    LoadScreenTextures(Screen::Shop);
    EXPECT_EQ(calls(), (std::vector<std::string>{"second shop", "shop set"}));

    // A screen that needs no set from the one before loads nothing.
    RegisterScreen(Screen::Duel, FirstShop, nullptr);
    LoadScreenTextures(Screen::Duel);
    EXPECT_EQ(calls().size(), 2u);
}

// Leaving for a screen nobody registered is a program built wrong: it stops at once and says
// which, rather than leaving the player on a dead scene.
TEST_F(ScreenNavigationTest, LeavingForAnUnregisteredScreenStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: nothing registered
    EXPECT_DEATH(NewScreen(Screen::Library), "screen 6 was never registered");
}

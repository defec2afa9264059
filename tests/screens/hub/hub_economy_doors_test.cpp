// The hub's equipment and forge buildings lead into their scenes, and each scene leads back
// to a new hub; a forge with a job running opens the job's popup instead.

#include "hub_fixture.h"
#include "screens/forge/forge_scene.h"
#include "screens/house/player_home_scene.h"
#include "screens/hub/hub_layout.h"

namespace hubtest {
namespace {

// Gives the running scene's first child as an S, or null when no scene runs, the scene is empty or
// the child is of another type. The test below tells the scenes apart by which cast succeeds.
template <class S>
S* Running() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (scene == nullptr || scene->children().empty()) return nullptr;
    return dynamic_cast<S*>(scene->children().front().get());
}

TEST_F(HubTest, TheEquipmentAndForgeBuildingsOpenTheirScenesAndLeadBack) {
    struct Case {
        int button;
        const char* scene;
    };
    const Case cases[] = {{kEquipmentButton, "PlayerHomeScene"},
                          {kWeaponForgeButton, "WeaponForge"},
                          {kArmourForgeButton, "ArmorForge"},
                          {kHelmetForgeButton, "HelmetForge"}};
    hintsShownFor(50);
    data().TutoLoseSave(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_NE(enterHub(), nullptr);
        press(c.button);
        EXPECT_TRUE(logged(c.scene));
        EXPECT_EQ(hub(), nullptr);
        const bool forge = Running<ForgeScene>() != nullptr;
        EXPECT_EQ(forge || Running<PlayerHomeScene>() != nullptr, true);
        // At 60 ticks a second this is just over a second in the scene before the back key is
        // pressed.
        ticks(61);
        back();
        ticks(2);
        ASSERT_NE(hub(), nullptr) << "back in a new hub";
        EXPECT_TRUE(logged(std::string("~") + c.scene));
    }
}

TEST_F(HubTest, AForgeWithAJobRunningShowsTheJobInsteadOfTheForge) {
    hintsShownFor(50);
    data().TutoLoseSave(1);
    // The job goes into slot 1, stamped 60 seconds before the fixed clock, and is saved before the
    // hub is entered, so the press finds it running.
    itemstr_info[1] = {5, kNow - 60, 180, 0, 1};
    data().StrItemSave(2);
    HomeScene* h = enterHub();
    ASSERT_NE(h, nullptr);
    press(kArmourForgeButton);
    // The same pointer shows that the hub was neither left nor rebuilt.
    EXPECT_EQ(hub(), h);
    EXPECT_EQ(h->PopupState(), kArmourForgePopup);
    EXPECT_FALSE(logged("ArmorForge"));
}

}  // namespace
}  // namespace hubtest

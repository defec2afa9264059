// The effect gallery and the command that opens it.
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "app/commands.h"
#include "app/first_scene.h"
#include "app/options.h"
#include "effects/effect_gallery.h"
#include "effects_fixture.h"

namespace {

// Runs the gallery as the director's scene and watches it from outside, tick by tick, through its
// current entry, speed and round count. The fixture builds on the effect pictures and clean
// director of EffectTest, then swaps its own scene in. The command tests need no gallery made
// beforehand: they call runGalleryCommand and judge it by exit code, output text and event log.
class GalleryTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        auto scene = EffectGallery::scene();
        // The pointer is taken before the scene is moved into the director, which owns the gallery
        // from then on. It is good only while that scene lives.
        gallery_ = dynamic_cast<EffectGallery*>(scene->children().front().get());
        engine::Director::instance().replaceScene(std::move(scene));
        ticks(1);  // the fixture's empty scene goes
    }
    EffectGallery* gallery_ = nullptr;
};

TEST_F(GalleryTest, PlaysEveryEffectAtSpeedsOneTwoAndThreeInTurn) {
    ASSERT_NE(gallery_, nullptr);
    const size_t entries = EffectGallery::EntryNames().size();
    ASSERT_GE(entries, 38u);
    std::vector<std::pair<size_t, int>> shown{{gallery_->CurrentEntry(), gallery_->CurrentSpeed()}};
    int ticksRun = 0;
    // The bound is 36000 ticks, ten minutes at 60 ticks a second, so a gallery that never
    // completes a round fails below instead of hanging.
    while (gallery_->Rounds() == 0 && ticksRun < 60 * 60 * 10) {
        const auto before = shown.back();
        ticks(1);
        ++ticksRun;
        std::pair<size_t, int> now{gallery_->CurrentEntry(), gallery_->CurrentSpeed()};
        if (now != before) {
            shown.push_back(now);
            // Something is on screen from the first tick of every showing, at its speed.
            EXPECT_GT(gallery_->LiveEffects(), 0u) << EffectGallery::EntryNames()[now.first];
            EXPECT_EQ(d_BtGameSpeed, float(now.second));
        }
    }
    ASSERT_EQ(gallery_->Rounds(), 1) << "one pass took too long";
    ASSERT_EQ(shown.size(), entries * 3 + 1);
    // Each entry takes three showings in a row: showing 4 is entry 4 / 3 = 1 at speed 4 % 3 + 1 =
    // 2. The one extra item is the return to entry 0 at speed 1.
    for (size_t i = 0; i < entries * 3; ++i) {
        EXPECT_EQ(shown[i].first, i / 3);
        EXPECT_EQ(shown[i].second, int(i % 3) + 1);
    }
    EXPECT_EQ(shown.back(), (std::pair<size_t, int>{0, 1}));
}

TEST_F(GalleryTest, LeavingTheGalleryDropsItsEffectsAndRestoresTheSpeed) {
    ticks(700);
    engine::Director::instance().replaceScene(engine::Scene::create());
    ticks(1);
    EXPECT_EQ(d_BtGameSpeed, 1.0f);
    EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Log, "~EffectGallery"));
}

TEST(GalleryCommandTest, RefusesUnknownGalleriesWithOneLine) {
    GlobalOptions options;
    options.headless = true;
    for (std::vector<std::string> args :
         {std::vector<std::string>{}, {"monsters"}, {"effects", "extra"}}) {
        std::ostringstream out, err;
        CommandContext ctx{args, out, err, &options};
        EXPECT_EQ(runGalleryCommand(ctx), kExitBadInput);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), "usage: gallery effects|popups\n");
    }
}

TEST_F(EffectTest, GalleryCommandPlaysTheScriptOnTheGalleryInsteadOfTheTitle) {
    const std::string script = (folder_ / "gallery.txt").string();
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the command reads it.
    std::ofstream(script) << "# two seconds of effects\nwait 120\n";
    GlobalOptions options;
    options.headless = true;
    options.scriptFile = script;
    std::ostringstream out, err;
    CommandContext ctx{{"effects"}, out, err, &options};
    EXPECT_EQ(runGalleryCommand(ctx), kExitOk) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(engine::EventLog::instance().contains(engine::EventKind::Log, "EffectGallery"));
    EXPECT_FALSE(engine::EventLog::instance().contains(engine::EventKind::Log, "GameStart"));
    EXPECT_FALSE(hasFirstSceneOverride()) << "the game starts on its title again afterwards";
    ASSERT_NE(dynamic_cast<EffectGallery*>(
                  engine::Director::instance().runningScene()->children().front().get()),
              nullptr);
}

}  // namespace
